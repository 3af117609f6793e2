#pragma once
// The system clipboard as the windows use it: cleared, then given a bitmap.

#include <QImage>

namespace tk::Clipboard {

void Clear();
// Puts the picture on the clipboard as a bitmap.
void SetData(const QImage& imagem);

}  // namespace tk::Clipboard
