/*
 * Thin wrappers over the application's QClipboard: one empties it, the other puts an image on it.
 */
#include "toolkit/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tk::Clipboard {

void Clear() {
    QGuiApplication::clipboard()->clear();
}

void SetData(const QImage& imagem) {
    QGuiApplication::clipboard()->setImage(imagem);
}

}  // namespace tk::Clipboard
