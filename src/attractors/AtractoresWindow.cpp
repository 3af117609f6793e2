/*
 * Builds and runs the attractors window. ConstruirControlos lays out every control in twips: the
 * picture box, a frame of twelve attractor options, an option frame for each attractor but the
 * butterfly (all stacked at one place), the limit and count boxes, and the colour and command
 * buttons. It then wires the options and buttons to Form16's handlers. Choosing an attractor shows
 * its frame alone and writes its default limits and count, and the spinners write preset rows
 * through per-spinner counters. Desenhar runs the drawing of the checked attractor, which loops an
 * atractores step, plots each point and stops when plot::Desenho::DoEvents returns true; the
 * XActual/YActual/ZActual fields carry the orbit between steps.
 */
#include "attractors/AtractoresWindow.h"

#include <QKeyEvent>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <thread>

#include "evaluator/clsEquation.h"
#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Mensagens.h"
#include "toolkit/Programa.h"
#include "toolkit/Twips.h"
#include "toolkit/core/Numeros.h"

using namespace plot;
namespace at = atractores;

namespace {

// Titles passed to Erro and LerLimites, so a failure is reported under the drawing it belongs to;
// the remaining drawings use the window's own title.
constexpr const char* TítuloLorenz = "Atractor de Lorenz";
constexpr const char* TítuloHenon = "Atractor de Henon";
constexpr const char* TítuloJanela = "Atractores";
// Kam yields after every orbit, and within a long orbit after this many points.
constexpr double PontosSemPausaKam = 1 << 18;

// A coefficient: its bold label, then its box right after it.
QLineEdit* Coeficiente(QWidget* pai, const char* rótulo, const char* nome, const char* texto,
                       int left, int top, int largura = 735) {
    // The label is placed 45 twips below the box's top, so the two rows are offset vertically
    // rather than sharing the same top.
    QLabel* l = NovoRótulo(pai, "", rótulo, left, top + 45);
    Fonte(l, "MS Sans Serif", 8.25, true);
    l->adjustSize();
    // The label's pixel width is turned back into twips so the box can follow it with a 45-twip
    // gap. For example, a 20-pixel label at left 240, with 15 twips per pixel, puts the box at 240
    // + 300 + 45 = 585.
    const int depois = left + l->width() * tk::TwipsPorPixel + 45;
    return NovoCampo(pai, nome, texto, depois, top, largura, 315);
}

// A horizontal bar whose values grow towards its left end. Laid out right to
// left, its thumb, arrows and trough do so. The left and right keys move the
// thumb the way they point (Qt's own reading of them under that layout is not
// the same in every version); the up keys and the wheel turned away lower the
// value: up is faster.
class BarraParaAEsquerda : public QScrollBar {
  public:
    explicit BarraParaAEsquerda(QWidget* pai) : QScrollBar(Qt::Horizontal, pai) {
        // Under a right-to-left layout the minimum sits at the right end, so value 6 is drawn at
        // the left. The inverted controls make the wheel and the up/down keys follow that same
        // reversed sense.
        setLayoutDirection(Qt::RightToLeft);
        setInvertedControls(true);
    }

  protected:
    // Left always adds one step, which moves the thumb towards the left end where the values are
    // higher; Right subtracts one. All other keys keep Qt's default handling.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Left)
            triggerAction(SliderSingleStepAdd);
        else if (e->key() == Qt::Key_Right)
            triggerAction(SliderSingleStepSub);
        else
            QScrollBar::keyPressEvent(e);
    }
};

// A speed bar: 6 at the left end, 0 at the right, steps 1 and 2, value 0.
QScrollBar* NovaVelocidade(QWidget* pai, const char* nome, int left, int top) {
    NovoRótulo(pai, "", "Velocidade:", left, top + 30);
    auto* b = new BarraParaAEsquerda(pai);
    b->setObjectName(QString::fromUtf8(nome));
    // The value is used as a pause in milliseconds per point (see Pausa): 0 means no pause and 6
    // means 6 ms. A step is 1 and a page is 2.
    b->setRange(0, 6);
    b->setSingleStep(1);
    b->setPageStep(2);
    b->setValue(0);
    tk::Colocar(b, left + 1020, top, 1695, 255);
    return b;
}

QLabel* Nota(QWidget* pai, const char* nome, const char* texto, int left, int top, int width,
             int height) {
    QLabel* l = NovoRótulo(pai, nome, texto, left, top, width, height);
    l->setWordWrap(true);
    return l;
}

// The marker of "Ver ponto": a small red target.
QPixmap ÍconeMarcador() {
    // The pixmap is 16 by 16 with a transparent fill, so only the red ring and the cross cover the
    // drawing. Both lines pass through the centre (8, 8), which is the centre of the ring drawn at
    // (2, 2, 12, 12).
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 2));
    p.drawEllipse(QRectF(2, 2, 12, 12));
    p.drawLine(QPointF(8, 0), QPointF(8, 16));
    p.drawLine(QPointF(0, 8), QPointF(16, 8));
    return pm;
}

// Gives no value when the box's text is not a number, which lets callers report the error or keep
// an earlier value. Val, below, always yields a double.
std::optional<double> Número(const QLineEdit* caixa) {
    return tk::NúmeroDoTexto(caixa->text().toStdString());
}

double Val(const QLineEdit* caixa) {
    return tk::Val(caixa->text().toStdString());
}

// Used with whole-number loop counters held in doubles. For example, Múltiplo(30, 10) is true and
// Múltiplo(35, 10) is false, so with "Pontos grandes" only every tenth point is drawn.
bool Múltiplo(double i, int de) {
    return std::fmod(i, de) == 0;
}

// These are the interpreter's standard descriptions for capacity exceeded and type mismatch, so
// the drawing errors read like the evaluator's own errors.
const std::string Overflow = ErroInterpretador::DescriçãoPadrão(ErroNúmero::CapacidadeExcedida);
const std::string NãoÉNúmero = ErroInterpretador::DescriçãoPadrão(ErroNúmero::TipoIncompatível);

}  // namespace

UpDown::UpDown(QWidget* pai, const char* nome, int left, int top, int width, int height)
    : QWidget(pai) {
    setObjectName(QString::fromUtf8(nome));
    tk::Colocar(this, left, top, width, height);
    // Position and size arrive in twips and are laid out in twips; the buttons inside are placed
    // in pixels, which is why Px is used here.
    const int w = tk::Px(width), h = tk::Px(height);
    Avançar = new QToolButton(this);
    Avançar->setObjectName("Avançar");
    Avançar->setArrowType(Qt::UpArrow);
    Avançar->setGeometry(0, 0, w, h / 2);
    Recuar = new QToolButton(this);
    Recuar->setObjectName("Recuar");
    Recuar->setArrowType(Qt::DownArrow);
    // The lower half takes h - h/2, so an odd height loses no pixel. For example, h = 37 gives an
    // upper button of 18 pixels and a lower one of 19.
    Recuar->setGeometry(0, h / 2, w, h - h / 2);
    // Auto-repeat lets a held arrow step through the presets one after another. NoFocus keeps the
    // keyboard focus in whichever box the user was editing.
    for (QToolButton* b : {Avançar, Recuar}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
}

// The window is handed to the shared plot services twice, once for each of their two window roles,
// together with the attractors' configuration.
Form16::Form16() : shell::JanelaTopico(NomeJanela), Serviços(*this, *this, ConfigAtractores) {}

// ---------------------------------------------------------------- design

void Form16::ConstruirControlos(QWidget& área) {
    QLabel* título = NovoTítulo(&área, "Label1", "ATRACTORES", 1560, 420, 6585, 555);
    Fonte(título, "Comic Sans MS", 20.25, true);

    // All positions in the window are in twips. The picture box is square and draws in pixel units
    // until a drawing sets its own scale.
    Picture1 = new tk::PictureBox(&área, "Picture1");
    tk::Colocar(Picture1, 120, 1140, 9465, 9465);
    Picture1->ScaleMode(tk::EscalaPixels);
    // The marker is a child of the picture box, so Marcador moves it in the picture's own widget
    // pixels. Being transparent to the mouse, it never takes clicks away from the drawing.
    Image1 = new QLabel(Picture1);
    Image1->setObjectName("Image1");
    Image1->setPixmap(ÍconeMarcador());
    Image1->setGeometry(0, 0, 16, 16);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1->hide();

    auto* f2 = NovaMoldura(&área, "Frame2", "Tipo de atractor", 9720, 300, 5295, 2535);
    // The twelve options fill three columns and four rows in table order. For example, i = 7
    // (Clifford) goes to column 7 % 3 = 1 and row 7 / 3 = 2, which is (1920, 1380).
    const int colunas[3] = {240, 1920, 3600}, linhas[4] = {420, 900, 1380, 1860};
    const struct {
        QPointer<QRadioButton>* campo;
        const char* nome;
        const char* legenda;
    } tipos[12] = {
        {&Lorenz, "Lorenz", "Lorenz"},
        {&Rossler, "Rossler", "Rossler"},
        {&Henon, "Henon", "Hénon"},
        {&Duffing, "Duffing", "Duffing"},
        {&Kam, "Kam", "Kam"},
        {&Caótico, "Caótico", "Caótico"},
        {&DeJong, "DeJong", "Peter de Jong"},
        {&Clifford, "Clifford", "Clifford"},
        {&Tinkerbell, "Tinkerbell", "Tinkerbell"},
        {&Hopalong, "Hopalong", "Hopalong"},
        {&Estranhos, "Estranhos", "Estranhos"},
        {&Borboleta, "Borboleta", "Borboleta"},
    };
    for (int i = 0; i < 12; ++i)
        *tipos[i].campo =
            NovaOpção(f2, tipos[i].nome, tipos[i].legenda, colunas[i % 3], linhas[i / 3]);

    // Every option frame is created at the same L, T and width W, so they overlap; Mostrar keeps
    // only one of them visible at a time.
    constexpr int L = 9720, T = 2940, W = 5295;
    const char* nota = "(ver ponto, apenas com imagem para copiar)";

    // Lorenz
    QGroupBox* f = OpçõesLorenz =
        NovaMoldura(&área, "OpçõesLorenz", "Opções do atractor de Lorenz", L, T, W, 3255);
    LorenzA = Coeficiente(f, "a =", "LorenzA", "10", 240, 360);
    LorenzB = Coeficiente(f, "b =", "LorenzB", "17", 1680, 360);
    LorenzC = Coeficiente(f, "c =", "LorenzC", "1", 3120, 360);
    UpDown1 = new UpDown(f, "UpDown1", 4680, 360, 255, 555);
    LorenzNormal = NovaOpção(f, "LorenzNormal", "Normal", 240, 960);
    PontoLorenz = NovaOpção(f, "PontoLorenz", "Ver ponto", 1560, 960);
    LorenzPontoGrande = NovaOpção(f, "LorenzPontoGrande", "Pontos grandes", 2940, 960);
    LorenzNormal->setChecked(true);
    NovoRótulo(f, "Label68", nota, 240, 1320);
    Lorenz3D = NovaCaixa(f, "Lorenz3D", "3 dimensões", 240, 1740);
    HScroll2 = NovaVelocidade(f, "HScroll2", 240, 2220);
    CopiarLorenz = NovaCaixa(f, "CopiarLorenz", "Imagem para copiar", 240, 2760);

    // Rossler
    f = OpçõesRossler =
        NovaMoldura(&área, "OpçõesRossler", "Opções do atractor de Rossler", L, T, W, 3315);
    RosslerA = Coeficiente(f, "a =", "RosslerA", "0.2", 240, 360);
    RosslerB = Coeficiente(f, "b =", "RosslerB", "0.2", 1680, 360);
    RosslerC = Coeficiente(f, "c =", "RosslerC", "5.7", 3120, 360);
    UpDown2 = new UpDown(f, "UpDown2", 4560, 360, 255, 555);
    Option13 = NovaOpção(f, "Option13", "Normal", 240, 960);
    PontoRossler = NovaOpção(f, "PontoRossler", "Ver ponto", 1560, 960);
    RosslerPontoGrande = NovaOpção(f, "RosslerPontoGrande", "Pontos grandes", 2940, 960);
    Option13->setChecked(true);
    NovoRótulo(f, "Label67", nota, 240, 1320);
    HScroll1 = NovaVelocidade(f, "HScroll1", 240, 1980);
    CopiarRossler = NovaCaixa(f, "CopiarRossler", "Imagem para copiar", 240, 2640);

    // Henon
    f = OpçõesHenon =
        NovaMoldura(&área, "OpçõesHenon", "Opções do atractor de Henon", L, T, W, 2535);
    HenonA = Coeficiente(f, "a =", "HenonA", "1.4", 240, 360);
    HenonB = Coeficiente(f, "b =", "HenonB", "0.3", 1680, 360);
    Option6 = NovaOpção(f, "Option6", "Normal", 240, 960);
    HenonPontoGrande = NovaOpção(f, "HenonPontoGrande", "Pontos grandes", 1560, 960);
    Option6->setChecked(true);
    HScroll4 = NovaVelocidade(f, "HScroll4", 240, 1440);
    CopiarHenon = NovaCaixa(f, "CopiarHenon", "Imagem para copiar", 240, 1980);

    // Duffing
    f = OpçõesDuffing =
        NovaMoldura(&área, "OpçõesDuffing", "Opções do atractor de Duffing", L, T, W, 3315);
    DuffingA = Coeficiente(f, "a =", "DuffingA", "0.25", 240, 360);
    DuffingB = Coeficiente(f, "b =", "DuffingB", "0.3", 1680, 360);
    DuffingC = Coeficiente(f, "c =", "DuffingC", "1", 3120, 360);
    UpDown6 = new UpDown(f, "UpDown6", 4800, 360, 255, 555);
    Option5 = NovaOpção(f, "Option5", "Normal", 240, 960);
    PontoDuffing = NovaOpção(f, "PontoDuffing", "Ver ponto", 1560, 960);
    DuffingPontoGrande = NovaOpção(f, "DuffingPontoGrande", "Pontos grandes", 2940, 960);
    Option5->setChecked(true);
    NovoRótulo(f, "Label66", nota, 240, 1320);
    HScroll3 = NovaVelocidade(f, "HScroll3", 240, 1980);
    CopiarDuffing = NovaCaixa(f, "CopiarDuffing", "Imagem para copiar", 240, 2640);

    // Kam
    f = OpçõesKam = NovaMoldura(&área, "OpçõesKam", "Opções do atractor de Kam", L, T, W, 2895);
    KamXini = Coeficiente(f, "Xini =", "KamXini", "0.098", 120, 360);
    KamYini = Coeficiente(f, "Yini =", "KamYini", "0.061", 1800, 360);
    KamLinhas = Coeficiente(f, "Nºlinhas =", "KamLinhas", "16", 3360, 360, 615);
    KamIncX = Coeficiente(f, "IncX =", "KamIncX", "0.04", 120, 840);
    KamIncY = Coeficiente(f, "IncY =", "KamIncY", "0.03", 1800, 840);
    Kamângulo = Coeficiente(f, "Ângulo =", "Kamângulo", "60", 3360, 840, 615);
    Nota(f, "Label61", "Aqui não há valores pré- definidos porque quase todos fornecem imagem", 240,
         1380, 4800, 480);
    CopiarKam = NovaCaixa(f, "CopiarKam", "Imagem para copiar", 240, 2280);

    // Caótico
    f = OpçõesCaótico =
        NovaMoldura(&área, "OpçõesCaótico", "Opções do atractor caótico", L, T, W, 1815);
    CaóticoX = Coeficiente(f, "x =", "CaóticoX", "-0.1", 240, 360);
    CaóticoY = Coeficiente(f, "y =", "CaóticoY", "-0.1", 1680, 360);
    CopiarCaótico = NovaCaixa(f, "CopiarCaótico", "Imagem para copiar", 240, 1200);

    // Clifford
    f = OpçõesClifford =
        NovaMoldura(&área, "OpçõesClifford", "Opções do atractor de Clifford", L, T, W, 2415);
    CliffordA = Coeficiente(f, "a =", "CliffordA", "1.3", 240, 360);
    CliffordB = Coeficiente(f, "b =", "CliffordB", "1.7", 1680, 360);
    CliffordC = Coeficiente(f, "c =", "CliffordC", "0.5", 240, 840);
    CliffordD = Coeficiente(f, "d =", "CliffordD", "1.4", 1680, 840);
    UpDown5 = new UpDown(f, "UpDown5", 4740, 720, 255, 555);
    CopiarClifford = NovaCaixa(f, "CopiarClifford", "Imagem para copiar", 240, 1800);

    // Tinkerbell
    f = OpçõesTinkerbell =
        NovaMoldura(&área, "OpçõesTinkerbell", "Opções do atractor de Tinkerbell", L, T, W, 2295);
    TinkerbellA = Coeficiente(f, "a =", "TinkerbellA", "0.3", 240, 360);
    TinkerbellB = Coeficiente(f, "b =", "TinkerbellB", "-0.7", 1680, 360);
    TinkerbellC = Coeficiente(f, "c =", "TinkerbellC", "2.3", 240, 840);
    TinkerbellD = Coeficiente(f, "d =", "TinkerbellD", "0.6", 1680, 840);
    UpDown7 = new UpDown(f, "UpDown7", 4620, 720, 255, 555);
    CopiarTinkerbell = NovaCaixa(f, "CopiarTinkerbell", "Imagem para copiar", 240, 1680);

    // De Jong
    f = OpçõesDeJong =
        NovaMoldura(&área, "OpçõesDeJong", "Opções do atractor de Peter de Jong", L, T, W, 2295);
    DeJongA = Coeficiente(f, "a =", "DeJongA", "-0.52", 240, 360);
    DeJongB = Coeficiente(f, "b =", "DeJongB", "-2.083", 1680, 360);
    DeJongC = Coeficiente(f, "c =", "DeJongC", "0.718", 240, 840);
    DeJongD = Coeficiente(f, "d =", "DeJongD", "-2.403", 1680, 840);
    UpDown9 = new UpDown(f, "UpDown9", 4620, 660, 255, 555);
    CopiarDeJong = NovaCaixa(f, "CopiarDeJong", "Imagem para copiar", 240, 1680);

    // Hopalong
    f = OpçõesHopalong =
        NovaMoldura(&área, "OpçõesHopalong", "Opções do atractor de Hopalong", L, T, W, 2535);
    HopalongA = Coeficiente(f, "a =", "HopalongA", "1", 240, 360);
    HopalongB = Coeficiente(f, "b =", "HopalongB", "2", 1680, 360);
    HopalongC = Coeficiente(f, "c =", "HopalongC", "0", 3120, 360);
    NovoRótulo(f, "Label55", "Aqui não há valores pré definidos", 240, 1020);
    NovoRótulo(f, "Label59", "porque quase todos fornecem imagem.", 240, 1320);
    CopiarHopalong = NovaCaixa(f, "CopiarHopalong", "Imagem para copiar", 240, 1920);

    // Estranhos: the quadratic map above, the tan/sin map below.
    f = OpçõesEstranhos =
        NovaMoldura(&área, "OpçõesEstranhos", "Opções dos atractores estranhos", L, T, W, 3195);
    // The two options on this frame choose which map DesenharEstranhos draws: the quadratic map
    // (the upper option) or the tan/sin map with k1..k3 (the lower one).
    OpçãoEstranhos1 = NovaOpção(f, "OpçãoEstranhos1", "", 90, 750);
    const struct {
        QPointer<QLineEdit>* campo;
        const char* rótulo;
        const char* nome;
        const char* texto;
    } quadrático[12] = {
        {&EstranhoA1, "a1 =", "EstranhoA1", "-0.4"},
        {&EstranhoA2, "a2 =", "EstranhoA2", "-0.1"},
        {&EstranhoA3, "a3 =", "EstranhoA3", "-0.4"},
        {&EstranhoA4, "a4 =", "EstranhoA4", "-1.1"},
        {&EstranhoA5, "a5 =", "EstranhoA5", "0.9"},
        {&EstranhoA6, "a6 =", "EstranhoA6", "0.3"},
        {&EstranhoA7, "a7 =", "EstranhoA7", "-0.2"},
        {&EstranhoA8, "a8 =", "EstranhoA8", "-0.3"},
        {&EstranhoA9, "a9 =", "EstranhoA9", "1"},
        {&Estranho10, "a10 =", "Estranho10", "-0.6"},
        {&EstranhoA11, "a11 =", "EstranhoA11", "0.5"},
        {&EstranhoA12, "a12 =", "EstranhoA12", "0.5"},
    };
    // There are four boxes per row: x = 420 + (i % 4)·1140 and y = 300 + (i / 4)·420. For example,
    // a10 (i = 9) goes to (1560, 1140).
    for (int i = 0; i < 12; ++i) {
        const auto& q = quadrático[i];
        *q.campo = Coeficiente(f, q.rótulo, q.nome, q.texto, 420 + (i % 4) * 1140,
                               300 + (i / 4) * 420, 555);
    }
    UpDown4 = new UpDown(f, "UpDown4", 4980, 1020, 255, 495);
    OpçãoEstranhos2 = NovaOpção(f, "OpçãoEstranhos2", "", 90, 1950);
    OpçãoEstranhos1->setChecked(true);
    Estranhos1 = Coeficiente(f, "k1 =", "Estranhos1", "0.45", 420, 1920, 615);
    Estranhos2 = Coeficiente(f, "k2 =", "Estranhos2", "0.61", 1740, 1920, 615);
    Estranhos3 = Coeficiente(f, "k3 =", "Estranhos3", "2.3", 3060, 1920, 615);
    CopiarEstranhos = NovaCaixa(f, "CopiarEstranhos", "Imagem para copiar", 240, 2640);

    // Limits and count
    auto* f8 = NovaMoldura(&área, "Frame8", "Área de desenho", L, 6360, 3375, 1155);
    NovoRótulo(f8, "Label2", "Xmín", 120, 330);
    Xmínimo = NovoCampo(f8, "Xmínimo", "-8", 600, 300, 975, 315);
    NovoRótulo(f8, "Label3", "Xmáx", 1680, 330);
    Xmáximo = NovoCampo(f8, "Xmáximo", "8", 2220, 300, 975, 315);
    NovoRótulo(f8, "Label5", "Ymín", 120, 750);
    Ymínimo = NovoCampo(f8, "Ymínimo", "-8", 600, 720, 975, 315);
    NovoRótulo(f8, "Label6", "Ymáx", 1680, 750);
    Ymáximo = NovoCampo(f8, "Ymáximo", "8", 2220, 720, 975, 315);
    auto* f4 = NovaMoldura(&área, "Frame4", "Nº de iterações", 13200, 6360, 1815, 1155);
    Iterações = NovoCampo(f4, "Iterações", "50000", 240, 480, 1335, 315);

    // Colours
    auto* f3 = NovaMoldura(&área, "Frame3", "Tipo de cor", L, 7620, W, 1095);
    Command8 = NovoBotão(f3, "Command8", "Atractor", Ícone::Cor, 480, 300, 795, 675);
    Label4 = NovaAmostra(f3, "Label4", Cores16[9], 1380, 510, 855, 255);
    Command9 = NovoBotão(f3, "Command9", "Janela", Ícone::Cor, 2820, 300, 795, 675);
    Label8 = NovaAmostra(f3, "Label8", Cores16[15], 3720, 510, 855, 255);

    // Commands
    auto* f25 = NovaMoldura(&área, "Frame25", "Opções", L, 8820, W, 1095);
    Desenhar = NovoBotão(f25, "Desenhar", "Desenhar", Ícone::Desenhar, 360, 300, 675, 675);
    ApagarGráfico = NovoBotão(f25, "ApagarGráfico", "Apagar", Ícone::Apagar, 1620, 300, 675, 675,
                              "Apagar a janela de desenho.");
    Copiar = NovoBotão(f25, "Copiar", "Copiar", Ícone::Copiar, 2880, 300, 675, 675,
                       "Copiar o gráfico para outra aplicação.");
    GuardarGráfico = NovoBotão(f25, "GuardarGráfico", "Guardar", Ícone::Guardar, 4140, 300, 675,
                               675, "Guardar como imagem .bmp o gráfico da função.");

    CommonDialog1 = new tk::CommonDialog(&área, "CommonDialog1");
    CommonDialog2 = new tk::CommonDialog(&área, "CommonDialog2");

    // Gives the shared services the picture, the four limit boxes, the iteration box as the extra
    // field, and the save dialog. SistemaDosLimites and the save command use them from then on.
    Serviços.Ligar({
        .Picture1 = Picture1,
        .Xmínimo = Xmínimo,
        .Xmáximo = Xmáximo,
        .Ymínimo = Ymínimo,
        .Ymáximo = Ymáximo,
        .Extra = Iterações,
        .DiálogoGuardar = CommonDialog1,
    });

    // --- wiring
    const std::pair<QRadioButton*, void (Form16::*)()> opções[] = {
        {Lorenz, &Form16::Lorenz_Click},
        {Rossler, &Form16::Rossler_Click},
        {Henon, &Form16::Henon_Click},
        {Duffing, &Form16::Duffing_Click},
        {Kam, &Form16::Kam_Click},
        {Caótico, &Form16::Caótico_Click},
        {Borboleta, &Form16::Borboleta_Click},
        {Clifford, &Form16::Clifford_Click},
        {Tinkerbell, &Form16::Tinkerbell_Click},
        {DeJong, &Form16::DeJong_Click},
        {Hopalong, &Form16::Hopalong_Click},
        {Estranhos, &Form16::Estranhos_Click},
    };
    // Each option's handler runs through Opção, so it fires only when that option becomes the
    // checked one.
    for (const auto& [o, h] : opções) Opção(o, h);

    const std::pair<QAbstractButton*, void (Form16::*)()> botões[] = {
        {Desenhar, &Form16::Desenhar_Click},
        {ApagarGráfico, &Form16::ApagarGráfico_Click},
        {Copiar, &Form16::Copiar_Click},
        {GuardarGráfico, &Form16::GuardarGráfico_Click},
        {Command8, &Form16::Command8_Click},
        {Command9, &Form16::Command9_Click},
        {UpDown1->Avançar, &Form16::UpDown1_Avançar},
        {UpDown1->Recuar, &Form16::UpDown1_Recuar},
        {UpDown4->Avançar, &Form16::UpDown4_Avançar},
        {UpDown4->Recuar, &Form16::UpDown4_Recuar},
        {UpDown5->Avançar, &Form16::UpDown5_Avançar},
        {UpDown5->Recuar, &Form16::UpDown5_Recuar},
        {UpDown7->Avançar, &Form16::UpDown7_Avançar},
        {UpDown7->Recuar, &Form16::UpDown7_Recuar},
        {UpDown9->Avançar, &Form16::UpDown9_Avançar},
        {UpDown9->Recuar, &Form16::UpDown9_Recuar},
    };
    // The member pointer is copied into each lambda, so every button calls its own handler on the
    // same window.
    for (const auto& [b, h] : botões)
        QObject::connect(b, &QAbstractButton::clicked, [this, h = h] { (this->*h)(); });
}

void Form16::Opção(QRadioButton* o, void (Form16::*h)()) {
    // An option acts when it becomes the selected one.
    QObject::connect(o, &QAbstractButton::toggled, [this, h](bool escolhida) {
        // toggled fires both for the option being turned off and for the one being turned on; only
        // the one turned on runs its handler.
        if (escolhida) (this->*h)();
    });
}

void Form16::Form_Load() {
    // Puts the picture box back at its designed place and size in case it was moved.
    tk::Colocar(Picture1, 120, 1140, 9465, 9465);
    // CommonDialog1's colour is the one Ponto draws with. Label4 shows the same colour (index 9)
    // as its sample.
    CommonDialog1->Color = Cores16[9];
    CommonDialog2->Color = Cores16[12];
    PintarAmostra(Label4, Cores16[9]);
    PintarAmostra(Label8, Cores16[15]);
    Image1->hide();
    // No limits count as valid until LerLimites has accepted some.
    LimitesVálidos = tk::False;
    // With every counter at 0, the first "next" or "previous" starts from the beginning of its
    // table's rule.
    for (at::ContadorPredefinição* c :
         {&PredefiniçãoLorenz, &PredefiniçãoEstranhos, &PredefiniçãoClifford, &PredefiniçãoDeJong,
          &PredefiniçãoTinkerbell})
        c->valor = 0;
    // Stacks all eleven frames at the same spot and then hides them, so that a later Mostrar
    // reveals just one.
    for (QGroupBox* m :
         {OpçõesLorenz, OpçõesRossler, OpçõesHenon, OpçõesDuffing, OpçõesKam, OpçõesCaótico,
          OpçõesClifford, OpçõesTinkerbell, OpçõesDeJong, OpçõesHopalong, OpçõesEstranhos})
        m->move(tk::Px(9720), tk::Px(2940));
    EsconderOpções();
}

// ---------------------------------------------------------------- options

void Form16::EsconderOpções() {
    // Hides all eleven option frames; the butterfly has none, so Borboleta_Click leaves them all
    // hidden.
    for (QGroupBox* m :
         {OpçõesLorenz, OpçõesKam, OpçõesRossler, OpçõesHenon, OpçõesEstranhos, OpçõesClifford,
          OpçõesDuffing, OpçõesTinkerbell, OpçõesCaótico, OpçõesDeJong, OpçõesHopalong})
        m->setVisible(false);
}

// Writes Xmínimo, Xmáximo, Ymínimo, Ymáximo and Iterações (a null text
// keeps its box), then shows the frame alone.
void Form16::Mostrar(QGroupBox* moldura, std::initializer_list<const char*> textos) {
    // Texts are matched to boxes by position: Xmín, Xmáx, Ymín, Ymáx, then the iteration count. A
    // shorter list writes only the first boxes, and an empty list writes none.
    QLineEdit* caixas[5] = {Xmínimo, Xmáximo, Ymínimo, Ymáximo, Iterações};
    int i = 0;
    for (const char* t : textos) {
        if (t) {
            caixas[i]->setText(QString::fromUtf8(t));
            // Putting the cursor at 0 shows the start of a long text rather than its end.
            caixas[i]->setCursorPosition(0);
        }
        ++i;
    }
    // The frames are hidden before the chosen one is shown, so a null frame (the butterfly) simply
    // leaves all of them hidden.
    EsconderOpções();
    if (moldura) moldura->setVisible(true);
}

void Form16::Lorenz_Click() {
    Mostrar(OpçõesLorenz, {"-8", "8", "-8", "8", nullptr});
}
void Form16::Rossler_Click() {
    Mostrar(OpçõesRossler, {nullptr, nullptr, nullptr, nullptr, "20000"});
}
void Form16::Henon_Click() {
    Mostrar(OpçõesHenon, {"-2", "2", "-1", "1", "10000"});
}
void Form16::Duffing_Click() {
    Mostrar(OpçõesDuffing, {"-2", "2", "-2", "2", "20000"});
}
void Form16::Kam_Click() {
    Mostrar(OpçõesKam, {"-1", "1", "-1", "1", "10000"});
}
void Form16::Caótico_Click() {
    Mostrar(OpçõesCaótico, {"-4", "9", "-4", "9", "20000"});
}
void Form16::Borboleta_Click() {
    Mostrar(nullptr, {});
}
void Form16::Clifford_Click() {
    Mostrar(OpçõesClifford, {"-3", "3", "-3", "3", nullptr});
}
void Form16::Tinkerbell_Click() {
    Mostrar(OpçõesTinkerbell, {"-1.1", "0.6", "-2.5", "1.6", "30000"});
}
void Form16::DeJong_Click() {
    Mostrar(OpçõesDeJong, {"-3", "3", "-3", "3", "20000"});
}
void Form16::Hopalong_Click() {
    Mostrar(OpçõesHopalong, {"-8", "10", "-8", "8", nullptr});
}
void Form16::Estranhos_Click() {
    // The default limits depend on which Estranhos map is selected: ±2 for the tan/sin map and ±1
    // for the quadratic one. The count is 20000 for both.
    if (OpçãoEstranhos2->isChecked())
        Mostrar(OpçõesEstranhos, {"-2", "2", "-2", "2", "20000"});
    else
        Mostrar(OpçõesEstranhos, {"-1", "1", "-1", "1", "20000"});
}

// ---------------------------------------------------------------- colours

void Form16::Command8_Click() {
    // Picks the attractor colour into CommonDialog1 and its sample Label4; Ponto reads that colour
    // for every point it draws.
    Serviços.EscolherCor(CommonDialog1, Label4);
}

void Form16::Command9_Click() {
    // Picks the window colour into CommonDialog2 and Label8, and passes Picture1 so the background
    // follows the choice.
    Serviços.EscolherCor(CommonDialog2, Label8, {Picture1});
}

// ---------------------------------------------------------------- presets

void Form16::Aplicar(at::Espinha qual, int predefinição, std::initializer_list<QLineEdit*> caixas) {
    const at::TabelaPredefinições& t = at::Predefinições(qual);
    // Counters run from 1 to N, so preset n is row n - 1. For example, the first "next" that
    // returns 1 applies row 0.
    const at::Predefinição& p = t.linhas[static_cast<size_t>(predefinição - 1)];
    auto escrever = [](QLineEdit* caixa, const char* texto) {
        caixa->setText(QString::fromUtf8(texto));
        caixa->setCursorPosition(0);
    };
    size_t i = 0;
    // Coefficients are written in box order from the start of the row. Clifford's four boxes take
    // coefficientes[0..3]; the Estranhos spinner takes all twelve.
    for (QLineEdit* caixa : caixas) escrever(caixa, p.coeficientes[i++]);
    // After the coefficients come the count and the four limits, so a preset always rewrites the
    // whole drawing area as well.
    escrever(Iterações, p.iterações);
    QLineEdit* limites[4] = {Xmínimo, Xmáximo, Ymínimo, Ymáximo};
    for (size_t j = 0; j < 4; ++j) escrever(limites[j], p.limites[j]);
}

void Form16::UpDown1_Avançar() {
    const auto& t = at::Predefinições(at::Espinha::Lorenz);
    // The counter steps and returns the preset to apply, and Aplicar writes that row. The counter
    // keeps its value between clicks, so the next click continues from it.
    Aplicar(at::Espinha::Lorenz, PredefiniçãoLorenz.Avançar(t), {LorenzA, LorenzB, LorenzC});
}
void Form16::UpDown1_Recuar() {
    const auto& t = at::Predefinições(at::Espinha::Lorenz);
    Aplicar(at::Espinha::Lorenz, PredefiniçãoLorenz.Recuar(t), {LorenzA, LorenzB, LorenzC});
}

// The twelve quadratic boxes in the order a1..a12, which is the column order of the Estranhos
// preset rows.
#define CAIXAS_ESTRANHOS                                                                    \
    {                                                                                       \
        EstranhoA1, EstranhoA2, EstranhoA3, EstranhoA4, EstranhoA5, EstranhoA6, EstranhoA7, \
            EstranhoA8, EstranhoA9, Estranho10, EstranhoA11, EstranhoA12                    \
    }
void Form16::UpDown4_Avançar() {
    const auto& t = at::Predefinições(at::Espinha::Estranhos);
    Aplicar(at::Espinha::Estranhos, PredefiniçãoEstranhos.Avançar(t), CAIXAS_ESTRANHOS);
}
void Form16::UpDown4_Recuar() {
    const auto& t = at::Predefinições(at::Espinha::Estranhos);
    Aplicar(at::Espinha::Estranhos, PredefiniçãoEstranhos.Recuar(t), CAIXAS_ESTRANHOS);
}
#undef CAIXAS_ESTRANHOS

void Form16::UpDown5_Avançar() {
    const auto& t = at::Predefinições(at::Espinha::Clifford);
    Aplicar(at::Espinha::Clifford, PredefiniçãoClifford.Avançar(t),
            {CliffordA, CliffordB, CliffordC, CliffordD});
}
void Form16::UpDown5_Recuar() {
    const auto& t = at::Predefinições(at::Espinha::Clifford);
    Aplicar(at::Espinha::Clifford, PredefiniçãoClifford.Recuar(t),
            {CliffordA, CliffordB, CliffordC, CliffordD});
}
void Form16::UpDown7_Avançar() {
    const auto& t = at::Predefinições(at::Espinha::Tinkerbell);
    Aplicar(at::Espinha::Tinkerbell, PredefiniçãoTinkerbell.Avançar(t),
            {TinkerbellA, TinkerbellB, TinkerbellC, TinkerbellD});
}
void Form16::UpDown7_Recuar() {
    const auto& t = at::Predefinições(at::Espinha::Tinkerbell);
    Aplicar(at::Espinha::Tinkerbell, PredefiniçãoTinkerbell.Recuar(t),
            {TinkerbellA, TinkerbellB, TinkerbellC, TinkerbellD});
}
void Form16::UpDown9_Avançar() {
    const auto& t = at::Predefinições(at::Espinha::DeJong);
    Aplicar(at::Espinha::DeJong, PredefiniçãoDeJong.Avançar(t),
            {DeJongA, DeJongB, DeJongC, DeJongD});
}
void Form16::UpDown9_Recuar() {
    const auto& t = at::Predefinições(at::Espinha::DeJong);
    Aplicar(at::Espinha::DeJong, PredefiniçãoDeJong.Recuar(t),
            {DeJongA, DeJongB, DeJongC, DeJongD});
}

// ---------------------------------------------------------------- dispatch

void Form16::Desenhar_Click() {
    const std::pair<QPointer<QRadioButton>*, void (Form16::*)()> ordem[] = {
        {&Lorenz, &Form16::DesenharLorenz},
        {&Rossler, &Form16::DesenharRossler},
        {&Henon, &Form16::DesenharHenon},
        {&Duffing, &Form16::DesenharDuffing},
        {&Kam, &Form16::DesenharKam},
        {&Caótico, &Form16::DesenharCaótico},
        {&Borboleta, &Form16::DesenharBorboleta},
        {&Clifford, &Form16::DesenharClifford},
        {&Tinkerbell, &Form16::DesenharTinkerbell},
        {&DeJong, &Form16::DesenharDeJong},
        {&Hopalong, &Form16::DesenharHopalong},
        {&Estranhos, &Form16::DesenharEstranhos},
    };
    // A drawing that was stopped (its window unloaded) ends the dispatch too.
    const tk::Desenho esta(*this);
    for (const auto& [opção, desenhar] : ordem) {
        // Checked before each entry, so a drawing stopped by unloading the window keeps the later
        // entries from running.
        if (esta.Parar()) return;
        // The QPointer test skips an option widget that no longer exists; every checked option's
        // drawing runs in this table order.
        if (*opção && (*opção)->isChecked()) (this->*desenhar)();
    }
}

// ---------------------------------------------------------------- shared frame

void Form16::LerLimites(const char* títuloErro) {
    // All five texts go to the shared reader unconverted; it decides their validity by
    // RegrasAtractores.
    auto texto = [](const QLineEdit* c) { return c->text().toStdString(); };
    const plot::EntradaLimites entrada{texto(Xmínimo), texto(Xmáximo), texto(Ymínimo),
                                       texto(Ymáximo), texto(Iterações)};
    const plot::ResultadoLimites r = plot::LerLimites(RegrasAtractores, entrada, *this);
    // The flag is rewritten on every read, so a drawing always runs on the result of the most
    // recent check.
    LimitesVálidos = r.válidos ? tk::True : tk::False;
    if (!r.aviso) return;
    QString título = QString::fromStdString(r.aviso->título);
    // An error of the evaluation belongs to the drawing that called the reader.
    if (títuloErro && r.aviso->texto.starts_with("Erro:")) título = QString::fromUtf8(títuloErro);
    // The warning is shown whether or not the limits were accepted; the caller then checks
    // LimitesVálidos.
    tk::MsgBox(QString::fromStdString(r.aviso->texto), tk::Ícone::Informação, título);
}

void Form16::Início(QCheckBox* copiar, bool limites) {
    Picture1->setCursor(Qt::WaitCursor);
    Picture1->DrawWidth(1);
    // The picture keeps a persistent image only when "Imagem para copiar" is checked, so that only
    // such an image is there to copy or save.
    Picture1->AutoRedraw(copiar->isChecked());
    // Rossler passes false here because it sets pixel units itself and does not use the limits as
    // coordinates.
    if (limites) Serviços.SistemaDosLimites();
}

void Form16::Erro(const char* título, const std::string& descrição) {
    // The picture box may already be gone, for example while the window closes, so the pen and
    // cursor are restored only if it still exists.
    if (Picture1) {
        Picture1->DrawWidth(1);
        Picture1->unsetCursor();
    }
    tk::Ampulheta(false);
    // The "Erro:\n\n" prefix matches the form LerLimites recognises as an evaluation error.
    tk::MsgBox(QString::fromStdString("Erro:\n\n" + descrição), tk::Ícone::Informação,
               QString::fromUtf8(título));
}

void Form16::Marcador(double x, double y) {
    // Drawing coordinates are converted to picture pixels, and the margin moves them into the
    // widget's frame before CantoDoMarcador places the marker's corner.
    const auto esquerda = at::CantoDoMarcador(Picture1->PixelX(x) + tk::MargemPictureBox,
                                              Picture1->width(), Image1->width());
    const auto topo = at::CantoDoMarcador(Picture1->PixelY(y) + tk::MargemPictureBox,
                                          Picture1->height(), Image1->height());
    // If either axis has no place for the marker (a non-finite point), it stays where it last was.
    if (!esquerda || !topo) return;
    Image1->move(*esquerda, *topo);
    Image1->raise();
}

void Form16::Ponto(double x, double y) {
    Picture1->PSet(x, y, CommonDialog1->Color);
}

void Form16::Pausa(QScrollBar* barra) {
    const int ms = barra->value();
    // The pause blocks the window for each point. At value 6 a run of 50000 points waits at least
    // 300 seconds.
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool Form16::SistemaDosTextos() {
    const auto xmín = Número(Xmínimo), xmáx = Número(Xmáximo), ymín = Número(Ymínimo),
               ymáx = Número(Ymáximo);
    // Unlike LerLimites, no rule is applied beyond each of the four texts being a number.
    if (!xmín || !xmáx || !ymín || !ymáx) return false;
    // Ymáx is passed as the top and Ymín as the bottom, so y grows upwards. The result is Scale's,
    // which Hopalong turns into an error and Tinkerbell ignores.
    return Picture1->Scale(*xmín, *ymáx, *xmáx, *ymín);
}

void Form16::ProjectarPonto3D(double X, double Y, double Z) {
    // EcrãX and EcrãY are written only when the projection succeeds, so otherwise they keep their
    // earlier values.
    at::ProjectarPonto3D({Ângulo1, Ângulo2, Ângulo3}, X, Y, Z, EcrãX, EcrãY);
}

// ---------------------------------------------------------------- flows

void Form16::DesenharLorenz() {
    // Reading the limits comes first, so invalid limits return before the cursor, pen or marker
    // have been touched.
    LerLimites(TítuloLorenz);
    if (LimitesVálidos != tk::True) return;
    plot::Desenho desenho(Serviços);
    Início(CopiarLorenz);
    // A count that is not a number becomes 0, and the loop then draws nothing.
    const double n = Número(Iterações).value_or(0);
    // Each Lorenz drawing starts afresh from (1, 1, 1).
    XActual = YActual = ZActual = 1;
    if (PontoLorenz->isChecked()) Image1->show();
    const auto a = Número(LorenzA), b = Número(LorenzB), c = Número(LorenzC);
    // Bad coefficients are only found after Início, which is why Erro also restores the pen and
    // the cursor.
    if (!a || !b || !c) return Erro(TítuloLorenz, NãoÉNúmero);
    for (double i = 1; i <= n; ++i) {
        if (!at::Lorenz(*a, *b, *c, XActual, YActual, ZActual)) return Erro(TítuloLorenz, Overflow);
        // The flat view is always computed, then replaced after the pause when "3 dimensões" is
        // checked. The box is read at every step, so ticking it during a drawing switches the view
        // from then on.
        at::Ponto v = at::VistaLorenz(XActual, YActual, ZActual, false);
        Pausa(HScroll2);
        if (Lorenz3D->isChecked()) v = at::VistaLorenz(XActual, YActual, ZActual, true);
        // The marker is placed at the drawn point, shifted 0.2 units left and 0.2 units up.
        if (PontoLorenz->isChecked()) Marcador(v.x - 0.2, v.y - 7 + 0.2);
        // With big points the width 3 applies to every step, but only every tenth point is drawn.
        // For example, n = 50000 gives 5000 dots.
        if (LorenzPontoGrande->isChecked()) {
            Picture1->DrawWidth(3);
            if (Múltiplo(i, 10)) Ponto(v.x, v.y - 7);
        } else {
            Ponto(v.x, v.y - 7);
        }
        // DoEvents lets the window answer between points; true means the drawing must stop, and
        // the clean-up below is then skipped.
        if (desenho.DoEvents()) return;
    }
    Image1->hide();
    Picture1->unsetCursor();
    Picture1->DrawWidth(1);
}

void Form16::DesenharRossler() {
    // No title is passed, so an error is reported under the title the reader chooses.
    LerLimites();
    if (LimitesVálidos != tk::True) return;
    plot::Desenho desenho(Serviços);
    Início(CopiarRossler, false);
    // The Rossler view works in pixels. W and H are read once, so resizing during a drawing does
    // not re-centre it.
    Picture1->ScaleMode(tk::EscalaPixels);
    const double W = Picture1->ScaleWidth(), H = Picture1->ScaleHeight();
    // The three view angles are fixed here on every drawing and reach the projection through
    // ProjectarPonto3D.
    Ângulo1 = 1.2;
    Ângulo2 = -1.5;
    Ângulo3 = 0;
    double X = 1, Y = 1, Z = 1;
    const double n = Número(Iterações).value_or(0);
    // Val is used here, so coefficient texts are not checked as numbers before the loop.
    const double a = Val(RosslerA), b = Val(RosslerB), c = Val(RosslerC);
    if (PontoRossler->isChecked()) Image1->show();
    for (double i = 1; i <= n; ++i) {
        Pausa(HScroll1);
        at::Rossler(a, b, c, X, Y, Z);
        ProjectarPonto3D(X, Y, Z);
        // The projection is centred on the picture and lifted by 200 pixels, and y is then flipped
        // so that it grows upwards. For example, with H = 600, a projected EcrãY of 0 becomes 0 +
        // 300 − 200 = 100, and py = 600 − 100 = 500.
        EcrãX = EcrãX + W / 2;
        EcrãY = EcrãY + H / 2 - 200;
        const double px = EcrãX, py = H - EcrãY;
        if (PontoRossler->isChecked()) {
            Ponto(px, py);
            Marcador(px, py);
        }
        if (RosslerPontoGrande->isChecked()) {
            Picture1->DrawWidth(3);
            if (Múltiplo(i, 10)) Ponto(px, py);
        } else {
            Ponto(px, py);
        }
        if (desenho.DoEvents()) return;
    }
    Picture1->unsetCursor();
    Image1->hide();
    Picture1->DrawWidth(1);
}

void Form16::DesenharDuffing() {
    LerLimites();
    if (LimitesVálidos != tk::True) return;
    plot::Desenho desenho(Serviços);
    Início(CopiarDuffing);
    const double n = Número(Iterações).value_or(0);
    // Time starts at 0 and the state at (1, 1); Duffing advances t together with x and y.
    double t = 0;
    XActual = YActual = 1;
    const double a = Val(DuffingA), b = Val(DuffingB), c = Val(DuffingC);
    if (PontoDuffing->isChecked()) Image1->show();
    for (double i = 1; i <= n; ++i) {
        // The step runs before the pause, so an overflow is reported at once, with XActual and
        // YActual left at their last finite values.
        if (!at::Duffing(a, b, c, XActual, YActual, t)) return Erro(TítuloJanela, Overflow);
        Pausa(HScroll3);
        if (PontoDuffing->isChecked()) Marcador(XActual, YActual);
        if (DuffingPontoGrande->isChecked()) {
            Picture1->DrawWidth(3);
            // For Duffing, big points draw every second point rather than every tenth.
            if (Múltiplo(i, 2)) Ponto(XActual, YActual);
        } else {
            Ponto(XActual, YActual);
        }
        if (desenho.DoEvents()) return;
    }
    Image1->hide();
    Picture1->unsetCursor();
}

// ---------------------------------------------------------------- maps

void Form16::DesenharHenon() {
    LerLimites(TítuloHenon);
    if (LimitesVálidos != tk::True) return;
    plot::Desenho desenho(Serviços);
    Início(CopiarHenon);
    // Each Henon drawing starts from the origin and stops with an error at the first non-finite
    // point.
    const double n = Val(Iterações);
    const double a = Val(HenonA), b = Val(HenonB);
    XActual = YActual = 0;
    for (double i = 1; i <= n; ++i) {
        const at::Ponto p = at::Henon(a, b, {XActual, YActual});
        // The check comes before the state is stored, so XActual and YActual keep the last finite
        // point.
        if (!at::Finito(p)) return Erro(TítuloHenon, Overflow);
        XActual = p.x;
        YActual = p.y;
        // The speed bar's pause runs twice for each point here. At value 6 that is 12 ms per
        // point.
        Pausa(HScroll4);
        if (HenonPontoGrande->isChecked()) {
            Picture1->DrawWidth(3);
            if (Múltiplo(i, 10)) Ponto(XActual, YActual);
        } else {
            Ponto(XActual, YActual);
        }
        Pausa(HScroll4);
        if (desenho.DoEvents()) return;
    }
    Image1->hide();
    Picture1->unsetCursor();
    Picture1->DrawWidth(1);
}

void Form16::DesenharKam() {
    LerLimites();
    if (LimitesVálidos != tk::True) return;
    plot::Desenho desenho(Serviços);
    Início(CopiarKam);
    // The angle box is read in degrees and turned into the angle whose cosine and sine feed every
    // Kam step.
    const double α = at::ÂnguloKam(Val(Kamângulo));
    const double cosA = std::cos(α), senA = std::sin(α);
    // N is the number of orbits. Orbit j starts at (Xini + j·IncX, Yini + j·IncY). With the
    // defaults, orbit 1 starts at (0.138, 0.091) and orbit 16 at (0.738, 0.541).
    const double N = Val(KamLinhas);
    const double xIni = Val(KamXini), yIni = Val(KamYini);
    const double incX = Val(KamIncX), incY = Val(KamIncY);
    double n = 0;
    for (double j = 1; j <= N; ++j) {
        XActual = xIni + j * incX;
        YActual = yIni + j * incY;
        // The count is read again for every orbit; a text that is no longer
        // a number leaves the last one.
        n = Número(Iterações).value_or(n);
        for (double k = 1; k <= n; ++k) {
            // No overflow error here: a coordinate that comes out non-finite keeps its previous
            // value, and the orbit goes on.
            const at::Ponto p =
                at::Ignorando({XActual, YActual}, at::Kam(cosA, senA, {XActual, YActual}));
            XActual = p.x;
            YActual = p.y;
            Ponto(XActual, YActual);
            // An orbit of millions of points still lets the window answer
            // (and be closed) now and then.
            if (std::fmod(k, PontosSemPausaKam) == 0 && desenho.DoEvents()) return;
        }
        // The window is given a chance to answer after every orbit, whatever its length.
        if (desenho.DoEvents()) return;
    }
    Picture1->unsetCursor();
}

void Form16::DesenharCaótico() {
    LerLimites();
    if (LimitesVálidos != tk::True) return;
    plot::Desenho desenho(Serviços);
    Início(CopiarCaótico);
    const double n = Val(Iterações);
    // The starting point comes from the frame's x and y boxes on every drawing.
    XActual = Val(CaóticoX);
    YActual = Val(CaóticoY);
    for (double i = 1; i <= n; ++i) {
        const at::Ponto p = at::Caótico({XActual, YActual});
        // The first non-finite point stops the drawing with an error and keeps the last finite
        // state.
        if (!at::Finito(p)) return Erro(TítuloJanela, Overflow);
        XActual = p.x;
        YActual = p.y;
        Ponto(XActual, YActual);
        if (desenho.DoEvents()) return;
    }
    Picture1->unsetCursor();
}

void Form16::DesenharBorboleta() {
    // The butterfly reads no limits and no count: its scale is fixed at −6..6 on both axes, and it
    // always draws points 0 to 100000, which is 100001 points.
    plot::Desenho desenho(Serviços);
    Picture1->DrawWidth(3);
    tk::Ampulheta(true);
    Picture1->Scale(-6, 6, 6, -6);
    for (int i = 0; i <= at::ÚltimoPontoBorboleta; ++i) {
        const at::PontoBorboleta b = at::Borboleta(i);
        // XActual and YActual receive the orbit fields (r cos t, r sin t), while the dot is drawn
        // at the curve point b.desenho.
        XActual = b.x;
        YActual = b.y;
        // Each point takes its own colour from the 16-colour table, not the attractor colour.
        Picture1->PSet(b.desenho.x, b.desenho.y, Cores16[static_cast<size_t>(b.cor)]);
        if (desenho.DoEvents()) return;
    }
    Picture1->DrawWidth(1);
    tk::Ampulheta(false);
}

void Form16::DesenharClifford() {
    LerLimites();
    if (LimitesVálidos != tk::True) return;
    plot::Desenho desenho(Serviços);
    Início(CopiarClifford);
    const double n = Val(Iterações);
    const double a = Val(CliffordA), b = Val(CliffordB), c = Val(CliffordC), d = Val(CliffordD);
    for (double i = 1; i <= n; ++i) {
        // Clifford does not reset the orbit, so it continues from whatever XActual and YActual the
        // previous drawing left.
        const at::Ponto p = at::Clifford(a, b, c, d, {XActual, YActual});
        if (!at::Finito(p)) return Erro(TítuloJanela, Overflow);
        XActual = p.x;
        YActual = p.y;
        Ponto(XActual, YActual);
        if (desenho.DoEvents()) return;
    }
    Image1->hide();
    Picture1->unsetCursor();
}

void Form16::DesenharTinkerbell() {
    plot::Desenho desenho(Serviços);
    Picture1->setCursor(Qt::WaitCursor);
    Picture1->DrawWidth(1);
    // Limits that are not numbers, or of no extent, leave the coordinates
    // the last drawing set.
    SistemaDosTextos();
    // Tinkerbell skips LerLimites, so it runs on whatever the boxes hold and never sets
    // LimitesVálidos.
    Picture1->AutoRedraw(CopiarTinkerbell->isChecked());
    const double a = Val(TinkerbellA), b = Val(TinkerbellB), c = Val(TinkerbellC),
                 d = Val(TinkerbellD);
    // The orbit starts from the fixed point (−0.72, −0.64) on every drawing.
    XActual = -0.72;
    YActual = -0.64;
    const double n = Val(Iterações);
    for (double i = 1; i <= n; ++i) {
        // Non-finite coordinates keep their previous values instead of ending the drawing.
        const at::Ponto p =
            at::Ignorando({XActual, YActual}, at::Tinkerbell(a, b, c, d, {XActual, YActual}));
        XActual = p.x;
        YActual = p.y;
        Ponto(XActual, YActual);
        if (desenho.DoEvents()) return;
    }
    Image1->hide();
    Picture1->unsetCursor();
}

void Form16::DesenharDeJong() {
    LerLimites();
    if (LimitesVálidos != tk::True) return;
    plot::Desenho desenho(Serviços);
    Início(CopiarDeJong);
    const double n = Val(Iterações);
    const double a = Val(DeJongA), b = Val(DeJongB), c = Val(DeJongC), d = Val(DeJongD);
    for (double i = 1; i <= n; ++i) {
        const at::Ponto p = at::DeJong(a, b, c, d, {XActual, YActual});
        if (!at::Finito(p)) return Erro(TítuloJanela, Overflow);
        XActual = p.x;
        YActual = p.y;
        // Every point goes into the persistent image, whatever the box says.
        Picture1->AutoRedraw(true);
        Ponto(XActual, YActual);
        if (desenho.DoEvents()) return;
        // After a completed loop the picture is left with AutoRedraw off. A stop through DoEvents
        // returns before this line and leaves it on.
        Picture1->AutoRedraw(false);
    }
    Image1->hide();
    Picture1->unsetCursor();
}

void Form16::DesenharHopalong() {
    plot::Desenho desenho(Serviços);
    // Only the four limit texts are checked here, and Scale must accept them; the count and
    // coefficients go through Val.
    if (!SistemaDosTextos())
        return Erro(TítuloJanela, "Os limites da janela de desenho devem ser números diferentes.");
    Picture1->DrawWidth(1);
    Picture1->AutoRedraw(CopiarHopalong->isChecked());
    // Hopalong starts at the origin on every drawing; its first finite failure ends with an error.
    XActual = YActual = 0;
    const double a = Val(HopalongA), b = Val(HopalongB), c = Val(HopalongC);
    const double n = Val(Iterações);
    for (double i = 1; i <= n; ++i) {
        const at::Ponto p = at::Hopalong(a, b, c, {XActual, YActual});
        if (!at::Finito(p)) return Erro(TítuloJanela, Overflow);
        XActual = p.x;
        YActual = p.y;
        Ponto(XActual, YActual);
        if (desenho.DoEvents()) return;
    }
}

void Form16::DesenharEstranhos() {
    std::array<at::Coeficiente, 12> a;
    {
        const QLineEdit* caixas[12] = {EstranhoA1, EstranhoA2, EstranhoA3,  EstranhoA4,
                                       EstranhoA5, EstranhoA6, EstranhoA7,  EstranhoA8,
                                       EstranhoA9, Estranho10, EstranhoA11, EstranhoA12};
        // The coefficients are read before the drawing starts. A box that is not a number stays
        // absent, and the map keeps the coordinate that needs it.
        for (size_t i = 0; i < 12; ++i) a[i] = Número(caixas[i]);
    }
    plot::Desenho desenho(Serviços);
    Picture1->setCursor(Qt::WaitCursor);
    Picture1->AutoRedraw(CopiarEstranhos->isChecked());
    Picture1->DrawWidth(1);
    // The limits as plain numbers, unchecked; limits of no extent leave the
    // coordinates as they were.
    auto limites = [this] {
        // The limits are read with Val and stored without the LerLimites rules before
        // SistemaDosLimites is called.
        LimiteXmín = Val(Xmínimo);
        LimiteXmáx = Val(Xmáximo);
        LimiteYmín = Val(Ymínimo);
        LimiteYmáx = Val(Ymáximo);
        Serviços.SistemaDosLimites();
    };
    // Which block runs depends on which option is checked; each block sets the limits again before
    // it draws.
    if (OpçãoEstranhos2->isChecked()) {
        limites();
        const std::array<at::Coeficiente, 3> k = {Número(Estranhos1), Número(Estranhos2),
                                                  Número(Estranhos3)};
        // The tan/sin map starts from (1, 1); its k1..k3 are read here, each possibly absent.
        XActual = YActual = 1;
        const double n = Val(Iterações);
        for (double i = 1; i <= n; ++i) {
            const at::Ponto p = at::EstranhoTanSen(k, {XActual, YActual});
            // The new point is drawn first and then becomes the state for the next step.
            Ponto(p.x, p.y);
            XActual = p.x;
            YActual = p.y;
            if (desenho.DoEvents()) return;
        }
    }
    if (OpçãoEstranhos1->isChecked()) {
        limites();
        const double n = Val(Iterações);
        for (double i = 1; i <= n; ++i) {
            // The quadratic map does not reset its start, so it continues from the XActual and
            // YActual left by the previous drawing.
            const at::Ponto p = at::EstranhoQuadrático(a, {XActual, YActual});
            XActual = p.x;
            YActual = p.y;
            Ponto(XActual, YActual);
            if (desenho.DoEvents()) return;
        }
    }
    Image1->hide();
    Picture1->unsetCursor();
}
