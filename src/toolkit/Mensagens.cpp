/*
 * Shows an OK-only message box or, while recording is on, appends its text, resolved title and
 * icon to a list that tests read and clear. An empty title is replaced by the program title on
 * both paths. The recording switch and the list are file-scope, so every caller shares them.
 */
#include "toolkit/Mensagens.h"

#include <QApplication>
#include <QMessageBox>

#include "toolkit/DialogoModal.h"

namespace tk {
namespace {
bool gravar = false;
std::vector<Mensagem> mostradas;

QMessageBox::Icon ParaQt(Ícone i) {
    switch (i) {
        case Ícone::Informação: return QMessageBox::Information;
        case Ícone::Exclamação: return QMessageBox::Warning;
        case Ícone::Crítico: return QMessageBox::Critical;
        case Ícone::Nenhum: break;
    }
    // Ícone::Nenhum, and any value with no case, shows no icon.
    return QMessageBox::NoIcon;
}
}  // namespace

void MsgBox(const QString& texto, Ícone ícone, const QString& título) {
    const QString t = título.isEmpty() ? TítuloPrograma : título;
    if (gravar) {
        mostradas.push_back({texto, t, ícone});
        return;
    }
    DiálogoModal<QMessageBox> caixa(ParaQt(ícone), t, texto, QMessageBox::Ok,
                                    QApplication::activeWindow());
    // The answer is not needed, because the box has only one button.
    caixa.Executar();
}

void GravarMensagens(bool ligado) {
    gravar = ligado;
}
const std::vector<Mensagem>& MensagensMostradas() { return mostradas; }
void EsquecerMensagens() { mostradas.clear(); }

}  // namespace tk
