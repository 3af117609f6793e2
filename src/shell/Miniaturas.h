#pragma once
#include <QPixmap>
#include <QString>
namespace shell {
// The topic picture of the start window's image control `nome` ("Image2", ...).
QPixmap MiniaturaTópico(const QString& nome);
}
