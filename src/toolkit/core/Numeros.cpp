/*
 * Converts numbers to text and back with "." as the decimal separator under any locale, by using
 * std::from_chars and std::to_chars instead of locale-aware calls. Val reads the longest numeric
 * prefix after dropping every blank. NúmeroDoTexto accepts a text only when the whole of it is a
 * number. Arredondar and ArredondarCasas round with std::nearbyint. The three TextoNúmero
 * functions turn a number back into text.
 */
#include "toolkit/core/Numeros.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tk {

double Val(std::string_view texto) {
    std::string limpo;
    limpo.reserve(texto.size());
    // Blanks are dropped everywhere, not only at the start, so "1 5" reads as 15.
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
    // Without a digit before or after the point, as in "-", "." or "E5", the result is 0.
    if (!algarismos) return 0.0;
    // An exponent counts only when it has digits, so "2E" and "2E+" both read as 2. D is rewritten
    // as e, which from_chars understands.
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
    // from_chars reads "." whatever the locale (Qt sets the user's at start).
    const size_t início = !número.empty() && número[0] == '+' ? 1 : 0;
    double v = 0;
    const auto lido = std::from_chars(número.data() + início, número.data() + número.size(), v);
    // An out-of-range result such as "1E400" sets an error code, so Val returns 0.
    return lido.ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

std::optional<double> NúmeroDoTexto(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    size_t i = 0;
    const size_t n = t.size();
    const auto dígitos = [&] {
        const size_t início = i;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
        return i > início;
    };
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    bool algum = dígitos();
    if (i < n && t[i] == '.') {
        ++i;
        algum = dígitos() || algum;
    }
    // A lone sign or point gives nothing.
    if (!algum) return std::nullopt;
    if (i < n && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        // An exponent letter with no digits after it, as in "1e" or "1e+", rejects the whole text.
        if (!dígitos()) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    // from_chars knows neither a leading '+' nor D as an exponent letter, so the '+' is dropped
    // and every D or d becomes e.
    std::string número(t.substr(t.front() == '+' ? 1 : 0));
    for (char& c : número)
        if (c == 'D' || c == 'd') c = 'e';
    // from_chars reads "." whatever the locale.
    double v = 0;
    const auto [fim, erro] = std::from_chars(número.data(), número.data() + número.size(), v);
    if (erro != std::errc() || fim != número.data() + número.size()) return std::nullopt;
    return v;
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
    // Both zeros and non-finite values are written as "0".
    if (x == 0.0 || !std::isfinite(x)) return "0";
    char buf[64];
    // As %G, but with "." whatever the locale.
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, algarismos);
    std::string texto(buf, r.ptr);
    for (char& c : texto)
        if (c == 'e') c = 'E';
    return texto;
}

std::string TextoNúmeroSemExpoente(double x) {
    if (x == 0.0 || !std::isfinite(x)) return "0";
    // d.dddddddddddddde[+-]x: the 15 digits and the place of the point.
    char buf[64];
    // One byte is kept free for the terminator written after the digits.
    const auto r =
        std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 14);
    *r.ptr = '\0';
    std::string algarismos;
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.') algarismos.push_back(*p);
    const int expoente = std::atoi(p + 1);
    while (algarismos.size() > 1 && algarismos.back() == '0') algarismos.pop_back();
    std::string texto = x < 0 ? "-" : "";
    const int inteiros = expoente + 1;  // digits before the point
    if (inteiros <= 0) {
        texto += "0." + std::string(static_cast<size_t>(-inteiros), '0') + algarismos;
    } else if (static_cast<size_t>(inteiros) >= algarismos.size()) {
        texto += algarismos + std::string(inteiros - algarismos.size(), '0');
    } else {
        texto += algarismos.substr(0, inteiros) + "." + algarismos.substr(inteiros);
    }
    return texto;
}

std::string TextoNúmeroImpresso(double x, int algarismos) {
    const std::string t = TextoNúmero(x, algarismos);
    return x < 0 ? t : " " + t;
}

}  // namespace tk
