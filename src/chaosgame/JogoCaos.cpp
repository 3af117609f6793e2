/*
 * Supplies the pure computations behind the chaos-game and transformations windows: the game's
 * vertex draw and midpoint step, finding and applying an IFS branch from a draw r in 0..99, the
 * lesson's starting figures as point lists, and three coloured demonstration presets. The figures
 * are built by walking axis-aligned segments or half circles with a fixed step. PassoLição rounds
 * a stored point and then applies the Sierpinski map chosen by r. AtractorDeterminístico replaces
 * chance by applying every branch to every point, level by level.
 */
#include "chaosgame/JogoCaos.h"

#include <algorithm>
#include <cmath>

#include "toolkit/core/Numeros.h"

namespace caos {

int VérticeDoSorteio(float u) {
    // u = 0.5 gives floor(2.5) = 2. The clamp keeps a u outside [0, 1) from yielding vertex 0 or
    // 4.
    const int v = static_cast<int>(std::floor(3.0 * static_cast<double>(u) + 1.0));
    return std::clamp(v, 1, 3);
}

Ponto PontoMédio(Ponto p, int v) {
    // An out-of-range v is clamped instead of indexing past the array. For example, p = (0, 0)
    // with v = 2 gives (0.4, -0.4).
    const VérticeJogo& w = Vértices[static_cast<std::size_t>(std::clamp(v, 1, 3) - 1)];
    return {(p.x + w.x) / 2, (p.y + w.y) / 2};
}

int RamoDoSorteio(std::span<const ifs::RamoIFS> ramos, int r) {
    // Ranges are inclusive and scanned in order, so where two ranges overlap the earlier branch
    // wins.
    for (std::size_t i = 0; i < ramos.size(); ++i)
        if (ramos[i].SorteioMín <= r && r <= ramos[i].SorteioMáx) return static_cast<int>(i);
    return -1;
}

Ponto Aplicar(const ifs::RamoIFS& ramo, Ponto p) {
    // p is a by-value parameter, so the caller's point is left as it was. The result is p after
    // the branch's coefficients have acted on its coordinates.
    ifs::Aplicar(ifs::CoeficientesDe(ramo.Mapa), p.x, p.y);
    return p;
}

using ifs::TransformaçãoAfim;

// The three ranges cover every r from 0 to 99 with no gap, so RamoDoSorteio never returns -1 for a
// draw in that span. Each map halves the point and adds a shift given by its last two arguments.
const std::array<ifs::RamoIFS, 3> MapasSierpinski = {{
    {0, 33, TransformaçãoAfim::Afim(0.5, 0, 0, 0.5, 0, 0)},
    {34, 66, TransformaçãoAfim::Afim(0.5, 0, 0, 0.5, 0.5, 0)},
    {67, 99, TransformaçãoAfim::Afim(0.5, 0, 0, 0.5, 0, 0.5)},
}};

namespace {

constexpr double Passo = 0.001;

// One coordinate from `de` towards `até`, a point per value, for as long as
// the running value has not passed `até`.
template <class F>
void Percorrer(double de, double até, F ponto) {
    // The step's sign follows the direction of travel. Because the step is added repeatedly in
    // floating point, the last value can fall just short of `até`, and then that end point is
    // skipped.
    const double passo = até >= de ? Passo : -Passo;
    for (double v = de; passo > 0 ? v <= até : v >= até; v += passo) ponto(v);
}

// A horizontal or vertical segment from a to b.
void Segmento(Ponto a, Ponto b, std::vector<Ponto>& pontos) {
    // Only axis-aligned input is handled: when the two y values differ, the segment is traced
    // vertically at a.x, whatever b.x is.
    if (a.y == b.y)
        Percorrer(a.x, b.x, [&](double x) { pontos.push_back({x, a.y}); });
    else
        Percorrer(a.y, b.y, [&](double y) { pontos.push_back({a.x, y}); });
}

}  // namespace

const std::vector<std::vector<Ponto>>& ContornosLetras() {
    // Built once on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::vector<Ponto>> contornos = {
        // J: the stem on the right, the hook at the bottom left.
        {{0, -0.1}, {0.4, -0.1}, {0.4, 0.8}, {0.3, 0.8}, {0.3, 0}, {0.1, 0}, {0.1, 0.2}, {0, 0.2}},
        // C: open to the right.
        {{0.5, -0.1},
         {0.9, -0.1},
         {0.9, 0},
         {0.6, 0},
         {0.6, 0.7},
         {0.9, 0.7},
         {0.9, 0.8},
         {0.5, 0.8}},
    };
    return contornos;
}

std::vector<Ponto> FiguraLetras() {
    std::vector<Ponto> pontos;
    for (const auto& contorno : ContornosLetras())
        for (std::size_t i = 0; i < contorno.size(); ++i)
            Segmento(contorno[i], contorno[(i + 1) % contorno.size()], pontos);
    return pontos;
}

std::vector<Ponto> FiguraCírculo() {
    std::vector<Ponto> pontos;
    // Rounding can leave 0.25 - x² a hair below zero next to the ends.
    auto altura = [](double x) { return std::sqrt(std::max(0.0, 0.25 - x * x)); };
    // The upper half runs right to left, then the lower half left to right. Together they make a
    // circle of radius 0.5 about the origin, with about a thousand points per half.
    Percorrer(0.5, -0.5, [&](double x) { pontos.push_back({x, altura(x)}); });
    Percorrer(-0.5, 0.5, [&](double x) { pontos.push_back({x, -altura(x)}); });
    return pontos;
}

std::vector<Ponto> FiguraQuadrado() {
    std::vector<Ponto> pontos;
    // The top, right, bottom and left sides are traced in turn, for the square with corners (0,
    // -0.1) and (0.9, 0.8), about 900 points per side.
    Percorrer(0, 0.9, [&](double x) { pontos.push_back({x, 0.8}); });
    Percorrer(0.8, -0.1, [&](double y) { pontos.push_back({0.9, y}); });
    Percorrer(0.9, 0, [&](double x) { pontos.push_back({x, -0.1}); });
    Percorrer(-0.1, 0.8, [&](double y) { pontos.push_back({0, y}); });
    return pontos;
}

Ponto PassoLição(Ponto guardado, int r) {
    // Rounding comes first, so each pass works from the two-decimal value; 0.4567 becomes 0.46
    // before the map is applied.
    const Ponto lido{tk::ArredondarCasas(guardado.x, 2), tk::ArredondarCasas(guardado.y, 2)};
    const int i = RamoDoSorteio(MapasSierpinski, r);
    // An r with no branch leaves the point rounded but otherwise unmoved.
    return i < 0 ? lido : Aplicar(MapasSierpinski[static_cast<std::size_t>(i)], lido);
}

// ---------------------------------------------------------------- demonstrations

namespace {

// One colour per branch, in the order of MapasSierpinski.
constexpr CorRGB CoresTriângulo[] = {Cores16[9], Cores16[10], Cores16[12]};

// The ranges give the five maps 51, 15, 10, 21 and 3 draws out of 100.
const ifs::RamoIFS RamosÁrvore[] = {
    {0, 50, TransformaçãoAfim::Afim(0.195, -0.488, 0.344, 0.443, 0.4431, 0.2452)},
    {51, 65, TransformaçãoAfim::Afim(0.462, 0.414, -0.252, 0.361, 0.2511, 0.5692)},
    {66, 75, TransformaçãoAfim::Afim(-0.058, -0.07, 0.453, -0.111, 0.5976, 0.0969)},
    {76, 96, TransformaçãoAfim::Afim(-0.035, 0.07, -0.469, -0.022, 0.4884, 0.5069)},
    {97, 99, TransformaçãoAfim::Afim(-0.636, 0, 0, 0.501, 0.8562, 0.2513)},
};
constexpr CorRGB CoresÁrvore[] = {Cores16[9], Cores16[10], Cores16[11], Cores16[12], Cores16[13]};

// The second map has f = 3: the fern reaches y of about 18.7, just under the
// top of the window once plotted at y - 9.
const ifs::RamoIFS RamosFolha[] = {
    {0, 1, TransformaçãoAfim::Afim(0, 0, 0, 0.16, 0, 0)},
    {2, 86, TransformaçãoAfim::Afim(0.85, 0.04, -0.04, 0.85, 0, 3)},
    {87, 93, TransformaçãoAfim::Afim(0.2, -0.26, 0.23, 0.22, 0, 1.6)},
    {94, 99, TransformaçãoAfim::Afim(-0.15, 0.28, 0.26, 0.24, 0, 0.44)},
};
constexpr CorRGB CoresFolha[] = {Cores16[12], Cores16[10], Cores16[9], Cores16[11]};

}  // namespace

//                 botão, dica, página, linha, coluna, janela, início, plot, semente, ramos,
//                 ignorados
const Demonstração DemoTriângulo = {
    {"TriânguloSpier",
     "Triângulo de Sierpinsky",
     0,
     0,
     0,
     {-0.65, 1, 0.65, -1},
     0.5,
     0.5,
     1,
     -0.5,
     1.58,
     -0.8,
     ifs::Semente::Temporizador,
     MapasSierpinski,
     0},
    CoresTriângulo,
    50000,
};

const Demonstração DemoÁrvore = {
    {"ÁrvorePrim",
     "Árvore na Primavera",
     0,
     0,
     0,
     {-0.7, 0.7, 0.7, -0.7},
     0.5,
     0.5,
     1,
     -0.5,
     1,
     -0.5,
     ifs::Semente::Relógio,
     RamosÁrvore,
     0},
    CoresÁrvore,
    50000,
};

const Demonstração DemoFolha = {
    {"Folha1",
     "Folha de pé",
     0,
     0,
     0,
     {-10, 10, 10, -10},
     0.5,
     0.5,
     1,
     0,
     1,
     -9,
     ifs::Semente::Relógio,
     RamosFolha,
     0},
    CoresFolha,
    50000,
};

std::vector<Ponto> AtractorDeterminístico(const Demonstração& d, int profundidade) {
    // First onto the attractor: a long walk through the maps in turn.
    Ponto p{d.exemplo.x0, d.exemplo.y0};
    const auto ramos = d.Ramos();
    for (std::size_t i = 0; i < 400; ++i) p = Aplicar(ramos[i % ramos.size()], p);
    std::vector<Ponto> nível{p};
    // Each level applies every branch to every point, so the count is branches^profundidade; the
    // fern's four branches at depth 5 give 1024 points. The points come out grouped by the branch
    // applied at the last level.
    for (int k = 0; k < profundidade; ++k) {
        std::vector<Ponto> seguinte;
        seguinte.reserve(nível.size() * ramos.size());
        for (const ifs::RamoIFS& ramo : ramos)
            for (const Ponto& q : nível) seguinte.push_back(Aplicar(ramo, q));
        nível = std::move(seguinte);
    }
    return nível;
}

}  // namespace caos
