#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "complexdynamics/EscapeTime.h"
#include "complexdynamics/Julia.h"
#include "palettes/Paletas.h"

// The bare computation of the escape-time pictures: the counts column by
// column and the colour of every pixel into a buffer, as a window does before
// it plots, without the window. The area is the start size, 627 x 627 pixels,
// so 628 x 628 points. "iteracoes" counts the steps taken, per second.

namespace {

constexpr int W = 627, H = 627;

struct Imagem {
    std::vector<CorRGB> cores = std::vector<CorRGB>(static_cast<size_t>((W + 1) * (H + 1)));
    CorRGB& operator()(int x, int y) { return cores[static_cast<size_t>(x * (H + 1) + y)]; }
};

std::int64_t Soma(const std::vector<int>& contagens) {
    std::int64_t s = 0;
    for (const int n : contagens) s += n;
    return s;
}

// Draws the picture of the grid (xMín, xMáx, yMín, yMáx) once per benchmark
// iteration: calcular(g, x, coluna) fills a column's counts, cor(n, x, y)
// gives a pixel's colour.
template <class Calcular, class Cor>
void Desenhar(benchmark::State& state, double xMín, double xMáx, double yMín, double yMáx,
              Calcular calcular, Cor cor) {
    Imagem imagem;
    std::vector<int> coluna(H + 1);
    std::int64_t passos = 0;
    for (auto _ : state) {
        const dinamica::Grelha g(xMín, xMáx, yMín, yMáx, W, H);
        passos = 0;
        for (int x = 0; x <= g.ÚltimaColuna(); ++x) {
            calcular(g, x, coluna);
            for (int y = 0; y <= H; ++y) imagem(x, y) = cor(coluna[y], x, y);
            passos += Soma(coluna);
        }
        benchmark::DoNotOptimize(imagem.cores.data());
    }
    state.counters["iteracoes"] =
        benchmark::Counter(static_cast<double>(passos) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * (W + 1) * (H + 1));
}

}  // namespace

// Variant "Mandelbrot" with the design limits (-1.6, 0.6, -1.3, 1.3), the
// count 150 and the scheme Fogo.
static void BM_MandelbrotPadrãoCálculoPuro(benchmark::State& state) {
    TabelaCores fogo;
    PaletaFogo(fogo);
    dinamica::LimiteEmVigor limite(150);
    Desenhar(
        state, -1.6, 0.6, -1.3, 1.3,
        [&](const dinamica::Grelha& g, int x, std::vector<int>& coluna) {
            dinamica::ColunaMandelbrot(dinamica::VarianteMandel::Normal, g, x, limite.Valor(),
                                       coluna);
        },
        [&](int n, int x, int y) {
            return dinamica::CorMandelbrot(dinamica::CoresMandel::Paleta, n, limite.Valor(), x, y,
                                           fogo, Cores16[14], Cores16[9]);
        });
}
BENCHMARK(BM_MandelbrotPadrãoCálculoPuro)->Unit(benchmark::kMillisecond);

// z^2 + k by escape time at the window's start: +-1.5, k = -0.48 - 0.53 i,
// count 150, "Com cores em tempo de escape".
static void BM_JuliaPadrãoCálculoPuro(benchmark::State& state) {
    Desenhar(
        state, -1.5, 1.5, -1.5, 1.5,
        [](const dinamica::Grelha& g, int x, std::vector<int>& coluna) {
            dinamica::ColunaJulia(g, x, -0.48, -0.53, 150, coluna);
        },
        [](int n, int, int) {
            return dinamica::CorJulia(dinamica::CoresJulia::LinhasTipo2, n, 150, Cores16[14],
                                      Cores16[9]);
        });
}
BENCHMARK(BM_JuliaPadrãoCálculoPuro)->Unit(benchmark::kMillisecond);

// k sen z with the presets of its option: -6.28 to 6.28 by -4.75 to 4.75,
// k = 1 + 0.2 i, count 50, "Com cores em tempo de escape".
static void BM_JuliaSenoCálculoPuro(benchmark::State& state) {
    Desenhar(
        state, -6.28, 6.28, -4.75, 4.75,
        [](const dinamica::Grelha& g, int x, std::vector<int>& coluna) {
            dinamica::ColunaTrig(dinamica::FunçãoTrig::Seno, g, x, 1, 0.2, 50, coluna);
        },
        [](int n, int, int) {
            return dinamica::CorTrig(dinamica::CoresJulia::LinhasTipo2, n, 50, Cores16[14],
                                     Cores16[9]);
        });
}
BENCHMARK(BM_JuliaSenoCálculoPuro)->Unit(benchmark::kMillisecond);
