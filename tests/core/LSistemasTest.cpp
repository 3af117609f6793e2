// L-systems without a window: the rewriting with its counted length, the
// reading of the boxes, and the turtle with its stack of 3000 states.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lsystems/LSistemas.h"
#include "lsystems/LSistemasExemplos.h"

using namespace lsistemas;

namespace {

std::u16string U(std::string_view s) {
    return std::u16string(s.begin(), s.end());
}

// The rewriting done literally, pass by pass.
std::u16string Literal(std::u16string s, const std::u16string& regra, int passes) {
    for (int j = 0; j < passes; ++j) {
        std::u16string t;
        for (char16_t c : s) {
            if (c == u'F')
                t += regra;
            else
                t.push_back(c);
        }
        s = std::move(t);
    }
    return s;
}

struct Caminho {
    Tartaruga t;
    std::vector<Segmento> segs;
    std::size_t lidos = 0;
};

Caminho Andar(std::string_view cadeia, Leituras l, std::int16_t x, std::int16_t y, double passoY,
              double passoX = 0) {
    Caminho c;
    c.t.PosX = x;
    c.t.PosY = y;
    c.t.PassoX = passoX;
    c.t.PassoY = passoY;
    c.lidos = c.t.Percorrer(U(cadeia), l, c.segs);
    return c;
}

}  // namespace

TEST(LSistemasReescrita, IgualÀReescritaLiteral) {
    struct Caso {
        const char *axioma, *regra;
        int passes;
    };
    const Caso casos[] = {
        {"F", "F[+F]F[-F]F", 4},  // several F in the rule
        {"fFxF", "F+f-F", 3},     // lower-case f stays, other characters too
        {"F-F", "aFb", 7},        // one F in the rule: grows by the same amount each pass
        {"FF", "G+", 5},          // no F in the rule: one pass removes them all
        {"F", "", 2},             // the empty rule removes every F
        {"F+F", "F", 9},          // the rule F changes nothing
        {"abc", "FF", 4},         // no F in the axiom
        {"F", "FF", 0},           // no pass
        {"F", "FF", -1},
    };
    for (const Caso& c : casos) {
        const Reescrita r = Reescrever(U(c.axioma), U(c.regra), c.passes);
        EXPECT_EQ(r.resultado, Literal(U(c.axioma), U(c.regra), std::max(c.passes, 0)))
            << c.axioma << " / " << c.regra << " / " << c.passes;
        EXPECT_EQ(r.passesFeitos, std::max(c.passes, 0));
        EXPECT_FALSE(r.cortada);
    }
}

TEST(LSistemasReescrita, ComprimentosDosDezasseisExemplos) {
    const std::size_t esperados[16] = {1561, 11116, 2913, 12286, 9377, 16007, 16007, 3803,
                                       4999, 1794,  598,  30427, 1792, 10886, 4999,  999};
    for (std::size_t i = 0; i < Exemplos.size(); ++i) {
        const Exemplo& e = Exemplos[i];
        const Reescrita r = Reescrever(U(e.Axioma), U(e.Substituição), *LerPasses(e.Repete));
        EXPECT_EQ(r.resultado.size(), esperados[i]) << "exemplo " << e.legenda;
    }
}

TEST(LSistemasReescrita, SóSeConstróiOQueOPercursoLê) {
    // The characters built are the string's leading blanks and the `lidos`
    // that follow them: the start of the literal rewriting, whole when short.
    struct Caso {
        const char *axioma, *regra;
        int passes;
        std::size_t lidos;
    };
    const Caso casos[] = {
        {"F", "F[+F]F[-F]F", 7, MáximoPercurso},  // 195311 characters
        {"F", "F[+F]F[-F]F", 4, 1561},            // exactly the whole string
        {"F", "F[+F]F[-F]F", 4, 1560},            // one short of it
        {"F-F-F-F", "FF-F-F-F-FF", 5, 5000},      // several F in the axiom
        {"aFbFc", "F+f-F", 6, 100},               // other characters around them
        {"F", "aF", 200, 50},                     // one F in the rule, growing on the left
        {"FF", "Fb", 200, 300},                   // and on the right, across two F
        {"F F x", "", 5, 1},                      // the empty rule leaves leading blanks
        {"F  F", "", 1, 10},                      // and here nothing after them
        {"F x", "", 1, 0},                        // nothing read: the leading blank alone
    };
    for (const Caso& c : casos) {
        const std::u16string literal = Literal(U(c.axioma), U(c.regra), c.passes);
        const std::size_t brancos = std::min(literal.find_first_not_of(u' '), literal.size());
        const Reescrita r = Reescrever(U(c.axioma), U(c.regra), c.passes, c.lidos);
        EXPECT_EQ(r.resultado, literal.substr(0, brancos + c.lidos))
            << c.axioma << " / " << c.regra << " / " << c.passes << " / " << c.lidos;
        EXPECT_EQ(r.comprimento, literal.size()) << c.axioma << " / " << c.regra;
        EXPECT_EQ(r.passesFeitos, c.passes);
        EXPECT_FALSE(r.cortada);
    }
    // Every example is built whole for the walk.
    for (const Exemplo& e : Exemplos) {
        const int passes = *LerPasses(e.Repete);
        EXPECT_EQ(Reescrever(U(e.Axioma), U(e.Substituição), passes).resultado,
                  Literal(U(e.Axioma), U(e.Substituição), passes))
            << "exemplo " << e.legenda;
    }
}

TEST(LSistemasReescrita, OComprimentoÉContadoAtéAos64Bits) {
    // Example 1 with 9 passes: 4882811 characters counted, the first 32767 built.
    Reescrita r = Reescrever(u"F", u"F[+F]F[-F]F", 9);
    EXPECT_FALSE(r.cortada);
    EXPECT_EQ(r.passesFeitos, 9);
    EXPECT_EQ(r.comprimento, 4882811u);
    const std::u16string literal7 = Literal(u"F", u"F[+F]F[-F]F", 7);
    // Each pass's string begins with the previous one's.
    EXPECT_EQ(r.resultado, literal7.substr(0, MáximoPercurso));

    // The lengths grow five-fold: pass 27 would pass 2^64 - 1, so the string
    // stays as pass 26 left it.
    r = Reescrever(u"F", u"F[+F]F[-F]F", 32767);
    EXPECT_TRUE(r.cortada);
    EXPECT_EQ(r.passesFeitos, 26);
    EXPECT_EQ(r.comprimento, 3725290298461914061u);  // (5^27 - 3) / 2
    EXPECT_EQ(r.resultado, literal7.substr(0, MáximoPercurso));

    // 2^64 - 1 characters exactly still fit; the next pass does not.
    r = Reescrever(u"F", u"FFa", 64);
    EXPECT_TRUE(r.cortada);
    EXPECT_EQ(r.passesFeitos, 63);
    EXPECT_EQ(r.comprimento, 18446744073709551615u);
    r = Reescrever(u"F", u"FFa", 63);
    EXPECT_FALSE(r.cortada);
    EXPECT_EQ(r.comprimento, 18446744073709551615u);
    EXPECT_EQ(r.resultado, Literal(u"F", u"FFa", 15).substr(0, MáximoPercurso));

    // The axiom counts as well: with two F, the cut comes a pass before the
    // expansion of one F itself would pass 2^64 - 1.
    r = Reescrever(u"xFF", u"FF", 100);
    EXPECT_TRUE(r.cortada);
    EXPECT_EQ(r.passesFeitos, 62);
    EXPECT_EQ(r.comprimento, 9223372036854775809u);  // 1 + 2 * 2^62
}

TEST(LSistemasReescrita, MuitosPassosDeCrescimentoLentoSãoFeitosSemCópiasRepetidas) {
    // One F in the rule: 32767 passes add one character each.
    Reescrita r = Reescrever(u"F", u"Fa", 32767);
    EXPECT_FALSE(r.cortada);
    EXPECT_EQ(r.comprimento, 32768u);
    ASSERT_EQ(r.resultado.size(), 32767u);
    EXPECT_EQ(r.resultado.front(), u'F');
    EXPECT_EQ(r.resultado.find_first_not_of(u'a', 1), std::u16string::npos);

    // The rule F and a rule without F: the passes after the first change nothing.
    const std::u16string axioma = u"F+F-" + std::u16string(30000, u'F');
    for (const char16_t* regra : {u"F", u"a", u""}) {
        r = Reescrever(axioma, regra, 32767);
        EXPECT_EQ(r.resultado, Literal(axioma, regra, 1));
        EXPECT_EQ(r.comprimento, r.resultado.size());
        EXPECT_EQ(r.passesFeitos, 32767);
    }
}

TEST(LSistemasLeitura, PassesECoordenadas) {
    EXPECT_EQ(LerPasses("2.9"), 2);
    EXPECT_EQ(LerPasses("0"), 0);
    EXPECT_EQ(LerPasses("-0.5"), -1);
    EXPECT_EQ(LerPasses(" 4 "), 4);
    EXPECT_EQ(LerPasses("32767.9"), 32767);
    EXPECT_EQ(LerPasses("-32768"), -32768);
    for (const char* mau : {"", "  ", "abc", "4x", "32768", "-32769", "1e400"})
        EXPECT_FALSE(LerPasses(mau).has_value()) << mau;

    EXPECT_EQ(LerCoordenada("316.5"), 316);
    EXPECT_EQ(LerCoordenada("317.5"), 318);
    EXPECT_EQ(LerCoordenada("-2.5"), -2);
    EXPECT_EQ(LerCoordenada("32767.4"), 32767);
    EXPECT_EQ(LerCoordenada("-32768.5"), -32768);
    for (const char* mau : {"", "x", "32767.5", "-32769", "1e9", "1e400"})
        EXPECT_FALSE(LerCoordenada(mau).has_value()) << mau;

    EXPECT_EQ(LerReal("0.718"), 0.718);
    EXPECT_EQ(LerReal("-25.7"), -25.7);
    EXPECT_FALSE(LerReal("").has_value());
    EXPECT_FALSE(LerReal("1,5").has_value());
}

TEST(LSistemasTartaruga, ReduçãoEPosiçãoArredondada) {
    // Steps of 100, 50 and 25 upward; the turtle ends 175 above its start.
    Caminho c = Andar("FFF", {.Redução = 0.5}, 316, 631, -100);
    ASSERT_EQ(c.segs.size(), 3u);
    const float y[4] = {631, 531, 481, 456};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.segs[i].x1, 316);
        EXPECT_EQ(c.segs[i].x2, 316);
        EXPECT_EQ(c.segs[i].y1, y[i]);
        EXPECT_EQ(c.segs[i].y2, y[i + 1]);
    }
    EXPECT_EQ(c.t.PosY, 456);
    EXPECT_EQ(c.t.PassoX, 0);
    EXPECT_EQ(c.t.PassoY, -12.5);

    // From x = 2 with the step (0.5, 0): the segment ends at 2.5 unrounded,
    // the turtle stays at 2 (half to even), and draws the same segment again.
    c = Andar("FF", {.Redução = 1}, 2, 10, 0, 0.5);
    ASSERT_EQ(c.segs.size(), 2u);
    for (const Segmento& s : c.segs) {
        EXPECT_EQ(s.x1, 2);
        EXPECT_EQ(s.x2, 2.5f);
    }
    EXPECT_EQ(c.t.PosX, 2);

    // 3.5 goes to 4: rounding errors add up along the path.
    c = Andar("FF", {.Redução = 1}, 3, 10, 0, 0.5);
    EXPECT_EQ(c.segs[1].x1, 4);
    EXPECT_EQ(c.t.PosX, 4);
}

TEST(LSistemasTartaruga, Rotações) {
    // 90 turns the upward step to the right.
    Caminho c = Andar("F+F", {.Redução = 1, .AngPos = 90}, 100, 100, -10);
    ASSERT_EQ(c.segs.size(), 2u);
    EXPECT_EQ(c.segs[0].y2, 90);
    EXPECT_EQ(c.segs[1].x1, 100);
    EXPECT_FLOAT_EQ(c.segs[1].x2, 110);
    EXPECT_NEAR(c.segs[1].y2, 90, 1e-4);

    // "-" turns by its own box with its own sign: 90 in both turns clockwise.
    Tartaruga a, b;
    a.PassoY = b.PassoY = -5;
    a.RodarAngPos({.AngPos = 90, .AngNeg = 90});
    b.RodarAngNeg({.AngPos = 90, .AngNeg = 90});
    EXPECT_DOUBLE_EQ(a.PassoX, 5);
    EXPECT_DOUBLE_EQ(b.PassoX, 5);
    EXPECT_EQ(a.PassoY, b.PassoY);

    // The angle uses the 15-digit pi, not the exact one.
    Tartaruga t;
    t.PassoX = 1;
    t.Rodar(180);
    EXPECT_EQ(t.PassoX, std::cos(360.0 / 360 * 3.14159265358979));
    EXPECT_EQ(t.PassoY, std::sin(360.0 / 360 * 3.14159265358979));

    // An empty or unreadable box turns nothing.
    c = Andar("+-F", {}, 100, 100, -10);
    ASSERT_EQ(c.segs.size(), 1u);
    EXPECT_EQ(c.segs[0].x2, 100);
}

TEST(LSistemasTartaruga, RamosEPilha) {
    // Each "]" brings back the position and the step of its "[".
    Caminho c = Andar("[F]F", {.Redução = 0.5}, 50, 50, -20);
    ASSERT_EQ(c.segs.size(), 2u);
    EXPECT_EQ(c.segs[0].y1, 50);
    EXPECT_EQ(c.segs[1].y1, 50);
    EXPECT_EQ(c.segs[1].y2, 30);
    EXPECT_EQ(c.t.Topo, 0);

    // A "]" with nothing saved changes nothing.
    c = Andar("]F", {.Redução = 1}, 50, 50, -20);
    ASSERT_EQ(c.segs.size(), 1u);
    EXPECT_EQ(c.segs[0].y1, 50);

    // The example's rule, 4 passes: 1561 characters, 625 segments, every
    // branch closed.
    const Reescrita r = Reescrever(u"F", u"F[+F]F[-F]F", 4);
    Tartaruga t;
    t.PosX = 316;
    t.PosY = 631;
    t.PassoY = -5;
    std::vector<Segmento> segs;
    EXPECT_EQ(t.Percorrer(r.resultado, {.Redução = 1, .AngPos = -25.7, .AngNeg = 25.7}, segs),
              1561u);
    EXPECT_EQ(segs.size(), 625u);
    EXPECT_EQ(t.Topo, 0);
    EXPECT_FALSE(t.PilhaEsgotada);
}

TEST(LSistemasTartaruga, PilhaCheiaDeixaDeGuardarERecuperar) {
    // 3000 saved states fit and come back in order.
    std::string cadeia = std::string(3000, '[') + std::string(3000, ']');
    Caminho c = Andar(cadeia, {}, 7, 8, -1);
    EXPECT_EQ(c.t.Topo, 0);
    EXPECT_FALSE(c.t.PilhaEsgotada);

    // The 3001st "[" saves nothing, and from then on "]" restores nothing,
    // even when states were saved before it.
    cadeia = std::string(3001, '[') + "F]F[]F";
    c = Andar(cadeia, {.Redução = 1}, 7, 100, -1);
    EXPECT_TRUE(c.t.PilhaEsgotada);
    EXPECT_EQ(c.t.Topo, 3000);
    ASSERT_EQ(c.segs.size(), 3u);
    EXPECT_EQ(c.segs[1].y1, 99);
    EXPECT_EQ(c.segs[2].y1, 98);
    EXPECT_EQ(c.t.PosY, 97);

    c.t.EsvaziarPilha();
    EXPECT_EQ(c.t.Topo, 0);
    EXPECT_FALSE(c.t.PilhaEsgotada);
    c.t.GuardarPosição();
    EXPECT_EQ(c.t.Topo, 1);
}

TEST(LSistemasTartaruga, ForaDaGamaDosInteirosOuDosReais) {
    // Beyond 32767 in x: the segment is drawn, position and step stay.
    Caminho c = Andar("F", {.Redução = 0.5}, 32760, 10, 0, 10);
    ASSERT_EQ(c.segs.size(), 1u);
    EXPECT_EQ(c.segs[0].x2, 32770);
    EXPECT_EQ(c.t.PosX, 32760);
    EXPECT_EQ(c.t.PassoX, 10);

    // Only y beyond the range: x moves, y and the step stay.
    c = Andar("F", {.Redução = 0.5}, 10, -32760, -10, 3);
    EXPECT_EQ(c.t.PosX, 13);
    EXPECT_EQ(c.t.PosY, -32760);
    EXPECT_EQ(c.t.PassoX, 3);
    EXPECT_EQ(c.t.PassoY, -10);

    // An unreadable reduction: the turtle moves, the step stays.
    c = Andar("FF", {}, 10, 10, 5);
    EXPECT_EQ(c.t.PosY, 20);
    EXPECT_EQ(c.t.PassoY, 5);

    // A step that would pass the doubles keeps its value, and the action
    // stops there (y's step is not reduced either); an end beyond the
    // single-precision reals draws nothing and moves nothing.
    c = Andar("F", {.Redução = 1e305}, 10, 10, 2, 10000);
    EXPECT_EQ(c.t.PosX, 10010);
    EXPECT_EQ(c.t.PosY, 12);
    EXPECT_EQ(c.t.PassoX, 10000);
    EXPECT_EQ(c.t.PassoY, 2);
    c = Andar("F", {.Redução = 1}, 10, 10, 0, 1e300);
    EXPECT_TRUE(c.segs.empty());
    EXPECT_EQ(c.t.PosX, 10);
    EXPECT_EQ(c.t.PassoX, 1e300);
}

TEST(LSistemasTartaruga, OPercursoLêAté32767Caracteres) {
    // The last of exactly 32767 characters is walked.
    std::string cadeia(32766, 'x');
    cadeia += 'F';
    Caminho c = Andar(cadeia, {.Redução = 1}, 10, 10, 1);
    EXPECT_EQ(c.lidos, 32767u);
    EXPECT_EQ(c.segs.size(), 1u);

    // One character more: the walk stops before it.
    cadeia = std::string(32767, 'x') + "F";
    c = Andar(cadeia, {.Redução = 1}, 10, 10, 1);
    EXPECT_EQ(c.lidos, 32767u);
    EXPECT_TRUE(c.segs.empty());
}
