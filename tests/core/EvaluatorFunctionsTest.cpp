// The function library: every name and its formula, the aliases, where each
// function fails and how, and the draws of the random source.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "EvaluatorTestUtil.h"
#include "evaluator/clsEquation.h"
#include "toolkit/core/Aleatorio.h"

namespace {

using teste::ErroDe;
using teste::Ler;

// The test expects the stored decimals rather than M_PI: ln(e) and the sin(pi) check compare
// against these, so a more precise constant here would make those expectations differ from what
// the evaluator gives.
constexpr double kPi = 3.14159265358979;  // the program's stored pi
constexpr double kE = 2.718281828;

// Every function, against the textbook value. The inverse functions are
// computed from fixed formulas, so they agree to rounding only.
TEST(EvaluatorFunctions, ValoresDeCadaFunção) {
    // Each case pairs an expression with the value it should give; the names cover both the
    // Portuguese and the English spellings of each function.
    const struct {
        const char* expressão;
        double valor;
    } casos[] = {
        {"abs(-2.5)", 2.5},
        {"arctg(1)", std::atan(1.0)},
        {"atn(-2)", std::atan(-2.0)},
        {"cos(0.5)", std::cos(0.5)},
        {"exp(1)", std::exp(1.0)},
        {"exp(-800)", 0},
        {"fix(-1.5)", -1},
        {"fix(1.5)", 1},
        {"int(-1.5)", -2},
        {"int(1.5)", 1},
        {"log(10)", std::log(10.0)},
        {"sgn(-3)", -1},
        {"sgn(0)", 0},
        {"sgn(0.001)", 1},
        {"sin(0.5)", std::sin(0.5)},
        {"sen(-0.5)", std::sin(-0.5)},
        {"sqr(2)", std::sqrt(2.0)},
        {"sqr(0)", 0},
        {"tg(0.5)", std::tan(0.5)},
        {"tan(-0.5)", std::tan(-0.5)},
        {"min(3,2)", 2},
        {"min(2,3)", 2},
        {"max(3,2)", 3},
        {"max(-3,-2)", -2},
        {"mod(-7,3)", -1},
        {"mod(7,-3)", 1},
        {"mod(7.5,2)", 0},  // 7.5 is taken as 8
        {"mod(6.5,4)", 2},  // 6.5 is taken as 6
        {"logn(8,2)", 3},
        {"logn(0.25,2)", -2},
        {"sec(0.5)", 1 / std::cos(0.5)},
        {"cosec(0.5)", 1 / std::sin(0.5)},
        {"cotan(0.5)", 1 / std::tan(0.5)},
        {"cotg(-0.5)", 1 / std::tan(-0.5)},
        {"arcsin(0.5)", std::asin(0.5)},
        {"arcsen(-0.5)", std::asin(-0.5)},
        {"arccos(0.5)", std::acos(0.5)},
        {"arccos(-0.5)", std::acos(-0.5)},
        {"arccos(0)", 1.5707963267948966},
        {"arcsec(2)", 1.0471975511965976},
        {"arcsec(-2)", 2.0943951023931957},
        {"arcsec(1)", 0},
        {"arccosec(2)", std::asin(0.5)},
        {"arccosec(-2)", std::asin(-0.5)},
        {"arccotg(1)", std::atan(1.0)},
        {"arccotan(-1)", 3 * std::atan(1.0)},
        {"sinh(1)", std::sinh(1.0)},
        {"senh(-1)", std::sinh(-1.0)},
        {"cosh(1)", std::cosh(1.0)},
        {"tgh(0.5)", std::tanh(0.5)},
        {"tanh(-0.5)", std::tanh(-0.5)},
        {"tanh(700)", 1},
        {"sech(1)", 1 / std::cosh(1.0)},
        {"cosech(1)", 1 / std::sinh(1.0)},
        {"cotgh(1)", 1 / std::tanh(1.0)},
        {"cotanh(-1)", 1 / std::tanh(-1.0)},
        {"arcsinh(1)", std::asinh(1.0)},
        {"arcsenh(-1)", std::asinh(-1.0)},
        {"arccosh(2)", std::acosh(2.0)},
        {"arccosh(1)", 0},
        {"arctgh(0.5)", std::atanh(0.5)},
        {"arctanh(-0.5)", std::atanh(-0.5)},
        {"arcsech(0.5)", std::acosh(2.0)},
        {"arcsech(1)", 0},
        {"arccosech(2)", std::asinh(0.5)},
        {"arccosech(-2)", std::asinh(-0.5)},
        {"arccotgh(2)", std::atanh(0.5)},
        {"arccotanh(-2)", std::atanh(-0.5)},
        {"log10(1000)", 3},
        {"log2(8)", 3},
        {"ln(e)", std::log(kE)},
        {"mant(-1.25)", 0.75},
        {"mant(2.75)", 0.75},
        // the stored factors, not 180/pi and pi/180
        {"graus(pi)", 180.00000000005537},
        {"rad(180)", 3.1415926535909997},
        {"graus(1)", 57.2957795131},
    };
    // Cases are read one by one, so the first failing case stops the loop through ASSERT_FALSE
    // without hiding which expression it was.
    for (const auto& c : casos) {
        const auto erro = ErroDe(c.expressão);
        // The message after << is built only when the assertion fails, that is when erro holds a
        // value, so erro->what() is never reached on an empty optional.
        ASSERT_FALSE(erro) << c.expressão << ": " << erro->what();
        // The tolerance is relative, with a floor of 1: for 180.00000000005537 it is about
        // 1.8e-11, for 0.5 it is 1e-13.
        EXPECT_NEAR(Ler(c.expressão), c.valor, 1e-13 * std::max(1.0, std::fabs(c.valor)))
            << c.expressão;
    }
}

// The exact values that show the program's constants and formulas.
TEST(EvaluatorFunctions, ValoresExactos) {
    // Exact equality, unlike the tolerance above, pins the factors and formulas down to the last
    // bit.
    EXPECT_EQ(Ler("graus(pi)"), 180.00000000005537);
    EXPECT_EQ(Ler("rad(180)"), 3.1415926535909997);
    EXPECT_EQ(Ler("arccos(0)"), 1.5707963267948966);
    EXPECT_EQ(Ler("arcsec(2)"), 1.0471975511965976);
    EXPECT_EQ(Ler("arcsec(-2)"), 2.0943951023931957);
    // Comparing with std::sin of the stored pi shows that the evaluator uses that constant and no
    // more precise one.
    EXPECT_EQ(Ler("sin(pi)"), std::sin(kPi));  // about 3.2e-15, not 0
    EXPECT_GT(Ler("sin(pi)"), 3e-15);
    // one value in a two-value call is both the first and the last
    EXPECT_EQ(Ler("min(5)"), 5);
    // Read as logn(8,8), that is log 8 divided by log 8, which gives 1; random(5) likewise draws
    // between 5 and 5.
    EXPECT_EQ(Ler("logn(8)"), 1);
    EXPECT_EQ(Ler("random(5)"), 5);
    // An empty argument beside a filled one takes the filled value, so max(1,) is max(1,1).
    EXPECT_EQ(Ler("max(1,)"), 1);
    EXPECT_EQ(Ler("min(,3)"), 3);
}

// Each alias must agree with its partner on every argument, whether both give a value or both fail
// with the same number.
TEST(EvaluatorFunctions, NomesPortuguesesEInglesesDãoOMesmo) {
    const std::pair<const char*, const char*> pares[] = {
        {"sen", "sin"},         {"tg", "tan"},         {"arctg", "atn"},
        {"cotan", "cotg"},      {"arcsen", "arcsin"},  {"arccotg", "arccotan"},
        {"senh", "sinh"},       {"tgh", "tanh"},       {"cotgh", "cotanh"},
        {"arcsenh", "arcsinh"}, {"arctgh", "arctanh"}, {"arccotgh", "arccotanh"},
        {"log", "ln"},
    };
    // 3 is outside the domain of some inverse functions, so the loop also checks that the aliases
    // fail alike.
    for (const auto& [a, b] : pares)
        for (const char* arg : {"0.3", "-0.7", "3"}) {
            const std::string ea = std::string(a) + "(" + arg + ")";
            const std::string eb = std::string(b) + "(" + arg + ")";
            const auto erroA = ErroDe(ea), erroB = ErroDe(eb);
            // Stopping here when only one side failed keeps erroB from being dereferenced empty on
            // the next line.
            ASSERT_EQ(erroA.has_value(), erroB.has_value()) << ea;
            if (erroA)
                EXPECT_EQ(erroA->Número(), erroB->Número()) << ea;
            else
                EXPECT_EQ(Ler(ea), Ler(eb)) << ea;
        }
}

// Where each formula fails: division by zero (11), overflow (6) or an
// argument outside the domain (5, naming the call).
TEST(EvaluatorFunctions, ClassesDeFalha) {
    // Each case is an expression and the error number it must raise.
    const struct {
        const char* expressão;
        int número;
    } casos[] = {
        // a division by zero inside the formula
        {"arcsin(1)", 11},
        {"arcsen(-1)", 11},
        {"arccos(1)", 11},
        {"arccos(-1)", 11},
        {"arccosec(1)", 11},
        {"arccosec(-1)", 11},
        {"cosec(0)", 11},
        {"cotg(0)", 11},
        {"cotan(0)", 11},
        {"arctgh(1)", 11},
        {"arccotgh(1)", 11},
        {"cotgh(0)", 11},
        {"cosech(0)", 11},
        {"arcsech(0)", 11},
        {"arccosech(0)", 11},
        {"logn(5,1)", 11},
        {"mod(5,0)", 11},
        {"mod(5,0.4)", 11},
        // overflow
        {"exp(710)", 6},
        {"sinh(710)", 6},
        {"cosh(-710)", 6},
        {"tgh(800)", 6},
        {"sech(710)", 6},
        {"cosech(-800)", 6},
        {"cotgh(710)", 6},
        {"logn(1,1)", 6},
        {"arcsin(10^200)", 6},
        {"arccosh(10^200)", 6},
        {"graus(10^308*2)", 6},
        {"mod(3000000000,2)", 6},
        {"rnd(10^39)", 6},
        {"random(-10^308,10^308)", 6},
        // outside the domain
        {"arcsin(2)", 5},
        {"arccos(-2)", 5},
        {"sqr(-4)", 5},
        {"log(0)", 5},
        {"ln(-1)", 5},
        {"log10(0)", 5},
        {"log2(-1)", 5},
        {"logn(-1,2)", 5},
        {"logn(2,0)", 5},
        {"arcsec(0.5)", 5},
        {"arccosec(0)", 5},
        {"arccosh(0.5)", 5},
        {"arccosh(-2)", 5},
        {"arctgh(-1)", 5},
        {"arctgh(2)", 5},
        {"arcsech(2)", 5},
        {"arcsech(-0.5)", 5},
        {"arccotgh(0.5)", 5},
        {"arccotgh(-1)", 5},
        {"arcsinh(-1000000000)", 5},
    };
    // The cases are grouped by the error number expected: 11, then 6, then 5.
    for (const auto& c : casos) {
        const auto erro = ErroDe(c.expressão);
        // The message calls Ler only when no error was raised, so Ler does not throw while the
        // message is built.
        ASSERT_TRUE(erro) << c.expressão << " = " << Ler(c.expressão);
        EXPECT_EQ(erro->Número(), c.número) << c.expressão;
        EXPECT_EQ(erro->Origem(), "Interpretador");
        // For domain errors the text names the call with empty parentheses: "arcsin(2)" is cut
        // after its "(" to "arcsin(" and closed into "arcsin()".
        if (c.número == 5) {
            const std::string e = c.expressão;
            EXPECT_EQ(erro->Descrição(),
                      "Argumento inválido na expressão: " + e.substr(0, e.find('(') + 1) + ")");
        }
    }
    // The failure of an inner term comes before a division that follows it.
    EXPECT_EQ(ErroDe("arcsin(1.5)")->Número(), 5);
}

// ------------------------------------------------------------ draws

std::uint64_t RelógioParado() {
    // A fixed reading makes every draw that reseeds from the clock repeatable once the seed is
    // also fixed.
    return 123456789;
}

// Each draw test starts from the same stopped clock and seed, so its numbers do not depend on the
// tests run before it.
class EvaluatorDraws : public ::testing::Test {
  protected:
    void SetUp() override {
        tk::FixarRelógio(RelógioParado);
        tk::FixarSemente(4321);
    }
    // Passing nullptr hands the clock back, so tests outside this fixture do not run with the
    // stopped one.
    void TearDown() override { tk::FixarRelógio(nullptr); }
};

// The constant draws the next number of the program's source, in single
// precision, without reseeding.
TEST_F(EvaluatorDraws, ConstanteRndÉOPróximoNúmero) {
    // Two numbers are taken straight from the source, then the seed is set back so the evaluator
    // must give the same two if it does not reseed.
    tk::FixarSemente(99);
    const float primeiro = tk::Rnd(), segundo = tk::Rnd();
    tk::FixarSemente(99);
    EXPECT_EQ(Ler("rnd"), primeiro);
    EXPECT_EQ(Ler("rnd"), segundo);
    // rnd(0) gives segundo again, the last number drawn, although the seed has been reset since.
    EXPECT_EQ(Ler("rnd(0)"), segundo);  // the last number again, despite the reseed
    // Each occurrence of rnd in one expression draws its own number, so the difference is not 0.
    EXPECT_NE(Ler("rnd-rnd"), 0);
}

// A negative argument gives the same number whatever was drawn before it, and the number changes
// with the argument.
TEST_F(EvaluatorDraws, RndComArgumentoNegativoÉFixo) {
    const double a = Ler("rnd(-1)");
    Ler("rnd");
    Ler("rnd(1)");
    EXPECT_EQ(Ler("rnd(-1)"), a);
    // The value must match the source's own answer for the same argument.
    EXPECT_EQ(Ler("rnd(-1)"), tk::Rnd(-1));
    EXPECT_NE(Ler("rnd(-2)"), a);
}

// The functions reseed from the clock: with the clock stopped and the
// source restarted, they give the same number again.
TEST_F(EvaluatorDraws, FunçõesReiniciamPeloRelógio) {
    // For each of the three functions, the same seed with the stopped clock must give the same
    // number twice.
    for (const char* expressão : {"rnd(1)", "random(2,5)", "rand(100)"}) {
        tk::FixarSemente(7);
        const double a = Ler(expressão);
        tk::FixarSemente(7);
        EXPECT_EQ(Ler(expressão), a) << expressão;
    }
    // ... and the clock does make a difference
    tk::FixarSemente(7);
    const double a = Ler("rnd(1)");
    // With the real clock back and the same seed, the reseed gives a different number, which shows
    // that the clock feeds the seed.
    tk::FixarRelógio(nullptr);
    tk::FixarSemente(7);
    EXPECT_NE(Ler("rnd(1)"), a);
}

// The real clock is used here, so that the 2000 rounds give varied draws.
TEST_F(EvaluatorDraws, IntervalosDosSorteios) {
    tk::FixarRelógio(nullptr);
    std::set<double> faces;
    for (int i = 0; i < 2000; ++i) {
        const double r = Ler("rnd(1)");
        EXPECT_TRUE(r >= 0 && r < 1) << r;
        // A number is in single precision when converting it to float leaves it unchanged.
        EXPECT_EQ(r, static_cast<float>(r));  // single precision

        const double v = Ler("random(2,5)");
        // With the bounds in order the upper one is never reached: 2 <= v < 5.
        EXPECT_TRUE(v >= 2 && v < 5) << v;
        const double w = Ler("random(5,2)");
        // With the bounds reversed the range is (2, 5]: 2 is never reached and 5 may be.
        EXPECT_TRUE(w > 2 && w <= 5) << w;

        // rand(6) gives whole numbers from 0 to 5.
        const double f = Ler("rand(6)");
        EXPECT_EQ(f, std::floor(f));
        EXPECT_TRUE(f >= 0 && f <= 5) << f;
        faces.insert(f);
    }
    // Over 2000 draws every one of the six faces appears.
    EXPECT_EQ(faces.size(), 6u);
}

}  // namespace
