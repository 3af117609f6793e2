#include "toolkit/core/Aleatorio.h"

#include <chrono>
#include <cstring>

namespace tk {

namespace {

// A 24-bit linear congruential generator: every state divided by 2^24 is a
// float in [0, 1) without rounding, and every state is reached (full period).
constexpr std::uint32_t kMáscara = 0xFFFFFF;
constexpr std::uint32_t kMultiplicador = 0x43FD43FD;
constexpr std::uint32_t kIncremento = 0xC39EC3;
constexpr std::uint32_t kEstadoInicial = 0x50000;

float Valor(std::uint32_t estado) {
    return static_cast<float>(estado) / 16777216.0f;
}

struct Gerador {
    std::uint32_t estado = kEstadoInicial;
    float último = Valor(kEstadoInicial);  // the last number drawn
    std::uint64_t (*relógio)() = nullptr;
};

Gerador& G() {
    static Gerador g;
    return g;
}

void Avançar(Gerador& g) {
    g.estado = (g.estado * kMultiplicador + kIncremento) & kMáscara;
}

std::uint64_t RelógioDoSistema() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Spreads every bit of the clock over the 24 bits of the state.
std::uint32_t Misturar(std::uint64_t t) {
    t ^= t >> 33;
    t *= 0xFF51AFD7ED558CCDull;
    t ^= t >> 33;
    t *= 0xC4CEB9FE1A85EC53ull;
    t ^= t >> 33;
    return static_cast<std::uint32_t>(t ^ (t >> 24)) & kMáscara;
}

}  // namespace

float Rnd(float arg) {
    Gerador& g = G();
    if (arg == 0.0f) return g.último;
    if (arg < 0.0f) {
        // The bits of the argument fix the state: the same argument, the
        // same number, whatever came before.
        std::uint32_t bits;
        std::memcpy(&bits, &arg, sizeof bits);
        g.estado = (bits + (bits >> 24)) & kMáscara;
    }
    Avançar(g);
    g.último = Valor(g.estado);
    return g.último;
}

void Randomize() {
    Gerador& g = G();
    const std::uint64_t t = g.relógio ? g.relógio() : RelógioDoSistema();
    g.estado = (g.estado ^ Misturar(t)) & kMáscara;
}

void Randomize(double semente) {
    Gerador& g = G();
    const float s = static_cast<float>(semente);
    std::uint32_t bits;
    std::memcpy(&bits, &s, sizeof bits);
    g.estado = (g.estado ^ Misturar(bits)) & kMáscara;
    Avançar(g);
}

void FixarSemente(std::uint32_t semente) {
    Gerador& g = G();
    g.estado = semente & kMáscara;
    g.último = Valor(g.estado);
}

void FixarRelógio(std::uint64_t (*relógio)()) {
    G().relógio = relógio;
}

}  // namespace tk
