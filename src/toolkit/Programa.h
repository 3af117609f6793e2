#pragma once
// The program's lifetime as the windows see it: ending at once, yielding to
// the event queue from inside a drawing, and the hourglass pointer.

#include <functional>

#include "toolkit/Form.h"

namespace tk {

// Ends the program at once, whatever windows are open and whatever drawing is
// under way: nothing is asked, no window's unload procedure runs.
void TerminarPrograma();
bool ProgramaATerminar();

// Tests replace the process exit: the hook runs instead, after every window
// has left the screen, and drawings that yield are then told to stop.
void SubstituirSaída(std::function<void()> gancho);

// A drawing under way in one window. It yields through DoEvents(), which
// answers true when the drawing must stop at once without touching the
// design: the window it started in has been unloaded, or the program ends.
class Desenho {
public:
    explicit Desenho(const Form& form) : form_(form), geração_(form.Geração()) {}
    bool DoEvents();
    bool Parar() const;

private:
    const Form& form_;
    quint64 geração_;
};

// Processes pending events without any drawing context.
void ProcessarEventos();

// The hourglass pointer: on at the start of a long drawing, off at its end.
// A drawing may start inside another's yield; the hourglass then stays until
// the outer drawing that showed it ends too, so off is ignored while a
// drawing that had the hourglass on is waiting in DoEvents() below.
void Ampulheta(bool ligada);
// The default pointer at once, whatever drawing is under way.
void PonteiroNormal();

}  // namespace tk
