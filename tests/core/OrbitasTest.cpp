#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "complexdynamics/EscapeTime.h"
#include "complexdynamics/Orbitas.h"
#include "toolkit/core/Numeros.h"

using namespace dinamica;
using tk::TextoNúmero;

TEST(PassoCoseno, ÓrbitaDe55AlgarismoAAlgarismo) {
    // Each step starts from the rounded value that the previous one wrote.
    const char* campos[] = {"0.022127", "0.999755", "0.540508", "0.857447", "0.65437", "0.793432"};
    double v = 55;
    for (const char* esperado : campos) {
        const PassoReal p = PassoCoseno(v);
        EXPECT_EQ(TextoNúmero(p.campo), esperado);
        EXPECT_EQ(p.ponto, std::cos(v));
        v = p.campo;
    }
    // The dot settles at the fixed point of cos.
    for (int i = 0; i < 200; ++i) v = PassoCoseno(v).campo;
    EXPECT_EQ(TextoNúmero(v), "0.739085");
}

TEST(PassoCoseno, ExpressãoAvaliadaComoPiSobre3) {
    const PassoReal p = PassoCoseno(1.0471975511966);
    EXPECT_NEAR(p.ponto, 0.5, 1e-12);
    EXPECT_EQ(TextoNúmero(p.campo), "0.5");
}

TEST(PassoRaiz, ÓrbitaDe55AlgarismoAAlgarismo) {
    const char* campos[] = {"7.416198", "2.72327", "1.650233", "1.284614"};
    double v = 55;
    for (const char* esperado : campos) {
        const auto p = PassoRaiz(v);
        ASSERT_TRUE(p);
        EXPECT_EQ(TextoNúmero(p->campo), esperado);
        v = p->campo;
    }
    EXPECT_EQ(PassoRaiz(0)->campo, 0);
    // Only the start can be negative: it has no real square root.
    EXPECT_FALSE(PassoRaiz(-1));
    EXPECT_FALSE(PassoRaiz(-1e-300));
}

TEST(PassoOrbitaComplexa, PrimeirosPassosDeC037Mais02i) {
    const double a = 0.37, b = 0.2;
    EXPECT_EQ(TextoNúmero(MóduloArredondado(a, b)), "0.421");
    const struct {
        double zr, zi;               // the z that the step starts from
        const char *c, *d, *módulo;  // what the labels show after it
    } passos[] = {
        {a, b, "0.467", "0.348", "0.582"},          // first step: z from a and b
        {0.467, 0.348, "0.467", "0.525", "0.703"},  // then from the rounded labels
        {0.467, 0.525, "0.312", "0.69", nullptr},
    };
    for (const auto& p : passos) {
        const PassoComplexo r = PassoOrbitaComplexa(p.zr, p.zi, a, b);
        ASSERT_EQ(r.falha, FalhaÓrbita::Nenhuma);
        EXPECT_EQ(TextoNúmero(r.zrMostrado), p.c);
        EXPECT_EQ(TextoNúmero(r.ziMostrado), p.d);
        if (p.módulo) {
            EXPECT_EQ(TextoNúmero(r.módulo), p.módulo);
        }
    }
    // The point plotted is the full-precision z2 = 0.4669 + 0.348 i.
    const PassoComplexo z2 = PassoOrbitaComplexa(a, b, a, b);
    EXPECT_DOUBLE_EQ(z2.zr, 0.4669);
    EXPECT_DOUBLE_EQ(z2.zi, 0.348);
}

TEST(PassoOrbitaComplexa, ÓrbitaQueTendeParaInfinito) {
    // z^2 = 1e40 is a double but cannot be plotted (beyond 3.4028235E+38).
    EXPECT_EQ(PassoOrbitaComplexa(1e20, 0, 0.37, 0.2).falha, FalhaÓrbita::ForaDoAlcance);
    EXPECT_EQ(PassoOrbitaComplexa(0, 1e20, 0.37, 0.2).falha, FalhaÓrbita::ForaDoAlcance);
    // Just inside the range still plots.
    EXPECT_EQ(PassoOrbitaComplexa(1.8e19, 0, 0, 0).falha, FalhaÓrbita::Nenhuma);
    // Beyond the doubles.
    EXPECT_EQ(PassoOrbitaComplexa(1e200, 0, 0.37, 0.2).falha, FalhaÓrbita::Transbordo);
    EXPECT_EQ(PassoOrbitaComplexa(1e200, 1e200, 0, 0).falha, FalhaÓrbita::Transbordo);
    // An orbit stepped from its rounded values fails after a few steps, at
    // the plot, as it grows by squaring.
    double zr = 0.37, zi = 0.2;
    FalhaÓrbita falha = FalhaÓrbita::Nenhuma;
    int passos = 0;
    for (; passos < 100 && falha == FalhaÓrbita::Nenhuma; ++passos) {
        const PassoComplexo p = PassoOrbitaComplexa(zr, zi, 1, 1);
        falha = p.falha;
        zr = p.zrMostrado, zi = p.ziMostrado;
    }
    EXPECT_EQ(falha, FalhaÓrbita::ForaDoAlcance);
    EXPECT_LT(passos, 20);
}

TEST(FundoMandelbrot, GrelhaDe664PorLado) {
    const std::vector<double> xs = ColunasFundo(), ys = LinhasFundo();
    ASSERT_EQ(xs.size(), 664u);
    ASSERT_EQ(ys.size(), 664u);
    EXPECT_EQ(xs.front(), -1.6);
    EXPECT_NEAR(xs.back(), 0.6, 1e-12);
    EXPECT_EQ(ys.front(), 1.3);
    EXPECT_NEAR(ys.back(), -1.3, 1e-12);
    EXPECT_EQ(xs[1], -1.6 + 2.2 / 663);
}

TEST(FundoMandelbrot, PintaOsPontosQueResistem50Passos) {
    // Starting from the point itself is the Mandelbrot loop from 0 one step
    // ahead: z0 = p, ..., z49 all inside is the count 51 from 0.
    const std::vector<double> ys = LinhasFundo();
    std::vector<bool> pintado;
    int pintados = 0;
    for (const double X : {-1.6, -1.0, -0.75, -0.2, 0.25, 0.3, 0.6}) {
        ColunaFundo(X, ys, pintado);
        ASSERT_EQ(pintado.size(), 664u);
        for (size_t y = 0; y < ys.size(); ++y) {
            ASSERT_EQ(pintado[y], ContagemMandelbrot(VarianteMandel::Normal, X, ys[y], 51) == 51)
                << X << ", " << ys[y];
            pintados += pintado[y];
        }
    }
    EXPECT_GT(pintados, 0);
    // The whole scan: the corner is outside, and the scan reports the points
    // column by column, top row first.
    int total = 0;
    double últimoX = -2, últimoY = 2;
    bool ordem = true;
    DesenharFundo([&](double X, double Y) {
        ordem = ordem && (X > últimoX || (X == últimoX && Y < últimoY));
        últimoX = X, últimoY = Y;
        ++total;
        EXPECT_LT(X * X + Y * Y, 4.0);
    });
    EXPECT_TRUE(ordem);
    EXPECT_GT(total, 20000);
}
