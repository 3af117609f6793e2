// The program's random source.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "toolkit/core/Aleatorio.h"

namespace {

// Each draw uses the default argument 1, so it is the next number of the sequence.
std::vector<float> Sequência(int n) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i) v.push_back(tk::Rnd());
    return v;
}

TEST(Aleatorio, SementeFixaRepeteASequência) {
    tk::FixarSemente(2024);
    const auto a = Sequência(50);
    tk::FixarSemente(2024);
    EXPECT_EQ(Sequência(50), a);
    tk::FixarSemente(2025);
    EXPECT_NE(Sequência(50), a);
}

TEST(Aleatorio, ArgumentoZeroRepeteOÚltimo) {
    tk::FixarSemente(5);
    const float a = tk::Rnd(1);
    EXPECT_EQ(tk::Rnd(0), a);
    EXPECT_EQ(tk::Rnd(0), a);
    // Randomize mixes the clock into the state but leaves the last number alone, so Rnd(0) still
    // returns a; Rnd(1) then draws from the mixed state.
    tk::Randomize();
    EXPECT_EQ(tk::Rnd(0), a);
    EXPECT_NE(tk::Rnd(1), a);
}

// A negative argument fixes the number, whatever came before, and the
// sequence goes on from it.
TEST(Aleatorio, ArgumentoNegativoFixaONúmero) {
    tk::FixarSemente(1);
    tk::Rnd();
    const float a = tk::Rnd(-3.5f);
    const auto depois = Sequência(10);
    // The earlier seed and a clock reseed make no difference: -3.5 sets the state from its own
    // bits, so the same number and the same ten that follow come back.
    tk::FixarSemente(999);
    tk::Randomize();
    EXPECT_EQ(tk::Rnd(-3.5f), a);
    EXPECT_EQ(Sequência(10), depois);

    std::vector<float> fixos;
    // Distinct negative arguments, tiny and huge ones included, must give distinct numbers.
    for (float arg : {-1.0f, -2.0f, -0.5f, -1e-7f, -1e30f}) fixos.push_back(tk::Rnd(arg));
    for (size_t i = 0; i < fixos.size(); ++i)
        for (size_t j = i + 1; j < fixos.size(); ++j) EXPECT_NE(fixos[i], fixos[j]);
}

// A fixed clock makes Randomize repeatable. Two clocks one count apart must still give different
// runs.
std::uint64_t Relógio1() {
    return 1000;
}
std::uint64_t Relógio2() {
    return 1001;
}

TEST(Aleatorio, RandomizeLêORelógio) {
    tk::FixarRelógio(Relógio1);
    tk::FixarSemente(3);
    tk::Randomize();
    const auto a = Sequência(5);
    tk::FixarSemente(3);
    tk::Randomize();
    EXPECT_EQ(Sequência(5), a);

    tk::FixarRelógio(Relógio2);
    tk::FixarSemente(3);
    tk::Randomize();
    EXPECT_NE(Sequência(5), a);

    tk::FixarRelógio(nullptr);
    tk::FixarSemente(3);
    // Seed 3 with no Randomize at all must differ from the run that mixed a clock into seed 3.
    EXPECT_NE(Sequência(5), a);
}

// Draws lie in [0, 1) and fill it evenly: ten equal bins over many draws.
TEST(Aleatorio, DistribuiçãoEmZeroUm) {
    tk::FixarSemente(77);
    std::array<int, 10> caixas{};
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const float r = tk::Rnd();
        ASSERT_TRUE(r >= 0.0f && r < 1.0f) << r;
        // Because r is below 1, the bin index is at most 9. Each of the ten bins must hold 20000
        // draws, give or take 2000.
        ++caixas[static_cast<int>(r * 10)];
    }
    for (int c : caixas) EXPECT_NEAR(c, n / 10, n / 100);
}

}  // namespace
