/*
 * Checks how LerLimites reads the four window limits and each window's extra field under that
 * window's rules. It writes the limits into a LimitesJanela and the extra value into an iteration
 * count. It returns validity, an optional warning with title and text, and a pointer flag. The
 * helpers preset every output to −7, so each test can tell which fields were written. The tests
 * bear out this order: blank fields are refused before anything is evaluated; the limits are
 * evaluated one by one and stored as read; a failing evaluation stops the reading at that field;
 * the y limits are compared before the x ones, and a bad extra field does not displace those
 * messages.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plotwindow/Limites.h"

using plot::EntradaLimites;
using plot::LimitesJanela;
using plot::RegrasLimites;

namespace {

// The evaluator's pi: 15 digits.
constexpr double Pi = 3.14159265358979;

// Collects one call's outputs; the iteration count also starts at −7, so a value the reading never
// writes stays visible.
struct Leitura {
    plot::ResultadoLimites r;
    LimitesJanela l{-7, -7, -7, -7};  // what a field that is never reached keeps
    double iterações = -7;
};

// Passes the address of iterações so LerLimites can store the extra field's value there alongside
// the limits.
Leitura Ler(const RegrasLimites& regras, EntradaLimites e) {
    Leitura x;
    x.r = plot::LerLimites(regras, e, x.l, &x.iterações);
    return x;
}

// Limits −2 to 1 by −1.5 to 1.5 pass every window's checks, so only the extra field decides the
// result.
EntradaLimites Boa(std::string extra) {
    return {"-2", "1", "-1.5", "1.5", std::move(extra)};
}

// Yields "(nada)" when no warning was raised, so a failed expectation still prints a readable
// value.
std::string Texto(const Leitura& x) {
    return x.r.aviso ? x.r.aviso->texto : "(nada)";
}
std::string Título(const Leitura& x) {
    return x.r.aviso ? x.r.aviso->título : "(nada)";
}

// The four windows' rule sets, for the checks that behave alike in every window.
const RegrasLimites* const Todas[] = {&plot::RegrasMandelbrot, &plot::RegrasJulia,
                                      &plot::RegrasNewton, &plot::RegrasAtractores};

}  // namespace

TEST(LerLimites, ExpressõesPassamPeloAvaliador) {
    // Fields are expressions: surrounding blanks are allowed and pi is the 15-digit constant, so
    // sen(pi/6) is only near 0.5, hence the tolerance.
    const Leitura x = Ler(plot::RegrasJulia, {"-pi", " pi / 2 ", "-1", "sen(pi/6)", "150"});
    EXPECT_TRUE(x.r.válidos);
    EXPECT_FALSE(x.r.aviso);
    EXPECT_DOUBLE_EQ(x.l.LimiteXmín, -Pi);
    EXPECT_DOUBLE_EQ(x.l.LimiteXmáx, Pi / 2);
    EXPECT_DOUBLE_EQ(x.l.LimiteYmín, -1);
    EXPECT_NEAR(x.l.LimiteYmáx, 0.5, 1e-15);
    EXPECT_EQ(x.iterações, 150);
}

TEST(LerLimites, CampoVazioEmCadaJanelaNadaAvalia) {
    const struct {
        const RegrasLimites* regras;
        const char* mensagem;
        const char* título;
    } janelas[] = {
        {&plot::RegrasMandelbrot, "São necessários todos os limites da janela de desenho.",
         "Quivanel"},
        {&plot::RegrasJulia, "É necessário indicar todas as dimensões da janela de desenho.",
         "Conjuntos de Julia"},
        {&plot::RegrasNewton, "São necessários todos os limites da janela de desenho.", "Quivanel"},
        {&plot::RegrasAtractores, "São necessários todos os limites da janela de desenho.",
         "Atractores"},
    };
    // Each of the four fields is blanked in turn, the last with spaces only, which counts as
    // empty. LimiteXmín stays −7 even when only Ymáx is blank, which shows the blank check runs
    // before any field is evaluated. Mandelbrot and Newton share this message under the title
    // Quivanel.
    for (const auto& j : janelas)
        for (int vazio = 0; vazio < 4; ++vazio) {
            EntradaLimites e = Boa("10");
            std::string* campos[] = {&e.xmín, &e.xmáx, &e.ymín, &e.ymáx};
            *campos[vazio] = vazio == 3 ? "   " : "";
            const Leitura x = Ler(*j.regras, e);
            EXPECT_FALSE(x.r.válidos);
            EXPECT_EQ(Texto(x), j.mensagem) << j.título << " campo " << vazio;
            EXPECT_EQ(Título(x), j.título);
            EXPECT_EQ(x.l.LimiteXmín, -7);  // nothing evaluated
        }
}

TEST(LerLimites, OrdemVerificaYAntesDeX) {
    const struct {
        const RegrasLimites* regras;
        const char* título;
        bool ponteiro;
    } janelas[] = {
        {&plot::RegrasMandelbrot, "Conjunto de Mandelbrot", false},
        {&plot::RegrasJulia, "Conjuntos de Julia", true},
        {&plot::RegrasNewton, "Método de Newton", false},
        {&plot::RegrasAtractores, "Atractores", false},
    };
    const std::string mensagemY = "O valor de Ymáx deve ser maior que o de Ymín.";
    const std::string mensagemX = "O valor de Xmáx deve ser maior que o de Xmín.";
    // Julia is the only window whose pointer stays normal after this refusal.
    for (const auto& j : janelas) {
        // Equal y limits; both orders wrong: only the y message.
        for (const EntradaLimites& e : {EntradaLimites{"-2", "1", "0.5", "0.5", "abc"},
                                        EntradaLimites{"1", "-2", "1.5", "-1.5", "abc"}}) {
            // The first input has equal y limits; the second has both pairs reversed. Either way
            // only the y message appears, and the bad extra field "abc" does not replace it.
            const Leitura x = Ler(*j.regras, e);
            EXPECT_FALSE(x.r.válidos);
            EXPECT_EQ(Texto(x), mensagemY) << j.título;
            EXPECT_EQ(Título(x), j.título);
            EXPECT_EQ(x.r.ponteiroNormal, j.ponteiro);
            // Every limit was stored before the refusal.
            EXPECT_DOUBLE_EQ(x.l.LimiteYmín, std::stod(e.ymín));
        }
        // With the y pair in order and equal x limits, the x message appears instead.
        const Leitura x = Ler(*j.regras, {"1", "1", "-1", "1", "abc"});
        EXPECT_EQ(Texto(x), mensagemX) << j.título;
        EXPECT_EQ(x.r.ponteiroNormal, j.ponteiro);
    }
}

TEST(LerLimites, ErroDoAvaliadorMostraErroEParaNesseCampo) {
    for (const RegrasLimites* regras : Todas) {
        // "(1" fails in the second field: the first is already stored as 0.25 and the later ones
        // keep −7, so reading stops at the failing field.
        Leitura x = Ler(*regras, {"0.25", "(1", "-1", "1", "10"});
        EXPECT_FALSE(x.r.válidos);
        EXPECT_EQ(Texto(x), "Erro:\n\nNúmero de parênteses incorrecto.");
        EXPECT_EQ(Título(x), regras->título);
        EXPECT_EQ(x.l.LimiteXmín, 0.25);  // read before the failing field
        EXPECT_EQ(x.l.LimiteXmáx, -7);
        EXPECT_EQ(x.l.LimiteYmín, -7);

        // An undefined name gives the evaluator's own text after the same "Erro:" prefix.
        x = Ler(*regras, {"-1", "1", "y", "1", "10"});
        EXPECT_EQ(Texto(x), "Erro:\n\nVariável não definida: y");
        EXPECT_FALSE(x.r.válidos);
    }
}

TEST(LerLimites, CampoExtraDeCadaJanela) {
    const std::string inteiro = "O número de iterações deve ser um número inteiro.";
    const std::string entre = "O número de iterações deve estar compreendido entre 1 e 256.";
    const std::string negativo = "O número de iterações não pode ser negativo.";
    const struct {
        const RegrasLimites* regras;
        const char* extra;
        bool inversa;
        std::string mensagem;  // empty: accepted
    } casos[] = {
        {&plot::RegrasMandelbrot, "256", false, ""},
        {&plot::RegrasMandelbrot, "1", false, ""},
        {&plot::RegrasMandelbrot, " 150 ", false, ""},
        {&plot::RegrasMandelbrot, "257", false, entre},
        {&plot::RegrasMandelbrot, "0", false, entre},
        {&plot::RegrasMandelbrot, "12.5", false, inteiro},
        {&plot::RegrasMandelbrot, "abc", false, inteiro},
        {&plot::RegrasMandelbrot, "", false, inteiro},
        {&plot::RegrasMandelbrot, "1e999", false, inteiro},
        {&plot::RegrasJulia, "1000", true, ""},
        {&plot::RegrasJulia, "1000", false, entre},
        {&plot::RegrasJulia, "0", false, negativo},
        {&plot::RegrasJulia, "-3", true, negativo},
        {&plot::RegrasJulia, "2.5", false, "O número de iterações deve ser um número inteiro"},
        {&plot::RegrasJulia, "x", false, inteiro},
        {&plot::RegrasNewton, "2", false, ""},
        {&plot::RegrasNewton, "1", false, "O expoente deve ser um número maior que 1."},
        {&plot::RegrasNewton, "-4", false, "O expoente deve ser um número maior que 1."},
        {&plot::RegrasNewton, "2.5", false, "O expoente deve ser um número inteiro."},
        {&plot::RegrasNewton, "três", false, "O expoente deve ser um número inteiro."},
        {&plot::RegrasAtractores, "50000", false, ""},
        {&plot::RegrasAtractores, "0", false, "O número de iterações deve ser positivo."},
        {&plot::RegrasAtractores, "0.5", false, inteiro},
    };
    // Each case puts its extra text next to good limits; an empty expected message means
    // acceptance. Julia accepts 1000 only with iteraçãoInversa and reports 0 as negative, while
    // Mandelbrot reports 0 as out of range.
    for (const auto& c : casos) {
        EntradaLimites e = Boa(c.extra);
        e.iteraçãoInversa = c.inversa;
        const Leitura x = Ler(*c.regras, e);
        EXPECT_EQ(x.r.válidos, c.mensagem.empty()) << c.regras->título << " " << c.extra;
        EXPECT_EQ(x.r.aviso ? x.r.aviso->texto : "", c.mensagem)
            << c.regras->título << " " << c.extra;
        // Whenever a warning appears, it carries the rules' title and the pointer is not normal,
        // in every window.
        if (x.r.aviso) {
            EXPECT_EQ(Título(x), c.regras->título);
            EXPECT_FALSE(x.r.ponteiroNormal);
        }
    }
}

TEST(LerLimites, JuliaGuardaAContagemAntesDeARecusar) {
    // The count is stored before it is refused: −3 and 2.5 are kept, while "abc", which yields no
    // number, leaves −7.
    Leitura x = Ler(plot::RegrasJulia, Boa("-3"));
    EXPECT_EQ(x.iterações, -3);
    x = Ler(plot::RegrasJulia, Boa("abc"));
    EXPECT_EQ(x.iterações, -7);  // not a number: left as it was
    x = Ler(plot::RegrasJulia, Boa("2.5"));
    EXPECT_EQ(x.iterações, 2.5);
}

TEST(LerLimites, PrecisãoDosLimitesGuardados) {
    const EntradaLimites e{"0.1", "0.3", "1.00000001", "1.00000002", "3"};
    // Newton keeps singles: both y limits round to 1 and are refused.
    Leitura x = Ler(plot::RegrasNewton, e);
    // 0.1f differs from 0.1, and single precision spaces values near 1 about 1.2e-7 apart, so
    // 1.00000001 and 1.00000002 both become 1.0 and the equal y limits are refused.
    EXPECT_EQ(Texto(x), "O valor de Ymáx deve ser maior que o de Ymín.");
    EXPECT_EQ(x.l.LimiteXmín, static_cast<double>(0.1f));
    // Mandelbrot keeps only Ymáx single: 1.00000002 becomes 1, below Ymín.
    x = Ler(plot::RegrasMandelbrot, e);
    // Ymín stays a double at 1.00000001 while Ymáx rounds down to 1.0, so Ymáx ends up the smaller
    // one.
    EXPECT_EQ(Texto(x), "O valor de Ymáx deve ser maior que o de Ymín.");
    EXPECT_EQ(x.l.LimiteXmín, 0.1);
    EXPECT_EQ(x.l.LimiteYmáx, 1.0);
    // Julia keeps doubles and accepts.
    x = Ler(plot::RegrasJulia, e);
    // In double precision the two y limits stay distinct and in order.
    EXPECT_TRUE(x.r.válidos);
    EXPECT_EQ(x.l.LimiteYmáx, 1.00000002);
}

TEST(LerLimites, LimiteForaDaPrecisãoSimplesÉCapacidadeExcedida) {
    // 10^39 is beyond the single range: in a limit that the window keeps in
    // single precision the reading stops with the overflow error, that limit
    // keeps its old value and those read before it are stored.
    const struct {
        const RegrasLimites* regras;
        EntradaLimites entrada;
        int campo;  // the field that overflows, -1 for none
    } casos[] = {
        {&plot::RegrasNewton, {"-1", "1", "-1", "10^39", "3"}, 3},
        {&plot::RegrasNewton, {"-10^39", "1", "-1", "1", "3"}, 0},
        {&plot::RegrasMandelbrot, {"-1", "1", "-1", "10^39", "150"}, 3},
        {&plot::RegrasMandelbrot, {"-10^39", "1", "-1", "1", "150"}, -1},
        {&plot::RegrasJulia, {"-1", "1", "-1", "10^39", "150"}, -1},
    };
    // Newton overflows in both Xmín and Ymáx, Mandelbrot only in Ymáx because its Xmín is kept as
    // a double, and Julia in neither.
    for (const auto& c : casos) {
        const Leitura x = Ler(*c.regras, c.entrada);
        const double lidos[4] = {x.l.LimiteXmín, x.l.LimiteXmáx, x.l.LimiteYmín, x.l.LimiteYmáx};
        if (c.campo < 0) {
            EXPECT_TRUE(x.r.válidos) << c.regras->título;
            continue;
        }
        EXPECT_FALSE(x.r.válidos);
        EXPECT_EQ(Texto(x), "Erro:\n\nCapacidade excedida") << c.regras->título;
        EXPECT_EQ(Título(x), c.regras->título);
        // Fields before the overflowing one hold finite values from the input, while that field
        // and every later one still hold −7; for Newton's Ymáx case, three limits are stored and
        // one is untouched.
        for (int i = 0; i < 4; ++i) {
            if (i < c.campo) {
                EXPECT_TRUE(std::isfinite(lidos[i]) && lidos[i] != -7) << i;
            } else {
                EXPECT_EQ(lidos[i], -7) << c.regras->título << " campo " << i;
            }
        }
    }
}

// Whole values from 1 to 256 pass, with surrounding blanks allowed and "1.0" counted as whole.
// Fractions, empty text, words, negatives and the overflowing 1e999 fail, the same range
// Mandelbrot's extra field keeps.
TEST(IteraçõesVálidas, InteirosDe1a256) {
    for (const char* t : {"1", "256", " 50 ", "1.0"}) EXPECT_TRUE(plot::IteraçõesVálidas(t)) << t;
    for (const char* t : {"0", "257", "2.5", "", "abc", "-1", "1e999"})
        EXPECT_FALSE(plot::IteraçõesVálidas(t)) << t;
}
