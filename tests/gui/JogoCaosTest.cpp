// The chaos-game window: the game step by step and automatic, its start
// point, the lesson's figures and their transformations, the free drawing
// and its limits, the erase, the colours, the copy and the save.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <cmath>

#include "GuiTest.h"
#include "JanelaDesenhoTest.h"
#include "RatoTest.h"
#include "chaosgame/JogoCaosWindow.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/core/Aleatorio.h"
#include "toolkit/core/Numeros.h"

namespace {

Form11& Abrir() {
    Form11& f = tk::Janela<Form11>();
    f.Show();
    gui::Eventos();
    return f;
}

// A left (or other) press at the inner pixel nearest to the point (x, y) of
// the area's present system; the point the handler receives is returned.
struct Clique {
    double x, y;
};
Clique Premir(Form11& f, double x, double y, Qt::MouseButton botão = Qt::LeftButton) {
    const int px = static_cast<int>(std::lround(f.Picture1->PixelX(x)));
    const int py = static_cast<int>(std::lround(f.Picture1->PixelY(y)));
    gui::Rato(f.Picture1, QEvent::MouseButtonPress, px, py, botão);
    gui::Rato(f.Picture1, QEvent::MouseButtonRelease, px, py, botão, Qt::NoButton);
    return {f.Picture1->UnidadeX(px), f.Picture1->UnidadeY(py)};
}

// A move to the inner pixel (px, py) with these buttons held.
void Mover(Form11& f, int px, int py, Qt::MouseButtons premidos = Qt::LeftButton) {
    gui::Rato(f.Picture1, QEvent::MouseMove, px, py, Qt::NoButton, premidos);
}

int PixelsDaCor(const QImage& img, CorRGB cor) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += tk::DePixel(img.pixel(x, y)) == cor;
    return n;
}

const QString TítuloLição = "Sistemas de função iterada";

// The colour two pixels outward of a vertex, off the triangle's edges.
CorRGB CorAoLadoDoVértice(Form11& f, const caos::VérticeJogo& v) {
    const int px = static_cast<int>(std::lround(f.Picture1->PixelX(v.x))) + (v.x > 0 ? 2 : -2);
    const int py = static_cast<int>(std::lround(f.Picture1->PixelY(v.y))) + (v.y > 0 ? -2 : 2);
    return f.Picture1->Point(f.Picture1->UnidadeX(px), f.Picture1->UnidadeY(py));
}

}  // namespace

TEST(JogoCaos, DesenhoEArranque) {
    Form11& f = Abrir();
    EXPECT_EQ(f.Janela()->windowTitle(), "QUIVANEL");
    EXPECT_EQ(gui::Controlo<QLabel>("Form11", "Label1")->text(), "JOGO DO CAOS");
    EXPECT_EQ(f.Picture1->geometry(), QRect(8, 72, 631, 631));
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaPixels);
    EXPECT_EQ(f.Picture1->BackColor(), Cores16[15]);
    EXPECT_EQ(f.Picture1->ForeColor(), Cores16[9]);
    EXPECT_EQ(f.CommonDialog1->Color, Cores16[9]);
    EXPECT_EQ(f.CommonDialog2->Color, Cores16[15]);
    EXPECT_FALSE(f.Picture1->AutoRedraw());
    EXPECT_TRUE(f.Label2->text().isEmpty());
    EXPECT_TRUE(f.Label11->text().isEmpty());
    EXPECT_TRUE(f.Label9->text().isEmpty());
    EXPECT_EQ(f.ContinuarCaos->toolTip(),
              "Para continuar, vá premindo, sucessivamente, esta tacla.");
    EXPECT_EQ(f.Automático->text(), "Auto");
    // The transformation buttons, with the one tool tip that ends in a period.
    const std::pair<int, const char*> dicas[] = {
        {14, "Fazer a primeira transformação"}, {9, "Fazer a sexta transformação"},
        {3, "Fazer a primeira transformação."}, {1, "Fazer a sexta transformação"},
        {18, "Fazer a sexta transformação"},    {21, "Fazer a terceira transformação"}};
    for (const auto& [n, dica] : dicas) {
        auto* b = gui::Controlo<QAbstractButton>("Form11", QString("Command%1").arg(n));
        ASSERT_NE(b, nullptr) << n;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(dica)) << n;
    }
    // The five upper frames have bold captions, the options frame a plain one.
    for (const char* moldura : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame19"}) {
        auto* g = gui::Controlo<QGroupBox>("Form11", moldura);
        ASSERT_NE(g, nullptr) << moldura;
        EXPECT_EQ(g->font().bold(), QByteArray(moldura) != "Frame19") << moldura;
    }
}

// "Iniciar" and then "Continuar" without a click: the first guide line runs
// from the chosen vertex to the origin and the first dot lies halfway.
TEST(JogoCaos, PassosSemClique) {
    Form11& f = Abrir();
    f.IniciarCaos->click();
    EXPECT_EQ(f.CaosIniciado, tk::True);
    EXPECT_EQ(f.Label11->text(), "0");
    EXPECT_DOUBLE_EQ(f.Picture1->ScaleLeft(), -1);
    EXPECT_DOUBLE_EQ(f.Picture1->ScaleTop(), 1);
    EXPECT_EQ(f.Picture1->DrawStyle(), tk::TraçoPontilhado);
    // The vertex dots, beside the edges that run through their centres.
    for (const caos::VérticeJogo& v : caos::Vértices) EXPECT_EQ(CorAoLadoDoVértice(f, v), v.cor);

    f.ContinuarCaos->click();
    EXPECT_EQ(f.Label11->text(), "1");
    ASSERT_GE(f.Vértice, 1);
    ASSERT_LE(f.Vértice, 3);
    EXPECT_EQ(f.Label2->text(), QString::number(f.Vértice));
    const caos::VérticeJogo& v = caos::Vértices[static_cast<std::size_t>(f.Vértice - 1)];
    EXPECT_DOUBLE_EQ(f.PontoX, v.x / 2);
    EXPECT_DOUBLE_EQ(f.PontoY, v.y / 2);
    EXPECT_EQ(f.Picture1->Point(f.PontoX, f.PontoY), Cores16[12]);
    EXPECT_EQ(f.Picture1->DrawWidth(), 1);
    // The guide line is dotted, in light blue: some of its pixels between
    // the dots are light blue, and some are left white.
    int azuis = 0, brancos = 0;
    for (int i = 10; i < 90; ++i) {
        const double t = 0.55 + 0.4 * i / 100.0;
        const CorRGB c = f.Picture1->Point(v.x * t, v.y * t);
        azuis += c == Cores16[9];
        brancos += c == Cores16[15];
    }
    EXPECT_GT(azuis, 5);
    EXPECT_GT(brancos, 5);

    f.ContinuarCaos->click();
    EXPECT_EQ(f.Label11->text(), "2");
    // "Iniciar" keeps the vertex box and the current point.
    const double x = f.PontoX, y = f.PontoY;
    f.IniciarCaos->click();
    EXPECT_EQ(f.Label11->text(), "0");
    EXPECT_EQ(f.Label2->text(), QString::number(f.Vértice));
    EXPECT_EQ(f.PontoX, x);
    EXPECT_EQ(f.PontoY, y);
}

TEST(JogoCaos, ContinuarSemJogoMostraAMensagem) {
    Form11& f = Abrir();
    f.ContinuarCaos->click();
    ASSERT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(gui::Mensagens()[0].texto,
              "Deve premir primeiro o botão iniciar. Depois, faça click num local da janela de "
              "desenho.");
    EXPECT_EQ(gui::Mensagens()[0].título, "sistemas de função iterada");
    EXPECT_EQ(gui::Mensagens()[0].ícone, tk::Ícone::Informação);
    EXPECT_TRUE(f.Label11->text().isEmpty());
    EXPECT_EQ(f.PontoX, 0);
    // A press before any game draws nothing.
    const QImage antes = f.Picture1->Ecrã();
    gui::Rato(f.Picture1, QEvent::MouseButtonPress, 100, 100);
    EXPECT_EQ(f.Picture1->Ecrã(), antes);
    EXPECT_EQ(f.InícioX, 0);
}

TEST(JogoCaos, PontoInicialPeloRato) {
    Form11& f = Abrir();
    f.IniciarCaos->click();
    // The first click paints a white dot over the origin, on the edge from
    // vertex 3 to vertex 2, and a black one where it was pressed.
    const Clique c = Premir(f, 0.3, -0.5);
    EXPECT_EQ(f.Picture1->Point(0, 0), Cores16[15]);
    EXPECT_EQ(f.Picture1->Point(c.x, c.y), Cores16[0]);
    EXPECT_DOUBLE_EQ(f.PontoX, c.x);
    EXPECT_DOUBLE_EQ(f.InícioY, c.y);
    EXPECT_EQ(f.Picture1->DrawWidth(), 1);

    // After a new background colour, the next click leaves a white dot where
    // the previous start dot was; the right button acts like the left.
    tk::ResponderCor(Cores16[14]);
    f.CorFundo->click();
    EXPECT_EQ(f.Picture1->BackColor(), Cores16[14]);
    f.IniciarCaos->click();
    const Clique d = Premir(f, -0.4, 0.2, Qt::RightButton);
    EXPECT_EQ(f.Picture1->Point(c.x, c.y), Cores16[15]);
    EXPECT_EQ(f.Picture1->Point(d.x, d.y), Cores16[0]);
    EXPECT_DOUBLE_EQ(f.PontoX, d.x);
    f.ContinuarCaos->click();
    const caos::VérticeJogo& v = caos::Vértices[static_cast<std::size_t>(f.Vértice - 1)];
    EXPECT_DOUBLE_EQ(f.PontoX, (d.x + v.x) / 2);
    EXPECT_DOUBLE_EQ(f.PontoY, (d.y + v.y) / 2);
}

// The automatic run fills the Sierpinski triangle and ends the game; while
// it yields, "Continuar" and the start-point click still act.
TEST(JogoCaos, Automático) {
    Form11& f = Abrir();
    bool visto = false;
    QTimer::singleShot(0, [&] {
        visto = true;
        EXPECT_EQ(f.CaosIniciado, tk::True);
        EXPECT_EQ(f.Picture1->cursor().shape(), Qt::WaitCursor);
        f.ContinuarCaos->click();
        EXPECT_TRUE(gui::Mensagens().empty());
    });
    f.Automático->click();
    ASSERT_TRUE(visto);
    EXPECT_EQ(f.Label11->text(), "100000");
    EXPECT_EQ(f.CaosIniciado, tk::False);
    EXPECT_NE(f.Picture1->cursor().shape(), Qt::WaitCursor);
    // The three corner triangles hold dots, the middle one is empty.
    const QImage img = f.Picture1->Ecrã();
    auto vermelho = [&](double x, double y) {
        int n = 0;
        const int px = static_cast<int>(f.Picture1->PixelX(x)),
                  py = static_cast<int>(f.Picture1->PixelY(y));
        for (int j = -6; j <= 6; ++j)
            for (int i = -6; i <= 6; ++i)
                n += tk::DePixel(img.pixel(px + i, py + j)) == Cores16[12];
        return n;
    };
    EXPECT_GT(vermelho(-0.6, -0.6), 10);
    EXPECT_GT(vermelho(0.4, -0.6), 10);
    EXPECT_GT(vermelho(-0.6, 0.4), 10);
    EXPECT_EQ(vermelho(-0.1, -0.1), 0);
    f.ContinuarCaos->click();
    EXPECT_EQ(gui::Mensagens().size(), 1u);
}

// Closing the window while the run yields stops the run; the next opening
// starts afresh.
TEST(JogoCaos, FecharDuranteOAutomático) {
    Form11& f = Abrir();
    f.DesenharCírculo->click();
    QTimer::singleShot(5, [&] { f.Unload(); });
    f.Automático->click();
    gui::Eventos();
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(f.CaosIniciado, tk::False);
    EXPECT_EQ(f.NúmeroPontos, 0);
    EXPECT_EQ(f.PontoX, 0);
    f.Show();
    gui::Eventos();
    EXPECT_EQ(f.CírculoDesenhado, tk::False);
    EXPECT_TRUE(f.Label11->text().isEmpty());
}

TEST(JogoCaos, ApagarLimpaOsIndicadoresEGuardaAFigura) {
    Form11& f = Abrir();
    f.DesenharQuadrado->click();
    f.IniciarCaos->click();
    f.ContinuarCaos->click();
    f.DesenharUtilizador->click();
    f.ApagarGráfico->click();
    EXPECT_EQ(f.CaosIniciado, tk::False);
    EXPECT_EQ(f.QuadradoDesenhado, tk::False);
    EXPECT_EQ(f.DesenhoLivre, tk::False);
    EXPECT_EQ(f.NúmeroPontos, 3600);
    EXPECT_EQ(f.Label11->text(), "1");
    EXPECT_EQ(PixelsDaCor(f.Picture1->Ecrã(), Cores16[15]), 627 * 627);
    f.Command[2]->click();
    ASSERT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(gui::Mensagens()[0].texto, "Deve desenhar primeiro o quadrado.");
    EXPECT_EQ(gui::Mensagens()[0].título, TítuloLição);
}

TEST(JogoCaos, BotõesSemFiguraMostramASuaMensagem) {
    Form11& f = Abrir();
    const std::pair<int, const char*> casos[] = {{9, "Deve desenhar primeiro as letras."},
                                                 {1, "Deve desenhar primeiro o círculo."},
                                                 {17, "Deve desenhar primeiro o quadrado."},
                                                 {19, "Deve fazer primeiro um desenho."}};
    for (const auto& [n, texto] : casos) {
        tk::EsquecerMensagens();
        gui::Controlo<QAbstractButton>("Form11", QString("Command%1").arg(n))->click();
        ASSERT_EQ(gui::Mensagens().size(), 1u) << n;
        EXPECT_EQ(gui::Mensagens()[0].texto, QString::fromUtf8(texto));
        EXPECT_EQ(gui::Mensagens()[0].ícone, tk::Ícone::Informação);
    }
    EXPECT_EQ(f.Transformação, 0);
}

// The circle: 2000 points in the image colour, over what the area shows; one
// pass maps each point, read to two decimals, by one of the three maps.
TEST(JogoCaos, CírculoEUmaPassagem) {
    Form11& f = Abrir();
    f.IniciarCaos->click();
    tk::ResponderCor(Cores16[13]);
    f.CorGráfico->click();
    EXPECT_EQ(f.CommonDialog1->Color, Cores16[13]);
    EXPECT_EQ(f.Picture1->ForeColor(), Cores16[9]);  // the edges and the free drawing keep it
    f.DesenharCírculo->click();
    ASSERT_EQ(f.NúmeroPontos, 2000);
    EXPECT_EQ(f.Picture1->Point(0, 0.5), Cores16[13]);
    // Not cleared: the triangle's vertices are still there.
    EXPECT_EQ(CorAoLadoDoVértice(f, caos::Vértices[1]), Cores16[10]);
    const std::array<double, 9000> x0 = f.FiguraX, y0 = f.FiguraY;

    f.Command[3]->click();
    EXPECT_EQ(f.Transformação, 1);
    EXPECT_EQ(f.NúmeroPontos, 2000);
    int mapas[3] = {};
    for (int j = 0; j < 2000; ++j) {
        const double x = tk::ArredondarCasas(x0[j], 2) / 2, y = tk::ArredondarCasas(y0[j], 2) / 2;
        const double dx = f.FiguraX[j] - x, dy = f.FiguraY[j] - y;
        auto é = [](double a, double b) { return std::abs(a - b) < 1e-12; };
        const int k = é(dx, 0) && é(dy, 0)     ? 0
                      : é(dx, 0.5) && é(dy, 0) ? 1
                      : é(dx, 0) && é(dy, 0.5) ? 2
                                               : -1;
        ASSERT_GE(k, 0) << j;
        ++mapas[k];
        EXPECT_EQ(f.Picture1->Point(f.FiguraX[j] - 0.5, f.FiguraY[j] - 0.4), Cores16[13]);
    }
    for (int n : mapas) EXPECT_GT(n, 500);
    // Cleared first: the triangle is gone.
    EXPECT_EQ(CorAoLadoDoVértice(f, caos::Vértices[1]), Cores16[15]);

    // Presses add up: passes 2 and 3 follow from the stored result.
    const std::array<double, 9000> x1 = f.FiguraX;
    f.Command[4]->click();
    EXPECT_EQ(f.Transformação, 2);
    for (int j = 0; j < 2000; ++j) {
        EXPECT_GE(f.FiguraX[j], -0.07);
        EXPECT_LE(f.FiguraX[j], 1);
    }
    EXPECT_NE(f.FiguraX, x1);
    EXPECT_NE(f.Picture1->cursor().shape(), Qt::WaitCursor);
}

// The letters clear the area first and hold fewer than 9000 points; the
// circle's buttons then transform the letters, since both flags are set.
TEST(JogoCaos, LetrasLimpamEArmamSóOsSeusBotões) {
    Form11& f = Abrir();
    f.DesenharCírculo->click();
    f.DesenharNome->click();
    EXPECT_EQ(f.Picture1->Point(0, 0.5), Cores16[15]);
    EXPECT_EQ(f.NúmeroPontos, static_cast<int>(caos::FiguraLetras().size()));
    EXPECT_EQ(f.Picture1->Point(0.2, -0.1), Cores16[9]);
    f.Command[1]->click();
    EXPECT_TRUE(gui::Mensagens().empty());
    EXPECT_EQ(f.Transformação, 6);
    EXPECT_EQ(f.NúmeroPontos, static_cast<int>(caos::FiguraLetras().size()));
}

TEST(JogoCaos, DesenhoLivre) {
    Form11& f = Abrir();
    // Without the mode, a drag only sets the coordinate system.
    Mover(f, 300, 300, Qt::NoButton);
    EXPECT_DOUBLE_EQ(f.Picture1->ScaleLeft(), -1);
    Mover(f, 310, 300);
    EXPECT_EQ(f.NúmeroPontos, 0);

    f.DesenharUtilizador->click();
    EXPECT_EQ(f.DesenhoLivre, tk::True);
    Mover(f, 320, 300);
    Mover(f, 330, 300);
    Mover(f, 340, 300, Qt::LeftButton | Qt::RightButton);  // two buttons: no point
    EXPECT_EQ(f.NúmeroPontos, 2);
    EXPECT_EQ(f.Label9->text(), "2");
    EXPECT_TRUE(f.Picture1->AutoRedraw());
    EXPECT_DOUBLE_EQ(f.FiguraX[0], f.Picture1->UnidadeX(320));
    EXPECT_EQ(tk::DePixel(f.Picture1->Image().pixel(330, 300)), Cores16[9]);

    // A transformation of a drawing with no other figure; the mode stays on.
    f.Command[19]->click();
    EXPECT_TRUE(gui::Mensagens().empty());
    EXPECT_EQ(f.DesenhoLivre, tk::True);
    Mover(f, 350, 300);
    EXPECT_EQ(f.NúmeroPontos, 3);
}

// The point that makes the count pass 8500 is kept, then the mode goes off;
// a full store refuses the point instead of writing past its end.
TEST(JogoCaos, LimitesDoDesenhoLivre) {
    Form11& f = Abrir();
    f.NúmeroPontos = 8500;
    f.DesenharUtilizador->click();
    Mover(f, 100, 100, Qt::NoButton);
    Mover(f, 101, 100);
    EXPECT_EQ(f.NúmeroPontos, 8501);
    EXPECT_EQ(f.Label9->text(), "8501");
    EXPECT_EQ(f.DesenhoLivre, tk::False);
    ASSERT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(gui::Mensagens()[0].texto, "O número máximo de pontos é 8500");
    EXPECT_EQ(gui::Mensagens()[0].título, TítuloLição);
    Mover(f, 102, 100);
    EXPECT_EQ(f.NúmeroPontos, 8501);

    f.NúmeroPontos = caos::MáximoPontosFigura;
    f.DesenharUtilizador->click();
    Mover(f, 103, 100);
    EXPECT_EQ(f.NúmeroPontos, caos::MáximoPontosFigura);
    EXPECT_EQ(f.DesenhoLivre, tk::False);
    EXPECT_EQ(gui::Mensagens().size(), 2u);
    EXPECT_EQ(tk::DePixel(f.Picture1->Image().pixel(103, 100)), Cores16[15]);
}

// A transformation of an empty store after only switching the free drawing
// on: the area is cleared and nothing is drawn.
TEST(JogoCaos, TransformaçãoSemPontos) {
    Form11& f = Abrir();
    f.IniciarCaos->click();
    f.DesenharUtilizador->click();
    f.Command[24]->click();
    EXPECT_EQ(PixelsDaCor(f.Picture1->Ecrã(), Cores16[15]), 627 * 627);
    EXPECT_EQ(f.NúmeroPontos, 0);
}

// The clock is read before every draw; a clock that has not moved must not
// bring the same vertex back: the three stay equally likely.
TEST(JogoCaos, RelógioParadoNãoRepeteOVértice) {
    Form11& f = Abrir();
    tk::FixarRelógio([]() -> std::uint64_t { return 123456789; });
    f.IniciarCaos->click();
    int vezes[4] = {};
    for (int i = 0; i < 3000; ++i) {
        f.ContinuarCaos->click();
        ++vezes[f.Vértice];
    }
    tk::FixarRelógio(nullptr);
    for (int v = 1; v <= 3; ++v) {
        EXPECT_GT(vezes[v], 850) << v;
        EXPECT_LT(vezes[v], 1150) << v;
    }
    EXPECT_EQ(f.Label11->text(), "3000");
}

namespace {

// Steps of the game, which the area shows on the screen only (it keeps no
// persistent image while it plays).
void Jogar(Form11& f, int passos) {
    f.IniciarCaos->click();
    for (int i = 0; i < passos; ++i) f.ContinuarCaos->click();
    ASSERT_FALSE(f.Picture1->AutoRedraw());
    ASSERT_GT(PixelsDaCor(f.Picture1->Ecrã(), Cores16[12]), 0);
    ASSERT_NE(f.Picture1->Ecrã(), f.Picture1->Image());
}

}  // namespace

// "Copiar" puts what the area shows on the clipboard: the game's triangle and
// points, then a free drawing; the window is left as it was.
TEST(JogoCaos, CopiarDáOQueAÁreaMostra) {
    Form11& f = Abrir();
    Jogar(f, 20);
    const QImage mostrada = f.Picture1->Ecrã();
    QGuiApplication::clipboard()->setText("antes");
    f.CopiarGráfico->click();
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(dados, nullptr);
    EXPECT_TRUE(dados->hasImage());
    EXPECT_FALSE(dados->hasText());
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              mostrada);
    EXPECT_EQ(f.Picture1->Ecrã(), mostrada);
    EXPECT_FALSE(f.Picture1->AutoRedraw());
    EXPECT_EQ(f.CaosIniciado, tk::True);
    EXPECT_EQ(f.Label11->text(), "20");
    EXPECT_TRUE(gui::Mensagens().empty());

    f.DesenharUtilizador->click();
    Mover(f, 200, 200, Qt::NoButton);
    Mover(f, 201, 200);
    f.CopiarGráfico->click();
    const QImage livre =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(livre, f.Picture1->Ecrã());
    EXPECT_EQ(tk::DePixel(livre.pixel(201, 200)), Cores16[9]);
    EXPECT_EQ(f.NúmeroPontos, 1);
}

// "Guardar" runs the save of the other drawing windows through the image
// colour's dialog and writes what the area shows; the colour, the game and
// the screen stay as they were.
TEST(JogoCaos, GuardarEscreveOQueAÁreaMostra) {
    Form11& f = Abrir();
    Jogar(f, 20);
    const QImage mostrada = f.Picture1->Ecrã();
    gui::GuardarComoAsOutrasJanelas(*f.GuardarGráfico, *f.CommonDialog1, mostrada);
    EXPECT_EQ(f.CommonDialog1->Color, Cores16[9]);
    EXPECT_EQ(f.Picture1->Ecrã(), mostrada);
    EXPECT_EQ(f.CaosIniciado, tk::True);
    f.ContinuarCaos->click();
    EXPECT_EQ(f.Label11->text(), "21");
}
