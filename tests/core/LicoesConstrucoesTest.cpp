// The constructions of the lesson windows: the stages hold the counts that
// the pages state, and the sequences on the pages agree with the figures.

#include <gtest/gtest.h>

#include <cmath>

#include "lessons/core/Construcoes.h"

using namespace licoes;

namespace {

// Half the absolute cross product of the two edges leaving vertex 0, so either winding gives a
// positive area; for (0,0), (1,0), (0,1) it is |1·1 − 0·0| / 2 = 0.5.
double Área(const Triângulo& t) {
    return std::abs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) /
           2;
}

// Area inside a closed polygon (shoelace).
double ÁreaPolígono(const std::vector<Ponto>& v) {
    // The index (i + 1) % size wraps the last vertex back to the first, closing the polygon; the
    // unit square (0,0), (1,0), (1,1), (0,1) sums 0 + 1 + 1 + 0 = 2, area 1, and an empty list
    // gives 0.
    double s = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Ponto a = v[i], b = v[(i + 1) % v.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return std::abs(s) / 2;
}

// Sums every side, including the closing one from the last point back to the first, with the same
// wrap as the area.
double Perímetro(const std::vector<Ponto>& v) {
    double s = 0;
    for (std::size_t i = 0; i < v.size(); ++i)
        s += std::hypot(v[(i + 1) % v.size()].x - v[i].x, v[(i + 1) % v.size()].y - v[i].y);
    return s;
}

}  // namespace

TEST(LicoesConstrucoes, SierpinskiTresElevadoANTriangulosComAreaTresQuartosDeCadaVez) {
    // The stage-0 triangle has side 1, so area √3/4 ≈ 0.4330; at n = 2 the 9 triangles must total
    // 0.4330 · 0.5625 ≈ 0.2436.
    const double a0 = std::sqrt(3.0) / 4;
    for (int n = 0; n <= 5; ++n) {
        const auto t = TriângulosSierpinski(n);
        ASSERT_EQ(t.size(), static_cast<std::size_t>(std::pow(3, n)));
        double total = 0;
        for (const auto& x : t) total += Área(x);
        EXPECT_NEAR(total, a0 * std::pow(0.75, n), 1e-12) << n;
        // Each triangle has side 2^-n.
        EXPECT_NEAR(std::hypot(t.back()[1].x - t.back()[0].x, t.back()[1].y - t.back()[0].y),
                    std::pow(0.5, n), 1e-12);
    }
}

TEST(LicoesConstrucoes, FlocoDeKochConcordaComOsTermosDasPaginas) {
    for (int n = 0; n <= 5; ++n) {
        const auto v = FlocoKoch(n);
        ASSERT_EQ(static_cast<std::int64_t>(v.size()), LadosKoch(n));
        EXPECT_NEAR(Perímetro(v), PerímetroKoch(n), 1e-9) << n;
        // The points go outward: the area grows by the closed form's terms.
        EXPECT_NEAR(ÁreaPolígono(v), ÁreaKoch(n), 1e-9) << n;
        const double a0 = std::sqrt(3.0) / 4;
        // At n = 1 the closed form gives a0 · (1 + 0.6 · 5/9) = 4/3 · a0; since (4/9)^60 is
        // negligible, stage 60 already agrees with the limit to 1e-12.
        EXPECT_NEAR(ÁreaKoch(n), a0 * (1 + 0.6 * (1 - std::pow(4.0 / 9, n))), 1e-12);
    }
    EXPECT_NEAR(ÁreaKoch(60), ÁreaLimiteKoch(), 1e-12);
    // At stage 2 the side is a ninth of the unit side.
    EXPECT_NEAR(LadoKoch(2), 1.0 / 9, 1e-15);
}

TEST(LicoesConstrucoes, TapetesContamOsQuadradosAzuisDasPaginas) {
    struct Caso {
        const RegrasTapete* regras;
        const char* nome;
        std::vector<std::int64_t> azuis;
    };
    // Each carpet's grid side is 3^n. Sierpinski, Cantor dust and the fractal square keep 8, 4 and
    // 5 squares per stage, giving powers, while Haferman's 1, 4, 61, 424 follow no single ratio,
    // hence its closed form is checked below up to stage 5.
    const Caso casos[] = {
        {&TapeteSierpinski, "Sierpinski", {1, 8, 64, 512}},
        {&PoeiraCantor, "Cantor", {1, 4, 16, 64}},
        {&QuadradoFractal, "quadrado fractal", {1, 5, 25, 125}},
        {&TapeteHaferman, "Haferman", {1, 4, 61, 424}},
    };
    for (const Caso& c : casos)
        for (int n = 0; n < static_cast<int>(c.azuis.size()); ++n) {
            const Grelha g = Tapete(*c.regras, n);
            EXPECT_EQ(g.lado, static_cast<int>(std::pow(3, n)));
            EXPECT_EQ(g.Azuis(), c.azuis[n]) << c.nome << " " << n;
        }
    // Haferman's closed form against the grid, further on.
    for (int n = 0; n <= 5; ++n)
        EXPECT_EQ(AzuisHaferman(n), Tapete(TapeteHaferman, n).Azuis()) << n;
    // Stage 1 of Haferman: the four edge-middle squares.
    const Grelha h = Tapete(TapeteHaferman, 1);
    // The four cells checked blue and the two checked not blue are each unchanged by swapping the
    // arguments, so the test holds whichever argument is the row.
    EXPECT_TRUE(h.Azul(0, 1) && h.Azul(1, 0) && h.Azul(1, 2) && h.Azul(2, 1));
    EXPECT_FALSE(h.Azul(1, 1) || h.Azul(0, 0));
}

TEST(LicoesConstrucoes, GrelhaRecusaPassosDemasiadoGrandes) {
    // Stage PassosMáximosGrelha gives side 729 = 3^6; one stage more, or a negative stage, gives
    // an empty grid instead.
    EXPECT_EQ(Tapete(TapeteSierpinski, PassosMáximosGrelha + 1).lado, 0);
    EXPECT_TRUE(Tapete(TapeteSierpinski, -1).células.empty());
    EXPECT_EQ(Tapete(TapeteSierpinski, PassosMáximosGrelha).lado, 729);
}

TEST(LicoesConstrucoes, LinhasDeCantorDaLicao) {
    using I = std::array<double, 2>;
    // Each stage keeps the outer thirds of every interval: stage n has 2^n pieces of length 27 /
    // 3^n, so stage 3 has eight pieces of length 1.
    EXPECT_EQ(Cantor(0, 0, 27), (std::vector<I>{{0, 27}}));
    EXPECT_EQ(Cantor(1, 0, 27), (std::vector<I>{{0, 9}, {18, 27}}));
    EXPECT_EQ(Cantor(2, 0, 27), (std::vector<I>{{0, 3}, {6, 9}, {18, 21}, {24, 27}}));
    EXPECT_EQ(
        Cantor(3, 0, 27),
        (std::vector<I>{{0, 1}, {2, 3}, {6, 7}, {8, 9}, {18, 19}, {20, 21}, {24, 25}, {26, 27}}));
}

TEST(LicoesConstrucoes, SegmentosDivididos) {
    const auto a = SegmentosDivididos(false);
    ASSERT_EQ(a.size(), 4u);
    // With false, the third segment has marks at ±2.7 and the fourth at −4, 0, 4; with true, the
    // third segment gets −4, 0, 4 and the fourth gets seven marks, and every segment starts at x =
    // −8.
    EXPECT_EQ(a[2].divisões, (std::vector<double>{-2.7, 2.7}));
    EXPECT_EQ(a[3].divisões, (std::vector<double>{-4, 0, 4}));
    const auto b = SegmentosDivididos(true);
    EXPECT_EQ(b[2].divisões, (std::vector<double>{-4, 0, 4}));
    EXPECT_EQ(b[3].divisões.size(), 7u);
    for (const auto& s : b) EXPECT_EQ(s.x0, -8);
}

TEST(LicoesConstrucoes, GrelhasDaDimensaoInteira) {
    // k + 1 lines each way cut the square into k^2 squares.
    EXPECT_EQ(GrelhaQuadrado(3).size(), 8u);
    // Three families of k lines, the sides included.
    EXPECT_EQ(GrelhaTriângulo(4).size(), 12u);
    // GrelhaCubo(2) yields 18 lines, and a square grid of 0 divisions yields none.
    EXPECT_EQ(GrelhaCubo(2).size(), 18u);
    EXPECT_TRUE(GrelhaQuadrado(0).empty());
    // The expected values match log(first) / log(second): log 3 / log 2 ≈ 1.585, log 2 / log 3 ≈
    // 0.631, log 5 / log 3 ≈ 1.465; cubing both arguments leaves the ratio unchanged.
    EXPECT_NEAR(DimensãoSemelhança(3, 2), 1.585, 5e-4);
    EXPECT_NEAR(DimensãoSemelhança(2, 3), 0.631, 5e-4);
    EXPECT_NEAR(DimensãoSemelhança(5, 3), 1.465, 5e-4);
    EXPECT_NEAR(DimensãoSemelhança(125, 27), DimensãoSemelhança(5, 3), 1e-12);
}
