#pragma once
// The common dialog component of a window: the colour it holds and the
// properties of its save dialog. Part of a window's design, so every load
// starts it from the same design values.

#include <QObject>
#include <QString>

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

    // Shows the save dialog; false when the user cancels (FileName unchanged).
    bool ShowSave();
    // Shows the colour dialog; false when the user cancels (Color unchanged).
    bool ShowColor();
};

}  // namespace tk
