#pragma once
// Julia sets of the Julia window and of the relation window: z^2 + k by escape
// time (the shared loop of EscapeTime.h) and by inverse iteration, and
// k sen z, k cos z, k exp z. No Qt here.
//
// Per drawing the window builds a Grelha (EscapeTime.h) from its limits and
// size and reads k once; per column x it calls the Coluna... function of its
// function option and colours each row y from the result with the Cor...
// function of its colouring option.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>

#include "complexdynamics/EscapeTime.h"
#include "palettes/Cores.h"
#include "toolkit/core/Aleatorio.h"

namespace dinamica {

// The two colouring options of the Julia window.
enum class CoresJulia {
    LinhasTipo2,  // "Com cores em tempo de escape"
    SemLinhas     // "Com o conjunto colorido" / "Com cores em tempo de escape 2" (k exp z)
};

// ---- z^2 + k by escape time -------------------------------------------------

// The count of the Julia window's z^2 + k loop from z0, limit M. Its escape
// test sees the squares taken before the last step, so the count lags one step
// behind the shared loop: 0 when |z0|^2 >= 4; i + 1 (at most M) when z first
// reaches |z|^2 >= 4 after i >= 1 steps; M when it never does.
int ContagemJulia(double z0r, double z0i, double kr, double ki, int M);

// The same counts for column x of the grid, rows 0..H into contagens[0..H].
void ColunaJulia(const Grelha& g, int x, double kr, double ki, int M, std::span<int> contagens);

// Colour of a z^2 + k pixel with count n under M: LinhasTipo2 gives Cores16
// entry 9 at the limit, entry n mod 16 otherwise; SemLinhas gives the exterior
// colour at the limit and the interior one otherwise.
CorRGB CorJulia(CoresJulia modo, int n, int M, CorRGB interior, CorRGB exterior);

// ---- k sen z and k cos z ----------------------------------------------------

enum class FunçãoTrig { Seno, Coseno };

// One step z -> k sen z (or k cos z), both new parts from the old z, with
// sen z = sin(zr) cosh(zi) + i cos(zr) sinh(zi) and
// cos z = cos(zr) cosh(zi) - i sin(zr) sinh(zi), the hyperbolic parts taken
// from exp(zi) and exp(-zi).
void PassoTrig(FunçãoTrig f, double& zr, double& zi, double kr, double ki);

// Steps of z -> k sen z (or k cos z) from z0: at most M, ending on the step
// whose new z has |Im z| > 10. A step whose imaginary part is beyond the
// doubles (a start far above or below the axis) also ends it.
int ContagemTrig(FunçãoTrig f, double z0r, double z0i, double kr, double ki, int M);

void ColunaTrig(FunçãoTrig f, const Grelha& g, int x, double kr, double ki, int M,
                std::span<int> contagens);

// LinhasTipo2: Cores16 entry n mod 16 (no colour of its own at the limit);
// SemLinhas: exterior when n = M, interior otherwise.
CorRGB CorTrig(CoresJulia modo, int n, int M, CorRGB interior, CorRGB exterior);

// ---- k exp z ----------------------------------------------------------------

// One step z -> k e^z, both new parts from the old z. A new part that leaves
// the doubles (an exponential or a product too large) is not assigned: that
// part keeps the value it had, and the drawing goes on.
void PassoExp(double& zr, double& zi, double kr, double ki);

// The step j (1..M) on which the real part of z -> k e^z first exceeds 20, or
// 0 when it never does within M steps: such a point is not plotted. A start
// so far right that e^z leaves the doubles keeps its real part, and so
// escapes on the first step.
int PassoFugaExp(double z0r, double z0i, double kr, double ki, int M);

// Column x of the grid, rows 0..H into passos[0..H] (0: not plotted). The
// k exp z picture builds its grid with FormaGrelha::Espaçamento. A point of
// row index y is plotted at pixel row H - 1 - y, one row lower than the other
// pictures.
void ColunaExp(const Grelha& g, int x, double kr, double ki, int M, std::span<int> passos);

// Colour of an escaped k exp z point of column x, row index y, escaped on step
// j: LinhasTipo2 gives (|x - y| mod 255, |y - 18| mod 255, (x + y) mod 255),
// SemLinhas Cores16 entry j mod 15.
CorRGB CorExp(CoresJulia modo, int j, int x, int y);

// ---- z^2 + k by inverse iteration -------------------------------------------

// One backward step: z becomes a square root of z - k, the branch chosen by
// the draw R in [0, 1) (R < 0.5 gives the root of angle theta/2 + pi, the other
// the root of angle theta/2 + 2 pi, with pi taken as 3.14159). A step whose
// result is not finite (a k beyond about 1e154) leaves z as it was.
void PassoInverso(double& zr, double& zi, double kr, double ki, float R);

// The last step index for a count M of the Julia window (steps 0..M), held in
// 64 bits so that a large count ends; nothing to do gives -1.
std::int64_t ÚltimoPassoInverso(double M);

// The backward orbit from z = 1 + i: steps i = 0..último, each taking one draw
// from sorteio(); the points of the steps i > omitidos go to desenhar(zr, zi).
// The Julia window passes M and 50 (M - 50 points), the relation window 50000
// and 100 (49900 points). A desenhar that answers a bool ends the orbit where
// it answers false (a drawing whose window has gone).
template <class Desenhar, class Sorteio>
void OrbitaInversa(double kr, double ki, std::int64_t último, std::int64_t omitidos,
                   Desenhar&& desenhar, Sorteio&& sorteio) {
    último = std::min(último, std::numeric_limits<std::int64_t>::max() - 1);
    double zr = 1.0, zi = 1.0;
    for (std::int64_t i = 0; i <= último; ++i) {
        PassoInverso(zr, zi, kr, ki, sorteio());
        if (i > omitidos) {
            if constexpr (std::is_same_v<std::invoke_result_t<Desenhar&, double, double>, bool>) {
                if (!desenhar(zr, zi)) return;
            } else {
                desenhar(zr, zi);
            }
        }
    }
}

// The same with the program's own random source, which it never reseeds.
template <class Desenhar>
void OrbitaInversa(double kr, double ki, std::int64_t último, std::int64_t omitidos,
                   Desenhar&& desenhar) {
    OrbitaInversa(kr, ki, último, omitidos, desenhar, [] { return tk::Rnd(); });
}

// ---- the relation window's fixed drawings -----------------------------------

// Its Mandelbrot picture: z^2 + c over (-1.6, 0.6) x (-1.3, 1.3) with the limit
// 50 (ColunaMandelbrot with VarianteMandel::Normal); its Julia picture by
// escape time: ColunaJulia over (-1.7, 1.7) on both axes with the limit 150;
// its inverse iteration: OrbitaInversa with 50000 and 100.
inline constexpr int LimiteMandelRelação = 50;
inline constexpr int LimiteJuliaRelação = 150;
inline constexpr std::int64_t ÚltimoPassoRelação = 50000;
inline constexpr std::int64_t OmitidosRelação = 100;
inline constexpr std::int64_t OmitidosJulia = 50;

}  // namespace dinamica
