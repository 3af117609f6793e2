#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <optional>
#include <set>

#include "newton/Newton.h"

using namespace newton;

TEST(DivisãoComplexos, ParteNulaDoDivisorPassaA0001EFicaNoChamador) {
    double c = 0, d = 1, re = 0, im = 0;
    DivisãoComplexos(1, 0, c, d, re, im);
    EXPECT_DOUBLE_EQ(re, 0.001 / (0.000001 + 1));
    EXPECT_DOUBLE_EQ(im, -1 / (0.000001 + 1));
    EXPECT_EQ(c, 0.001);
    EXPECT_EQ(d, 1);

    c = 4, d = 0;
    DivisãoComplexos(2, 0, c, d, re, im);
    EXPECT_DOUBLE_EQ(re, 8 / 16.000001);
    EXPECT_DOUBLE_EQ(im, -0.002 / 16.000001);
    EXPECT_EQ(d, 0.001);

    c = 3, d = 4;
    DivisãoComplexos(1, 2, c, d, re, im);
    EXPECT_DOUBLE_EQ(re, 0.44);
    EXPECT_DOUBLE_EQ(im, 0.08);
}

// A quotient that overflows, or whose divisor's square vanishes, leaves the
// outputs as they were instead of writing infinity, NaN or a quiet 0.
TEST(DivisãoComplexos, FalhaDeixaAsSaídas) {
    const struct {
        double a, b, c, d;
    } casos[] = {{1e300, 0, 1e300, 1e300}, {1, 1, 1e-200, 1e-200}, {1e300, 0, 1e-10, 1e-10}};
    for (const auto& k : casos) {
        double c = k.c, d = k.d, re = 7, im = 8;
        DivisãoComplexos(k.a, k.b, c, d, re, im);
        EXPECT_EQ(re, 7) << k.a << " " << k.c;
        EXPECT_EQ(im, 8) << k.a << " " << k.c;
    }
}

TEST(PotênciaComplexos, CasosDoExpoente) {
    const struct {
        double a, b, n, re, im;
    } casos[] = {
        {2, 3, 0, 1, 0},     {2, 3, 1, 2, 3},    {1, 1, 3, -2, 2},
        {0, 2, -1, 0, -0.5}, {-4, 0, 0.5, 0, 2}, {0.6, 0.8, 2, -0.28, 0.96},
    };
    for (const auto& c : casos) {
        double re = 99, im = 99;
        PotênciaComplexos(c.a, c.b, c.n, re, im);
        EXPECT_NEAR(re, c.re, 1e-12) << c.a << "+" << c.b << "i ^ " << c.n;
        EXPECT_NEAR(im, c.im, 1e-12) << c.a << "+" << c.b << "i ^ " << c.n;
    }
    // Whole powers above the multiplication limit, by squaring.
    for (double n : {300.0, 1e9}) {
        const std::complex<double> z(0.6, 0.8);
        double re = 0, im = 0;
        PotênciaComplexos(z.real(), z.imag(), n, re, im);
        const std::complex<double> esperado = std::polar(1.0, n * std::arg(z));
        EXPECT_NEAR(re, esperado.real(), 1e-5) << n;
        EXPECT_NEAR(im, esperado.imag(), 1e-5) << n;
    }
    // Undefined (0 to a negative power) or overflowing: outputs as they were.
    double re = 5, im = 6;
    PotênciaComplexos(0, 0, -1, re, im);
    EXPECT_EQ(re, 5);
    EXPECT_EQ(im, 6);
    PotênciaComplexos(1e200, 1e200, 1e6, re, im);
    EXPECT_EQ(re, 5);
    EXPECT_EQ(im, 6);
}

TEST(Calc, PassoDeNewton) {
    // z = 0: numerator 1, both divisor parts 0.001, the step gives 500 - 500i.
    for (double n : {2.0, 3.0, 7.0}) {
        PassoNewton p;
        double x = 0, y = 0;
        p.calc(0, 0, n, x, y);
        EXPECT_DOUBLE_EQ(x, 500) << n;
        EXPECT_DOUBLE_EQ(y, -500) << n;
        EXPECT_EQ(p.DenominadorReal, 0.001);
        EXPECT_EQ(p.DenominadorImag, 0.001);
    }
    // z real: the imaginary part 0 of n z^(n-1) becomes 0.001, so the step
    // leaves the real axis by -0.001 a / (c^2 + 0.000001).
    {
        PassoNewton p;
        double x = 0, y = 0;
        p.calc(2, 0, 3, x, y);
        EXPECT_DOUBLE_EQ(x, 17.0 * 12 / (144 + 0.000001));
        EXPECT_DOUBLE_EQ(y, -0.001 * 17 / (144 + 0.000001));
    }
    // Elsewhere it is the Newton step ((n - 1) z^n + 1) / (n z^(n-1)).
    for (double n : {2.0, 3.0, 4.0, 6.0}) {
        const std::complex<double> z(0.7, -1.3);
        const std::complex<double> esperado =
            ((n - 1) * std::pow(z, n) + 1.0) / (n * std::pow(z, n - 1));
        PassoNewton p;
        double x = 0, y = 0;
        p.calc(z.real(), z.imag(), n, x, y);
        EXPECT_NEAR(x, esperado.real(), 1e-12) << n;
        EXPECT_NEAR(y, esperado.imag(), 1e-12) << n;
    }
    // A far point whose powers overflow: the failed products keep the fields'
    // old values (here 0), so the step is finite: 500 - 500i again.
    {
        PassoNewton p;
        double x = 1, y = 1;
        p.calc(1e200, 0, 3, x, y);
        EXPECT_DOUBLE_EQ(x, 500);
        EXPECT_DOUBLE_EQ(y, -500);
    }
}

TEST(Passos, ContagemPorPonto) {
    // A root settles at once; far from the roots with a high degree the steps
    // shrink by (n - 1)/n and never settle within 50.
    {
        PassoNewton p;
        EstadoDesenho e;
        EXPECT_EQ(PassosNoPonto(p, e, 1, 0, 3), 1);
        EXPECT_EQ(PassosNoPonto(p, e, 3, 0, 50), 50);
    }
    // From 0 the first step lands on 500 - 500i and the count goes on from there.
    {
        PassoNewton p1, p2;
        EstadoDesenho e1, e2;
        const int de0 = PassosNoPonto(p1, e1, 0, 0, 3);
        const int de500 = PassosNoPonto(p2, e2, 500, -500, 3);
        EXPECT_EQ(de0, de500 + 1);
        EXPECT_GT(de0, 2);
        EXPECT_LT(de0, 50);
    }
    // Every count lies in 1..50, whatever the point and the degree, and the
    // state stays finite.
    PassoNewton p;
    EstadoDesenho e;
    for (double n : {2.0, 3.0, 5.0, 12.0, 0.0, -2.5, 1e7})
        for (double x : {-3.0, -0.5, 0.0, 1e-9, 2.0, 1e150})
            for (double y : {-1.0, 0.0, 0.25, 3.0}) {
                const int k = PassosNoPonto(p, e, x, y, n);
                EXPECT_TRUE(k >= 1 && k <= 50) << n << " " << x << " " << y;
                EXPECT_TRUE(std::isfinite(e.zx) && std::isfinite(e.zy));
            }
}

TEST(Passos, Inversão) {
    EstadoDesenho e;
    InícioInversão(e, 2, 1, Inversão{2, 1, 0});
    EXPECT_DOUBLE_EQ(e.zx, 1);  // 2 (p - p0) / |p - p0|^2 with p - p0 = 1 + i
    EXPECT_DOUBLE_EQ(e.zy, 1);
    // At the centre the divisor is 0: z stays where the previous point left it.
    e.zx = 0.3, e.zy = 0.4;
    InícioInversão(e, 1, 0, Inversão{2, 1, 0});
    EXPECT_EQ(e.zx, 0.3);
    EXPECT_EQ(e.zy, 0.4);
    // Factor 0: every start value is 0, so the whole picture takes one colour.
    const Inversão nula{0, 0, 0};
    Desenho d;
    d.W = d.H = 40;
    d.inversão = &nula;
    d.modo = ModoCor::Cor1;
    const auto cores = CalcularDesenho(d);
    std::set<CorRGB> usadas(cores.begin(), cores.end());
    usadas.erase(d.fundo);  // pixels that the scan does not reach
    EXPECT_EQ(usadas.size(), 1u);
}

// Each option: the table it fills and the colour of a count. A table whose
// row i holds (i, 0, 0) shows which row a mode reads.
TEST(ModosDeCor, LinhaOuFórmulaDeCadaOpção) {
    TabelaCores linhas{};
    for (int i = 0; i < 256; ++i) linhas[i] = {double(i), 0, 0};
    const struct {
        ModoCor modo;
        Esquema esquema;
        int desvio;
    } paleta[] = {
        {ModoCor::CorFogo, Esquema::Fogo, 0},
        {ModoCor::CorFogo1, Esquema::Fogo, 20},
        {ModoCor::CorFogo2, Esquema::Fogo, 40},
        {ModoCor::CorAzul, Esquema::Azul, 0},
        {ModoCor::CorAzul1, Esquema::Azul, 20},
        {ModoCor::CorAzul2, Esquema::Azul, 40},
        {ModoCor::CorVermelho, Esquema::Vermelho, 0},
        {ModoCor::CorVermelho1, Esquema::Vermelho, 20},
        {ModoCor::CorVermelho2, Esquema::Vermelho, 40},
        {ModoCor::CorRoxo, Esquema::Roxo, 0},
        {ModoCor::CorRoxo1, Esquema::Roxo, 20},
        {ModoCor::CorRoxo2, Esquema::Roxo, 40},
        {ModoCor::CorMulticor, Esquema::Multicor, 0},
        {ModoCor::CorMulticolor1, Esquema::Multicor, 20},
        {ModoCor::CorMulticolor2, Esquema::Multicor, 40},
    };
    for (const auto& c : paleta) {
        EXPECT_EQ(EsquemaDoModo(c.modo), c.esquema);
        for (int k : {1, 50}) EXPECT_EQ(CorDoPonto(c.modo, k, linhas), RGB(k + c.desvio, 0, 0));
    }

    const struct {
        ModoCor modo;
        int k;
        CorRGB cor;
    } fórmulas[] = {
        {ModoCor::Cor1, 1, RGB(30, 10, 50)},  {ModoCor::Cor1, 50, RGB(225, 245, 205)},
        {ModoCor::Cor2, 13, RGB(5, 5, 5)},    {ModoCor::Cor3, 50, RGB(155, 105, 55)},
        {ModoCor::Cor4, 7, RGB(95, 190, 30)}, {ModoCor::Cor5, 16, Cores16[0]},
        {ModoCor::Cor5, 32, Cores16[0]},      {ModoCor::Cor5, 48, Cores16[0]},
        {ModoCor::Cor5, 15, Cores16[15]},     {ModoCor::Cor5, 50, Cores16[2]},
    };
    for (const auto& c : fórmulas) {
        EXPECT_EQ(EsquemaDoModo(c.modo), Esquema::Nenhum);
        EXPECT_EQ(CorDoPonto(c.modo, c.k, linhas), c.cor) << int(c.modo) << " k=" << c.k;
    }

    // A palette option on a real table: one step in "Fogo 1" reads row 21.
    TabelaCores fogo;
    EncherTabela(Esquema::Fogo, fogo);
    EXPECT_EQ(CorDoPonto(ModoCor::CorFogo1, 1, fogo), CorDaLinha(fogo, 21));
    // "Cor 1" to "Cor 5" leave the table as it was.
    TabelaCores antes = fogo;
    EncherTabela(Esquema::Nenhum, fogo);
    EXPECT_EQ(fogo, antes);

    for (size_t i = 0; i < OpçõesCor.size(); ++i) EXPECT_EQ(int(OpçõesCor[i].modo), int(i));
}

TEST(Varredura, ColunasEPontosPorAdiçãoRepetida) {
    auto contar = [](Limites l, int W, int H) {
        int colunas = 0, pontos = 0, máximoPorColuna = 0;
        VarrerÁrea(
            l, W, H,
            [&](double, double, int, int i) {
                ++pontos;
                máximoPorColuna = std::max(máximoPorColuna, i + 1);
            },
            [&] {
                ++colunas;
                return true;
            });
        return std::array<int, 3>{colunas, pontos, máximoPorColuna};
    };
    // The design's area: 628 columns of 628 points.
    EXPECT_EQ(contar({-3, 3, -3, 3}, 627, 627), (std::array<int, 3>{628, 628 * 628, 628}));
    // Here the repeated sum overshoots: the last column and the last point of
    // each column fall away.
    EXPECT_EQ(contar({-3, 3, -3, 3}, 10, 10), (std::array<int, 3>{10, 100, 10}));
    // A degenerate area scans nothing, without hanging.
    EXPECT_EQ(contar({-3, 3, -3, 3}, 0, 627), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(contar({1, 1, -3, 3}, 627, 627), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(contar({-3, 3, 3, -3}, 627, 627), (std::array<int, 3>{0, 0, 0}));

    // The scan stops when the column's end says so.
    int colunas = 0;
    EXPECT_FALSE(VarrerÁrea(
        Limites{}, 627, 627, [](double, double, int, int) {}, [&] { return ++colunas < 3; }));
    EXPECT_EQ(colunas, 3);
}

TEST(Desenho, PixelDeCadaPonto) {
    // The overshooting 10 x 10 area: the top row and the right column keep
    // the background; the point (x, y) of column c, index i is pixel (c, H - i).
    Desenho d;
    d.W = d.H = 10;
    d.modo = ModoCor::Cor3;
    d.fundo = RGB(1, 2, 3);
    const auto cores = CalcularDesenho(d);
    ASSERT_EQ(cores.size(), 121u);
    for (int c = 0; c < 11; ++c) EXPECT_EQ(cores[c], d.fundo) << c;
    for (int r = 0; r < 11; ++r) EXPECT_EQ(cores[r * 11 + 10], d.fundo) << r;

    PassoNewton p;
    EstadoDesenho e;
    const double dx = 6.0 / 10;
    double x = -3;
    for (int c = 0; c < 10; ++c, x += dx) {
        double y = -3;
        for (int i = 0; i < 10; ++i, y += dx)
            EXPECT_EQ(cores[(10 - i) * 11 + c],
                      CorDoPonto(d.modo, PassosNoPonto(p, e, x, y, 3), {}))
                << c << "," << i;
    }
}

// The exponent a running drawing takes from the field: the plain reading of
// the text when it is a whole number of at least 2, nothing otherwise.
TEST(Expoente, SóInteirosDeDoisParaCima) {
    const struct {
        const char* texto;
        std::optional<double> n;
    } casos[] = {
        {"3", 3},
        {" 4 ", 4},
        {"2", 2},
        {"7x", 7},
        {"1e3", 1000},
        {"2.5", std::nullopt},
        {"1", std::nullopt},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(ExpoenteVálido(c.texto), c.n) << c.texto;
}
