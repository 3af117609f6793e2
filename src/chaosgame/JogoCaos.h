#pragma once
// The mathematics of the chaos-game window and of the transformations window:
// the game's triangle and its vertex draw, the three maps of the Sierpinski
// triangle, the starting figures of the lesson traced point by point, and
// the coloured iterated function systems of the transformations window. The
// maps, branches and presets are the IFS records of ifs/Ifs.h. No Qt here.

#include <array>
#include <span>
#include <vector>

#include "ifs/Ifs.h"
#include "palettes/Cores.h"

namespace caos {

struct Ponto {
    double x = 0, y = 0;
};

// ---------------------------------------------------------------- the game

struct VérticeJogo {
    double x, y;
    CorRGB cor;  // of its dot
};

// Vertex 1 bottom left, 2 bottom right, 3 top left.
inline constexpr std::array<VérticeJogo, 3> Vértices = {{
    {-0.8, -0.8, Cores16[9]},
    {0.8, -0.8, Cores16[10]},
    {-0.8, 0.8, Cores16[11]},
}};

// The vertex number 1 to 3 of a draw u in [0, 1): Int(3u + 1).
int VérticeDoSorteio(float u);
// Halfway between the point and vertex v (1 to 3).
Ponto PontoMédio(Ponto p, int v);

// ---------------------------------------------------------------- maps

// Index of the first branch whose range holds r; -1 when none does.
int RamoDoSorteio(std::span<const ifs::RamoIFS> ramos, int r);
// The image of p under a branch's map.
Ponto Aplicar(const ifs::RamoIFS& ramo, Ponto p);

// The three maps of the Sierpinski triangle, r 0-33, 34-66 and 67-99.
extern const std::array<ifs::RamoIFS, 3> MapasSierpinski;

// ---------------------------------------------------------------- the lesson

// Room of the stored figure.
constexpr int MáximoPontosFigura = 9000;
// The free drawing stops once the figure holds more points than this.
constexpr int LimiteDesenhoLivre = 8500;

// The starting figures, traced with a step of 0.001 added in double
// precision from one end of each segment for as long as it has not passed
// the other end (so the far ends of the circle and square are not reached).
std::vector<Ponto> FiguraLetras();
std::vector<Ponto> FiguraCírculo();
std::vector<Ponto> FiguraQuadrado();

// The outline of the two block letters as closed paths of corners (the first
// corner is not repeated at the end): a "J" in x 0..0.4 and a "C" in
// x 0.5..0.9, both over y -0.1..0.8.
const std::vector<std::vector<Ponto>>& ContornosLetras();

// One pass of the lesson on one stored point: the point is read rounded to
// two decimals (halves to even), then the map of r is applied.
Ponto PassoLição(Ponto guardado, int r);

// ---------------------------------------------------------------- demonstrations

// One coloured iterated function system of the transformations window: a
// preset that plots every iteration, with the colour of each branch.
struct Demonstração {
    ifs::ExemploIFS exemplo;
    std::span<const CorRGB> cores;  // of the points each branch produces
    int pontos;                     // iterations, one point each

    std::span<const ifs::RamoIFS> Ramos() const { return exemplo.Ramificações; }
    int Ramo(int r) const { return RamoDoSorteio(Ramos(), r); }
    // Where the point (x, y) is plotted, in single precision.
    float X(double x) const {
        return static_cast<float>(exemplo.EscalaX * x + exemplo.DeslocamentoX);
    }
    float Y(double y) const {
        return static_cast<float>(exemplo.EscalaY * y + exemplo.DeslocamentoY);
    }
};

extern const Demonstração DemoTriângulo;
extern const Demonstração DemoÁrvore;
extern const Demonstração DemoFolha;

// The random iteration of a demonstration: `sorteio()` gives each draw u in
// [0, 1) and `marcar(X, Y, cor)` receives every plotted point in the colour
// of the branch that made it.
template <class Sorteio, class Marcar>
void IterarDemonstração(const Demonstração& d, Sorteio&& sorteio, Marcar&& marcar) {
    std::array<CorRGB, 100> corDe{};
    for (int r = 0; r < 100; ++r) {
        const int k = d.Ramo(r);
        corDe[static_cast<std::size_t>(r)] = k < 0 ? 0 : d.cores[static_cast<std::size_t>(k)];
    }
    int último = 0;
    ifs::IterarExemplo(
        d.exemplo, static_cast<std::uint64_t>(d.pontos),
        [&] {
            const float u = sorteio();
            último = ifs::SorteioDe(u);
            return u;
        },
        [&](float X, float Y) { marcar(X, Y, corDe[static_cast<std::size_t>(último)]); });
}

// The attractor of a demonstration without chance: every composition of its
// maps `profundidade` deep applied to a point of the attractor.
std::vector<Ponto> AtractorDeterminístico(const Demonstração& d, int profundidade);

}  // namespace caos
