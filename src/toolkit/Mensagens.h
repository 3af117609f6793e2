#pragma once
// Message boxes with an OK button only, behind a seam: the program shows a
// real QMessageBox; a test records what would have been shown and goes on.

#include <QString>
#include <vector>

namespace tk {

enum class Ícone { Nenhum, Informação, Exclamação, Crítico };

struct Mensagem {
    QString texto;
    QString título;
    Ícone ícone;
};

// The title a message box has when its caller gives none.
inline const QString TítuloPrograma = QStringLiteral("Quivanel");

void MsgBox(const QString& texto, Ícone ícone = Ícone::Nenhum, const QString& título = {});

// From now on, messages are recorded instead of shown; GravarMensagens(false)
// brings the real message boxes back.
void GravarMensagens(bool gravar = true);
const std::vector<Mensagem>& MensagensMostradas();
void EsquecerMensagens();

}  // namespace tk
