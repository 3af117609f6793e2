#pragma once
// Positions and sizes in twips, 15 to a pixel, so that layout code can use
// the design's numbers as they stand.

#include <QWidget>

namespace tk {

constexpr int TwipsPorPixel = 15;

constexpr int Px(int twips) { return twips / TwipsPorPixel; }

// Places a control at (left, top) with width and height, all in twips.
inline void Colocar(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace tk
