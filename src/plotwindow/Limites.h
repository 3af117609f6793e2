#pragma once
// The limits reader of the drawing windows: the four limit fields are read
// through the evaluator (so that pi/2 works), checked with the window's extra
// field, and the first failing check is reported. No Qt here: the window
// gathers the texts and shows the message.

#include <optional>
#include <string>
#include <string_view>

namespace plot {

// The world window of a drawing area.
struct LimitesJanela {
    double LimiteXmín = 0;
    double LimiteXmáx = 0;
    double LimiteYmín = 0;
    double LimiteYmáx = 0;
};

// What differs between the windows' readers.
struct RegrasLimites {
    enum class Precisão { Dupla, YmáxSimples, Simples };
    enum class Extra { Mandelbrot, Julia, Newton, Atractores };

    std::string mensagemVazio;  // some limit field is blank
    std::string títuloVazio;
    std::string título;  // every other message
    Precisão precisão;
    Extra extra;
    // The window's pointer goes back to the arrow after an order message.
    bool ponteiroAposOrdem;
};

extern const RegrasLimites RegrasMandelbrot;
extern const RegrasLimites RegrasJulia;
extern const RegrasLimites RegrasNewton;
extern const RegrasLimites RegrasAtractores;

struct EntradaLimites {
    std::string xmín, xmáx, ymín, ymáx;
    std::string extra;             // iteration count, or the exponent
    bool iteraçãoInversa = false;  // Julia: counts above 256 are allowed
};

struct Aviso {
    std::string texto;
    std::string título;
};

struct ResultadoLimites {
    bool válidos = false;
    std::optional<Aviso> aviso;   // at most one message
    bool ponteiroNormal = false;  // set the pointer back to the arrow
};

// Reads and checks. The limits are stored as they are evaluated, also when a
// later check refuses the reading; an error of the evaluation, or a limit
// beyond the single range of a window that keeps it single, stops the
// reading at that field. `iteraçõesMáx` (Julia) receives the count once it is
// known to be a number.
ResultadoLimites LerLimites(const RegrasLimites& regras, const EntradaLimites& entrada,
                            LimitesJanela& limites, double* iteraçõesMáx = nullptr);

// A limit as the window stores it (single precision where its rules say);
// campo 0 to 3 is Xmín, Xmáx, Ymín, Ymáx.
double NaPrecisão(const RegrasLimites& regras, int campo, double v);

// The numeric test of a count field: a number and nothing else, blanks
// around it allowed, within the range of a double.
bool ÉNúmero(std::string_view texto);

// A whole count from 1 to 256, as the Mandelbrot drawings accept it.
bool IteraçõesVálidas(std::string_view texto);

}  // namespace plot
