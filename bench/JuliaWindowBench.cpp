#include <benchmark/benchmark.h>

#include "complexdynamics/JuliaWindow.h"
#include "toolkit/Programa.h"

// Pictures drawn through the real Julia window, offscreen: one press of
// "Desenhar" to the finished picture (limits reader twice, the scan with a
// yield per column, the end state), on the start-size area of 627 x 627
// pixels, so 628 x 628 points. Compare with BM_JuliaPadrãoCálculoPuro and
// BM_JuliaSenoCálculoPuro, the bare computation of the same points.

namespace {

// `preparar` sets the window up once; each iteration is one drawing.
template <class Preparar>
void DesenharNaJanela(benchmark::State& state, Preparar preparar) {
    Form1& f = tk::Janela<Form1>();
    f.Show();
    tk::ProcessarEventos();
    preparar(f);
    for (auto _ : state) {
        f.GráficoDesenhado = tk::False;
        f.Desenhar->click();
        if (f.GráficoDesenhado != tk::True) state.SkipWithError("the drawing did not finish");
    }
    state.SetItemsProcessed(state.iterations() * 628 * 628);
    f.Unload();
    tk::ProcessarEventos();
}

}  // namespace

// z^2 + k at the window's start: +-1.5, k = -0.48 - 0.53 i, count 150,
// "Com cores em tempo de escape".
static void BM_JuliaPadrãoJanela(benchmark::State& state) {
    DesenharNaJanela(state, [](Form1&) {});
}
BENCHMARK(BM_JuliaPadrãoJanela)->Unit(benchmark::kMillisecond);

// k sen z with the presets of its option: -6.28 to 6.28 by -4.75 to 4.75,
// k = 1 + 0.2 i, count 50.
static void BM_JuliaSenoJanela(benchmark::State& state) {
    DesenharNaJanela(state, [](Form1& f) { f.KapaSenoZ->click(); });
}
BENCHMARK(BM_JuliaSenoJanela)->Unit(benchmark::kMillisecond);
