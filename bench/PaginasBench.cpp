// Composing help pages: a page of text and formulas, a page with figures,
// and each figure alone (the comment pages draw them when first shown).

#include <benchmark/benchmark.h>

#include "shell/paginas/Composicao.h"
#include "shell/paginas/Figuras.h"

using shell::Livro;

static void BM_PaginaDeTexto(benchmark::State& estado) {
    for (auto _ : estado)
        benchmark::DoNotOptimize(shell::paginas::ComporPágina(Livro::Comentários, 16));
}
BENCHMARK(BM_PaginaDeTexto)->Unit(benchmark::kMillisecond);

static void BM_PaginaComFiguras(benchmark::State& estado) {
    for (auto _ : estado)
        benchmark::DoNotOptimize(shell::paginas::ComporPágina(Livro::Comentários, 28));
}
BENCHMARK(BM_PaginaComFiguras)->Unit(benchmark::kMillisecond);

static void BM_Figura(benchmark::State& estado) {
    const QString nome = shell::paginas::NomesFiguras().value(int(estado.range(0)));
    estado.SetLabel(nome.toStdString());
    for (auto _ : estado) benchmark::DoNotOptimize(shell::paginas::Figura(nome));
}
BENCHMARK(BM_Figura)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);
