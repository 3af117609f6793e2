// The attractors drawn through the real window offscreen, from the click to
// the last point: each point is computed, plotted and followed by a yield,
// so the cost per point is that of the yield and the plot. Compare with
// BM_AtractorCálculoPuro, the same orbit without a window.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "attractors/Atractores.h"
#include "attractors/AtractoresWindow.h"

static void BM_AtractorCálculoPuro(benchmark::State& state) {
    atractores::Ponto p{0, 0};
    for (auto _ : state) {
        for (int i = 0; i < 20000; ++i) {
            p = atractores::DeJong(-0.52, -2.083, 0.718, -2.403, p);
            benchmark::DoNotOptimize(p);
        }
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_AtractorCálculoPuro)->Unit(benchmark::kMicrosecond);

// De Jong with its design values, 20000 points, every one into the
// persistent image.
static void BM_AtractorDeJongJanela(benchmark::State& state) {
    Form16& f = tk::Janela<Form16>();
    f.Show();
    QApplication::processEvents();
    f.DeJong->click();
    for (auto _ : state) {
        f.ApagarGráfico->click();
        f.Desenhar->click();
        benchmark::DoNotOptimize(f.XActual);
    }
    state.SetItemsProcessed(state.iterations() * 20000);
    f.Unload();
}
BENCHMARK(BM_AtractorDeJongJanela)->Unit(benchmark::kMillisecond);

// The butterfly: 100001 points of width 3 in colours of their own.
static void BM_AtractorBorboletaJanela(benchmark::State& state) {
    Form16& f = tk::Janela<Form16>();
    f.Show();
    QApplication::processEvents();
    f.Borboleta->click();
    for (auto _ : state) {
        f.ApagarGráfico->click();
        f.Desenhar->click();
        benchmark::DoNotOptimize(f.XActual);
    }
    state.SetItemsProcessed(state.iterations() * 100001);
    f.Unload();
}
BENCHMARK(BM_AtractorBorboletaJanela)->Unit(benchmark::kMillisecond);
