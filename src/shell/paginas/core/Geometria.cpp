/*
 * Computes the geometry behind the help figures: Newton iteration for z³ = 1 classified by the
 * root it reaches, an L-system rewriter and the turtle that turns its string into segments, the
 * Hilbert curve as an ordered list of cells, a binomial triangle with an optional modulus, and
 * Apollonian packings grown from four mutually tangent circles. Reescrever's output is the kind of
 * string Tartaruga reads. TrêsCírculosIguais builds a starting quadruple for Apoloniano, which
 * grows the packing by calling Reflectir recursively. Apart from their output parameters, the
 * functions keep and share no state.
 */
#include "shell/paginas/core/Geometria.h"

#include <cmath>
#include <functional>

namespace geometria {

namespace {
// Tartaruga uses this to turn degrees into radians, and TrêsCírculosIguais uses it to place the
// circles.
constexpr double Pi = 3.14159265358979323846;
}

int RaizNewtonCubo(std::complex<double> z0, int máximo, int* passos) {
    // eps is compared with squared distances, so a point counts as on a root when it lies within
    // 1e-6 of it. s is the imaginary part, ±√3/2, of the two complex roots.
    const double s = std::sqrt(3.0) / 2, eps = 1e-12;
    double x = z0.real(), y = z0.imag();
    // The root test runs before each step. A z0 already on a root returns with passos = 0, and
    // máximo steps allow máximo + 1 tests.
    for (int n = 0; n <= máximo; ++n) {
        const double dx = x + 0.5;
        // Root 0 is 1, root 1 is -1/2 + i·s and root 2 is -1/2 - i·s. dx is the real offset from
        // -1/2 that roots 1 and 2 share.
        const int r = (x - 1) * (x - 1) + y * y < eps     ? 0
                      : dx * dx + (y - s) * (y - s) < eps ? 1
                      : dx * dx + (y + s) * (y + s) < eps ? 2
                                                          : -1;
        if (r >= 0) {
            if (passos) *passos = n;
            return r;
        }
        // After the last test no further step is taken, so a failure reports passos = máximo.
        if (n == máximo) break;
        // z - (z³ - 1)/(3z²) = 2z/3 + 1/(3z²), with 1/z² = conj(z²)/|z²|².
        const double a = x * x - y * y, b = 2 * x * y, m = a * a + b * b;
        // m is |z²|², which is zero only at z = 0. There the step would divide by zero, so the
        // search ends with -1.
        if (m == 0) break;  // the derivative 3z² vanishes: no step
        // Example: from z0 = 2, a = 4, b = 0 and m = 16, so x becomes 4/3 + 4/48 ≈ 1.417, which
        // moves toward root 0.
        x = 2 * x / 3 + a / (3 * m);
        y = 2 * y / 3 - b / (3 * m);
    }
    if (passos) *passos = máximo;
    return -1;
}

// In each pass every F of the current string is replaced by the rule, and every other character is
// copied. The Fs inside the rule are therefore expanded only in later passes. With axiom "F", rule
// "F+F" and 2 passes, the string goes "F+F", then "F+F+F+F". A passes of zero or less returns the
// axiom as it is.
std::string Reescrever(const std::string& axioma, const std::string& regra, int passes) {
    std::string s = axioma;
    for (int p = 0; p < passes; ++p) {
        std::string t;
        // The reserve is only a guess at the capacity. The string still grows as needed when the
        // rule is long.
        t.reserve(s.size() * 2);
        for (char c : s) {
            if (c == 'F')
                t += regra;
            else
                t += c;
        }
        s = std::move(t);
    }
    return s;
}

std::vector<Segmento> Tartaruga(const std::string& cadeia, double ânguloGraus, double passo,
                                Ponto início, double direcçãoGraus) {
    // The state is the position plus the heading in degrees. [ pushes a copy of it and ] restores
    // that copy, so a branch returns to where it began.
    struct Estado {
        Ponto p;
        double direcção;
    };
    std::vector<Segmento> segmentos;
    std::vector<Estado> pilha;
    Estado e{início, direcçãoGraus};
    for (char c : cadeia) {
        switch (c) {
            case 'F': {
                // Heading 0 moves along +x and heading 90 moves along +y, because x advances by
                // the cosine and y by the sine.
                const double a = e.direcção * Pi / 180;
                Ponto q{e.p.x + passo * std::cos(a), e.p.y + passo * std::sin(a)};
                segmentos.push_back({e.p, q});
                e.p = q;
                break;
            }
            case '+':
                e.direcção += ânguloGraus;
                break;
            case '-':
                e.direcção -= ânguloGraus;
                break;
            case '[':
                pilha.push_back(e);
                break;
            // A ] with no matching [ is ignored.
            case ']':
                if (!pilha.empty()) {
                    e = pilha.back();
                    pilha.pop_back();
                }
                break;
            // Any character other than F + - [ ] has no effect on the turtle.
            default:
                break;
        }
    }
    return segmentos;
}

std::vector<Ponto> CurvaHilbert(int ordem) {
    // Order n gives a 2^n by 2^n grid, and each distance d from 0 to 4^n - 1 is mapped to its cell
    // on its own. Order 0 gives the single cell (0,0).
    const int n = 1 << ordem;
    std::vector<Ponto> pontos;
    pontos.reserve(size_t(n) * n);
    for (int d = 0; d < n * n; ++d) {
        // The classic conversion of a distance along the curve into a cell.
        int x = 0, y = 0, t = d;
        // Each round reads two bits of t for a square of side 2s. The cell found so far is first
        // reflected or transposed inside the lower s-by-s quadrant, then moved into its own
        // quadrant. For order 1, d = 0, 1, 2, 3 give (0,0), (0,1), (1,1), (1,0).
        for (int s = 1; s < n; s *= 2) {
            const int rx = 1 & (t / 2);
            const int ry = 1 & (t ^ rx);
            if (ry == 0) {
                if (rx == 1) {
                    x = s - 1 - x;
                    y = s - 1 - y;
                }
                std::swap(x, y);
            }
            x += s * rx;
            y += s * ry;
            t /= 4;
        }
        pontos.push_back({double(x), double(y)});
    }
    return pontos;
}

// linhas of zero or less gives an empty triangle.
std::vector<std::vector<unsigned long long>> TriânguloBinomial(int linhas, unsigned módulo) {
    std::vector<std::vector<unsigned long long>> t;
    for (int n = 0; n < linhas; ++n) {
        // The vector starts filled with 1, which gives each row its two end entries. Rows 0 and 1
        // therefore skip the inner loop.
        std::vector<unsigned long long> linha(size_t(n) + 1, 1);
        for (int k = 1; k < n; ++k) {
            linha[k] = t[n - 1][k - 1] + t[n - 1][k];
            // Each entry is reduced as soon as it is made, and later rows add reduced values,
            // which yields the same residues as reducing the exact values. Row 4 mod 2 is 1 0 0 0
            // 1.
            if (módulo) linha[k] %= módulo;
        }
        t.push_back(std::move(linha));
    }
    return t;
}

Círculo Reflectir(const Círculo& a, const Círculo& b, const Círculo& c, const Círculo& outro) {
    // Example: take the three unit circles of TrêsCírculosIguais with the enclosing circle as
    // outro, whose k is about -0.464. The central gap circle gets k = 6 + 0.464 ≈ 6.46, which is
    // radius R - 1 ≈ 0.155.
    return {2 * (a.k + b.k + c.k) - outro.k, 2.0 * (a.kz + b.kz + c.kz) - outro.kz};
}

std::vector<Círculo> Apoloniano(const Círculo (&iniciais)[4], int níveis, double raioMínimo,
                                double limite, std::vector<int>* geração) {
    std::vector<Círculo> todos(iniciais, iniciais + 4);
    if (geração) geração->assign(4, 0);
    auto dentro = [&](const Círculo& n) {
        // A rejected circle ends its branch, so nothing inside its gaps is produced either.
        if (n.k <= 0) return false;  // lines and enclosing circles come only at the start
        if (n.Raio() < raioMínimo) return false;
        const auto z = n.Centro();
        return std::abs(z.real()) <= limite && std::abs(z.imag()) <= limite;
    };
    std::function<void(const Círculo&, const Círculo&, const Círculo&, const Círculo&, int)>
        encher = [&](const Círculo& a, const Círculo& b, const Círculo& c, const Círculo& outro,
                     int nível) {
            // Circles of the four initial gaps are generation 1. A níveis below 1 adds nothing.
            if (nível > níveis) return;
            const Círculo n = Reflectir(a, b, c, outro);
            if (!dentro(n)) return;
            todos.push_back(n);
            if (geração) geração->push_back(nível);
            // The new circle n and two of a, b, c form a fresh triple. It is reflected away from
            // the third circle, the one n does not replace, and this fills the three smaller gaps
            // around n.
            encher(a, b, n, c, nível + 1);
            encher(a, c, n, b, nível + 1);
            encher(b, c, n, a, nível + 1);
        };
    const Círculo(&i)[4] = iniciais;
    // There is one call per gap of the starting quadruple, each opposite one of the initial
    // circles.
    encher(i[0], i[1], i[2], i[3], 1);
    encher(i[0], i[1], i[3], i[2], 1);
    encher(i[0], i[2], i[3], i[1], 1);
    encher(i[1], i[2], i[3], i[0], 1);
    return todos;
}

void TrêsCírculosIguais(Círculo (&c)[4]) {
    // Centres on a circle of radius 2/√3, so that neighbours are 2 apart.
    const double R = 2 / std::sqrt(3.0);
    for (int j = 0; j < 3; ++j) {
        const double a = Pi / 2 + j * 2 * Pi / 3;
        const std::complex<double> z(R * std::cos(a), R * std::sin(a));
        c[j] = {1, z};
    }
    // The far side of each unit circle lies R + 1 from the origin, so the enclosing circle has
    // that radius and a negative curvature.
    const double raioExterior = R + 1;
    c[3] = {-1 / raioExterior, {0, 0}};
}

}  // namespace geometria
