#pragma once
// The five colour tables that the Mandelbrot and Newton drawings index by
// iteration count, and the rules that turn a count into a row and a row into
// a colour. No Qt here.

#include <array>

#include "palettes/Cores.h"

// 256 rows (0 to 255) by 3 columns (0 red, 1 green, 2 blue), read t[row][column].
// Every value a builder writes is a whole number from 0 to 255.
using TabelaCores = std::array<std::array<double, 3>, 256>;

// Builders: each overwrites all 768 cells of the table with its scheme.
void PaletaFogo(TabelaCores& t);      // black, grey, red, yellow, white, orange, dark red, grey
void PaletaAzul(TabelaCores& t);      // black, blue, sky blue, white, cyan, blue, black, dark blues
void PaletaVermelho(TabelaCores& t);  // black row 0, then three cosine waves of period 255
void PaletaMulticor(TabelaCores& t);  // 21 colour stops 12.8 rows apart
void PaletaRoxo(TabelaCores& t);      // saturated hues from purple to red, then darkening red

// Quarter-step ramp of the Fogo and Azul tables: row a + k between the stops
// (a, p) and (b, q) holds p + 4 * T((q - p) / 4 * k / (b - a)), T dropping the
// fraction toward zero. Stop values are multiples of 4.
int RampaQuartos(int a, int p, int b, int q, int linha);

// The Vermelho wave W(k) = 127.5 + 127.5 cos(2 pi (k - 59.5) / 255), rounded.
int OndaVermelho(int k);

// Row of a Mandelbrot pixel that made n iterations under the limit L: 0 for a
// point that reached the limit, n otherwise. A row beyond the table (a limit
// above 256 typed while a drawing runs) reads the last row, never past it.
int LinhaMandelbrot(int n, int limite);

// Row of a Newton pixel that took k steps, for a colour option with the row
// offset 0, 20 or 40: (k + offset) mod 255.
int LinhaNewton(int k, int desvio);

// The colour of a row: red + 256 green + 65536 blue, each value rounded to an
// integer (halves to even). A row outside 0 to 255 reads the nearest end row.
CorRGB CorDaLinha(const TabelaCores& t, int linha);
