// The drawing-area services where a drawing, a zoom, a size change, a save or
// a colour dialog could otherwise spoil the picture or the window.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "GuiTest.h"
#include "JanelaDesenhoTest.h"
#include "RatoTest.h"
#include "complexdynamics/MandelbrotWindow.h"
#include "newton/NewtonWindow.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/Twips.h"

namespace {

using gui::Abrir;
using gui::Desenhado;

// A drawing of the window as the renderers make one: a column at a time,
// yielding after each; `aCada` runs before the yield of column `coluna`.
int Desenhar(Form2& f, int coluna, const std::function<void()>& aCada) {
    plot::Desenho desenho(f.Serviços);
    tk::PictureBox* área = f.Picture1;
    área->AutoRedraw(true);
    área->ScaleMode(tk::EscalaPixels);
    for (int x = 0; x <= 627; ++x) {
        for (int y = 0; y <= 627; ++y) área->Ponto(x, y, RGB(200, 0, 0));
        if (x == coluna) aCada();
        if (desenho.DoEvents()) return x;
    }
    return 628;
}

}  // namespace

TEST(PlotWindowFaults, DesenhoParaQuandoAJanelaÉDescarregada) {
    Form2& f = Abrir<Form2>();
    tk::Ampulheta(true);
    const int parou = Desenhar(f, 10, [&] { QTimer::singleShot(0, [&] { f.Unload(); }); });
    EXPECT_EQ(parou, 10);
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    gui::Eventos();
    EXPECT_TRUE(f.Picture1.isNull());  // the design went once the drawing had returned
    // Loaded again, the window is not held by the stopped drawing.
    Abrir<Form2>();
    EXPECT_FALSE(f.Serviços.EmDesenho());
    f.HScroll1->setValue(3000);
    EXPECT_EQ(f.Picture1->width(), tk::Px(3000));
}

TEST(PlotWindowFaults, DesenhoParaQuandoOProgramaTermina) {
    Form2& f = Abrir<Form2>();
    const int parou = Desenhar(f, 3, [] { QTimer::singleShot(0, [] { tk::TerminarPrograma(); }); });
    EXPECT_EQ(parou, 3);
    EXPECT_TRUE(gui::ProgramaTerminou());
}

TEST(PlotWindowFaults, DuranteUmDesenhoZoomEBarrasNãoMexemNaÁrea) {
    Form2& f = Abrir<Form2>();
    Desenhado(f);
    bool feito = false;
    Desenhar(f, 100, [&] {
        // The previous picture's zoom stays armed while this one is drawn.
        f.Serviços.SistemaDosLimites();
        gui::Arrastar(f.Picture1, 10, 10, 300, 300);
        f.HScroll1->setValue(3000);
        f.VScroll1->setValue(5000);
        EXPECT_EQ(f.Xmínimo->text(), "-1.6");
        EXPECT_TRUE(f.Picture1->AutoRedraw());
        EXPECT_FALSE(f.Picture1->TemCamadaEcrã());
        EXPECT_EQ(f.HScroll1->value(), 9465);
        EXPECT_EQ(f.VScroll1->value(), 9465);
        EXPECT_EQ(f.Picture1->LarguraInterior(), 627);
        EXPECT_EQ(f.LabelDimensãoJanela->text(), "628 x 628");
        f.Picture1->ScaleMode(tk::EscalaPixels);
        feito = true;
    });
    ASSERT_TRUE(feito);
    // The whole picture reached the persistent image.
    const QImage img = f.Picture1->Image();
    EXPECT_EQ(img.pixel(626, 626), qRgb(200, 0, 0));
    EXPECT_EQ(img.pixel(0, 0), qRgb(200, 0, 0));
    // Between drawings both work again.
    f.HScroll1->setValue(3000);
    EXPECT_EQ(f.Picture1->width(), tk::Px(3000));
    gui::Arrastar(f.Picture1, 0, 0, 100, 100);
    EXPECT_EQ(f.Xmínimo->text(), "-1.6");
    EXPECT_NE(f.Xmáximo->text(), "0.6");
}

TEST(PlotWindowFaults, ZoomInerteEmUnidadesDePixel) {
    Form2& f = Abrir<Form2>();
    Desenhado(f);
    // As a refused drawing or a variant option leaves the area.
    f.Picture1->ScaleMode(tk::EscalaPixels);
    gui::Arrastar(f.Picture1, 10, 20, 300, 400);
    EXPECT_EQ(f.Xmínimo->text(), "-1.6");
    EXPECT_EQ(f.Xmáximo->text(), "0.6");
    EXPECT_EQ(f.Ymínimo->text(), "-1.3");
    EXPECT_EQ(f.Ymáximo->text(), "1.3");
    EXPECT_TRUE(f.Picture1->AutoRedraw());
}

TEST(PlotWindowFaults, LimitesSemExtensãoNãoDãoCoordenadas) {
    Form7& f = Abrir<Form7>();
    Desenhado(f);
    // A click writes equal limits; the reader refuses them but keeps them.
    gui::Arrastar(f.Picture1, 200, 200, 200, 200);
    f.LerLimites();
    EXPECT_EQ(f.LimitesVálidos, tk::False);
    ASSERT_EQ(f.LimiteXmín, f.LimiteXmáx);
    // A size change then cannot give the area those limits: it stays in pixels.
    f.HScroll1->setValue(5000);
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaPixels);
    EXPECT_EQ(f.Picture1->ScaleWidth(), f.Picture1->LarguraInterior());
    EXPECT_EQ(f.LabelDimensãoJanela->text(), " 330 x  628");
    const QString antes = f.Xmínimo->text();
    gui::Arrastar(f.Picture1, 10, 10, 100, 100);
    EXPECT_EQ(f.Xmínimo->text(), antes);
}

TEST(PlotWindowFaults, FicheiroQueNãoSePodeEscreverÉDito) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Form2& m = Abrir<Form2>();
    tk::ResponderGuardar(pasta.filePath("não-existe/figura"));
    m.GuardarGráfico->click();
    ASSERT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(gui::Mensagens()[0].texto, "Não foi possível guardar o ficheiro.");
    EXPECT_EQ(gui::Mensagens()[0].ícone, tk::Ícone::Informação);
    EXPECT_EQ(gui::Mensagens()[0].título, "Conjunto de Mandelbrot");

    Form7& n = Abrir<Form7>();
    ASSERT_TRUE(QDir(pasta.path()).mkdir("pasta.bmp"));
    tk::ResponderGuardar(pasta.filePath("pasta.bmp"));  // a folder, not a file
    n.GuardarGráfico->click();
    ASSERT_EQ(gui::Mensagens().size(), 2u);
    EXPECT_EQ(gui::Mensagens()[1].título, "Método de Newton");
}

TEST(PlotWindowFaults, CancelarACorNãoApagaOFundo) {
    Form2& f = Abrir<Form2>();
    Desenhado(f);
    const QImage antes = f.Picture1->Image();
    tk::ResponderCancelar();
    EXPECT_FALSE(f.Serviços.EscolherCor(f.CommonDialog2, f.Label5, {f.Picture1}));
    EXPECT_EQ(f.Picture1->Image(), antes);
    EXPECT_EQ(plot::CorDaAmostra(f.Label5), Cores16[14]);

    tk::ResponderCor(RGB(0, 0, 160));
    EXPECT_TRUE(f.Serviços.EscolherCor(f.CommonDialog2, f.Label5, {f.Picture1}));
    EXPECT_EQ(plot::CorDaAmostra(f.Label5), RGB(0, 0, 160));
    const QImage depois = f.Picture1->Image();
    EXPECT_EQ(depois.pixel(0, 0), qRgb(0, 0, 160));
    EXPECT_EQ(depois.pixel(626, 300), qRgb(0, 0, 160));
}
