/*
 * Advances and projects the attractors' orbits: each flow takes one explicit step with its state
 * passed by reference and kept by the caller, each map returns the next point from the current
 * one, and the preset tables with their counter choose the rows a window applies. Two guards
 * handle results that are not finite: Guardar stops a step at its first bad value and reports
 * failure, while Atribuir keeps the old value and lets the step go on.
 */
#include "attractors/Atractores.h"

#include <algorithm>
#include <cmath>

namespace atractores {

// True only when neither coordinate is infinite or NaN.
bool Finito(const Ponto& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// ---------------------------------------------------------------- flows

namespace {
// One statement of a drawing that stops at its first failure: a result that
// is not finite is not stored, and the step ends there.
bool Guardar(double& variável, double valor) {
    if (!std::isfinite(valor)) return false;
    variável = valor;
    return true;
}
}  // namespace

bool Lorenz(double a, double b, double c, double& x, double& y, double& z) {
    const double dx = a * (y - x);
    const double dy = x * (b - z) - y;
    const double dz = x * y - c * z;
    // All three derivatives come from the old x, y and z and are checked before anything is
    // stored, so a bad derivative leaves the state untouched; if a later store fails, the
    // coordinates before it are already advanced.
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(dz)) return false;
    return Guardar(x, x + PassoLorenz * dx) && Guardar(y, y + PassoLorenz * dy) &&
           Guardar(z, z + PassoLorenz * dz);
}

Ponto VistaLorenz(double x, double y, double z, bool tresDimensões) {
    // The flat view halves x and z; the 3D view pulls y and z back by x√2/4 first, e.g. x = 4
    // subtracts about 1.414 from each before halving.
    if (!tresDimensões) return {x / 2, z / 2};
    const double recuo = x * std::sqrt(2.0) / 4;
    return {(y - recuo) / 2, (z - recuo) / 2};
}

namespace {
// A statement of a drawing that skips its failures: a result that is not
// finite leaves the variable as it was.
void Atribuir(double& variável, double valor) {
    if (std::isfinite(valor)) variável = valor;
}
}  // namespace

void Rossler(double a, double b, double c, double& X, double& Y, double& Z) {
    const double h = PassoRossler;
    // Unlike Lorenz, each line uses the values already updated above it: Y's step sees the new X,
    // and Z's step the new X as well.
    Atribuir(X, X + h * (-Y - Z));
    Atribuir(Y, Y + h * (X + a * Y));
    Atribuir(Z, Z + h * (b + Z * (X - c)));
}

bool ProjectarPonto3D(const Ângulos& ângulos, double X, double Y, double Z, double& ecrãX,
                      double& ecrãY) {
    // The point is scaled by 6 with X mirrored, turned by a1, a2 and a3 in that order, then
    // divided by its depth less 350 and scaled by 1200; a zero divisor or a non-finite result
    // fails and leaves ecrãX and ecrãY as they were.
    const double x1 = -6 * X, y1 = 6 * Y, z1 = 6 * Z;
    const double c1 = std::cos(ângulos.a1), s1 = std::sin(ângulos.a1);
    const double tx = x1 * c1 - z1 * s1;
    const double tz = x1 * s1 + z1 * c1;
    const double c2 = std::cos(ângulos.a2), s2 = std::sin(ângulos.a2);
    const double x2 = tx * c2 + y1 * s2;
    const double ty = y1 * c2 - tx * s2;
    const double c3 = std::cos(ângulos.a3), s3 = std::sin(ângulos.a3);
    const double z2 = tz * c3 - ty * s3;
    const double y2 = ty * c3 + tz * s3;
    const double d = z2 - 350;
    if (d == 0) return false;
    const double ex = 1200 * x2 / d, ey = 1200 * y2 / d;
    if (!std::isfinite(ex) || !std::isfinite(ey)) return false;
    ecrãX = ex;
    ecrãY = ey;
    return true;
}

bool Duffing(double a, double b, double c, double& x, double& y, double& t) {
    const double dt = PassoDuffing;
    // y's step already sees the new x, and t advances only when both stores succeeded.
    if (!Guardar(x, x + y * dt)) return false;
    if (!Guardar(y, y + dt * (x - x * x * x - a * y + b * std::cos(c * t)))) return false;
    t = t + dt;
    return true;
}

// Clamping to [-lado, extensão] before rounding keeps the int in range: with extensão 600, a pixel
// of 1e12 gives 600; NaN or an infinity gives nullopt.
std::optional<int> CantoDoMarcador(double pixel, int extensão, int lado) {
    if (!std::isfinite(pixel)) return std::nullopt;
    const double perto =
        std::clamp(pixel, -static_cast<double>(lado), static_cast<double>(extensão));
    return static_cast<int>(std::lround(perto));
}

// ---------------------------------------------------------------- maps

Ponto Henon(double a, double b, Ponto p) {
    return {1 + p.y - a * p.x * p.x, b * p.x};
}

double ÂnguloKam(double graus) {
    return PiKam * graus / 180;
}

// Rotates the point (x, y - x²) by the angle whose cosine and sine are passed in, so they are
// computed once per drawing.
Ponto Kam(double cosA, double senA, Ponto p) {
    const double t = p.y - p.x * p.x;
    return {p.x * cosA - t * senA, p.x * senA + t * cosA};
}

Ponto Caótico(Ponto p) {
    return {1 - p.y + std::fabs(p.x), p.x};
}

// t = 24πi/100000, so i = 100000 reaches twelve turns; the colour is t rounded to an integer,
// modulo 15, and the plotted point swaps x and y and lowers the result by 0.5.
PontoBorboleta Borboleta(int i) {
    constexpr double P = 3.1415927;
    const double t = 24 * P * i / 100000;
    const double s = std::sin(t / 12);
    const double r = std::exp(std::cos(t)) - 2 * std::cos(4 * t) - s * s * s * s * s;
    PontoBorboleta b;
    b.x = r * std::cos(t);
    b.y = r * std::sin(t);
    b.desenho = {b.y, b.x - 0.5};
    b.cor = static_cast<int>(static_cast<long long>(std::nearbyint(t)) % 15);
    return b;
}

Ponto Tinkerbell(double a, double b, double c, double d, Ponto p) {
    return {p.x * p.x - p.y * p.y + a * p.x + b * p.y, 2 * p.x * p.y + c * p.x + d * p.y};
}

Ponto Clifford(double a, double b, double c, double d, Ponto p) {
    return {std::sin(a * p.y) + c * std::cos(a * p.x), std::sin(b * p.x) + d * std::cos(b * p.y)};
}

Ponto DeJong(double a, double b, double c, double d, Ponto p) {
    return {std::sin(a * p.y) + std::cos(b * p.x), std::sin(c * p.x) - std::cos(d * p.y)};
}

Ponto Hopalong(double a, double b, double c, Ponto p) {
    return {p.y + std::sqrt(std::fabs(b * p.x - c)), a - p.x};
}

// Both coordinates use the old point; a missing k[0] leaves x as it was, and y changes only when
// k[1] and k[2] are both present.
Ponto EstranhoTanSen(const std::array<Coeficiente, 3>& k, Ponto p) {
    const double tx = std::tan(p.x), sy = std::sin(p.y);
    Ponto n = p;
    if (k[0]) Atribuir(n.x, tx * tx - sy * sy + *k[0]);
    if (k[1] && k[2]) Atribuir(n.y, *k[2] * tx * sy + *k[1]);
    return n;
}

// Each coordinate is six coefficients times 1, x, x², xy, y and y², the first six for x and the
// next six for y, all from the old point; a coordinate with any coefficient missing keeps its old
// value.
Ponto EstranhoQuadrático(const std::array<Coeficiente, 12>& a, Ponto p) {
    const double x = p.x, y = p.y;
    const double termos[6] = {1, x, x * x, x * y, y, y * y};
    Ponto n = p;
    for (int coordenada = 0; coordenada < 2; ++coordenada) {
        double soma = 0;
        bool completa = true;
        for (int i = 0; i < 6 && completa; ++i) {
            const Coeficiente& c = a[static_cast<size_t>(6 * coordenada + i)];
            if (c)
                soma += *c * termos[i];
            else
                completa = false;
        }
        if (completa) Atribuir(coordenada == 0 ? n.x : n.y, soma);
    }
    return n;
}

// Takes each coordinate of depois only where it is finite, otherwise keeps the one from antes.
Ponto Ignorando(Ponto antes, Ponto depois) {
    Atribuir(antes.x, depois.x);
    Atribuir(antes.y, depois.y);
    return antes;
}

// ---------------------------------------------------------------- presets

namespace {

using L = std::array<const char*, 4>;

// Each row holds the coefficient texts, the point count and four limit texts, all as the strings a
// window's fields receive.
constexpr Predefinição PredefLorenz[] = {
    {{"10", "12", "2.666"}, "10000", L{"-8", "8", "-8", "8"}},
    {{"10", "17", "2.666"}, "20000", L{"-8", "8", "-8", "8"}},
    {{"10", "17", "4"}, "10000", L{"-8", "8", "-8", "8"}},
    {{"10", "17", "2"}, "20000", L{"-8", "8", "-8", "8"}},
    {{"10", "25", "2.666"}, "50000", L{"-10", "12", "-8", "18"}},
    {{"10", "28", "2.666"}, "50000", L{"-10", "11", "-8", "20"}},
    {{"10", "17", "1"}, "50000", L{"-8", "8", "-8", "8"}},
    {{"10", "25", "2"}, "50000", L{"-10", "12", "-8", "18"}},
};

constexpr Predefinição PredefEstranhos[] = {
    {{"1", "0.1", "-1", "0.6", "-0.1", "-0.7", "-0.1", "-0.6", "-0.4", "-0.5", "-0.6", "-0.1"},
     "20000",
     L{"-1", "1", "-1", "1"}},
    {{"-0.5", "-0.6", "0.8", "-0.5", "-0.9", "0.3", "-0.5", "0.1", "0.6", "-0.6", "0.2", "-0.5"},
     "20000",
     L{"-1", "1.3", "-1.6", "1"}},
    {{"0", "-1", "0.5", "-1.1", "-0.4", "0.3", "0.2", "0.3", "-0.5", "0.7", "-1.1", "0.1"},
     "20000",
     L{"-1", "1.3", "-0.8", "1"}},
    {{"0.4", "-0.7", "-0.7", "0.9", "0.6", "-0.1", "0", "-0.3", "-0.3", "-0.6", "-1", "0.5"},
     "20000",
     L{"-1.2", "1", "-1", "1"}},
    {{"0.8", "1", "-1.2", "-1", "1.1", "-0.9", "0.4", "-0.4", "-0.6", "-0.2", "-0.5", "-0.7"},
     "20000",
     L{"-1", "1", "-1", "1"}},
    {{"-0.4", "-0.1", "-0.4", "-1.1", "0.9", "0.3", "-0.2", "-0.3", "1", "-0.6", "0.5", "0.5"},
     "20000",
     L{"-0.6", "0.4", "-0.1", "0.6"}},
};

constexpr Predefinição PredefClifford[] = {
    {{"-1.4", "1.6", "1", "0.7"}, "20000", L{"-3", "3", "-3", "3"}},
    {{"1.1", "-1", "1", "1.5"}, "20000", L{"-3", "3", "-3", "3"}},
    {{"1.6", "-0.6", "-1.2", "1.6"}, "20000", L{"-3", "3", "-2", "4"}},
    {{"1.7", "1.7", "0.06", "1.2"}, "20000", L{"-3", "3", "-3", "3"}},
    {{"1.3", "1.7", "0.5", "1.4"}, "20000", L{"-3", "3", "-3", "3"}},
    {{"1.5", "-1.8", "1.6", "0.9"}, "20000", L{"-3", "3", "-3", "3"}},
};

constexpr L LimitesTinkerbell = {"-1.1", "0.6", "-2.5", "1.6"};
constexpr Predefinição PredefTinkerbell[] = {
    {{"0.3", "-0.7", "2.3", "0.6"}, "20000", LimitesTinkerbell},
    {{"0.3", "-0.69", "2.3", "0.35"}, "20000", LimitesTinkerbell},
    {{"0.3", "-0.69", "2.3", "0.38"}, "20000", LimitesTinkerbell},
    {{"0.32", "-0.69", "2.3", "0.38"}, "20000", LimitesTinkerbell},
};

constexpr Predefinição PredefDeJong[] = {
    {{"-2.83", "1.96", "1.7", "1.74"}, "20000", L{"-3", "3", "-3", "3"}},
    {{"-1.25", "-0.57", "-2.88", "-2.83"}, "20000", L{"-1", "3", "-3", "2"}},
    {{"-1.3", "-2.05", "-1.76", "-1.47"}, "20000", L{"-1", "3", "-3", "2"}},
    {{"-2", "-2", "-1.2", "2"}, "20000", L{"-3", "3", "-3", "3"}},
    {{"-0.52", "-2.083", "0.718", "-2.403"}, "20000", L{"-3", "3", "-3", "3"}},
};

// Predefinições indexes this array by Espinha's value, so its order must follow the enum's, and
// qual must be one of these five.
const TabelaPredefinições Tabelas[] = {
    {PredefLorenz, 3, 7, true},     {PredefEstranhos, 12, 6, false}, {PredefClifford, 4, 5, true},
    {PredefTinkerbell, 4, 4, true}, {PredefDeJong, 4, 5, true},
};

}  // namespace

const TabelaPredefinições& Predefinições(Espinha qual) {
    return Tabelas[static_cast<int>(qual)];
}

// The counter moves to the next row and wraps from n, or any larger value, to 1; e.g. n = 5, valor
// 4 applies row 5, and with zeroAposÚltimo the counter is then reset to 0, so the next Avançar
// applies row 1.
int ContadorPredefinição::Avançar(const TabelaPredefinições& t) {
    const int n = static_cast<int>(t.linhas.size());
    valor = static_cast<short>(valor < n ? valor + 1 : 1);
    const int aplicar = valor;
    if (t.zeroAposÚltimo && valor == n) valor = 0;
    return aplicar;
}

// A counter of 0 or beyond n goes to primeiroAnterior, 1 wraps to n, and any other value steps
// back one; the returned value is the row to apply.
int ContadorPredefinição::Recuar(const TabelaPredefinições& t) {
    const int n = static_cast<int>(t.linhas.size());
    if (valor <= 0 || valor > n)
        valor = static_cast<short>(t.primeiroAnterior);
    else if (valor == 1)
        valor = static_cast<short>(n);
    else
        --valor;
    return valor;
}

}  // namespace atractores
