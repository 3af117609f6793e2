/*
 * Turns affine maps into their six coefficients, finds a preset by its button text, clamps
 * iteration counts and reads the local time of day. The two non-affine presets keep their point
 * (X, Y, or x, y with θ, xn and yn) in the object, and each Passo call moves it one step.
 */
#include "ifs/Ifs.h"

#include <chrono>
#include <ctime>

namespace ifs {

// Rotation form builds a to d from the scales r, s and angles θ, φ, while e and f pass through; r
// = s = 1 with θ = φ = 0 gives 1, 0, 0, 1, 0-shift identity.
Coeficientes CoeficientesDe(const TransformaçãoAfim& t) {
    if (t.forma == TransformaçãoAfim::Forma::Afim) return {t.a, t.b, t.c, t.d, t.e, t.f};
    return {t.r * std::cos(t.θ),
            -(t.s * std::sin(t.φ)),
            t.r * std::sin(t.θ),
            t.s * std::cos(t.φ),
            t.e,
            t.f};
}

const ExemploIFS* Exemplo(std::string_view botão) {
    for (const ExemploIFS& e : Catálogo())
        if (e.Botão == botão) return &e;
    return nullptr;
}

std::uint64_t Iterações(double n) {
    // NaN and counts below 1 run nothing; a count with a fraction runs its whole part.
    if (!(n >= 1)) return 0;
    // Counts from 2^62 upward, infinity included, run exactly 2^62 times.
    constexpr double Máximo = 4611686018427387904.0;  // 2^62
    if (n >= Máximo) return static_cast<std::uint64_t>(Máximo);
    return static_cast<std::uint64_t>(std::floor(n));
}

float SegundosDesdeMeiaNoite() {
    using namespace std::chrono;
    const auto agora = system_clock::now();
    const std::time_t t = system_clock::to_time_t(agora);
    std::tm local{};
    localtime_r(&t, &local);
    // The sub-second part that to_time_t leaves out; a negative difference counts as 0.
    const double fracção =
        duration<double>(agora.time_since_epoch()).count() - static_cast<double>(t);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec +
                              (fracção > 0 ? fracção : 0));
}

// ---------------------------------------------------------------- non-affine presets

namespace {

const double Raiz5 = std::sqrt(5.0);
const double Ouro = (std::sqrt(5.0) + 1) / 2;

// The angle of (u, w) in degrees, then used as radians; 0 when u is 0.
double Ângulo(double u, double w) {
    return u != 0 ? std::atan(w / u) * 180 / 3.1415927 : 0;
}

}  // namespace

void MandelCincoPontos::Passo(std::uint64_t i, float r, float s) {
    // q is √5 when i is a multiple of 5, −√5 otherwise.
    const double q = i % 5 > 0 ? -Raiz5 : Raiz5;
    // For example, s = 0.25 gives k = 0 and s = 0.75 gives k = −1.
    const double k = std::floor(1 - 2 * static_cast<double>(s));
    const double u = r;
    double nx, ny;
    // r chooses one of five maps, one per fifth of its range.
    if (u <= 1.0 / 5) {
        nx = X / q - (Ouro + k);
        ny = Y / q;
    } else if (u <= 2.0 / 5) {
        nx = -X / q - Ouro;
        ny = -Y / q;
    } else if (u <= 3.0 / 5) {
        nx = -X / q - (Ouro - 1);
        ny = -Y / q;
    } else if (u <= 4.0 / 5) {
        nx = Y / q;
        ny = X / q + 1;
    } else {
        nx = -Y / q;
        ny = -X / q - 1;
    }
    X = nx;
    Y = ny;
}

void EstrelaJulia::Passo1(float r) {
    const double u = -4 * x + std::cos(4 * θ);
    const double w = -4 * y + std::sin(4 * θ);
    const double ρ = std::sqrt(u * u + w * w);
    θ = Ângulo(u, w);
    // With r at most one half, xn and yn keep their previous values, so the point jumps back to
    // them.
    if (r > 1.0 / 2) {
        xn = -std::cos(θ) + std::pow(ρ, 0.5 * std::cos(θ / 2) / 2);
        yn = -std::sin(θ) - std::pow(ρ, 0.5 * std::sin(θ / 2) / 2);
    }
    x = xn;
    y = yn;
}

void EstrelaJulia::Passo2(float r, float s) {
    // σ flips the sign of the cosine and sine terms, by s.
    const double σ = s > 0.5f ? 1 : -1;
    const double u = -4 * x + 1;
    const double w = -4 * y;
    const double ρ = std::sqrt(u * u + w * w);
    θ = Ângulo(u, w);
    if (r > 1.0 / 2) {
        xn = -σ * std::cos(θ) + std::pow(ρ, std::cos(θ / 2) * 0.5 / 2);
        yn = σ * std::sin(θ) + std::pow(ρ, std::sin(θ / 2) * 0.5 / 2);
    }
    x = xn;
    y = yn;
}

}  // namespace ifs
