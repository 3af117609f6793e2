#pragma once
// The orbits window's arithmetic: one step of the orbits of cos(x) and sqr(x)
// on the number line, one step of z^2 + c in the plane with its overflow
// checks, and the scan of its Mandelbrot background (the shared escape-time
// loop of EscapeTime.h). No Qt here.

#include <optional>
#include <vector>

namespace dinamica {

// One step of a real orbit from v: the dot goes to `ponto` (f(v) at full
// precision) and the field receives `campo`, f(v) rounded to 6 decimals
// (halves to even), from which the next step starts.
struct PassoReal {
    double ponto;
    double campo;
};

PassoReal PassoCoseno(double v);

// The square root has no real value below 0: a negative start gives nothing
// and the window refuses the step.
std::optional<PassoReal> PassoRaiz(double v);

// Why a step of the complex orbit fails.
enum class FalhaÓrbita {
    Nenhuma,
    Transbordo,    // the new z is beyond the range of a double (computed, nothing to plot)
    ForaDoAlcance  // a part of the new z exceeds 3.4028235E+38 and cannot be plotted
};

// One step z -> z^2 + c from z = zr + zi i (the numbers in a and b on the first
// step, those shown in c and d later) with c = a + b i.
struct PassoComplexo {
    double zr, zi;  // the new z, full precision (the point to plot)
    FalhaÓrbita falha;
    double zrMostrado;  // zr rounded to 3 decimals, for the label c
    double ziMostrado;  // zi rounded to 3 decimals, for the label d
    double módulo;      // |new z| rounded to 3 decimals, for Módulo2
};

PassoComplexo PassoOrbitaComplexa(double zr, double zi, double a, double b);

// |a + b i| rounded to 3 decimals (Módulo1).
double MóduloArredondado(double a, double b);

// The Mandelbrot background: 664 columns from X = -1.6 by steps of 2.2/663
// and, in each, 664 rows from Y = 1.3 by steps of -2.6/663, the steps added
// each time. A point p is painted when the shared loop from z = p with c = p
// reaches the limit 50, that is when z0 = p, z1, ..., z49 all have |z|^2 < 4.
inline constexpr int LadoFundo = 664;
inline constexpr int LimiteFundo = 50;

std::vector<double> ColunasFundo();  // the 664 values of X
std::vector<double> LinhasFundo();   // the 664 values of Y

// Whether each row of the column at X is painted, into pintado[0..663].
void ColunaFundo(double X, const std::vector<double>& linhas, std::vector<bool>& pintado);

// The whole scan, column by column and top row first: pintar(X, Y) for every
// painted point, in the order the window plots them.
template <class Pintar>
void DesenharFundo(Pintar&& pintar) {
    const std::vector<double> xs = ColunasFundo(), ys = LinhasFundo();
    std::vector<bool> pintado;
    for (const double X : xs) {
        ColunaFundo(X, ys, pintado);
        for (size_t y = 0; y < ys.size(); ++y)
            if (pintado[y]) pintar(X, ys[y]);
    }
}

}  // namespace dinamica
