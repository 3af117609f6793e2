#pragma once
// The escape-time loop that the Mandelbrot, Julia, orbits and relation windows
// share: z is iterated under one of six maps z -> f(z) + c while the count is
// below the limit and |z|^2 < 4. No Qt here.
//
// A window drawing column by column calls, once per drawing, a Grelha for its
// limits and size, then for each column x one Coluna... function, which fills
// the counts of the rows 0..H of that column, and then colours each pixel from
// its count. Counts are exact: each point goes through the same double
// operations as the one-point functions below, in the same order.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "palettes/Cores.h"
#include "palettes/Paletas.h"

namespace dinamica {

// The six maps of the Mandelbrot window (options MandelNormal ... MandelConjQuarta).
enum class VarianteMandel {
    Normal,     // z^2 + c
    Cubo,       // z^3 + c
    Quarta,     // z^4 + c
    Conj,       // (conjugate of z)^2 + c
    ConjCubo,   // (conjugate of z)^3 + c
    ConjQuarta  // (conjugate of z)^4 + c
};

// One step of a variant: both new parts from the old z.
void PassoMandel(VarianteMandel v, double& zr, double& zi, double cr, double ci);

// How each point p of a scan starts:
//   ZeroComCPonto  : z = 0, c = p          (the Mandelbrot pictures)
//   PontoComCFixo  : z = p, c = k fixed    (the Julia pictures of z^2 + k)
//   PontoComCPonto : z = p, c = p          (the orbits window's background)
enum class Início { ZeroComCPonto, PontoComCFixo, PontoComCPonto };

// The shared count: n = 0; while n < limite and zr^2 + zi^2 < 4 (strictly),
// one step and n + 1. The first test passes for z = 0, so a Mandelbrot point
// always takes at least one step. A limit of 0 or less gives 0.
int ContagemEscape(VarianteMandel v, double zr, double zi, double cr, double ci, int limite);

// The Mandelbrot count of c: ContagemEscape from z = 0.
inline int ContagemMandelbrot(VarianteMandel v, double cr, double ci, int limite) {
    return ContagemEscape(v, 0.0, 0.0, cr, ci, limite);
}

// The counts of the points (px, pys[y]) for every y, started as `início` says
// (kr, ki is c for PontoComCFixo and unused otherwise), into contagens[y].
// contagens must hold at least pys.size() values. Several points run
// interleaved so that the processor overlaps their steps; each count is the
// one ContagemEscape gives.
void ContagensColuna(VarianteMandel v, Início início, double px, std::span<const double> pys,
                     double kr, double ki, int limite, std::span<int> contagens);

// How a grid spaces its points: Divisão takes Xmín + x (Xmáx - Xmín) / (W - 1)
// for each point, as most pictures do; Espaçamento takes Xmín + x dx with the
// spacing dx = (Xmáx - Xmín) / (W - 1) computed once, as the k exp z picture
// does. The two differ in the last bits of some points.
enum class FormaGrelha { Divisão, Espaçamento };

// The pixel grid of an escape-time drawing on an area of W x H pixels:
// column x = 0..W and row y = 0..H (both ends included, so (W + 1)(H + 1)
// points) are the point (Xmín + x (Xmáx - Xmín) / (W - 1),
// Ymín + y (Ymáx - Ymín) / (H - 1)). Column W lies one pixel beyond Xmáx and
// row 0 is plotted at pixel row H, both just outside the area. The row values
// are computed once here.
class Grelha {
  public:
    // largura is the area's width W (LarguraEscala), altura its height H
    // (AlturaEscala). An area of one pixel or less in a direction would divide
    // by zero: its divisor is taken as 1.
    Grelha(double xMín, double xMáx, double yMín, double yMáx, double largura, int altura,
           FormaGrelha forma = FormaGrelha::Divisão);

    int ÚltimaColuna() const { return últimaColuna_; }  // W (whole part)
    int ÚltimaLinha() const { return últimaLinha_; }    // H
    double X(int x) const {
        return forma_ == FormaGrelha::Divisão ? xMín_ + x * (xMáx_ - xMín_) / divisorX_
                                              : xMín_ + x * dx_;
    }
    double Y(int y) const { return ys_[static_cast<size_t>(y)]; }
    std::span<const double> Ys() const { return ys_; }

  private:
    double xMín_, xMáx_, divisorX_, dx_;
    FormaGrelha forma_;
    int últimaColuna_, últimaLinha_;
    std::vector<double> ys_;
};

// Counts of column x of a Mandelbrot picture (z from 0, c the grid point),
// rows 0..H into contagens[0..H] (H + 1 values).
void ColunaMandelbrot(VarianteMandel v, const Grelha& g, int x, int limite,
                      std::span<int> contagens);

// The colouring options of the Mandelbrot window; the four schemes (CorFogo,
// CorAzul, CorVermelho, CorMulticor) are one mode, the table filled from the
// scheme before the scan.
enum class CoresMandel { Paleta, LinhasTipo1, LinhasTipo2, SemLinhas };

// The colour of a pixel of column x, row index y (not the plotted row) that
// made n steps under the limit N (n = N is "at the limit"):
//   Paleta      : row 0 of the table at the limit, row n otherwise
//   LinhasTipo1 : interior at the limit, else (x mod 255, y mod 255, (x + y) mod 255)
//   LinhasTipo2 : Cores16 entry n mod 16, at the limit too
//   SemLinhas   : interior at the limit, exterior otherwise
CorRGB CorMandelbrot(CoresMandel modo, int n, int N, int x, int y, const TabelaCores& tabela,
                     CorRGB interior, CorRGB exterior);

// A text of the count field that is a whole number from 1 to 256 (blanks
// around it allowed, "." as the decimal point, an exponent allowed), or
// nothing.
std::optional<int> ContagemVálida(std::string_view texto);

// The iteration limit of a running Mandelbrot drawing. The count field can be
// edited while the drawing yields, and the scan re-reads it; a text that is not
// a whole number from 1 to 256 leaves the last limit that was, so the count
// never leaves the 256 rows of the colour table. The window makes one per
// drawing with the count its limits reader accepted and calls Ler with the
// field's text after each yield.
class LimiteEmVigor {
  public:
    explicit LimiteEmVigor(int inicial) : valor_(inicial) {}
    int Ler(std::string_view texto) {
        if (const auto n = ContagemVálida(texto)) valor_ = *n;
        return valor_;
    }
    int Valor() const { return valor_; }

  private:
    int valor_;
};

}  // namespace dinamica
