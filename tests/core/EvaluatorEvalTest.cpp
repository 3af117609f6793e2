// The evaluation: operators and their priorities, groups, constants and
// variables, and every way an expression can fail.

#include <gtest/gtest.h>

#include <string>

#include "EvaluatorTestUtil.h"
#include "evaluator/clsEquation.h"

namespace {

using teste::ErroDe;
using teste::Ler;

TEST(EvaluatorEval, Valores) {
    const struct {
        const char* expressão;
        double valor;
    } casos[] = {
        // numbers: the point is the decimal separator
        {"1.5", 1.5},
        {"2.5*2", 5},
        {".5", 0.5},
        {"5.", 5},
        {"007", 7},
        // priorities: ^ over unary minus over * / \ over % over + -
        {"2^3^2", 64},
        {"-2^2", -4},
        {"2*-3", -6},
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"10-4-3", 3},
        {"12/3/2", 2},
        {"8/2*4", 16},
        {"1+7%4*2", 8},
        {"2*7%4", 2},
        {"-3+5", 2},
        {"5--3", 8},
        {"2^0.5^2", 2},
        {"(2^3)^2", 64},
        {"2^(3^2)", 512},
        {"-(2+3)*2", -10},
        // integer division and remainder: operands rounded halves to even
        {"7\\2", 3},
        {"-7\\2", -3},
        {"7.5\\2", 4},
        {"2.5\\1", 2},
        {"7%3", 1},
        {"-7%3", -1},
        {"7.5%2", 0},
        {"7%-3", 1},
        {"10\\3*3", 9},
        {"2147483647\\1", 2147483647},
        {"-2147483648.5\\1", -2147483648.0},
        // implicit products after a number
        {"2pi", 6.28318530717958},
        {"3(x+2)", 6},
        {"2sin(0)", 0},
        // groups
        {"(2)", 2},
        {"()", 0},
        {"((3))", 3},
        {"(())", 0},
        {"(1)+(2)", 3},
        {"(-1)", -1},
        // constants: the stored decimals
        {"pi", 3.14159265358979},
        {"e", 2.718281828},
        {"PI/2", 3.14159265358979 / 2},
        // x stands for 0 when a field is read
        {"x", 0},
        {"x+1", 1},
        {"-x", 0},
        // blanks and stray symbols change nothing
        {" 1 + 2 ", 3},
        {"1 000", 1000},
        {"2 # 3", 23},
        // a tiny number is 0, not an error
        {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         0},
    };
    for (const auto& c : casos) {
        const auto erro = ErroDe(c.expressão);
        ASSERT_FALSE(erro) << c.expressão << ": " << erro->what();
        EXPECT_DOUBLE_EQ(Ler(c.expressão), c.valor) << c.expressão;
    }
}

TEST(EvaluatorEval, ConstantesAntesDasVariáveis) {
    clsEquation eq;
    eq.Var("pi", 5);
    eq.Var("e", 5);
    eq.Var("pie", 5);
    eq.Equation("pi + e + pie");
    EXPECT_DOUBLE_EQ(eq.Solution(), 3.14159265358979 + 2.718281828 + 5);
}

TEST(EvaluatorEval, Erros) {
    const std::string sobra(400, '9');
    const struct {
        std::string expressão;
        int número;
        const char* descrição;
    } casos[] = {
        {"(2", 1100, "Número de parênteses incorrecto."},
        {"sin()", 1104, "Argumento inválido na expressão: sin()"},
        {"max(,)", 1104, "Argumento inválido na expressão: max()"},
        {"foo(1)", 1101, "Função não definida: foo()"},
        {"x(2)", 1101, "Função não definida: x()"},
        {"y", 1102, "Variável não definida: y"},
        {"2*Raio", 1102, "Variável não definida: raio"},
        {"2.5e3", 1102, "Variável não definida: e3"},
        {"ângulo", 1102, "Variável não definida: ngulo"},
        // division by zero
        {"1/0", 11, "Divisão por zero"},
        {"5\\0", 11, "Divisão por zero"},
        {"5%0", 11, "Divisão por zero"},
        {"5\\0.4", 11, "Divisão por zero"},
        {"1/(x*2)", 11, "Divisão por zero"},
        // overflow, and undefined results
        {"0/0", 6, "Capacidade excedida"},
        {"10^400", 6, "Capacidade excedida"},
        {"1" + sobra, 6, "Capacidade excedida"},
        {"(" + sobra + ")", 6, "Capacidade excedida"},
        {"1e300*1e300", 1102, "Variável não definida: e300"},
        {"9^9^99", 6, "Capacidade excedida"},
        {"(-8)^(1/3)", 6, "Capacidade excedida"},
        {"0^(-1)", 6, "Capacidade excedida"},
        {"2147483647.5\\1", 6, "Capacidade excedida"},
        {"1%-2147483648.6", 6, "Capacidade excedida"},
        {"-2147483648\\-1", 6, "Capacidade excedida"},
        // nothing to evaluate, or something left that is not a value
        {"", 9, "Índice fora do intervalo"},
        {"   ", 9, "Índice fora do intervalo"},
        {")1+2(", 9, "Índice fora do intervalo"},
        {"1.2.3", 9, "Índice fora do intervalo"},
        {".", 9, "Índice fora do intervalo"},
        {"(.)", 9, "Índice fora do intervalo"},
        // a group passes its content on as it stands, read only where it is
        // used: the undefined name after it is found first
        {"(.)*y", 1102, "Variável não definida: y"},
        {"(" + sobra + ")*y", 1102, "Variável não definida: y"},
        // values left over are found when the walk is done, so any failure
        // of the walk itself comes first
        {"mod(5,2,0)", 11, "Divisão por zero"},
        {"logn(1,2,1)", 6, "Capacidade excedida"},
        {"min(1,2,3)+y", 1102, "Variável não definida: y"},
        {"(1,2)*y", 1102, "Variável não definida: y"},
        {"sqr(-1,2)", 5, "Argumento inválido na expressão: sqr()"},
    };
    for (const auto& c : casos) {
        const auto erro = ErroDe(c.expressão);
        ASSERT_TRUE(erro) << c.expressão.substr(0, 40);
        EXPECT_EQ(erro->Número(), c.número) << c.expressão.substr(0, 40);
        EXPECT_EQ(erro->Origem(), "Interpretador");
        EXPECT_STREQ(erro->what(), c.descrição) << c.expressão.substr(0, 40);
    }
}

// A failed step is an error, never a made-up value: sqr(-1) does not become
// 1000, "2+" does not become 2, and no stray operand is silently dropped.
TEST(EvaluatorEval, PassoFalhadoÉErroNuncaUmValorInventado) {
    const struct {
        const char* expressão;
        int número;
    } casos[] = {
        {"sqr(-1)", 5},
        {"log(0)+1", 5},
        {"1+sqr(-1)*0", 5},
        // an operator without both operands
        {"2+", 9},
        {"+2", 9},
        {"2*", 9},
        {"*2", 9},
        {"1+*2", 9},
        {"(1+)", 9},
        {"-", 9},
        {"2^-2", 9},
        {"--2", 9},  // the first minus finds the second, not a value
        {"sin(1+)", 9},
        // values left over
        {"(x)2", 9},
        {"(1)(2)", 9},
        {"(1,2)", 9},
        {"1,2", 9},
        {"min(1,2,3)", 9},
        {"max(1,2,3)", 9},
        {"sin(1,2)", 9},
        {"1(2)3", 9},
        {"(1))(", 9},
    };
    for (const auto& c : casos) {
        const auto erro = ErroDe(c.expressão);
        ASSERT_TRUE(erro) << c.expressão;
        EXPECT_EQ(erro->Número(), c.número) << c.expressão;
        EXPECT_EQ(erro->Origem(), "Interpretador");
    }
    EXPECT_STREQ(ErroDe("sqr(-1)")->what(), "Argumento inválido na expressão: sqr()");
    EXPECT_STREQ(ErroDe("log(0)+1")->what(), "Argumento inválido na expressão: log()");
    EXPECT_STREQ(ErroDe("2+")->what(), "Índice fora do intervalo");
}

// The previous expression's value never leaks into the next: "+2" after "7"
// is an error, not 7.
TEST(EvaluatorEval, ErroNãoDevolveOValorAnterior) {
    clsEquation eq;
    eq.Equation("7");
    EXPECT_EQ(eq.Solution(), 7);
    eq.Equation("+2");
    EXPECT_THROW(eq.Solution(), ErroInterpretador);
    eq.Equation("3+");
    EXPECT_THROW(eq.Solution(), ErroInterpretador);
}

}  // namespace
