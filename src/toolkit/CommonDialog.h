#pragma once
// The common dialog component of a window: the colour it holds and the
// properties of its save dialog. Part of a window's design, so every load
// starts it from the same design values.

#include <QObject>
#include <QString>
#include <vector>

#include "palettes/Cores.h"

namespace tk {

class CommonDialog : public QObject {
    Q_OBJECT
public:
    // Published save-dialog flags.
    static constexpr long cdlOFNOverwritePrompt = 0x2;
    static constexpr long cdlOFNExtensionDifferent = 0x400;
    static constexpr long cdlOFNPathMustExist = 0x800;
    static constexpr long cdlOFNLongNames = 0x200000;

    CommonDialog(QObject* dono, const QString& nome) : QObject(dono) { setObjectName(nome); }

    QString FileName;
    QString Filter;
    QString DefaultExt;
    QString InitDir;
    long Flags = 0;
    CorRGB Color = 0;

    // Published colour-dialog flag: open on the present colour.
    static constexpr long cdlCCRGBInit = 0x1;

    // Shows the save dialog; false when the user cancels (FileName unchanged).
    // A name without an extension gets DefaultExt; a name with another
    // extension sets cdlOFNExtensionDifferent in Flags.
    bool ShowSave();
    // Shows the colour dialog; false when the user cancels (Color unchanged).
    bool ShowColor();
};

// Test seam: from GravarDiálogos() on, no dialog opens; each show takes the
// next scripted answer (a cancel when none is left) and is recorded.
// GravarDiálogos(false) brings the real dialogs back.
void GravarDiálogos(bool gravar = true);
// The next save dialog returns this name, as the user would type it (a name
// without a folder is in the dialog's initial folder).
void ResponderGuardar(const QString& nome);
// The next colour dialog confirms this colour.
void ResponderCor(CorRGB cor);
// The next dialog is cancelled.
void ResponderCancelar();

struct DiálogoMostrado {
    QString componente;  // the component's name, "CommonDialog1"
    bool guardar;        // save dialog; false for the colour dialog
    QString InitDir, Filter, DefaultExt;
    long Flags;
};
const std::vector<DiálogoMostrado>& DiálogosMostrados();
void EsquecerDiálogos();

}  // namespace tk
