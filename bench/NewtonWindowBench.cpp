// The default Newton picture (z^3 - 1, limits -3 to 3, 628 x 628, "Multicor")
// drawn through the real window offscreen, from the click to the finished
// picture. Compare with BM_NewtonCálculoPuro (NewtonBench.cpp), the same
// pixels computed without a window: the window may cost at most 1.5 times it.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "newton/NewtonWindow.h"

static void BM_NewtonJanela(benchmark::State& state) {
    Form7& f = tk::Janela<Form7>();
    f.Show();
    QApplication::processEvents();
    for (auto _ : state) {
        f.Newton->click();
        benchmark::DoNotOptimize(f.GráficoDesenhado);
    }
    state.SetItemsProcessed(state.iterations() * 628 * 628);
    f.Unload();
}
BENCHMARK(BM_NewtonJanela)->Unit(benchmark::kMillisecond);
