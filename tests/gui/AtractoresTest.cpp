// The attractors window through its controls: the options and what they
// write, the dispatch of "Desenhar", the shared frame of the drawings
// (limits, persistent image, pointer, failures), the orbit kept between
// drawings, what a drawing sees of the controls changed while it yields, and
// the preset spinners.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <cmath>
#include <functional>

#include "GuiTest.h"
#include "attractors/AtractoresWindow.h"
#include "toolkit/CommonDialog.h"

namespace {

constexpr CorRGB Branco = RGB(255, 255, 255);

Form16& Abrir() {
    Form16& f = tk::Janela<Form16>();
    f.Show();
    gui::Eventos();
    return f;
}

void Texto(QLineEdit* caixa, const char* texto) {
    caixa->setText(QString::fromUtf8(texto));
}

void Limites(Form16& f, const char* xmín, const char* xmáx, const char* ymín, const char* ymáx) {
    Texto(f.Xmínimo, xmín);
    Texto(f.Xmáximo, xmáx);
    Texto(f.Ymínimo, ymín);
    Texto(f.Ymáximo, ymáx);
}

// Runs `acção` at the first yield of the next drawing.
void NaPrimeiraPausa(std::function<void()> acção) {
    QTimer::singleShot(0, std::move(acção));
}

int PontosDaCor(const QImage& img, CorRGB cor) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (tk::DePixel(img.pixel(x, y)) == cor) ++n;
    return n;
}

// The colour at (x, y) of the area's present coordinates, in the layer shown.
CorRGB CorEm(Form16& f, double x, double y) {
    return f.Picture1->Point(x, y);
}

QGroupBox* Visível(Form16& f) {
    QGroupBox* visível = nullptr;
    for (QGroupBox* m : {f.OpçõesLorenz, f.OpçõesRossler, f.OpçõesHenon, f.OpçõesDuffing,
                         f.OpçõesKam, f.OpçõesCaótico, f.OpçõesClifford, f.OpçõesTinkerbell,
                         f.OpçõesDeJong, f.OpçõesHopalong, f.OpçõesEstranhos})
        if (!m->isHidden()) {
            EXPECT_EQ(visível, nullptr) << "two frames shown";
            visível = m;
        }
    return visível;
}

// A part of a horizontal bar as the style places it on the screen.
QRect Parte(QScrollBar* barra, QStyle::SubControl parte) {
    QStyleOptionSlider opção;
    opção.initFrom(barra);
    opção.subControls = QStyle::SC_All;
    opção.orientation = barra->orientation();
    opção.minimum = barra->minimum();
    opção.maximum = barra->maximum();
    opção.sliderPosition = barra->sliderPosition();
    opção.sliderValue = barra->value();
    opção.singleStep = barra->singleStep();
    opção.pageStep = barra->pageStep();
    opção.upsideDown = barra->invertedAppearance();
    opção.state |= QStyle::State_Horizontal;
    return barra->style()->subControlRect(QStyle::CC_ScrollBar, &opção, parte, barra);
}

enum class Sítio { SetaEsquerda, SetaDireita, CalhaÀEsquerda, CalhaÀDireita };

// Where a user clicks: the arrow drawn at either end, or the trough between
// the thumb and that end.
QPoint Lugar(QScrollBar* barra, Sítio sítio) {
    const QRect a = Parte(barra, QStyle::SC_ScrollBarSubLine),
                b = Parte(barra, QStyle::SC_ScrollBarAddLine);
    const QRect esquerda = a.x() < b.x() ? a : b, direita = a.x() < b.x() ? b : a;
    const QRect polegar = Parte(barra, QStyle::SC_ScrollBarSlider);
    const int meio = barra->height() / 2;
    switch (sítio) {
        case Sítio::SetaEsquerda:
            return esquerda.center();
        case Sítio::SetaDireita:
            return direita.center();
        case Sítio::CalhaÀEsquerda:
            return {(esquerda.right() + polegar.left()) / 2, meio};
        case Sítio::CalhaÀDireita:
            return {(polegar.right() + direita.left()) / 2, meio};
    }
    return {};
}

void Clicar(QScrollBar* barra, Sítio sítio) {
    const QPointF p = Lugar(barra, sítio);
    QMouseEvent premir(QEvent::MouseButtonPress, p, barra->mapToGlobal(p), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(barra, &premir);
    QMouseEvent largar(QEvent::MouseButtonRelease, p, barra->mapToGlobal(p), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(barra, &largar);
}

void Tecla(QScrollBar* barra, Qt::Key tecla) {
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(barra, &e);
}

}  // namespace

TEST(Atractores, JanelaNova) {
    Form16& f = Abrir();
    for (QRadioButton* o : {f.Lorenz, f.Rossler, f.Henon, f.Duffing, f.Kam, f.Caótico, f.DeJong,
                            f.Clifford, f.Tinkerbell, f.Hopalong, f.Estranhos, f.Borboleta})
        EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    EXPECT_EQ(Visível(f), nullptr);
    EXPECT_EQ(f.Xmínimo->text(), "-8");
    EXPECT_EQ(f.Xmáximo->text(), "8");
    EXPECT_EQ(f.Ymínimo->text(), "-8");
    EXPECT_EQ(f.Ymáximo->text(), "8");
    EXPECT_EQ(f.Iterações->text(), "50000");
    EXPECT_EQ(f.CommonDialog1->Color, Cores16[9]);
    EXPECT_EQ(plot::CorDaAmostra(f.Label4), Cores16[9]);
    EXPECT_EQ(plot::CorDaAmostra(f.Label8), Cores16[15]);
    EXPECT_EQ(f.Picture1->BackColor(), Branco);
    EXPECT_EQ(f.Picture1->geometry(), QRect(8, 76, 631, 631));
    EXPECT_FALSE(f.Picture1->AutoRedraw());
    EXPECT_TRUE(f.Image1->isHidden());
    const QLabel* título = f.Janela()->findChild<QLabel*>("Label1");
    EXPECT_EQ(título->text(), "ATRACTORES");
    EXPECT_EQ(título->font().pointSizeF(), 20.25);
    EXPECT_TRUE(título->font().bold());

    // "Desenhar" with no attractor chosen does nothing.
    const QImage antes = f.Picture1->Ecrã();
    f.Desenhar->click();
    EXPECT_TRUE(gui::Mensagens().empty());
    EXPECT_EQ(f.Picture1->Ecrã(), antes);

    // "Janela" cancelled on a new window leaves the area white; a chosen
    // colour goes to the swatch and the area.
    tk::ResponderCancelar();
    f.Command9->click();
    EXPECT_EQ(f.Picture1->BackColor(), Branco);
    EXPECT_EQ(plot::CorDaAmostra(f.Label8), Cores16[15]);
    tk::ResponderCor(RGB(1, 2, 3));
    f.Command9->click();
    EXPECT_EQ(f.Picture1->BackColor(), RGB(1, 2, 3));
    EXPECT_EQ(plot::CorDaAmostra(f.Label8), RGB(1, 2, 3));
    EXPECT_EQ(PontosDaCor(f.Picture1->Ecrã(), RGB(1, 2, 3)), 627 * 627);
}

TEST(Atractores, OpçõesEscrevemCaixasEMostramMoldura) {
    Form16& f = Abrir();
    const struct {
        QRadioButton* opção;
        QGroupBox* moldura;
        const char* textos[5];  // limits and count as left after the option
    } casos[] = {
        {f.Henon, f.OpçõesHenon, {"-2", "2", "-1", "1", "10000"}},
        // Rossler writes the count only.
        {f.Rossler, f.OpçõesRossler, {"-2", "2", "-1", "1", "20000"}},
        {f.Lorenz, f.OpçõesLorenz, {"-8", "8", "-8", "8", "20000"}},
        {f.Duffing, f.OpçõesDuffing, {"-2", "2", "-2", "2", "20000"}},
        {f.Kam, f.OpçõesKam, {"-1", "1", "-1", "1", "10000"}},
        {f.Caótico, f.OpçõesCaótico, {"-4", "9", "-4", "9", "20000"}},
        {f.Clifford, f.OpçõesClifford, {"-3", "3", "-3", "3", "20000"}},
        {f.Tinkerbell, f.OpçõesTinkerbell, {"-1.1", "0.6", "-2.5", "1.6", "30000"}},
        // Borboleta writes nothing and hides every frame.
        {f.Borboleta, nullptr, {"-1.1", "0.6", "-2.5", "1.6", "30000"}},
        {f.DeJong, f.OpçõesDeJong, {"-3", "3", "-3", "3", "20000"}},
        {f.Hopalong, f.OpçõesHopalong, {"-8", "10", "-8", "8", "20000"}},
        // The quadratic map is chosen at design.
        {f.Estranhos, f.OpçõesEstranhos, {"-1", "1", "-1", "1", "20000"}},
    };
    for (const auto& c : casos) {
        c.opção->click();
        const std::string nome = c.opção->objectName().toStdString();
        EXPECT_EQ(Visível(f), c.moldura) << nome;
        QLineEdit* caixas[5] = {f.Xmínimo, f.Xmáximo, f.Ymínimo, f.Ymáximo, f.Iterações};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(caixas[i]->text(), c.textos[i]) << nome << " " << i;
    }
    EXPECT_TRUE(gui::Mensagens().empty());

    // The other map chosen inside the frame writes nothing; selecting
    // "Estranhos" again then writes the tan/sin limits.
    f.OpçãoEstranhos2->click();
    EXPECT_EQ(f.Xmínimo->text(), "-1");
    f.Hopalong->click();
    f.Estranhos->click();
    EXPECT_EQ(f.Xmínimo->text(), "-2");
    EXPECT_EQ(f.Ymáximo->text(), "2");
    EXPECT_EQ(f.Iterações->text(), "20000");
}

TEST(Atractores, LorenzPrimeiroPontoEModos) {
    Form16& f = Abrir();
    f.Lorenz->click();
    f.CopiarLorenz->setChecked(true);
    const CorRGB cor = RGB(200, 10, 10);
    f.CommonDialog1->Color = cor;
    Texto(f.Iterações, "1");
    f.Desenhar->click();
    EXPECT_TRUE(gui::Mensagens().empty());
    // After one step (1, 1.015, 1): plotted at (x/2, z/2 - 7), into the
    // persistent image since "Imagem para copiar" is ticked.
    EXPECT_DOUBLE_EQ(f.YActual, 1.015);
    EXPECT_EQ(CorEm(f, 0.5, -6.5), cor);
    EXPECT_EQ(PontosDaCor(f.Picture1->Image(), cor), 1);
    EXPECT_EQ(f.Picture1->ScaleLeft(), -8);
    EXPECT_EQ(f.Picture1->ScaleTop(), 8);

    // The oblique view.
    f.ApagarGráfico->click();
    f.Lorenz3D->setChecked(true);
    f.Desenhar->click();
    EXPECT_EQ(CorEm(f, 0.3307233, -6.6767767), cor);
    EXPECT_EQ(PontosDaCor(f.Picture1->Image(), cor), 1);

    // "Pontos grandes": width 3, only steps that are multiples of 10.
    f.ApagarGráfico->click();
    f.LorenzPontoGrande->click();
    Texto(f.Iterações, "9");
    f.Desenhar->click();
    EXPECT_EQ(PontosDaCor(f.Picture1->Image(), cor), 0);
    Texto(f.Iterações, "10");
    f.Desenhar->click();
    EXPECT_GT(PontosDaCor(f.Picture1->Image(), cor), 1);
    EXPECT_EQ(f.Picture1->DrawWidth(), 1);

    // "Ver ponto" shows the marker while the drawing runs, hides it at the end.
    f.PontoLorenz->click();
    Texto(f.Iterações, "3");
    bool visto = false;
    NaPrimeiraPausa([&] {
        visto = true;
        EXPECT_FALSE(f.Image1->isHidden());
        EXPECT_EQ(f.Picture1->cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    f.Desenhar->click();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(f.Image1->isHidden());
    EXPECT_EQ(f.Picture1->cursor().shape(), Qt::ArrowCursor);
}

TEST(Atractores, FalhasDoLorenzEDoHenon) {
    Form16& f = Abrir();
    f.Lorenz->click();
    Texto(f.Iterações, "5");
    f.Desenhar->click();
    ASSERT_TRUE(gui::Mensagens().empty());

    // An empty limit after a good drawing: the reader's message, no drawing.
    f.ApagarGráfico->click();
    Texto(f.Ymáximo, " ");
    f.Desenhar->click();
    ASSERT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(gui::Mensagens()[0].texto, "São necessários todos os limites da janela de desenho.");
    EXPECT_EQ(gui::Mensagens()[0].título, "Atractores");
    EXPECT_EQ(f.LimitesVálidos, tk::False);
    EXPECT_EQ(PontosDaCor(f.Picture1->Ecrã(), f.CommonDialog1->Color), 0);

    // An error of the evaluation is reported under the drawing's title.
    Texto(f.Ymáximo, "(1");
    f.Desenhar->click();
    ASSERT_EQ(gui::Mensagens().size(), 2u);
    EXPECT_EQ(gui::Mensagens()[1].texto, "Erro:\n\nNúmero de parênteses incorrecto.");
    EXPECT_EQ(gui::Mensagens()[1].título, "Atractor de Lorenz");

    // The count checks.
    Texto(f.Ymáximo, "8");
    Texto(f.Iterações, "0");
    f.Desenhar->click();
    EXPECT_EQ(gui::Mensagens().back().texto, "O número de iterações deve ser positivo.");
    Texto(f.Iterações, "2.5");
    f.Desenhar->click();
    EXPECT_EQ(gui::Mensagens().back().texto, "O número de iterações deve ser um número inteiro.");

    // A coefficient that is not a number ends the drawing with the error box.
    Texto(f.Iterações, "5");
    Texto(f.LorenzB, "abc");
    f.Desenhar->click();
    EXPECT_EQ(gui::Mensagens().back().texto, "Erro:\n\nTipo incompatível");
    EXPECT_EQ(gui::Mensagens().back().título, "Atractor de Lorenz");
    EXPECT_EQ(PontosDaCor(f.Picture1->Ecrã(), f.CommonDialog1->Color), 0);
    EXPECT_EQ(f.Picture1->cursor().shape(), Qt::ArrowCursor);

    // Henon: an orbit that leaves the doubles stops with its own box.
    f.Henon->click();
    Texto(f.HenonA, "1E200");
    f.Desenhar->click();
    EXPECT_EQ(gui::Mensagens().back().texto, "Erro:\n\nCapacidade excedida");
    EXPECT_EQ(gui::Mensagens().back().título, "Atractor de Henon");
    EXPECT_EQ(f.Picture1->DrawWidth(), 1);
    EXPECT_EQ(f.Picture1->cursor().shape(), Qt::ArrowCursor);
}

TEST(Atractores, FluxoQueTransbordaDeixaOPontoFinito) {
    // A Lorenz or Duffing orbit that leaves the doubles stops at the failing
    // step and leaves its last finite point, from which Clifford goes on.
    Form16& f = Abrir();
    const struct {
        QRadioButton* opção;
        QLineEdit* coeficiente;
        const char* título;
    } casos[] = {
        {f.Lorenz, f.LorenzA, "Atractor de Lorenz"},
        {f.Duffing, f.DuffingA, "Atractores"},
    };
    for (const auto& c : casos) {
        const std::string nome = c.opção->objectName().toStdString();
        c.opção->click();
        Texto(c.coeficiente, "1E300");
        Texto(f.Iterações, "1000");
        const size_t antes = gui::Mensagens().size();
        f.Desenhar->click();
        ASSERT_EQ(gui::Mensagens().size(), antes + 1) << nome;
        EXPECT_EQ(gui::Mensagens().back().texto, "Erro:\n\nCapacidade excedida") << nome;
        EXPECT_EQ(gui::Mensagens().back().título, c.título) << nome;
        EXPECT_TRUE(std::isfinite(f.XActual) && std::isfinite(f.YActual)) << nome;
        EXPECT_TRUE(std::isfinite(f.ZActual)) << nome;

        f.Clifford->click();
        Texto(f.Iterações, "3");
        f.Desenhar->click();
        EXPECT_EQ(gui::Mensagens().size(), antes + 1) << nome;
        EXPECT_TRUE(std::isfinite(f.XActual) && std::isfinite(f.YActual)) << nome;
    }
}

TEST(Atractores, HenonPrimeirosPontos) {
    Form16& f = Abrir();
    f.Henon->click();
    f.CopiarHenon->setChecked(true);
    Texto(f.Iterações, "3");
    f.Desenhar->click();
    const CorRGB cor = f.CommonDialog1->Color;
    for (auto [x, y] : {std::pair{1.0, 0.0}, {-0.4, 0.3}, {1.076, -0.12}})
        EXPECT_EQ(CorEm(f, x, y), cor) << x << ", " << y;
    EXPECT_EQ(PontosDaCor(f.Picture1->Image(), cor), 3);
    EXPECT_DOUBLE_EQ(f.XActual, 1.076);
}

TEST(Atractores, OrbitaContinuaEntreDesenhos) {
    Form16& f = Abrir();
    f.Clifford->click();
    Texto(f.Iterações, "1");
    f.Desenhar->click();
    EXPECT_DOUBLE_EQ(f.XActual, 0.5);
    EXPECT_DOUBLE_EQ(f.YActual, 1.4);
    f.Desenhar->click();
    EXPECT_NEAR(f.XActual, 1.3671510, 1e-7);
    EXPECT_NEAR(f.YActual, -0.2619526, 1e-7);

    // After a Henon drawing the quadratic Estranhos map starts at its last
    // point; the tan/sin map starts afresh at (1, 1).
    f.Henon->click();
    Texto(f.Iterações, "1");
    f.Desenhar->click();
    EXPECT_DOUBLE_EQ(f.XActual, 1);
    EXPECT_DOUBLE_EQ(f.YActual, 0);
    f.Estranhos->click();
    Texto(f.Iterações, "1");
    f.Desenhar->click();
    // From (1, 0): a1 + a2 + a3, a7 + a8 + a9.
    EXPECT_NEAR(f.XActual, -0.9, 1e-12);
    EXPECT_NEAR(f.YActual, 0.5, 1e-12);
    f.OpçãoEstranhos2->click();
    f.Desenhar->click();
    EXPECT_NEAR(f.XActual, 2.1674454, 1e-7);
    EXPECT_NEAR(f.YActual, 3.6241808, 1e-7);
    EXPECT_TRUE(gui::Mensagens().empty());
}

TEST(Atractores, ImagemParaCopiar) {
    Form16& f = Abrir();
    const CorRGB cor = f.CommonDialog1->Color;
    // Without the box the points are on the screen only: not copied.
    f.Caótico->click();
    Texto(f.Iterações, "50");
    f.Desenhar->click();
    EXPECT_GT(PontosDaCor(f.Picture1->Ecrã(), cor), 0);
    EXPECT_EQ(PontosDaCor(f.Picture1->Image(), cor), 0);
    f.Copiar->click();
    EXPECT_EQ(
        PontosDaCor(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), cor),
        0);

    // De Jong puts every point into the persistent image, whatever its box
    // says, and leaves it off.
    f.ApagarGráfico->click();
    f.DeJong->click();
    Texto(f.Iterações, "2");
    f.Desenhar->click();
    EXPECT_EQ(PontosDaCor(f.Picture1->Image(), cor), 2);
    EXPECT_FALSE(f.Picture1->AutoRedraw());

    // "Guardar" saves that same persistent image as a .bmp file.
    const QString nome = QDir::temp().filePath("quivanel-atractores-guardar.bmp");
    QFile::remove(nome);
    tk::ResponderGuardar(nome);
    f.GuardarGráfico->click();
    QImage guardada(nome);
    ASSERT_FALSE(guardada.isNull());
    EXPECT_EQ(PontosDaCor(guardada.convertToFormat(QImage::Format_RGB32), cor), 2);
    QFile::remove(nome);
}

TEST(Atractores, PonteiroDosDesenhos) {
    Form16& f = Abrir();
    // Hopalong shows no hourglass at all.
    f.Hopalong->click();
    Texto(f.Iterações, "3");
    bool visto = false;
    NaPrimeiraPausa([&] {
        visto = true;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(f.Picture1->cursor().shape(), Qt::ArrowCursor);
    });
    f.Desenhar->click();
    ASSERT_TRUE(visto);
    // The first three points (0, 1), (1, 1), (2.414..., 0).
    const CorRGB cor = f.CommonDialog1->Color;
    EXPECT_EQ(CorEm(f, 0, 1), cor);
    EXPECT_EQ(CorEm(f, 1, 1), cor);
    EXPECT_EQ(CorEm(f, 2.4142136, 0), cor);

    // Borboleta: the hourglass over the whole window, its own colours.
    f.ApagarGráfico->click();
    f.Borboleta->click();
    visto = false;
    NaPrimeiraPausa([&] {
        visto = true;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    });
    f.Desenhar->click();
    ASSERT_TRUE(visto);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(f.Picture1->DrawWidth(), 1);
    EXPECT_EQ(CorEm(f, 0, 0.2182818), Cores16[0]);
    const QImage img = f.Picture1->Ecrã();
    EXPECT_GT(PontosDaCor(img, Cores16[9]), 0);
    EXPECT_GT(PontosDaCor(img, Cores16[14]), 0);
}

TEST(Atractores, RosslerIgnoraOsLimites) {
    Form16& f = Abrir();
    f.Rossler->click();
    f.CopiarRossler->setChecked(true);
    Texto(f.Iterações, "300");
    f.Desenhar->click();
    const QImage primeira = f.Picture1->Image();
    EXPECT_GT(PontosDaCor(primeira, f.CommonDialog1->Color), 100);
    // The first point near (335.856, 489.657) pixels.
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaPixels);
    EXPECT_EQ(CorEm(f, 335.856, 489.657), f.CommonDialog1->Color);

    f.ApagarGráfico->click();
    Limites(f, "-100", "3", "0", "0.5");
    f.Desenhar->click();
    EXPECT_EQ(f.Picture1->Image(), primeira);
    EXPECT_TRUE(gui::Mensagens().empty());
}

TEST(Atractores, DuffingPontosGrandesNosPassosPares) {
    Form16& f = Abrir();
    f.Duffing->click();
    f.CopiarDuffing->setChecked(true);
    f.DuffingPontoGrande->click();
    Texto(f.Iterações, "1");
    f.Desenhar->click();
    EXPECT_EQ(PontosDaCor(f.Picture1->Image(), f.CommonDialog1->Color), 0);
    EXPECT_NEAR(f.XActual, 1.05, 1e-12);
    EXPECT_NEAR(f.YActual, 0.99711875, 1e-12);
    Texto(f.Iterações, "2");
    f.Desenhar->click();
    EXPECT_GT(PontosDaCor(f.Picture1->Image(), f.CommonDialog1->Color), 1);
}

TEST(Atractores, LimitesSemVerificação) {
    Form16& f = Abrir();
    // Estranhos reads the limits as plain numbers: pi/2 is 0, no message.
    f.Estranhos->click();
    Texto(f.Xmínimo, "pi/2");
    Texto(f.Iterações, "1");
    f.Desenhar->click();
    EXPECT_TRUE(gui::Mensagens().empty());
    EXPECT_EQ(f.LimiteXmín, 0);
    EXPECT_EQ(f.Picture1->ScaleLeft(), 0);

    // Tinkerbell: a limit that is not a number leaves the coordinates of the
    // last drawing.
    f.Tinkerbell->click();
    Texto(f.Xmínimo, "abc");
    f.Desenhar->click();
    EXPECT_TRUE(gui::Mensagens().empty());
    EXPECT_EQ(f.Picture1->ScaleLeft(), 0);
    Texto(f.Xmínimo, "-1.1");
    Texto(f.Iterações, "1");
    f.Desenhar->click();
    EXPECT_EQ(f.Picture1->ScaleLeft(), -1.1);
    EXPECT_EQ(CorEm(f, 0.3408, -1.1184), f.CommonDialog1->Color);

    // Hopalong: such limits end the drawing with a message, nothing drawn.
    f.ApagarGráfico->click();
    f.Hopalong->click();
    Texto(f.Xmáximo, "-8");
    f.Desenhar->click();
    ASSERT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(gui::Mensagens()[0].título, "Atractores");
    EXPECT_TRUE(gui::Mensagens()[0].texto.startsWith("Erro:\n\n"));
    EXPECT_EQ(PontosDaCor(f.Picture1->Ecrã(), f.CommonDialog1->Color), 0);
}

TEST(Atractores, DuranteUmDesenho) {
    Form16& f = Abrir();
    // A later attractor chosen while one draws is drawn next, with the
    // values then in the boxes; the point colour changes at the next point.
    f.Caótico->click();
    f.CopiarCaótico->setChecked(true);
    Texto(f.Iterações, "20");
    const CorRGB verde = RGB(0, 200, 0);
    NaPrimeiraPausa([&] {
        f.CommonDialog1->Color = verde;
        f.DeJong->click();
        Texto(f.Iterações, "1");
    });
    f.Desenhar->click();
    EXPECT_TRUE(gui::Mensagens().empty());
    const QImage img = f.Picture1->Image();
    EXPECT_EQ(PontosDaCor(img, Cores16[9]), 1);
    EXPECT_EQ(PontosDaCor(img, verde), 20);
    // De Jong drew one point, in its own coordinates.
    EXPECT_EQ(f.Picture1->ScaleLeft(), -3);

    // Closing the window while a drawing yields stops it: the window comes
    // back hidden with a fresh design, on which nothing is drawn.
    Texto(f.Iterações, "100000");
    f.XActual = f.YActual = 0;
    NaPrimeiraPausa([&] { gui::Escolher("Form16", "FecharJanela"); });
    f.Desenhar->click();
    gui::Eventos();
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(PontosDaCor(f.Picture1->Ecrã(), verde), 0);
    EXPECT_EQ(f.XActual, 1);  // one De Jong step from (0, 0), then it stopped
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Atractores, Espinhas) {
    Form16& f = Abrir();
    f.Lorenz->click();
    f.LimitesVálidos = tk::True;
    f.UpDown1->Avançar->click();
    EXPECT_EQ(f.LorenzA->text(), "10");
    EXPECT_EQ(f.LorenzB->text(), "12");
    EXPECT_EQ(f.LorenzC->text(), "2.666");
    EXPECT_EQ(f.Iterações->text(), "10000");
    EXPECT_EQ(f.PredefiniçãoLorenz.valor, 1);
    // A fresh Clifford spinner's previous arrow applies preset 5.
    f.UpDown5->Recuar->click();
    EXPECT_EQ(f.CliffordA->text(), "1.3");
    EXPECT_EQ(f.CliffordD->text(), "1.4");
    EXPECT_EQ(f.PredefiniçãoClifford.valor, 5);
    // Preset 3 of Clifford has limits of its own.
    f.UpDown5->Recuar->click();
    f.UpDown5->Recuar->click();
    EXPECT_EQ(f.CliffordC->text(), "-1.2");
    EXPECT_EQ(f.Ymínimo->text(), "-2");
    EXPECT_EQ(f.Ymáximo->text(), "4");
    EXPECT_EQ(f.Iterações->text(), "20000");
    // Every Estranhos coefficient written, the map choice and k untouched.
    f.OpçãoEstranhos2->setChecked(true);
    Texto(f.Estranhos1, "7");
    f.UpDown4->Avançar->click();
    const char* esperados[12] = {"1",    "0.1",  "-1",   "0.6",  "-0.1", "-0.7",
                                 "-0.1", "-0.6", "-0.4", "-0.5", "-0.6", "-0.1"};
    QLineEdit* caixas[12] = {f.EstranhoA1, f.EstranhoA2, f.EstranhoA3,  f.EstranhoA4,
                             f.EstranhoA5, f.EstranhoA6, f.EstranhoA7,  f.EstranhoA8,
                             f.EstranhoA9, f.Estranho10, f.EstranhoA11, f.EstranhoA12};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(caixas[i]->text(), esperados[i]) << i;
    EXPECT_TRUE(f.OpçãoEstranhos2->isChecked());
    EXPECT_EQ(f.Estranhos1->text(), "7");
    // Nothing else changes: the flag, the frame shown, the other frames' boxes.
    EXPECT_EQ(f.LimitesVálidos, tk::True);
    EXPECT_EQ(Visível(f), f.OpçõesLorenz);
    EXPECT_EQ(f.DeJongA->text(), "-0.52");

    // The Rossler and Duffing spinners do nothing.
    const QString antes = f.Iterações->text();
    f.UpDown2->Avançar->click();
    f.UpDown6->Recuar->click();
    EXPECT_EQ(f.Iterações->text(), antes);

    // A new window starts the counters and the boxes afresh.
    gui::Escolher("Form16", "FecharJanela");
    gui::Eventos();
    Form16& g = Abrir();
    EXPECT_EQ(g.PredefiniçãoLorenz.valor, 0);
    EXPECT_EQ(g.PredefiniçãoClifford.valor, 0);
    EXPECT_EQ(g.LorenzB->text(), "17");
    g.UpDown7->Recuar->click();
    EXPECT_EQ(g.TinkerbellD->text(), "0.38");
    EXPECT_EQ(g.TinkerbellA->text(), "0.32");
}

TEST(Atractores, KamLêAContagemEmCadaÓrbita) {
    Form16& f = Abrir();
    f.Kam->click();
    f.CopiarKam->setChecked(true);
    Texto(f.KamLinhas, "2");
    Texto(f.Iterações, "1");
    // The drawing yields after each orbit: the second one takes the count
    // then in the box.
    NaPrimeiraPausa([&] { Texto(f.Iterações, "3"); });
    f.Desenhar->click();
    EXPECT_TRUE(gui::Mensagens().empty());
    const CorRGB cor = f.CommonDialog1->Color;
    // The first orbit starts at (0.138, 0.091), not at the design start.
    EXPECT_EQ(CorEm(f, 0.0066844, 0.1554895), cor);
    EXPECT_EQ(PontosDaCor(f.Picture1->Image(), cor), 4);
}

TEST(Atractores, DesenharDentroDeUmDesenho) {
    Form16& f = Abrir();
    f.Clifford->click();
    Texto(f.Iterações, "2");
    // A second press while the first drawing yields runs a whole drawing
    // inside it; the first then goes on from the orbit point the second
    // left: four steps of one orbit in all.
    bool dentro = false;
    NaPrimeiraPausa([&] {
        dentro = true;
        f.Desenhar->click();
    });
    f.Desenhar->click();
    ASSERT_TRUE(dentro);
    atractores::Ponto p{0, 0};
    for (int i = 0; i < 4; ++i) p = atractores::Clifford(1.3, 1.7, 0.5, 1.4, p);
    EXPECT_DOUBLE_EQ(f.XActual, p.x);
    EXPECT_DOUBLE_EQ(f.YActual, p.y);
    EXPECT_EQ(f.Picture1->cursor().shape(), Qt::ArrowCursor);
}

TEST(Atractores, BarrasDeVelocidade) {
    // 6 at the left end, 0 at the right: the left arrow and the trough left
    // of the thumb slow the drawing down, the right ones speed it up, within
    // 0 .. 6; the keys move the thumb the way they point.
    Form16& f = Abrir();
    const struct {
        QRadioButton* opção;
        QScrollBar* barra;
    } barras[] = {{f.Rossler, f.HScroll1},
                  {f.Lorenz, f.HScroll2},
                  {f.Duffing, f.HScroll3},
                  {f.Henon, f.HScroll4}};
    const struct {
        Sítio sítio;
        int depois;
    } cliques[] = {
        {Sítio::SetaDireita, 0},   {Sítio::SetaEsquerda, 1},   {Sítio::SetaEsquerda, 2},
        {Sítio::SetaDireita, 1},   {Sítio::CalhaÀEsquerda, 3}, {Sítio::CalhaÀEsquerda, 5},
        {Sítio::CalhaÀDireita, 3}, {Sítio::CalhaÀEsquerda, 5}, {Sítio::CalhaÀEsquerda, 6},
        {Sítio::SetaEsquerda, 6},  {Sítio::CalhaÀDireita, 4},  {Sítio::CalhaÀDireita, 2},
        {Sítio::SetaDireita, 1},   {Sítio::CalhaÀDireita, 0},  {Sítio::SetaDireita, 0},
    };
    for (const auto& [opção, barra] : barras) {
        const std::string nome = barra->objectName().toStdString();
        opção->click();
        ASSERT_TRUE(barra->isVisible()) << nome;
        EXPECT_EQ(barra->size(), QSize(113, 17)) << nome;
        EXPECT_EQ(barra->value(), 0) << nome;
        // The thumb starts at the right end: no pause.
        EXPECT_GT(Parte(barra, QStyle::SC_ScrollBarSlider).center().x(), barra->width() / 2)
            << nome;
        for (const auto& c : cliques) {
            Clicar(barra, c.sítio);
            EXPECT_EQ(barra->value(), c.depois) << nome << " " << static_cast<int>(c.sítio);
        }
        barra->setValue(3);
        const int antes = Parte(barra, QStyle::SC_ScrollBarSlider).x();
        Tecla(barra, Qt::Key_Left);
        EXPECT_EQ(barra->value(), 4) << nome;
        EXPECT_LT(Parte(barra, QStyle::SC_ScrollBarSlider).x(), antes) << nome;
        Tecla(barra, Qt::Key_Right);
        Tecla(barra, Qt::Key_Right);
        EXPECT_EQ(barra->value(), 2) << nome;
        EXPECT_GT(Parte(barra, QStyle::SC_ScrollBarSlider).x(), antes) << nome;
        barra->setValue(0);
    }
}

TEST(Atractores, MarcadorDeUmaÓrbitaQueFoge) {
    // A Rossler orbit thrown in one step to a point far beyond any pixel: the
    // point is not drawn and "Ver ponto" holds the marker out of sight beside
    // the area; the window goes on drawing.
    Form16& f = Abrir();
    f.Rossler->click();
    f.PontoRossler->click();
    f.CopiarRossler->setChecked(true);
    Texto(f.RosslerA, "1E300");
    Texto(f.Iterações, "1");
    QRect marcador;
    NaPrimeiraPausa([&] {
        EXPECT_FALSE(f.Image1->isHidden());
        marcador = f.Image1->geometry();
    });
    f.Desenhar->click();
    ASSERT_FALSE(marcador.isNull());
    EXPECT_FALSE(marcador.intersects(f.Picture1->rect())) << marcador.x() << ", " << marcador.y();
    const CorRGB cor = f.CommonDialog1->Color;
    EXPECT_EQ(PontosDaCor(f.Picture1->Image(), cor), 0);
    EXPECT_TRUE(f.Image1->isHidden());
    EXPECT_TRUE(gui::Mensagens().empty());

    // The design's orbit: the point near (335.856, 489.657) and the marker's
    // corner on it.
    Texto(f.RosslerA, "0.2");
    NaPrimeiraPausa([&] { marcador = f.Image1->geometry(); });
    f.Desenhar->click();
    EXPECT_EQ(CorEm(f, 335.856, 489.657), cor);
    EXPECT_EQ(marcador.topLeft(), QPoint(336, 490) + QPoint(2, 2));
}
