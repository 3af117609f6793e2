#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "palettes/Paletas.h"

namespace {

using Construtor = void (*)(TabelaCores&);

const struct {
    const char* nome;
    Construtor construir;
} esquemas[] = {
    {"Fogo", PaletaFogo},         {"Azul", PaletaAzul}, {"Vermelho", PaletaVermelho},
    {"Multicor", PaletaMulticor}, {"Roxo", PaletaRoxo},
};

TabelaCores Preenchida(Construtor construir, double lixo = -1) {
    TabelaCores t;
    for (auto& linha : t) linha = {lixo, lixo, lixo};
    construir(t);
    return t;
}

std::array<double, 3> Linha(const TabelaCores& t, int i) {
    return t[i];
}

}  // namespace

// Rows that the tables must hold: the check rows of every scheme and the rows
// where a rule turns (stops, runs, the wave's row 0 and its last blue).
TEST(Paletas, LinhasDeControlo) {
    const Construtor F = PaletaFogo, A = PaletaAzul, M = PaletaMulticor, V = PaletaVermelho,
                     R = PaletaRoxo;
    const struct {
        Construtor esquema;
        int linha, r, g, b;
    } casos[] = {
        // Fogo: check rows, then stops; 96 and 97 both white.
        {F, 1, 60, 60, 60},
        {F, 2, 64, 60, 60},
        {F, 3, 72, 60, 60},
        {F, 4, 76, 56, 56},
        {F, 11, 120, 44, 44},
        {F, 13, 132, 40, 40},
        {F, 33, 252, 4, 0},
        {F, 35, 252, 20, 0},
        {F, 63, 252, 244, 0},
        {F, 65, 252, 252, 4},
        {F, 98, 252, 248, 248},
        {F, 110, 252, 224, 200},
        {F, 128, 252, 188, 128},
        {F, 161, 252, 120, 0},
        {F, 165, 252, 104, 0},
        {F, 199, 232, 0, 0},
        {F, 226, 156, 4, 4},
        {F, 242, 100, 36, 36},
        {F, 251, 72, 52, 52},
        {F, 254, 60, 60, 60},
        {F, 255, 60, 60, 60},
        {F, 0, 0, 0, 0},
        {F, 32, 252, 0, 0},
        {F, 96, 252, 252, 252},
        {F, 97, 252, 252, 252},
        {F, 224, 160, 0, 0},
        // Azul: check rows, then the black rows and the dark blue tail.
        {A, 1, 0, 0, 0},
        {A, 2, 0, 0, 4},
        {A, 3, 0, 0, 12},
        {A, 4, 0, 0, 16},
        {A, 11, 0, 0, 64},
        {A, 13, 0, 0, 76},
        {A, 33, 0, 4, 200},
        {A, 35, 0, 16, 204},
        {A, 63, 12, 200, 252},
        {A, 65, 28, 204, 252},
        {A, 98, 216, 252, 252},
        {A, 110, 156, 252, 252},
        {A, 128, 60, 252, 252},
        {A, 161, 0, 140, 252},
        {A, 165, 0, 120, 252},
        {A, 199, 0, 0, 204},
        {A, 226, 0, 0, 96},
        {A, 242, 0, 0, 32},
        {A, 251, 0, 0, 52},
        {A, 254, 0, 0, 60},
        {A, 255, 0, 0, 60},
        {A, 0, 0, 0, 0},
        {A, 62, 0, 200, 252},
        {A, 91, 252, 252, 252},
        {A, 139, 0, 252, 252},
        {A, 187, 0, 0, 252},
        {A, 249, 0, 0, 0},
        {A, 250, 0, 0, 0},
        {A, 252, 0, 0, 56},
        {A, 253, 0, 0, 56},
        // Multicor: check rows (110 holds the halves 170.5 and 146.5 rounded to
        // even), row 0 not black, stop rows jumping to the stop's colour.
        {M, 1, 34, 143, 58},
        {M, 2, 39, 152, 74},
        {M, 3, 44, 162, 91},
        {M, 4, 48, 171, 108},
        {M, 11, 82, 238, 225},
        {M, 13, 84, 235, 255},
        {M, 33, 80, 159, 96},
        {M, 35, 100, 199, 56},
        {M, 63, 255, 120, 0},
        {M, 65, 255, 138, 0},
        {M, 98, 166, 83, 0},
        {M, 110, 170, 146, 0},
        {M, 128, 255, 255, 128},
        {M, 161, 255, 80, 168},
        {M, 165, 255, 120, 188},
        {M, 199, 139, 116, 116},
        {M, 226, 38, 128, 236},
        {M, 242, 239, 8, 16},
        {M, 251, 255, 159, 80},
        {M, 254, 255, 219, 110},
        {M, 255, 255, 255, 128},
        {M, 0, 29, 133, 41},
        {M, 12, 91, 255, 255},
        {M, 243, 255, 0, 0},
        // Vermelho: row 0 is outside the wave; the blue of row 255 is 230.
        {V, 0, 0, 0, 0},
        {V, 1, 144, 10, 229},
        {V, 17, 191, 0, 191},
        {V, 60, 255, 65, 62},
        {V, 102, 191, 191, 0},
        {V, 128, 113, 245, 25},
        {V, 187, 0, 191, 191},
        {V, 255, 141, 11, 230},
        // Roxo: the ends of its runs.
        {R, 0, 97, 0, 97},
        {R, 26, 103, 0, 255},
        {R, 38, 6, 0, 255},
        {R, 39, 0, 10, 255},
        {R, 70, 0, 252, 255},
        {R, 71, 0, 255, 245},
        {R, 83, 0, 255, 9},
        {R, 84, 10, 255, 0},
        {R, 128, 255, 255, 0},
        {R, 169, 255, 8, 0},
        {R, 170, 255, 0, 0},
        {R, 205, 255, 0, 0},
        {R, 255, 100, 0, 0},
    };
    for (const auto& c : casos) {
        const TabelaCores t = Preenchida(c.esquema);
        const std::array<double, 3> esperada = {double(c.r), double(c.g), double(c.b)};
        const char* nome = "";
        for (const auto& e : esquemas)
            if (e.construir == c.esquema) nome = e.nome;
        EXPECT_EQ(Linha(t, c.linha), esperada) << nome << " linha " << c.linha;
        EXPECT_EQ(CorDaLinha(t, c.linha), RGB(c.r, c.g, c.b)) << nome << " linha " << c.linha;
    }
}

// Every fill writes all 768 cells with whole numbers from 0 to 255, whatever
// the table held before; filling twice gives the same table.
TEST(Paletas, PreenchimentoSubstituiTodasAsCélulas) {
    for (const auto& e : esquemas) {
        const TabelaCores sobreLixo = Preenchida(e.construir, -7.25);
        for (int i = 0; i < 256; ++i)
            for (double v : sobreLixo[i])
                EXPECT_TRUE(v >= 0 && v <= 255 && v == std::floor(v))
                    << e.nome << " linha " << i << ": " << v;
        for (const auto& anterior : esquemas) {
            TabelaCores t = Preenchida(anterior.construir);
            e.construir(t);
            EXPECT_EQ(t, sobreLixo) << e.nome << " depois de " << anterior.nome;
        }
    }
}

// Quarter-step ramps: a rising ramp stays on or below the straight line and a
// falling one on or above it, in steps of 4.
TEST(Paletas, RampasDeQuartos) {
    const struct {
        int a, p, b, q;
        std::vector<int> valores;  // rows a, a + 1, ...
    } rampas[] = {
        {1, 60, 32, 252, {60, 64, 72, 76, 84, 88}},
        {1, 60, 32, 0, {60, 60, 60, 56, 56, 52}},
        {224, 160, 254, 60, {160, 160, 156, 152, 148, 144}},
        {0, 0, 4, 8, {0, 0, 4, 4, 8}},
    };
    for (const auto& r : rampas)
        for (size_t k = 0; k < r.valores.size(); ++k)
            EXPECT_EQ(RampaQuartos(r.a, r.p, r.b, r.q, r.a + int(k)), r.valores[k])
                << r.a << "->" << r.b << " linha " << r.a + int(k);

    for (Construtor c : {PaletaFogo, PaletaAzul}) {
        const TabelaCores t = Preenchida(c);
        for (int i = 0; i < 256; ++i)
            for (double v : t[i]) EXPECT_EQ(std::fmod(v, 4.0), 0.0) << "linha " << i;
    }
}

// Green is red delayed by 85 rows and blue by 170, cyclically over rows 1 to
// 255, but for the blue of row 255; the crest spans eight rows, the trough seven.
TEST(Paletas, VermelhoÉUmaOndaDePeríodo255) {
    const TabelaCores t = Preenchida(PaletaVermelho);
    auto atrás = [](int i, int d) { return (i - 1 - d + 255) % 255 + 1; };
    for (int i = 1; i <= 255; ++i) {
        EXPECT_EQ(t[i][1], t[atrás(i, 85)][0]) << "linha " << i;
        if (i != 255) {
            EXPECT_EQ(t[i][2], t[atrás(i, 170)][0]) << "linha " << i;
        }
        EXPECT_EQ(t[i][0], OndaVermelho(i)) << "linha " << i;
    }
    EXPECT_EQ(OndaVermelho(85), 231);
    EXPECT_EQ(t[255][2], 230);
    for (int i = 1; i <= 255; ++i) {
        EXPECT_EQ(t[i][0] == 255, i >= 56 && i <= 63) << "linha " << i;
        EXPECT_EQ(t[i][0] == 0, i >= 184 && i <= 190) << "linha " << i;
    }
}

// Roxo: saturated hues (a channel at 0 in every row, one at 255 in rows 26 to
// 205), and every ramp but the first red one is 255 x^0.8 for an evenly
// stepped x, which a mistyped value would break.
TEST(Paletas, RoxoSaturadoComRampasCurvas) {
    const TabelaCores t = Preenchida(PaletaRoxo);
    for (int i = 0; i < 256; ++i) {
        EXPECT_TRUE(t[i][0] == 0 || t[i][1] == 0 || t[i][2] == 0) << "linha " << i;
        if (i >= 26 && i <= 205) {
            EXPECT_TRUE(t[i][0] == 255 || t[i][1] == 255 || t[i][2] == 255) << "linha " << i;
        }
    }
    const struct {
        int canal, de, até;
    } rampas[] = {{0, 84, 127}, {0, 206, 255}, {1, 39, 70}, {1, 129, 169}, {2, 0, 25}, {2, 71, 83}};
    for (const auto& r : rampas) {
        // Least-squares line through x = (v / 255)^1.25, then every value must
        // lie within rounding (and the fit's slack) of 255 x^0.8.
        const int n = r.até - r.de + 1;
        double si = 0, sx = 0, sii = 0, six = 0;
        for (int k = 0; k < n; ++k) {
            const double x = std::pow(t[r.de + k][r.canal] / 255.0, 1.25);
            si += k, sx += x, sii += double(k) * k, six += k * x;
        }
        const double passo = (n * six - si * sx) / (n * sii - si * si);
        const double início = (sx - passo * si) / n;
        for (int k = 0; k < n; ++k) {
            const double curva = 255 * std::pow(std::max(0.0, início + passo * k), 0.8);
            EXPECT_NEAR(t[r.de + k][r.canal], curva, 0.75)
                << "canal " << r.canal << " linha " << r.de + k;
        }
    }
}

// The rows the drawings read, and a row turned into a colour.
TEST(Paletas, RegrasDeLinha) {
    const struct {
        int n, limite, linha;
    } mandelbrot[] = {
        {150, 150, 0}, {1, 150, 1},     {149, 150, 149}, {255, 256, 255},
        {256, 256, 0}, {300, 400, 255},  // a limit typed above 256 mid-drawing reads row 255
    };
    for (const auto& c : mandelbrot)
        EXPECT_EQ(LinhaMandelbrot(c.n, c.limite), c.linha) << c.n << " de " << c.limite;

    const struct {
        int k, desvio, linha;
    } newton[] = {{1, 0, 1},    {1, 20, 21},  {1, 40, 41},  {50, 0, 50},
                  {50, 20, 70}, {50, 40, 90}, {215, 40, 0}, {254, 0, 254}};
    for (const auto& c : newton)
        EXPECT_EQ(LinhaNewton(c.k, c.desvio), c.linha) << c.k << " + " << c.desvio;

    TabelaCores t{};
    t[7] = {2.5, 3.5, 254.5};  // halves go to the even neighbour
    t[255] = {1, 2, 3};
    EXPECT_EQ(CorDaLinha(t, 7), RGB(2, 4, 254));
    EXPECT_EQ(CorDaLinha(t, 7), 2 + 256 * 4 + 65536 * 254);
    EXPECT_EQ(CorDaLinha(t, 256), RGB(1, 2, 3));
    EXPECT_EQ(CorDaLinha(t, -1), RGB(0, 0, 0));
}

TEST(Paletas, Cores16) {
    EXPECT_EQ(Cores16[0], 0);
    EXPECT_EQ(Cores16[1], 128 * 65536);
    EXPECT_EQ(Cores16[9], 255 * 65536);
    EXPECT_EQ(Cores16[12], 255);
    EXPECT_EQ(Cores16[14], 255 + 255 * 256);
    EXPECT_EQ(Cores16[15], 0xFFFFFF);
    EXPECT_EQ(Cores16[7], RGB(192, 192, 192));
}
