#pragma once
// Iterated function systems drawn by random iteration: the map, branch and
// preset records, the catalogue of presets and the iterations that turn a
// preset into points. No Qt here: the window plots what these produce.

#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace ifs {

// Hands a plotted point to `marcar`, which may answer whether the iteration
// goes on: false stops it there. A `marcar` that answers nothing never stops it.
template <class Marcar>
bool Entregar(Marcar& marcar, float X, float Y) {
    if constexpr (std::is_void_v<std::invoke_result_t<Marcar&, float, float>>) {
        marcar(X, Y);
        return true;
    } else {
        return static_cast<bool>(marcar(X, Y));
    }
}

// One map of the plane, in the affine form (a, b, c, d, e, f) or in the
// rotation form (r, s, θ, φ, e, f) with the angles in radians as stored.
struct TransformaçãoAfim {
    enum class Forma { Afim, Rotação };
    Forma forma = Forma::Afim;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    double r = 0, s = 0, θ = 0, φ = 0;

    static constexpr TransformaçãoAfim Afim(double a, double b, double c, double d, double e,
                                            double f) {
        return {Forma::Afim, a, b, c, d, e, f};
    }
    static constexpr TransformaçãoAfim Rotação(double r, double s, double θ, double φ, double e,
                                               double f) {
        TransformaçãoAfim t{Forma::Rotação};
        t.r = r, t.s = s, t.θ = θ, t.φ = φ, t.e = e, t.f = f;
        return t;
    }
};

// The six coefficients of a map in the affine form. For the rotation form,
// a = r cos θ, b = -(s sin φ), c = r sin θ, d = s cos φ: (a x + b y) + e is
// then the same double as (r cos θ) x - (s sin φ) y + e.
struct Coeficientes {
    double a, b, c, d, e, f;
};
Coeficientes CoeficientesDe(const TransformaçãoAfim& t);

// The image of (x, y), both coordinates from the old x and y.
inline void Aplicar(const Coeficientes& k, double& x, double& y) {
    const double nx = (k.a * x + k.b * y) + k.e;
    const double ny = (k.c * x + k.d * y) + k.f;
    x = nx;
    y = ny;
}

// One branch: the map applies when the draw r lies in SorteioMín..SorteioMáx.
struct RamoIFS {
    short SorteioMín, SorteioMáx;
    TransformaçãoAfim Mapa;
};

enum class Semente {
    Relógio,       // the generator takes a seed from the clock by itself
    Temporizador,  // the generator is reseeded with the seconds since midnight
};

struct Janela {
    double X1, Y1, X2, Y2;  // left, top, right, bottom
};

struct ExemploIFS {
    std::string_view Botão;  // the picture button's control name
    std::string_view Dica;   // its tool tip
    short PáginaExemplos, Linha, Coluna;
    ifs::Janela Janela;
    double x0, y0;  // PontoInicial
    double EscalaX, DeslocamentoX, EscalaY, DeslocamentoY;
    ifs::Semente Semente;
    std::span<const RamoIFS> Ramificações;
    std::int32_t PontosIgnorados = 100;
};

// Every affine preset of both pages, in page order (row by row).
std::span<const ExemploIFS> Catálogo();
// The preset whose button is `botão`; null when there is none.
const ExemploIFS* Exemplo(std::string_view botão);

// The buttons of the pages that have no record of their own.
struct OutroBotão {
    enum class Acção {
        FolhaDeitada,       // Folha1 with its axes exchanged
        Arbusto,            // Planta in its window halved
        Arbusto2,           // Planta in its window quartered
        MandelCincoPontos,  // the non-affine presets
        StarJulia1,
        StarJulia2,
        Nenhuma,  // no drawing attached
    };
    std::string_view Botão, Dica;
    short PáginaExemplos, Linha, Coluna;
    Acção acção;
};
std::span<const OutroBotão> OutrosBotões();

// Windows of the Planta drawing while Arbusto or Arbusto2 is set.
constexpr Janela Metade(Janela j) {
    return {j.X1 / 2, j.Y1 / 2, j.X2 / 2, j.Y2 / 2};
}
constexpr Janela Quarto(Janela j) {
    return {j.X1 / 4, j.Y1 / 4, j.X2 / 4, j.Y2 / 4};
}

// The whole number r = Int(100 u), 0 to 99, of a draw u in [0, 1).
inline int SorteioDe(float u) {
    const int r = static_cast<int>(std::floor(static_cast<double>(u) * 100.0));
    return r < 0 ? 0 : (r > 99 ? 99 : r);
}

// The number of iterations of a count N: its whole part, none below 1.
// Counts beyond 2^62 are taken as 2^62, which no drawing reaches anyway.
std::uint64_t Iterações(double n);

// The seconds elapsed since midnight, local time, with their fraction.
float SegundosDesdeMeiaNoite();

// The random iteration of a preset: N iterations from its start point, one
// draw per iteration; each branch whose range holds the draw maps the point
// in list order (a draw held by no range leaves it in place); from iteration
// PontosIgnorados + 1 on, `marcar(X, Y)` receives the plotted point in
// single precision (the plot coordinates exchanged when `trocarEixos`) and
// may stop the iteration by answering false.
template <class Sorteio, class Marcar>
void IterarExemplo(const ExemploIFS& ex, std::uint64_t n, Sorteio&& sorteio, Marcar&& marcar,
                   bool trocarEixos = false) {
    // For each draw, the branches that take it, in list order.
    Coeficientes k[16];
    std::uint16_t ramosDe[100] = {};  // bit j set: branch j holds r
    const std::size_t nr = ex.Ramificações.size() < 16 ? ex.Ramificações.size() : 16;
    for (std::size_t j = 0; j < nr; ++j) {
        const RamoIFS& ramo = ex.Ramificações[j];
        k[j] = CoeficientesDe(ramo.Mapa);
        for (int r = ramo.SorteioMín < 0 ? 0 : ramo.SorteioMín; r <= ramo.SorteioMáx && r <= 99;
             ++r)
            ramosDe[r] = static_cast<std::uint16_t>(ramosDe[r] | (1u << j));
    }
    double x = ex.x0, y = ex.y0;
    const std::uint64_t ignorados =
        ex.PontosIgnorados < 0 ? 0 : static_cast<std::uint64_t>(ex.PontosIgnorados);
    for (std::uint64_t i = 1; i <= n; ++i) {
        unsigned m = ramosDe[SorteioDe(sorteio())];
        for (unsigned j = 0; m; ++j, m >>= 1)
            if (m & 1u) Aplicar(k[j], x, y);
        if (i > ignorados) {
            const auto X = static_cast<float>(ex.EscalaX * x + ex.DeslocamentoX);
            const auto Y = static_cast<float>(ex.EscalaY * y + ex.DeslocamentoY);
            if (!(trocarEixos ? Entregar(marcar, Y, X) : Entregar(marcar, X, Y))) return;
        }
    }
}

// ---------------------------------------------------------------- non-affine presets

// Their windows; each sets its points from iteration PontosIgnoradosNãoAfins + 1 on.
constexpr Janela JanelaMandelCincoPontos{-4, 3, 3, -3};
constexpr Janela JanelaStarJulia1{-1, 2, 3, -4};
constexpr Janela JanelaStarJulia2{-1, 4, 3, -2};
constexpr int PontosIgnoradosNãoAfins = 10;

// The state of the five-point Mandelbrot preset: the current point.
struct MandelCincoPontos {
    double X = 0, Y = 0;
    // Iteration i with the draws r and s.
    void Passo(std::uint64_t i, float r, float s);
};

// The state of the two star presets: current point, last new point and angle.
struct EstrelaJulia {
    double x = 0.25, y = 0, xn = 0, yn = 0, θ = 0;
    // StarJulia1, with the draw r.
    void Passo1(float r);
    // StarJulia2, with the draws r and s.
    void Passo2(float r, float s);
};

// N iterations of each, with `marcar(X, Y)` from the eleventh on (false stops them).
template <class Sorteio, class Marcar>
void IterarMandelCincoPontos(std::uint64_t n, Sorteio&& sorteio, Marcar&& marcar) {
    MandelCincoPontos p;
    for (std::uint64_t i = 1; i <= n; ++i) {
        const float r = sorteio();
        const float s = sorteio();
        p.Passo(i, r, s);
        if (i > PontosIgnoradosNãoAfins &&
            !Entregar(marcar, static_cast<float>(p.X), static_cast<float>(p.Y)))
            return;
    }
}

template <class Sorteio, class Marcar>
void IterarStarJulia(int qual, std::uint64_t n, Sorteio&& sorteio, Marcar&& marcar) {
    EstrelaJulia p;
    for (std::uint64_t i = 1; i <= n; ++i) {
        if (qual == 1) {
            p.Passo1(sorteio());
        } else {
            const float r = sorteio();
            const float s = sorteio();
            p.Passo2(r, s);
        }
        if (i > PontosIgnoradosNãoAfins &&
            !Entregar(marcar, static_cast<float>(p.x), static_cast<float>(p.y)))
            return;
    }
}

}  // namespace ifs
