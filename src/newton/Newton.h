#pragma once
// Newton's method for z^n - 1 = 0: the complex arithmetic of one step, the
// step count of a point, the colour modes and the scan of the drawing area.
// No Qt here: the window (Form7) calls these per pixel.
//
// Run-time failures are passed over as the drawing does: a statement whose
// result is not finite (an overflow, a division by zero) leaves its variable
// as it was and the computation goes on with the next statement. No NaN or
// infinity ever reaches a result of these functions.

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "palettes/Paletas.h"

namespace newton {

// The most steps a point takes, and how close two steps must come.
inline constexpr int MáximoPassos = 50;
inline constexpr double Tolerância = 0.001;

// (a + b i) / (c + d i) into outRe, outIm. A part of the divisor that is
// exactly 0 becomes 0.001 first, and that value is written back into the
// caller's c or d.
void DivisãoComplexos(double a, double b, double& c, double& d, double& outRe, double& outIm);

// (a + b i)^n into outRe, outIm. For a whole n >= 2 the result is built by
// n - 1 multiplications by z; a multiplication that overflows leaves the
// output part as it was. Exponents typed while a drawing runs may reach here
// unchecked: a negative or fractional n gives the principal power (outputs
// untouched where it is undefined, as at z = 0), and a whole n above
// `MultiplicaçõesMáximas` is raised by repeated squaring so that a huge degree
// cannot stall the drawing.
void PotênciaComplexos(double a, double b, double n, double& outRe, double& outIm);
inline constexpr double MultiplicaçõesMáximas = 256;

// The exponent field as a step reads it (the plain number reading), when
// that is a whole number of at least 2. The field is re-read while a drawing
// yields; a text that gives nothing here leaves the drawing with the last
// exponent it had, so the power loop never runs a negative or absurd number
// of times.
std::optional<double> ExpoenteVálido(std::string_view texto);

// The fields of the Newton window that one step writes. They live as long as
// the window: a value that a failed statement does not replace is the one
// the previous step (or point, or drawing) left.
struct PassoNewton {
    double PotênciaReal = 0, PotênciaImag = 0;        // z^n, then z^(n-1)
    double NumeradorReal = 0, NumeradorImag = 0;      // (n - 1) z^n + 1
    double DenominadorReal = 0, DenominadorImag = 0;  // n z^(n-1), zero parts made 0.001
    double NovoX = 0, NovoY = 0;                      // the value after the step

    // One step z' = ((n - 1) z^n + 1) / (n z^(n-1)) from z = zx + zy i, into
    // outX, outY (the drawing passes NovoX, NovoY). n is the number in the
    // exponent field at the time of the step.
    void calc(double zx, double zy, double n, double& outX, double& outY);
};

// The constant and the centre of the inversion, read once per drawing from
// `Factor`, `Xzero` and `Yzero`.
struct Inversão {
    double K = 1, X0 = 0, Y0 = 0;
};

// The state of one drawing: the current value z, the last change and the
// inversion's divisor. All start at 0 with each drawing and carry over from
// one point to the next (the centre of the inversion starts from the z that
// the previous point left).
struct EstadoDesenho {
    double zx = 0, zy = 0;
    double Δx = 0, Δy = 0;
    double s = 0;
};

// Start value of the point (x, y): z = x + y i, or under the inversion
// z = K (p - p0) / |p - p0|^2. At the centre itself z is left as it was.
void InícioNormal(EstadoDesenho& e, double x, double y);
void InícioInversão(EstadoDesenho& e, double x, double y, const Inversão& inv);

// Newton steps from e's z until one step moves z by at most 0.001 in both
// parts, or 50 steps: returns the step count, 1 to 50. n is the exponent.
int ContarPassos(PassoNewton& p, EstadoDesenho& e, double n);

// Start value and step count of one point; inv is null for the plain drawing.
int PassosNoPonto(PassoNewton& p, EstadoDesenho& e, double x, double y, double n,
                  const Inversão* inv = nullptr);

// The twenty colour options of the "Cores" frame, named as the options.
enum class ModoCor {
    CorFogo,
    CorAzul,
    CorVermelho,
    CorRoxo,
    CorMulticor,
    CorFogo1,
    CorAzul1,
    CorVermelho1,
    CorRoxo1,
    CorMulticolor1,
    CorFogo2,
    CorAzul2,
    CorVermelho2,
    CorRoxo2,
    CorMulticolor2,
    Cor1,
    Cor2,
    Cor3,
    Cor4,
    Cor5,
};

// Each option's control name and caption, in the order of the enum.
struct OpçãoCor {
    std::string_view nome;
    std::string_view legenda;
    ModoCor modo;
};
extern const std::array<OpçãoCor, 20> OpçõesCor;

// The palette family an option reads, and its row offset (0, 20 or 40).
// "Cor 1" to "Cor 5" read no table: Nenhum, offset 0.
enum class Esquema { Nenhum, Fogo, Azul, Vermelho, Multicor, Roxo };
Esquema EsquemaDoModo(ModoCor m);
int DesvioDoModo(ModoCor m);

// Fills the table with the family's palette, once per drawing before the
// first point; Nenhum leaves the table as it is.
void EncherTabela(Esquema e, TabelaCores& t);

// The colour of a point that took k steps in the mode m: a row of the table
// for the palette options, a formula of k for "Cor 1" to "Cor 5".
CorRGB CorDoPonto(ModoCor m, int k, const TabelaCores& t);

// The window limits as the drawing holds them, in single precision.
struct Limites {
    float Xmín = -3, Xmáx = 3, Ymín = -3, Ymáx = 3;
};

// The scan of the drawing area W x H pixels: columns from left to right,
// each from the bottom (y = Ymín) up; x and y advance by repeated addition of
// dx = (Xmáx - Xmín) / W and dy = (Ymáx - Ymín) / H and a column (the scan)
// ends as soon as y (x) passes its upper limit, so a rounding overshoot drops
// the last point (column). ponto(x, y, column, index in column) runs for each
// point; the point with index i lies on pixel row H - i. fimColuna() runs
// after each column and returns false to stop the scan (the window's yield).
// A degenerate area (W or H below 1, limits not increasing or not finite)
// scans nothing. Returns false when stopped.
template <class Ponto, class FimColuna>
bool VarrerÁrea(const Limites& l, int W, int H, Ponto&& ponto, FimColuna&& fimColuna) {
    const double xMín = l.Xmín, xMáx = l.Xmáx, yMín = l.Ymín, yMáx = l.Ymáx;
    if (W < 1 || H < 1) return true;
    const double dx = (xMáx - xMín) / W;
    const double dy = (yMáx - yMín) / H;
    if (!(std::isfinite(dx) && std::isfinite(dy) && dx > 0 && dy > 0)) return true;
    double x = xMín;
    for (int coluna = 0;; ++coluna) {
        double y = yMín;
        for (int i = 0;; ++i) {
            ponto(x, y, coluna, i);
            const double seguinte = y + dy;
            if (seguinte > yMáx || seguinte == y) break;
            y = seguinte;
        }
        if (!fimColuna()) return false;
        const double seguinte = x + dx;
        if (seguinte > xMáx || seguinte == x) break;
        x = seguinte;
    }
    return true;
}

// The colours of a whole drawing without a window: (W + 1) x (H + 1) pixels,
// row by row from the top, pixel (column, row) at [row * (W + 1) + column].
// Pixels the scan does not reach keep the background colour `fundo`.
struct Desenho {
    Limites limites;
    int W = 627, H = 627;  // the drawing area of the design, 628 x 628 pixels
    double n = 3;
    ModoCor modo = ModoCor::CorMulticor;
    const Inversão* inversão = nullptr;
    CorRGB fundo = RGB(255, 255, 255);
};
std::vector<CorRGB> CalcularDesenho(const Desenho& d);

}  // namespace newton
