/*
 * Runs CommonDialog's save and colour dialogs, either as real Qt dialogs or, while recording is
 * on, from a queue of scripted answers. When recording, each show appends a DiálogoMostrado with
 * the component's properties and takes the front Resposta. An empty queue acts as a cancel. The
 * real save dialog is a DiálogoGuardar, which can refuse a name in a missing folder. Both real
 * paths watch the component with a QPointer, because it may be deleted while the modal loop runs.
 * The save paths, recorded or real, finish with the same extension completion.
 */
#include "toolkit/CommonDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <deque>

#include "toolkit/DialogoModal.h"
#include "toolkit/core/NomeFicheiro.h"

namespace tk {
namespace {

struct Resposta {
    // The default value is a cancel, and PróximaResposta also returns it when the queue is empty.
    enum Tipo { Cancelar, Nome, Cor } tipo = Cancelar;
    QString nome;
    CorRGB cor = 0;
};

// This file-scope state is shared by every CommonDialog. EsquecerDiálogos clears the queue and the
// record but leaves the recording switch as it is.
bool gravar = false;
std::deque<Resposta> respostas;
std::vector<DiálogoMostrado> mostrados;

Resposta PróximaResposta() {
    if (respostas.empty()) return {};
    Resposta r = respostas.front();
    respostas.pop_front();
    return r;
}

// "Mapa de bits (*.bmp)|*.bmp" as the file dialog's filters.
QStringList FiltrosQt(const QString& filtro) {
    // Splitting on '|' gives pairs of description and patterns, and a trailing odd piece is
    // dropped. ';' between patterns becomes a space. The patterns are appended in parentheses
    // unless the description already shows them that way. For example, "Imagens|*.bmp;*.png" gives
    // "Imagens (*.bmp *.png)".
    QStringList partes = filtro.split('|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        const QString& descrição = partes[i];
        const QString padrões = QString(partes[i + 1]).replace(';', ' ');
        filtros << (descrição.contains('(' + padrões + ')') ? descrição
                                                            : descrição + " (" + padrões + ")");
    }
    return filtros;
}

// The save dialog refuses a name in a folder that does not exist, and stays open.
class DiálogoGuardar : public QFileDialog {
  public:
    DiálogoGuardar(QWidget* pai, bool pastaTemDeExistir)
        : QFileDialog(pai), pastaTemDeExistir_(pastaTemDeExistir) {}

    // Acceptance is blocked only when the chosen path is not itself a folder and its parent folder
    // does not exist. Returning without calling QFileDialog::accept keeps the dialog open for
    // another name.
    void accept() override {
        const QStringList escolhidos = selectedFiles();
        if (pastaTemDeExistir_ && !escolhidos.isEmpty()) {
            const QFileInfo info(escolhidos.first());
            if (!info.isDir() && !info.absoluteDir().exists()) {
                DiálogoModal<QMessageBox> aviso(
                    QMessageBox::Warning, windowTitle(),
                    info.absolutePath() + QStringLiteral("\nA pasta não existe.\nVerifique se o "
                                                         "nome da pasta está correcto."),
                    QMessageBox::Ok, this);
                aviso.Executar();
                return;
            }
        }
        QFileDialog::accept();
    }

  private:
    bool pastaTemDeExistir_;
};

}  // namespace

void GravarDiálogos(bool ligado) {
    gravar = ligado;
}

void ResponderGuardar(const QString& nome) {
    gravar = true;
    respostas.push_back({Resposta::Nome, nome, 0});
}

void ResponderCor(CorRGB cor) {
    gravar = true;
    respostas.push_back({Resposta::Cor, {}, cor});
}

void ResponderCancelar() {
    gravar = true;
    respostas.push_back({});
}

const std::vector<DiálogoMostrado>& DiálogosMostrados() {
    return mostrados;
}

void EsquecerDiálogos() {
    mostrados.clear();
    respostas.clear();
}

bool CommonDialog::ShowSave() {
    // The flag is cleared first, so afterwards it reflects only this call's result.
    Flags &= ~cdlOFNExtensionDifferent;
    QString escolhido;
    if (gravar) {
        mostrados.push_back({objectName(), true, InitDir, Filter, DefaultExt, Flags});
        const Resposta r = PróximaResposta();
        // A cancel, a colour answer and an empty name all count as cancelling, and FileName is
        // left untouched.
        if (r.tipo != Resposta::Nome || r.nome.isEmpty()) return false;
        // A relative name is joined to InitDir, or to the current folder when InitDir is empty. An
        // absolute name comes out of filePath unchanged.
        escolhido = QDir(InitDir.isEmpty() ? QDir::currentPath() : InitDir).filePath(r.nome);
    } else {
        // The window, and this component with it, may go while the dialog is
        // open: nothing of either is touched afterwards.
        const QPointer<CommonDialog> eu(this);
        // The dialog is Qt's own widget, not the native one, parented to the active window. The
        // folder check is on only with cdlOFNPathMustExist, and overwrite confirmation is on only
        // with cdlOFNOverwritePrompt.
        DiálogoModal<DiálogoGuardar> dlg(QApplication::activeWindow(), Flags & cdlOFNPathMustExist);
        dlg->setOption(QFileDialog::DontUseNativeDialog);
        dlg->setAcceptMode(QFileDialog::AcceptSave);
        dlg->setFileMode(QFileDialog::AnyFile);
        dlg->setOption(QFileDialog::DontConfirmOverwrite, !(Flags & cdlOFNOverwritePrompt));
        if (!InitDir.isEmpty()) dlg->setDirectory(InitDir);
        const QStringList filtros = FiltrosQt(Filter);
        if (!filtros.isEmpty()) dlg->setNameFilters(filtros);
        if (!DefaultExt.isEmpty()) dlg->setDefaultSuffix(DefaultExt);
        if (!FileName.isEmpty()) dlg->selectFile(FileName);
        // An empty optional, meaning the dialog was destroyed during exec, compares unequal to
        // Accepted. It is therefore handled like a cancel, and so is a component that went away.
        if (dlg.Executar() != QDialog::Accepted || !eu || dlg->selectedFiles().isEmpty())
            return false;
        escolhido = dlg->selectedFiles().first();
        if (escolhido.isEmpty()) return false;
    }
    bool diferente = false;
    // The chosen path and DefaultExt go through CompletarExtensão. Its diferente output decides
    // whether the flag below is set.
    FileName = QString::fromStdString(
        CompletarExtensão(escolhido.toStdString(), DefaultExt.toStdString(), diferente));
    if (diferente) Flags |= cdlOFNExtensionDifferent;
    return true;
}

bool CommonDialog::ShowColor() {
    if (gravar) {
        // The colour dialog is recorded with guardar false but with the same properties as a save
        // dialog.
        mostrados.push_back({objectName(), false, InitDir, Filter, DefaultExt, Flags});
        const Resposta r = PróximaResposta();
        if (r.tipo != Resposta::Cor) return false;
        // Only the low 24 bits are kept, so a scripted value with higher bits set still gives a
        // plain RGB colour.
        Color = r.cor & 0xFFFFFF;
        return true;
    }
    const QPointer<CommonDialog> eu(this);
    DiálogoModal<QColorDialog> dlg(QApplication::activeWindow());
    dlg->setOption(QColorDialog::DontUseNativeDialog);
    // The dialog opens on the present colour only when asked to.
    dlg->setCurrentColor((Flags & cdlCCRGBInit) ? QColor(Vermelho(Color), Verde(Color), Azul(Color))
                                                : QColor(0, 0, 0));
    // A destroyed dialog or component counts as a cancel, and Color is left unchanged.
    if (dlg.Executar() != QDialog::Accepted || !eu) return false;
    const QColor c = dlg->selectedColor();
    // An invalid selection is also treated as a cancel.
    if (!c.isValid()) return false;
    Color = RGB(c.red(), c.green(), c.blue());
    return true;
}

}  // namespace tk
