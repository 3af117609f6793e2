/*
 * Exercises the window titled "Órbitas" (Form4). A press on its Mandelbrot picture picks a value
 * c, which Label4 and Label5 show, and two Julia drawings use that c, one by normal and one by
 * inverse iteration. The window also has four colour buttons with their dialogs and swatches, and
 * three copy buttons. Each kept picture, Picture1 to Picture3, has a live view, Picture4 to
 * Picture6, lying on top of it, and Picture7 holds the Mandelbrot picture without the pick mark.
 * Before each test the Relação fixture forgets earlier messages and shows the window; Clicar
 * presses tool buttons by object name, and Escolher sends a press and release at an inner pixel.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "GuiTest.h"
#include "RatoTest.h"
#include "complexdynamics/RelacaoWindow.h"
#include "palettes/Cores.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"
#include "toolkit/core/Aleatorio.h"

namespace {

// Named entries of Cores16, used as the expected pixel colours.
constexpr CorRGB Branco = Cores16[15];
constexpr CorRGB AzulClaro = Cores16[9];
constexpr CorRGB VermelhoClaro = Cores16[12];
constexpr CorRGB Amarelo = Cores16[14];
constexpr CorRGB Verde = Cores16[10];

// Inner size of each 5000-twip drawing area, in pixels.
constexpr int Lado = 329;

// The exact texts of the two refusals, including trailing spaces and CRLF pairs, because messages
// are compared whole.
const QString AntesDoMandelbrot = QStringLiteral(
    "Desenhe primeiro o conjunto de Mandelbrot.\r\n\r\n"
    "Seguidamente marque um ponto sobre o conjunto.     ");
const QString AntesDaEscolha = QStringLiteral(
    "Faça click sobre o conjunto de Mandelbrt para ser indicado o número complexo.     ");

// Reads the 32-bit pixel word straight from the scan line, so the image must use four bytes per
// pixel as Format_RGB32 does. No bounds check is made.
CorRGB Em(const QImage& img, int x, int y) {
    return tk::DePixel(reinterpret_cast<const std::uint32_t*>(img.constScanLine(y))[x]);
}

// A swatch's colour is its palette's Window role, rebuilt as a CorRGB so that it compares directly
// with dialog colours.
CorRGB Fundo(const QLabel* l) {
    const QColor c = l->palette().color(QPalette::Window);
    return RGB(c.red(), c.green(), c.blue());
}

// Every pixel of the image is of one colour.
bool TodaDe(const QImage& img, CorRGB cor) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Em(img, x, y) != cor) return false;
    return true;
}

struct Relação : testing::Test {
    Form4* f = nullptr;

    void SetUp() override {
        // Messages from earlier tests are forgotten first, so every message count in a test starts
        // at zero.
        tk::EsquecerMensagens();
        f = &tk::Janela<Form4>();
        f->Show();
        // Processing events after Show lets the window lay out and show its pictures before any
        // check runs.
        gui::Eventos();
    }

    void Clicar(const char* nome) {
        // gui::Controlo finds the button by the window's name and the button's object name.
        // ASSERT_NE returns only from this helper, so the calling test goes on after a missing
        // button.
        auto* b = gui::Controlo<QToolButton>("Form4", QString::fromUtf8(nome));
        ASSERT_NE(b, nullptr) << nome;
        b->click();
    }
    // A press of the given button on the Mandelbrot picture at an inner pixel.
    void Escolher(int px, int py, Qt::MouseButton botão = Qt::LeftButton) {
        // The release carries no pressed buttons, as a real release would.
        gui::Rato(f->Picture1, QEvent::MouseButtonPress, px, py, botão);
        gui::Rato(f->Picture1, QEvent::MouseButtonRelease, px, py, botão, Qt::NoButton);
    }
    // The c shown to the user as "re + imi". With both labels empty it reads " + i".
    QString C() const { return f->Label4->text() + " + " + f->Label5->text() + "i"; }
};

TEST_F(Relação, ComeçaSemPontoComAsCoresIniciaisEÁreasDe329Pixels) {
    EXPECT_FALSE(f->MandelbrotDesenhado);
    EXPECT_EQ(f->Label4->text(), "");
    EXPECT_EQ(f->Label5->text(), "");
    const struct {
        tk::CommonDialog* diálogo;
        QLabel* amostra;
        CorRGB cor;
    } cores[] = {{f->CommonDialog1, f->Label6, AzulClaro},
                 {f->CommonDialog2, f->Label8, Branco},
                 {f->CommonDialog3, f->Label11, AzulClaro},
                 {f->CommonDialog4, f->Label12, Branco}};
    // Each swatch's background must equal its dialog's colour, so the two read as one value.
    for (const auto& c : cores) {
        EXPECT_EQ(c.diálogo->Color, c.cor) << c.diálogo->objectName().toStdString();
        EXPECT_EQ(Fundo(c.amostra), c.cor) << c.amostra->objectName().toStdString();
    }
    for (tk::PictureBox* p :
         {f->Picture1.data(), f->Picture2.data(), f->Picture3.data(), f->Picture4.data(),
          f->Picture5.data(), f->Picture6.data(), f->Picture7.data()}) {
        // 329 pixels is the inner size of a 5000-twip area, and all seven pictures share it.
        EXPECT_EQ(p->LarguraInterior(), Lado) << p->objectName().toStdString();
        EXPECT_EQ(p->AlturaInterior(), Lado) << p->objectName().toStdString();
    }
    // At rest only the kept pictures show; the live view Picture4 and the clean copy Picture7 stay
    // hidden.
    EXPECT_TRUE(f->Picture1->isVisible());
    EXPECT_FALSE(f->Picture4->isVisible());
    EXPECT_FALSE(f->Picture7->isVisible());
    // The live views lie exactly over the kept pictures.
    EXPECT_EQ(f->Picture4->geometry(), f->Picture1->geometry());
    EXPECT_EQ(f->Picture5->geometry(), f->Picture2->geometry());
    EXPECT_EQ(f->Picture6->geometry(), f->Picture3->geometry());
}

TEST_F(Relação, OsDesenhosDeJuliaPedemOMandelbrotEDepoisUmPonto) {
    // Without the Mandelbrot picture, both Julia buttons refuse with the same information box.
    for (const char* botão : {"DesenharJuliaIteraçãoNormal", "DesenharJuliaIteraçãoInversa"}) {
        tk::EsquecerMensagens();
        Clicar(botão);
        ASSERT_EQ(gui::Mensagens().size(), 1u) << botão;
        EXPECT_EQ(gui::Mensagens()[0].texto, AntesDoMandelbrot);
        EXPECT_EQ(gui::Mensagens()[0].título, "Órbitas");
        EXPECT_EQ(gui::Mensagens()[0].ícone, tk::Ícone::Informação);
    }
    // Once the Mandelbrot set is drawn, the refusal changes to a request for a pick, because no
    // point has been chosen yet.
    Clicar("DesenharMandelbrot");
    for (const char* botão : {"DesenharJuliaIteraçãoNormal", "DesenharJuliaIteraçãoInversa"}) {
        tk::EsquecerMensagens();
        Clicar(botão);
        ASSERT_EQ(gui::Mensagens().size(), 1u) << botão;
        EXPECT_EQ(gui::Mensagens()[0].texto, AntesDaEscolha);
        EXPECT_EQ(gui::Mensagens()[0].título, "Órbitas");
        EXPECT_EQ(gui::Mensagens()[0].ícone, tk::Ícone::Informação);
    }
    // Nothing was drawn by the refused commands.
    EXPECT_TRUE(TodaDe(f->Picture2->Image(), Branco));
    EXPECT_TRUE(TodaDe(f->Picture3->Image(), Branco));
}

TEST_F(Relação, OMandelbrotPintaAsDuasCoresEFicaNasCoordenadasDaJanela) {
    // CommonDialog2 gives the colour of points outside the set; the inside keeps the set-up light
    // blue.
    f->CommonDialog2->Color = Amarelo;
    Clicar("DesenharMandelbrot");
    EXPECT_TRUE(f->MandelbrotDesenhado);
    EXPECT_TRUE(f->Picture1->isVisible());
    EXPECT_FALSE(f->Picture4->isVisible());
    // Both Picture1 and Picture7 keep the window's coordinates. The height of -2.6 makes y grow
    // upward from the bottom edge at -1.3.
    for (tk::PictureBox* p : {f->Picture1.data(), f->Picture7.data()}) {
        EXPECT_EQ(p->ScaleMode(), tk::EscalaUtilizador);
        EXPECT_DOUBLE_EQ(p->ScaleLeft(), -1.6);
        EXPECT_DOUBLE_EQ(p->ScaleTop(), 1.3);
        EXPECT_DOUBLE_EQ(p->ScaleWidth(), 2.2);
        EXPECT_DOUBLE_EQ(p->ScaleHeight(), -2.6);
    }
    // Pixel (x, H - y) shows c = (-1.6 + 2.2 x / (W - 1), -1.3 + 2.6 y / (H - 1)).
    const QImage img = f->Picture1->Image();
    EXPECT_EQ(Em(img, 164, 164), AzulClaro);  // c = -0.5 + 0.008i, in the set
    EXPECT_EQ(Em(img, 299, 164), Amarelo);    // c = 0.406 + 0.008i, outside
    EXPECT_EQ(Em(img, 0, 0), Amarelo);        // the top-left corner
    EXPECT_EQ(Em(img, 74, 164), AzulClaro);   // c = -1.104 + 0.008i, the second bulb
    // Picture7 receives the same points, giving the clean copy that later picks are checked
    // against.
    EXPECT_EQ(img, f->Picture7->Image());
    // The live view got every point too.
    EXPECT_EQ(f->Picture4->Ecrã(), img);
}

TEST_F(Relação, UmPontoAntesDoMandelbrotÉDadoEmPixels) {
    // Before the Mandelbrot drawing the area uses pixel coordinates, so the pick shows the raw
    // pixel numbers and marks a single red pixel.
    Escolher(100, 50);
    EXPECT_EQ(C(), "100 + 50i");
    EXPECT_EQ(Em(f->Picture1->Image(), 100, 50), VermelhoClaro);
    tk::EsquecerMensagens();
    Clicar("DesenharJuliaIteraçãoNormal");
    ASSERT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(gui::Mensagens()[0].texto, AntesDoMandelbrot);

    // Once the Mandelbrot set is drawn, the Julia drawing takes that c:
    // 100 + 50i sends every point away at once.
    Clicar("DesenharMandelbrot");
    EXPECT_EQ(C(), "100 + 50i");
    f->CommonDialog4->Color = Verde;
    tk::EsquecerMensagens();
    // No refusal appears because the labels already hold a c. The exterior colour then covers the
    // whole picture.
    Clicar("DesenharJuliaIteraçãoNormal");
    EXPECT_TRUE(gui::Mensagens().empty());
    EXPECT_TRUE(TodaDe(f->Picture2->Image(), Verde));
}

TEST_F(Relação, UmPontoDepoisDoMandelbrotÉDadoComTrêsCasasEMarcadoAVermelho) {
    Clicar("DesenharMandelbrot");
    const QImage limpa = f->Picture7->Image();

    // Picks divide by the 329-pixel inner width: x = -1.6 + 2.2·100/329 ≈ -0.931307 and y = 1.3 -
    // 2.6·50/329 ≈ 0.904863, each shown with three decimals.
    Escolher(100, 50);  // -0.931307 + 0.904863i
    EXPECT_EQ(C(), "-0.931 + 0.905i");
    QImage img = f->Picture1->Image();
    // The mark is a 3 x 3 red square centred on the pick, drawn on Picture1 only. Two pixels away
    // the picture is untouched, and Picture7 stays clean.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(Em(img, 100 + dx, 50 + dy), VermelhoClaro);
    EXPECT_NE(Em(img, 102, 50), VermelhoClaro);
    EXPECT_EQ(f->Picture7->Image(), limpa);

    // Any button picks; a new pick moves the mark. Trailing zeros go.
    Escolher(210, 164, Qt::RightButton);  // -0.195745 + 0.003951i
    EXPECT_EQ(C(), "-0.196 + 0.004i");
    img = f->Picture1->Image();
    EXPECT_EQ(Em(img, 210, 164), VermelhoClaro);
    // The old mark is restored from the clean picture before the new one is drawn.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            EXPECT_EQ(Em(img, 100 + dx, 50 + dy), Em(limpa, 100 + dx, 50 + dy));

    Escolher(239, 25);  // -0.001824 + 1.102432i
    EXPECT_EQ(C(), "-0.002 + 1.102i");
    // -1.499696 rounds to -1.500 and 0.999696 to 1.000, which lose their trailing zeros to become
    // -1.5 and 1.
    Escolher(15, 38);  // -1.499696 + 0.999696i
    EXPECT_EQ(C(), "-1.5 + 1i");
}

TEST_F(Relação, DepoisDeUmaEscolhaOMandelbrotSaiEmPontosDeTrêsPixelsSóNaImagemGuardada) {
    Clicar("DesenharMandelbrot");
    const QImage limpa = f->Picture7->Image();
    Escolher(100, 50);
    Clicar("DesenharMandelbrot");
    EXPECT_EQ(C(), "-0.931 + 0.905i");  // the labels keep c

    // Each 3 x 3 point covers its neighbours: the last one painted over a
    // pixel is the one of the next column and the row above.
    const QImage img = f->Picture1->Image();
    // The top row and the last column have no such neighbour and are skipped. ASSERT_EQ ends the
    // test at the first mismatch instead of reporting every pixel.
    for (int y = 1; y < Lado; ++y)
        for (int x = 0; x + 1 < Lado; ++x)
            ASSERT_EQ(Em(img, x, y), Em(limpa, x + 1, y - 1)) << x << "," << y;
    // The clean copy and the live view both keep the one-pixel picture.
    EXPECT_EQ(f->Picture7->Image(), limpa);
    EXPECT_EQ(f->Picture4->Ecrã(), limpa);

    // The next pick paints the clean one-pixel picture back.
    Escolher(20, 20);
    // The expected result is the clean picture with only the 3 x 3 mark around (20, 20) set to
    // light red.
    QImage esperada = limpa;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            esperada.setPixel(20 + dx, 20 + dy, tk::ParaPixel(VermelhoClaro));
    EXPECT_EQ(f->Picture1->Image(), esperada);
}

// Writes c into the two labels, as a pick would.
void PôrC(Form4& f, const char* re, const char* im) {
    f.Label4->setText(re);
    f.Label5->setText(im);
}

TEST_F(Relação, AIteraçãoNormalDeZeroPreencheODiscoUnitárioNaCorInterior) {
    Clicar("DesenharMandelbrot");
    // With c = 0 the iteration only squares z, so points stay bounded exactly inside the unit
    // disc. Pixels within 1% of the circle are left unchecked.
    PôrC(*f, "0", "0");
    f->CommonDialog4->Color = Amarelo;
    Clicar("DesenharJuliaIteraçãoNormal");
    EXPECT_TRUE(f->Picture2->isVisible());
    EXPECT_FALSE(f->Picture5->isVisible());
    // The Julia picture is left in pixel units, unlike the Mandelbrot picture.
    EXPECT_EQ(f->Picture2->ScaleMode(), tk::EscalaPixels);

    // Pixel (x, H - y) shows z0 = (-1.7 + 3.4 x / (W - 1), -1.7 + 3.4 y / (H - 1)).
    const QImage img = f->Picture2->Image();
    int dentro = 0;
    for (int py = 0; py < Lado; ++py)
        for (int px = 0; px < Lado; ++px) {
            // Rows are turned upside down with Lado - py, and 3.4 / 328 is the step between
            // neighbouring pixels.
            const double zr = -1.7 + px * 3.4 / (Lado - 1);
            const double zi = -1.7 + (Lado - py) * 3.4 / (Lado - 1);
            const double r = std::hypot(zr, zi);
            if (r < 0.99) {
                ASSERT_EQ(Em(img, px, py), AzulClaro) << px << "," << py;
                ++dentro;
            } else if (r > 1.01) {
                ASSERT_EQ(Em(img, px, py), Amarelo) << px << "," << py;
            }
        }
    // About π·(328/3.4)² ≈ 29200 pixels fall inside the disc, so a floor of 25000 leaves room for
    // the unchecked rim band.
    EXPECT_GT(dentro, 25000);

    // The same c draws the same picture again.
    Clicar("DesenharJuliaIteraçãoNormal");
    // The same c must produce the same picture again.
    EXPECT_EQ(f->Picture2->Image(), img);
}

TEST_F(Relação, AIteraçãoInversaMarca49900PontosSobreOCírculoUnitário) {
    Clicar("DesenharMandelbrot");
    PôrC(*f, "0", "0");
    f->CommonDialog3->Color = Verde;

    // Fixing the seed makes both the run and its count of 49900 marked points repeatable.
    tk::FixarSemente(2024);
    Clicar("DesenharJuliaIteraçãoInversa");
    EXPECT_EQ(f->PontosMarcados, 49900);
    EXPECT_TRUE(f->Picture3->isVisible());
    EXPECT_FALSE(f->Picture6->isVisible());

    // One draw of the random source per step, 50001 steps.
    const float seguinte = tk::Rnd();
    tk::FixarSemente(2024);
    for (int i = 0; i < 50001; ++i) tk::Rnd();
    EXPECT_EQ(tk::Rnd(), seguinte);

    // Every plotted pixel lies on the unit circle, and the points go round it.
    const QImage img = f->Picture3->Image();
    // The tolerance for each plotted point's distance from the circle is one pixel, 3.4 / 329 in
    // z.
    const double pixel = 3.4 / Lado;
    int marcados = 0;
    for (int py = 0; py < Lado; ++py)
        for (int px = 0; px < Lado; ++px) {
            const CorRGB c = Em(img, px, py);
            // White is the untouched background; every other pixel must be the CommonDialog3
            // colour.
            if (c == Branco) continue;
            ASSERT_EQ(c, Verde);
            const double r = std::hypot(-1.7 + px * pixel, 1.7 - py * pixel);
            ASSERT_NEAR(r, 1.0, pixel) << px << "," << py;
            ++marcados;
        }
    // At least 500 distinct pixels must be marked, so the points spread round the circle instead
    // of bunching in one place.
    EXPECT_GT(marcados, 500);
    EXPECT_EQ(f->Picture6->Ecrã(), img);
}

TEST_F(Relação, CadaBotãoDeCorEscolheNoSeuDiálogoEPintaASuaAmostra) {
    const struct {
        const char* botão;
        tk::CommonDialog* diálogo;
        QLabel* amostra;
    } botões[] = {{"Command8", f->CommonDialog1, f->Label6},
                  {"Command9", f->CommonDialog2, f->Label8},
                  {"Command1", f->CommonDialog3, f->Label11},
                  {"Command2", f->CommonDialog4, f->Label12}};
    const CorRGB escolhida = RGB(200, 30, 90);
    for (const auto& b : botões) {
        // The record of shown dialogs starts empty for each button, so the two dialogs checked
        // below are the cancelled one and the pick.
        tk::EsquecerDiálogos();
        const CorRGB antes = b.diálogo->Color;
        tk::ResponderCancelar();
        Clicar(b.botão);
        EXPECT_EQ(b.diálogo->Color, antes) << b.botão;
        EXPECT_EQ(Fundo(b.amostra), antes) << b.botão;

        tk::ResponderCor(escolhida);
        Clicar(b.botão);
        EXPECT_EQ(b.diálogo->Color, escolhida) << b.botão;
        EXPECT_EQ(Fundo(b.amostra), escolhida) << b.botão;
        ASSERT_EQ(tk::DiálogosMostrados().size(), 2u) << b.botão;
        for (const auto& d : tk::DiálogosMostrados()) {
            // Each dialog shown is a colour dialog, not a save dialog, and runs under that
            // button's own component name.
            EXPECT_EQ(d.componente, b.diálogo->objectName()) << b.botão;
            EXPECT_FALSE(d.guardar);
        }
    }

    // The next drawing takes the chosen colours: with c = 0 the unit disc in
    // the "Cor int" colour, the rest in "Cor ext".
    tk::ResponderCor(Amarelo);
    // Only CommonDialog4 becomes yellow. The other three keep the chosen colour, which then fills
    // both the centre and the corner of the Mandelbrot picture.
    Clicar("Command2");
    Clicar("DesenharMandelbrot");
    PôrC(*f, "0", "0");
    Clicar("DesenharJuliaIteraçãoNormal");
    const QImage img = f->Picture2->Image();
    // The centre of the Julia picture is z0 ≈ 0, inside the disc. Pixel (5, 5) lies near -1.65 +
    // 1.66i, outside it.
    EXPECT_EQ(Em(img, Lado / 2, Lado / 2), escolhida);
    EXPECT_EQ(Em(img, 5, 5), Amarelo);
    EXPECT_EQ(Em(f->Picture1->Image(), 164, 164), escolhida);
    EXPECT_EQ(Em(f->Picture1->Image(), 5, 5), escolhida);
}

TEST_F(Relação, CadaCopiarLevaASuaImagem) {
    Clicar("DesenharMandelbrot");
    QClipboard* área = QGuiApplication::clipboard();

    // Each copy button copies its own kept picture.
    Clicar("CopiarMandelbrot");
    EXPECT_EQ(área->image().convertToFormat(QImage::Format_RGB32), f->Picture1->Image());
    // Before the Julia pictures are drawn, their copies are empty pictures.
    for (const char* botão : {"CopiarJuliaNormal", "CopiarJuliaInversa"}) {
        // Text is put on the clipboard first so that the check can show the copy replaced it.
        área->setText("antes");
        Clicar(botão);
        const QImage img = área->image();
        EXPECT_EQ(img.size(), QSize(Lado, Lado)) << botão;
        EXPECT_TRUE(TodaDe(img.convertToFormat(QImage::Format_RGB32), Branco)) << botão;
        EXPECT_TRUE(área->text().isEmpty()) << botão;
    }

    // With c = -1 both Julia drawings are made, and their two pictures must differ.
    PôrC(*f, "-1", "0");
    Clicar("DesenharJuliaIteraçãoNormal");
    Clicar("DesenharJuliaIteraçãoInversa");
    Clicar("CopiarJuliaNormal");
    EXPECT_EQ(área->image().convertToFormat(QImage::Format_RGB32), f->Picture2->Image());
    Clicar("CopiarJuliaInversa");
    EXPECT_EQ(área->image().convertToFormat(QImage::Format_RGB32), f->Picture3->Image());
    EXPECT_NE(f->Picture2->Image(), f->Picture3->Image());
}

TEST_F(Relação, FechadaEAbertaDeNovoVoltaAoEstadoInicial) {
    Clicar("DesenharMandelbrot");
    Escolher(190, 120);
    tk::ResponderCor(Amarelo);
    Clicar("Command1");
    // FecharPágina is chosen from the window's menu. The window hides, and the same object f is
    // shown again below.
    gui::Escolher("Form4", "FecharPágina");
    gui::Eventos();
    EXPECT_FALSE(f->Visible());

    f->Show();
    gui::Eventos();
    // Showing the window again resets everything: no Mandelbrot drawing, empty labels, the set-up
    // colour in CommonDialog3 and its swatch, and a white Picture1.
    EXPECT_FALSE(f->MandelbrotDesenhado);
    EXPECT_EQ(C(), " + i");
    EXPECT_EQ(f->CommonDialog3->Color, AzulClaro);
    EXPECT_EQ(Fundo(f->Label11), AzulClaro);
    EXPECT_TRUE(TodaDe(f->Picture1->Image(), Branco));
    tk::EsquecerMensagens();
    Clicar("DesenharJuliaIteraçãoNormal");
    ASSERT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(gui::Mensagens()[0].texto, AntesDoMandelbrot);
}

// Counts the paints of a live view and what it showed at each.
struct Pinturas : QObject {
    // The live view being watched, and the kept picture lying under it.
    tk::PictureBox* vista;
    QWidget* guardada;
    int vezes = 0, comGuardadaOculta = 0;
    std::vector<int> pintados;  // pixels other than white at each paint
    // Installs itself as an event filter on the view, so it must outlive the drawing it watches;
    // the test's scope ensures this.
    Pinturas(tk::PictureBox* v, QWidget* g) : vista(v), guardada(g) { v->installEventFilter(this); }
    // Returning false lets every paint reach the view; the filter only counts and samples.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++vezes;
            if (!guardada->isVisible()) ++comGuardadaOculta;
            // The view's screen layer is read at each paint, so pintados records how much had been
            // drawn by that moment.
            const QImage img = vista->Ecrã();
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) n += Em(img, x, y) != Branco;
            pintados.push_back(n);
        }
        return false;
    }
};

TEST_F(Relação, AVistaVivaMostraODesenhoEnquantoEleCorre) {
    Form4::IntervaloVistas = 0;
    f->CommonDialog4->Color = Amarelo;
    Clicar("DesenharMandelbrot");
    PôrC(*f, "0", "0");
    // Pending events are processed before the filter is installed, so paints from the Mandelbrot
    // drawing are not counted.
    gui::Eventos();

    Pinturas p(f->Picture5, f->Picture2);
    Clicar("DesenharJuliaIteraçãoNormal");
    // Painted while the drawing ran, over the hidden kept picture, with more
    // of the picture each time.
    ASSERT_GT(p.vezes, 10);
    // Every paint happened while Picture2 was hidden, so the view stood in for it throughout the
    // run.
    EXPECT_EQ(p.comGuardadaOculta, p.vezes);
    // The counts never fall between paints and grow overall, so the picture filled in step by
    // step.
    EXPECT_TRUE(std::is_sorted(p.pintados.begin(), p.pintados.end()));
    EXPECT_LT(p.pintados.front(), p.pintados.back());
    // At the end the view shows exactly the kept picture.
    EXPECT_EQ(f->Picture5->Ecrã(), f->Picture2->Image());
}

}  // namespace
