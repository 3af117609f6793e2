// The longest example of the L-systems window (caption "12", 30427
// characters) drawn through the real window, from the click to the finished
// picture, against its rewriting and turtle walk alone; and a runaway count
// of passes, whose length is counted and of whose string only the first
// 32767 characters, all that the walk reads, are built.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "lsystems/LSistemas.h"
#include "lsystems/LSistemasWindow.h"

static void BM_LSistemaExemplo12Janela(benchmark::State& state) {
    Form9& f = tk::Janela<Form9>();
    f.Show();
    QApplication::processEvents();
    f.Option12_Click();
    for (auto _ : state) {
        f.Desenhar->click();
        benchmark::DoNotOptimize(f.PosX);
    }
    f.Unload();
}
BENCHMARK(BM_LSistemaExemplo12Janela)->Unit(benchmark::kMillisecond);

static void BM_LSistemaExemplo12Cálculo(benchmark::State& state) {
    std::vector<lsistemas::Segmento> segmentos;
    for (auto _ : state) {
        const lsistemas::Reescrita r = lsistemas::Reescrever(u"F+F+F+F", u"F+F-F-FF+F+F-F", 4);
        lsistemas::Tartaruga t;
        t.PosX = 180;
        t.PosY = 440;
        t.PassoY = -1;
        segmentos.clear();
        t.Percorrer(r.resultado, {.Redução = 1, .AngPos = 90, .AngNeg = -90}, segmentos);
        benchmark::DoNotOptimize(segmentos.data());
    }
}
BENCHMARK(BM_LSistemaExemplo12Cálculo)->Unit(benchmark::kMillisecond);

// A rule with five F, whose length stops at the 64-bit count after 26 passes,
// and one with a single F, which makes all 32767 passes one level deeper.
static void BM_LSistemaMuitosPasses(benchmark::State& state) {
    const std::u16string_view regra = state.range(0) == 0 ? u"F[+F]F[-F]F" : u"F+";
    for (auto _ : state) {
        const lsistemas::Reescrita r = lsistemas::Reescrever(u"F", regra, 32767);
        benchmark::DoNotOptimize(r.resultado.data());
    }
}
BENCHMARK(BM_LSistemaMuitosPasses)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
