/*
 * Holds the four windows' reading rules and the reader that applies them. LerLimites first trims
 * the four texts and refuses a blank one. It then evaluates each text in turn, rounds it to the
 * window's precision and stores it, stopping at an evaluator error or a non-finite value. Next it
 * checks the Y order and then the X order. The extra field is checked last, and the first failure
 * becomes the single Aviso of the result.
 */
#include "plotwindow/Limites.h"

#include <cfloat>
#include <cmath>

#include "evaluator/clsEquation.h"
#include "toolkit/core/Numeros.h"

namespace plot {

// Mandelbrot keeps only Ymáx (field 3) in single precision; its order messages leave the pointer
// alone.
const RegrasLimites RegrasMandelbrot = {
    "São necessários todos os limites da janela de desenho.",
    "Quivanel",
    "Conjunto de Mandelbrot",
    RegrasLimites::Precisão::YmáxSimples,
    RegrasLimites::Extra::Mandelbrot,
    false,
};

// Julia keeps all four limits in double, and its order messages also put the pointer back to the
// arrow.
const RegrasLimites RegrasJulia = {
    "É necessário indicar todas as dimensões da janela de desenho.",
    "Conjuntos de Julia",
    "Conjuntos de Julia",
    RegrasLimites::Precisão::Dupla,
    RegrasLimites::Extra::Julia,
    true,
};

const RegrasLimites RegrasNewton = {
    "São necessários todos os limites da janela de desenho.",
    "Quivanel",
    "Método de Newton",
    RegrasLimites::Precisão::Simples,
    RegrasLimites::Extra::Newton,
    false,
};

const RegrasLimites RegrasAtractores = {
    "São necessários todos os limites da janela de desenho.",
    "Atractores",
    "Atractores",
    RegrasLimites::Precisão::Dupla,
    RegrasLimites::Extra::Atractores,
    false,
};

namespace {

// Only spaces, tabs, CR and LF are trimmed. A field of nothing but these becomes empty, and
// LerLimites treats it as missing.
std::string_view Aparado(std::string_view t) {
    auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && branco(t.front())) t.remove_prefix(1);
    while (!t.empty() && branco(t.back())) t.remove_suffix(1);
    return t;
}

// A double as a single-precision value; beyond the single range it is infinite.
double Simples(double v) {
    // Infinity is chosen here, because converting a double outside the float range to float is
    // undefined in C++. For example, 1e39 gives +INFINITY, which LerLimites then refuses.
    if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return v > 0 ? INFINITY : -INFINITY;
    return static_cast<double>(static_cast<float>(v));
}

// 3.0 and -4.0 pass, 2.5 fails.
bool Inteiro(double v) {
    return v == std::floor(v);
}

const char* const IteraçõesInteiro = "O número de iterações deve ser um número inteiro.";

// The window's extra checks; the message of the first that fails.
std::optional<std::string> VerificarExtra(const RegrasLimites& regras,
                                          const EntradaLimites& entrada, double* iteraçõesMáx) {
    // A text that is not a number reads as 0. Each case tests `número` before it uses `v`.
    const std::optional<double> lido = tk::NúmeroDoTexto(entrada.extra);
    const bool número = lido.has_value();
    const double v = lido.value_or(0);
    switch (regras.extra) {
        case RegrasLimites::Extra::Mandelbrot:
            if (!número || !Inteiro(v)) return IteraçõesInteiro;
            // "300" passes the whole-number test, so it is refused here by the range.
            if (v < 1 || v > 256)
                return "O número de iterações deve estar compreendido entre 1 e 256.";
            return std::nullopt;
        case RegrasLimites::Extra::Julia:
            if (!número) return IteraçõesInteiro;
            // The count is handed out before the sign, range and whole checks, so the caller also
            // gets a refused count such as 2.5.
            if (iteraçõesMáx) *iteraçõesMáx = v;
            if (v <= 0) return "O número de iterações não pode ser negativo.";
            // The checks run in this order: sign, range, whole. So 300.5 gets the range message
            // without inverse iteration, and the whole-number message with it.
            if (v > 256 && !entrada.iteraçãoInversa)
                return "O número de iterações deve estar compreendido entre 1 e 256.";
            if (!Inteiro(v)) return "O número de iterações deve ser um número inteiro";
            return std::nullopt;
        case RegrasLimites::Extra::Newton:
            if (!número || !Inteiro(v)) return "O expoente deve ser um número inteiro.";
            // Only a whole exponent of 2 or more passes.
            if (v <= 1) return "O expoente deve ser um número maior que 1.";
            return std::nullopt;
        case RegrasLimites::Extra::Atractores:
            if (!número || !Inteiro(v)) return IteraçõesInteiro;
            // A positive whole count passes, with no upper bound.
            if (v <= 0) return "O número de iterações deve ser positivo.";
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// Simples rounds all four fields, YmáxSimples rounds only field 3, and Dupla rounds none. For
// example, Mandelbrot's Xmáx (field 1) keeps its double value.
double NaPrecisão(const RegrasLimites& regras, int campo, double v) {
    const bool simples = regras.precisão == RegrasLimites::Precisão::Simples ||
                         (regras.precisão == RegrasLimites::Precisão::YmáxSimples && campo == 3);
    return simples ? Simples(v) : v;
}

bool ÉNúmero(std::string_view texto) {
    return tk::NúmeroDoTexto(texto).has_value();
}

bool IteraçõesVálidas(std::string_view texto) {
    const std::optional<double> v = tk::NúmeroDoTexto(texto);
    // "12" passes, while "12.5", "0" and "257" fail.
    return v && Inteiro(*v) && *v >= 1 && *v <= 256;
}

ResultadoLimites LerLimites(const RegrasLimites& regras, const EntradaLimites& entrada,
                            LimitesJanela& limites, double* iteraçõesMáx) {
    ResultadoLimites r;
    const std::string_view textos[4] = {Aparado(entrada.xmín), Aparado(entrada.xmáx),
                                        Aparado(entrada.ymín), Aparado(entrada.ymáx)};
    // This runs before any evaluation, so a blank field leaves all four stored limits unchanged.
    for (std::string_view t : textos)
        if (t.empty()) {
            r.aviso = Aviso{regras.mensagemVazio, regras.títuloVazio};
            return r;
        }

    double* destinos[4] = {&limites.LimiteXmín, &limites.LimiteXmáx, &limites.LimiteYmín,
                           &limites.LimiteYmáx};
    try {
        clsEquation avaliador;
        for (int i = 0; i < 4; ++i) {
            // One evaluator serves the four fields. x is set to 0 each time, so a text that uses x
            // evaluates at x = 0.
            avaliador.Equation(std::string(textos[i]));
            avaliador.Var("x", 0);
            avaliador.Solve();
            // A value beyond the single range overflows a limit that the window
            // keeps in single precision: the reading stops there as on any
            // other error of the evaluation, and that limit keeps its value.
            const double guardado = NaPrecisão(regras, i, avaliador.Solution());
            if (!std::isfinite(guardado)) throw ErroInterpretador(ErroNúmero::CapacidadeExcedida);
            *destinos[i] = guardado;
        }
    } catch (const std::exception& e) {
        // The evaluator's message follows "Erro:" and a blank line, and it takes the window's
        // general title, not títuloVazio.
        r.aviso = Aviso{std::string("Erro:\n\n") + e.what(), regras.título};
        return r;
    }

    // Only finite limits come this far; the test stays so that none could
    // ever frame a picture.
    auto ordenados = [](double a, double b) {
        return std::isfinite(a) && std::isfinite(b) && a < b;
    };
    // Y is checked before X, so when both pairs are reversed only the Y message shows. The limits
    // already stored keep their new values.
    if (!ordenados(limites.LimiteYmín, limites.LimiteYmáx)) {
        r.aviso = Aviso{"O valor de Ymáx deve ser maior que o de Ymín.", regras.título};
        r.ponteiroNormal = regras.ponteiroAposOrdem;
        return r;
    }
    if (!ordenados(limites.LimiteXmín, limites.LimiteXmáx)) {
        r.aviso = Aviso{"O valor de Xmáx deve ser maior que o de Xmín.", regras.título};
        r.ponteiroNormal = regras.ponteiroAposOrdem;
        return r;
    }
    // The extra field is checked only once the limits pass. This is also the only path that writes
    // Julia's count.
    if (auto mensagem = VerificarExtra(regras, entrada, iteraçõesMáx)) {
        r.aviso = Aviso{*mensagem, regras.título};
        return r;
    }
    r.válidos = true;
    return r;
}

}  // namespace plot
