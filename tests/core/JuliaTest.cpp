#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "ReferenciaJulia.h"
#include "complexdynamics/Julia.h"
#include "toolkit/core/Aleatorio.h"

using namespace dinamica;

namespace {


// The default z^2 + k picture: ±1.5, k = -0.48 - 0.53 i, 627 x 627 pixels.
Grelha GrelhaJulia() {
    return Grelha(-1.5, 1.5, -1.5, 1.5, 627, 627);
}

}  // namespace

TEST(ContagemJulia, ContagemAtrasadaUmPasso) {
    const double kr = -0.48, ki = -0.53;
    // |z0|^2 >= 4 (the corners of the ±1.5 window): no step counted.
    EXPECT_EQ(ContagemJulia(-1.5, -1.5, kr, ki, 150), 0);
    EXPECT_EQ(ContagemJulia(2, 0, kr, ki, 150), 0);
    // z1 = 3.13 - 0.53 i leaves the disc after one step: the count is 2.
    EXPECT_EQ(ContagemJulia(1.9, 0, kr, ki, 150), 2);
    // The limit 1: a start inside the disc ends at the limit, even when it
    // leaves after that one step (i + 1 = 2 > M).
    EXPECT_EQ(ContagemJulia(0.1, 0.1, kr, ki, 1), 1);
    EXPECT_EQ(ContagemJulia(1.9, 0, kr, ki, 1), 1);
    EXPECT_EQ(ContagemJulia(1.9, 0, kr, ki, 2), 2);
    // k = 0: the unit disc never leaves.
    EXPECT_EQ(ContagemJulia(0.6, -0.7, 0, 0, 150), 150);
}

TEST(ColunaJulia, PixelsDoDesenhoPadrão) {
    const Grelha g = GrelhaJulia();
    std::vector<int> coluna(628);
    const struct {
        int x, y, n;
    } pixels[] = {{0, 0, 0},       {313, 313, 150}, {100, 300, 6}, {400, 200, 5},
                  {250, 250, 150}, {313, 100, 4},   {500, 313, 6}};
    for (const auto& p : pixels) {
        ColunaJulia(g, p.x, -0.48, -0.53, 150, coluna);
        EXPECT_EQ(coluna[static_cast<size_t>(p.y)], p.n) << p.x << ", " << p.y;
    }
    // Every pixel of a few columns, against the loop as written, under a low
    // limit and the default one.
    for (const int M : {2, 17, 150}) {
        for (const int x : {0, 90, 313, 471, 627}) {
            ColunaJulia(g, x, -0.48, -0.53, M, coluna);
            for (int y = 0; y <= 627; ++y)
                ASSERT_EQ(coluna[static_cast<size_t>(y)],
                          ContagemJuliaLiteral(g.X(x), g.Y(y), -0.48, -0.53, M))
                    << x << ", " << y << ", M = " << M;
        }
    }
}

TEST(CorJulia, CoresDoConjuntoEDoTempoDeFuga) {
    const CorRGB interior = Cores16[14], exterior = Cores16[9];
    EXPECT_EQ(CorJulia(CoresJulia::LinhasTipo2, 150, 150, interior, exterior), Cores16[9]);
    EXPECT_EQ(CorJulia(CoresJulia::LinhasTipo2, 0, 150, interior, exterior), Cores16[0]);
    EXPECT_EQ(CorJulia(CoresJulia::LinhasTipo2, 2, 150, interior, exterior), Cores16[2]);
    EXPECT_EQ(CorJulia(CoresJulia::LinhasTipo2, 18, 150, interior, exterior), Cores16[2]);
    // The points at the limit take the exterior colour.
    EXPECT_EQ(CorJulia(CoresJulia::SemLinhas, 150, 150, interior, exterior), exterior);
    EXPECT_EQ(CorJulia(CoresJulia::SemLinhas, 0, 150, interior, exterior), interior);
}

TEST(ContagemTrig, FugaDaParteImaginária) {
    // One step is k sen z (k cos z): a start whose image has |Im| just above
    // or below 10 ends on step 1 or goes on.
    const std::complex<double> k(1, 0.2);
    for (const auto f : {FunçãoTrig::Seno, FunçãoTrig::Coseno}) {
        for (const double y0 : {2.5, 2.9, 3.1, 3.5}) {
            const std::complex<double> z0(0.4, y0);
            const auto z1 = k * (f == FunçãoTrig::Seno ? std::sin(z0) : std::cos(z0));
            const bool foge = std::fabs(z1.imag()) > 10;
            EXPECT_EQ(ContagemTrig(f, z0.real(), z0.imag(), k.real(), k.imag(), 1), 1);
            if (foge)
                EXPECT_EQ(ContagemTrig(f, z0.real(), z0.imag(), k.real(), k.imag(), 50), 1);
            else
                EXPECT_GT(ContagemTrig(f, z0.real(), z0.imag(), k.real(), k.imag(), 50), 1);
        }
    }
    // 0 is fixed under k sen z: it never escapes and takes all M steps.
    EXPECT_EQ(ContagemTrig(FunçãoTrig::Seno, 0, 0, 1, 0.2, 50), 50);
    // A start far off the axis (exp beyond the doubles) ends on its first step.
    EXPECT_EQ(ContagemTrig(FunçãoTrig::Seno, 0, 800, 1, 0.2, 50), 1);
    EXPECT_EQ(ContagemTrig(FunçãoTrig::Coseno, 0.3, -800, 0.9876, 0.9876, 50), 1);
}

TEST(PassoTrig, UmPassoÉKVezesSenoOuCoseno) {
    const std::complex<double> ks[] = {{1, 0.2}, {0.9876, 0.9876}, {-0.5, 1.5}};
    const std::complex<double> zs[] = {{0.7, -0.4}, {-2.1, 1.3}, {3, 0}};
    for (const auto k : ks) {
        for (const auto z : zs) {
            for (const auto f : {FunçãoTrig::Seno, FunçãoTrig::Coseno}) {
                const auto esperado = k * (f == FunçãoTrig::Seno ? std::sin(z) : std::cos(z));
                double zr = z.real(), zi = z.imag();
                PassoTrig(f, zr, zi, k.real(), k.imag());
                EXPECT_NEAR(zr, esperado.real(), 1e-12);
                EXPECT_NEAR(zi, esperado.imag(), 1e-12);
            }
        }
    }
}

TEST(PassoExp, UmPassoÉKVezesExponencial) {
    const std::complex<double> k(3, 3), z(0.4, -2.2);
    const auto esperado = k * std::exp(z);
    double zr = z.real(), zi = z.imag();
    PassoExp(zr, zi, k.real(), k.imag());
    EXPECT_NEAR(zr, esperado.real(), 1e-12);
    EXPECT_NEAR(zi, esperado.imag(), 1e-12);
    // An exponential beyond the doubles: neither part is assigned, also where
    // the factor is 0 (infinity times 0).
    zr = 800, zi = 0;
    PassoExp(zr, zi, 1, 0);
    EXPECT_EQ(zr, 800);
    EXPECT_EQ(zi, 0);
}

TEST(CorTrig, EntradaNMod16ESemCorNoLimite) {
    const CorRGB interior = Cores16[14], exterior = Cores16[9];
    EXPECT_EQ(CorTrig(CoresJulia::LinhasTipo2, 50, 50, interior, exterior), Cores16[2]);
    EXPECT_EQ(CorTrig(CoresJulia::LinhasTipo2, 1, 50, interior, exterior), Cores16[1]);
    EXPECT_EQ(CorTrig(CoresJulia::SemLinhas, 50, 50, interior, exterior), exterior);
    EXPECT_EQ(CorTrig(CoresJulia::SemLinhas, 3, 50, interior, exterior), interior);
}

TEST(PassoFugaExp, PontosQueNuncaFogemNãoSãoDesenhados) {
    // k = 0.1: z -> 0.1 e^z has an attracting fixed point near 0.112.
    EXPECT_EQ(PassoFugaExp(0, 0, 0.1, 0, 50), 0);
    EXPECT_EQ(PassoFugaExp(-3, 2, 0.1, 0, 256), 0);
    // Re z1 = 3 e^21 > 20 on the first step.
    EXPECT_EQ(PassoFugaExp(21, 0, 3, 3, 50), 1);
    // z1 = 3 e^1 (cos 0 ...) = 8.15; z2 = 3 e^8.15 > 20.
    EXPECT_EQ(PassoFugaExp(1, 0, 3, 0, 50), 2);
    // Re z reaching exactly 20 does not count: z1 = 20.
    EXPECT_EQ(PassoFugaExp(0, 0, 20, 0, 1), 0);
}

TEST(PassoFugaExp, UmValorForaDosDoublesDeixaAVariávelComoEstava) {
    // e^1000 is beyond the doubles: z keeps its real part 1000, which is
    // beyond 20 on the first step, whatever k (k = 0.1 would otherwise have
    // the point drawn as one that never escapes).
    for (const double k : {30.0, 3.0, 0.1, -2.0})
        EXPECT_EQ(PassoFugaExp(1000, 0, k, 0, 50), 1) << k;
    EXPECT_EQ(PassoFugaExp(709.9, 1, 3, 3, 50), 1);
    // A k so large that the products overflow: z keeps its value, the loop
    // goes on to the limit without escaping and without a NaN.
    EXPECT_EQ(PassoFugaExp(1, 0, 1e308, 0, 50), 0);
}

TEST(ColunaExp, PixelsDeUmaColuna) {
    const Grelha g(-4, 4, -4, 3, 627, 627, FormaGrelha::Espaçamento);
    std::vector<int> passos(628);
    for (const int x : {0, 400, 627}) {
        ColunaExp(g, x, 3, 3, 50, passos);
        for (int y = 0; y <= 627; y += 7)
            EXPECT_EQ(passos[static_cast<size_t>(y)], PassoFugaExp(g.X(x), g.Y(y), 3, 3, 50));
    }
}

TEST(CorExp, CorDaPosiçãoOuDoPasso) {
    EXPECT_EQ(Vermelho(CorExp(CoresJulia::LinhasTipo2, 7, 123, 123)), 0);
    EXPECT_EQ(CorExp(CoresJulia::LinhasTipo2, 7, 10, 3), RGB(7, 15, 13));
    EXPECT_EQ(CorExp(CoresJulia::LinhasTipo2, 1, 3, 300), RGB(42, 27, 48));
    EXPECT_EQ(CorExp(CoresJulia::SemLinhas, 1, 0, 0), Cores16[1]);
    EXPECT_EQ(CorExp(CoresJulia::SemLinhas, 15, 0, 0), Cores16[0]);
    EXPECT_EQ(CorExp(CoresJulia::SemLinhas, 29, 0, 0), Cores16[14]);
}

TEST(PassoInverso, RaízesQuadradasDeZMenosK) {
    // From z = 1 + i with k = 0: the square roots of 1 + i, π taken as 3.14159.
    const auto raiz = std::sqrt(std::complex<double>(1, 1));
    double zr = 1, zi = 1;
    PassoInverso(zr, zi, 0, 0, 0.7f);  // second branch: the root of angle θ/2
    EXPECT_NEAR(zr, raiz.real(), 1e-5);
    EXPECT_NEAR(zi, raiz.imag(), 1e-5);
    zr = 1, zi = 1;
    PassoInverso(zr, zi, 0, 0, 0.2f);  // first branch: the opposite root
    EXPECT_NEAR(zr, -raiz.real(), 1e-5);
    EXPECT_NEAR(zi, -raiz.imag(), 1e-5);
    // Re(z - k) = 0: the angle is taken as π/2 whatever the sign of Im.
    zr = 0.5, zi = -3.5;
    PassoInverso(zr, zi, 0.5, 0.5, 0.9f);  // w = -4 i, read as angle π/2
    EXPECT_NEAR(zr, 2 * std::cos(3.14159 / 4 + 2 * 3.14159), 1e-12);
    EXPECT_NEAR(zi, 2 * std::sin(3.14159 / 4 + 2 * 3.14159), 1e-12);
    // k beyond about 1e154: the squares overflow, z stays as it was.
    zr = 1, zi = 1;
    PassoInverso(zr, zi, 1e300, 1e300, 0.3f);
    EXPECT_EQ(zr, 1);
    EXPECT_EQ(zi, 1);
}

TEST(OrbitaInversa, DesenhaDepoisDosPrimeirosPontos) {
    const struct {
        std::int64_t último, omitidos, desenhados;
    } casos[] = {
        {50, OmitidosJulia, 0},
        {51, OmitidosJulia, 1},
        {60, OmitidosJulia, 10},
        {50000, OmitidosJulia, 49950},
        {ÚltimoPassoRelação, OmitidosRelação, 49900},
    };
    for (const auto& c : casos) {
        std::int64_t sorteios = 0, desenhados = 0;
        OrbitaInversa(
            -0.48, -0.53, c.último, c.omitidos, [&](double, double) { ++desenhados; },
            [&] { return (sorteios++ % 3) / 3.0f; });
        EXPECT_EQ(sorteios, c.último + 1);
        EXPECT_EQ(desenhados, c.desenhados) << c.último;
    }
}

TEST(OrbitaInversa, UmDesenhoQueRespondeFalsoAcabaAÓrbita) {
    std::int64_t sorteios = 0, desenhados = 0;
    OrbitaInversa(
        -0.48, -0.53, ÚltimoPassoInverso(1e15), OmitidosJulia,
        [&](double, double) { return ++desenhados < 1000; },
        [&] {
            ++sorteios;
            return 0.25f;
        });
    EXPECT_EQ(desenhados, 1000);
    EXPECT_EQ(sorteios, OmitidosJulia + 1 + 1000);
}

TEST(OrbitaInversa, KZeroDesenhaOCírculoUnitário) {
    std::int64_t desenhados = 0;
    tk::FixarSemente(12345);
    OrbitaInversa(0, 0, 2000, OmitidosJulia, [&](double zr, double zi) {
        ++desenhados;
        EXPECT_NEAR(std::hypot(zr, zi), 1.0, 1e-12);
    });
    EXPECT_EQ(desenhados, 1950);
}

TEST(OrbitaInversa, TiraOsRamosDaFonteAleatóriaDoPrograma) {
    // The program's source gives the same points as its draws fed by hand.
    std::vector<std::complex<double>> pelaFonte, àMão;
    tk::FixarSemente(777);
    OrbitaInversa(0.36, 0.1, 300, OmitidosJulia,
                  [&](double zr, double zi) { pelaFonte.emplace_back(zr, zi); });
    tk::FixarSemente(777);
    OrbitaInversa(
        0.36, 0.1, 300, OmitidosJulia, [&](double zr, double zi) { àMão.emplace_back(zr, zi); },
        [] { return tk::Rnd(); });
    EXPECT_EQ(pelaFonte, àMão);
    ASSERT_EQ(pelaFonte.size(), 250u);
    // Both branches were taken: the points are not all in one half-plane.
    bool positivo = false, negativo = false;
    for (const auto z : pelaFonte) (z.real() > 0 ? positivo : negativo) = true;
    EXPECT_TRUE(positivo && negativo);
}

TEST(ÚltimoPassoInverso, ContadorDe64Bits) {
    EXPECT_EQ(ÚltimoPassoInverso(50000), 50000);
    EXPECT_EQ(ÚltimoPassoInverso(3e9), 3000000000LL);
    EXPECT_EQ(ÚltimoPassoInverso(1e30), std::numeric_limits<std::int64_t>::max() - 1);
    EXPECT_EQ(ÚltimoPassoInverso(-3), -1);
    EXPECT_EQ(ÚltimoPassoInverso(std::nan("")), -1);
}
