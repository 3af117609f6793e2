// The coloured demonstrations of the transformations window and the chaos
// game's automatic run, each through its real window offscreen, beside the
// bare iteration of the same demonstration: the window should cost little
// more than its mathematics.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "chaosgame/JogoCaos.h"
#include "chaosgame/JogoCaosWindow.h"
#include "chaosgame/TransformacoesWindow.h"
#include "toolkit/core/Aleatorio.h"

// The fern's 50000 iterations with their colours, nothing plotted.
static void BM_FolhaCálculoPuro(benchmark::State& state) {
    for (auto _ : state) {
        double soma = 0;
        caos::IterarDemonstração(
            caos::DemoFolha, [] { return tk::Rnd(); },
            [&](float X, float Y, CorRGB cor) { soma += X + Y + cor; });
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * caos::DemoFolha.pontos);
}
BENCHMARK(BM_FolhaCálculoPuro)->Unit(benchmark::kMillisecond);

// The fern from the click to the finished picture, both pictures plotted.
static void BM_FolhaJanela(benchmark::State& state) {
    Form12& f = tk::Janela<Form12>();
    f.Show();
    QApplication::processEvents();
    for (auto _ : state) f.Folha1->click();
    state.SetItemsProcessed(state.iterations() * caos::DemoFolha.pontos);
    f.Unload();
}
BENCHMARK(BM_FolhaJanela)->Unit(benchmark::kMillisecond);

// The chaos game's 100000 automatic steps, yielding as it goes.
static void BM_JogoCaosAutomático(benchmark::State& state) {
    Form11& f = tk::Janela<Form11>();
    f.Show();
    QApplication::processEvents();
    for (auto _ : state) f.Automático->click();
    state.SetItemsProcessed(state.iterations() * 100000);
    f.Unload();
}
BENCHMARK(BM_JogoCaosAutomático)->Unit(benchmark::kMillisecond);
