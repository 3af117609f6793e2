// The lesson windows: loading the sequences window (its pages are composed
// once per run and kept, its stage pictures drawn at every load) and one
// example, which shows pictures and writes labels and must cost next to
// nothing beside it.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "lessons/SucessoesWindow.h"

static void BM_SucessoesCarregar(benchmark::State& state) {
    Form14& f = tk::Janela<Form14>();
    for (auto _ : state) {
        f.Show();
        QApplication::processEvents();
        f.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_SucessoesCarregar)->Unit(benchmark::kMillisecond);

static void BM_SucessoesExemplo(benchmark::State& state) {
    Form14& f = tk::Janela<Form14>();
    f.Show();
    QApplication::processEvents();
    int k = 1;
    for (auto _ : state) {
        f.Option_Click(k);
        k = k % 8 + 1;
    }
    f.Unload();
}
BENCHMARK(BM_SucessoesExemplo)->Unit(benchmark::kMicrosecond);
