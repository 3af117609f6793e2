#pragma once
// The pictures of the lesson windows, drawn by the program from the
// constructions' geometry: stage pictures, step-button pictures, the page
// arrows; and the lesson pages, composed from their texts compiled into the
// program.

#include <QIcon>
#include <QImage>
#include <QString>

#include "lessons/core/Construcoes.h"
#include "toolkit/PictureBox.h"

namespace licoes {

// The blue of the figures.
inline const QColor AzulFigura(0, 0, 255);

// A stage of a construction, blue on white, fitted into `tamanho` pixels
// within a white margin of `margem` pixels.
QImage FiguraSierpinski(int passos, QSize tamanho, int margem = 4);
// The Koch outline; with `comAnterior` the previous stage shows under it in
// light cyan (stage 0 has no previous one).
QImage FiguraKoch(int passos, QSize tamanho, bool comAnterior = false);
QImage FiguraTapete(const RegrasTapete& regras, int passos, QSize tamanho, int margem = 4);
// Outlines cut into equal pieces (the side divided by k).
QImage FiguraGrelhaTriângulo(int k, QSize tamanho, QColor cor = AzulFigura);
QImage FiguraGrelhaQuadrado(int k, QSize tamanho, QColor cor = AzulFigura);
QImage FiguraCubo(int k, QSize tamanho, QColor cor = AzulFigura);
// A segment as a step-button picture.
QImage FiguraSegmento(QSize tamanho, QColor cor);
// The Cantor set after `passos` steps as dashes on white, on whole pixels so
// that even the shortest dashes stay apart.
QImage FiguraCantor(int passos, QSize tamanho, QColor cor);

// The four divided segments in the system (-10, 10)-(10, -10): lines 2
// pixels wide in light blue, then (with `rótulos`) the labels "(0)" to "(3)"
// at their left, then dots 5 pixels across at the ends and at the division
// points. The pen keeps width 5 and light blue afterwards.
void DesenharSegmentosDivididos(tk::PictureBox& p, bool potências, bool rótulos);

// The arrows of the page buttons: left (previous) or right (next).
QIcon ÍconeSeta(bool direita);
// A button icon from a small picture (white made transparent).
QIcon ÍconeDe(const QImage& imagem);

// The lesson page `nome` (its text in the program's resources), composed at
// `tamanho` pixels; a null image when there is no such page.
QImage PáginaLição(const QString& nome, QSize tamanho);
// Whether the page's text fits its size (for checks of the texts).
bool PáginaCabe(const QString& nome, QSize tamanho, QStringList* problemas = nullptr);

}  // namespace licoes
