// The mathematics behind the figures of the help pages.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "shell/paginas/core/Geometria.h"

using namespace geometria;

namespace {

// Two circles (curvature-centre form, no lines) touch when the distance of
// their centres is the sum of the radii, or their difference for one inside.
bool Tangentes(const Círculo& a, const Círculo& b) {
    const double d = std::abs(a.Centro() - b.Centro());
    const double ra = a.Raio(), rb = b.Raio();
    const double alvo = (a.k < 0 || b.k < 0) ? std::abs(ra - rb) : ra + rb;
    return std::abs(d - alvo) < 1e-9 * std::max(1.0, alvo);
}

}  // namespace

TEST(GeometriaPaginas, NewtonChegaARaizMaisProximaPertoDeCadaRaiz) {
    const double s = std::sqrt(3.0) / 2;
    struct Caso {
        std::complex<double> z0;
        int raiz;
    };
    for (const Caso& c : {Caso{{1.1, 0.05}, 0}, Caso{{-0.45, s + 0.1}, 1},
                          Caso{{-0.55, -s - 0.05}, 2}, Caso{{3, 0}, 0}}) {
        int passos = -1;
        EXPECT_EQ(RaizNewtonCubo(c.z0, 40, &passos), c.raiz) << c.z0;
        EXPECT_GT(passos, 0);
        EXPECT_LT(passos, 40);
    }
    // At the origin the derivative vanishes: no root is reached.
    EXPECT_EQ(RaizNewtonCubo({0, 0}, 40), -1);
}

TEST(GeometriaPaginas, ReescritaETartarugaDaoOsComprimentosEsperados) {
    // The L-system window's first example: 1, 11, 61, 311, 1561 characters.
    EXPECT_EQ(Reescrever("F", "F[+F]F[-F]F", 4).size(), 1561u);
    EXPECT_EQ(Reescrever("F+F", "FF", 0), "F+F");
    // A Koch curve of one pass: four steps of 1, ending 3 to the right.
    const auto s = Tartaruga(Reescrever("F", "F+F--F+F", 1), 60, 1);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_NEAR(s.back().b.x, 3, 1e-12);
    EXPECT_NEAR(s.back().b.y, 0, 1e-12);
    // Brackets bring the turtle back: both branches start at the trunk's top.
    const auto r = Tartaruga("F[+F]F", 90, 1, {}, 90);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(r[1].a.y, 1, 1e-12);
    EXPECT_NEAR(r[2].a.x, 0, 1e-12);
    EXPECT_NEAR(r[2].a.y, 1, 1e-12);
    // A closing bracket without an opening one changes nothing.
    EXPECT_EQ(Tartaruga("]F", 90, 1).size(), 1u);
}

TEST(GeometriaPaginas, CurvaDeHilbertPassaUmaVezPorCadaCasaSemSaltos) {
    for (int ordem = 1; ordem <= 5; ++ordem) {
        const auto p = CurvaHilbert(ordem);
        const int n = 1 << ordem;
        ASSERT_EQ(p.size(), size_t(n) * n);
        std::set<std::pair<int, int>> casas;
        for (size_t i = 0; i < p.size(); ++i) {
            casas.insert({int(p[i].x), int(p[i].y)});
            if (i == 0) continue;
            EXPECT_EQ(std::abs(p[i].x - p[i - 1].x) + std::abs(p[i].y - p[i - 1].y), 1.0)
                << "ordem " << ordem << " passo " << i;
        }
        EXPECT_EQ(casas.size(), p.size());
    }
}

TEST(GeometriaPaginas, TrianguloBinomialEAsSuasParidades) {
    const auto t = TriânguloBinomial(8);
    EXPECT_EQ(t[7][3], 35u);
    EXPECT_EQ(t[4], (std::vector<unsigned long long>{1, 4, 6, 4, 1}));
    const auto m = TriânguloBinomial(16, 2);
    for (unsigned long long v : m[15]) EXPECT_EQ(v, 1u);  // row 2^k - 1: all odd
    int ímpares = 0;
    for (unsigned long long v : m[8]) ímpares += int(v);
    EXPECT_EQ(ímpares, 2);
}

TEST(GeometriaPaginas, EmpacotamentoApolonianoTemCurvaturasInteirasECirculosTangentes) {
    // Curvatures -1, 2, 2, 3: every circle of the packing has a whole curvature.
    const Círculo c[4] = {{-1, {0, 0}}, {2, {1, 0}}, {2, {-1, 0}}, {3, {0, 2}}};
    std::vector<int> geração;
    const auto cs = Apoloniano(c, 4, 0.001, 2, &geração);
    ASSERT_GT(cs.size(), 40u);
    ASSERT_EQ(geração.size(), cs.size());
    std::multiset<long> curvaturas;
    for (const auto& x : cs) {
        EXPECT_NEAR(x.k, std::round(x.k), 1e-9);
        curvaturas.insert(std::lround(x.k));
    }
    for (long k : {3L, 6L, 11L, 14L, 15L}) EXPECT_GT(curvaturas.count(k), 0u) << k;
    // Each new circle touches the enclosing circle or lies inside it.
    for (size_t i = 4; i < cs.size(); ++i) {
        EXPECT_LE(std::abs(cs[i].Centro()) + cs[i].Raio(), 1 + 1e-9);
        EXPECT_GE(geração[i], 1);
    }
    // The first new circles touch the three they were made from.
    const Círculo n = Reflectir(c[0], c[1], c[2], c[3]);
    EXPECT_TRUE(Tangentes(n, c[0]));
    EXPECT_TRUE(Tangentes(n, c[1]));
    EXPECT_TRUE(Tangentes(n, c[2]));
}

TEST(GeometriaPaginas, TresCirculosIguaisEOQueOsEnvolve) {
    Círculo c[4];
    TrêsCírculosIguais(c);
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_TRUE(Tangentes(c[i], c[j])) << i << " " << j;
    EXPECT_NEAR(c[3].Raio(), 1 + 2 / std::sqrt(3.0), 1e-12);
    // The small circle in the middle has curvature 3 + 2√3.
    const Círculo meio = Reflectir(c[0], c[1], c[2], c[3]);
    EXPECT_NEAR(meio.k, 3 + 2 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(std::abs(meio.Centro()), 0, 1e-9);
    // Four new circles at the first step, then three times as many at each step.
    std::vector<int> g;
    Apoloniano(c, 3, 1e-9, 10, &g);
    int porGeração[4] = {};
    for (int x : g) ++porGeração[x];
    EXPECT_EQ(porGeração[0], 4);
    EXPECT_EQ(porGeração[1], 4);
    EXPECT_EQ(porGeração[2], 12);
    EXPECT_EQ(porGeração[3], 36);
}
