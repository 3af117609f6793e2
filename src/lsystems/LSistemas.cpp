#include "lsystems/LSistemas.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "toolkit/core/Numeros.h"

namespace lsistemas {

namespace {

constexpr double PI15 = 3.14159265358979;

// A whole number of pixels within the 16-bit range, rounded half to even.
std::optional<std::int16_t> Inteiro16(double v) {
    if (!(std::fabs(v) < 40000)) return std::nullopt;  // NaN too
    const long long r = tk::Arredondar(v);
    if (r < -32768 || r > 32767) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

// a + b * c, saturated at `teto` (all unsigned).
std::size_t MaisVezes(std::size_t a, std::size_t b, std::size_t c, std::size_t teto) {
    std::size_t produto = 0, soma = 0;
    if (__builtin_mul_overflow(b, c, &produto) || __builtin_add_overflow(a, produto, &soma) ||
        soma > teto)
        return teto + 1;
    return soma;
}

}  // namespace

std::u16string_view SemBrancos(std::u16string_view t) {
    while (!t.empty() && t.front() == u' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == u' ') t.remove_suffix(1);
    return t;
}

std::optional<int> LerPasses(std::string_view texto) {
    const auto v = tk::NúmeroDoTexto(texto);
    if (!v) return std::nullopt;
    const double n = std::floor(*v);
    if (n < -32768 || n > 32767) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<std::int16_t> LerCoordenada(std::string_view texto) {
    const auto v = tk::NúmeroDoTexto(texto);
    if (!v) return std::nullopt;
    return Inteiro16(*v);
}

std::optional<double> LerReal(std::string_view texto) {
    return tk::NúmeroDoTexto(texto);
}

// After j passes the string is the axiom with every F replaced by E(j), where
// E(0) = "F" and E(j) is the rule with every F replaced by E(j - 1). The
// lengths are worked out first, so that no pass beyond the limit is begun,
// and the string is then built once, at its final length.
Reescrita Reescrever(std::u16string_view axioma, std::u16string_view regra, int passes,
                     std::size_t máximo) {
    Reescrita r;
    const auto éF = [](char16_t c) { return c == u'F'; };
    const std::size_t k = static_cast<std::size_t>(std::count_if(axioma.begin(), axioma.end(), éF));
    const std::size_t m = static_cast<std::size_t>(std::count_if(regra.begin(), regra.end(), éF));
    const std::size_t L = regra.size();

    int feitos = 0;
    std::size_t e = 1;  // length of E(feitos)
    if (passes >= 1) {
        if (k == 0 || regra == u"F") {
            feitos = passes;  // nothing to rewrite: every pass leaves the string as it is
        } else {
            for (int j = 1; j <= passes; ++j) {
                const std::size_t ej = MaisVezes(L - m, m, e, máximo);
                const std::size_t total = MaisVezes(axioma.size() - k, k, ej, máximo);
                if (total > máximo) {
                    r.cortada = true;
                    break;
                }
                e = ej;
                feitos = j;
                // Without an F in the rule, the first pass leaves none to rewrite.
                if (m == 0) {
                    feitos = passes;
                    break;
                }
            }
        }
    }
    r.passesFeitos = feitos;
    if (feitos == 0 || k == 0) {
        r.resultado.assign(axioma);
        return r;
    }

    // E(feitos).
    std::u16string expansão;
    if (m == 0) {
        expansão.assign(regra);
    } else if (m == 1) {
        // The rule is P F S: E(j) is P repeated j times, F, and S j times.
        const std::size_t f = regra.find(u'F');
        const std::u16string_view P = regra.substr(0, f), S = regra.substr(f + 1);
        expansão.reserve(e);
        for (int j = 0; j < feitos; ++j) expansão.append(P);
        expansão.push_back(u'F');
        for (int j = 0; j < feitos; ++j) expansão.append(S);
    } else {
        // The length at least doubles with each pass: few passes to build.
        expansão = u"F";
        for (int j = 1; j <= feitos; ++j) {
            std::u16string seguinte;
            seguinte.reserve((L - m) + m * expansão.size());
            for (const char16_t c : regra) {
                if (c == u'F')
                    seguinte.append(expansão);
                else
                    seguinte.push_back(c);
            }
            expansão = std::move(seguinte);
        }
    }

    if (axioma == u"F") {
        r.resultado = std::move(expansão);
        return r;
    }
    r.resultado.reserve(axioma.size() - k + k * expansão.size());
    for (const char16_t c : axioma) {
        if (c == u'F')
            r.resultado.append(expansão);
        else
            r.resultado.push_back(c);
    }
    return r;
}

std::optional<Segmento> Tartaruga::DesenharF(const Leituras& l) {
    const double fimX = PosX + PassoX, fimY = PosY + PassoY;
    if (!(std::fabs(fimX) <= FLT_MAX && std::fabs(fimY) <= FLT_MAX)) return std::nullopt;
    const Segmento s{static_cast<float>(PosX), static_cast<float>(PosY), static_cast<float>(fimX),
                     static_cast<float>(fimY)};
    // Each statement completes or stops the action, keeping what was done.
    const auto x = Inteiro16(fimX);
    if (!x) return s;
    PosX = *x;
    const auto y = Inteiro16(fimY);
    if (!y) return s;
    PosY = *y;
    if (!l.Redução) return s;
    const double px = *l.Redução * PassoX;
    if (!std::isfinite(px)) return s;
    PassoX = px;
    const double py = *l.Redução * PassoY;
    if (!std::isfinite(py)) return s;
    PassoY = py;
    return s;
}

void Tartaruga::GuardarPosição() {
    if (PilhaEsgotada) return;
    if (Topo >= MáximoEstados) {
        PilhaEsgotada = true;
        return;
    }
    const auto i = static_cast<std::size_t>(Topo);
    PilhaX[i] = PosX;
    PilhaY[i] = PosY;
    PilhaPassoX[i] = PassoX;
    PilhaPassoY[i] = PassoY;
    ++Topo;
}

void Tartaruga::RecuperarPosição() {
    if (PilhaEsgotada || Topo <= 0) return;
    const auto i = static_cast<std::size_t>(Topo - 1);
    PosX = PilhaX[i];
    PosY = PilhaY[i];
    PassoX = PilhaPassoX[i];
    PassoY = PilhaPassoY[i];
    --Topo;
}

void Tartaruga::Rodar(std::optional<double> graus) {
    if (!graus) return;
    const double dobro = *graus + *graus;
    if (!std::isfinite(dobro)) return;
    // The angle in radians, worked out in this order with this value of pi.
    const double teta = dobro / 360 * PI15;
    const double c = std::cos(teta), s = std::sin(teta);
    const double velhoX = PassoX;
    const double x = c * PassoX - s * PassoY;
    if (!std::isfinite(x)) return;
    PassoX = x;
    const double y = s * velhoX + c * PassoY;
    if (!std::isfinite(y)) return;
    PassoY = y;
}

std::size_t Tartaruga::Percorrer(std::u16string_view cadeia, const Leituras& l,
                                 std::vector<Segmento>& segmentos) {
    const std::size_t n = std::min(cadeia.size(), MáximoPercurso);
    for (std::size_t i = 0; i < n; ++i) {
        switch (cadeia[i]) {
            case u'F':
                if (const auto s = DesenharF(l)) segmentos.push_back(*s);
                break;
            case u'[':
                GuardarPosição();
                break;
            case u']':
                RecuperarPosição();
                break;
            case u'+':
                RodarAngPos(l);
                break;
            case u'-':
                RodarAngNeg(l);
                break;
            default:
                break;
        }
    }
    return n;
}

}  // namespace lsistemas
