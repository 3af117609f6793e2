#include "toolkit/Programa.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace tk {
namespace {
bool aTerminar = false;
std::function<void()> ganchoSaída;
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
    ProcessarEventos();
    return Parar();
}

void Ampulheta(bool ligada) {
    if (ligada) {
        if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
}

}  // namespace tk
