#pragma once
// What the GUI tests share: the windows by name, their controls by object
// name, and what the program showed (messages, exit).

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QString>
#include <gtest/gtest.h>

#include "toolkit/Form.h"
#include "toolkit/Mensagens.h"
#include "toolkit/Programa.h"

namespace gui {

inline bool& ProgramaTerminou() {
    static bool terminou = false;
    return terminou;
}

inline tk::Form& Forma(const QString& nome) { return tk::Registo::Global().Obter(nome); }

// The control `nome` of window `janela`, which must be loaded.
template <class T>
T* Controlo(const QString& janela, const QString& nome) {
    tk::Form& f = Forma(janela);
    if (!f.Janela()) return nullptr;
    return f.Janela()->findChild<T*>(nome);
}

// Chooses a menu item (or a title that is itself a command) of a window.
inline void Escolher(const QString& janela, const QString& item) {
    QAction* a = Controlo<QAction>(janela, item);
    ASSERT_NE(a, nullptr) << item.toStdString();
    a->trigger();
}

// Opens a menu title (runs the command a title may carry).
inline void AbrirTítulo(const QString& janela, const QString& título) {
    QMenu* m = Controlo<QMenu>(janela, título);
    ASSERT_NE(m, nullptr) << título.toStdString();
    emit m->aboutToShow();
}

// Lets deleted designs go and pending events run.
inline void Eventos() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

inline const std::vector<tk::Mensagem>& Mensagens() { return tk::MensagensMostradas(); }

}  // namespace gui
