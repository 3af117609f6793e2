#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>
namespace shell {
// The topic picture of the start window's image control `nome` ("Image2", ...),
// drawn on first use and kept for the rest of the run; an empty pixmap for a
// name that has no picture.
QPixmap MiniaturaTópico(const QString& nome);
// The same picture drawn afresh each call (what the cache is filled from).
QImage DesenharMiniatura(const QString& nome);
}  // namespace shell
