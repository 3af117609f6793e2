#include "toolkit/core/Numeros.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tk {

double Val(std::string_view texto) {
    std::string limpo;
    limpo.reserve(texto.size());
    for (char c : texto)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') limpo.push_back(c);

    // Longest prefix that forms a number: sign, digits, point, exponent.
    size_t i = 0;
    const size_t n = limpo.size();
    std::string número;
    if (i < n && (limpo[i] == '+' || limpo[i] == '-')) número.push_back(limpo[i++]);
    bool algarismos = false;
    while (i < n && std::isdigit(static_cast<unsigned char>(limpo[i]))) {
        número.push_back(limpo[i++]);
        algarismos = true;
    }
    if (i < n && limpo[i] == '.') {
        número.push_back(limpo[i++]);
        while (i < n && std::isdigit(static_cast<unsigned char>(limpo[i]))) {
            número.push_back(limpo[i++]);
            algarismos = true;
        }
    }
    if (!algarismos) return 0.0;
    if (i < n && (limpo[i] == 'E' || limpo[i] == 'e' || limpo[i] == 'D' || limpo[i] == 'd')) {
        size_t j = i + 1;
        std::string expoente = "e";
        if (j < n && (limpo[j] == '+' || limpo[j] == '-')) expoente.push_back(limpo[j++]);
        bool algExp = false;
        while (j < n && std::isdigit(static_cast<unsigned char>(limpo[j]))) {
            expoente.push_back(limpo[j++]);
            algExp = true;
        }
        if (algExp) número += expoente;
    }
    const double v = std::strtod(número.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

long long Arredondar(double x) { return static_cast<long long>(std::nearbyint(x)); }

double ArredondarCasas(double x, int casas) {
    const double escala = std::pow(10.0, casas);
    const double escalado = x * escala;
    // Beyond 2^52 every double is whole: nothing left to round.
    if (!std::isfinite(escalado) || std::fabs(escalado) >= 4503599627370496.0) return x;
    return std::nearbyint(escalado) / escala;
}

std::string TextoNúmero(double x, int algarismos) {
    if (x == 0.0 || !std::isfinite(x)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", algarismos, x);
    return buf;
}

std::string TextoNúmeroImpresso(double x, int algarismos) {
    const std::string t = TextoNúmero(x, algarismos);
    return x < 0 ? t : " " + t;
}

}  // namespace tk
