/*
 * Fills 256-row colour tables by five schemes, and maps iteration counts to rows and rows to
 * packed colours. Some tables are integer ramps between stop rows of each channel, one is rounded
 * linear steps between 21 fixed stops, one is three shifted cosine waves, and one is literal runs
 * of values per row. Every builder covers each row of each channel without gaps. Before a colour
 * is read, the row mappers clamp or wrap a count into 0 to 255.
 */
#include "palettes/Paletas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "toolkit/core/Numeros.h"

namespace {

// One channel's value at one row; the stops of a list must run in rising row order, since
// RampaQuartos divides by the gap between neighbours.
struct Paragem {
    int linha;
    int valor;
};

// Fills one channel with quarter-step ramps between consecutive stops; the
// stops run from row 0 to row 255.
void PreencherCanal(TabelaCores& t, int canal, std::span<const Paragem> paragens) {
    // Neighbouring pairs share a row: the ramp lands exactly on q at row b, which is also the next
    // pair's start value p, so the double write agrees.
    for (size_t i = 0; i + 1 < paragens.size(); ++i) {
        const Paragem& a = paragens[i];
        const Paragem& b = paragens[i + 1];
        for (int linha = a.linha; linha <= b.linha; ++linha)
            t[linha][canal] = RampaQuartos(a.linha, a.valor, b.linha, b.valor, linha);
    }
}

// A run of rows of one channel: one value for the whole run, or one per row.
struct Troço {
    // First and last row of the run, both written.
    int de;
    int até;
    // Either one value for the whole run, or exactly até - de + 1 values, one per row.
    std::vector<int> valores;
};

void PreencherTroços(TabelaCores& t, int canal, std::span<const Troço> troços) {
    for (const Troço& tr : troços)
        for (int linha = tr.de; linha <= tr.até; ++linha)
            t[linha][canal] = tr.valores.size() == 1 ? tr.valores[0] : tr.valores[linha - tr.de];
}

}  // namespace

// With the Fogo stops (1, 60) and (32, 252), row 16 gives 192 / 4 = 48, then 48 * 15 / 31 = 23, so
// 60 + 4 * 23 = 152. The product is taken before the division by b - a.
int RampaQuartos(int a, int p, int b, int q, int linha) {
    // The stop values are multiples of 4, so (q - p) / 4 is whole and integer
    // division drops the fraction toward zero exactly as the ramp asks.
    return p + 4 * (((q - p) / 4) * (linha - a) / (b - a));
}

// Each stop row gives the red, green and blue values at that row.
void PaletaFogo(TabelaCores& t) {
    // The three channels share their stop rows.
    static constexpr struct {
        int linha, r, g, b;
    } paragens[] = {
        {0, 0, 0, 0},        {1, 60, 60, 60},    {32, 252, 0, 0},  {64, 252, 252, 0},
        {96, 252, 252, 252}, {160, 252, 120, 0}, {192, 252, 0, 0}, {224, 160, 0, 0},
        {254, 60, 60, 60},   {255, 60, 60, 60},
    };
    // Each pass pulls one channel's value out of every stop and ramps that channel alone.
    for (int canal = 0; canal < 3; ++canal) {
        std::vector<Paragem> p;
        for (const auto& s : paragens)
            p.push_back({s.linha, canal == 0 ? s.r : canal == 1 ? s.g : s.b});
        PreencherCanal(t, canal, p);
    }
}

// Each channel keeps its own stop rows, and each list runs from row 0 to row 255.
void PaletaAzul(TabelaCores& t) {
    static constexpr Paragem vermelho[] = {{0, 0},    {62, 0},   {63, 12},  {81, 156}, {82, 172},
                                           {85, 196}, {86, 212}, {91, 252}, {139, 0},  {255, 0}};
    static constexpr Paragem verde[] = {
        {0, 0},     {32, 0},    {48, 100}, {49, 112}, {50, 116},  {52, 136},  {55, 156},
        {62, 200},  {66, 208},  {81, 232}, {91, 252}, {139, 252}, {155, 168}, {162, 132},
        {164, 124}, {166, 116}, {172, 84}, {182, 32}, {184, 16},  {187, 0},   {255, 0}};
    static constexpr Paragem azul[] = {{0, 0},    {1, 0},     {32, 200}, {47, 224}, {55, 240},
                                       {62, 252}, {187, 252}, {249, 0},  {250, 0},  {251, 52},
                                       {252, 56}, {254, 60},  {255, 60}};
    PreencherCanal(t, 0, vermelho);
    PreencherCanal(t, 1, verde);
    PreencherCanal(t, 2, azul);
}

void PaletaMulticor(TabelaCores& t) {
    static constexpr int K[21][3] = {
        {29, 133, 41},   {91, 255, 255}, {0, 0, 255},     {128, 255, 0},   {255, 0, 0},
        {255, 128, 0},   {255, 255, 0},  {255, 128, 0},   {128, 64, 0},    {196, 196, 0},
        {255, 255, 128}, {128, 0, 255},  {255, 0, 128},   {255, 128, 192}, {0, 128, 0},
        {0, 255, 255},   {255, 0, 0},    {128, 128, 192}, {0, 128, 255},   {255, 0, 0},
        {255, 255, 128},
    };
    // Stop j sits at row 64j/5 in integer division: 0, 12, 25, 38, 51, 64 and so on. Here j = 20
    // would give 256, so the last stop is put on row 255.
    auto linhaDaParagem = [](int j) { return j == 20 ? 255 : 64 * j / 5; };
    // Each segment writes its rows up to, but not including, the next stop's row. That row becomes
    // the next segment's first, where k = 0 gives the stop value itself.
    for (int j = 0; j < 20; ++j) {
        const int início = linhaDaParagem(j);
        // With stops (29, 133, 41) and (91, 255, 255), row 6 has red 29 + 62 * 30 / 64 = 58.06,
        // which rounds to 58.
        const int fim = linhaDaParagem(j + 1);
        // The step is 1/12.8 of the difference whether the next stop is 12 or
        // 13 rows on; 5k/64 is exact in binary, so the halves are true halves.
        for (int k = 0; k < fim - início; ++k)
            for (int c = 0; c < 3; ++c)
                t[início + k][c] = static_cast<double>(
                    tk::Arredondar(K[j][c] + (K[j + 1][c] - K[j][c]) * 5.0 * k / 64.0));
    }
    // Row 255 holds the last stop exactly; segment 19 ends at row 254.
    for (int c = 0; c < 3; ++c) t[255][c] = K[20][c];
}

// The cosine's argument is zero at k = 59.5, where the wave peaks, and pi at k = 187, where W(187)
// = 127.5 - 127.5 = 0. A negative k reads the same as k + 255.
int OndaVermelho(int k) {
    return static_cast<int>(
        tk::Arredondar(127.5 + 127.5 * std::cos(2.0 * std::numbers::pi * (k - 59.5) / 255.0)));
}

void PaletaVermelho(TabelaCores& t) {
    // Row 0 is black rather than the wave's value.
    t[0] = {0, 0, 0};
    // Green and blue follow the same wave 85 and 170 rows later, a third and two thirds of its
    // period, so the three channels peak at different rows.
    for (int i = 1; i <= 255; ++i)
        t[i] = {static_cast<double>(OndaVermelho(i)), static_cast<double>(OndaVermelho(i - 85)),
                static_cast<double>(OndaVermelho(i - 170))};
    t[255][2] = 230;  // one below the wave's 231: the table has it so
}

void PaletaRoxo(TabelaCores& t) {
    // Each channel's runs cover rows 0 to 255 with no gap or overlap, so every row is written
    // once.
    static const Troço vermelho[] = {
        {0, 38, {97,  102, 106, 110, 114, 117, 120, 122, 125, 126, 128, 129, 130,
                 130, 130, 130, 129, 128, 127, 125, 123, 121, 118, 115, 112, 108,
                 103, 96,  89,  82,  75,  68,  60,  53,  45,  36,  27,  18,  6}},
        {39, 83, {0}},
        {84, 127, {10,  19,  27,  35,  42,  49,  56,  62,  69,  75,  81,  87,  93,  99,  105,
                   110, 116, 121, 127, 132, 138, 143, 148, 153, 158, 163, 169, 174, 179, 184,
                   188, 193, 198, 203, 208, 213, 217, 222, 227, 231, 236, 241, 245, 250}},
        {128, 205, {255}},
        {206, 255, {251, 248, 246, 243, 240, 237, 234, 231, 229, 226, 223, 220, 217,
                    214, 211, 208, 205, 202, 199, 196, 193, 190, 187, 184, 181, 178,
                    175, 172, 169, 166, 163, 160, 157, 154, 150, 147, 144, 141, 137,
                    134, 131, 128, 124, 121, 118, 114, 111, 107, 104, 100}},
    };
    static const Troço verde[] = {
        {0, 38, {0}},
        {39, 70, {10,  23,  34,  44,  54,  63,  72,  80,  89,  97,  105, 113, 120, 128, 136, 143,
                  150, 158, 165, 172, 179, 186, 193, 199, 206, 213, 219, 226, 233, 239, 246, 252}},
        {71, 128, {255}},
        {129, 169, {250, 245, 240, 235, 230, 225, 220, 214, 209, 204, 199, 194, 188, 183,
                    178, 172, 167, 162, 156, 150, 145, 139, 133, 128, 122, 116, 110, 104,
                    98,  91,  85,  78,  72,  65,  58,  51,  43,  36,  27,  18,  8}},
        {170, 255, {0}},
    };
    static const Troço azul[] = {
        {0, 25, {97,  104, 111, 118, 124, 131, 137, 144, 150, 157, 163, 169, 175,
                 181, 187, 193, 199, 205, 211, 217, 223, 229, 234, 240, 246, 251}},
        {26, 70, {255}},
        {71, 83, {245, 229, 212, 195, 178, 160, 142, 124, 104, 84, 62, 38, 9}},
        {84, 255, {0}},
    };
    PreencherTroços(t, 0, vermelho);
    PreencherTroços(t, 1, verde);
    PreencherTroços(t, 2, azul);
}

// A count that reached the limit takes row 0. With a limit of 300, n = 280 reads row 255 and n =
// 300 reads row 0.
int LinhaMandelbrot(int n, int limite) {
    const int linha = n == limite ? 0 : n;
    return std::clamp(linha, 0, 255);
}

int LinhaNewton(int k, int desvio) {
    // The C++ % keeps the sign of the dividend, so a negative sum such as -3 gives -3 and is
    // lifted to 252. Row 255 is never returned: k = 250 with offset 20 gives 270 % 255 = 15.
    const int linha = (k + desvio) % 255;
    return linha < 0 ? linha + 255 : linha;
}

// Clamps the row, rounds each stored value with tk::Arredondar and packs the three with RGB; row
// -5 reads row 0 and row 300 reads row 255.
CorRGB CorDaLinha(const TabelaCores& t, int linha) {
    const auto& l = t[std::clamp(linha, 0, 255)];
    return RGB(static_cast<int>(tk::Arredondar(l[0])), static_cast<int>(tk::Arredondar(l[1])),
               static_cast<int>(tk::Arredondar(l[2])));
}
