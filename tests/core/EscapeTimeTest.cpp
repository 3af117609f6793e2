#include <gtest/gtest.h>

#include <complex>
#include <vector>

#include "complexdynamics/EscapeTime.h"
#include "palettes/Paletas.h"

using namespace dinamica;

namespace {

constexpr VarianteMandel Todas[] = {VarianteMandel::Normal,   VarianteMandel::Cubo,
                                    VarianteMandel::Quarta,   VarianteMandel::Conj,
                                    VarianteMandel::ConjCubo, VarianteMandel::ConjQuarta};

// The default picture of the Mandelbrot window: 628 x 628 points on an area of
// 627 x 627 pixels.
Grelha GrelhaPadrão() {
    return Grelha(-1.6, 0.6, -1.3, 1.3, 627, 627);
}

int ContagemNoPixel(const Grelha& g, VarianteMandel v, int x, int y, int limite) {
    std::vector<int> coluna(static_cast<size_t>(g.ÚltimaLinha()) + 1);
    ColunaMandelbrot(v, g, x, limite, coluna);
    return coluna[static_cast<size_t>(y)];
}

}  // namespace

TEST(PassoMandel, CadaVarianteÉASuaPotênciaMaisC) {
    const struct {
        VarianteMandel v;
        int potência;
        bool conjugado;
    } variantes[] = {
        {VarianteMandel::Normal, 2, false},  {VarianteMandel::Cubo, 3, false},
        {VarianteMandel::Quarta, 4, false},  {VarianteMandel::Conj, 2, true},
        {VarianteMandel::ConjCubo, 3, true}, {VarianteMandel::ConjQuarta, 4, true},
    };
    const std::complex<double> zs[] = {{0.3, -0.7}, {-1.2, 0.45}, {0.9, 1.1}};
    const std::complex<double> c(-0.4, 0.25);
    for (const auto& var : variantes) {
        for (const auto z : zs) {
            const auto base = var.conjugado ? std::conj(z) : z;
            std::complex<double> esperado = c;
            std::complex<double> potência = 1;
            for (int k = 0; k < var.potência; ++k) potência *= base;
            esperado += potência;
            double zr = z.real(), zi = z.imag();
            PassoMandel(var.v, zr, zi, c.real(), c.imag());
            EXPECT_NEAR(zr, esperado.real(), 1e-13) << var.potência << var.conjugado;
            EXPECT_NEAR(zi, esperado.imag(), 1e-13) << var.potência << var.conjugado;
        }
    }
}

TEST(ContagemMandelbrot, ContagensConhecidas) {
    const struct {
        double cr, ci;
        int limite;
        int contagens[6];  // Normal, Cubo, Quarta, Conj, ConjCubo, ConjQuarta
    } casos[] = {
        // In every set: the orbit of 0 stays at 0.
        {0, 0, 150, {150, 150, 150, 150, 150, 150}},
        // |c| = 2: z1 = c has |z|^2 = 4, which is not below 4: one step.
        {-2, 0, 150, {1, 1, 1, 1, 1, 1}},
        {0, 2, 150, {1, 1, 1, 1, 1, 1}},
        {0.5, 0, 150, {5, 6, 12, 5, 6, 12}},
        {0.3, 0.5, 150, {150, 150, 150, 150, 9, 7}},
        {-0.5, 0.6, 150, {150, 47, 3, 3, 150, 4}},
        {0.2, 0.7, 150, {6, 150, 150, 7, 4, 4}},
        {-1.2, 0.3, 150, {16, 2, 3, 3, 2, 2}},
        // The limit 1: every point stops at the limit after its first step.
        {0.5, 0, 1, {1, 1, 1, 1, 1, 1}},
        {5, 5, 1, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : casos)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ContagemMandelbrot(Todas[i], c.cr, c.ci, c.limite), c.contagens[i])
                << "c = " << c.cr << " + " << c.ci << "i, variante " << i;
    // c = -1 cycles 0, -1, 0, -1 in z^2 + c.
    EXPECT_EQ(ContagemMandelbrot(VarianteMandel::Normal, -1, 0, 256), 256);
}

TEST(Grelha, ColunasELinhasDoDesenho) {
    const Grelha g = GrelhaPadrão();
    EXPECT_EQ(g.ÚltimaColuna(), 627);
    EXPECT_EQ(g.ÚltimaLinha(), 627);
    ASSERT_EQ(g.Ys().size(), 628u);
    EXPECT_EQ(g.X(0), -1.6);
    EXPECT_DOUBLE_EQ(g.X(626), 0.6);
    EXPECT_GT(g.X(627), 0.6);  // column W, one step beyond Xmáx
    EXPECT_EQ(g.Y(0), -1.3);
    EXPECT_DOUBLE_EQ(g.Y(626), 1.3);
    EXPECT_DOUBLE_EQ(g.Y(627), 1.3 + 2.6 / 626);
    // The spacing form adds x times a spacing taken once; it differs from the
    // division form in the last bits of some columns and rows.
    const Grelha porDivisão(-4, 4, -4, 3, 627, 627);
    const Grelha porEspaçamento(-4, 4, -4, 3, 627, 627, FormaGrelha::Espaçamento);
    EXPECT_EQ(porEspaçamento.X(49), -4 + 49 * (8.0 / 626));
    EXPECT_EQ(porDivisão.X(49), -4 + 49 * 8.0 / 626);
    EXPECT_NE(porEspaçamento.X(49), porDivisão.X(49));
    EXPECT_EQ(porEspaçamento.Y(30), -4 + 30 * (7.0 / 626));
    EXPECT_NE(porEspaçamento.Y(30), porDivisão.Y(30));
    // An area of one pixel does not divide by zero.
    const Grelha estreita(-1, 1, -1, 1, 1, 1);
    EXPECT_EQ(estreita.X(1), 1);
    EXPECT_EQ(estreita.Y(1), 1);
}

TEST(ColunaMandelbrot, PixelsDoDesenhoPadrão) {
    const Grelha g = GrelhaPadrão();
    const struct {
        int x, y, n;
    } pixels[] = {
        {0, 0, 1},     {313, 313, 150}, {455, 313, 150}, {600, 100, 3},
        {200, 500, 4}, {300, 400, 150}, {100, 314, 150}, {74, 287, 12},
        {74, 328, 98}, {259, 205, 34},  {148, 246, 18},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(ContagemNoPixel(g, VarianteMandel::Normal, p.x, p.y, 150), p.n)
            << p.x << ", " << p.y;
}

TEST(ContagensColuna, IgualÀContagemDeCadaPonto) {
    // The interleaved column gives, point for point, the one-point count, for
    // every variant and start, with a limit that cuts some orbits short.
    const Grelha g(-2.1, 1.2, -1.4, 1.4, 200, 137);
    std::vector<int> coluna(138);
    for (const auto v : Todas) {
        for (const int limite : {1, 37, 256}) {
            for (const int x : {0, 61, 123, 200}) {
                const double px = g.X(x);
                ContagensColuna(v, Início::ZeroComCPonto, px, g.Ys(), 0, 0, limite, coluna);
                for (int y = 0; y <= 137; ++y)
                    ASSERT_EQ(coluna[y], ContagemEscape(v, 0, 0, px, g.Y(y), limite)) << x << y;
                ContagensColuna(v, Início::PontoComCFixo, px, g.Ys(), -0.48, -0.53, limite, coluna);
                for (int y = 0; y <= 137; ++y)
                    ASSERT_EQ(coluna[y], ContagemEscape(v, px, g.Y(y), -0.48, -0.53, limite));
                ContagensColuna(v, Início::PontoComCPonto, px, g.Ys(), 0, 0, limite, coluna);
                for (int y = 0; y <= 137; ++y)
                    ASSERT_EQ(coluna[y], ContagemEscape(v, px, g.Y(y), px, g.Y(y), limite));
            }
        }
    }
    // Fewer rows than the buffer, and no rows at all.
    std::vector<int> curta(3, -7);
    const double ys[] = {0.0, 3.0};
    ContagensColuna(VarianteMandel::Normal, Início::ZeroComCPonto, 0, ys, 0, 0, 10, curta);
    EXPECT_EQ(curta, (std::vector<int>{10, 1, -7}));
    ContagensColuna(VarianteMandel::Normal, Início::ZeroComCPonto, 0, {}, 0, 0, 10, curta);
}

TEST(CorMandelbrot, ModosDeColoração) {
    TabelaCores fogo;
    PaletaFogo(fogo);
    const CorRGB interior = Cores16[14], exterior = Cores16[9];
    const auto cor = [&](CoresMandel m, int n, int N, int x = 0, int y = 0) {
        return CorMandelbrot(m, n, N, x, y, fogo, interior, exterior);
    };
    // A point of the set takes row 0 (black in Fogo); others the row of their count.
    EXPECT_EQ(cor(CoresMandel::Paleta, 150, 150), RGB(0, 0, 0));
    EXPECT_EQ(cor(CoresMandel::Paleta, 1, 150), CorDaLinha(fogo, 1));
    EXPECT_EQ(cor(CoresMandel::Paleta, 149, 150), CorDaLinha(fogo, 149));
    EXPECT_EQ(cor(CoresMandel::Paleta, 256, 256), RGB(0, 0, 0));
    // Type 1: the position for escaping points, 255 not 256.
    EXPECT_EQ(cor(CoresMandel::LinhasTipo1, 150, 150, 300, 10), interior);
    EXPECT_EQ(cor(CoresMandel::LinhasTipo1, 3, 150, 300, 10), RGB(45, 10, 55));
    EXPECT_EQ(cor(CoresMandel::LinhasTipo1, 9, 150, 255, 510), RGB(0, 0, 0));
    // Type 2: n mod 16 also at the limit (150 mod 16 = 6).
    EXPECT_EQ(cor(CoresMandel::LinhasTipo2, 150, 150), Cores16[6]);
    EXPECT_EQ(cor(CoresMandel::LinhasTipo2, 1, 150), Cores16[1]);
    EXPECT_EQ(cor(CoresMandel::LinhasTipo2, 1, 1), Cores16[1]);
    EXPECT_EQ(cor(CoresMandel::SemLinhas, 150, 150), interior);
    EXPECT_EQ(cor(CoresMandel::SemLinhas, 149, 150), exterior);
}

TEST(LimiteEmVigor, ContinuaComOÚltimoValorInteiroDe1a256) {
    LimiteEmVigor limite(150);
    const struct {
        const char* texto;
        int emVigor;
    } edições[] = {
        {"100", 100}, {"300", 100}, {"0", 100},   {"-5", 100},  {"12.5", 100},
        {"abc", 100}, {"", 100},    {"1 5", 100}, {"15x", 100}, {" 256 ", 256},
        {"1e2", 100}, {"20.0", 20}, {"1", 1},     {"257", 1},   {"+7", 7},
    };
    for (const auto& e : edições)
        EXPECT_EQ(limite.Ler(e.texto), e.emVigor) << '"' << e.texto << '"';
    EXPECT_EQ(limite.Valor(), 7);
}
