#pragma once
// The mathematics behind the figures of the help pages: Newton's method for
// z^3 = 1, a turtle for L-system strings, the Hilbert curve, binomial
// coefficients and Apollonian circle packings. No Qt here.

#include <complex>
#include <string>
#include <vector>

namespace geometria {

struct Ponto {
    double x = 0, y = 0;
};

struct Segmento {
    Ponto a, b;
};

// Newton's method for z^3 - 1 = 0 from z0: the index of the cube root of
// unity reached (0 for 1, 1 for e^(2πi/3), 2 for e^(-2πi/3)), or -1 when no
// root is within 1e-6 after `máximo` steps. `passos` receives the steps taken.
int RaizNewtonCubo(std::complex<double> z0, int máximo, int* passos = nullptr);

// Rewrites every F of the axiom by the rule, `passes` times.
std::string Reescrever(const std::string& axioma, const std::string& regra, int passes);

// Walks an L-system string: F draws a step forward, + turns left by the
// angle, - turns right, [ and ] save and restore the turtle. The turtle
// starts at `início` heading `direcção` degrees (0 = along +x, y up).
std::vector<Segmento> Tartaruga(const std::string& cadeia, double ânguloGraus, double passo,
                                Ponto início = {}, double direcçãoGraus = 0);

// The Hilbert curve of order n as the 4^n cells (0 .. 2^n - 1) that it visits, in order.
std::vector<Ponto> CurvaHilbert(int ordem);

// Rows 0 .. n-1 of the triangle of binomial coefficients, each taken mod `módulo`
// (0: exact, as long as the numbers fit).
std::vector<std::vector<unsigned long long>> TriânguloBinomial(int linhas, unsigned módulo = 0);

// A circle (or a straight line, with curvature 0) of an Apollonian packing,
// in curvature-centre form: k = 1/r (negative for an enclosing circle) and
// kz = k·centre; for a line kz is its unit normal.
struct Círculo {
    double k = 0;
    std::complex<double> kz;
    std::complex<double> Centro() const { return kz / k; }
    double Raio() const { return 1.0 / std::abs(k); }
};

// The circle tangent to a, b and c other than `outro` (Descartes' theorem in
// its complex form: k' = 2(ka + kb + kc) - ko, likewise for kz).
Círculo Reflectir(const Círculo& a, const Círculo& b, const Círculo& c, const Círculo& outro);

// Fills the gaps of four mutually tangent circles (or lines) up to `níveis`
// generations, leaving out circles of radius below `raioMínimo` and circles
// whose centre lies outside the box |x| ≤ limite, |y| ≤ limite. The result
// starts with the four given circles; `geração` (if given) receives the
// generation of each circle (0 for the four given ones).
std::vector<Círculo> Apoloniano(const Círculo (&iniciais)[4], int níveis, double raioMínimo,
                                double limite, std::vector<int>* geração = nullptr);

// Three equal circles of radius 1 touching each other, centred about the
// origin, and the circle that encloses them, touching all three.
void TrêsCírculosIguais(Círculo (&c)[4]);

}  // namespace geometria
