/*
 * Computes escape-time counts for six polynomial maps, one point at a time or a whole column at a
 * time, and also builds pixel grids, picks pixel colours and checks the count field's text. Passo
 * holds each map's step arithmetic as a template. Contagem and Coluna both run it behind the same
 * strict |z|^2 < 4 test, so a column's counts equal the one-point counts. PorVariante turns the
 * runtime variant into a template argument once per call, and every public entry point goes
 * through it. Grelha computes the row values once, and ColunaMandelbrot passes them to
 * ContagensColuna as the column's ys.
 */
#include "complexdynamics/EscapeTime.h"

#include <cctype>
#include <cmath>
#include <type_traits>

#include "toolkit/core/Numeros.h"

namespace dinamica {

namespace {

// One step from z = zr + zi i, with x2 = zr^2 and y2 = zi^2 already taken for
// the escape test. The conjugate forms are the plain ones with the imaginary
// part's sign turned, which is exact.
template <VarianteMandel V>
inline void Passo(double& zr, double& zi, double x2, double y2, double cr, double ci) {
    double nr, ni;
    if constexpr (V == VarianteMandel::Normal || V == VarianteMandel::Conj) {
        // For a map such as z^2 the real part reuses the squares the caller took for the test, so
        // no product is formed twice.
        nr = x2 - y2 + cr;
        const double im = 2 * zr * zi;
        ni = (V == VarianteMandel::Normal ? im : -im) + ci;
    } else if constexpr (V == VarianteMandel::Cubo || V == VarianteMandel::ConjCubo) {
        // Real part of z^3 is zr^3 - 3 zr zi^2 and imaginary part 3 zr^2 zi - zi^3, both written
        // with the squares x2 and y2.
        nr = zr * x2 - 3 * zr * y2 + cr;
        const double im = 3 * x2 * zi - zi * y2;
        ni = (V == VarianteMandel::Cubo ? im : -im) + ci;
    } else {
        // Quartic: real zr^4 - 6 zr^2 zi^2 + zi^4, imaginary 4 zr^3 zi - 4 zr zi^3; the grouping
        // is part of what makes column and single-point counts agree bit for bit.
        nr = x2 * x2 - 6 * x2 * y2 + y2 * y2 + cr;
        const double im = 4 * (zr * x2) * zi - 4 * zr * (zi * y2);
        ni = (V == VarianteMandel::Quarta ? im : -im) + ci;
    }
    // Both new parts are computed before either is stored, since the imaginary part needs the old
    // zr.
    zr = nr;
    zi = ni;
}

template <VarianteMandel V>
int Contagem(double zr, double zi, double cr, double ci, int limite) {
    int n = 0;
    while (n < limite) {
        const double x2 = zr * zr, y2 = zi * zi;
        // Written as a negation so that a NaN modulus also stops the loop. Example: z = 0, c = 2
        // passes once (0 < 4), steps to z = 2, then 4 < 4 fails, giving 1.
        if (!(x2 + y2 < 4.0)) break;
        Passo<V>(zr, zi, x2, y2, cr, ci);
        ++n;
    }
    return n;
}

// The points of a column run in a few interleaved lanes: each lane takes the
// next point as soon as its own one is done, so the lanes stay busy and their
// steps, being independent, overlap in the processor's pipelines.
constexpr int Vias = 5;

template <VarianteMandel V, Início I>
void Coluna(double px, std::span<const double> pys, double kr, double ki, int limite,
            std::span<int> contagens) {
    const int total = static_cast<int>(pys.size());
    double zr[Vias], zi[Vias], cr[Vias], ci[Vias];
    int n[Vias], linha[Vias];
    // próxima is the next row to hand out; activas counts lanes still holding a row, and the main
    // loop ends when it reaches zero.
    int próxima = 0, activas = 0;

    const auto carregar = [&](int l) {
        const int y = próxima++;
        const double py = pys[static_cast<size_t>(y)];
        linha[l] = y;
        n[l] = 0;
        if constexpr (I == Início::ZeroComCPonto) {
            zr[l] = 0.0, zi[l] = 0.0, cr[l] = px, ci[l] = py;
        } else if constexpr (I == Início::PontoComCFixo) {
            zr[l] = px, zi[l] = py, cr[l] = kr, ci[l] = ki;
        } else {
            zr[l] = px, zi[l] = py, cr[l] = px, ci[l] = py;
        }
    };
    // With fewer rows than lanes (say 3 rows), lanes 3 and 4 start idle.
    for (int l = 0; l < Vias; ++l) {
        if (próxima < total) {
            carregar(l);
            ++activas;
        } else {
            // An idle lane: never passes the test.
            linha[l] = -1, n[l] = limite, zr[l] = zi[l] = cr[l] = ci[l] = 0.0;
        }
    }
    while (activas > 0) {
        for (int l = 0; l < Vias; ++l) {
            const double x2 = zr[l] * zr[l], y2 = zi[l] * zi[l];
            // Same test and same step as Contagem, so each row's count does not depend on which
            // lane ran it or when.
            if (n[l] < limite && x2 + y2 < 4.0) {
                Passo<V>(zr[l], zi[l], x2, y2, cr[l], ci[l]);
                ++n[l];
            } else if (linha[l] >= 0) {
                // Counts are stored by row index, so rows may finish in any order.
                contagens[static_cast<size_t>(linha[l])] = n[l];
                if (próxima < total) {
                    carregar(l);
                } else {
                    // n = limite keeps the retired lane failing the step test on every later pass.
                    linha[l] = -1, n[l] = limite;
                    --activas;
                }
            }
        }
    }
}

// Calls f with the variant as a compile-time constant, so that the loops are
// compiled once per map and dispatched once per call, not once per step.
template <class F>
decltype(auto) PorVariante(VarianteMandel v, F&& f) {
    using V = VarianteMandel;
    switch (v) {
        case V::Cubo:
            return f(std::integral_constant<V, V::Cubo>{});
        case V::Quarta:
            return f(std::integral_constant<V, V::Quarta>{});
        case V::Conj:
            return f(std::integral_constant<V, V::Conj>{});
        case V::ConjCubo:
            return f(std::integral_constant<V, V::ConjCubo>{});
        case V::ConjQuarta:
            return f(std::integral_constant<V, V::ConjQuarta>{});
        // Normal breaks out to the final return, which also serves any value outside the listed
        // cases.
        case V::Normal:
            break;
    }
    return f(std::integral_constant<V, V::Normal>{});
}

}  // namespace

void PassoMandel(VarianteMandel v, double& zr, double& zi, double cr, double ci) {
    const double x2 = zr * zr, y2 = zi * zi;
    PorVariante(v, [&](auto V) { Passo<decltype(V)::value>(zr, zi, x2, y2, cr, ci); });
}

int ContagemEscape(VarianteMandel v, double zr, double zi, double cr, double ci, int limite) {
    return PorVariante(
        v, [&](auto V) { return Contagem<decltype(V)::value>(zr, zi, cr, ci, limite); });
}

void ContagensColuna(VarianteMandel v, Início início, double px, std::span<const double> pys,
                     double kr, double ki, int limite, std::span<int> contagens) {
    // Trims the points to the output's size so that Coluna never writes past contagens.
    if (contagens.size() < pys.size()) pys = pys.first(contagens.size());
    PorVariante(v, [&](auto V) {
        switch (início) {
            case Início::ZeroComCPonto:
                return Coluna<decltype(V)::value, Início::ZeroComCPonto>(px, pys, kr, ki, limite,
                                                                         contagens);
            case Início::PontoComCFixo:
                return Coluna<decltype(V)::value, Início::PontoComCFixo>(px, pys, kr, ki, limite,
                                                                         contagens);
            case Início::PontoComCPonto:
                return Coluna<decltype(V)::value, Início::PontoComCPonto>(px, pys, kr, ki, limite,
                                                                          contagens);
        }
    });
}

Grelha::Grelha(double xMín, double xMáx, double yMín, double yMáx, double largura, int altura,
               FormaGrelha forma)
    : xMín_(xMín),
      xMáx_(xMáx),
      divisorX_(largura - 1 > 0 ? largura - 1 : 1.0),
      dx_((xMáx - xMín) / divisorX_),
      forma_(forma),
      últimaColuna_(largura > 0 ? static_cast<int>(std::floor(largura)) : 0),
      últimaLinha_(altura > 0 ? altura : 0) {
    const double divisorY = altura - 1 > 0 ? static_cast<double>(altura - 1) : 1.0;
    const double dy = (yMáx - yMín) / divisorY;
    // H + 1 values: with yMín = 0, yMáx = 1, altura = 3 the divisor is 2 and ys is 0, 0.5, 1, 1.5,
    // the last beyond yMáx.
    ys_.resize(static_cast<size_t>(últimaLinha_) + 1);
    for (int y = 0; y <= últimaLinha_; ++y)
        ys_[static_cast<size_t>(y)] =
            forma == FormaGrelha::Divisão ? yMín + y * (yMáx - yMín) / divisorY : yMín + y * dy;
}

void ColunaMandelbrot(VarianteMandel v, const Grelha& g, int x, int limite,
                      std::span<int> contagens) {
    ContagensColuna(v, Início::ZeroComCPonto, g.X(x), g.Ys(), 0.0, 0.0, limite, contagens);
}

CorRGB CorMandelbrot(CoresMandel modo, int n, int N, int x, int y, const TabelaCores& tabela,
                     CorRGB interior, CorRGB exterior) {
    const bool noLimite = n == N;
    switch (modo) {
        case CoresMandel::Paleta:
            return CorDaLinha(tabela, LinhaMandelbrot(n, N));
        case CoresMandel::LinhasTipo1:
            // A channel value stays within 0..254 as long as x and y are not negative.
            return noLimite ? interior : RGB(x % 255, y % 255, (x + y) % 255);
        case CoresMandel::LinhasTipo2:
            return Cores16[static_cast<size_t>(n % 16)];
        case CoresMandel::SemLinhas:
            return noLimite ? interior : exterior;
    }
    // Reached only for a modo outside the four listed cases.
    return exterior;
}

std::optional<int> ContagemVálida(std::string_view texto) {
    const auto número = tk::NúmeroDoTexto(texto);
    if (!número) return std::nullopt;
    const double v = *número;
    // NaN fails v == floor(v) and an infinity fails the range test, so neither comes back.
    // Example: "3.0" gives 3, "2.5" and "300" give nothing.
    if (v != std::floor(v) || v < 1 || v > 256) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace dinamica
