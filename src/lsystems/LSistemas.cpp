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

// a + b * c; nothing when it does not fit in 64 bits.
std::optional<std::uint64_t> MaisVezes(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    std::uint64_t produto = 0, soma = 0;
    if (__builtin_mul_overflow(b, c, &produto) || __builtin_add_overflow(a, produto, &soma))
        return std::nullopt;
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
// lengths follow from counting the F: |E(j)| = (|rule| - m) + m |E(j - 1)|
// for a rule with m of them. The characters are then produced in order
// straight from the axiom and the rule, without the passes' strings, and the
// production stops once the walk has all it reads.
Reescrita Reescrever(std::u16string_view axioma, std::u16string_view regra, int passes,
                     std::size_t lidos) {
    Reescrita r;
    const auto éF = [](char16_t c) { return c == u'F'; };
    const auto k = static_cast<std::uint64_t>(std::count_if(axioma.begin(), axioma.end(), éF));
    const auto m = static_cast<std::uint64_t>(std::count_if(regra.begin(), regra.end(), éF));
    const std::uint64_t resto = axioma.size() - k;

    r.passesFeitos = std::max(passes, 0);
    r.comprimento = axioma.size();
    // The passes that change the string: none without an F to rewrite or
    // with the rule F, and only the first when the rule has no F.
    int profundidade = 0;
    if (k > 0 && regra != u"F") {
        std::uint64_t e = 1;  // |E(profundidade)|
        for (int j = 1; j <= passes; ++j) {
            const auto ej = MaisVezes(regra.size() - m, m, e);
            const auto total = ej ? MaisVezes(resto, k, *ej) : std::nullopt;
            if (!total) {
                r.cortada = true;
                r.passesFeitos = j - 1;
                break;
            }
            e = *ej;
            r.comprimento = *total;
            profundidade = j;
            if (m == 0) break;
        }
    }

    // The characters: the leading blanks, which the walk passes over since
    // the string it walks is trimmed, then at most `lidos` more.
    std::size_t contados = 0;
    const auto Pôr = [&](char16_t c) {
        if (contados > 0 || c != u' ') {
            if (contados == lidos) return false;
            ++contados;
        }
        r.resultado.push_back(c);
        return true;
    };
    // E(profundidade) for one F of the axiom: the position reached in the rule
    // on each level, the last one being the deepest. An F on level 1 is E(0).
    std::vector<std::size_t> posições;
    const auto d = static_cast<std::size_t>(profundidade);
    for (const char16_t c : axioma) {
        if (c != u'F' || d == 0) {
            if (!Pôr(c)) return r;
            continue;
        }
        posições.assign(1, 0);
        while (!posições.empty()) {
            if (posições.back() == regra.size()) {
                posições.pop_back();
                continue;
            }
            const char16_t cr = regra[posições.back()++];
            if (cr == u'F' && posições.size() < d)
                posições.push_back(0);
            else if (!Pôr(cr))
                return r;
        }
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
