/*
 * Tests the tk::PictureBox drawing area, each case starting from a fixture that places the area at
 * 9465 twips square in a 700-pixel window with pixel scale. The checks cover interior size, where
 * drawing lands under AutoRedraw (persistent image or screen layer only), clipping of far-off
 * points and lines, user coordinate systems and their refusal, invert-mode dotted boxes, clearing
 * and background pictures, mouse units, resizing and printed text. Image() reads the persistent
 * image and Ecrã() or Point read what the screen shows.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>

#include "GuiTest.h"
#include "RatoTest.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Twips.h"

namespace {

constexpr CorRGB Branco = RGB(255, 255, 255);
constexpr CorRGB Vermelho_ = RGB(255, 0, 0);
constexpr CorRGB Azul_ = RGB(0, 0, 255);

// Reads the 32-bit pixel straight from row y's scan line and converts it to the program's colour
// type, so it relies on a 32-bit-per-pixel image.
CorRGB Em(const QImage& img, int x, int y) {
    return tk::DePixel(reinterpret_cast<const std::uint32_t*>(img.constScanLine(y))[x]);
}

struct Área : testing::Test {
    QWidget janela;
    // Parented to the window, the area is deleted with it.
    tk::PictureBox* área = new tk::PictureBox(&janela, "Picture1");
    void SetUp() override {
        janela.resize(700, 700);
        // At 15 twips per pixel, 9465 twips make a 631-pixel widget; 4 pixels go to the border,
        // leaving 627 inside, so coordinates 0 to 626 are drawable.
        tk::Colocar(área, 120, 900, 9465, 9465);
        área->ScaleMode(tk::EscalaPixels);
    }
};

TEST_F(Área, OInteriorDeUmaÁreaDe9465TwipsTem627Pixels) {
    EXPECT_EQ(área->width(), 631);
    EXPECT_EQ(área->LarguraInterior(), 627);
    EXPECT_EQ(área->AlturaInterior(), 627);
    EXPECT_EQ(área->ScaleWidth(), 627);
    EXPECT_EQ(área->Image().size(), QSize(627, 627));
    // Resized while hidden, the area follows at once.
    tk::Colocar(área, 120, 900, 3000, 9465);
    // 3000 twips is 200 pixels, less the 4 border pixels, giving 196.
    EXPECT_EQ(área->ScaleWidth(), 196);
    EXPECT_EQ(área->ScaleHeight(), 627);
    área->ScaleMode(tk::EscalaTwips);
    // The same interior in twips is 196 × 15 = 2940.
    EXPECT_EQ(área->ScaleWidth(), 196 * 15);
}

TEST_F(Área, ComAutoRedrawOsPontosFicamNaImagemSemEleSóNoEcrã) {
    área->AutoRedraw(true);
    área->PSet(10, 20, Vermelho_);
    área->Ponto(11, 20, Vermelho_);
    EXPECT_EQ(Em(área->Image(), 10, 20), Vermelho_);
    EXPECT_EQ(Em(área->Image(), 11, 20), Vermelho_);
    // With AutoRedraw on, drawing goes into the persistent image and no separate screen layer is
    // created.
    EXPECT_FALSE(área->TemCamadaEcrã());

    área->AutoRedraw(false);
    área->PSet(30, 40, Azul_);
    área->Ponto(31, 40, Azul_);
    // With AutoRedraw off, the blue points reach only the screen layer: Image() stays white there,
    // while Point reads the screen, which still shows the earlier red point too.
    EXPECT_EQ(Em(área->Image(), 30, 40), Branco);
    EXPECT_EQ(área->Point(30, 40), Azul_);
    EXPECT_EQ(área->Point(31, 40), Azul_);
    EXPECT_EQ(área->Point(10, 20), Vermelho_);

    // A repaint shows the persistent image again.
    área->Refresh();
    // Refresh drops the screen layer, so Point again reports only what the persistent image holds.
    EXPECT_FALSE(área->TemCamadaEcrã());
    EXPECT_EQ(área->Point(30, 40), Branco);
    EXPECT_EQ(área->Point(10, 20), Vermelho_);

    // Drawing with AutoRedraw on again drops what only the screen showed.
    área->PSet(30, 40, Azul_);
    área->AutoRedraw(true);
    área->PSet(1, 1, Azul_);
    EXPECT_FALSE(área->TemCamadaEcrã());
    EXPECT_EQ(área->Point(30, 40), Branco);
}

TEST_F(Área, PontosForaDaÁreaPerdemSe) {
    área->AutoRedraw(true);
    // −1 and 627 lie one pixel beyond each edge; ±100000 test clipping far outside, for both Ponto
    // and PSet.
    for (int p : {-1, 627, 100000, -100000}) {
        área->Ponto(p, 5, Vermelho_);
        área->Ponto(5, p, Vermelho_);
        área->PSet(p, 5, Vermelho_);
    }
    área->PSet(std::nan(""), 5, Vermelho_);
    área->PSet(1e300, -1e300, Vermelho_);
    área->Line(-1e300, -1e300, 1e300, -1e300, Vermelho_);
    área->Line(-1e6, -1e6, 1e6, 1e6, Vermelho_);
    const QImage img = área->Image();
    // Only the line from (−1e6, −1e6) to (1e6, 1e6) reaches the area, along its main diagonal, so
    // the scan skips x == y and requires white everywhere else; ASSERT stops at the first stray
    // pixel.
    for (int y = 0; y < 627; ++y)
        for (int x = 0; x < 627; ++x) {
            if (x != y) {
                ASSERT_EQ(Em(img, x, y), Branco) << x << "," << y;
            }
        }
    // The huge line crosses the area along its diagonal.
    EXPECT_EQ(Em(img, 300, 300), Vermelho_);
}

TEST_F(Área, SistemaDeCoordenadasDaJanelaComYParaCima) {
    // Top 1.5 above bottom −1.5 makes y grow upward: width 1 − (−2) = 3, height −1.5 − 1.5 = −3.
    ASSERT_TRUE(área->Scale(-2, 1.5, 1, -1.5));
    EXPECT_EQ(área->ScaleMode(), tk::EscalaUtilizador);
    EXPECT_DOUBLE_EQ(área->ScaleLeft(), -2);
    EXPECT_DOUBLE_EQ(área->ScaleTop(), 1.5);
    EXPECT_DOUBLE_EQ(área->ScaleWidth(), 3);
    EXPECT_DOUBLE_EQ(área->ScaleHeight(), -3);
    área->AutoRedraw(true);
    área->PSet(-2, 1.5, Vermelho_);                             // top left
    // Each pixel spans 3/627 units; column 626 starts at x = −2 + 626·3/627 and row 626 at y = 1.5
    // − 626·3/627 = −1.5 + 3/627, so this lands on pixel (626, 626).
    área->PSet(-2 + 3.0 * 626 / 627, -1.5 + 3.0 / 627, Azul_);  // bottom right pixel
    EXPECT_EQ(Em(área->Image(), 0, 0), Vermelho_);
    EXPECT_EQ(Em(área->Image(), 626, 626), Azul_);
    // Pixel 627 is the far edge: x = −2 + 627·3/627 = 1 and y = 1.5 − 3 = −1.5.
    EXPECT_DOUBLE_EQ(área->UnidadeX(627), 1);
    EXPECT_DOUBLE_EQ(área->UnidadeY(627), -1.5);
}

TEST_F(Área, SistemaDegeneradoOuNãoFinitoÉRecusado) {
    ASSERT_TRUE(área->Scale(-2, 1.5, 1, -1.5));
    const double inf = INFINITY, nan = std::nan("");
    // Zero width, zero height, NaN, an infinite bound, infinite on both sides, a width of 2e308
    // that overflows, and a denormal width of 1e-320; each must leave the previous system
    // untouched.
    const double casos[][4] = {
        {0, 1, 0, -1},      {-1, 1, 1, 1},          {nan, 1, 1, -1},    {-1, inf, 1, -1},
        {-inf, 1, inf, -1}, {-1e308, 1, 1e308, -1}, {0, 1, 1e-320, -1},
    };
    for (const auto& c : casos) {
        EXPECT_FALSE(área->Scale(c[0], c[1], c[2], c[3])) << c[0] << " " << c[1] << " " << c[2];
        EXPECT_DOUBLE_EQ(área->ScaleLeft(), -2);
        EXPECT_DOUBLE_EQ(área->ScaleWidth(), 3);
        EXPECT_DOUBLE_EQ(área->ScaleHeight(), -3);
    }
}

TEST_F(Área, CaixaPontilhadaInvertidaDesfazSeQuandoDesenhadaDeNovo) {
    área->AutoRedraw(true);
    área->FilledBox(0, 0, 626, 626, RGB(10, 200, 30));
    área->PSet(50, 50, Vermelho_);
    const QImage antes = área->Image();
    // The box is drawn with AutoRedraw off, so it reaches the screen only.
    área->AutoRedraw(false);
    área->DrawStyle(tk::TraçoPontilhado);
    área->DrawMode(tk::ModoInverter);
    área->Box(40, 40, 120, 90);
    const QImage com = área->Ecrã();
    // The outline is inverted, dotted: some pixels of the edge changed, some not.
    int mudados = 0, iguais = 0;
    // Along the top edge from x = 40 to 120, the dotted style inverts some pixels and leaves
    // others as they were.
    for (int x = 40; x <= 120; ++x) (Em(com, x, 40) == Em(antes, x, 40) ? iguais : mudados)++;
    EXPECT_GT(mudados, 20);
    EXPECT_GT(iguais, 20);
    // Inversion flips every colour bit, so the green fill becomes RGB(10, 200, 30) XOR 0xFFFFFF at
    // a dot of the edge.
    EXPECT_EQ(Em(com, 80, 40), RGB(10, 200, 30) ^ 0xFFFFFF);
    EXPECT_EQ(Em(com, 80, 60), Em(antes, 80, 60));  // inside untouched
    EXPECT_EQ(área->Image(), antes);                // never in the persistent image
    // Inverting the same outline a second time restores every pixel it changed.
    área->Box(40, 40, 120, 90);
    EXPECT_EQ(área->Ecrã(), antes);
}

TEST_F(Área, ClsCorDeFundoEImagemDeFundo) {
    área->AutoRedraw(true);
    QImage fundo(10, 10, QImage::Format_RGB32);
    fundo.fill(tk::ParaPixel(Azul_));
    área->Picture(fundo);
    área->PSet(100, 100, Vermelho_);
    área->CurrentX(7);
    // Cls sets CurrentX back to 0, fills with the back colour, then draws the 10×10 background
    // picture at the top left: (5, 5) is blue, (100, 100) white.
    área->Cls();
    EXPECT_EQ(área->CurrentX(), 0);
    EXPECT_EQ(Em(área->Image(), 5, 5), Azul_);
    EXPECT_EQ(Em(área->Image(), 100, 100), Branco);
    // A new back colour clears, the background picture stays.
    área->PSet(100, 100, Vermelho_);
    // A new back colour clears like Cls: the red point goes and the picture is redrawn over green.
    área->BackColor(RGB(0, 255, 0));
    EXPECT_EQ(Em(área->Image(), 100, 100), RGB(0, 255, 0));
    EXPECT_EQ(Em(área->Image(), 5, 5), Azul_);
    // The empty picture leaves the back colour alone.
    área->Picture(QImage());
    EXPECT_EQ(Em(área->Image(), 5, 5), RGB(0, 255, 0));
}

TEST_F(Área, OsEventosDoRatoVêmNasUnidadesDaÁrea) {
    ASSERT_TRUE(área->Scale(-2, 1.5, 1, -1.5));
    std::vector<std::array<double, 4>> recebidos;
    QObject::connect(área, &tk::PictureBox::MouseDown, [&](int b, int s, double x, double y) {
        recebidos.push_back({double(b), double(s), x, y});
    });
    QObject::connect(área, &tk::PictureBox::MouseMove, [&](int b, int s, double x, double y) {
        recebidos.push_back({10.0 + b, double(s), x, y});
    });
    // Pixel (209, 418) maps to x = −2 + 209·3/627 = −1 and y = 1.5 − 418·3/627 = −0.5.
    gui::Rato(área, QEvent::MouseButtonPress, 209, 418, Qt::RightButton);
    // Held buttons arrive as the sum of their codes, here left plus middle; the move handler adds
    // 10 to tell its entries apart, and pixel (0, 0) is (−2, 1.5).
    gui::Rato(área, QEvent::MouseMove, 0, 0, Qt::NoButton, Qt::LeftButton | Qt::MiddleButton);
    ASSERT_EQ(recebidos.size(), 2u);
    EXPECT_EQ(recebidos[0][0], tk::BotãoDireito);
    EXPECT_NEAR(recebidos[0][2], -1, 1e-12);
    EXPECT_NEAR(recebidos[0][3], -0.5, 1e-12);
    EXPECT_EQ(recebidos[1][0], 10 + tk::BotãoEsquerdo + tk::BotãoMeio);
    EXPECT_NEAR(recebidos[1][2], -2, 1e-12);
    EXPECT_NEAR(recebidos[1][3], 1.5, 1e-12);
}

TEST_F(Área, RedimensionarGuardaOCantoSuperiorEsquerdo) {
    área->AutoRedraw(true);
    área->PSet(5, 5, Vermelho_);
    área->PSet(400, 5, Vermelho_);
    // The back colour clears both points, so only (5, 5) is redrawn.
    área->BackColor(Branco);
    área->PSet(5, 5, Vermelho_);
    // Shrinking to 196 pixels keeps the top-left corner, so (5, 5) survives while (400, 5) falls
    // outside and comes back white when widened.
    tk::Colocar(área, 120, 900, 3000, 9465);
    EXPECT_EQ(área->Point(5, 5), Vermelho_);
    tk::Colocar(área, 120, 900, 9465, 9465);
    EXPECT_EQ(área->Point(5, 5), Vermelho_);
    EXPECT_EQ(área->Point(400, 5), Branco);
}

TEST_F(Área, TextoNaPosiçãoActual) {
    área->AutoRedraw(true);
    área->ForeColor(Vermelho_);
    área->CurrentX(10);
    área->CurrentY(10);
    área->Print("Xm");
    // After printing, the position moves to the start of the next line: CurrentX is 0 and CurrentY
    // has grown past 10.
    EXPECT_EQ(área->CurrentX(), 0);
    EXPECT_GT(área->CurrentY(), 10);
    const QImage img = área->Image();
    int vermelhos = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 40; ++x) vermelhos += Em(img, x, y) != Branco;
    EXPECT_GT(vermelhos, 10);
}

}  // namespace
