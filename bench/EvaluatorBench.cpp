// The evaluator reads a field at every keystroke: parsing and solving a
// field-sized expression must cost next to nothing.

#include <benchmark/benchmark.h>

#include <string>

#include "evaluator/clsEquation.h"

namespace {

// 30 tokens: calls of one and two values, groups, powers, unary minus, pi and x.
const std::string kExpressão = "2*sen(pi/6)^2 + sqr(abs(-9))/(1 + x^2) - logn(8,2)";

// What a field read costs: a new text, parsed and evaluated.
void BM_EvaluatorLerCampo(benchmark::State& state) {
    clsEquation eq;
    for (auto _ : state) {
        eq.Equation(kExpressão);
        eq.Var("x", 0);
        eq.Solve();
        benchmark::DoNotOptimize(eq.Solution());
    }
    state.counters["fichas"] = static_cast<double>(eq.Tokens().size());
}
BENCHMARK(BM_EvaluatorLerCampo);

// The same expression again with another x: evaluated without a new parse.
void BM_EvaluatorSóAvaliar(benchmark::State& state) {
    clsEquation eq;
    eq.Equation(kExpressão);
    double x = 0;
    for (auto _ : state) {
        eq.Var("x", x);
        x += 0.001;
        eq.Solve();
        benchmark::DoNotOptimize(eq.Solution());
    }
}
BENCHMARK(BM_EvaluatorSóAvaliar);

}  // namespace
