#include <benchmark/benchmark.h>

#include <QApplication>

#include "complexdynamics/MandelbrotWindow.h"
#include "toolkit/Programa.h"

// The default picture drawn through the real Mandelbrot window, offscreen:
// one press of " Desenhar" to the finished picture (limits reader, colour
// table, scan with a yield per column, end state). Variant "Mandelbrot",
// limits -1.6, 0.6, -1.3, 1.3, count 150, scheme Fogo, area 627 x 627 pixels,
// so 628 x 628 points. Compare with BM_MandelbrotPadrãoCálculoPuro, the bare
// computation of the same points.
static void BM_MandelbrotPadrãoJanela(benchmark::State& state) {
    Form2& f = tk::Janela<Form2>();
    f.Show();
    tk::ProcessarEventos();
    for (auto _ : state) {
        f.DesenharMandelbrot->click();
        if (f.GráficoDesenhado != tk::True) state.SkipWithError("the drawing did not finish");
    }
    state.SetItemsProcessed(state.iterations() * 628 * 628);
    f.Unload();
    tk::ProcessarEventos();
}
BENCHMARK(BM_MandelbrotPadrãoJanela)->Unit(benchmark::kMillisecond);
