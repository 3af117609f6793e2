#include <benchmark/benchmark.h>

#include "newton/Newton.h"

// The default drawing (z^3 - 1, limits -3 to 3, 628 x 628 pixels) computed
// without a window: the arithmetic, the step counts and the colours alone.
static void BM_NewtonCálculoPuro(benchmark::State& state) {
    newton::Desenho d;
    d.modo = static_cast<newton::ModoCor>(state.range(0));
    for (auto _ : state) {
        auto cores = newton::CalcularDesenho(d);
        benchmark::DoNotOptimize(cores.data());
    }
    state.SetItemsProcessed(state.iterations() * (d.W + 1) * (d.H + 1));
}
BENCHMARK(BM_NewtonCálculoPuro)
    ->Arg(static_cast<int>(newton::ModoCor::CorMulticor))
    ->Arg(static_cast<int>(newton::ModoCor::Cor1))
    ->Unit(benchmark::kMillisecond);

// The same picture under the inversion with the design's constant and centre.
static void BM_NewtonCálculoPuroInversão(benchmark::State& state) {
    const newton::Inversão inversão{1, 0, 0};
    newton::Desenho d;
    d.inversão = &inversão;
    for (auto _ : state) {
        auto cores = newton::CalcularDesenho(d);
        benchmark::DoNotOptimize(cores.data());
    }
    state.SetItemsProcessed(state.iterations() * (d.W + 1) * (d.H + 1));
}
BENCHMARK(BM_NewtonCálculoPuroInversão)->Unit(benchmark::kMillisecond);
