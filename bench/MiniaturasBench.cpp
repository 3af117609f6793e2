#include <benchmark/benchmark.h>

#include <QString>

#include "shell/Miniaturas.h"

// The start window draws its fourteen topic pictures once, when it is first
// built; together they should take well under a tenth of a second.

namespace {

const char* const nomes[] = {"Image2",  "Image3",  "Image15", "Image18", "Image10",
                             "Image13", "Image22", "Image23", "Image19", "Image21",
                             "Image4",  "Image5",  "Image6",  "Image9"};

void BM_MiniaturasTodas(benchmark::State& state) {
    for (auto _ : state)
        for (const char* nome : nomes)
            benchmark::DoNotOptimize(shell::DesenharMiniatura(QString::fromLatin1(nome)));
}
BENCHMARK(BM_MiniaturasTodas)->Unit(benchmark::kMillisecond);

void BM_Miniatura(benchmark::State& state) {
    const QString nome = QString::fromLatin1(nomes[state.range(0)]);
    state.SetLabel(nome.toStdString());
    for (auto _ : state) benchmark::DoNotOptimize(shell::DesenharMiniatura(nome));
}
BENCHMARK(BM_Miniatura)->DenseRange(0, 13)->Unit(benchmark::kMillisecond);

}  // namespace
