#pragma once
// The figures of the comment pages, drawn by the program itself when a page
// is composed: graphs, escape-time pictures, turtle drawings and packings.

#include <QImage>
#include <QString>
#include <QStringList>

namespace shell::paginas {

// The figure called `nome` (a null image for an unknown name).
QImage Figura(const QString& nome);

// Every figure name, for checks.
QStringList NomesFiguras();

}  // namespace shell::paginas
