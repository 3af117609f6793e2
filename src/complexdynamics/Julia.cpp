/*
 * Computes Julia-set counts and colours for z^2 + k, k sen z, k cos z and k exp z, and backward
 * steps for inverse iteration. The z^2 + k counts come from the shared escape loop and are then
 * shifted one step by ComAtraso. The trigonometric and exponential maps use their own loops and
 * escape tests. Each Coluna function fills at most as many rows as both the grid and the output
 * hold.
 */
#include "complexdynamics/Julia.h"

#include <cmath>
#include <cstdlib>

namespace dinamica {

namespace {

// The Julia loop's count from the shared loop's count s under the same limit.
inline int ComAtraso(int s, int M) {
    // Example with M = 10: s = 0 stays 0, s = 3 gives 4, and both s = 9 and s = 10 give 10.
    return s == 0 ? 0 : std::min(s + 1, M);
}

}  // namespace

int ContagemJulia(double z0r, double z0i, double kr, double ki, int M) {
    return ComAtraso(ContagemEscape(VarianteMandel::Normal, z0r, z0i, kr, ki, M), M);
}

void ColunaJulia(const Grelha& g, int x, double kr, double ki, int M, std::span<int> contagens) {
    ContagensColuna(VarianteMandel::Normal, Início::PontoComCFixo, g.X(x), g.Ys(), kr, ki, M,
                    contagens);
    const size_t linhas = std::min(contagens.size(), g.Ys().size());
    // The lag is applied afterwards, only to the rows ContagensColuna filled.
    for (size_t y = 0; y < linhas; ++y) contagens[y] = ComAtraso(contagens[y], M);
}

CorRGB CorJulia(CoresJulia modo, int n, int M, CorRGB interior, CorRGB exterior) {
    if (modo == CoresJulia::LinhasTipo2)
        return n == M ? Cores16[9] : Cores16[static_cast<size_t>(n % 16)];
    return n == M ? exterior : interior;
}

void PassoTrig(FunçãoTrig f, double& zr, double& zi, double kr, double ki) {
    // (e1 + e2) / 2 is cosh(zi) and (e1 - e2) / 2 is sinh(zi).
    const double e1 = std::exp(zi), e2 = std::exp(-zi);
    if (f == FunçãoTrig::Seno) {
        const double u = std::sin(zr) * (e1 + e2) / 2, v = std::cos(zr) * (e1 - e2) / 2;
        // Complex product k (u + i v); for the cosine below it is k (u - i v), hence the changed
        // signs.
        zr = kr * u - ki * v;
        zi = kr * v + ki * u;
    } else {
        const double u = std::cos(zr) * (e1 + e2) / 2, v = std::sin(zr) * (e1 - e2) / 2;
        zr = kr * u + ki * v;
        zi = ki * u - kr * v;
    }
}

int ContagemTrig(FunçãoTrig f, double zr, double zi, double kr, double ki, int M) {
    int n = 0;
    for (int j = 1; j <= M; ++j) {
        PassoTrig(f, zr, zi, kr, ki);
        // The step is counted before the test, so any M >= 1 gives at least 1 and M <= 0 gives 0.
        ++n;
        // |Im z| > 10; a value beyond the doubles has escaped too.
        if (!(std::fabs(zi) <= 10)) break;
    }
    return n;
}

void ColunaTrig(FunçãoTrig f, const Grelha& g, int x, double kr, double ki, int M,
                std::span<int> contagens) {
    const double px = g.X(x);
    const auto ys = g.Ys();
    const size_t linhas = std::min(contagens.size(), ys.size());
    for (size_t y = 0; y < linhas; ++y) contagens[y] = ContagemTrig(f, px, ys[y], kr, ki, M);
}

CorRGB CorTrig(CoresJulia modo, int n, int M, CorRGB interior, CorRGB exterior) {
    if (modo == CoresJulia::LinhasTipo2) return Cores16[static_cast<size_t>(n % 16)];
    return n == M ? exterior : interior;
}

void PassoExp(double& zr, double& zi, double kr, double ki) {
    // k e^z = e^zr (cos zi + i sin zi)(kr + i ki).
    const double e = std::exp(zr), c = std::cos(zi), s = std::sin(zi);
    const double nr = e * (kr * c - ki * s);
    const double ni = e * (ki * c + kr * s);
    if (std::isfinite(nr)) zr = nr;
    if (std::isfinite(ni)) zi = ni;
}

int PassoFugaExp(double zr, double zi, double kr, double ki, int M) {
    for (int j = 1; j <= M; ++j) {
        PassoExp(zr, zi, kr, ki);
        // Returns the 1-based step number, which CorExp uses for the colour.
        if (zr > 20) return j;
    }
    return 0;
}

void ColunaExp(const Grelha& g, int x, double kr, double ki, int M, std::span<int> passos) {
    const double px = g.X(x);
    const auto ys = g.Ys();
    const size_t linhas = std::min(passos.size(), ys.size());
    for (size_t y = 0; y < linhas; ++y) passos[y] = PassoFugaExp(px, ys[y], kr, ki, M);
}

CorRGB CorExp(CoresJulia modo, int j, int x, int y) {
    if (modo == CoresJulia::LinhasTipo2)
        return RGB(std::abs(x - y) % 255, std::abs(y - 18) % 255, (x + y) % 255);
    return Cores16[static_cast<size_t>(j % 15)];
}

void PassoInverso(double& zr, double& zi, double kr, double ki, float R) {
    constexpr double Pi = 3.14159;
    const double a = zr - kr, b = zi - ki;
    double teta;
    // When a is 0 the angle is taken as pi/2 whatever the sign of b; for negative a, pi is added
    // to the arctangent.
    if (a == 0)
        teta = Pi / 2;
    else if (a > 0)
        teta = std::atan(b / a);
    else
        teta = std::atan(b / a) + Pi;
    // The square root of the modulus |z - k|, written as the fourth root of a^2 + b^2.
    const double r = std::sqrt(std::sqrt(a * a + b * b));
    const int ramo = R < 0.5f ? 1 : 2;  // Int(2 R + 1)
    // Halving the angle gives a square root; adding pi (R < 0.5) or 2 pi picks one of the two
    // roots. Example: R = 0.3 gives ramo 1, angle theta/2 + pi.
    teta = teta / 2 + Pi * ramo;
    const double nr = r * std::cos(teta), ni = r * std::sin(teta);
    if (std::isfinite(nr) && std::isfinite(ni)) {
        zr = nr;
        zi = ni;
    }
}

std::int64_t ÚltimoPassoInverso(double M) {
    constexpr auto máximo = std::numeric_limits<std::int64_t>::max() - 1;
    // NaN and negative counts give -1, so the orbit's loop runs no steps.
    if (!(M >= 0)) return -1;
    // Large counts are capped one below the 64-bit maximum, so the loop counter can pass último
    // without overflowing. The test comes before the cast because casting a double this large
    // would be undefined.
    if (M >= 9.2e18) return máximo;
    // Example: M = 100.7 gives 100, that is, steps 0..100.
    return static_cast<std::int64_t>(std::floor(M));
}

}  // namespace dinamica
