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

void Iterações(benchmark::State& state, std::int64_t porDesenho) {
    state.counters["iteracoes"] = benchmark::Counter(
        static_cast<double>(porDesenho) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * (W + 1) * (H + 1));
}

}  // namespace

// Variant "Mandelbrot" with the design limits (-1.6, 0.6, -1.3, 1.3), the
// count 150 and the scheme Fogo.
static void BM_MandelbrotPadrãoCálculoPuro(benchmark::State& state) {
    TabelaCores fogo;
    PaletaFogo(fogo);
    const CorRGB interior = Cores16[14], exterior = Cores16[9];
    Imagem imagem;
    std::vector<int> coluna(H + 1);
    std::int64_t passos = 0;
    for (auto _ : state) {
        const dinamica::Grelha g(-1.6, 0.6, -1.3, 1.3, W, H);
        dinamica::LimiteEmVigor limite(150);
        passos = 0;
        for (int x = 0; x <= g.ÚltimaColuna(); ++x) {
            const int N = limite.Valor();
            dinamica::ColunaMandelbrot(dinamica::VarianteMandel::Normal, g, x, N, coluna);
            for (int y = 0; y <= H; ++y)
                imagem(x, y) = dinamica::CorMandelbrot(dinamica::CoresMandel::Paleta, coluna[y], N,
                                                       x, y, fogo, interior, exterior);
            passos += Soma(coluna);
        }
        benchmark::DoNotOptimize(imagem.cores.data());
    }
    Iterações(state, passos);
}
BENCHMARK(BM_MandelbrotPadrãoCálculoPuro)->Unit(benchmark::kMillisecond);

// z^2 + k by escape time at the window's start: +-1.5, k = -0.48 - 0.53 i,
// count 150, "Com cores em tempo de escape".
static void BM_JuliaPadrãoCálculoPuro(benchmark::State& state) {
    Imagem imagem;
    std::vector<int> coluna(H + 1);
    std::int64_t passos = 0;
    for (auto _ : state) {
        const dinamica::Grelha g(-1.5, 1.5, -1.5, 1.5, W, H);
        passos = 0;
        for (int x = 0; x <= g.ÚltimaColuna(); ++x) {
            dinamica::ColunaJulia(g, x, -0.48, -0.53, 150, coluna);
            for (int y = 0; y <= H; ++y)
                imagem(x, y) = dinamica::CorJulia(dinamica::CoresJulia::LinhasTipo2, coluna[y], 150,
                                                  Cores16[14], Cores16[9]);
            passos += Soma(coluna);
        }
        benchmark::DoNotOptimize(imagem.cores.data());
    }
    Iterações(state, passos);
}
BENCHMARK(BM_JuliaPadrãoCálculoPuro)->Unit(benchmark::kMillisecond);

// k sen z with the presets of its option: -6.28 to 6.28 by -4.75 to 4.75,
// k = 1 + 0.2 i, count 50, "Com cores em tempo de escape".
static void BM_JuliaSenoCálculoPuro(benchmark::State& state) {
    Imagem imagem;
    std::vector<int> coluna(H + 1);
    std::int64_t passos = 0;
    for (auto _ : state) {
        const dinamica::Grelha g(-6.28, 6.28, -4.75, 4.75, W, H);
        passos = 0;
        for (int x = 0; x <= g.ÚltimaColuna(); ++x) {
            dinamica::ColunaTrig(dinamica::FunçãoTrig::Seno, g, x, 1, 0.2, 50, coluna);
            for (int y = 0; y <= H; ++y)
                imagem(x, y) = dinamica::CorTrig(dinamica::CoresJulia::LinhasTipo2, coluna[y], 50,
                                                 Cores16[14], Cores16[9]);
            passos += Soma(coluna);
        }
        benchmark::DoNotOptimize(imagem.cores.data());
    }
    Iterações(state, passos);
}
BENCHMARK(BM_JuliaSenoCálculoPuro)->Unit(benchmark::kMillisecond);
