#pragma once
// Help pages are kept as source text in a small markup, compiled in as
// resources, and composed here into pictures: white page, bold Comic text in
// blue or black, headings at the top left, formulas and figures.
//
// The markup, one block per line (consecutive text lines join into one
// paragraph; a blank line ends a paragraph):
//   @página N            starts page N of the book (in the resource files)
//   # TÍTULO             section heading (the first line of a section's first page)
//   ## Subtítulo         heading of a part of a page
//   ### Título menor     small heading, in black
//   texto                paragraph in blue
//   > texto              paragraph in black (examples, notes)
//   - texto              item of a list
//   | a | b | c          row of a table (contents, tables of values); \| is a bar in a cell
//   |: 10 | 80 | 10d     widths of the next table's columns, in percent; a final
//                        c centres the column, d aligns it right
//   = fórmula            formula on its own line, centred (notation in Formulas.h)
//   [figura nome]        figure drawn by the program, centred
//   %% texto             a note in the source, not shown
// Inside text:
//   {r:texto} red   {v:texto} green   {p:texto} black   {a:texto} blue
//   *texto*   red, for the few words that must stand out
//   $x^2 + y_0$          a formula inside the line (italic letters, ^ and _)
//   \* \$ \{ \} \\      the characters themselves

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include "shell/Ajuda.h"

namespace shell::paginas {

struct Composição {
    QImage imagem;
    bool cabe = false;           // everything fits inside the page's margins
    QStringList problemas;       // what does not fit or cannot be read
    QStringList títulos;         // the headings (# and ##) in page order
    bool abreComTítulo = false;  // the page's first block is a section heading
    QRectF rectânguloTítulo;     // where that heading's text stands on the page
};

// Composes source text on a page of the given size.
Composição ComporTexto(const QString& fonte, QSize tamanho);

// The size of every page, and of the comments' picture 0.
QSize TamanhoPágina(Livro livro, int número);

// The source text of a page ("" for a page that does not exist).
QString FontePágina(Livro livro, int número);

// Problems of the book's source files: pages repeated, missing or out of range.
QStringList ProblemasLivro(Livro livro);

// Composes page `número` of `livro` from its source.
Composição ComporPágina(Livro livro, int número);

}  // namespace shell::paginas
