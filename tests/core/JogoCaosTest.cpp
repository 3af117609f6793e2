// The mathematics of the chaos-game and transformations windows: the vertex
// draw, the ranges of r of every map table, the traced figures and one pass
// of the lesson.

#include <gtest/gtest.h>

#include <cmath>

#include "chaosgame/JogoCaos.h"

using namespace caos;

TEST(JogoCaos, SorteiosDeVérticeEDeR) {
    EXPECT_EQ(VérticeDoSorteio(0.0f), 1);
    EXPECT_EQ(VérticeDoSorteio(0.3333f), 1);
    EXPECT_EQ(VérticeDoSorteio(0.3334f), 2);
    EXPECT_EQ(VérticeDoSorteio(0.6667f), 3);
    EXPECT_EQ(VérticeDoSorteio(std::nextafter(1.0f, 0.0f)), 3);
    const Ponto m = PontoMédio({0, 0}, 2);
    EXPECT_DOUBLE_EQ(m.x, 0.4);
    EXPECT_DOUBLE_EQ(m.y, -0.4);
}

// Which map and colour each r gives, at the ends of every range.
TEST(JogoCaos, RamosDasTabelas) {
    struct Caso {
        const Demonstração* d;
        int r, ramo;
        CorRGB cor;
    };
    const Caso casos[] = {
        {&DemoTriângulo, 0, 0, Cores16[9]},   {&DemoTriângulo, 33, 0, Cores16[9]},
        {&DemoTriângulo, 34, 1, Cores16[10]}, {&DemoTriângulo, 66, 1, Cores16[10]},
        {&DemoTriângulo, 67, 2, Cores16[12]}, {&DemoTriângulo, 99, 2, Cores16[12]},
        {&DemoÁrvore, 50, 0, Cores16[9]},     {&DemoÁrvore, 51, 1, Cores16[10]},
        {&DemoÁrvore, 65, 1, Cores16[10]},    {&DemoÁrvore, 66, 2, Cores16[11]},
        {&DemoÁrvore, 75, 2, Cores16[11]},    {&DemoÁrvore, 76, 3, Cores16[12]},
        {&DemoÁrvore, 96, 3, Cores16[12]},    {&DemoÁrvore, 97, 4, Cores16[13]},
        {&DemoFolha, 0, 0, Cores16[12]},      {&DemoFolha, 1, 0, Cores16[12]},
        {&DemoFolha, 2, 1, Cores16[10]},      {&DemoFolha, 86, 1, Cores16[10]},
        {&DemoFolha, 87, 2, Cores16[9]},      {&DemoFolha, 93, 2, Cores16[9]},
        {&DemoFolha, 94, 3, Cores16[11]},     {&DemoFolha, 99, 3, Cores16[11]},
    };
    for (const Caso& c : casos) {
        const int k = c.d->Ramo(c.r);
        ASSERT_EQ(k, c.ramo) << "r = " << c.r;
        EXPECT_EQ(c.d->cores[static_cast<std::size_t>(k)], c.cor) << "r = " << c.r;
    }
    // Every r picks exactly one map in every table.
    for (const Demonstração* d : {&DemoTriângulo, &DemoÁrvore, &DemoFolha})
        for (int r = 0; r < 100; ++r) {
            int n = 0;
            for (const ifs::RamoIFS& ramo : d->Ramos())
                n += ramo.SorteioMín <= r && r <= ramo.SorteioMáx;
            EXPECT_EQ(n, 1) << "r = " << r;
        }
}

TEST(JogoCaos, MapasEMapeamentos) {
    // The new y uses the old x: tree map 3 on (1, 2).
    const Ponto p = Aplicar(DemoÁrvore.Ramos()[2], {1, 2});
    EXPECT_DOUBLE_EQ(p.x, (-0.058 * 1 + -0.07 * 2) + 0.5976);
    EXPECT_DOUBLE_EQ(p.y, (0.453 * 1 + -0.111 * 2) + 0.0969);
    // The fern's second map keeps f = 3.
    EXPECT_EQ(DemoFolha.Ramos()[1].Mapa.f, 3);
    EXPECT_EQ(DemoTriângulo.X(0.5), 0.0f);
    EXPECT_EQ(DemoTriângulo.Y(1), static_cast<float>(1.58 - 0.8));
    EXPECT_EQ(DemoFolha.Y(9), 0.0f);
}

// A run of each demonstration plots every iteration, the first included,
// each point in the colour of the map that made it in the same iteration, and
// every point stays finite and inside the demonstration's window.
TEST(JogoCaos, IteraçãoColoridaDentroDaJanela) {
    for (const Demonstração* d : {&DemoTriângulo, &DemoÁrvore, &DemoFolha}) {
        const ifs::Janela& j = d->exemplo.Janela;
        // A fixed sequence of draws that reaches every r.
        unsigned n = 0;
        auto sorteio = [&] { return static_cast<float>((n++ * 37u) % 100u) / 100.0f + 0.001f; };
        unsigned vistos = 0;
        Ponto p{d->exemplo.x0, d->exemplo.y0};
        IterarDemonstração(*d, sorteio, [&](float X, float Y, CorRGB cor) {
            // The same draw applied by hand gives the same point and colour.
            const int r = static_cast<int>(((n - 1) * 37u) % 100u);
            const int k = d->Ramo(r);
            p = Aplicar(d->Ramos()[static_cast<std::size_t>(k)], p);
            ASSERT_EQ(X, d->X(p.x));
            ASSERT_EQ(Y, d->Y(p.y));
            ASSERT_EQ(cor, d->cores[static_cast<std::size_t>(k)]);
            ASSERT_TRUE(X >= std::min(j.X1, j.X2) && X <= std::max(j.X1, j.X2)) << X;
            ASSERT_TRUE(Y >= std::min(j.Y1, j.Y2) && Y <= std::max(j.Y1, j.Y2)) << Y;
            ++vistos;
        });
        EXPECT_EQ(vistos, 50000u);
    }
}

TEST(JogoCaos, FigurasTraçadas) {
    const std::vector<Ponto> círculo = FiguraCírculo();
    ASSERT_EQ(círculo.size(), 2000u);
    EXPECT_EQ(círculo[0].x, 0.5);
    EXPECT_EQ(círculo[0].y, 0);
    EXPECT_NEAR(círculo[999].x, -0.499, 1e-9);
    EXPECT_EQ(círculo[1000].x, -0.5);
    EXPECT_NEAR(círculo[1999].x, 0.499, 1e-9);
    for (const Ponto& p : círculo) EXPECT_NEAR(p.x * p.x + p.y * p.y, 0.25, 1e-9);
    EXPECT_LE(círculo[500].y, 0.5);
    EXPECT_GT(círculo[500].y, 0);
    EXPECT_LT(círculo[1500].y, 0);

    const std::vector<Ponto> quadrado = FiguraQuadrado();
    ASSERT_EQ(quadrado.size(), 3600u);
    // Each edge starts at its corner.
    EXPECT_EQ(quadrado[0].x, 0);
    EXPECT_EQ(quadrado[0].y, 0.8);
    EXPECT_EQ(quadrado[900].x, 0.9);
    EXPECT_EQ(quadrado[900].y, 0.8);
    EXPECT_EQ(quadrado[1800].x, 0.9);
    EXPECT_EQ(quadrado[1800].y, -0.1);
    EXPECT_EQ(quadrado[2700].x, 0);
    EXPECT_EQ(quadrado[2700].y, -0.1);

    // The letters stay in their boxes, touch all four sides of each and fit
    // the store.
    const std::vector<Ponto> letras = FiguraLetras();
    EXPECT_LT(letras.size(), static_cast<std::size_t>(MáximoPontosFigura));
    EXPECT_GT(letras.size(), 4000u);
    double mín[2][2] = {{9, 9}, {9, 9}}, máx[2][2] = {{-9, -9}, {-9, -9}};
    for (const Ponto& p : letras) {
        const int l = p.x > 0.45 ? 1 : 0;
        mín[l][0] = std::min(mín[l][0], p.x);
        máx[l][0] = std::max(máx[l][0], p.x);
        mín[l][1] = std::min(mín[l][1], p.y);
        máx[l][1] = std::max(máx[l][1], p.y);
    }
    for (int l = 0; l < 2; ++l) {
        EXPECT_NEAR(mín[l][0], l * 0.5, 1e-9);
        EXPECT_NEAR(máx[l][0], l * 0.5 + 0.4, 1e-6);
        EXPECT_NEAR(mín[l][1], -0.1, 1e-6);
        EXPECT_NEAR(máx[l][1], 0.8, 1e-6);
    }
}

TEST(JogoCaos, PassoDaLiçãoLêODepoisAplica) {
    // (0.125, 0.5) is read as (0.12, 0.5): the half goes to the even neighbour.
    Ponto p = PassoLição({0.125, 0.5}, 0);
    EXPECT_DOUBLE_EQ(p.x, 0.06);
    EXPECT_DOUBLE_EQ(p.y, 0.25);
    p = PassoLição({0.125, 0.5}, 34);
    EXPECT_DOUBLE_EQ(p.x, 0.06 + 0.5);
    p = PassoLição({0.3456, 0.5}, 99);
    EXPECT_DOUBLE_EQ(p.x, 0.35 * 0.5);
    EXPECT_DOUBLE_EQ(p.y, 0.25 + 0.5);
}
