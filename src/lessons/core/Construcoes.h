#pragma once
// The constructions of the lesson windows as plain geometry: the stages of
// the Sierpinski triangle, the Koch curve, the carpets made on a 3 x 3 grid,
// the Cantor rows, the divided segments and the grids of the dimension
// lesson; and the sequences that the pages study, so that the numbers on the
// pages and the figures come from one place.

#include <array>
#include <cstdint>
#include <vector>

namespace licoes {

struct Ponto {
    double x = 0, y = 0;
};
using Triângulo = std::array<Ponto, 3>;
struct Segmento {
    Ponto a, b;
};

// The filled triangles of the Sierpinski triangle after `passos` steps
// (3^passos of them), in the equilateral triangle of side 1 with its base
// from (0, 0) to (1, 0) and its apex up.
std::vector<Triângulo> TriângulosSierpinski(int passos);

// The closed outline of the Koch snowflake after `passos` steps (3 * 4^passos
// vertices, the last joined to the first), from the equilateral triangle of
// side 1 with its base from (0, 0) to (1, 0) and its apex up; the points are
// raised outward.
std::vector<Ponto> FlocoKoch(int passos);

// A 3 x 3 pattern: true is blue, false white; row 0 on top.
using Regra = std::array<std::array<bool, 3>, 3>;

struct RegrasTapete {
    Regra azul;    // what a blue square becomes
    Regra branco;  // what a white square becomes
};
extern const RegrasTapete TapeteSierpinski;
extern const RegrasTapete PoeiraCantor;
extern const RegrasTapete QuadradoFractal;  // also the fractal box of the dimension lessons
extern const RegrasTapete TapeteHaferman;

// The square after `passos` steps as a grid of 3^passos x 3^passos cells,
// row by row from the top; true is blue. Steps beyond 6 are refused (an
// empty grid): a grid of 3^7 squared cells is more than a picture needs.
struct Grelha {
    int lado = 0;  // cells per side
    std::vector<bool> células;
    bool Azul(int linha, int coluna) const {
        return células[static_cast<std::size_t>(linha) * lado + coluna];
    }
    std::int64_t Azuis() const;
};
constexpr int PassosMáximosGrelha = 6;
Grelha Tapete(const RegrasTapete& regras, int passos);

// The middle thirds left out `passos` times from [a, b]: 2^passos intervals,
// in order. The Cantor rows of the dimension lesson are Cantor(n, 0, 27).
std::vector<std::array<double, 2>> Cantor(int passos, double a, double b);

// A divided segment as the lesson windows draw it: its height, its two ends
// and the division points inside it, in the system (-10, 10)-(10, -10).
struct SegmentoDividido {
    double y;
    double x0, x1;
    std::vector<double> divisões;
};
// The rows "(0)" to "(3)": 1, 2, 3 and 4 parts (thirds at +-2.7, to one
// decimal), or with `potências` 1, 2, 4 and 8 parts.
std::vector<SegmentoDividido> SegmentosDivididos(bool potências);

// The lines that cut the equilateral triangle of side 1 (base from (0, 0) to
// (1, 0), apex up) into k^2 equal triangles: the outline and the lines
// parallel to its sides.
std::vector<Segmento> GrelhaTriângulo(int k);
// The lines that cut the unit square into k x k squares, outline included.
std::vector<Segmento> GrelhaQuadrado(int k);
// A cube of edge 1 cut into k x k x k cubes, in an oblique view: the edges
// and the cuts on its three visible faces (front, top, right side), in the
// plane, with the front face's bottom left corner at (0, 0) and the depth
// drawn at half length and 45 degrees.
std::vector<Segmento> GrelhaCubo(int k);

// --- the sequences on the pages

// Koch snowflake from a triangle of side 1: sides, their length, perimeter
// and area after n steps; the area's limit.
std::int64_t LadosKoch(int n);
double LadoKoch(int n);
double PerímetroKoch(int n);
double ÁreaKoch(int n);
double ÁreaLimiteKoch();

// Blue squares of the Haferman carpet after n steps, by its closed form
// (9^(n+1) + 5 (-5)^n) / 14.
std::int64_t AzuisHaferman(int n);

// Similarity dimension: N copies when the side is divided by k.
double DimensãoSemelhança(double cópias, double divisor);

}  // namespace licoes
