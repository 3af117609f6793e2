// The dimension window through its real controls: the fifteen steps, what
// each shows or draws, the erase and the two page toggles.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>

#include "GuiTest.h"
#include "lessons/DimensaoWindow.h"
#include "lessons/FigurasLicoes.h"
#include "palettes/Cores.h"

namespace {

// Shows the window and then runs pending events, deferred deletes included, so each test starts
// from a loaded window whose controls can be clicked at once.
Form15& Abrir() {
    Form15& f = tk::Janela<Form15>();
    f.Show();
    gui::Eventos();
    return f;
}

// A null pointer counts as not visible. isHidden reads only the widget's own hidden flag, unlike
// isVisible, which also needs every ancestor to be on screen.
bool Visível(QWidget* w) {
    return w && !w->isHidden();
}

// Visible note pages and stage pictures, by name.
QStringList Visíveis(Form15& f) {
    QStringList r;
    // Every label whose object name starts with "Image" is scanned, so note pages and stage
    // pictures of all arrays are gathered together. Sorting makes the result independent of child
    // creation order, which lets tests compare it with Lista.
    for (QLabel* l : f.Janela()->findChildren<QLabel*>())
        if (l->objectName().startsWith("Image") && !l->isHidden()) r << l->objectName();
    r.sort();
    return r;
}

// Sorted the same way as Visíveis, so the expected names may be written in any order.
QStringList Lista(std::initializer_list<const char*> nomes) {
    QStringList r;
    for (const char* n : nomes) r << n;
    r.sort();
    return r;
}

// n is the button's index in Command, not its position. Index 10 is absent, as the check in
// JanelaNova shows.
void Passo(Form15& f, int n) {
    f.Command[n]->click();
}

// The ink of one colour in a painted button: where it lies, and the runs of
// it along the row through its middle.
struct Tinta {
    QRect caixa;
    int corridas = 0;
};
// A pixel counts as ink when the chosen channel beats the larger of the other two by more than
// 100. For example, (200, 50, 80) is red ink because 200 − 80 = 120.
Tinta TintaDe(const QImage& img, bool vermelha) {
    auto tinta = [&](int x, int y) {
        const QColor c = img.pixelColor(x, y);
        return vermelha ? c.red() - std::max(c.green(), c.blue()) > 100
                        : c.blue() - std::max(c.red(), c.green()) > 100;
    };
    Tinta t;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (tinta(x, y)) t.caixa |= QRect(x, y, 1, 1);
    // Runs are counted only on the box's middle row. A run starts wherever ink follows non-ink or
    // the left edge, so ink at x = 3..5 and at x = 9 gives two runs.
    const int meio = t.caixa.center().y();
    for (int x = 0; x < img.width(); ++x)
        if (tinta(x, meio) && (x == 0 || !tinta(x - 1, meio))) ++t.corridas;
    return t;
}

// Where the grey ink of the caption lies inside the button's border.
QRect Letras(const QImage& img) {
    // The two-pixel border is skipped. Grey means the brightest channel is under 170 and the
    // channels differ by less than 30. For example, (120, 120, 125) counts, while (120, 120, 200)
    // does not.
    QRect r;
    for (int y = 2; y < img.height() - 2; ++y)
        for (int x = 2; x < img.width() - 2; ++x) {
            const QColor c = img.pixelColor(x, y);
            const int claro = std::max({c.red(), c.green(), c.blue()});
            if (claro < 170 && claro - std::min({c.red(), c.green(), c.blue()}) < 30)
                r |= QRect(x, y, 1, 1);
        }
    return r;
}

}  // namespace

TEST(Dimensao, JanelaNova) {
    Form15& f = Abrir();
    EXPECT_EQ(f.Label3->text(), "DIMENSÃO FRACTAL");
    EXPECT_EQ(f.Frame5->title(), "Observações");
    EXPECT_EQ(f.Frame2->title(), "Dimensão do Conjunto de Cantor");
    EXPECT_TRUE(Visíveis(f).isEmpty());
    EXPECT_FALSE(Visível(f.PáginaSeguinte1) || Visível(f.PáginaSeguinte2));
    EXPECT_EQ(f.PáginaSeguinte1->text(), "Página seguinte");
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaPixels);
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16})
        ASSERT_NE(f.Command[n], nullptr) << n;
    EXPECT_EQ(f.Command[5]->text(), "4");
    // A press on the drawing area does nothing.
    emit f.Picture1->MouseDown(1, 0, 10, 10);
    EXPECT_TRUE(Visíveis(f).isEmpty());
}

TEST(Dimensao, SierpinskiPassoAPasso) {
    Form15& f = Abrir();
    // The expected position is computed as 540 / 15 + 2 = 38 and 4980 / 15 + 2 = 334.
    Passo(f, 3);  // step 3 alone: its picture only, in the third slot
    EXPECT_EQ(Visíveis(f), Lista({"Image2(2)"}));
    EXPECT_EQ(f.Image2[2]->pos(), QPoint(540 / 15 + 2, 4980 / 15 + 2));

    // Running steps 1 to 4 in order leaves all four stage pictures and the note Image1(5) visible.
    // Running step 1 again then hides every later stage.
    for (int n : {1, 2, 3, 4}) Passo(f, n);
    EXPECT_EQ(Visíveis(f),
              Lista({"Image1(5)", "Image2(0)", "Image2(1)", "Image2(2)", "Image2(3)"}));
    EXPECT_EQ(f.Image2[1]->pos(), QPoint(5220 / 15 + 2, 480 / 15 + 2));
    EXPECT_EQ(f.Image2[3]->size(), QSize(250, 234));
    Passo(f, 1);
    EXPECT_EQ(Visíveis(f), Lista({"Image1(5)", "Image2(0)"}));
    // Step 1 has set the drawing area's own coordinate system, with its left edge at −10.
    EXPECT_EQ(f.Picture1->ScaleLeft(), -10);
}

TEST(Dimensao, LinhasDeCantor) {
    Form15& f = Abrir();
    tk::PictureBox& p = *f.Picture1;
    const CorRGB azul = Cores16[9], branco = RGB(255, 255, 255);
    // Step 3 right after opening draws in pixel units, 12 pixels down.
    Passo(f, 8);
    EXPECT_EQ(p.Point(1, 12), azul);
    EXPECT_EQ(p.Point(4.5, 12), branco);
    EXPECT_EQ(p.Point(19, 12), azul);
    EXPECT_TRUE(Visíveis(f).isEmpty());

    // After steps 6 to 9, each Fila is one level of the Cantor set, drawn from y = 24 upward to y
    // = 6. Points in "dentro" lie on surviving segments and points in "fora" lie in removed gaps.
    // For example, 13.5 on row 18 sits in the first removed middle third.
    for (int n : {6, 7, 8, 9}) Passo(f, n);
    EXPECT_EQ(Visíveis(f), Lista({"Image1(6)"}));
    EXPECT_EQ(p.ScaleLeft(), -2);
    EXPECT_EQ(p.DrawWidth(), 2);
    struct Fila {
        double y;
        std::vector<double> dentro, fora;
    };
    const Fila filas[] = {
        {24, {0.5, 13.5, 26.5}, {}},
        {18, {0.5, 8.5, 18.5, 26.5}, {13.5}},
        {12, {0.5, 6.5, 20.5, 24.5}, {4.5, 13.5, 22.5}},
        {6, {0.5, 2.5, 6.5, 8.5, 18.5, 20.5, 24.5, 26.5}, {1.5, 4.5, 7.5, 13.5, 25.5}},
    };
    for (const Fila& l : filas) {
        for (double x : l.dentro) EXPECT_EQ(p.Point(x, l.y), azul) << x << ", " << l.y;
        for (double x : l.fora) EXPECT_EQ(p.Point(x, l.y), branco) << x << ", " << l.y;
    }
}

TEST(Dimensao, CantorDepoisDeSierpinskiDesenhaNoSistemaDeSierpinski) {
    Form15& f = Abrir();
    tk::PictureBox& p = *f.Picture1;
    // Step 1 sets the coordinate system. Step 9 then draws its row at y = 6 in those units, not in
    // pixels, and keeps step 1's pictures visible.
    Passo(f, 1);
    Passo(f, 9);
    EXPECT_EQ(p.Point(0.5, 6), Cores16[9]);
    EXPECT_EQ(p.Point(8.5, 6), Cores16[9]);
    EXPECT_EQ(p.Point(1.5, 6), RGB(255, 255, 255));
    EXPECT_EQ(Visíveis(f), Lista({"Image1(5)", "Image2(0)"}));
}

TEST(Dimensao, DimensaoInteiraEPaginasSeguintes) {
    Form15& f = Abrir();
    Passo(f, 11);
    EXPECT_EQ(Visíveis(f), Lista({"Image1(0)"}));
    // The same divided segments as the sequences window, without labels.
    EXPECT_EQ(f.Picture1->Point(-2.7, -2), Cores16[9]);
    EXPECT_EQ(f.Picture1->Point(-2.7, -2 - 0.06), Cores16[9]);  // a dot, below the line
    EXPECT_EQ(f.Picture1->Point(-5, -2 - 0.06), RGB(255, 255, 255));
    EXPECT_EQ(f.Picture1->Point(-9, 6), RGB(255, 255, 255));

    Passo(f, 12);
    // Step 12 shows nine pictures, including note page Image1(1), and only the first page toggle.
    EXPECT_EQ(Visíveis(f).size(), 9);
    EXPECT_TRUE(Visível(f.Image1[1]) && Visível(f.Image5[3]) && Visível(f.Image6[0]));
    EXPECT_TRUE(Visível(f.PáginaSeguinte1) && !Visível(f.PáginaSeguinte2));
    EXPECT_EQ(f.Image5[1]->pos(), QPoint(2445 / 15 + 2, 1440 / 15 + 2));
    // Each click on the toggle swaps Image1(1) and Image1(2) and flips the caption between the two
    // texts.
    f.PáginaSeguinte1->click();
    EXPECT_TRUE(Visível(f.Image1[2]) && !Visível(f.Image1[1]));
    EXPECT_EQ(f.PáginaSeguinte1->text(), "Página anterior");
    f.PáginaSeguinte1->click();
    EXPECT_TRUE(Visível(f.Image1[1]) && !Visível(f.Image1[2]));
    EXPECT_EQ(f.PáginaSeguinte1->text(), "Página seguinte");
    // The step starts its pair afresh.
    f.PáginaSeguinte1->click();
    Passo(f, 12);
    EXPECT_TRUE(Visível(f.Image1[1]) && !Visível(f.Image1[2]));
    EXPECT_EQ(f.PáginaSeguinte1->text(), "Página seguinte");

    // Step 13 uses the second toggle, whose pages are Image1(3) and Image1(4), and hides the first
    // toggle.
    Passo(f, 13);
    EXPECT_EQ(Visíveis(f),
              Lista({"Image1(3)", "Image4(0)", "Image4(1)", "Image4(2)", "Image4(3)"}));
    EXPECT_TRUE(Visível(f.PáginaSeguinte2) && !Visível(f.PáginaSeguinte1));
    f.PáginaSeguinte2->click();
    EXPECT_TRUE(Visível(f.Image1[4]) && !Visível(f.Image1[3]));
    EXPECT_EQ(f.PáginaSeguinte2->text(), "Página anterior");

    // The erase hides the button with the pages; its caption stays.
    f.Apagar->click();
    EXPECT_TRUE(Visíveis(f).isEmpty());
    EXPECT_FALSE(Visível(f.PáginaSeguinte2));
    EXPECT_EQ(f.PáginaSeguinte2->text(), "Página anterior");
}

TEST(Dimensao, PassosDeDuasLicoesMisturados) {
    Form15& f = Abrir();
    // Steps 13 and 15 place their pictures in the same spot, so both stay shown at once.
    Passo(f, 13);
    Passo(f, 15);
    EXPECT_TRUE(Visível(f.Image3[1]) && Visível(f.Image4[1]));
    EXPECT_EQ(f.Image3[1]->pos(), f.Image4[1]->pos());
    // Step 14 clears both lessons' pictures, leaving its note and its first stage picture, and
    // sets its left edge to −11.
    Passo(f, 14);
    EXPECT_EQ(Visíveis(f), Lista({"Image1(7)", "Image3(0)"}));
    EXPECT_EQ(f.Picture1->ScaleLeft(), -11);
}

TEST(Dimensao, TextosDasNotasCabem) {
    Form15& f = Abrir();
    // Eight note pages are checked, with resources named dimensao/Image1_0 through
    // dimensao/Image1_7. PáginaCabe fills problemas with the reasons a page's text does not fit.
    for (int i = 0; i < 8; ++i) {
        QStringList problemas;
        EXPECT_TRUE(licoes::PáginaCabe(QString("dimensao/Image1_%1").arg(i), f.Image1[i]->size(),
                                       &problemas))
            << i << ": " << problemas.join("; ").toStdString();
        EXPECT_FALSE(f.Image1[i]->pixmap().isNull());
    }
}

TEST(Dimensao, ImagensDosPassosNoSeuTamanhoComONumeroPorBaixo) {
    Form15& f = Abrir();
    struct Caso {
        int comando;
        bool vermelha;
        int largura;   // of the picture's ink; 0: that of the picture itself
        int corridas;  // dashes along its middle row; 0: not counted
    };
    // A fixed ink width is 31 for blue pictures and 27 for red ones. The run counts for steps 6 to
    // 9 double (1, 2, 4, 8), matching the segments on each Cantor level.
    const Caso casos[] = {
        {11, true, 0, 0},   {12, true, 0, 0},   {13, true, 0, 0},  {1, false, 31, 0},
        {2, false, 31, 0},  {3, false, 31, 0},  {4, false, 31, 0}, {6, true, 27, 1},
        {7, true, 27, 2},   {8, true, 27, 4},   {9, true, 27, 8},  {14, false, 31, 0},
        {15, false, 31, 0}, {16, false, 31, 0}, {5, false, 31, 0},
    };
    for (const Caso& c : casos) {
        QAbstractButton* b = f.Command[c.comando];
        ASSERT_EQ(b->size(), QSize(41, 41)) << c.comando;
        const QImage img = b->grab().toImage();
        const Tinta t = TintaDe(img, c.vermelha);
        // The picture as the button holds it, at its own size.
        const QSize tamanho = b->icon().availableSizes().value(0);
        const Tinta própria = TintaDe(b->icon().pixmap(tamanho).toImage(), c.vermelha);
        // With largura 0, the painted ink must be as wide as the icon's own ink, so the picture
        // was not scaled.
        EXPECT_EQ(t.caixa.width(), c.largura ? c.largura : própria.caixa.width()) << c.comando;
        EXPECT_EQ(t.caixa.height(), própria.caixa.height()) << c.comando;
        if (c.corridas) {
            EXPECT_EQ(t.corridas, c.corridas) << c.comando;
        }
        // The number stands whole under the picture, inside the border.
        const QRect letras = Letras(img);
        // The caption must begin below the picture's lowest ink row. Its bottom may reach 41 − 3 =
        // 38, which keeps it inside the border.
        EXPECT_GT(letras.top(), t.caixa.bottom()) << c.comando;
        EXPECT_LE(letras.bottom(), 41 - 3) << c.comando;
        // One pixel of slack is allowed below the font's tight bounding height.
        EXPECT_GE(letras.height(), b->fontMetrics().tightBoundingRect(b->text()).height() - 1)
            << c.comando;
    }
}
