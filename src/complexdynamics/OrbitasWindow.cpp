/*
 * Builds and drives a window of orbits. Two frames step the orbits of cos(x) and sqr(x) along a
 * number line, and a third steps z -> z^2 + c in the complex plane, either by button or on a 100
 * ms timer, optionally over a grey Mandelbrot background. Three picture boxes share one place:
 * Picture1 is the visible drawing, Picture2 shows progress while the background is scanned, and
 * Picture3 keeps that background so it can be pasted back. The Iniciado flags, set by the start
 * buttons and cleared by EixoReal, gate the step buttons. The complex orbit's state is kept as the
 * text of the counter, the labels c and d and the fields a and b, and each step reads that text
 * back.
 */
#include "complexdynamics/OrbitasWindow.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <cmath>
#include <optional>

#include "complexdynamics/EscapeTime.h"
#include "complexdynamics/Orbitas.h"
#include "evaluator/clsEquation.h"
#include "palettes/Cores.h"
#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Clipboard.h"
#include "toolkit/Mensagens.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Programa.h"
#include "toolkit/Twips.h"
#include "toolkit/core/Numeros.h"

namespace {

const QString TítuloÓrbitas = QStringLiteral("Órbitas");
const QString TítuloInfinito = QStringLiteral("ÒRBITAS");
// CR LF pairs, joined into the message texts to leave blank lines between their parts.
const QString QuebraLinha = QStringLiteral("\r\n");

const CorRGB CinzentoFundo = RGB(209, 211, 219);
// Branco is painted over the previous orbit dot to erase it before the new dot goes in.
const CorRGB Branco = Cores16[15];
const CorRGB VermelhoClaro = Cores16[12];

// The complex plane on the drawing area: (-1.6, 1.3)-(0.6, -1.3).
constexpr double PlanoEsquerda = -1.6, PlanoTopo = 1.3, PlanoDireita = 0.6, PlanoFundo = -1.3;

// A step of the complex orbit that cannot go on: its error's description.
struct FalhaPasso {
    QString descrição;
};

QString Texto(double x) {
    return QString::fromStdString(tk::TextoNúmero(x));
}
QString TextoImpresso(double x) {
    return QString::fromStdString(tk::TextoNúmeroImpresso(x));
}

// The number a text box or label holds, as a conversion from text reads it:
// blanks around it, "." as the decimal point, an exponent allowed; anything
// else (an empty text included) is a conversion error.
double Número(const QString& texto) {
    // Text that is not a number throws FalhaPasso with the evaluator's standard type-mismatch
    // description; PassoComplexo catches it and reports the orbit as going to infinity.
    const auto v = tk::NúmeroDoTexto(texto.toStdString());
    if (!v)
        throw FalhaPasso{QString::fromStdString(
            ErroInterpretador::DescriçãoPadrão(ErroNúmero::TipoIncompatível))};
    return *v;
}

// Raised for any value too large to compute or plot, with the standard capacity-exceeded
// description, and caught in PassoComplexo like any other failed step.
[[noreturn]] void Transbordo() {
    throw FalhaPasso{
        QString::fromStdString(ErroInterpretador::DescriçãoPadrão(ErroNúmero::CapacidadeExcedida))};
}

// Text with its top left corner at (x, y).
void Imprimir(tk::PictureBox& p, double x, double y, const QString& texto) {
    p.CurrentX(x);
    p.CurrentY(y);
    p.Print(texto);
}

// A point of the orbit: its coordinates must be plottable numbers.
void Ponto(tk::PictureBox& p, double x, double y, CorRGB cor) {
    // 3.4028235e38 is the largest single-precision value. A coordinate above it, or NaN (for which
    // the negated comparison fails), is reported as overflow instead of being plotted.
    constexpr double MáximoSimples = 3.4028235e38;
    if (!(std::fabs(x) <= MáximoSimples && std::fabs(y) <= MáximoSimples)) Transbordo();
    p.PSet(x, y, cor);
}

// A counter: light grey, blue bold figures, a single border, centred.
QLabel* Contagem(QWidget* pai, const char* nome, int left, int top) {
    auto* l = new QLabel("0", pai);
    l->setObjectName(QString::fromUtf8(nome));
    tk::Colocar(l, left, top, 495, 315);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(p);
    plot::Fonte(l, "MS Sans Serif", 9.75, true);
    return l;
}

// A value cell of the complex frame: flat, centred, in a text field's colours.
QLabel* Célula(QWidget* pai, const char* nome, const char* texto, int left, int top) {
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    l->setObjectName(QString::fromUtf8(nome));
    tk::Colocar(l, left, top, 855, 255);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    // Takes the palette's Base and Text roles so the read-only label looks like an edit field next
    // to the real ones.
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    p.setColor(QPalette::WindowText, p.color(QPalette::Text));
    l->setPalette(p);
    plot::Fonte(l, "MS Sans Serif", 8.25, false);
    return l;
}

// Writes a text box as the program does: the start of the text in view.
void Escrever(QLineEdit* e, const QString& texto) {
    e->setText(texto);
    // Without this the cursor would sit at the end, and a long number would show only its last
    // digits.
    e->setCursorPosition(0);
}

// ---------------------------------------------------------------- button pictures

enum class Desenho { Eixos, Calcular, Auto, Terminar, Mandelbrot };

QPixmap Imagem(Desenho qual) {
    // Each picture is drawn into a transparent 24 by 24 pixmap, so the button's own background
    // shows around it.
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (qual) {
        case Desenho::Eixos: {
            p.setPen(QPen(QColor(0, 0, 128), 1.5));
            p.drawLine(QPointF(2, 15), QPointF(22, 15));
            p.drawLine(QPointF(8, 22), QPointF(8, 2));
            p.drawLine(QPointF(19, 12), QPointF(22, 15));
            p.drawLine(QPointF(19, 18), QPointF(22, 15));
            p.drawLine(QPointF(5, 5), QPointF(8, 2));
            p.drawLine(QPointF(11, 5), QPointF(8, 2));
            p.setPen(QPen(QColor(255, 0, 0), 1.5));
            QPainterPath curva;
            curva.moveTo(3, 19);
            curva.cubicTo(8, 3, 14, 3, 21, 9);
            p.drawPath(curva);
            break;
        }
        case Desenho::Calcular: {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(192, 192, 192));
            p.drawRoundedRect(QRectF(4.5, 1.5, 15, 21), 2, 2);
            p.setBrush(QColor(200, 255, 200));
            p.drawRect(QRectF(6.5, 3.5, 11, 5));
            p.setBrush(Qt::white);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) p.drawRect(QRectF(6.5 + 4 * j, 10.5 + 4 * i, 3, 3));
            break;
        }
        case Desenho::Auto: {
            p.setPen(QPen(QColor(0, 96, 0), 1));
            p.setBrush(QColor(0, 192, 0));
            p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(20, 12), QPointF(6, 21)}));
            break;
        }
        case Desenho::Terminar: {
            p.setPen(QPen(QColor(128, 0, 0), 1));
            p.setBrush(QColor(224, 0, 0));
            p.drawRoundedRect(QRectF(4.5, 4.5, 15, 15), 2, 2);
            break;
        }
        case Desenho::Mandelbrot: {
            // A small picture of the set itself, drawn with the shared loop.
            p.setRenderHint(QPainter::Antialiasing, false);
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x) {
                    // Maps the 24 pixels onto real parts -2.1 to 0.7 and imaginary parts 1.3 to
                    // -1.3; for example x = 23 gives -2.1 + 2.8 = 0.7.
                    const double cr = -2.1 + x * 2.8 / 23, ci = 1.3 - y * 2.6 / 23;
                    const int n =
                        dinamica::ContagemMandelbrot(dinamica::VarianteMandel::Normal, cr, ci, 30);
                    // A count of 30 means no escape within the limit and is painted dark blue;
                    // counts from 5 to 29 are painted light blue; faster escapes stay transparent.
                    if (n == 30)
                        p.setPen(QColor(0, 0, 128));
                    else if (n > 4)
                        p.setPen(QColor(0, 160, 255));
                    else
                        continue;
                    p.drawPoint(x, y);
                }
            break;
        }
    }
    return pm;
}

// A picture button of this window: the shared button with a picture of its own.
QToolButton* Botão(QWidget* pai, const char* nome, const char* legenda, Desenho imagem,
                   const char* dica, int left, int top) {
    // The shared button comes with a generic drawing icon, which is then replaced by this window's
    // own picture.
    QToolButton* b =
        plot::NovoBotão(pai, nome, legenda, plot::Ícone::Desenhar, left, top, 675, 675, dica);
    b->setIcon(QIcon(Imagem(imagem)));
    return b;
}

QToolButton* BotãoCopiar(QWidget* pai, const char* nome, int left, int top) {
    return plot::NovoBotão(pai, nome, "Copiar", plot::Ícone::Copiar, left, top, 675, 675,
                           "Copiar o gráfico.");
}

}  // namespace

// ---------------------------------------------------------------- design

void Form3::ConstruirControlos(QWidget& área) {
    QLabel* título = plot::NovoRótulo(&área, "Label1", "ÓRBITAS", 3900, 0);
    plot::Fonte(título, "Comic Sans MS", 24, true);
    plot::CorTexto(título, RGB(255, 0, 0));
    // Resized after the font change so that the large bold title is not clipped.
    título->adjustSize();

    // The drawing area, its progress view and the stored background; the
    // set-up places the last two over the first.
    auto pintura = [&](const char* nome) {
        auto* p = new tk::PictureBox(&área, QString::fromUtf8(nome));
        tk::Colocar(p, 60, 660, 10000, 10000);
        p->ScaleMode(tk::EscalaPixels);
        QFont f("MS Sans Serif");
        f.setPointSizeF(8.25);
        p->Fonte(f);
        return p;
    };
    // Creation order sets the stacking among siblings (later ones are drawn on top), so Picture2
    // lies over Picture1, which lies over Picture3.
    Picture3 = pintura("Picture3");
    Picture1 = pintura("Picture1");
    Picture2 = pintura("Picture2");
    // Only Picture1 takes clicks; a click there picks the complex c and restarts the orbit from
    // it.
    QObject::connect(
        Picture1, &tk::PictureBox::MouseDown, Picture1,
        [this](int bt, int sh, double x, double y) { Picture1_MouseDown(bt, sh, x, y); });

    Timer1 = new QTimer(&área);
    Timer1->setObjectName("Timer1");
    // 100 ms between automatic steps of the complex orbit.
    Timer1->setInterval(100);
    QObject::connect(Timer1, &QTimer::timeout, Timer1, [this] { Timer1_Timer(); });

    // The button is the connection's context, so the connection is removed when the button is
    // deleted along with the design.
    auto ligar = [this](QToolButton* b, void (Form3::*handler)()) {
        QObject::connect(b, &QToolButton::clicked, b, [this, handler] { (this->*handler)(); });
    };

    // Frames of the real orbits: the same controls, each with its own names.
    struct FrameReal {
        const char *frame, *legenda, *rótulo, *campo, *iniciar, *calcular, *copiar, *rótuloContador,
            *contador;
        int top;
        void (Form3::*iniciarClick)();
        void (Form3::*calcularClick)();
        void (Form3::*copiarClick)();
        QPointer<QLabel>* rótuloValor;
        QPointer<QLineEdit>* campoValor;
        QPointer<QLabel>* contadorValor;
    };
    // The two real frames differ only in names, position, handlers and which members receive the
    // label, field and counter.
    const FrameReal reais[] = {
        {"Frame1", "Órbita de cos(x)", "Label2", "Ângulo", "IniciarCoseno", "Command1", "Command7",
         "Label8", "Contador", 540, &Form3::IniciarCoseno_Click, &Form3::Command1_Click,
         &Form3::Command7_Click, &Label2, &Ângulo, &Contador},
        {"Frame5", "Órbita de sqr(x)", "Label32", "Raiz", "Command9", "Command8", "Command6",
         "Label31", "Contador2", 3480, &Form3::Command9_Click, &Form3::Command8_Click,
         &Form3::Command6_Click, &Label32, &Raiz, &Contador2},
    };
    for (const FrameReal& r : reais) {
        QGroupBox* f = plot::NovaMoldura(&área, r.frame, r.legenda, 10140, r.top, 4995, 1935);
        *r.rótuloValor = plot::NovoRótulo(f, r.rótulo, "Valor inicial de x:", 960, 540);
        *r.campoValor = plot::NovoCampo(f, r.campo, "55", 2460, 480, 615, 315);
        ligar(Botão(f, r.iniciar, "Iniciar", Desenho::Eixos, "Formata a janela de desenho.", 180,
                    1020),
              r.iniciarClick);
        ligar(Botão(f, r.calcular, "Calcular", Desenho::Calcular, "Calcula o valor dos termos.",
                    1020, 1020),
              r.calcularClick);
        ligar(BotãoCopiar(f, r.copiar, 3240, 1020), r.copiarClick);
        plot::NovoRótulo(f, r.rótuloContador, "Contador", 4125, 1080);
        *r.contadorValor = Contagem(f, r.contador, 4200, 1380);
    }

    // The complex frame: three rows z0, z1 = c and the current z.
    QGroupBox* f2 =
        plot::NovaMoldura(&área, "Frame2", "Órbita de um complexo", 10140, 6660, 4995, 3975);
    struct Sinal {
        const char *nome, *texto;
        int left, top;
    };
    // Letters, signs and modulus bars, each followed by its subscript (if any)
    // so that the subscript lies over it.
    const Sinal sinais[] = {
        {"Label5", "z   =", 120, 480},       {"Label23", "+", 1560, 480},
        {"Label24", "i", 2580, 480},         {"Label25", "| z   | =", 3120, 480},
        {"Label3", "z", 120, 930},           {"Label16", "=", 420, 960},
        {"Label4", "+", 1560, 960},          {"Label12", "i", 2580, 960},
        {"Label30", "| z   | =", 3120, 960}, {"Label13", "z", 120, 1380},
        {"Label18", "=", 540, 1440},         {"Label14", "+", 1560, 1440},
        {"Label15", "i", 2580, 1440},        {"Label29", "| z     | =", 3120, 1440},
    };
    // Each letter is created before its subscript from the next loop, so the subscript is drawn
    // above it.
    for (const Sinal& s : sinais) {
        QLabel* l = plot::NovoRótulo(f2, s.nome, s.texto, s.left, s.top);
        plot::Fonte(l, "MS Sans Serif", 9.75, true);
        l->adjustSize();
    }
    const struct {
        const char *nome, *texto;
        int left, top;
        double pontos;
    } índices[] = {
        {"Label10", "0", 240, 600, 6},     {"Label27", "0", 3360, 660, 6},
        {"Label11", "1", 240, 1080, 6.75}, {"Label28", "1", 3360, 1080, 6.75},
        {"Índice1", "2", 240, 1560, 6.75}, {"Índice2", "2", 3360, 1620, 6.75},
    };
    for (const auto& i : índices) {
        QLabel* l = plot::NovoRótulo(f2, i.nome, i.texto, i.left, i.top);
        plot::Fonte(l, "MS Serif", i.pontos, true);
        l->adjustSize();
    }
    // The loop keeps no pointers, so the two subscripts that change with the step count are found
    // again by object name.
    Índice1 = f2->findChild<QLabel*>("Índice1");
    Índice2 = f2->findChild<QLabel*>("Índice2");

    Célula(f2, "Label6", "0", 720, 480);
    Célula(f2, "Label7", "0", 1680, 480);
    Célula(f2, "Label26", "0", 4020, 480);
    a = plot::NovoCampo(f2, "a", "0.37", 720, 960, 855, 285);
    a->setToolTip("Escreva aqui a parte real do complexo.");
    b = plot::NovoCampo(f2, "b", "0.2", 1680, 945, 855, 285);
    b->setToolTip("Escreva aqui a parte imaginária do complexo.");
    Módulo1 = Célula(f2, "Módulo1", "", 4020, 960);
    c = Célula(f2, "c", "", 720, 1440);
    d = Célula(f2, "d", "", 1680, 1440);
    Módulo2 = Célula(f2, "Módulo2", "", 4020, 1440);
    // The cells created after the subscripts would cover them; raising puts the subscripts back on
    // top.
    for (QLabel* l : {Índice1, Índice2}) l->raise();

    ligar(Botão(f2, "DesenharEixos", "Iniciar", Desenho::Eixos, "Formata a janela de desenho.", 300,
                2160),
          &Form3::DesenharEixos_Click);
    ligar(Botão(f2, "Command2", "Calcular", Desenho::Calcular, "Calcula o valor dos termos.", 1080,
                2160),
          &Form3::Command2_Click);
    ligar(Botão(f2, "Automático", "Auto", Desenho::Auto, "Inicia a geração automaticamente.", 3180,
                2160),
          &Form3::Automático_Click);
    ligar(Botão(f2, "AcabarAuto", "Terminar", Desenho::Terminar, "Termina a geração automática.",
                3960, 2160),
          &Form3::AcabarAuto_Click);
    Contador1 = Contagem(f2, "Contador1", 4020, 2820);
    // Hidden, yet its text still counts the steps and decides whether the next step is the first.
    Contador1->hide();
    ligar(Botão(f2, "Mandelbrot", "Desenhar", Desenho::Mandelbrot,
                "Coloca em fundo o conjunto de Mandelbrot.", 300, 3060),
          &Form3::Mandelbrot_Click);
    ligar(BotãoCopiar(f2, "Command5", 3960, 3060), &Form3::Command5_Click);
}

void Form3::Form_Load() {
    // Picture2 gets no AutoRedraw because it only shows the scan while it runs; Picture1 and
    // Picture3 keep what is drawn on them.
    for (tk::PictureBox* p : {Picture1, Picture2, Picture3}) tk::Colocar(p, 60, 660, 10000, 10000);
    Picture1->show();
    Picture2->hide();
    Picture3->hide();
    Picture1->AutoRedraw(true);
    Picture2->AutoRedraw(false);
    Picture3->AutoRedraw(true);
    IniciadoCoseno = false;
    IniciadoRaiz = false;
    // 0 means the complex axes are not drawn yet; a button step refuses to run until they are.
    IniciadoComplexo = 0;
    // A window created again starts from the values it had at creation.
    ValorActual = 0;
    ZReal = ZImag = ZRealNovo = ZImagNovo = 0;
    ÚltimoMódulo = 0;
}

void Form3::Form_Unload() {
    // The old design is deleted later; its timer must not tick into the
    // design that replaces it.
    if (Timer1) Timer1->stop();
}

void Form3::Mensagem(const QString& texto, const QString& título) {
    // The timer is stopped so that no tick fires another step or message while this one is shown.
    // The QPointer lets the restart be skipped if the timer was deleted in the meantime.
    QPointer<QTimer> temporizador = Timer1;
    const bool aCorrer = temporizador && temporizador->isActive();
    if (aCorrer) temporizador->stop();
    tk::MsgBox(texto, tk::Ícone::Informação, título);
    if (aCorrer && temporizador) temporizador->start();
}

// ---------------------------------------------------------------- real orbits

void Form3::EixoReal(double esquerda, double topo, double direita, double fundo, double de,
                     double até) {
    // Setting up either real orbit stops the automatic complex steps and clears all three start
    // flags, so only the orbit just set up can step.
    Timer1->stop();
    IniciadoComplexo = 0;
    IniciadoCoseno = false;
    IniciadoRaiz = false;
    Picture1->Cls();
    Picture1->AutoRedraw(true);
    Picture1->DrawWidth(1);
    // Scale takes left, top, right and bottom in user units; the axis line then spans the values
    // de to até at y = 0.
    Picture1->Scale(esquerda, topo, direita, fundo);
    Picture1->Line(de, 0, até, 0);
    // Width 3 is left for the tick dots that the caller draws next.
    Picture1->DrawWidth(3);
}

void Form3::IniciarCoseno_Click() {
    // A square from -1.1 to 1.1: every cosine lies in [-1, 1], with a margin.
    EixoReal(-1.1, 1.1, 1.1, -1.1, -1.05, 1.05);
    for (double x : {-1.0, 0.0, 1.0}) Picture1->PSet(x, 0);
    // The labels take the area's current font: the design's, or the one that
    // the sqr(x) start or the complex axes set last.
    Imprimir(*Picture1, -1.03, -0.02, "-1");
    Imprimir(*Picture1, -0.03, -0.02, TextoImpresso(0));
    Imprimir(*Picture1, 0.97, -0.02, TextoImpresso(1));
    IniciadoCoseno = true;
    Contador->setText("0");
}

void Form3::Command9_Click() {
    // x runs from -1 to 21 so that the ticks 0 to 20 fit with room for their labels.
    EixoReal(-1, 1, 21, -1, -0.5, 20.5);
    QFont f = Picture1->Fonte();
    f.setBold(true);
    f.setFamily("MS Serif");
    f.setPointSizeF(6);
    Picture1->Fonte(f);
    // 21 ticks, each labelled just left of and below its dot in the 6 pt bold font set above.
    for (int k = 0; k <= 20; ++k) {
        Picture1->PSet(k, 0);
        Imprimir(*Picture1, k - 0.2, -0.025, TextoImpresso(k));
    }
    IniciadoRaiz = true;
    Contador2->setText("0");
}

void Form3::Command1_Click() {
    PassoReal(Órbita::Coseno);
}
void Form3::Command8_Click() {
    PassoReal(Órbita::Raiz);
}

void Form3::PassoReal(Órbita qual) {
    const bool coseno = qual == Órbita::Coseno;
    QLineEdit* campo = coseno ? Ângulo : Raiz;
    if (!(coseno ? IniciadoCoseno : IniciadoRaiz)) {
        Mensagem("É necessário clicar antes na tecla [Iniciar].", TítuloÓrbitas);
        return;
    }
    // A blank field gets its own message, separate from the evaluator's errors, and the focus goes
    // to it.
    if (campo->text().trimmed().isEmpty()) {
        Mensagem(coseno ? "Tem de indicar o valor inicial do ângulo."
                        : "Tem de indicar o valor inicial.",
                 TítuloÓrbitas);
        campo->setFocus();
        return;
    }

    double v;
    try {
        // The text is evaluated as an expression with x bound to 0, so entries such as pi/3 are
        // accepted; evaluator errors arrive as ErroInterpretador and are shown as messages.
        clsEquation equação;
        equação.Equation(campo->text().toStdString());
        equação.Var("x", 0);
        equação.Solve();
        v = equação.Solution();
    } catch (const ErroInterpretador& e) {
        Mensagem(QString::fromStdString(e.Descrição()), TítuloÓrbitas);
        return;
    }
    // The field gets the value, so that pi/3 is replaced by its number. Fields
    // that the evaluator reads again are written without an exponent, which
    // it would not read as one.
    Escrever(campo, QString::fromStdString(tk::TextoNúmeroSemExpoente(v)));

    dinamica::PassoReal passo;
    if (coseno) {
        // For example, with the start value 55, cos(55 rad) is about 0.0221: the dot goes to that
        // point, and the field gets it rounded to 6 decimals.
        passo = dinamica::PassoCoseno(v);
    } else {
        const auto raiz = dinamica::PassoRaiz(v);
        if (!raiz) {
            Mensagem("O valor inicial de x não pode ser negativo.", TítuloÓrbitas);
            return;
        }
        passo = *raiz;
    }

    // The white dot erases the last one, which may cut the axis and a tick:
    // both are drawn again over the new dot.
    Picture1->DrawWidth(7);
    // ValorActual holds the last dot, starting at 0 after load, so the first step erases over the
    // origin.
    Picture1->PSet(ValorActual, 0, Branco);
    Picture1->PSet(passo.ponto, 0, VermelhoClaro);
    Picture1->DrawWidth(1);
    // The cosine axis is drawn again at once; the root axis is drawn after its 0 tick, further
    // down.
    if (coseno) Picture1->Line(-1.05, 0, 1.05, 0);
    ValorActual = passo.ponto;
    Escrever(campo, QString::fromStdString(tk::TextoNúmeroSemExpoente(passo.campo)));
    Picture1->DrawWidth(3);
    if (coseno) {
        for (double x : {-1.0, 0.0, 1.0}) Picture1->PSet(x, 0);
    } else {
        // For sqr(x), only the 0 tick is redrawn before the axis line.
        Picture1->PSet(0, 0);
        Picture1->DrawWidth(1);
        Picture1->Line(-0.5, 0, 20.5, 0);
    }
    QLabel* contador = coseno ? Contador : Contador2;
    // The counter's text is parsed back and incremented, so it keeps counting until a start button
    // resets it to 0.
    contador->setText(Texto(tk::Val(contador->text().toStdString()) + 1));
    (coseno ? Label2 : Label32)->setText("Valor actual de x:");
    (coseno ? Label2 : Label32)->adjustSize();
}

// ---------------------------------------------------------------- copy

void Form3::CopiarGráfico() {
    // Clears the clipboard, then puts in the image of Picture1 only. All three copy buttons copy
    // the same picture, whichever orbit is shown.
    tk::Clipboard::Clear();
    tk::Clipboard::SetData(Picture1->Image());
}

void Form3::Command5_Click() {
    CopiarGráfico();
}
void Form3::Command6_Click() {
    CopiarGráfico();
}
void Form3::Command7_Click() {
    CopiarGráfico();
}

// ---------------------------------------------------------------- complex orbit

void Form3::DesenharEixosComplexos() {
    tk::PictureBox& p = *Picture1;
    p.Scale(PlanoEsquerda, PlanoTopo, PlanoDireita, PlanoFundo);
    p.DrawWidth(1);
    // Axes leave room at the ends for the arrowheads drawn below and the x and y letters.
    p.Line(-1.53, 0, 0.55, 0);
    p.Line(0, 1.2, 0, -1.2);
    QFont f = p.Fonte();
    f.setBold(true);
    p.Fonte(f);
    // Tick labels use 6 pt bold MS Serif; the font is set again on each pass, which has the same
    // effect as setting it once.
    for (double x : {-1.5, -1.0, -0.5, 0.0, 0.5}) {
        p.Line(x, 0.01, x, -0.01);
        f.setFamily("MS Serif");
        f.setPointSizeF(6);
        p.Fonte(f);
        Imprimir(p, x - 0.03, -0.03, TextoImpresso(x));
    }
    for (double y : {-1.0, 0.0, 1.0}) p.Line(-0.01, y, 0.01, y);
    Imprimir(p, -0.05, 1, "i");
    Imprimir(p, -0.05, -1, "-i");
    p.Line(0.53, 0.02, 0.55, 0);
    p.Line(0.53, -0.02, 0.55, 0);
    p.Line(-0.02, 1.18, 0, 1.2);
    p.Line(0.02, 1.18, 0, 1.2);
    // This 8 pt bold font remains on Picture1, and the cosine start later prints its labels in it.
    f.setPointSizeF(8);
    p.Fonte(f);
    Imprimir(p, -0.04, 1.24, "y");
    Imprimir(p, 0.57, -0.03, "x");
    IniciadoComplexo = 1;
}

void Form3::LimparLinhasComplexo() {
    Contador1->setText("0");
    // Emptying c and d and setting the counter to 0 makes the next step start again from a and b.
    for (QLabel* l : {Módulo1, Módulo2, c, d}) l->clear();
    Índice1->setText("2");
    Índice2->setText("2");
}

void Form3::DesenharEixos_Click() {
    Timer1->stop();
    Picture2->hide();
    Picture1->show();
    // The scale is set before Cls so that the cleared area and the axes use the plane's
    // coordinates.
    Picture1->Scale(PlanoEsquerda, PlanoTopo, PlanoDireita, PlanoFundo);
    Picture1->Cls();
    Picture1->AutoRedraw(true);
    LimparLinhasComplexo();
    IniciadoComplexo = 1;
    DesenharEixosComplexos();
}

void Form3::Command2_Click() {
    PassoComplexo(true);
}

void Form3::Timer1_Timer() {
    PassoComplexo(false);
}

void Form3::Automático_Click() {
    // Starts the timer only if it is idle, then steps once at once, so the first point appears
    // without waiting 100 ms.
    if (!Timer1->isActive()) Timer1->start();
    Timer1_Timer();
}

void Form3::AcabarAuto_Click() {
    Timer1->stop();
}

void Form3::PassoComplexo(bool doBotão) {
    // Only button steps check for the axes; timer steps skip this check.
    if (doBotão && IniciadoComplexo == 0) {
        Mensagem("É necessário clicar antes na tecla [Iniciar].", TítuloÓrbitas);
        return;
    }
    try {
        Picture1->DrawWidth(4);
        // A counter of 0 marks the first step since the axes were drawn or the area was clicked.
        if (tk::Val(Contador1->text().toStdString()) == 0) {
            // The first step plots z1 = c and z0 = 0.
            ZReal = Número(a->text());
            ZImag = Número(b->text());
            Ponto(*Picture1, ZReal, ZImag, VermelhoClaro);
            Ponto(*Picture1, 0, 0, VermelhoClaro);
        } else {
            // Later steps go on from z as shown, rounded.
            ZReal = Número(c->text());
            ZImag = Número(d->text());
            // The subscripts of the third row's z and of its modulus follow the step count: 2,
            // then 3, and so on.
            Índice1->setText(Texto(tk::Val(Índice1->text().toStdString()) + 1));
            Índice2->setText(Texto(tk::Val(Índice2->text().toStdString()) + 1));
            Índice1->adjustSize();
            Índice2->adjustSize();
        }
        // c is read again: an edit of a or b takes effect at the next step.
        const double ca = Número(a->text()), cb = Número(b->text());
        const dinamica::PassoComplexo passo = dinamica::PassoOrbitaComplexa(ZReal, ZImag, ca, cb);
        // ZRealNovo keeps its old value when the new real part is not finite, just before the
        // overflow is raised.
        if (std::isfinite(passo.zr)) ZRealNovo = passo.zr;
        // ForaDoAlcance raises nothing here; it reaches Ponto, whose size test throws the same
        // error.
        if (passo.falha == dinamica::FalhaÓrbita::Transbordo) Transbordo();
        ZImagNovo = passo.zi;
        Ponto(*Picture1, ZRealNovo, ZImagNovo, VermelhoClaro);
        // The counter advances only once the new point has been plotted.
        Contador1->setText(Texto(tk::Val(Contador1->text().toStdString()) + 1));
        const double móduloC = dinamica::MóduloArredondado(ca, cb);
        if (!std::isfinite(móduloC)) Transbordo();
        Módulo1->setText(Texto(móduloC));
        Módulo2->setText(Texto(passo.módulo));
        // With c = 0.37 + 0.2i, the first step gives zr = 0.1369 - 0.04 + 0.37 = 0.4669 and zi =
        // 0.148 + 0.2 = 0.348, shown as 0.467 and 0.348; the next step starts from these rounded
        // values.
        c->setText(Texto(passo.zrMostrado));
        d->setText(Texto(passo.ziMostrado));
        // Only button steps record the modulus, which the failure message then reports.
        if (doBotão) ÚltimoMódulo = Número(Módulo2->text());
    } catch (const FalhaPasso& falha) {
        const QString início =
            "A órbita deste ponto tende para infinito." + QuebraLinha + QuebraLinha;
        // A button step's message adds the last modulus that a button step recorded; a timer
        // step's message omits it.
        if (doBotão) {
            Mensagem(início + falha.descrição + QuebraLinha + QuebraLinha + Texto(ÚltimoMódulo),
                     TítuloInfinito);
        } else {
            // The timer stops before its message, so that no tick runs under it.
            Timer1->stop();
            Mensagem(início + falha.descrição, TítuloInfinito);
        }
    }
}

void Form3::Picture1_MouseDown(int, int, double X, double Y) {
    LimparLinhasComplexo();
    IniciadoComplexo = 1;
    // Pasting the stored background erases the orbit drawn so far; the axes are then drawn again
    // on top.
    ReporFundoMandelbrot();
    DesenharEixosComplexos();
    Picture1->DrawWidth(4);
    Picture1->PSet(0, 0, VermelhoClaro);
    Picture1->PSet(X, Y, VermelhoClaro);
    // X and Y arrive in plane units, since Picture1's scale is the plane, and are rounded to 3
    // decimals as the new c.
    Escrever(a, Texto(tk::ArredondarCasas(X, 3)));
    Escrever(b, Texto(tk::ArredondarCasas(Y, 3)));
}

void Form3::ReporFundoMandelbrot() {
    // Picture3's image is pasted with its top left corner at the plane's top left corner, covering
    // Picture1 with the background.
    Picture1->PaintPicture(Picture3->Image(), PlanoEsquerda, PlanoTopo);
}

void Form3::Mandelbrot_Click() {
    Picture1->hide();
    Picture2->show();
    // Hourglass cursor for the whole scan, which runs without returning to the event loop.
    tk::Ampulheta(true);
    // All three boxes take the plane's scale so that the same X and Y land on the same pixel in
    // each.
    for (tk::PictureBox* p : {Picture1, Picture2, Picture3})
        p->Scale(PlanoEsquerda, PlanoTopo, PlanoDireita, PlanoFundo);

    // The scan does not yield: the progress view is repainted now and then
    // so that the points appear as they are found.
    const std::vector<double> xs = dinamica::ColunasFundo(), ys = dinamica::LinhasFundo();
    std::vector<bool> pintado;
    QElapsedTimer relógio;
    relógio.start();
    Picture2->DrawWidth(1);
    Picture3->DrawWidth(1);
    for (const double X : xs) {
        dinamica::ColunaFundo(X, ys, pintado);
        for (size_t i = 0; i < ys.size(); ++i)
            if (pintado[i]) {
                Picture2->PSet(X, ys[i], CinzentoFundo);
                Picture3->PSet(X, ys[i], CinzentoFundo);
            }
        // Repainting at most about every 40 ms shows progress without slowing the scan with a
        // repaint per column.
        if (relógio.elapsed() >= 40) {
            Picture2->repaint();
            relógio.restart();
        }
    }

    tk::Ampulheta(false);
    Picture1->show();
    Picture2->hide();
    // The background goes from Picture3 onto the visible Picture1, and the axes are drawn over it.
    ReporFundoMandelbrot();
    DesenharEixosComplexos();
}
