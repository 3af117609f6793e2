#include "toolkit/Mensagens.h"

#include <QApplication>
#include <QMessageBox>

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
    return QMessageBox::NoIcon;
}
}  // namespace

void MsgBox(const QString& texto, Ícone ícone, const QString& título) {
    const QString t = título.isEmpty() ? TítuloPrograma : título;
    if (gravar) {
        mostradas.push_back({texto, t, ícone});
        return;
    }
    QMessageBox caixa(ParaQt(ícone), t, texto, QMessageBox::Ok, QApplication::activeWindow());
    caixa.exec();
}

void GravarMensagens() { gravar = true; }
const std::vector<Mensagem>& MensagensMostradas() { return mostradas; }
void EsquecerMensagens() { mostradas.clear(); }

}  // namespace tk
