// The orbits window: the real orbits of cos(x) and sqr(x), the complex orbit
// by button and by timer, the pick of c and the Mandelbrot background.

#include <QAbstractButton>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>

#include "GuiTest.h"
#include "complexdynamics/OrbitasWindow.h"
#include "palettes/Cores.h"
#include "toolkit/PictureBox.h"

using namespace gui;

// Readable texts in the failure messages.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

const CorRGB VermelhoClaro = RGB(255, 0, 0);
const CorRGB Branco = RGB(255, 255, 255);
const CorRGB Preto = RGB(0, 0, 0);
const CorRGB Cinzento = RGB(209, 211, 219);

class Orbitas : public ::testing::Test {
  protected:
    void SetUp() override {
        tk::EsquecerMensagens();
        tk::Janela<Form3>().Show();
    }

    static Form3& F() { return tk::Janela<Form3>(); }
    template <class T>
    static T* C(const char* nome) {
        T* c = Controlo<T>("Form3", QString::fromUtf8(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    static void Clicar(const char* nome) { C<QAbstractButton>(nome)->click(); }
    static QString Texto(const char* nome) {
        if (auto* e = Controlo<QLineEdit>("Form3", QString::fromUtf8(nome))) return e->text();
        return C<QLabel>(nome)->text();
    }
    static void Escrever(const char* nome, const char* texto) {
        C<QLineEdit>(nome)->setText(QString::fromUtf8(texto));
    }
    static tk::PictureBox* Área() { return C<tk::PictureBox>("Picture1"); }
    static QTimer* Temporizador() { return C<QTimer>("Timer1"); }

    // The colour that Picture1 shows at (x, y), moved by whole pixels.
    static CorRGB Cor(double x, double y, int dx = 0, int dy = 0) {
        tk::PictureBox* p = Área();
        return p->Point(p->UnidadeX(p->PixelX(x) + dx), p->UnidadeY(p->PixelY(y) + dy));
    }

    // Clicks Picture1 at the inner pixel (px, py) with a button.
    static void ClicarÁrea(int px, int py, Qt::MouseButton botão = Qt::LeftButton) {
        tk::PictureBox* p = Área();
        const QPointF local(px + tk::MargemPictureBox + 0.5, py + tk::MargemPictureBox + 0.5);
        QMouseEvent e(QEvent::MouseButtonPress, local, p->mapToGlobal(local), botão, botão,
                      Qt::NoModifier);
        QApplication::sendEvent(p, &e);
    }

    static void Esperar(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Lets the timer tick until the counter reaches `passos` (or 10 s go by,
    // so that a loaded machine cannot fail the test).
    static void EsperarPassos(int passos) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && Texto("Contador1").toInt() < passos)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    static void EsperarMensagemOuPassos(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms && Mensagens().empty())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    static QStringList Textos(std::initializer_list<const char*> nomes) {
        QStringList l;
        for (const char* n : nomes) l << Texto(n);
        return l;
    }

    static void EsperarMensagem(const QString& texto, const QString& título) {
        ASSERT_EQ(Mensagens().size(), 1u);
        EXPECT_EQ(Mensagens()[0].texto, texto);
        EXPECT_EQ(Mensagens()[0].título, título);
        EXPECT_EQ(Mensagens()[0].ícone, tk::Ícone::Informação);
    }
};

const QString Iniciar = QString::fromUtf8("É necessário clicar antes na tecla [Iniciar].");
const QString Órbitas = QString::fromUtf8("Órbitas");
const QString ÓrbitasGrave = QString::fromUtf8("ÒRBITAS");
const QString Infinito = QString::fromUtf8("A órbita deste ponto tende para infinito.\r\n\r\n");

}  // namespace

TEST_F(Orbitas, DesenhoDaJanela) {
    EXPECT_EQ(F().Janela()->windowTitle(), "QUIVANEL");
    EXPECT_EQ(Texto("Label1"), QString::fromUtf8("ÓRBITAS"));
    EXPECT_EQ(C<QLabel>("Label1")->pos(), QPoint(260, 0));

    const struct {
        const char *nome, *texto;
        QPoint lugar;
    } molduras[] = {{"Frame1", "Órbita de cos(x)", {676, 36}},
                    {"Frame5", "Órbita de sqr(x)", {676, 232}},
                    {"Frame2", "Órbita de um complexo", {676, 444}}};
    for (const auto& m : molduras) {
        auto* g = C<QGroupBox>(m.nome);
        EXPECT_EQ(g->title(), QString::fromUtf8(m.texto));
        EXPECT_EQ(g->pos(), m.lugar) << m.nome;
    }

    // Buttons: caption, tool tip and place inside their frame.
    const struct {
        const char *nome, *legenda, *dica;
        QPoint lugar;
    } botões[] = {
        {"IniciarCoseno", "Iniciar", "Formata a janela de desenho.", {12, 68}},
        {"Command1", "Calcular", "Calcula o valor dos termos.", {68, 68}},
        {"Command7", "Copiar", "Copiar o gráfico.", {216, 68}},
        {"Command9", "Iniciar", "Formata a janela de desenho.", {12, 68}},
        {"Command8", "Calcular", "Calcula o valor dos termos.", {68, 68}},
        {"Command6", "Copiar", "Copiar o gráfico.", {216, 68}},
        {"DesenharEixos", "Iniciar", "Formata a janela de desenho.", {20, 144}},
        {"Command2", "Calcular", "Calcula o valor dos termos.", {72, 144}},
        {"Automático", "Auto", "Inicia a geração automaticamente.", {212, 144}},
        {"AcabarAuto", "Terminar", "Termina a geração automática.", {264, 144}},
        {"Mandelbrot", "Desenhar", "Coloca em fundo o conjunto de Mandelbrot.", {20, 204}},
        {"Command5", "Copiar", "Copiar o gráfico.", {264, 204}},
    };
    for (const auto& b : botões) {
        auto* w = C<QAbstractButton>(b.nome);
        EXPECT_EQ(w->text(), QString::fromUtf8(b.legenda)) << b.nome;
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(b.dica)) << b.nome;
        EXPECT_EQ(w->geometry(), QRect(b.lugar, QSize(45, 45))) << b.nome;
    }

    // Texts at creation.
    const struct {
        const char *nome, *texto;
    } textos[] = {
        {"Label2", "Valor inicial de x:"},
        {"Ângulo", "55"},
        {"Contador", "0"},
        {"Label32", "Valor inicial de x:"},
        {"Raiz", "55"},
        {"Contador2", "0"},
        {"Label5", "z   ="},
        {"Label6", "0"},
        {"Label7", "0"},
        {"Label26", "0"},
        {"Label25", "| z   | ="},
        {"Label29", "| z     | ="},
        {"a", "0.37"},
        {"b", "0.2"},
        {"Módulo1", ""},
        {"c", ""},
        {"d", ""},
        {"Módulo2", ""},
        {"Índice1", "2"},
        {"Índice2", "2"},
        {"Contador1", "0"},
    };
    for (const auto& t : textos) EXPECT_EQ(Texto(t.nome), QString::fromUtf8(t.texto)) << t.nome;
    EXPECT_EQ(C<QLineEdit>("a")->toolTip(), "Escreva aqui a parte real do complexo.");
    EXPECT_EQ(C<QLineEdit>("b")->toolTip(),
              QString::fromUtf8("Escreva aqui a parte imaginária do complexo."));
    EXPECT_FALSE(C<QLabel>("Contador1")->isVisible());

    // One drawing area shown, the progress view and the stored background
    // hidden at the same place; the timer stopped.
    for (const char* nome : {"Picture1", "Picture2", "Picture3"})
        EXPECT_EQ(C<tk::PictureBox>(nome)->geometry(), QRect(4, 44, 666, 666)) << nome;
    EXPECT_TRUE(Área()->isVisible());
    EXPECT_TRUE(Área()->AutoRedraw());
    EXPECT_FALSE(C<tk::PictureBox>("Picture2")->isVisible());
    EXPECT_FALSE(C<tk::PictureBox>("Picture2")->AutoRedraw());
    EXPECT_FALSE(C<tk::PictureBox>("Picture3")->isVisible());
    EXPECT_TRUE(C<tk::PictureBox>("Picture3")->AutoRedraw());
    EXPECT_EQ(Temporizador()->interval(), 100);
    EXPECT_FALSE(Temporizador()->isActive());
}

TEST_F(Orbitas, ÓrbitaDoCosenoAlgarismoAAlgarismo) {
    Clicar("IniciarCoseno");
    EXPECT_TRUE(F().IniciadoCoseno);
    const char* esperados[] = {"0.022127", "0.999755", "0.540508",
                               "0.857447", "0.65437",  "0.793432"};
    double anterior = 0;
    int passo = 0;
    for (const char* esperado : esperados) {
        Clicar("Command1");
        ++passo;
        EXPECT_EQ(Texto("Ângulo"), esperado) << passo;
        EXPECT_EQ(Texto("Contador"), QString::number(passo));
        // The dot sits on the axis at cos v, drawn 7 pixels wide over it; the
        // previous one is erased in white.
        EXPECT_EQ(Cor(F().ValorActual, 0, 0, -2), VermelhoClaro) << passo;
        if (std::abs(anterior - F().ValorActual) > 0.05) {
            EXPECT_EQ(Cor(anterior, 0, 0, -2), Branco) << passo;
        }
        anterior = F().ValorActual;
    }
    EXPECT_DOUBLE_EQ(F().ValorActual, std::cos(0.65437));
    EXPECT_EQ(Texto("Label2"), "Valor actual de x:");
    EXPECT_TRUE(Mensagens().empty());
    // The axis and the ticks are drawn again after each step.
    EXPECT_EQ(Cor(-0.5, 0), Preto);
    EXPECT_EQ(Cor(-1, 0, 0, -1), Preto);
}

TEST_F(Orbitas, ÓrbitaDaRaizAlgarismoAAlgarismo) {
    Clicar("Command9");
    EXPECT_TRUE(F().IniciadoRaiz);
    for (const char* esperado : {"7.416198", "2.72327", "1.650233", "1.284614"}) {
        Clicar("Command8");
        EXPECT_EQ(Texto("Raiz"), esperado);
    }
    EXPECT_EQ(Texto("Contador2"), "4");
    EXPECT_EQ(Texto("Label32"), "Valor actual de x:");
    EXPECT_EQ(Texto("Label2"), "Valor inicial de x:");
    EXPECT_EQ(Cor(F().ValorActual, 0, 0, -2), VermelhoClaro);
    EXPECT_DOUBLE_EQ(F().ValorActual, std::sqrt(1.650233));
}

TEST_F(Orbitas, ValorInicialLidoPeloAvaliador) {
    // pi/3 is evaluated: the dot goes to cos(pi/3) and the field keeps 0.5.
    Clicar("IniciarCoseno");
    Escrever("Ângulo", "pi/3");
    Clicar("Command1");
    EXPECT_EQ(Texto("Ângulo"), "0.5");
    EXPECT_NEAR(F().ValorActual, 0.5, 1e-15);
    EXPECT_EQ(Cor(0.5, 0, 0, -2), VermelhoClaro);

    // x stands for 0.
    Escrever("Ângulo", "2*x+1");
    Clicar("Command1");
    EXPECT_EQ(Texto("Ângulo"), "0.540302");

    // A negative square-root start is refused after it is written back as a
    // number; nothing else changes.
    Clicar("Command9");
    Escrever("Raiz", " -pi/3");
    const QImage antes = Área()->Image();
    Clicar("Command8");
    EsperarMensagem(QString::fromUtf8("O valor inicial de x não pode ser negativo."), Órbitas);
    EXPECT_EQ(Texto("Raiz"), "-1.0471975511966");
    EXPECT_EQ(Texto("Contador2"), "0");
    EXPECT_EQ(Texto("Label32"), "Valor inicial de x:");
    EXPECT_EQ(Área()->Image(), antes);
}

TEST_F(Orbitas, ValoresSemExpoenteParaOAvaliador) {
    // cos(pi/2 + 0.000003) rounds to -0.000003: written so that the evaluator
    // reads it back as that number, not as an exponent it does not know.
    Clicar("IniciarCoseno");
    Escrever("Ângulo", "pi/2+0.000003");
    Clicar("Command1");
    EXPECT_EQ(Texto("Ângulo"), "-0.000003");
    Clicar("Command1");
    EXPECT_EQ(Texto("Ângulo"), "1");

    Clicar("Command9");
    Escrever("Raiz", "10^40");
    Clicar("Command8");
    EXPECT_EQ(Texto("Raiz"), "100000000000000000000");
    Clicar("Command8");
    EXPECT_EQ(Texto("Raiz"), "10000000000");
    EXPECT_TRUE(Mensagens().empty());
}

TEST_F(Orbitas, MensagensDasÓrbitasReais) {
    // Not armed: each "Calcular" says so, and nothing changes.
    for (const char* calcular : {"Command1", "Command8", "Command2"}) {
        tk::EsquecerMensagens();
        Clicar(calcular);
        EsperarMensagem(Iniciar, Órbitas);
    }
    EXPECT_EQ(Textos({"Ângulo", "Raiz", "Contador", "Contador2", "Contador1"}),
              QStringList({"55", "55", "0", "0", "0"}));

    // Starting one real orbit disarms the other.
    Clicar("Command9");
    Clicar("IniciarCoseno");
    EXPECT_FALSE(F().IniciadoRaiz);
    tk::EsquecerMensagens();
    Clicar("Command8");
    EsperarMensagem(Iniciar, Órbitas);

    // An empty field (blanks only): the frame's own message and the focus.
    const struct {
        const char *iniciar, *calcular, *campo, *mensagem;
    } vazios[] = {
        {"IniciarCoseno", "Command1", "Ângulo", "Tem de indicar o valor inicial do ângulo."},
        {"Command9", "Command8", "Raiz", "Tem de indicar o valor inicial."},
    };
    for (const auto& v : vazios) {
        Clicar(v.iniciar);
        Escrever(v.campo, "   ");
        tk::EsquecerMensagens();
        Clicar(v.calcular);
        EsperarMensagem(QString::fromUtf8(v.mensagem), Órbitas);
        EXPECT_EQ(F().Janela()->focusWidget(), C<QLineEdit>(v.campo));
    }

    // The evaluator's errors: their description, the text kept, nothing drawn.
    Clicar("IniciarCoseno");
    const QImage antes = Área()->Image();
    const struct {
        const char *texto, *descrição;
    } erros[] = {
        {"(1+2", "Número de parênteses incorrecto."},
        {"2*y", "Variável não definida: y"},
        {"1/0", "Divisão por zero"},
        {"sqr(-4)", "Argumento inválido na expressão: sqr()"},
    };
    for (const auto& e : erros) {
        Escrever("Ângulo", e.texto);
        tk::EsquecerMensagens();
        Clicar("Command1");
        EsperarMensagem(QString::fromUtf8(e.descrição), Órbitas);
        EXPECT_EQ(Texto("Ângulo"), e.texto);
    }
    EXPECT_EQ(Texto("Contador"), "0");
    EXPECT_EQ(Texto("Label2"), "Valor inicial de x:");
    EXPECT_EQ(F().ValorActual, 0);
    EXPECT_EQ(Área()->Image(), antes);
}

TEST_F(Orbitas, PrimeirosPassosDaÓrbitaComplexa) {
    Clicar("DesenharEixos");
    EXPECT_EQ(F().IniciadoComplexo, 1);
    const char* linhas[] = {"c", "d", "Módulo1", "Módulo2", "Índice1", "Índice2", "Contador1"};
    const QStringList esperados[] = {
        {"0.467", "0.348", "0.421", "0.582", "2", "2", "1"},
        {"0.467", "0.525", "0.421", "0.703", "3", "3", "2"},
        {"0.312", "0.69", "0.421", "0.758", "4", "4", "3"},
    };
    for (const QStringList& e : esperados) {
        Clicar("Command2");
        QStringList obtidos;
        for (const char* n : linhas) obtidos << Texto(n);
        EXPECT_EQ(obtidos, e);
    }
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_DOUBLE_EQ(F().ÚltimoMódulo, 0.758);
    // z0, z1 = c and every later z stay plotted in light red.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.37, 0.2}, {0.4669, 0.348}, {0.467, 0.525}})
        EXPECT_EQ(Cor(x, y, 1, 1), VermelhoClaro) << x << " " << y;
    // The axes of the complex plane.
    EXPECT_EQ(Cor(-1.2, 0), Preto);
    EXPECT_EQ(Cor(0, -0.8), Preto);
}

TEST_F(Orbitas, TransbordoNoBotão) {
    // c = 1e10: z2 = 1e20 is plotted, z3 = 1e40 is beyond what can be plotted.
    Clicar("DesenharEixos");
    Escrever("a", "1e10");
    Escrever("b", "0");
    Clicar("Command2");
    EXPECT_EQ(Texto("c"), "1.0000000001E+20");
    EXPECT_EQ(Texto("Módulo2"), "1.0000000001E+20");
    Clicar("Command2");
    EsperarMensagem(Infinito + QString::fromUtf8("Capacidade excedida\r\n\r\n1.0000000001E+20"),
                    ÓrbitasGrave);
    // The index advanced before the failure; the rest shows the last good step.
    EXPECT_EQ(Textos({"Índice1", "Índice2", "Contador1", "c", "Módulo2"}),
              QStringList({"3", "3", "1", "1.0000000001E+20", "1.0000000001E+20"}));
    // Each further press repeats the failing step.
    tk::EsquecerMensagens();
    Clicar("Command2");
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Textos({"Índice1", "Contador1"}), QStringList({"4", "1"}));
}

TEST_F(Orbitas, TextoQueNãoÉNúmeroNoPrimeiroPasso) {
    // Right after the window opens the last modulus is 0.
    Clicar("DesenharEixos");
    Escrever("a", "abc");
    Clicar("Command2");
    EsperarMensagem(Infinito + QString::fromUtf8("Tipo incompatível\r\n\r\n0"), ÓrbitasGrave);
    EXPECT_EQ(Texto("Contador1"), "0");

    // An empty b fails in the same way.
    Escrever("a", "0.37");
    Escrever("b", "");
    tk::EsquecerMensagens();
    Clicar("Command2");
    EsperarMensagem(Infinito + QString::fromUtf8("Tipo incompatível\r\n\r\n0"), ÓrbitasGrave);
}

TEST_F(Orbitas, AutoAvançaComOTemporizadorAtéTerminar) {
    Clicar("DesenharEixos");
    Clicar("Automático");
    // One step at once, then one per tick.
    EXPECT_EQ(Texto("Contador1"), "1");
    EXPECT_TRUE(Temporizador()->isActive());
    EsperarPassos(3);
    const int passos = Texto("Contador1").toInt();
    EXPECT_GE(passos, 3);
    EXPECT_EQ(Texto("Índice1"), QString::number(passos + 1));

    Clicar("AcabarAuto");
    EXPECT_FALSE(Temporizador()->isActive());
    const QString parado = Texto("Contador1");
    Esperar(250);
    EXPECT_EQ(Texto("Contador1"), parado);
    EXPECT_TRUE(Mensagens().empty());

    // Every start button stops the timer.
    for (const char* iniciar : {"DesenharEixos", "IniciarCoseno", "Command9"}) {
        Clicar("Automático");
        ASSERT_TRUE(Temporizador()->isActive());
        Clicar(iniciar);
        EXPECT_FALSE(Temporizador()->isActive()) << iniciar;
    }
}

TEST_F(Orbitas, AutoSemIniciarAvançaNoEcrãEmPixels) {
    // The timer step does not ask whether the frame is armed.
    Clicar("Automático");
    Clicar("AcabarAuto");
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_EQ(Texto("Contador1"), "1");
    EXPECT_EQ(Texto("c"), "0.467");
}

TEST_F(Orbitas, FalhaDoTemporizadorPáraAntesDaMensagem) {
    Clicar("DesenharEixos");
    Escrever("a", "1e10");
    Escrever("b", "0");
    Clicar("Automático");
    EsperarMensagemOuPassos(10000);
    EsperarMensagem(Infinito + QString::fromUtf8("Capacidade excedida"), ÓrbitasGrave);
    EXPECT_FALSE(Temporizador()->isActive());
    // No tick follows: one message only.
    Esperar(300);
    EXPECT_EQ(Mensagens().size(), 1u);
    // The timer's failure does not touch the modulus that the button's message shows.
    EXPECT_EQ(F().ÚltimoMódulo, 0);
}

TEST_F(Orbitas, FundoDeMandelbrotGuardadoERepostoPorUmClique) {
    Clicar("DesenharEixos");
    Clicar("Command2");
    Clicar("Mandelbrot");
    // The background replaces the picture; the axes come back over it and
    // the labels stay, so that the next step goes on from c and d.
    EXPECT_TRUE(Área()->isVisible());
    EXPECT_FALSE(C<tk::PictureBox>("Picture2")->isVisible());
    EXPECT_EQ(Cor(-0.2, 0.3), Cinzento);        // inside the main cardioid
    EXPECT_EQ(Cor(-1.0, 0.2), Cinzento);        // inside the period-2 disc
    EXPECT_EQ(Cor(0.5, 1.0), Branco);           // far outside
    EXPECT_EQ(Cor(0.37, 0.2, 1, 1), Cinzento);  // the earlier points are gone
    EXPECT_EQ(Cor(-1.2, 0), Preto);
    EXPECT_EQ(Texto("Contador1"), "1");
    EXPECT_EQ(F().IniciadoComplexo, 1);
    const QImage fundo = C<tk::PictureBox>("Picture3")->Image();
    EXPECT_EQ(C<tk::PictureBox>("Picture3")->Point(-0.2, 0.3), Cinzento);
    Clicar("Command2");
    EXPECT_EQ(Texto("Contador1"), "2");

    // "Iniciar" clears the picture; the stored background stays.
    Clicar("DesenharEixos");
    EXPECT_EQ(Cor(-0.2, 0.3), Branco);
    EXPECT_EQ(C<tk::PictureBox>("Picture3")->Image(), fundo);

    // A click (any button) brings it back, restarts the orbit from the point
    // clicked and writes c with three decimals.
    tk::PictureBox* p = Área();
    const int px = 400, py = 250;
    const double X = p->UnidadeX(px), Y = p->UnidadeY(py);
    ClicarÁrea(px, py, Qt::RightButton);
    EXPECT_EQ(Cor(-0.2, 0.3), Cinzento);
    EXPECT_EQ(Cor(X, Y, 1, 1), VermelhoClaro);
    EXPECT_EQ(Cor(0, 0, 1, 1), VermelhoClaro);
    EXPECT_EQ(Texto("a"), QString::number(std::nearbyint(X * 1000) / 1000));
    EXPECT_EQ(Texto("b"), QString::number(std::nearbyint(Y * 1000) / 1000));
    EXPECT_EQ(Textos({"Contador1", "c", "d", "Módulo1", "Módulo2", "Índice1", "Índice2"}),
              QStringList({"0", "", "", "", "", "2", "2"}));
    Clicar("Command2");
    EXPECT_EQ(Texto("Contador1"), "1");
}

TEST_F(Orbitas, CliqueComOAutoEmCursoRecomeçaSemPararOTemporizador) {
    Clicar("DesenharEixos");
    Clicar("Automático");
    Esperar(250);
    ClicarÁrea(331, 331);
    EXPECT_TRUE(Temporizador()->isActive());
    EXPECT_EQ(Texto("Contador1"), "0");
    EsperarPassos(1);
    Clicar("AcabarAuto");
    EXPECT_GE(Texto("Contador1").toInt(), 1);
    EXPECT_TRUE(Mensagens().empty());
}

TEST_F(Orbitas, CopiarPõeAÁreaNaÁreaDeTransferência) {
    Clicar("IniciarCoseno");
    Clicar("Command1");
    for (const char* copiar : {"Command7", "Command6", "Command5"}) {
        QGuiApplication::clipboard()->clear();
        Clicar(copiar);
        const QImage copiada = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copiada.convertToFormat(QImage::Format_RGB32),
                  Área()->Image().convertToFormat(QImage::Format_RGB32))
            << copiar;
    }
}

TEST_F(Orbitas, FecharAJanelaPáraOAuto) {
    // The design goes later, but its timer must not step the new one.
    Clicar("DesenharEixos");
    Clicar("Automático");
    Escolher("Form3", QString::fromUtf8("FecharPágina"));
    tk::Janela<Form3>().Show();
    Esperar(300);
    EXPECT_EQ(Texto("Contador1"), "0");
    EXPECT_FALSE(Temporizador()->isActive());
    EXPECT_TRUE(Mensagens().empty());
}

TEST_F(Orbitas, JanelaCriadaDeNovoVoltaAoInício) {
    Clicar("IniciarCoseno");
    Clicar("Command1");
    Clicar("DesenharEixos");
    Clicar("Command2");
    Escolher("Form3", QString::fromUtf8("FecharPágina"));
    Eventos();
    tk::Janela<Form3>().Show();
    EXPECT_EQ(Textos({"Ângulo", "Label2", "Contador", "a", "c", "Contador1"}),
              QStringList({"55", "Valor inicial de x:", "0", "0.37", "", "0"}));
    EXPECT_FALSE(F().IniciadoCoseno);
    EXPECT_EQ(F().IniciadoComplexo, 0);
    EXPECT_EQ(F().ValorActual, 0);
    EXPECT_EQ(F().ÚltimoMódulo, 0);
}

TEST_F(Orbitas, CliqueNasCoordenadasDeUmaÓrbitaReal) {
    // The click reads the position in the cos(x) orbit's coordinates, paints
    // the stored background with its corner at that system's (-1.6, 1.3), so
    // that the old drawing stays at the right, and plots c at the same
    // numbers in the complex plane.
    Clicar("IniciarCoseno");
    for (int i = 0; i < 5; ++i) Clicar("Command1");
    tk::PictureBox* p = Área();
    const int pontoX = static_cast<int>(std::lrint(p->PixelX(F().ValorActual)));
    const int pontoY = static_cast<int>(std::lrint(p->PixelY(0))) - 2;
    const double X = p->UnidadeX(100), Y = p->UnidadeY(200);
    // The shifted background ends left of the dot.
    ASSERT_GT(pontoX, std::lrint(p->PixelX(-1.6)) + p->LarguraInterior());
    ASSERT_NEAR(X, -1.1 + 100 * 2.2 / p->LarguraInterior(), 1e-9);
    ClicarÁrea(100, 200);
    EXPECT_EQ(Texto("a"), QString::number(std::nearbyint(X * 1000) / 1000));
    EXPECT_EQ(Texto("b"), QString::number(std::nearbyint(Y * 1000) / 1000));
    EXPECT_EQ(p->ScaleLeft(), -1.6);
    EXPECT_EQ(Cor(X, Y, 1, 1), VermelhoClaro);
    EXPECT_EQ(p->Point(p->UnidadeX(pontoX), p->UnidadeY(pontoY)), VermelhoClaro);
    EXPECT_EQ(F().IniciadoComplexo, 1);
    EXPECT_TRUE(F().IniciadoCoseno);
}
