/*
 * Computes the point sets behind the start window's topic pictures: escape or capture counts for
 * z² + c, Lorenz and Rössler orbits through one shared fourth-order Runge-Kutta integrator, random
 * iteration of weighted affine maps, and turtle segments for words grown by rewriting. The
 * functions share no state; Reescrever's word is the input Tartaruga reads, and the rest return
 * plain points for drawing elsewhere.
 */
#include "shell/MiniaturasCalculo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace shell::miniaturas {

// The escape test runs before the capture test, so z beyond radius 2 counts as escaped even when
// it is near (ar, ai). Both tests look at z before the step, so a start already within `raio`
// gives 0, and a `limite` of 0 or less returns `limite` at once.
int PassosAtéPonto(double zr, double zi, double cr, double ci, double ar, double ai, double raio,
                   int limite) {
    const double raio2 = raio * raio;
    for (int n = 0; n < limite; ++n) {
        const double x2 = zr * zr, y2 = zi * zi;
        if (x2 + y2 > 4) return n;
        const double dx = zr - ar, dy = zi - ai;
        if (dx * dx + dy * dy < raio2) return n;
        // zi is updated first, while zr still holds the old real part; x2 and y2 were taken before
        // either change, so both parts use the same z.
        zi = 2 * zr * zi + ci;
        zr = x2 - y2 + cr;
    }
    return limite;
}

namespace {

template <class Campo>
std::vector<Ponto3> RungeKutta(Campo f, Ponto3 p, double dt, int transiente, int passos) {
    auto mais = [](Ponto3 a, Ponto3 d, double h) {
        return Ponto3{a.x + h * d.x, a.y + h * d.y, a.z + h * d.z};
    };
    auto passo = [&](Ponto3 q) {
        const Ponto3 k1 = f(q);
        const Ponto3 k2 = f(mais(q, k1, dt / 2));
        const Ponto3 k3 = f(mais(q, k2, dt / 2));
        const Ponto3 k4 = f(mais(q, k3, dt));
        return Ponto3{q.x + dt / 6 * (k1.x + 2 * k2.x + 2 * k3.x + k4.x),
                      q.y + dt / 6 * (k1.y + 2 * k2.y + 2 * k3.y + k4.y),
                      q.z + dt / 6 * (k1.z + 2 * k2.z + 2 * k3.z + k4.z)};
    };
    for (int i = 0; i < transiente; ++i) p = passo(p);
    std::vector<Ponto3> pontos;
    pontos.reserve(std::max(passos, 0));
    for (int i = 0; i < passos; ++i) pontos.push_back(p = passo(p));
    return pontos;
}

}  // namespace

std::vector<Ponto3> Lorenz(double sigma, double r, double b, Ponto3 início, double dt,
                           int transiente, int passos) {
    auto campo = [=](Ponto3 p) {
        return Ponto3{sigma * (p.y - p.x), p.x * (r - p.z) - p.y, p.x * p.y - b * p.z};
    };
    return RungeKutta(campo, início, dt, transiente, passos);
}

std::vector<Ponto3> Rossler(double a, double b, double c, Ponto3 início, double dt, int transiente,
                            int passos) {
    auto campo = [=](Ponto3 p) { return Ponto3{-p.y - p.z, p.x + a * p.y, b + p.z * (p.x - c)}; };
    return RungeKutta(campo, início, dt, transiente, passos);
}

std::vector<Ponto2> IteraçãoAleatória(std::span<const Afim> mapas, int pontos, unsigned semente) {
    std::vector<Ponto2> saída;
    if (mapas.empty() || pontos <= 0) return saída;
    // A generator of its own: the pictures are the same on every run and the
    // program's random source is left alone.
    std::mt19937 gerador(semente);
    std::vector<double> pesos;
    // discrete_distribution normalises the weights, so map i is chosen with probability p_i over
    // the sum of all p: weights 1 and 3 give 25% and 75%.
    for (const Afim& m : mapas) pesos.push_back(m.p);
    std::discrete_distribution<int> escolha(pesos.begin(), pesos.end());
    saída.reserve(pontos);
    Ponto2 p{0, 0};
    // Iteration starts at the origin, which need not lie on the attractor; with pontos = 1000 the
    // loop runs 1020 steps and keeps the last 1000.
    constexpr int descartados = 20;
    for (int i = 0; i < pontos + descartados; ++i) {
        const Afim& m = mapas[escolha(gerador)];
        p = {m.a * p.x + m.b * p.y + m.e, m.c * p.x + m.d * p.y + m.f};
        if (i >= descartados) saída.push_back(p);
    }
    return saída;
}

std::string Reescrever(std::string_view axioma, std::string_view regra, int gerações) {
    std::string palavra(axioma);
    for (int g = 0; g < gerações; ++g) {
        // Every F of a generation is replaced from the previous word at once: axioma "F", regra
        // "F+F" and two generations give "F+F" and then "F+F+F+F"; gerações of 0 or less returns
        // the axiom.
        std::string nova;
        for (char ch : palavra) {
            if (ch == 'F')
                nova += regra;
            else
                nova += ch;
        }
        palavra = std::move(nova);
    }
    return palavra;
}

std::vector<Segmento> Tartaruga(std::string_view palavra, double ângulo, double direção) {
    struct Estado {
        Ponto2 p;
        double graus;
    };
    std::vector<Segmento> segmentos;
    std::vector<Estado> pilha;
    Estado t{{0, 0}, direção};
    for (char ch : palavra) {
        switch (ch) {
            case 'F':
            case 'f': {
                // The heading is kept in degrees and converted on each step; with direção 90 the
                // first F goes from (0, 0) to about (0, 1), and + raises the angle.
                const double rad = t.graus * std::numbers::pi / 180;
                const Ponto2 q{t.p.x + std::cos(rad), t.p.y + std::sin(rad)};
                if (ch == 'F') segmentos.push_back({t.p, q});
                t.p = q;
                break;
            }
            case '+':
                t.graus += ângulo;
                break;
            case '-':
                t.graus -= ângulo;
                break;
            case '[':
                pilha.push_back(t);
                break;
            case ']':
                if (!pilha.empty()) {
                    t = pilha.back();
                    pilha.pop_back();
                }
                break;
            default:
                break;
        }
    }
    return segmentos;
}

}  // namespace shell::miniaturas
