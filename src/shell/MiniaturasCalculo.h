#pragma once
// The mathematics of the start window's topic pictures: steps toward a
// slowly attracting point, two integrated flows, random iteration of affine
// maps and turtle drawings of rewritten words. No Qt here; Miniaturas.cpp
// colours and draws what these give.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell::miniaturas {

struct Ponto2 {
    double x, y;
};
struct Ponto3 {
    double x, y, z;
};
struct Segmento {
    Ponto2 a, b;
};

// Steps of z -> z² + c from z = (zr, zi) until z escapes (|z|² > 4) or
// comes within `raio` of the point (ar, ai), such as a fixed point that
// attracts slowly; `limite` when neither happens.
int PassosAtéPonto(double zr, double zi, double cr, double ci, double ar, double ai, double raio,
                   int limite);

// Points of the Lorenz (sigma, r, b) and Rössler (a, b, c) flows, one per
// fixed fourth-order Runge-Kutta step of `dt`, after `transiente` steps that
// are dropped so that only the attractor is kept.
std::vector<Ponto3> Lorenz(double sigma, double r, double b, Ponto3 início, double dt,
                           int transiente, int passos);
std::vector<Ponto3> Rossler(double a, double b, double c, Ponto3 início, double dt, int transiente,
                            int passos);

// An affine map x' = a x + b y + e, y' = c x + d y + f chosen with weight p.
struct Afim {
    double a, b, c, d, e, f, p;
};
// `pontos` points of random iteration over the maps, after a few dropped
// steps; the same seed always gives the same points.
std::vector<Ponto2> IteraçãoAleatória(std::span<const Afim> mapas, int pontos, unsigned semente);

// The word after `gerações` rewritings of every F of `axioma` by `regra`.
std::string Reescrever(std::string_view axioma, std::string_view regra, int gerações);

// The turtle's segments for a word: F steps forward one unit drawing, f
// steps without drawing, + and - turn by `ângulo` degrees (left and right),
// [ and ] save and restore the turtle. The turtle starts at the origin
// heading at `direção` degrees; an unmatched ] is ignored.
std::vector<Segmento> Tartaruga(std::string_view palavra, double ângulo, double direção);

}  // namespace shell::miniaturas
