#pragma once
// What the tests of the drawing-area services share: a window opened as the
// user would, and a picture left as a completed drawing leaves it.

#include <gtest/gtest.h>

#include "GuiTest.h"
#include "toolkit/PictureBox.h"

namespace gui {

template <class F>
F& Abrir() {
    F& f = tk::Janela<F>();
    f.Show();
    Eventos();
    return f;
}

// What a completed drawing leaves: a picture, the limits' coordinates, the
// zoom armed.
template <class F>
void Desenhado(F& f) {
    f.Picture1->AutoRedraw(true);
    f.Picture1->ScaleMode(tk::EscalaPixels);
    for (int x = 0; x < 627; ++x)
        for (int y = 0; y < 627; ++y) f.Picture1->Ponto(x, y, RGB(x % 256, y % 256, 90));
    ASSERT_TRUE(f.Serviços.SistemaDosLimites());
    f.GráficoDesenhado = tk::True;
}

}  // namespace gui
