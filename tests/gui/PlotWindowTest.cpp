// The drawing-area services through the real Mandelbrot, Julia and Newton
// windows: limits reader, button lock, zoom rectangle, size bars, erase,
// copy, save and colour buttons.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include "GuiTest.h"
#include "JanelaDesenhoTest.h"
#include "RatoTest.h"
#include "complexdynamics/JuliaWindow.h"
#include "complexdynamics/MandelbrotWindow.h"
#include "newton/NewtonWindow.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/Twips.h"

namespace {

using gui::Abrir;
using gui::Desenhado;

// Returns the most recent message box recorded by gui::Mensagens(). Callers must have raised at
// least one message, since back() on an empty container is undefined.
const tk::Mensagem& Última() {
    return gui::Mensagens().back();
}

// True only when every pixel is pure white. An image with zero width or height also counts as
// white, because the loops never run.
bool Branca(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- limits reader

TEST(PlotWindow, LimitesDaJanelaDeMandelbrot) {
    // A fresh Mandelbrot window has no message yet. 257 is one above the allowed count, so the
    // reader shows an information box titled with the window's name and marks the limits invalid.
    Form2& f = Abrir<Form2>();
    f.MaxIterações->setText("257");
    f.LerLimites();
    ASSERT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(Última().texto, "O número de iterações deve estar compreendido entre 1 e 256.");
    EXPECT_EQ(Última().título, "Conjunto de Mandelbrot");
    EXPECT_EQ(Última().ícone, tk::Ícone::Informação);
    EXPECT_EQ(f.LimitesVálidos, tk::False);

    // With the count back at 256 the same call succeeds. The Xmin field also takes an expression:
    // "-pi/2" is read as -3.14159265358979 / 2. The count staying at 1 shows that no new box was
    // raised.
    f.MaxIterações->setText("256");
    f.Xmínimo->setText("-pi/2");
    f.LerLimites();
    EXPECT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(f.LimitesVálidos, tk::True);
    EXPECT_DOUBLE_EQ(f.LimiteXmín, -3.14159265358979 / 2);

    // A field holding only a space counts as missing. That message carries the program's general
    // title rather than the window's.
    f.Ymáximo->setText(" ");
    f.LerLimites();
    EXPECT_EQ(Última().texto, "São necessários todos os limites da janela de desenho.");
    EXPECT_EQ(Última().título, "Quivanel");
    EXPECT_EQ(f.LimitesVálidos, tk::False);
}

TEST(PlotWindow, LimitesDaJanelaDeJuliaComIteraçãoInversa) {
    // The value lands in IteraçõesMáx even though it is rejected, so the field is parsed before
    // the range is checked.
    Form1& f = Abrir<Form1>();
    f.NumIterações->setText("1000");
    f.LerLimites();
    EXPECT_EQ(Última().texto, "O número de iterações deve estar compreendido entre 1 e 256.");
    EXPECT_EQ(Última().título, "Conjuntos de Julia");
    EXPECT_EQ(f.LimitesVálidos, tk::False);
    EXPECT_EQ(f.IteraçõesMáx, 1000);

    // With inverse iteration checked the same 1000 passes, so the 1 to 256 range applies only to
    // the normal iteration.
    f.IteraçãoInversa->setChecked(true);
    f.LerLimites();
    EXPECT_EQ(f.LimitesVálidos, tk::True);
    EXPECT_EQ(gui::Mensagens().size(), 1u);

    // After an order message the hourglass gives way to the arrow.
    tk::Ampulheta(true);
    // Xmax -1.5 lies below the default Xmin, so the order check fires. The cursor override set
    // just above must be cleared by the time the message shows.
    f.Xmáximo->setText("-1.5");
    f.LerLimites();
    EXPECT_EQ(Última().texto, "O valor de Xmáx deve ser maior que o de Xmín.");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(PlotWindow, LimitesDaJanelaDeNewton) {
    // The Newton window reads its limits once while it is set up, so Xmin is already -3 before any
    // call.
    Form7& f = Abrir<Form7>();
    EXPECT_EQ(f.LimiteXmín, -3);  // the set-up's reading
    f.Expoente->setText("1");
    f.LerLimites();
    EXPECT_EQ(Última().texto, "O expoente deve ser um número maior que 1.");
    EXPECT_EQ(Última().título, "Método de Newton");
    f.Expoente->setText("2");
    // An unbalanced parenthesis makes the expression parser fail. Its text is shown after "Erro:"
    // and a blank line, under the Newton title.
    f.Ymínimo->setText("(1");
    f.LerLimites();
    EXPECT_EQ(Última().texto, "Erro:\n\nNúmero de parênteses incorrecto.");
    EXPECT_EQ(Última().título, "Método de Newton");
    EXPECT_EQ(f.LimitesVálidos, tk::False);
}

// ---------------------------------------------------------------- lock

TEST(PlotWindow, BloqueioDosBotõesDeDesenho) {
    Form2& m = Abrir<Form2>();
    Form1& j = Abrir<Form1>();
    const std::vector<QAbstractButton*> de2 = {m.DesenharMandelbrot, m.ApagarGráfico,
                                               m.CopiarGráfico, m.GuardarGráfico};
    const std::vector<QAbstractButton*> de1 = {j.Desenhar, j.ApagarGráfico, j.CopiarGráfico,
                                               j.GuardarGráfico};
    // Each window locks only its own four drawing buttons. The Julia window's stay enabled while
    // the Mandelbrot ones are off, and the reverse holds afterwards.
    m.DesactivarBotões();
    for (auto* b : de2) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (auto* b : de1) EXPECT_TRUE(b->isEnabled());
    // The colour buttons, the fields and the size bars stay usable.
    EXPECT_TRUE(m.Command8->isEnabled());
    EXPECT_TRUE(m.HScroll1->isEnabled());
    EXPECT_TRUE(m.Xmínimo->isEnabled());
    m.ActivarBotões();
    for (auto* b : de2) EXPECT_TRUE(b->isEnabled());
    j.DesactivarBotões();
    for (auto* b : de1) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    j.ActivarBotões();
    for (auto* b : de1) EXPECT_TRUE(b->isEnabled());
}

// ---------------------------------------------------------------- zoom

TEST(PlotWindow, ArrastoEscreveOsQuatroLimitesComQuatroCasas) {
    // Desenhado leaves the window in its drawn state, which zoom needs. The drag maps pixels
    // through -1.6..0.6 and -1.3..1.3 over 627 pixels. For example, x = -1.6 + 2.2·100/627 ≈
    // -1.2491 and y = 1.3 - 2.6·50/627 ≈ 1.0927, each written with four decimals.
    Form2& f = Abrir<Form2>();
    Desenhado(f);
    const QImage antes = f.Picture1->Image();
    gui::Arrastar(f.Picture1, 100, 200, 400, 50);
    EXPECT_EQ(f.Xmínimo->text(), "-1.2491");
    EXPECT_EQ(f.Xmáximo->text(), "-0.1965");
    EXPECT_EQ(f.Ymínimo->text(), "0.4707");
    EXPECT_EQ(f.Ymáximo->text(), "1.0927");
    // The rectangle stays on the screen only; the pen is back to normal.
    EXPECT_NE(f.Picture1->Ecrã(), antes);
    EXPECT_EQ(f.Picture1->Image(), antes);
    EXPECT_FALSE(f.Picture1->AutoRedraw());
    EXPECT_EQ(f.Picture1->DrawStyle(), tk::TraçoPontilhado);
    EXPECT_EQ(f.Picture1->DrawMode(), tk::ModoCopiar);
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaUtilizador);

    // The same rectangle dragged the other way writes the same values; the
    // next press first shows the persistent image again.
    for (QLineEdit* e : {f.Xmínimo.data(), f.Xmáximo.data(), f.Ymínimo.data(), f.Ymáximo.data()})
        e->clear();
    // The smaller coordinate always goes to the minimum field, so a reversed drag writes the same
    // four values.
    gui::Arrastar(f.Picture1, 400, 50, 100, 200);
    EXPECT_EQ(f.Xmínimo->text(), "-1.2491");
    EXPECT_EQ(f.Ymáximo->text(), "1.0927");

    // A click writes equal limits and draws nothing visible.
    gui::Arrastar(f.Picture1, 300, 300, 300, 300);
    EXPECT_EQ(f.Xmínimo->text(), f.Xmáximo->text());
    EXPECT_EQ(f.Ymínimo->text(), f.Ymáximo->text());
    EXPECT_EQ(f.Picture1->Ecrã(), antes);
}

TEST(PlotWindow, ZoomSóComGráficoDesenhado) {
    Form2& f = Abrir<Form2>();
    // On a freshly opened window nothing happens.
    gui::Arrastar(f.Picture1, 10, 10, 200, 200);
    EXPECT_EQ(f.Xmínimo->text(), "-1.6");
    EXPECT_TRUE(f.Picture1->AutoRedraw());
    EXPECT_FALSE(f.Picture1->TemCamadaEcrã());

    Desenhado(f);
    // A right press changes no field and no pen setting.
    gui::Rato(f.Picture1, QEvent::MouseButtonPress, 50, 50, Qt::RightButton);
    gui::Rato(f.Picture1, QEvent::MouseButtonRelease, 50, 50, Qt::RightButton);
    EXPECT_TRUE(f.Picture1->AutoRedraw());
    EXPECT_EQ(f.Picture1->DrawStyle(), tk::TraçoContínuo);
    EXPECT_EQ(f.Xmínimo->text(), "-1.6");

    // After "Apagar" the Mandelbrot window's rectangle is inert.
    f.ApagarGráfico->click();
    gui::Arrastar(f.Picture1, 10, 10, 200, 200);
    EXPECT_EQ(f.Xmínimo->text(), "-1.6");
}

TEST(PlotWindow, ZoomDeJuliaMantémAsCoordenadasENewtonFuncionaDepoisDeApagar) {
    Form1& j = Abrir<Form1>();
    Desenhado(j);
    // The Julia limits span -1.5..1.5 on both axes over 627 pixels. The corner (0, 0) therefore
    // gives Xmin -1.5 and Ymax 1.5.
    gui::Arrastar(j.Picture1, 0, 0, 626, 313);
    EXPECT_EQ(j.Xmínimo->text(), "-1.5");
    EXPECT_EQ(j.Ymáximo->text(), "1.5");
    // The release leaves the limits' coordinates: a second drag reads them again.
    EXPECT_EQ(j.Picture1->ScaleMode(), tk::EscalaUtilizador);
    // The fields now differ from the drawn limits, but the scale still follows the drawing: x =
    // -1.5 + 3·313/627 ≈ -0.0024.
    gui::Arrastar(j.Picture1, 0, 0, 313, 313);
    EXPECT_EQ(j.Xmáximo->text(), "-0.0024");
    // A click writes equal limits, and the reader then refuses the y limits first.
    gui::Arrastar(j.Picture1, 100, 400, 100, 400);
    j.LerLimites();
    EXPECT_EQ(Última().texto, "O valor de Ymáx deve ser maior que o de Ymín.");

    Form7& n = Abrir<Form7>();
    Desenhado(n);
    // Unlike the Mandelbrot and Julia windows, erasing the Newton window keeps GráficoDesenhado
    // set, so zoom still works on the blank area.
    n.ApagarGráfico->click();
    EXPECT_EQ(n.GráficoDesenhado, tk::True);
    EXPECT_TRUE(Branca(n.Picture1->Image()));
    // The Newton limits are -3..3 on both axes. From the centre pixel, x = -3 + 6·313/627 ≈
    // -0.0048; pixel 626 gives ≈ 2.9904, and row 0 gives Ymax 3.
    gui::Arrastar(n.Picture1, 627 / 2, 627 / 2, 626, 0);
    EXPECT_EQ(n.Xmínimo->text(), "-0.0048");
    EXPECT_EQ(n.Ymáximo->text(), "3");
    EXPECT_EQ(n.Xmáximo->text(), "2.9904");
}

// ---------------------------------------------------------------- size bars

TEST(PlotWindow, BarrasDeDimensão) {
    Form2& f = Abrir<Form2>();
    EXPECT_EQ(f.LabelDimensãoJanela->text(), "628 x 628");
    // Moving the horizontal bar sets the picture's width in twips, places the vertical bar 100
    // twips to its right and gives the bar the same width. The label pads each number to four
    // characters.
    f.HScroll1->setValue(3000);
    EXPECT_EQ(f.Picture1->width(), tk::Px(3000));
    EXPECT_EQ(f.VScroll1->x(), tk::Px(3100));
    EXPECT_EQ(f.HScroll1->width(), tk::Px(3000));
    EXPECT_EQ(f.LabelDimensãoJanela->text(), " 197 x  628");
    // The area has the limits' coordinates over its new size.
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaUtilizador);
    EXPECT_DOUBLE_EQ(f.Picture1->ScaleLeft(), -1.6);
    EXPECT_DOUBLE_EQ(f.Picture1->ScaleWidth(), 0.6 + 1.6);
    EXPECT_EQ(f.Picture1->LarguraInterior(), 196);

    f.VScroll1->setValue(9465);  // unchanged value: no change
    f.VScroll1->setValue(9000);
    f.VScroll1->setValue(9465);
    // The horizontal bar sits 900 twips under the area: 9465 + 900 = 10365.
    EXPECT_EQ(f.HScroll1->y(), tk::Px(10365));
    f.HScroll1->setValue(9465);
    EXPECT_EQ(f.VScroll1->x(), tk::Px(9565));
    EXPECT_EQ(f.LabelDimensãoJanela->text(), " 628 x  628");

    // After a zoom-ready picture and a size change, a drag yields values
    // within the limits.
    Desenhado(f);
    // After the width shrinks to 6000 twips the scale is set again over the new size, so the
    // drag's start corner still maps to Xmin -1.6 and Ymax 1.3.
    f.HScroll1->setValue(6000);
    gui::Arrastar(f.Picture1, 0, 0, 200, 200);
    EXPECT_EQ(f.Xmínimo->text(), "-1.6");
    EXPECT_EQ(f.Ymáximo->text(), "1.3");
}

TEST(PlotWindow, BarrasDeNewtonMedemEmPixeis) {
    Form7& f = Abrir<Form7>();
    Desenhado(f);
    // The Newton window follows the same layout: a height of 3000 twips becomes 197 pixels, and
    // the horizontal bar moves to 3000 + 900.
    f.VScroll1->setValue(3000);
    EXPECT_EQ(f.LabelDimensãoJanela->text(), " 628 x  197");
    EXPECT_EQ(f.HScroll1->y(), tk::Px(3900));
}

// ---------------------------------------------------------------- erase, copy

TEST(PlotWindow, ApagarEsvaziaEDesarmaOndeDeve) {
    Form2& m = Abrir<Form2>();
    Desenhado(m);
    // Erasing fills the persistent image with white and disarms zoom, but keeps the user scale of
    // the last drawing.
    m.ApagarGráfico->click();
    EXPECT_TRUE(Branca(m.Picture1->Image()));
    EXPECT_EQ(m.GráficoDesenhado, tk::False);
    // The coordinates of the last drawing stay.
    EXPECT_EQ(m.Picture1->ScaleMode(), tk::EscalaUtilizador);

    // The Julia window behaves the same way, unlike the Newton window in the test above.
    Form1& j = Abrir<Form1>();
    Desenhado(j);
    j.ApagarGráfico->click();
    EXPECT_TRUE(Branca(j.Picture1->Image()));
    EXPECT_EQ(j.GráficoDesenhado, tk::False);
}

TEST(PlotWindow, CopiarPõeAImagemPersistenteNaÁreaDeTransferência) {
    Form2& f = Abrir<Form2>();
    // Text placed on the clipboard first proves that the copy replaces the whole content rather
    // than adding an image beside it.
    QGuiApplication::clipboard()->setText("texto antigo");
    Desenhado(f);
    gui::Arrastar(f.Picture1, 10, 10, 300, 300);  // a rectangle on the screen only
    // The drag's rectangle exists only on the screen layer, so matching Image() shows that the
    // persistent picture is what gets copied. 627 is its inner size in pixels.
    f.CopiarGráfico->click();
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(dados, nullptr);
    EXPECT_TRUE(dados->hasImage());
    EXPECT_FALSE(dados->hasText());
    const QImage copiada =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copiada.size(), QSize(627, 627));
    EXPECT_EQ(copiada, f.Picture1->Image());
}

// ---------------------------------------------------------------- save

TEST(PlotWindow, GuardarRecusaOutraExtensãoEEscreveUmBmp) {
    Form2& f = Abrir<Form2>();
    Desenhado(f);
    // A colour set beforehand lets the test show that saving leaves CommonDialog1's Color alone;
    // Command9 uses the same dialog for colours.
    f.CommonDialog1->Color = RGB(1, 2, 3);
    // Two answers are queued: a .jpg name, which is refused with a message, and then Cancel for
    // the dialog shown again. The result is two dialogs, one message and no file.
    tk::ResponderGuardar("figura.jpg");
    tk::ResponderCancelar();
    f.GuardarGráfico->click();
    ASSERT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(Última().texto, "Essa extensão não é permitida.");
    EXPECT_EQ(Última().ícone, tk::Ícone::Nenhum);
    EXPECT_EQ(Última().título, "Quivanel");
    const auto& mostrados = tk::DiálogosMostrados();
    ASSERT_EQ(mostrados.size(), 2u);
    for (const auto& d : mostrados) {
        EXPECT_TRUE(d.guardar);
        EXPECT_EQ(d.componente, "CommonDialog1");
        // Every showing has the same set-up: the program's folder, a bitmap-only filter and bmp as
        // the default extension. Flags is compared as a whole value.
        EXPECT_EQ(d.InitDir, QCoreApplication::applicationDirPath());
        EXPECT_EQ(d.Filter, "Mapa de bits (*.bmp)|*.bmp");
        EXPECT_EQ(d.DefaultExt, "bmp");
        EXPECT_EQ(d.Flags, 0x200802);
    }
    EXPECT_FALSE(
        QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath("figura.jpg")));
    // FileName is empty after each attempt, so a refused name does not reach the next dialog.
    EXPECT_TRUE(f.CommonDialog1->FileName.isEmpty());

    // A name without extension is saved as .bmp and reads back pixel for pixel.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The bare name is saved with .bmp added. The file is read back as BMP and compared in RGB32
    // with the persistent image.
    tk::ResponderGuardar(pasta.filePath("figura"));
    f.GuardarGráfico->click();
    const QString ficheiro = pasta.filePath("figura.bmp");
    ASSERT_TRUE(QFile::exists(ficheiro));
    const QImage lida(ficheiro, "BMP");
    EXPECT_EQ(lida.convertToFormat(QImage::Format_RGB32), f.Picture1->Image());
    EXPECT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_TRUE(f.CommonDialog1->FileName.isEmpty());
    // The save leaves the dialog's colour alone.
    EXPECT_EQ(f.CommonDialog1->Color, RGB(1, 2, 3));

    // Cancelling writes nothing and shows nothing.
    tk::ResponderCancelar();
    f.GuardarGráfico->click();
    EXPECT_EQ(gui::Mensagens().size(), 1u);
    // The folder still holds only the one bitmap written above.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1);
}

// ---------------------------------------------------------------- colours

// The swatches of the Mandelbrot and Julia windows show a one-pixel black
// border around their colour, whatever that colour: the blue of "Cor
// exterior" at the start, and a colour chosen later.
TEST(PlotWindow, AmostrasMostramASuaBorda) {
    Form2& m = Abrir<Form2>();
    Form1& j = Abrir<Form1>();
    // Choosing blue through the Julia window's Command8 changes Label5, so the test checks both
    // set-up colours and a chosen colour.
    tk::ResponderCor(RGB(0, 0, 255));
    j.Command8->click();
    const struct {
        const char* nome;
        QLabel* amostra;
        CorRGB cor;
    } casos[] = {
        {"Form2.Label9", m.Label9, Cores16[9]},
        {"Form2.Label5", m.Label5, Cores16[14]},
        {"Form1.Label9", j.Label9, Cores16[9]},
        {"Form1.Label5", j.Label5, RGB(0, 0, 255)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // grab renders the label as it appears on screen. Converting to RGB32 lets tk::DePixel
        // compare the pixel values.
        const QImage img = c.amostra->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.size(), c.amostra->size());
        int borda = 0, interior = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const bool naBorda =
                    x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1;
                const CorRGB esperada = naBorda ? Cores16[0] : c.cor;
                (naBorda ? borda : interior) += tk::DePixel(img.pixel(x, y)) == esperada;
            }
        EXPECT_EQ(borda, 2 * (img.width() + img.height()) - 4);
        EXPECT_EQ(interior, (img.width() - 2) * (img.height() - 2));
    }
}

TEST(PlotWindow, BotõesDeCorMudamAsAmostras) {
    Form2& f = Abrir<Form2>();
    EXPECT_EQ(plot::CorDaAmostra(f.Label5), Cores16[14]);
    EXPECT_EQ(plot::CorDaAmostra(f.Label9), Cores16[9]);
    tk::ResponderCor(RGB(255, 0, 0));
    // Command8 goes through CommonDialog2 and repaints only Label5, leaving Label9 as it was.
    f.Command8->click();
    EXPECT_EQ(f.CommonDialog2->Color, RGB(255, 0, 0));
    EXPECT_EQ(plot::CorDaAmostra(f.Label5), RGB(255, 0, 0));
    EXPECT_EQ(plot::CorDaAmostra(f.Label9), Cores16[9]);

    tk::ResponderCancelar();
    // Command9 goes through CommonDialog1. A cancelled dialog leaves both its Color and the swatch
    // unchanged.
    f.Command9->click();
    EXPECT_EQ(f.CommonDialog1->Color, Cores16[9]);
    EXPECT_EQ(plot::CorDaAmostra(f.Label9), Cores16[9]);
    tk::ResponderCor(RGB(0, 128, 0));
    f.Command9->click();
    EXPECT_EQ(plot::CorDaAmostra(f.Label9), RGB(0, 128, 0));

    // A window opened again shows its set-up colours.
    f.Unload();
    gui::Eventos();
    Form2& g = Abrir<Form2>();
    EXPECT_EQ(plot::CorDaAmostra(g.Label5), Cores16[14]);
    EXPECT_EQ(g.CommonDialog2->Color, Cores16[14]);

    Form1& j = Abrir<Form1>();
    tk::ResponderCor(RGB(10, 20, 30));
    // In the Julia window, Command9 likewise writes both CommonDialog1 and Label9.
    j.Command9->click();
    EXPECT_EQ(plot::CorDaAmostra(j.Label9), RGB(10, 20, 30));
    EXPECT_EQ(j.CommonDialog1->Color, RGB(10, 20, 30));
}

// ---------------------------------------------------------------- Portuguese dialogs

TEST(PlotWindow, DiálogosEmPortuguês) {
    // Checks that Portuguese translations are loaded for Qt's own strings. The non-native file
    // dialog is used so that its title and buttons come from Qt and can be read.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Select Color"), "Escolher cor");
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.show();
    gui::Eventos();
    EXPECT_EQ(d.windowTitle(), "Guardar como");
    QStringList textos;
    for (QPushButton* b : d.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
        textos << b->text();
    EXPECT_TRUE(textos.contains("&Guardar")) << textos.join(",").toStdString();
    EXPECT_TRUE(textos.contains("Cancelar")) << textos.join(",").toStdString();
}
