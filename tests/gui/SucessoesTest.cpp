// The sequences window through its real controls: the example options and
// what each shows, the erase, the solutions and their page arrows.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "GuiTest.h"
#include "lessons/FigurasLicoes.h"
#include "lessons/SucessoesWindow.h"
#include "palettes/Cores.h"

namespace {

Form14& Abrir() {
    // Uses the same accessor as the shell tests, so repeated calls give the same window object.
    // Eventos runs before returning, so each test starts from the window already shown.
    Form14& f = tk::Janela<Form14>();
    f.Show();
    gui::Eventos();
    return f;
}

// The option whose caption is `legenda`.
QRadioButton* Botão(Form14& f, const char* legenda) {
    // Searches by caption, not by index, because the two differ: caption "5" is Option[8]. Options
    // are indexed 1 to 8, and the result is null when no caption matches.
    for (int k = 1; k <= 8; ++k)
        if (f.Option[k]->text() == legenda) return f.Option[k];
    return nullptr;
}

QLabel* Estágio(Form14& f, const QString& nome) {
    // Finds a stage picture by object name among Picture1's descendants, such as "Image2(3)";
    // returns null if there is none.
    return f.Picture1->findChild<QLabel*>(nome);
}

// The names of every visible stage picture.
QStringList EstágiosVisíveis(Form14& f) {
    QStringList r;
    for (QLabel* l : f.Picture1->findChildren<QLabel*>())
        if (!l->isHidden()) r << l->objectName();
    // Sorting makes the comparison independent of the order of the children.
    r.sort();
    return r;
}

// The index of the one visible frame of the sixteen, as "C3" or "S3"; "" for none.
QString MolduraVisível(Form14& f) {
    // Every visible frame is appended, so two visible frames give a string such as "C3S3". That
    // string fails a comparison with a single index instead of one frame being hidden by the
    // other.
    QString r;
    for (int k = 1; k <= 8; ++k) {
        if (!f.Construção1[k]->isHidden()) {
            r += QString("C%1").arg(k);
        }
        if (!f.Solução1[k]->isHidden()) r += QString("S%1").arg(k);
    }
    return r;
}

bool Visível(QWidget* w) {
    // A null widget counts as not visible, so a missing widget fails the check instead of crashing
    // it.
    return w && !w->isHidden();
}

// Colour of the pixel `desvio` pixels below the point (x, y): beside a line
// 2 pixels wide, inside a dot 5 pixels across.
CorRGB AoLado(tk::PictureBox& p, double x, double y, int desvio) {
    const QImage img = p.Image();
    // The logical point is mapped to pixels by the box's own scale and rounded. The offset is then
    // added in pixels, below the point when positive.
    return tk::DePixel(img.pixel(qRound(p.PixelX(x)), qRound(p.PixelY(y)) + desvio));
}
bool Ponto(tk::PictureBox& p, double x, double y) {
    // A dot is recognised only when both pixels, two above and two below the point, are
    // Cores16[9]; on a plain stretch of the line at least one of them is white.
    return AoLado(p, x, y, -2) == Cores16[9] && AoLado(p, x, y, 2) == Cores16[9];
}
bool Nada(tk::PictureBox& p, double x, double y) {
    // Pure white at both offsets means that neither a dot nor a stroke covers the point.
    return AoLado(p, x, y, -2) == RGB(255, 255, 255) && AoLado(p, x, y, 2) == RGB(255, 255, 255);
}

// Text pixels in the box: near black, or light blue (antialiased edges count).
struct Tinta {
    int preta = 0, azul = 0;
};
Tinta TintaEm(tk::PictureBox& p, double x0, double y0, double x1, double y1) {
    const QImage img = p.Image();
    Tinta t;
    // Walks the pixel rectangle from the first corner to the second. Callers pass y0 greater than
    // y1, for example (-9, 6) to (-8.3, 5.3); if a corner maps to larger pixels than the other,
    // the loop counts nothing.
    for (int y = qRound(p.PixelY(y0)); y <= qRound(p.PixelY(y1)); ++y)
        for (int x = qRound(p.PixelX(x0)); x <= qRound(p.PixelX(x1)); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Dark ink has every channel under 110. Blue ink has blue above 200 and more than 100
            // over red, so antialiased blue edges count while white and grey do not.
            if (std::max({c.red(), c.green(), c.blue()}) < 110) ++t.preta;
            if (c.blue() > 200 && c.blue() - c.red() > 100) ++t.azul;
        }
    return t;
}

bool ÁreaBranca(tk::PictureBox& p) {
    const QImage img = p.Image();
    // Returns false at the first pixel that is not pure white; the whole image is scanned, margins
    // included.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (tk::DePixel(img.pixel(x, y)) != RGB(255, 255, 255)) return false;
    return true;
}

}  // namespace

TEST(Sucessoes, JanelaNovaSemExemploNemMolduras) {
    Form14& f = Abrir();
    EXPECT_EQ(f.Label3->text(), "SUCESSÕES");
    EXPECT_EQ(f.Frame3->title(), "Exemplos");
    EXPECT_EQ(f.Frame2->title(), "Opções");
    EXPECT_EQ(f.Apagar->toolTip(), "Apagar a janela de desenho.");
    // A new window has no option checked, no visible frame or stage, a twip scale and an all-white
    // area.
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(f.Option[k]->isChecked()) << k;
    EXPECT_EQ(MolduraVisível(f), "");
    EXPECT_TRUE(EstágiosVisíveis(f).isEmpty());
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaTwips);
    EXPECT_TRUE(ÁreaBranca(*f.Picture1));
    // Every page holds a picture, and the multi-page solutions start on page 1.
    for (QLabel* l : f.Janela()->findChildren<QLabel*>()) {
        // Only page pictures, named ImageA… or ImageB…, must hold a loaded pixmap; other labels
        // are skipped.
        if (l->objectName().startsWith("ImageA") || l->objectName().startsWith("ImageB")) {
            EXPECT_FALSE(l->pixmap().isNull()) << l->objectName().toStdString();
        }
    }
    // Only the first page of each multi-page solution (3, 7 and 8) shows, together with its
    // forward arrow alone. The arrow for 7 is named Setad7.
    EXPECT_TRUE(Visível(f.ImageB31) && Visível(f.ImageB71) && Visível(f.ImageB81));
    EXPECT_FALSE(Visível(f.ImageB32) || Visível(f.ImageB72) || Visível(f.ImageB82));
    EXPECT_TRUE(Visível(f.SetaD3) && Visível(f.Setad7) && Visível(f.SetaD8));
    EXPECT_FALSE(Visível(f.SetaE3) || Visível(f.SetaE7) || Visível(f.SetaE8));

    // Erase on a fresh window changes nothing else.
    f.Apagar->click();
    EXPECT_EQ(MolduraVisível(f), "");
    EXPECT_TRUE(ÁreaBranca(*f.Picture1));
}

TEST(Sucessoes, CadaExemploMostraASuaMolduraEOsSeusEstagios) {
    Form14& f = Abrir();
    // moldura is the construction frame index that appears, array is the prefix of the stage names
    // and estágios is how many stages are numbered from 0.
    struct Caso {
        const char* legenda;
        int moldura;
        const char* array;
        int estágios;
    };
    // The captions follow the screen: "5" is Option8 and "8" is Option5.
    const Caso casos[] = {
        {"3", 3, "Image3", 6}, {"4", 4, "Image2", 4}, {"5", 8, "Image6", 4}, {"6", 6, "Image5", 4},
        {"7", 7, "Image1", 4}, {"8", 5, "Image4", 4}, {"1", 1, nullptr, 0},  {"2", 2, nullptr, 0},
    };
    // Examples 1 and 2 show a frame but no stage pictures; they draw on the area instead, as
    // SegmentosDivididos checks.
    for (const Caso& c : casos) {
        QRadioButton* b = Botão(f, c.legenda);
        ASSERT_NE(b, nullptr) << c.legenda;
        b->click();
        EXPECT_TRUE(b->isChecked());
        EXPECT_EQ(MolduraVisível(f), QString("C%1").arg(c.moldura)) << c.legenda;
        EXPECT_EQ(f.Construção1[c.moldura]->title(),
                  QString("Modo de construção (exemplo %1)").arg(c.moldura));
        QStringList esperados;
        // Builds names such as "Image3(0)" through "Image3(5)" for caption "3", then sorts them as
        // EstágiosVisíveis does.
        for (int i = 0; i < c.estágios; ++i) esperados << QString("%1(%2)").arg(c.array).arg(i);
        esperados.sort();
        EXPECT_EQ(EstágiosVisíveis(f), esperados) << c.legenda;
        // Every example leaves the same scale origin: left -10 and top 10.
        EXPECT_EQ(f.Picture1->ScaleLeft(), -10);
        EXPECT_EQ(f.Picture1->ScaleTop(), 10);
    }
    // The set-up's places, measured from the area's inner corner.
    EXPECT_EQ(Estágio(f, "Image2(3)")->pos(), QPoint(5340 / 15 + 2, 4860 / 15 + 2));
    EXPECT_EQ(Estágio(f, "Image3(4)")->pos(), QPoint(2520 / 15 + 2, 4980 / 15 + 2));
    EXPECT_EQ(Estágio(f, "Image4(0)")->size(), QSize(220, 214));
}

TEST(Sucessoes, OpcoesNosSeusLugaresComOsSeusTamanhos) {
    Form14& f = Abrir();
    // Each option is 255 twips high and 435 to 555 wide, at its place in the frame.
    const QPoint lugares[9] = {{},          {240, 420}, {840, 420},  {1560, 420}, {2280, 420},
                               {2280, 900}, {840, 900}, {1560, 900}, {240, 900}};
    for (int k = 1; k <= 8; ++k) {
        const QRect g = f.Option[k]->geometry();
        // Integer division by 15 turns twips into pixels: (1560, 420) gives (104, 28), 255 gives a
        // height of 17 and the width must lie between 29 and 37.
        EXPECT_EQ(g.topLeft(), lugares[k] / 15) << k;
        EXPECT_EQ(g.height(), 255 / 15) << k;
        EXPECT_GE(g.width(), 435 / 15) << k;
        EXPECT_LE(g.width(), 555 / 15) << k;
    }
}

TEST(Sucessoes, LegendasDasOpcoesAzuisMenosADo5) {
    Form14& f = Abrir();
    // The pixels of each caption as painted: blue ink, or dark ink in the
    // default text colour.
    for (int k = 1; k <= 8; ++k) {
        QRadioButton* b = f.Option[k];
        // grab paints the button into an image, so the check sees the colours as drawn and not
        // only the palette.
        const QImage img = b->grab().toImage();
        int azul = 0, escura = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // A pixel counts as blue when its blue channel exceeds both red and green by more
                // than 80.
                if (c.blue() - std::max(c.red(), c.green()) > 80) ++azul;
                if (std::max({c.red(), c.green(), c.blue()}) < 110) ++escura;
            }
        // Caption "5", which is Option[8], keeps the application's default text colour and has no
        // blue pixels; every other caption is blue.
        if (b->text() == "5") {
            EXPECT_EQ(azul, 0) << k;
            EXPECT_GT(escura, 0) << k;
            EXPECT_EQ(b->palette().color(QPalette::WindowText),
                      QApplication::palette(b).color(QPalette::WindowText));
        } else {
            EXPECT_GT(azul, 0) << k;
            EXPECT_EQ(b->palette().color(QPalette::WindowText), QColor(0, 0, 255)) << k;
        }
    }
}

TEST(Sucessoes, SegmentosDivididosEPontosDeDivisao) {
    Form14& f = Abrir();
    const CorRGB azul = Cores16[9];
    Botão(f, "1")->click();
    tk::PictureBox& p = *f.Picture1;
    // Row "(2)": thirds at +-2.7 and the ends; the dots stand out of the line.
    for (double x : {-8.0, -2.7, 2.7, 8.0}) EXPECT_TRUE(Ponto(p, x, -2)) << x;
    // These points lie on the line but carry no dot: pixels two away from the 2-pixel line are
    // white.
    for (double x : {-5.0, 0.0, 5.0}) EXPECT_TRUE(Nada(p, x, -2)) << x;
    // The line itself.
    EXPECT_EQ(p.Point(-5, -2), azul);
    // Row "(3)": quarters; rows "(0)" and "(1)".
    for (double x : {-4.0, 0.0, 4.0}) EXPECT_TRUE(Ponto(p, x, -6)) << x;
    EXPECT_TRUE(Nada(p, -2, -6));
    EXPECT_TRUE(Nada(p, 0, 6));
    EXPECT_TRUE(Ponto(p, 0, 2));
    // After drawing, the pen is left at width 5 in Cores16[9].
    EXPECT_EQ(p.DrawWidth(), 5);
    EXPECT_EQ(p.ForeColor(), azul);
    // The labels at the left of the rows.
    EXPECT_GT(TintaEm(p, -9, 6, -8.3, 5.3).azul, 0);

    Botão(f, "2")->click();
    // Example 2 puts dots every 2 units from -6 to 6 on row -6. On row -2 it dots -4 but not -2.7,
    // a point that example 1 dots.
    for (double x : {-6.0, -4.0, -2.0, 0.0, 2.0, 4.0, 6.0}) EXPECT_TRUE(Ponto(p, x, -6)) << x;
    EXPECT_TRUE(Nada(p, -3, -6));
    EXPECT_TRUE(Nada(p, -2.7, -2));
    EXPECT_TRUE(Ponto(p, -4, -2));
}

TEST(Sucessoes, RotulosTomamACorDaCanetaDaArea) {
    Form14& f = Abrir();
    tk::PictureBox& p = *f.Picture1;
    Botão(f, "3")->click();
    // The same box is read before and after, so only the pen colour left by example 1 changes the
    // ink. On a new window it is dark with no blue; afterwards it is blue, even after an erase.
    Tinta t = TintaEm(p, -7.5, 1, -6.5, 0.3);
    EXPECT_GT(t.preta, 0);
    EXPECT_EQ(t.azul, 0);
    // A segment example leaves the pen light blue, through an erase too.
    Botão(f, "1")->click();
    f.Apagar->click();
    Botão(f, "3")->click();
    t = TintaEm(p, -7.5, 1, -6.5, 0.3);
    EXPECT_GT(t.azul, 0);
    EXPECT_EQ(t.preta, 0);
}

TEST(Sucessoes, ApagarEsvaziaMasGuardaOExemploParaASolucao) {
    Form14& f = Abrir();
    Botão(f, "7")->click();
    f.Apagar->click();
    // Erase hides the frame and stages and whitens the area but keeps the option checked.
    EXPECT_EQ(MolduraVisível(f), "");
    EXPECT_TRUE(EstágiosVisíveis(f).isEmpty());
    EXPECT_TRUE(ÁreaBranca(*f.Picture1));
    EXPECT_TRUE(f.Option[7]->isChecked());
    // The checked option alone lets VerSolução show solution 7; the area stays white.
    f.VerSolução->click();
    EXPECT_EQ(MolduraVisível(f), "S7");
    EXPECT_TRUE(ÁreaBranca(*f.Picture1));
}

TEST(Sucessoes, VerSolucaoPorNumeroDeControlo) {
    Form14& f = Abrir();
    // With no option checked, VerSolução shows no frame.
    f.VerSolução->click();  // no example: nothing
    EXPECT_EQ(MolduraVisível(f), "");

    Botão(f, "5")->click();
    const QStringList antes = EstágiosVisíveis(f);
    f.VerSolução->click();
    // The solution frame follows the option's index, not its caption: caption "5" shows S8 and
    // caption "8" shows S5. A second click leaves S8 as it is.
    EXPECT_EQ(MolduraVisível(f), "S8");
    EXPECT_EQ(f.Solução1[8]->title(), "Solução do exemplo 8");
    EXPECT_EQ(EstágiosVisíveis(f), antes);  // the drawing area stays
    f.VerSolução->click();
    EXPECT_EQ(MolduraVisível(f), "S8");

    Botão(f, "8")->click();
    EXPECT_EQ(MolduraVisível(f), "C5");
    f.VerSolução->click();
    EXPECT_EQ(f.Solução1[5]->title(), "Solução do exemplo 5");
    // Solution frame 5 holds no page arrows or any other buttons.
    EXPECT_TRUE(f.Solução1[5]->findChildren<QAbstractButton*>().isEmpty());

    Botão(f, "1")->click();
    f.VerSolução->click();
    EXPECT_EQ(MolduraVisível(f), "S1");
    // The title is compared exactly as stored, including its space before the closing quote.
    EXPECT_EQ(f.Solução1[1]->title(), "Solução do exemplo1 ");
}

TEST(Sucessoes, SetasDaCurvaDeKochEPaginaGuardada) {
    Form14& f = Abrir();
    Botão(f, "3")->click();
    f.VerSolução->click();
    QLabel* páginas[] = {f.ImageB31, f.ImageB32, f.ImageB33, f.ImageB34};
    // Returns the page number when exactly one of the four pages shows; otherwise it returns minus
    // the number visible, 0 for none or -2 for two, so a wrong state never equals a page.
    auto actual = [&] {
        int n = 0, visíveis = 0;
        for (int i = 0; i < 4; ++i)
            if (Visível(páginas[i])) {
                n = i + 1;
                ++visíveis;
            }
        return visíveis == 1 ? n : -visíveis;
    };
    EXPECT_EQ(actual(), 1);
    // Going forward to pages 2 to 4, the back arrow is always shown and the forward arrow
    // disappears on page 4; going back mirrors this.
    for (int n = 2; n <= 4; ++n) {
        f.SetaD3->click();
        EXPECT_EQ(actual(), n);
        EXPECT_TRUE(Visível(f.SetaE3));
        EXPECT_EQ(Visível(f.SetaD3), n < 4);
    }
    for (int n = 3; n >= 1; --n) {
        f.SetaE3->click();
        EXPECT_EQ(actual(), n);
        EXPECT_TRUE(Visível(f.SetaD3));
        EXPECT_EQ(Visível(f.SetaE3), n > 1);
    }
    // The page where the user left it survives other examples.
    f.SetaD3->click();
    f.SetaD3->click();
    Botão(f, "4")->click();
    Botão(f, "3")->click();
    f.VerSolução->click();
    // Two forward steps from page 1 give page 3. That page survives choosing examples 4 and 3 and
    // a new VerSolução, with both arrows shown.
    EXPECT_EQ(actual(), 3);
    EXPECT_TRUE(Visível(f.SetaE3) && Visível(f.SetaD3));
}

TEST(Sucessoes, SetasDosExemplosDeDuasPaginas) {
    Form14& f = Abrir();
    struct Par {
        QLabel *p1, *p2;
        QAbstractButton *seguinte, *anterior;
    };
    for (const Par& p : {Par{f.ImageB71, f.ImageB72, f.Setad7, f.SetaE7},
                         Par{f.ImageB81, f.ImageB82, f.SetaD8, f.SetaE8}}) {
        // Each two-page solution: forward shows page 2 and only the back arrow; back restores page
        // 1 and only the forward arrow.
        p.seguinte->click();
        EXPECT_TRUE(Visível(p.p2) && !Visível(p.p1));
        EXPECT_TRUE(Visível(p.anterior) && !Visível(p.seguinte));
        p.anterior->click();
        EXPECT_TRUE(Visível(p.p1) && !Visível(p.p2));
        EXPECT_TRUE(Visível(p.seguinte) && !Visível(p.anterior));
    }
    // A newly loaded window starts every solution on its first page again.
    f.Setad7->click();
    // Unload followed by Show reloads the window, which resets the page left at 2 in solution 7
    // back to page 1.
    f.Unload();
    gui::Eventos();
    f.Show();
    gui::Eventos();
    EXPECT_TRUE(Visível(f.ImageB71) && !Visível(f.ImageB72));
    EXPECT_TRUE(Visível(f.Setad7) && !Visível(f.SetaE7));
}

TEST(Sucessoes, TextosDasPaginasCabemNasSuasImagens) {
    Form14& f = Abrir();
    for (QLabel* l : f.Janela()->findChildren<QLabel*>()) {
        const QString n = l->objectName();
        if (!n.startsWith("ImageA") && !n.startsWith("ImageB") && n != "Image7") continue;
        QStringList problemas;
        // Each page picture and Image7 must fit its text. PáginaCabe receives "sucessoes/" plus
        // the object name and the label's size, and fills problemas for the failure message.
        EXPECT_TRUE(licoes::PáginaCabe("sucessoes/" + n, l->size(), &problemas))
            << n.toStdString() << ": " << problemas.join("; ").toStdString();
    }
}
