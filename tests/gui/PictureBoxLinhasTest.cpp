// Many segments drawn in one go give the picture that the same segments
// drawn one by one give, in a coordinate system of the area's own, with
// segments partly or wholly outside, non-finite ones, wide pens and the
// invert mode.

#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <limits>
#include <vector>

#include "GuiTest.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Twips.h"

namespace {

std::vector<QLineF> Segmentos() {
    std::vector<QLineF> s;
    // A walk of short segments, some leaving the area.
    double x = 10, y = 10;
    for (int i = 0; i < 400; ++i) {
        const double nx = x + (i * 37 % 23) - 11.3, ny = y + (i * 53 % 19) - 8.6;
        s.emplace_back(x, y, nx, ny);
        x = nx;
        y = ny;
    }
    s.emplace_back(-1e6, 50, 1e6, 60);       // crosses the whole area
    s.emplace_back(-500, -500, -400, -450);  // wholly outside
    const double inf = std::numeric_limits<double>::infinity();
    s.emplace_back(5, 5, inf, 5);  // not drawn
    s.emplace_back(0, 0, 200, 150);
    return s;
}

QImage UmAUm(int largura, int modo, const std::vector<QLineF>& segmentos) {
    QWidget janela;
    auto* área = new tk::PictureBox(&janela, "Picture1");
    tk::Colocar(área, 0, 0, 4000, 3000);
    área->AutoRedraw(true);
    área->Scale(-20, 150, 220, -30);
    área->DrawWidth(largura);
    área->DrawMode(modo);
    for (const QLineF& l : segmentos) área->Line(l.x1(), l.y1(), l.x2(), l.y2(), RGB(200, 0, 30));
    return área->Image();
}

QImage DeUmaVez(int largura, int modo, const std::vector<QLineF>& segmentos, double& x, double& y) {
    QWidget janela;
    auto* área = new tk::PictureBox(&janela, "Picture1");
    tk::Colocar(área, 0, 0, 4000, 3000);
    área->AutoRedraw(true);
    área->Scale(-20, 150, 220, -30);
    área->DrawWidth(largura);
    área->DrawMode(modo);
    área->Lines(segmentos, RGB(200, 0, 30));
    x = área->CurrentX();
    y = área->CurrentY();
    EXPECT_EQ(área->ForeColor(), RGB(0, 0, 0));
    return área->Image();
}

}  // namespace

TEST(PictureBoxLinhas, DeUmaVezComoUmAUm) {
    const std::vector<QLineF> s = Segmentos();
    for (const int largura : {1, 3})
        for (const int modo : {tk::ModoCopiar, tk::ModoInverter}) {
            double x = 0, y = 0;
            const QImage juntas = DeUmaVez(largura, modo, s, x, y);
            EXPECT_EQ(juntas, UmAUm(largura, modo, s)) << largura << " " << modo;
            EXPECT_EQ(x, 200);
            EXPECT_EQ(y, 150);
        }
}
