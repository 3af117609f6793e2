// libFuzzer target for the expression evaluator: any bytes as the text of a
// field, read the way the windows read it, then written back and read again.
//
// A fault is a sanitizer report, a crash, an exception other than
// ErroInterpretador (or one with a number the evaluator never raises), a
// result that is not finite although every variable is, two evaluations of
// the same expression with the same draws that differ, or a value that does
// not come back from the text the program writes for it.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "evaluator/clsEquation.h"
#include "toolkit/core/Aleatorio.h"
#include "toolkit/core/Numeros.h"

namespace {

// The outcome of one evaluation: a value or the error raised.
struct Resultado {
    bool erro = false;
    double valor = 0;
    int número = 0;
    std::string descrição;

    bool operator==(const Resultado& o) const {
        if (erro != o.erro) return false;
        if (erro) return número == o.número && descrição == o.descrição;
        // bit for bit: 0 and -0 differ too
        return std::memcmp(&valor, &o.valor, sizeof valor) == 0;
    }
};

[[noreturn]] void Falha(const std::string& expressão, const char* porquê) {
    std::fprintf(stderr, "falha: %s\nexpressão (%zu bytes): %.200s\n", porquê, expressão.size(),
                 expressão.c_str());
    std::abort();
}

std::string Descrever(const Resultado& r) {
    return r.erro ? "erro " + std::to_string(r.número) + " (" + r.descrição + ")"
                  : tk::TextoNúmero(r.valor, 17);
}

bool NúmeroConhecido(int n) {
    switch (n) {
        case ErroNúmero::ArgumentoInválido:
        case ErroNúmero::CapacidadeExcedida:
        case ErroNúmero::ÍndiceForaDoIntervalo:
        case ErroNúmero::DivisãoPorZero:
        case ErroNúmero::TipoIncompatível:
        case ErroNúmero::ParêntesesIncorrectos:
        case ErroNúmero::FunçãoNãoDefinida:
        case ErroNúmero::VariávelNãoDefinida:
        case ErroNúmero::ArgumentoEmFalta:
            return true;
        default:
            return false;
    }
}

std::uint64_t RelógioParado() {
    return 0x5DEECE66DULL;
}

// The draws (rnd, rnd(), random(), rand()) start from the same state at
// every evaluation and the clock they reseed from stands still, so that an
// expression gives the same outcome every time it is evaluated.
constexpr std::uint32_t kSemente = 0x2A2A2A;

// Solve, then Solution, as the windows do; every failure but the
// evaluator's own error stops the run.
Resultado Avaliar(clsEquation& eq, const std::string& expressão) {
    tk::FixarSemente(kSemente);
    Resultado r;
    try {
        eq.Solve();
        r.valor = eq.Solution();
    } catch (const ErroInterpretador& e) {
        r.erro = true;
        r.número = e.Número();
        r.descrição = e.Descrição();
        if (!NúmeroConhecido(r.número)) Falha(expressão, "número de erro desconhecido");
        if (e.Origem() != "Interpretador" || r.descrição.empty() || r.descrição != e.what())
            Falha(expressão, "erro sem origem ou descrição");
        return r;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "excepção: %s\n", e.what());
        Falha(expressão, "excepção que não é ErroInterpretador");
    } catch (...) {
        Falha(expressão, "excepção que não é ErroInterpretador");
    }
    if (!std::isfinite(r.valor)) Falha(expressão, "resultado não finito");
    // Solve has just run: Solution must not evaluate again (a new draw of
    // rnd would show it).
    if (eq.Solution() != r.valor) Falha(expressão, "Solution avaliou outra vez");
    return r;
}

// The variables of every run: x as the windows set it, and a few more of
// every size, all finite.
void Variáveis(clsEquation& eq, double x) {
    eq.Var("x", x);
    eq.Var("y", -2.5);
    eq.Var("Raio", 1e300);
    eq.Var("t", 5e-324);
    eq.Var("n", 7);
}

// A text that denotes a number beyond the range of a double: a value close to
// the largest one, rounded up to the digits written. Reading it back is an
// overflow, rightly.
bool ForaDoAlcance(const std::string& texto) {
    return std::isinf(std::strtod(texto.c_str(), nullptr));
}

// Text written by the program for a value, read the way that field is read.
void Regresso(double v) {
    const std::string número = tk::TextoNúmero(v, 17);

    // A field that the evaluator reads again (the orbits' start values).
    const std::string campo = tk::TextoNúmeroSemExpoente(v);
    clsEquation eq;
    eq.Equation(campo);
    eq.Var("x", 0);
    const Resultado lido = Avaliar(eq, campo);
    if (lido.erro) {
        if (!(lido.número == ErroNúmero::CapacidadeExcedida && ForaDoAlcance(campo)))
            Falha(campo, ("o valor escrito não se lê: " + número).c_str());
    } else if (std::fabs(lido.valor - v) > 1e-14 * std::fabs(v)) {  // 15 significant digits
        Falha(campo, ("o valor escrito lê-se outro: " + número).c_str());
    }

    // A label or text box, read as a conversion from text or as Val reads it.
    for (const int algarismos : {15, 7}) {
        const std::string texto = tk::TextoNúmero(v, algarismos);
        const std::optional<double> convertido = tk::NúmeroDoTexto(texto);
        if (!convertido) {
            if (!ForaDoAlcance(texto))
                Falha(texto, ("NúmeroDoTexto não lê o número escrito: " + número).c_str());
            continue;
        }
        const double tolerância = (algarismos == 15 ? 1e-14 : 1e-6) * std::fabs(v);
        if (!std::isfinite(*convertido) || std::fabs(*convertido - v) > tolerância)
            Falha(texto, ("NúmeroDoTexto lê outro número: " + número).c_str());
        if (tk::NúmeroDoTexto(tk::TextoNúmeroImpresso(v, algarismos)) != convertido)
            Falha(texto, ("o número impresso lê-se outro: " + número).c_str());
        if (tk::Val(texto) != *convertido) Falha(texto, ("Val lê outro número: " + número).c_str());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    tk::FixarRelógio(RelógioParado);
    const std::string expressão(reinterpret_cast<const char*>(dados), tamanho);

    clsEquation eq;
    eq.Equation(expressão);
    Variáveis(eq, 0);
    const Resultado primeiro = Avaliar(eq, expressão);
    eq.Tokens();

    // The same expression again, parsed (or not) as the first time left it.
    const Resultado segundo = Avaliar(eq, expressão);
    if (!(segundo == primeiro))
        Falha(expressão,
              ("duas avaliações diferem: " + Descrever(primeiro) + " e " + Descrever(segundo))
                  .c_str());

    // Another value of x, without a new text: the same as a new object
    // given the same expression and variables.
    eq.Var("X", -3.25);
    const Resultado mudado = Avaliar(eq, expressão);
    clsEquation novo;
    novo.Equation(expressão);
    Variáveis(novo, -3.25);
    const Resultado deNovo = Avaliar(novo, expressão);
    if (!(mudado == deNovo))
        Falha(expressão, ("a variável mudada dá " + Descrever(mudado) + ", um objecto novo " +
                          Descrever(deNovo))
                             .c_str());

    for (const Resultado* r : {&primeiro, &mudado})
        if (!r->erro) Regresso(r->valor);
    return 0;
}
