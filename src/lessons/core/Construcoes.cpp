/*
 * Computes the figures and numbers of the lesson pages as plain geometry, with no state kept
 * between calls. Each iterative builder starts from one seed (a triangle, a closed triangle
 * outline, one blue cell or one interval) and replaces every element at each step, keeping only
 * the newest stage. The grids are lists of segments laid at evenly spaced fractions of a side. The
 * sequence functions use closed forms, except ÁreaKoch, which sums step by step.
 */
#include "lessons/core/Construcoes.h"

#include <cmath>

namespace licoes {

namespace {

// Height of the equilateral triangle of side 1, so its apex is (0.5, Altura).
const double Altura = std::sqrt(3.0) / 2;

Ponto Meio(Ponto a, Ponto b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Plain repeated multiplication with no overflow check; n below 1 gives 1, and Potência(-5, 2) =
// 25.
std::int64_t Potência(std::int64_t base, int n) {
    std::int64_t r = 1;
    for (int i = 0; i < n; ++i) r *= base;
    return r;
}

}  // namespace

std::vector<Triângulo> TriângulosSierpinski(int passos) {
    std::vector<Triângulo> t{{Ponto{0, 0}, Ponto{1, 0}, Ponto{0.5, Altura}}};
    for (int p = 0; p < passos; ++p) {
        std::vector<Triângulo> novos;
        // Each triangle becomes its three corner triangles through the side midpoints and the
        // middle one is left out, so 2 steps give 9 triangles.
        novos.reserve(t.size() * 3);
        for (const Triângulo& a : t) {
            const Ponto m01 = Meio(a[0], a[1]), m12 = Meio(a[1], a[2]), m02 = Meio(a[0], a[2]);
            novos.push_back({a[0], m01, m02});
            novos.push_back({m01, a[1], m12});
            novos.push_back({m02, m12, a[2]});
        }
        t = std::move(novos);
    }
    return t;
}

std::vector<Ponto> FlocoKoch(int passos) {
    // Clockwise, so that the outside lies to the left of every side.
    std::vector<Ponto> v{{0, 0}, {0.5, Altura}, {1, 0}};
    const double c = 0.5, s = Altura;  // rotation by 60 degrees
    for (int p = 0; p < passos; ++p) {
        std::vector<Ponto> novos;
        novos.reserve(v.size() * 4);
        for (std::size_t i = 0; i < v.size(); ++i) {
            // The modulo takes the last side from the last vertex back to the first, which keeps
            // the outline closed.
            const Ponto a = v[i], b = v[(i + 1) % v.size()];
            const double dx = (b.x - a.x) / 3, dy = (b.y - a.y) / 3;
            const Ponto p1{a.x + dx, a.y + dy};
            const Ponto p3{a.x + 2 * dx, a.y + 2 * dy};
            // The apex is the third (dx, dy) turned 60 degrees counterclockwise about p1. For the
            // first side, dx = 1/6 and dy ≈ 0.289, which gives p1 + (-0.167, 0.289), to the left
            // and so outside.
            const Ponto p2{p1.x + c * dx - s * dy, p1.y + s * dx + c * dy};
            // The end b is not added here because it is the next side's a, which avoids repeated
            // vertices.
            novos.insert(novos.end(), {a, p1, p2, p3});
        }
        v = std::move(novos);
    }
    return v;
}

namespace {
// Single-letter names so that the patterns below read as pictures, with X as blue.
constexpr bool X = true, o = false;
}
const RegrasTapete TapeteSierpinski{{{{X, X, X}, {X, o, X}, {X, X, X}}},
                                    {{{o, o, o}, {o, o, o}, {o, o, o}}}};
const RegrasTapete PoeiraCantor{{{{X, o, X}, {o, o, o}, {X, o, X}}},
                                {{{o, o, o}, {o, o, o}, {o, o, o}}}};
const RegrasTapete QuadradoFractal{{{{X, o, X}, {o, X, o}, {X, o, X}}},
                                   {{{o, o, o}, {o, o, o}, {o, o, o}}}};
const RegrasTapete TapeteHaferman{{{{o, X, o}, {X, o, X}, {o, X, o}}},
                                  {{{X, X, X}, {X, X, X}, {X, X, X}}}};

std::int64_t Grelha::Azuis() const {
    std::int64_t n = 0;
    for (bool b : células) n += b;
    return n;
}

Grelha Tapete(const RegrasTapete& regras, int passos) {
    Grelha g;
    // A count out of range returns lado 0 with no cells.
    if (passos < 0 || passos > PassosMáximosGrelha) return g;
    g.lado = 1;
    g.células = {true};
    for (int p = 0; p < passos; ++p) {
        Grelha n;
        n.lado = g.lado * 3;
        n.células.assign(static_cast<std::size_t>(n.lado) * n.lado, false);
        for (int l = 0; l < n.lado; ++l)
            for (int c = 0; c < n.lado; ++c) {
                // New cell (l, c) takes its rule from parent (l/3, c/3) and its value from rule
                // position (l%3, c%3). For example, (4, 7) reads parent (1, 2) and rule cell
                // [1][1].
                const Regra& r = g.Azul(l / 3, c / 3) ? regras.azul : regras.branco;
                n.células[static_cast<std::size_t>(l) * n.lado + c] = r[l % 3][c % 3];
            }
        g = std::move(n);
    }
    return g;
}

std::vector<std::array<double, 2>> Cantor(int passos, double a, double b) {
    std::vector<std::array<double, 2>> s{{a, b}};
    for (int p = 0; p < passos; ++p) {
        std::vector<std::array<double, 2>> n;
        n.reserve(s.size() * 2);
        for (const auto& [x0, x1] : s) {
            // Cantor(1, 0, 27) gives [0, 9] and [18, 27].
            const double t = (x1 - x0) / 3;
            n.push_back({x0, x0 + t});
            n.push_back({x1 - t, x1});
        }
        s = std::move(n);
    }
    return s;
}

std::vector<SegmentoDividido> SegmentosDivididos(bool potências) {
    if (potências)
        return {{6, -8, 8, {}},
                {2, -8, 8, {0}},
                {-2, -8, 8, {-4, 0, 4}},
                {-6, -8, 8, {-6, -4, -2, 0, 2, 4, 6}}};
    return {{6, -8, 8, {}}, {2, -8, 8, {0}}, {-2, -8, 8, {-2.7, 2.7}}, {-6, -8, 8, {-4, 0, 4}}};
}

std::vector<Segmento> GrelhaTriângulo(int k) {
    std::vector<Segmento> s;
    if (k < 1) return s;
    const Ponto A{0, 0}, B{1, 0}, C{0.5, Altura};
    auto em = [](Ponto p, Ponto q, double t) {
        return Ponto{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
    };
    for (int i = 0; i < k; ++i) {
        // t runs from 0 to (k-1)/k, where t = 0 draws the three sides. At t = 1 each line would
        // shrink to a vertex, so k lines per direction are enough. With k = 2, t is 0 and 0.5.
        const double t = static_cast<double>(i) / k;
        s.push_back({em(A, C, t), em(B, C, t)});  // parallel to the base
        s.push_back({em(A, B, t), em(C, B, t)});  // parallel to side AC
        s.push_back({em(B, A, t), em(C, A, t)});  // parallel to side BC
    }
    return s;
}

std::vector<Segmento> GrelhaQuadrado(int k) {
    std::vector<Segmento> s;
    if (k < 1) return s;
    // i goes up to k so that both borders are drawn, which gives k + 1 lines each way.
    for (int i = 0; i <= k; ++i) {
        const double t = static_cast<double>(i) / k;
        s.push_back({{t, 0}, {t, 1}});
        s.push_back({{0, t}, {1, t}});
    }
    return s;
}

std::vector<Segmento> GrelhaCubo(int k) {
    std::vector<Segmento> s;
    if (k < 1) return s;
    // The depth direction is about (0.354, 0.354): half a unit at 45 degrees.
    const double px = 0.5 * std::cos(M_PI / 4), py = 0.5 * std::sin(M_PI / 4);
    auto fundo = [&](double x, double y, double z) { return Ponto{x + z * px, y + z * py}; };
    for (int i = 0; i <= k; ++i) {
        const double t = static_cast<double>(i) / k;
        // Front face (z = 0).
        s.push_back({fundo(t, 0, 0), fundo(t, 1, 0)});
        s.push_back({fundo(0, t, 0), fundo(1, t, 0)});
        // Top face (y = 1).
        s.push_back({fundo(t, 1, 0), fundo(t, 1, 1)});
        s.push_back({fundo(0, 1, t), fundo(1, 1, t)});
        // Right face (x = 1).
        s.push_back({fundo(1, t, 0), fundo(1, t, 1)});
        s.push_back({fundo(1, 0, t), fundo(1, 1, t)});
    }
    return s;
}

std::int64_t LadosKoch(int n) {
    return 3 * Potência(4, n);
}
double LadoKoch(int n) {
    return std::pow(3.0, -n);
}
double PerímetroKoch(int n) {
    return 3 * std::pow(4.0 / 3.0, n);
}

double ÁreaKoch(int n) {
    // Step k adds 3 * 4^(k-1) triangles of side 3^-k.
    const double a0 = std::sqrt(3.0) / 4;
    double a = a0;
    // With n = 1 the area is a0 + 3·a0/9 = 4/3·a0.
    for (int k = 1; k <= n; ++k) a += 3 * std::pow(4.0, k - 1) * a0 * std::pow(9.0, -k);
    return a;
}
double ÁreaLimiteKoch() {
    return 2 * std::sqrt(3.0) / 5;
}

std::int64_t AzuisHaferman(int n) {
    // With n = 0 this gives (9 + 5)/14 = 1, and with n = 1 it gives (81 − 25)/14 = 4.
    return (Potência(9, n + 1) + 5 * Potência(-5, n)) / 14;
}

double DimensãoSemelhança(double cópias, double divisor) {
    // Four copies at a third of the side give log 4 / log 3 ≈ 1.262.
    return std::log(cópias) / std::log(divisor);
}

}  // namespace licoes
