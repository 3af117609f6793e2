// The IFS window end to end: its start state and pages, the preset buttons
// drawing on the kept picture and the live view, the iteration count, the
// linked presets, the colours, erase and the size bars.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <string>

#include "GuiTest.h"
#include "JanelaDesenhoTest.h"
#include "ifs/IfsWindow.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/core/Aleatorio.h"

namespace {

using gui::Abrir;

QAbstractButton* Botão(std::string_view nome) {
    return gui::Controlo<QAbstractButton>("Form10", QString::fromUtf8(nome.data(), nome.size()));
}

void Clicar(std::string_view nome) {
    QAbstractButton* b = Botão(nome);
    ASSERT_NE(b, nullptr) << nome;
    b->click();
}

int PixelsDaCor(const QImage& img, CorRGB cor) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += tk::DePixel(img.pixel(x, y)) == cor;
    return n;
}

int Desenhados(const QImage& img, CorRGB fundo = Cores16[15]) {
    return img.width() * img.height() - PixelsDaCor(img, fundo);
}

// Width and height of the smallest box around what is drawn.
QSize Extensão(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (tk::DePixel(img.pixel(x, y)) != Cores16[15]) r |= QRect(x, y, 1, 1);
    return r.size();
}

// A count that would keep a drawing busy for hours.
constexpr const char* ContagemEnorme = "401056879344";

// What the user can do in the window besides the menu.
std::vector<QWidget*> ControlosDaJanela(const Form10& f) {
    return {f.Frame1,   f.Frame3,        f.NumIteraçõesIFS, f.ApagarGráfico, f.CorGráfico,
            f.CorFundo, f.CopiarGráfico, f.GuardarGráfico,  f.HScroll1,      f.VScroll1};
}

// Types one character into a field as the keyboard would.
void Teclar(QWidget* campo, QChar c) {
    QKeyEvent premir(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(campo, &premir);
}

// At rest: the kept picture shown, the live view hidden, the default pointer.
void EmRepouso(const Form10& f) {
    EXPECT_TRUE(f.Picture1->isVisible());
    EXPECT_FALSE(f.Picture2->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace

TEST(Ifs, EstadoAoAbrir) {
    Form10& f = Abrir<Form10>();
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_FALSE(f.Frame3->isVisible());
    EXPECT_EQ(f.Frame1->geometry(), f.Frame3->geometry());
    EmRepouso(f);
    EXPECT_EQ(f.Picture1->geometry(), f.Picture2->geometry());
    EXPECT_EQ(f.Picture1->geometry(), QRect(8, 60, 631, 631));
    EXPECT_EQ(Desenhados(f.Picture1->Image()), 0);
    EXPECT_EQ(f.CommonDialog1->Color, Cores16[9]);
    EXPECT_EQ(f.CommonDialog2->Color, Cores16[15]);
    EXPECT_EQ(f.NumIteraçõesIFS->text(), "100000");
    EXPECT_EQ(f.LabelDimensãoJanela->text(), "627 x 627");
    EXPECT_EQ(f.HScroll1->geometry(), QRect(8, 690, 631, 13));
    EXPECT_EQ(f.VScroll1->geometry(), QRect(639, 60, 13, 631));
    EXPECT_EQ(std::make_tuple(f.FolhaDeitada, f.Arbusto, f.Arbusto2),
              std::make_tuple(tk::False, tk::False, tk::False));

    // Every preset button on its page with its tool tip and its picture.
    auto verificar = [&](std::string_view nome, std::string_view dica, int página) {
        QAbstractButton* b = Botão(nome);
        ASSERT_NE(b, nullptr) << nome;
        EXPECT_EQ(b->toolTip().toStdString(), dica);
        EXPECT_EQ(b->parentWidget(), página == 1 ? f.Frame1.data() : f.Frame3.data()) << nome;
        EXPECT_EQ(b->size(), QSize(41, 41)) << nome;
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_FALSE(b->icon().isNull()) << nome;
    };
    for (const ifs::ExemploIFS& e : ifs::Catálogo()) verificar(e.Botão, e.Dica, e.PáginaExemplos);
    for (const ifs::OutroBotão& o : ifs::OutrosBotões())
        verificar(o.Botão, o.Dica, o.PáginaExemplos);
    EXPECT_EQ(Botão("Árvore3")->pos(), QPoint(176, 169));
    EXPECT_EQ(Botão("QueenLace")->pos(), QPoint(105, 236));
    EXPECT_EQ(f.Command1->text(), "Página seguinte");
    EXPECT_EQ(f.Command7->text(), "Página anterior");
}

TEST(Ifs, Páginas) {
    Form10& f = Abrir<Form10>();
    f.Command1->click();
    EXPECT_FALSE(f.Frame1->isVisible());
    EXPECT_TRUE(f.Frame3->isVisible());
    f.Command7->click();
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_FALSE(f.Frame3->isVisible());
}

TEST(Ifs, FetoDeBarnsley) {
    Form10& f = Abrir<Form10>();
    Clicar("FetoBarnsley");
    EmRepouso(f);
    EXPECT_TRUE(gui::Mensagens().empty());
    const QImage img = f.Picture1->Image();
    const int azuis = PixelsDaCor(img, Cores16[9]);
    EXPECT_GT(azuis, 5000);
    EXPECT_EQ(Desenhados(img), azuis);
    // The live view received the same points on its screen layer, which it
    // keeps only until it is shown again.
    ASSERT_TRUE(f.Picture2->TemCamadaEcrã());
    EXPECT_EQ(f.Picture2->Ecrã(), img);
    // The preset's window stays on both pictures.
    for (tk::PictureBox* p : {f.Picture1.data(), f.Picture2.data()}) {
        EXPECT_EQ(p->ScaleLeft(), -2);
        EXPECT_EQ(p->ScaleTop(), 2);
        EXPECT_EQ(p->ScaleWidth(), 4);
        EXPECT_EQ(p->ScaleHeight(), -4);
    }
    // Drawn again, the same figure grows denser: the points differ.
    Clicar("FetoBarnsley");
    EXPECT_GT(PixelsDaCor(f.Picture1->Image(), Cores16[9]), azuis);
}

TEST(Ifs, ContagemDeIterações) {
    Form10& f = Abrir<Form10>();
    const std::pair<const char*, int> casos[] = {{"100", 0}, {"101", 1},   {"0", 0},
                                                 {"-5", 0},  {"100.9", 0}, {"101.9", 1}};
    for (const auto& [texto, pontos] : casos) {
        f.ApagarGráfico->click();
        f.NumIteraçõesIFS->setText(texto);
        Clicar("FetoBarnsley");
        EXPECT_EQ(Desenhados(f.Picture1->Image()), pontos) << texto;
        EmRepouso(f);
    }
    // The presets that are not affine draw from the eleventh point.
    for (const auto& [texto, pontos] : {std::pair{"10", 0}, std::pair{"11", 1}}) {
        f.ApagarGráfico->click();
        f.NumIteraçõesIFS->setText(texto);
        Clicar("MandelCincoPontos");
        EXPECT_EQ(Desenhados(f.Picture1->Image()), pontos) << texto;
    }
    EXPECT_TRUE(gui::Mensagens().empty());
}

TEST(Ifs, ContagemQueNãoÉNúmero) {
    Form10& f = Abrir<Form10>();
    Clicar("Espiral");
    const QImage antes = f.Picture1->Image();
    int mensagens = 0;
    for (const char* texto : {"", "abc", "12x"}) {
        f.NumIteraçõesIFS->setText(texto);
        for (const char* preset :
             {"Coral", "Folha2", "Planta2", "Planta3", "QueenLace", "StarJulia1", "ZigZag"}) {
            Clicar(preset);
            ++mensagens;
            ASSERT_EQ(gui::Mensagens().size(), static_cast<size_t>(mensagens)) << preset;
            const tk::Mensagem& m = gui::Mensagens().back();
            EXPECT_EQ(m.texto, "O número de iterações deve ser um número inteiro.");
            EXPECT_EQ(m.título, "Sistemas de função iterada");
            EXPECT_EQ(m.ícone, tk::Ícone::Informação);
            EmRepouso(f);
            EXPECT_EQ(f.Picture1->Image(), antes) << preset;
            EXPECT_EQ(f.Picture1->ScaleLeft(), -10);  // Espiral's window is kept
            // A refused linked preset leaves no field set for the next drawing.
            EXPECT_EQ(std::make_tuple(f.FolhaDeitada, f.Arbusto, f.Arbusto2),
                      std::make_tuple(tk::False, tk::False, tk::False));
        }
    }
}

TEST(Ifs, PresetsLigados) {
    Form10& f = Abrir<Form10>();
    f.NumIteraçõesIFS->setText("20000");
    // The leaf lies on its side, then stands again.
    Clicar("Folha2");
    EXPECT_EQ(f.FolhaDeitada, tk::False);
    const QSize deitada = Extensão(f.Picture1->Image());
    EXPECT_GT(deitada.width(), 2 * deitada.height());
    f.ApagarGráfico->click();
    Clicar("Folha1");
    const QSize de = Extensão(f.Picture1->Image());
    EXPECT_GT(de.height(), 2 * de.width());

    // The plant at four, two and one times the size, all kept.
    struct Caso {
        const char* botão;
        double esquerda, topo, direita, fundo;
    };
    const Caso casos[] = {{"Planta3", -1.25, 2.5, 1.25, -0.25},
                          {"Planta2", -2.5, 5, 2.5, -0.5},
                          {"Planta", -5, 10, 5, -1}};
    int antes = 0;
    f.ApagarGráfico->click();
    for (const Caso& c : casos) {
        Clicar(c.botão);
        EXPECT_EQ(f.Arbusto, tk::False);
        EXPECT_EQ(f.Arbusto2, tk::False);
        for (tk::PictureBox* p : {f.Picture1.data(), f.Picture2.data()}) {
            EXPECT_DOUBLE_EQ(p->ScaleLeft(), c.esquerda) << c.botão;
            EXPECT_DOUBLE_EQ(p->ScaleTop(), c.topo) << c.botão;
            EXPECT_DOUBLE_EQ(p->ScaleLeft() + p->ScaleWidth(), c.direita) << c.botão;
            EXPECT_DOUBLE_EQ(p->ScaleTop() + p->ScaleHeight(), c.fundo) << c.botão;
        }
        const int agora = Desenhados(f.Picture1->Image());
        EXPECT_GT(agora, antes) << c.botão;
        antes = agora;
    }
}

TEST(Ifs, CoresEApagar) {
    Form10& f = Abrir<Form10>();
    f.NumIteraçõesIFS->setText("20000");
    Clicar("FetoBarnsley");
    const int azuis = PixelsDaCor(f.Picture1->Image(), Cores16[9]);

    // A new drawing colour leaves the fern blue and draws the next figure red.
    tk::ResponderCor(RGB(255, 0, 0));
    f.CorGráfico->click();
    EXPECT_EQ(PixelsDaCor(f.Picture1->Image(), Cores16[9]), azuis);
    Clicar("Espiral");
    const QImage ambas = f.Picture1->Image();
    EXPECT_GT(PixelsDaCor(ambas, RGB(255, 0, 0)), 1000);
    EXPECT_GT(PixelsDaCor(ambas, Cores16[9]), azuis / 2);

    // A cancelled background colour keeps the drawing.
    tk::ResponderCancelar();
    f.CorFundo->click();
    EXPECT_EQ(f.Picture1->Image(), ambas);

    // A new background clears both pictures to it; erase keeps it.
    const CorRGB amarelo = RGB(255, 255, 0);
    tk::ResponderCor(amarelo);
    f.CorFundo->click();
    EXPECT_EQ(f.CommonDialog2->Color, amarelo);
    for (tk::PictureBox* p : {f.Picture1.data(), f.Picture2.data()}) {
        EXPECT_EQ(p->BackColor(), amarelo);
        EXPECT_EQ(Desenhados(p->Image(), amarelo), 0);
    }
    Clicar("Coral");
    EXPECT_GT(Desenhados(f.Picture1->Image(), amarelo), 0);
    // Erase empties both pictures and touches nothing else of the window.
    f.GráficoDesenhado = tk::True;
    f.Command1->click();
    f.ApagarGráfico->click();
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
    EXPECT_TRUE(f.Frame3->isVisible());
    EXPECT_EQ(f.CommonDialog1->Color, RGB(255, 0, 0));
    for (tk::PictureBox* p : {f.Picture1.data(), f.Picture2.data()}) {
        EXPECT_EQ(Desenhados(p->Image(), amarelo), 0);
        EXPECT_EQ(p->BackColor(), amarelo);
    }
}

// Copy and save take the kept picture; the save, on the drawing colour's
// dialog, leaves that colour as it was.
TEST(Ifs, CopiarEGuardarAImagemGuardada) {
    Form10& f = Abrir<Form10>();
    Clicar("CristalNeve");
    const QImage guardada = f.Picture1->Image();
    f.CopiarGráfico->click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              guardada);

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    tk::ResponderGuardar(pasta.filePath("cristal"));
    f.GuardarGráfico->click();
    const QString ficheiro = pasta.filePath("cristal.bmp");
    ASSERT_TRUE(QFile::exists(ficheiro));
    EXPECT_EQ(QImage(ficheiro, "BMP").convertToFormat(QImage::Format_RGB32), guardada);
    EXPECT_EQ(f.CommonDialog1->Color, Cores16[9]);
    EXPECT_TRUE(gui::Mensagens().empty());
}

TEST(Ifs, BotãoSemDesenho) {
    Form10& f = Abrir<Form10>();
    Clicar("Coral");
    const QImage antes = f.Picture1->Image();
    f.Command1->click();
    Clicar("Command2");
    EXPECT_EQ(f.Picture1->Image(), antes);
    EXPECT_TRUE(f.Frame3->isVisible());
    EXPECT_TRUE(gui::Mensagens().empty());
    EmRepouso(f);
}

TEST(Ifs, BarrasDeDimensão) {
    Form10& f = Abrir<Form10>();
    f.HScroll1->setValue(3000);
    EXPECT_EQ(f.Picture1->width(), 200);
    EXPECT_EQ(f.Picture2->width(), 200);
    EXPECT_EQ(f.LabelDimensãoJanela->text(), " 196 x  627");
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaPixels);
    // The next preset stretches its window over the narrower area.
    f.NumIteraçõesIFS->setText("5000");
    Clicar("TriânguloSpier");
    const QImage img = f.Picture1->Image();
    EXPECT_EQ(img.width(), 196);
    EXPECT_GT(Desenhados(img), 500);
    EXPECT_EQ(f.Picture2->geometry(), f.Picture1->geometry());
}

// Every preset button draws its figure inside the drawing area.
TEST(Ifs, TodosOsPresetsDesenham) {
    Form10& f = Abrir<Form10>();
    f.NumIteraçõesIFS->setText("3000");
    auto desenhar = [&](std::string_view nome) {
        f.ApagarGráfico->click();
        Clicar(nome);
        EXPECT_GT(Desenhados(f.Picture1->Image()), 20) << nome;
        EmRepouso(f);
    };
    for (const ifs::ExemploIFS& e : ifs::Catálogo()) desenhar(e.Botão);
    for (const ifs::OutroBotão& o : ifs::OutrosBotões())
        if (o.acção != ifs::OutroBotão::Acção::Nenhuma) desenhar(o.Botão);
    EXPECT_TRUE(gui::Mensagens().empty());
}

TEST(Ifs, RecomeçarAJanela) {
    Form10& f = Abrir<Form10>();
    Clicar("Dragão");
    f.NumIteraçõesIFS->setText("5");
    tk::ResponderCor(RGB(255, 0, 0));
    f.CorGráfico->click();
    f.Command1->click();
    gui::Escolher("Form10", "IrIFS");
    gui::Eventos();
    EXPECT_EQ(f.NumIteraçõesIFS->text(), "100000");
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_EQ(f.CommonDialog1->Color, Cores16[9]);
    EXPECT_EQ(Desenhados(f.Picture1->Image()), 0);
    EmRepouso(f);
}

// Each button's picture is its figure in blue on white, the button without a
// drawing included.
TEST(Ifs, MiniaturasDosBotões) {
    auto verificar = [](std::string_view nome) {
        const QImage img = Form10::Miniatura(nome, 31);
        ASSERT_EQ(img.size(), QSize(31, 31));
        const int azuis = PixelsDaCor(img, Cores16[9]);
        EXPECT_GT(azuis, 15) << nome;
        EXPECT_EQ(azuis + PixelsDaCor(img, Cores16[15]), 31 * 31) << nome;
    };
    for (const ifs::ExemploIFS& e : ifs::Catálogo()) verificar(e.Botão);
    for (const ifs::OutroBotão& o : ifs::OutrosBotões()) verificar(o.Botão);
}

// ---------------------------------------------------------------- long drawings

// A huge count yields now and then: leaving the window by any way the menu
// or the title bar offers stops the drawing at once, and the window is unloaded.
TEST(Ifs, DesenhoEnormePáraAoSairDaJanela) {
    struct Caso {
        const char* como;
        std::function<void(Form10&)> sair;
        const char* mostrada;  // the window shown afterwards, if any
    };
    const Caso casos[] = {
        {"fechar pela barra de título", [](Form10& f) { f.Janela()->close(); }, nullptr},
        {"Fechar esta página", [](Form10&) { gui::Escolher("Form10", "FecharPágina"); }, nullptr},
        {"outra janela pelo menu", [](Form10&) { gui::Escolher("Form10", "ConjuntoMandelbrot"); },
         "Form2"},
        {"a mesma janela pelo menu", [](Form10&) { gui::Escolher("Form10", "IrIFS"); }, "Form10"},
    };
    for (const Caso& c : casos) {
        Form10& f = Abrir<Form10>();
        const QPointer<QWidget> design = f.Janela();
        f.NumIteraçõesIFS->setText(ContagemEnorme);
        bool cedeu = false;
        QTimer::singleShot(0, [&] {
            cedeu = true;
            // Points of this drawing are already on the live view.
            EXPECT_TRUE(f.Picture2->isVisible()) << c.como;
            EXPECT_GT(Desenhados(f.Picture1->Image()), 1000) << c.como;
            EXPECT_NE(QApplication::overrideCursor(), nullptr) << c.como;
            c.sair(f);
        });
        Clicar("FetoBarnsley");
        ASSERT_TRUE(cedeu) << c.como;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.como;
        gui::Eventos();
        // The design the drawing ran on is gone; a design made again is blank.
        EXPECT_TRUE(design.isNull()) << c.como;
        EXPECT_EQ(f.Visible(), c.mostrada && std::string_view(c.mostrada) == "Form10") << c.como;
        if (c.mostrada) {
            EXPECT_TRUE(gui::Forma(c.mostrada).Visible()) << c.como;
        }
        if (f.Loaded()) {
            EXPECT_EQ(Desenhados(f.Picture1->Image()), 0) << c.como;
        }
        if (f.Visible()) EmRepouso(f);
        for (const char* n : {"Form2", "Form10"})
            if (tk::Form* outra = tk::Registo::Global().Existente(n)) outra->Unload();
        gui::Eventos();
    }
}

TEST(Ifs, DesenhoEnormePáraAoAbandonarOPrograma) {
    Form10& f = Abrir<Form10>();
    f.NumIteraçõesIFS->setText(ContagemEnorme);
    QTimer::singleShot(0, [] { gui::Escolher("Form10", "AbandonarPrograma"); });
    Clicar("MandelCincoPontos");
    EXPECT_TRUE(gui::ProgramaTerminou());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// While a long drawing yields, nothing else of the window acts: no second
// drawing, no new colour, no typing in the count, no erase, page or size.
TEST(Ifs, DuranteUmDesenhoLongoOsControlosNãoAgem) {
    Form10& f = Abrir<Form10>();
    f.NumIteraçõesIFS->setText("2500000");
    tk::ResponderCor(RGB(255, 0, 0));
    bool cedeu = false;
    QTimer::singleShot(0, [&] {
        cedeu = true;
        for (QWidget* w : ControlosDaJanela(f))
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        Clicar("Espiral");
        Clicar("ZigZag");
        f.CorGráfico->click();
        f.CorFundo->click();
        f.ApagarGráfico->click();
        f.GuardarGráfico->click();
        f.Command1->click();
        Teclar(f.NumIteraçõesIFS, '7');
        f.HScroll1->setValue(3000);
    });
    Clicar("FetoBarnsley");
    ASSERT_TRUE(cedeu);
    EmRepouso(f);
    for (QWidget* w : ControlosDaJanela(f))
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(tk::DiálogosMostrados().empty());
    EXPECT_EQ(f.CommonDialog1->Color, Cores16[9]);
    EXPECT_EQ(f.NumIteraçõesIFS->text(), "2500000");
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_EQ(f.Picture1->width(), f.Picture2->width());
    EXPECT_EQ(f.LabelDimensãoJanela->text(), "627 x 627");
    // Only the fern was drawn, all of it in the colour it started with.
    EXPECT_EQ(f.Picture1->ScaleLeft(), -2);
    const QImage img = f.Picture1->Image();
    EXPECT_GT(PixelsDaCor(img, Cores16[9]), 20000);
    EXPECT_EQ(Desenhados(img), PixelsDaCor(img, Cores16[9]));
    // Afterwards the controls act again.
    Teclar(f.NumIteraçõesIFS, '7');
    EXPECT_EQ(f.NumIteraçõesIFS->text(), "25000007");
}

// A count that yields on the way still runs every one of its iterations.
TEST(Ifs, DesenhoQueCedeFazTodasAsIterações) {
    Form10& f = Abrir<Form10>();
    tk::FixarRelógio([]() -> std::uint64_t { return 987654321; });
    constexpr long N = 3000000;
    f.NumIteraçõesIFS->setText(QString::number(N));
    int cedências = 0;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] { ++cedências; });
    vigia.start(0);
    tk::FixarSemente(5);
    Clicar("Dragão");
    vigia.stop();
    const float seguinte = tk::Rnd();
    // Every 2^20 points plotted: after 1048576 and 2097152 of the 2999900.
    EXPECT_EQ(cedências, 2);
    tk::FixarSemente(5);
    tk::Randomize();
    for (long i = 0; i < N; ++i) tk::Rnd();
    EXPECT_EQ(tk::Rnd(), seguinte);
    EmRepouso(f);
    tk::FixarRelógio(nullptr);
}
