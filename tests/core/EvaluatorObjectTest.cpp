// The evaluator object: its variables, the flags that decide when it parses
// and evaluates again, and how its errors reach the caller.

#include <gtest/gtest.h>

#include "EvaluatorTestUtil.h"
#include "evaluator/clsEquation.h"
#include "toolkit/core/Aleatorio.h"

namespace {

// A new object answers 0 from Solution without evaluating anything: its text is empty and Graus is
// off.
TEST(EvaluatorObject, NovoObjectoDá0SemAvaliar) {
    clsEquation eq;
    EXPECT_EQ(eq.Solution(), 0);
    EXPECT_EQ(eq.Equation(), "");
    EXPECT_FALSE(eq.Graus());
}

// The text is kept in lower case, accented letters included, and its leading and trailing blanks
// are not removed.
TEST(EvaluatorObject, ExpressãoGuardadaEmMinúsculasSemAparar) {
    clsEquation eq;
    eq.Equation("PI/2");
    EXPECT_EQ(eq.Equation(), "pi/2");
    eq.Equation(" ÂNGULO*Sen(X) ");
    EXPECT_EQ(eq.Equation(), " ângulo*sen(x) ");
}

// Names are read and written without regard to case, a second write replaces the value, and an
// unknown name reads as 0.
TEST(EvaluatorObject, VariáveisSemDistinguirMaiúsculas) {
    clsEquation eq;
    eq.Var("X", 2);
    EXPECT_EQ(eq.Var("x"), 2);
    eq.Var("x", 1);
    eq.Var("x", 5);
    EXPECT_EQ(eq.Var("X"), 5);
    EXPECT_EQ(eq.Var("nunca"), 0);

    // Removing a name that was never set raises nothing.
    eq.VarRemove("nunca");  // no error
    eq.VarRemove("X");
    EXPECT_EQ(eq.Var("x"), 0);

    eq.Var("a", 1);
    eq.Var("b", 2);
    eq.VarClear();
    EXPECT_EQ(eq.Var("a"), 0);
    EXPECT_EQ(eq.Var("b"), 0);
}

TEST(EvaluatorObject, VariáveisNaExpressão) {
    clsEquation eq;
    eq.Var("Raio", 2);
    eq.Var("x2", 3);
    eq.Equation("RAIO*x2 + raio");
    EXPECT_EQ(eq.Solution(), 8);
}

// Solution evaluates again by itself when a variable changes; once x is removed, the next read
// raises an error.
TEST(EvaluatorObject, SolutionAvaliaQuandoAVariávelMuda) {
    clsEquation eq;
    eq.Equation("x+1");
    eq.Var("x", 0);
    EXPECT_EQ(eq.Solution(), 1);  // no explicit Solve
    eq.Var("x", 2);
    EXPECT_EQ(eq.Solution(), 3);
    eq.VarRemove("x");
    EXPECT_THROW(eq.Solution(), ErroInterpretador);
}

// "rnd" draws a new number at each evaluation, so it shows whether an
// evaluation took place.
TEST(EvaluatorObject, SóAvaliaQuandoOResultadoFicouVelho) {
    tk::FixarSemente(1234);
    clsEquation eq;
    eq.Equation("rnd");
    const double primeiro = eq.Solution();
    EXPECT_EQ(eq.Solution(), primeiro);  // not stale: same draw

    // Setting Graus to the value it already holds does not mark the result stale.
    eq.Graus(false);  // unchanged: still not stale
    EXPECT_EQ(eq.Solution(), primeiro);

    eq.Graus(true);  // changed: stale
    const double segundo = eq.Solution();
    EXPECT_NE(segundo, primeiro);
    EXPECT_TRUE(eq.Graus());

    // Setting the text marks the result stale even when the new text is the same as the old.
    eq.Equation("rnd");  // the same text marks it stale too
    const double terceiro = eq.Solution();
    EXPECT_NE(terceiro, segundo);

    // Setting or removing a variable, or clearing them all, marks the result stale even though
    // "rnd" uses no variable.
    eq.Var("y", 1);
    EXPECT_NE(eq.Solution(), terceiro);
    const double quarto = eq.Solution();
    eq.VarRemove("y");
    EXPECT_NE(eq.Solution(), quarto);
    const double quinto = eq.Solution();
    eq.VarClear();
    EXPECT_NE(eq.Solution(), quinto);

    // Solve always evaluates.
    const double sexto = eq.Solution();
    // Solve evaluates whether or not the result is stale.
    eq.Solve();
    EXPECT_NE(eq.Solution(), sexto);
}

// The error is raised again at each read, with the same number, source and text, until a value for
// y is given.
TEST(EvaluatorObject, UmErroVoltaAcadaLeituraAtéSerCorrigido) {
    clsEquation eq;
    eq.Equation("2");
    EXPECT_EQ(eq.Solution(), 2);

    eq.Equation("y");
    for (int vez = 0; vez < 2; ++vez) {
        try {
            eq.Solution();
            FAIL() << "sem erro";
        } catch (const ErroInterpretador& e) {
            EXPECT_EQ(e.Número(), 1102);
            EXPECT_EQ(e.Origem(), "Interpretador");
            EXPECT_STREQ(e.what(), "Variável não definida: y");
            // Descrição and what give the same text.
            EXPECT_EQ(e.Descrição(), e.what());
        }
    }
    // Y is matched to y without regard to case, so this one write clears the error.
    eq.Var("Y", 7);
    EXPECT_EQ(eq.Solution(), 7);
}

// A parenthesis error is raised again at the next Solve, because the text is parsed again each
// time.
TEST(EvaluatorObject, ErroDeParêntesesRepeteSeNoSolveSeguinte) {
    clsEquation eq;
    eq.Equation("(2");
    for (int vez = 0; vez < 2; ++vez) {
        try {
            eq.Solve();
            FAIL() << "sem erro";
        } catch (const ErroInterpretador& e) {
            EXPECT_EQ(e.Número(), 1100);
            EXPECT_STREQ(e.what(), "Número de parênteses incorrecto.");
        }
    }
}

// The limits reader reads four fields through one object.
TEST(EvaluatorObject, UmObjectoParaVáriosCampos) {
    // One object is reused for each field: text, then x = 0, then Solve.
    clsEquation eq;
    const struct {
        const char* campo;
        double valor;
    } campos[] = {{"-2", -2}, {"1/2", 0.5}, {"-pi/2", -1.570796326794895}, {"x+3", 3}};
    for (const auto& c : campos) {
        eq.Equation(c.campo);
        eq.Var("x", 0);
        eq.Solve();
        EXPECT_DOUBLE_EQ(eq.Solution(), c.valor) << c.campo;
    }
}

}  // namespace
