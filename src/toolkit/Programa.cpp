#include "toolkit/Programa.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tk {
namespace {
bool aTerminar = false;
std::function<void()> ganchoSaída;
// Drawings now yielding in DoEvents() that had the hourglass on when they
// yielded: each still runs and will take the hourglass off itself.
int pausasComAmpulheta = 0;

// Event processing can leave the upper halves of the AVX registers in use;
// the plain SSE arithmetic of a drawing then runs at a fraction of its speed
// (more than twice as slow in the Newton drawing) until they are cleared.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void LimparRegistosAVX() {
    _mm256_zeroupper();
}
void RegistosLimpos() {
    static const bool temAVX = __builtin_cpu_supports("avx");
    if (temAVX) LimparRegistosAVX();
}
#else
void RegistosLimpos() {}
#endif
}  // namespace

void SubstituirSaída(std::function<void()> gancho) { ganchoSaída = std::move(gancho); }

bool ProgramaATerminar() { return aTerminar; }

void TerminarPrograma() {
    aTerminar = true;
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    if (ganchoSaída) {
        ganchoSaída();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

void ProcessarEventos() { QApplication::processEvents(QEventLoop::AllEvents); }

bool Desenho::Parar() const { return aTerminar || form_.Geração() != geração_ || !form_.Loaded(); }

bool Desenho::DoEvents() {
    if (Parar()) return true;
    const bool comAmpulheta = QApplication::overrideCursor() != nullptr;
    pausasComAmpulheta += comAmpulheta;
    ProcessarEventos();
    pausasComAmpulheta -= comAmpulheta;
    RegistosLimpos();
    return Parar();
}

void Ampulheta(bool ligada) {
    if (ligada) {
        if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (pausasComAmpulheta == 0) {
        PonteiroNormal();
    }
}

void PonteiroNormal() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace tk
