#pragma once
// Display formulas of the help pages, written in a small TeX-like notation
// and drawn with QPainter into a picture that the page places like a figure.
//
// Notation:
//   letters are set in italic, digits, signs and Greek capitals upright;
//   x^2  x^{n+1}  z_0  z_{n+1}    superscripts and subscripts
//   \frac{a}{b}                  fraction with its bar
//   \sqrt{x}                     square root
//   \bar z  \bar{z}              a line over (the conjugate)
//   \cdot \times \pm \infty \to   signs
//   \( ... \)                    parentheses sized to what they hold
//   \[ ... \]                    brackets sized to what they hold
//   \| ... \|                    bars (a modulus) sized to what they hold
//   \matriz{a & b \\ c & d}      matrix in brackets
//   \sistema{x' = ... \\ y' = ...} rows under a left brace
//   \coluna{a \\ b}              rows stacked and centred, no delimiters
//   \sen \cos \tg \exp \log \ln \lim \arctan \Re \Im   upright function names
//   \texto{...}                  upright words
//   \, \; \quad                  small, medium and large spaces
//   \{ \}                        literal braces
// A formula that cannot be read is reported, never drawn in part.

#include <QColor>
#include <QImage>
#include <QString>

namespace shell::paginas {

struct Fórmula {
    QImage imagem;     // transparent background
    QString erro;      // empty when the formula was read whole
    double linhaBase;  // distance of the baseline from the top of the picture
};

Fórmula DesenharFórmula(const QString& fonte, double tamanhoPx, const QColor& cor);

}  // namespace shell::paginas
