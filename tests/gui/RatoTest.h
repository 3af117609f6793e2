#pragma once
// Pointer events on a drawing area, given in inner pixels (what the area's
// pixel units call x and y), as the user's mouse would send them.

#include <QApplication>
#include <QMouseEvent>

#include "toolkit/PictureBox.h"

namespace gui {

inline void Rato(tk::PictureBox* área, QEvent::Type tipo, int px, int py,
                 Qt::MouseButton botão = Qt::LeftButton, Qt::MouseButtons premidos = {}) {
    const QPointF local(px + tk::MargemPictureBox + 0.5, py + tk::MargemPictureBox + 0.5);
    if (tipo == QEvent::MouseButtonPress) premidos |= botão;
    if (tipo == QEvent::MouseMove) botão = Qt::NoButton;
    QMouseEvent e(tipo, local, área->mapToGlobal(local), botão, premidos, Qt::NoModifier);
    QApplication::sendEvent(área, &e);
}

// A left drag from (x1, y1) to (x2, y2) through one intermediate position.
inline void Arrastar(tk::PictureBox* área, int x1, int y1, int x2, int y2) {
    Rato(área, QEvent::MouseButtonPress, x1, y1);
    Rato(área, QEvent::MouseMove, (x1 + x2) / 2, (y1 + y2) / 2, Qt::NoButton, Qt::LeftButton);
    Rato(área, QEvent::MouseMove, x2, y2, Qt::NoButton, Qt::LeftButton);
    Rato(área, QEvent::MouseButtonRelease, x2, y2, Qt::LeftButton, Qt::NoButton);
}

}  // namespace gui
