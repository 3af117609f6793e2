// The Barnsley fern at the default count of 100000 iterations: computed
// alone (the random draws and the maps) and drawn through the real window
// offscreen, from the click to the finished picture on both pictures.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "ifs/Ifs.h"
#include "ifs/IfsWindow.h"
#include "toolkit/core/Aleatorio.h"

static void BM_IfsFetoCálculo(benchmark::State& state) {
    const ifs::ExemploIFS& feto = *ifs::Exemplo("FetoBarnsley");
    for (auto _ : state) {
        tk::Randomize();
        float soma = 0;
        ifs::IterarExemplo(
            feto, 100000, [] { return tk::Rnd(); }, [&](float X, float Y) { soma += X + Y; });
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_IfsFetoCálculo)->Unit(benchmark::kMillisecond);

static void BM_IfsFetoJanela(benchmark::State& state) {
    Form10& f = tk::Janela<Form10>();
    f.Show();
    QApplication::processEvents();
    QAbstractButton* feto = f.Frame1->findChild<QAbstractButton*>("FetoBarnsley");
    for (auto _ : state) {
        feto->click();
        benchmark::DoNotOptimize(f.Picture1.data());
    }
    state.SetItemsProcessed(state.iterations() * 100000);
    f.Unload();
}
BENCHMARK(BM_IfsFetoJanela)->Unit(benchmark::kMillisecond);
