/*
 * Holds the evaluator's function table and its checked arithmetic. Each entry pairs a name,
 * including its opening parenthesis, with an arity and a two-argument pointer; ProcurarFunção
 * finds the entry's index and FunçãoDaTabela fetches it, and constants work the same way through
 * ProcurarConstante and ValorConstante. Somar, Subtrair, Multiplicar and Dividir throw
 * ErroInterpretador on a non-finite result or a zero divisor. The derived functions are built from
 * these four, so they fail wherever their formulas fail. Ln and Raiz report a bad argument with
 * ArgumentoForaDoDomínio instead.
 */
#include "evaluator/Funcoes.h"

#include <cfloat>
#include <cmath>

#include "evaluator/clsEquation.h"
#include "toolkit/core/Aleatorio.h"
#include "toolkit/core/Numeros.h"

namespace avaliador {

namespace {

[[noreturn]] void Excedida() {
    throw ErroInterpretador(ErroNúmero::CapacidadeExcedida);
}

// Infinity and NaN are both reported as overflow; for example, exp(710) is infinite.
double Verificado(double r) {
    if (!std::isfinite(r)) Excedida();
    return r;
}

// The elementary pieces of the formulas, each failing where it must.
double Exp(double t) {
    return Verificado(std::exp(t));
}

double Ln(double t) {
    // Written as a negated comparison so that 0, negatives and NaN all fail.
    if (!(t > 0)) throw ArgumentoForaDoDomínio{};
    return std::log(t);
}

double Raiz(double t) {
    if (t < 0) throw ArgumentoForaDoDomínio{};
    return std::sqrt(t);
}

double Sgn(double t) {
    // Gives 0 for zero and also for NaN, since neither comparison holds.
    return t > 0 ? 1.0 : (t < 0 ? -1.0 : 0.0);
}

// The right angle, as twice the arctangent of 1 (not from the constant pi).
double h() {
    return 2 * std::atan(1.0);
}

// A single-precision argument for a draw; beyond the range of a float it
// overflows.
float Simples(double x) {
    // For example, rnd(1e39) fails here before any draw.
    if (std::fabs(x) > FLT_MAX) Excedida();
    return static_cast<float>(x);
}

// The inverse and hyperbolic functions are computed from these fixed formulas
// (arctangent, exponential, logarithm, square root): the formula decides
// where a function fails, so arcsin(1) divides by zero and tgh(800)
// overflows.
double ArcSen(double x) {
    // For x = 0.5 this is atan(0.5 / 0.866) = π/6. When |x| > 1, Raiz rejects the negative
    // argument.
    return std::atan(Dividir(x, Raiz(Somar(Multiplicar(-x, x), 1))));
}
double ArcCos(double x) {
    return Somar(std::atan(Dividir(-x, Raiz(Somar(Multiplicar(-x, x), 1)))), h());
}
double ArcSec(double x) {
    // For x = 1: (atan(0) - π/2) * 1 + π/2 = 0. For x = -1: (-π/2) * -1 + π/2 = π. When |x| < 1,
    // Raiz rejects the argument.
    return Somar(
        Multiplicar(Subtrair(std::atan(Raiz(Subtrair(Multiplicar(x, x), 1))), h()), Sgn(x)), h());
}
double ArcCosec(double x) {
    // For x = ±1 the root is 0, so Dividir reports division by zero.
    return Multiplicar(Sgn(x), std::atan(Dividir(1, Raiz(Subtrair(Multiplicar(x, x), 1)))));
}
double ArcCotg(double x) {
    return Subtrair(h(), std::atan(x));
}

double Senh(double x) {
    // Exp(-x) is checked too, so senh(-800) fails on Exp(800) just as senh(800) does.
    const double a = Exp(x), b = Exp(-x);
    return Dividir(Subtrair(a, b), 2);
}
double Cosh(double x) {
    const double a = Exp(x), b = Exp(-x);
    return Dividir(Somar(a, b), 2);
}
double Tgh(double x) {
    const double a = Exp(x), b = Exp(-x);
    return Dividir(Subtrair(a, b), Somar(a, b));
}
double Sech(double x) {
    const double a = Exp(x), b = Exp(-x);
    return Dividir(2, Somar(a, b));
}
double Cosech(double x) {
    const double a = Exp(x), b = Exp(-x);
    // When x = 0, a - b = 0, so cosech(0) is a division by zero; cotgh(0) fails the same way.
    return Dividir(2, Subtrair(a, b));
}
double Cotgh(double x) {
    const double a = Exp(x), b = Exp(-x);
    return Dividir(Somar(a, b), Subtrair(a, b));
}

double ArcSenh(double x) {
    // For large negative x the sum cancels: at x = -1e9, the root of 1e18 + 1 rounds to 1e9, the
    // sum is 0, and Ln rejects it.
    return Ln(Somar(x, Raiz(Somar(Multiplicar(x, x), 1))));
}
double ArcCosh(double x) {
    // For x = -2, the sum is -2 + √3 ≈ -0.27, which Ln rejects. When |x| < 1, Raiz rejects the
    // argument first.
    return Ln(Somar(x, Raiz(Subtrair(Multiplicar(x, x), 1))));
}
double ArcTgh(double x) {
    // x = 1 divides by zero; x = -1 gives Ln(0), and |x| > 1 gives a negative ratio, which Ln also
    // rejects.
    return Dividir(Ln(Dividir(Somar(1, x), Subtrair(1, x))), 2);
}
double ArcSech(double x) {
    return Ln(Dividir(Somar(Raiz(Somar(Multiplicar(-x, x), 1)), 1), x));
}
double ArcCosech(double x) {
    // When x = 0, Sgn gives 0, so the numerator is 1 and Dividir(1, 0) reports division by zero.
    return Ln(Dividir(Somar(Multiplicar(Sgn(x), Raiz(Somar(Multiplicar(x, x), 1))), 1), x));
}
double ArcCotgh(double x) {
    return Dividir(Ln(Dividir(Somar(x, 1), Subtrair(x, 1))), 2);
}

// The draws reseed from the clock first.
double RndF(double x) {
    // The argument is narrowed to float before the reseed, so an out-of-range argument fails
    // without drawing.
    const float arg = Simples(x);
    tk::Randomize();
    return tk::Rnd(arg);
}
double Random(double x1, double x2) {
    tk::Randomize();
    const double r = tk::Rnd();
    // For example, r = 0.25, x1 = 2 and x2 = 6 give 0.25 * 4 + 2 = 3.
    return Somar(Multiplicar(r, Subtrair(x2, x1)), x1);
}
double Rand(double x) {
    tk::Randomize();
    const double r = tk::Rnd();
    // For example, r = 0.7 and x = 10 give floor(7) = 7.
    return std::floor(Multiplicar(r, x));
}

using F1 = double (*)(double);

// A one-value function as a table entry: it uses the first value only.
template <F1 f>
double Um(double x1, double) {
    return f(x1);
}

double Abs(double x) {
    return std::fabs(x);
}
double Atn(double x) {
    return std::atan(x);
}
double Cos(double x) {
    return std::cos(x);
}
double Sen(double x) {
    return std::sin(x);
}
double Tg(double x) {
    return std::tan(x);
}
double Fix(double x) {
    // Adding 0.0 turns the -0.0 that trunc(-0.5) gives into +0.0.
    return std::trunc(x) + 0.0;
}
double Int(double x) {
    return std::floor(x);
}
double Sec(double x) {
    return Dividir(1, std::cos(x));
}
double Cosec(double x) {
    return Dividir(1, std::sin(x));
}
double Cotg(double x) {
    return Dividir(1, std::tan(x));
}
double Log10(double x) {
    return Dividir(Ln(x), Ln(10));
}
double Log2(double x) {
    return Dividir(Ln(x), Ln(2));
}
double Graus(double x) {
    // 57.2957795131 is the number of degrees in one radian.
    return Multiplicar(x, 57.2957795131);
}
double Rad(double x) {
    return Multiplicar(x, 0.01745329251995);
}
double Mant(double x) {
    // The result is taken against the floor, so mant(-2.25) = -2.25 - (-3) = 0.75.
    return Subtrair(x, std::floor(x));
}

double Min(double a, double b) {
    return a < b ? a : b;
}
double Max(double a, double b) {
    return a > b ? a : b;
}
double LogN(double a, double b) {
    // For example, logn(8, 2) = 3. A base of 1 makes the divisor Ln(1) = 0; logn(1, 1) is then 0/0
    // and reports overflow.
    return Dividir(Ln(a), Ln(b));
}

// Each name includes "(", so a lookup must pass the call's text up to and including the
// parenthesis. Aliases share one function, and the order fixes the indices that FunçãoDaTabela
// returns. "log(" is the natural logarithm.
constexpr Função kFunções[] = {
    {"abs(", 1, Um<Abs>},
    {"arctg(", 1, Um<Atn>},
    {"atn(", 1, Um<Atn>},
    {"cos(", 1, Um<Cos>},
    {"exp(", 1, Um<Exp>},
    {"fix(", 1, Um<Fix>},
    {"int(", 1, Um<Int>},
    {"log(", 1, Um<Ln>},
    {"rnd(", 1, Um<RndF>},
    {"sgn(", 1, Um<Sgn>},
    {"sin(", 1, Um<Sen>},
    {"sen(", 1, Um<Sen>},
    {"sqr(", 1, Um<Raiz>},
    {"tg(", 1, Um<Tg>},
    {"tan(", 1, Um<Tg>},
    {"min(", 2, Min},
    {"max(", 2, Max},
    {"random(", 2, Random},
    {"mod(", 2, Resto},
    {"logn(", 2, LogN},
    {"rand(", 1, Um<Rand>},
    {"sec(", 1, Um<Sec>},
    {"cosec(", 1, Um<Cosec>},
    {"cotan(", 1, Um<Cotg>},
    {"cotg(", 1, Um<Cotg>},
    {"arcsin(", 1, Um<ArcSen>},
    {"arcsen(", 1, Um<ArcSen>},
    {"arccos(", 1, Um<ArcCos>},
    {"arcsec(", 1, Um<ArcSec>},
    {"arccosec(", 1, Um<ArcCosec>},
    {"arccotg(", 1, Um<ArcCotg>},
    {"arccotan(", 1, Um<ArcCotg>},
    {"sinh(", 1, Um<Senh>},
    {"senh(", 1, Um<Senh>},
    {"cosh(", 1, Um<Cosh>},
    {"tgh(", 1, Um<Tgh>},
    {"tanh(", 1, Um<Tgh>},
    {"sech(", 1, Um<Sech>},
    {"cosech(", 1, Um<Cosech>},
    {"cotgh(", 1, Um<Cotgh>},
    {"cotanh(", 1, Um<Cotgh>},
    {"arcsinh(", 1, Um<ArcSenh>},
    {"arcsenh(", 1, Um<ArcSenh>},
    {"arccosh(", 1, Um<ArcCosh>},
    {"arctgh(", 1, Um<ArcTgh>},
    {"arctanh(", 1, Um<ArcTgh>},
    {"arcsech(", 1, Um<ArcSech>},
    {"arccosech(", 1, Um<ArcCosech>},
    {"arccotgh(", 1, Um<ArcCotgh>},
    {"arccotanh(", 1, Um<ArcCotgh>},
    {"log10(", 1, Um<Log10>},
    {"log2(", 1, Um<Log2>},
    {"ln(", 1, Um<Ln>},
    {"graus(", 1, Um<Graus>},
    {"rad(", 1, Um<Rad>},
    {"mant(", 1, Um<Mant>},
};

// These indices 0, 1 and 2 match the cases of ValorConstante.
constexpr std::string_view kConstantes[] = {"pi", "e", "rnd"};

}  // namespace

// An exact, linear match that returns the first hit, or -1 when there is none.
int ProcurarFunção(std::string_view chamada) {
    for (int i = 0; i < NúmeroDeFunções(); ++i)
        if (kFunções[i].nome == chamada) return i;
    return -1;
}

const Função& FunçãoDaTabela(int índice) {
    // Does no range check: the index must come from ProcurarFunção, or lie between 0 and
    // NúmeroDeFunções() - 1.
    return kFunções[índice];
}

int NúmeroDeFunções() {
    return static_cast<int>(std::size(kFunções));
}

int ProcurarConstante(std::string_view nome) {
    for (int i = 0; i < static_cast<int>(std::size(kConstantes)); ++i)
        if (kConstantes[i] == nome) return i;
    return -1;
}

double ValorConstante(int índice) {
    switch (índice) {
        case 0:
            return 3.14159265358979;
        case 1:
            return 2.718281828;
        default:
            // Index 2 ("rnd") draws without reseeding, unlike the rnd( function; any other index
            // also lands here.
            return tk::Rnd();
    }
}

double Somar(double a, double b) {
    return Verificado(a + b);
}
double Subtrair(double a, double b) {
    return Verificado(a - b);
}
double Multiplicar(double a, double b) {
    return Verificado(a * b);
}

double Dividir(double a, double b) {
    if (b == 0) {
        // 0/0 is reported as overflow, and any other number divided by zero as division by zero.
        if (a == 0) Excedida();
        throw ErroInterpretador(ErroNúmero::DivisãoPorZero);
    }
    return Verificado(a / b);
}

// 0 to a negative power and a negative base to a fractional power have no
// real value: like 0/0, they are reported as error 6.
double Potência(double base, double expoente) {
    // For example, pow(2, 1024) is infinite, and pow(-8, 1/3) is NaN; both are caught by
    // Verificado.
    return Verificado(std::pow(base, expoente));
}

long long Arredondar32(double x) {
    // Halves go to the even neighbour, so 2147483647.5 becomes 2^31 (too
    // big) and -2147483648.5 becomes -2^31 (still fits).
    if (!(x >= -2147483648.5 && x < 2147483647.5)) Excedida();
    return tk::Arredondar(x);
}

double DivisãoInteira(double a, double b) {
    const long long l = Arredondar32(a), r = Arredondar32(b);
    if (r == 0) throw ErroInterpretador(ErroNúmero::DivisãoPorZero);
    const long long q = l / r;
    if (q > 2147483647LL) Excedida();  // -2^31 \ -1
    return static_cast<double>(q);
}

double Resto(double a, double b) {
    const long long l = Arredondar32(a), r = Arredondar32(b);
    if (r == 0) throw ErroInterpretador(ErroNúmero::DivisãoPorZero);
    // The sign follows the dividend, so -7 mod 3 = -1. Halves round to even first, so 5.5 mod 2
    // becomes 6 mod 2 = 0.
    return static_cast<double>(l % r);
}

}  // namespace avaliador
