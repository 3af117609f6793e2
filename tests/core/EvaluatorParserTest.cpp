// The tokenizer: token texts, priorities seen through the evaluation order,
// and the parser's own errors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EvaluatorTestUtil.h"
#include "evaluator/clsEquation.h"

namespace {

using Textos = std::vector<std::string>;
using Ordem = std::vector<int>;

// Parses `expressão` (Solve parses, then evaluates; an evaluation error does
// not undo the parse).
clsEquation Analisado(const std::string& expressão) {
    clsEquation eq;
    eq.Equation(expressão);
    eq.Var("x", 0);
    try {
        eq.Solve();
    } catch (const ErroInterpretador&) {
    }
    return eq;
}

TEST(EvaluatorParser, FichasEOrdemDeAvaliação) {
    const struct {
        const char* expressão;
        Textos fichas;
        Ordem ordem;
    } casos[] = {
        {"2^3^2", {"2", "^", "3", "^", "2"}, {2, 4}},
        {"-2^2", {"~", "2", "^", "2"}, {3, 1}},
        {"2x+1", {"2", "*", "x", "+", "1"}, {3, 2, 4}},
        {"2(x-1)", {"2", "*", "(", "x", "-", "1", ")"}, {4, 5, 3, 7, 2}},
        {"sin(pi/2)", {"sin(", "pi", "/", "2", ")"}, {2, 3, 1, 5}},
        {"max(1,2)", {"max(", "1", "", "2", ")"}, {1, 5}},
        // one level of parentheses outranks everything outside it
        {"1+2*(3-4)^5",
         {"1", "+", "2", "*", "(", "3", "-", "4", ")", "^", "5"},
         {7, 5, 9, 10, 4, 2}},
        // % sits between * and +
        {"1+2%3*4", {"1", "+", "2", "%", "3", "*", "4"}, {6, 4, 2}},
        // a name outranks ^, and ^ outranks unary minus
        {"-x^2", {"~", "x", "^", "2"}, {2, 3, 1}},
        {"2^-2", {"2", "^", "~", "2"}, {2, 3}},
        // blanks do not end a token
        {"1 2", {"12"}, {}},
        {"s in(x)", {"sin(", "x", ")"}, {2, 1, 3}},
        {" pi / 2 ", {"pi", "/", "2"}, {1, 2}},
        // implicit products after a number only
        {"2pi", {"2", "*", "pi"}, {3, 2}},
        {"2e", {"2", "*", "e"}, {3, 2}},
        {"2sin(x)", {"2", "*", "sin(", "x", ")"}, {4, 3, 5, 2}},
        {"2.5e3", {"2.5", "*", "e3"}, {3, 2}},
        {"x.5", {"x.5"}, {1}},
        {"x(2)", {"x(", "2", ")"}, {1, 3}},
        {"(1)(2)", {"(", "1", ")", "(", "2", ")"}, {1, 3, 4, 6}},
        {"(x)2", {"(", "x", ")", "2"}, {2, 1, 3}},
        // unary minus where no operand precedes; no unary plus
        {"-(-x,-1)", {"~", "(", "~", "x", "", "~", "1", ")"}, {4, 3, 6, 2, 8, 1}},
        {"x-1", {"x", "-", "1"}, {1, 2}},
        {"(1)-1", {"(", "1", ")", "-", "1"}, {1, 3, 4}},
        {"+2", {"+", "2"}, {1}},
        {"ln(-e)", {"ln(", "~", "e", ")"}, {3, 2, 1, 4}},
        // accented letters and other characters are passed over
        {"ângulo", {"ngulo"}, {1}},
        {"3 # 4", {"34"}, {}},
        {"", {}, {}},
        {"   ", {}, {}},
        // only the final balance of the parentheses is checked
        {")1+2(", {")", "1", "+", "2", "*", "("}, {}},
        {".5+007", {".5", "+", "007"}, {2}},
    };
    for (const auto& c : casos) {
        const clsEquation eq = Analisado(c.expressão);
        EXPECT_EQ(eq.Tokens(), c.fichas) << c.expressão;
        EXPECT_EQ(eq.EvalOrder(), c.ordem) << c.expressão;
    }
}

TEST(EvaluatorParser, ParêntesesDesequilibrados) {
    for (const char* expressão : {"(1+2", "1+2)", "sin(x", "((1)", "(2"}) {
        const auto erro = teste::ErroDe(expressão);
        ASSERT_TRUE(erro) << expressão;
        EXPECT_EQ(erro->Número(), 1100) << expressão;
        EXPECT_EQ(erro->Origem(), "Interpretador");
        EXPECT_STREQ(erro->what(), "Número de parênteses incorrecto.");
    }
}

// A parse error keeps the previous evaluation order and leaves the text to
// be parsed again.
TEST(EvaluatorParser, ErroDeParseMantémAOrdemAnterior) {
    clsEquation eq;
    eq.Equation("1+2");
    eq.Solve();
    eq.Equation("(3*4");
    EXPECT_THROW(eq.Solve(), ErroInterpretador);
    EXPECT_EQ(eq.EvalOrder(), Ordem{2});
    EXPECT_EQ(eq.Tokens(), (Textos{"(", "3", "*", "4"}));
}

// The parser's counters are 16-bit: beyond them the text is refused with an
// overflow, never wrapped around.
TEST(EvaluatorParser, LimitesDosContadores) {
    std::string soma = "1";
    while (soma.size() + 2 <= 32766) soma += "+1";
    EXPECT_EQ(teste::Ler(soma), 16383);                  // 32765 characters, 32765 tokens
    EXPECT_EQ(teste::ErroDe(soma + "+1")->Número(), 6);  // 32767 characters

    std::string produtos;  // 4 tokens for every 3 characters
    for (int i = 0; i < 9000; ++i) produtos += "2x+";
    produtos += "1";
    EXPECT_EQ(teste::ErroDe(produtos)->Número(), 6);

    auto aninhado = [](int níveis) {
        return std::string(níveis, '(') + "7" + std::string(níveis, ')');
    };
    EXPECT_EQ(teste::Ler(aninhado(4680)), 7);
    EXPECT_EQ(teste::ErroDe(aninhado(4681))->Número(), 6);
}

}  // namespace
