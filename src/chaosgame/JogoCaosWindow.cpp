/*
 * Builds and drives Form11, a window for the chaos game and for a lesson on iterated function
 * systems. ConstruirControlos lays out the drawing box, the game frame, four lesson frames and the
 * options frame. Each lesson frame holds a Desenhar button and six pass buttons. The game must be
 * started with Iniciar, which draws the triangle and sets CaosIniciado. A click in the box then
 * fixes the start point, and Continuar or Auto step it halfway towards random vertices. In the
 * lesson, a figure button fills FiguraX/FiguraY and sets its frame's flag. The pass buttons
 * require that flag before TransformarFigura maps every stored point. Erasing and unloading clear
 * these flags.
 */
#include "chaosgame/JogoCaosWindow.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Mensagens.h"
#include "toolkit/Programa.h"
#include "toolkit/Twips.h"
#include "toolkit/core/Aleatorio.h"
#include "toolkit/core/Numeros.h"

using namespace plot;

namespace {

// Lesson messages use the first title; the game's message uses the second.
const QString TítuloLição = QStringLiteral("Sistemas de função iterada");
const QString TítuloJogo = QStringLiteral("sistemas de função iterada");

// Splits a CorRGB into its three channels for Qt painting.
QColor Cor(CorRGB c) {
    return QColor(Vermelho(c), Verde(c), Azul(c));
}

// ---------------------------------------------------------------- button pictures

QPixmap Tela(int lado = 28) {
    // A square canvas, transparent so that only what is painted shows on the button.
    QPixmap pm(lado, lado);
    pm.fill(Qt::transparent);
    return pm;
}

// The game's triangle, with its corners in blue; the step's picture adds
// two construction lines.
QIcon ÍconeTriângulo(bool comConstrução) {
    QPixmap pm = Tela();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // a, b and c follow the game's vertex layout (bottom left, bottom right, top left) in pixel
    // coordinates, where y grows downward.
    const QPointF a(4, 24), b(24, 24), c(4, 4);
    p.setPen(QPen(Qt::black, 1));
    p.drawPolygon(QPolygonF({a, b, c}));
    if (comConstrução) {
        p.setPen(QPen(QColor(255, 0, 0), 1, Qt::DotLine));
        p.drawLine(b, QPointF(9, 14));
        p.drawLine(c, QPointF(16.5, 19));
    }
    // Corner dots are painted last so they cover the line ends.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    for (const QPointF& v : {a, b, c}) p.drawEllipse(v, 2.5, 2.5);
    return QIcon(pm);
}

// Three cyan cog wheels.
QIcon ÍconeRodas() {
    QPixmap pm = Tela(32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    auto roda = [&](QPointF centro, double raio, int dentes) {
        QPainterPath perfil;
        for (int i = 0; i < dentes * 4; ++i) {
            // 4·dentes vertices spaced π/(2·dentes) apart make one full turn. For each tooth, two
            // vertices sit on the rim and two at 0.75 of the radius. With 8 teeth that is 32
            // vertices, 11.25 degrees apart.
            const double ângulo = i * M_PI / (dentes * 2);
            const double r = (i % 4 < 2) ? raio : raio * 0.75;
            const QPointF q = centro + QPointF(r * std::cos(ângulo), r * std::sin(ângulo));
            i == 0 ? perfil.moveTo(q) : perfil.lineTo(q);
        }
        perfil.closeSubpath();
        // The hub circle is added to the same path, and the path's default odd-even fill leaves it
        // as a hole.
        perfil.addEllipse(centro, raio * 0.3, raio * 0.3);
        p.setPen(QPen(QColor(0, 110, 110), 1));
        p.setBrush(QColor(0, 220, 220));
        p.drawPath(perfil);
    };
    roda({11, 11}, 9.5, 8);
    roda({24, 12}, 6.5, 6);
    roda({18, 24}, 7.5, 7);
    return QIcon(pm);
}

// A staircase in the frame's colour with the pass number on its top step.
QIcon ÍconeEscada(int passo, CorRGB cor) {
    QPixmap pm = Tela(32);
    QPainter p(&pm);
    QPainterPath escada;
    escada.moveTo(1, 31);
    for (int i = 0; i < 3; ++i) {
        // Three steps, each 8 pixels wide and 6 high, rise from (1, 31). The top step runs at y =
        // 13 to the right edge.
        escada.lineTo(1 + i * 8, 31 - (i + 1) * 6);
        escada.lineTo(1 + (i + 1) * 8, 31 - (i + 1) * 6);
    }
    escada.lineTo(31, 13);
    escada.lineTo(31, 31);
    escada.closeSubpath();
    p.setPen(QPen(Cor(cor), 1));
    p.setBrush(Cor(cor).lighter(160));
    p.drawPath(escada);
    QFont f("MS Sans Serif");
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Cor(cor).darker(130));
    // The pass number's box spans x 23 to 32, above the top step.
    p.drawText(QRectF(23, 0, 9, 13), Qt::AlignCenter, QString::number(passo));
    return QIcon(pm);
}

// The letters' picture: the two block letters as the lesson draws them.
QIcon ÍconeLetras() {
    QPixmap pm = Tela(24);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Cor(Cores16[13]));
    for (const auto& contorno : caos::ContornosLetras()) {
        QPolygonF polígono;
        // x is scaled by 22, and y is flipped as 0.8 - y over the letters' 0.9 height. The box x
        // 0..0.9, y -0.1..0.8 therefore lands in pixels of about 2 to 22, with y = 0.8 at the top.
        for (const caos::Ponto& q : contorno)
            polígono << QPointF(2 + q.x * 22, 2 + (0.8 - q.y) * 20 / 0.9);
        p.drawPolygon(polígono);
    }
    return QIcon(pm);
}

QIcon ÍconeCírculo() {
    QPixmap pm = Tela(24);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Cor(Cores16[12]), 2));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    return QIcon(pm);
}

QIcon ÍconeQuadrado() {
    QPixmap pm = Tela(24);
    QPainter p(&pm);
    p.setPen(QPen(Cor(Cores16[10]), 2));
    p.drawRect(4, 4, 16, 16);
    return QIcon(pm);
}

QIcon ÍconeRabisco() {
    QPixmap pm = Tela(24);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rabisco;
    rabisco.moveTo(3, 18);
    rabisco.cubicTo(6, 2, 10, 24, 14, 10);
    rabisco.cubicTo(17, 0, 22, 12, 20, 21);
    p.setPen(QPen(Cor(Cores16[9]), 2));
    p.drawPath(rabisco);
    return QIcon(pm);
}

QToolButton* BotãoImagem(QWidget* pai, const char* nome, const char* legenda, const QIcon& ícone,
                         int left, int top, int lado, const char* dica, int tamanhoÍcone) {
    // The standard drawing icon is replaced by the given picture. A button with an empty caption
    // shows only the picture, as the pass buttons do.
    QToolButton* b = NovoBotão(pai, nome, legenda, Ícone::Desenhar, left, top, lado, lado, dica);
    b->setIcon(ícone);
    b->setIconSize(QSize(tamanhoÍcone, tamanhoÍcone));
    if (!*legenda) b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
}

// ---------------------------------------------------------------- the lesson's frames

struct MolduraFigura {
    Peça moldura;
    Peça desenhar;              // its "Desenhar" button
    QIcon (*ícone)();           // and that button's picture
    std::array<int, 6> botões;  // Command numbers of passes 1 to 6
    CorRGB cor;                 // of the staircases
    int altura;                 // of the frame
};

constexpr const char* DicasPassos[6] = {
    "Fazer a primeira transformação", "Fazer a segunda transformação",
    "Fazer a terceira transformação", "Fazer a quarta transformação",
    "Fazer a quinta transformação",   "Fazer a sexta transformação",
};

// Which frame and pass each transformation button belongs to.
struct BotãoPasso {
    int moldura;  // 0 letters, 1 circle, 2 square, 3 free-hand
    int passo;
};
// Indexed by Command number; entry 0 is never read, because Command_Click accepts only 1 to 24.
// For example, Command3 gives {1, 1}, the circle's first pass, which matches the circle's list {3,
// 4, 5, 6, 7, 1}.
constexpr BotãoPasso PassosDosBotões[25] = {
    {-1, 0}, {1, 6}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 2},
    {0, 6},  {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {2, 3}, {2, 4}, {2, 5},
    {2, 6},  {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6},
};

}  // namespace

Form11::Form11() : shell::JanelaTopico(NomeJanela), Serviços(*this, Campos, ConfigJogoCaos) {
    // The erase also ends the game and disarms the figures' buttons.
    Serviços.AoApagar = [this] {
        CírculoDesenhado = LetrasDesenhadas = DesenhoLivre = CaosIniciado = QuadradoDesenhado =
            tk::False;
    };
}

void Form11::ConstruirControlos(QWidget& área) {
    NovoTítulo(&área, "Label1", "JOGO DO CAOS", 180, 360, 9255, 495);

    Picture1 = new tk::PictureBox(&área, "Picture1");
    tk::Colocar(Picture1, 120, 1080, 9465, 9465);
    // With tracking on, moves without a pressed button also reach Picture1_MouseMove, which does
    // its own button check.
    Picture1->setMouseTracking(true);

    ConstruirJogo(área);
    ConstruirLição(área);

    auto* f19 = NovaMoldura(&área, "Frame19", "Opções", 9720, 9420, 5415, 1155);
    // Unlike the frames above it, the options frame has its caption in the plain face.
    Fonte(f19, "MS Sans Serif", 8.25, false);
    ApagarGráfico = NovoBotão(f19, "ApagarGráfico", "Apagar", Ícone::Apagar, 300, 330, 675, 675,
                              "Apagar a janela de desenho.");
    CorGráfico = NovoBotão(f19, "CorGráfico", "Cor imagem", Ícone::Cor, 1260, 330, 675, 675,
                           "Escolher a cor da imagem.");
    CorFundo = NovoBotão(f19, "CorFundo", "Cor fundo", Ícone::Cor, 2220, 330, 675, 675,
                         "Escolher a cor do fundo da janela de desenho.");
    CopiarGráfico = NovoBotão(f19, "CopiarGráfico", "Copiar", Ícone::Copiar, 3540, 330, 675, 675,
                              "Copiar o gráfico para outra aplicação.");
    GuardarGráfico = NovoBotão(f19, "GuardarGráfico", "Guardar", Ícone::Guardar, 4500, 330, 675,
                               675, "Guardar como imagem .bmp o gráfico da função.");

    CommonDialog1 = new tk::CommonDialog(&área, "CommonDialog1");
    CommonDialog2 = new tk::CommonDialog(&área, "CommonDialog2");

    // Serviços is given the drawing box, and CommonDialog1 as its save dialog, once both exist.
    Serviços.Ligar({.Picture1 = Picture1, .DiálogoGuardar = CommonDialog1});

    QObject::connect(Picture1, &tk::PictureBox::MouseDown,
                     [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); });
    QObject::connect(Picture1, &tk::PictureBox::MouseMove,
                     [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); });
    QObject::connect(Picture1, &tk::PictureBox::MouseUp,
                     [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); });
    QObject::connect(ApagarGráfico, &QAbstractButton::clicked, [this] { ApagarGráfico_Click(); });
    QObject::connect(CorGráfico, &QAbstractButton::clicked, [this] { CorGráfico_Click(); });
    QObject::connect(CorFundo, &QAbstractButton::clicked, [this] { CorFundo_Click(); });
    QObject::connect(CopiarGráfico, &QAbstractButton::clicked, [this] { CopiarGráfico_Click(); });
    QObject::connect(GuardarGráfico, &QAbstractButton::clicked, [this] { GuardarGráfico_Click(); });
}

void Form11::ConstruirJogo(QWidget& área) {
    auto* f4 = NovaMoldura(&área, "Frame4", "Jogo do caos", 9720, 60, 5415, 1695);
    IniciarCaos = BotãoImagem(f4, "IniciarCaos", "Iniciar", ÍconeTriângulo(false), 600, 240, 675,
                              "Prima esta tecla para iniciar esta opção.", 24);
    ContinuarCaos =
        BotãoImagem(f4, "ContinuarCaos", "Continuar", ÍconeTriângulo(true), 1500, 240, 675,
                    "Para continuar, vá premindo, sucessivamente, esta tacla.", 24);
    Automático = BotãoImagem(f4, "Automático", "Auto", ÍconeRodas(), 4020, 240, 675,
                             "Inicia o movimento automático.", 32);
    NovoRótulo(f4, "Label3", "Vértice considerado:", 120, 1140);
    Label2 = NovoRótuloComBorda(f4, "Label2", "", 1800, 1110, 615, 255);
    Label2->setToolTip("Aqui é indicado o vértice escolhido aleatoriamente");
    NovoRótulo(f4, "Label10", "Iterações efectuadas:", 2640, 1140);
    Label11 = NovoRótuloComBorda(f4, "Label11", "", 4320, 1110, 915, 255);

    QObject::connect(IniciarCaos, &QAbstractButton::clicked, [this] { IniciarCaos_Click(); });
    QObject::connect(ContinuarCaos, &QAbstractButton::clicked, [this] { ContinuarCaos_Click(); });
    QObject::connect(Automático, &QAbstractButton::clicked, [this] { Automático_Click(); });
}

void Form11::ConstruirLição(QWidget& área) {
    // Each entry gives a frame, its Desenhar button, that button's picture, the Command numbers of
    // passes 1 to 6, the staircase colour and the frame height. The Command numbers are scattered
    // across the frames; PassosDosBotões maps each number back to its frame and pass.
    const MolduraFigura molduras[4] = {
        {{"Frame1", "Figura inicial: letras", 9720, 5460, 5415, 1695},
         {"DesenharNome", "Desenhar", 180, 240, 615, 615, "Desenhar as letras iniciais"},
         ÍconeLetras,
         {14, 13, 12, 11, 10, 9},
         Cores16[13],
         1695},
        {{"Frame3", "Figura inicial: circunferência", 9720, 1860, 5415, 1695},
         {"DesenharCírculo", "Desenhar", 180, 240, 615, 615, "Desenhar a circunferência inicial"},
         ÍconeCírculo,
         {3, 4, 5, 6, 7, 1},
         Cores16[12],
         1695},
        {{"Frame2", "Figura inicial: quadrado", 9720, 3660, 5415, 1695},
         {"DesenharQuadrado", "Desenhar", 180, 240, 615, 615, "Desenhar o quadrado inicial"},
         ÍconeQuadrado,
         {2, 8, 15, 16, 17, 18},
         Cores16[10],
         1695},
        {{"Frame5", "Figura inicial: definida pelo utilizador", 9720, 7380, 5415, 1935},
         {"DesenharUtilizador", "Desenhar", 180, 240, 615, 615,
          "Prima esta tecla para iniciar esta opção."},
         ÍconeRabisco,
         {19, 20, 21, 22, 23, 24},
         Cores16[9],
         1935},
    };
    // Pointers to the member fields let the loop store each new Desenhar button in its own field
    // by frame index.
    QPointer<QAbstractButton>* desenhar[4] = {&DesenharNome, &DesenharCírculo, &DesenharQuadrado,
                                              &DesenharUtilizador};
    // The frames are made top to bottom, so the tab key goes down the column.
    for (int i : {1, 2, 0, 3}) {
        const MolduraFigura& m = molduras[i];
        QGroupBox* f = NovaMoldura(&área, m.moldura);
        *desenhar[i] = BotãoImagem(f, m.desenhar.nome, m.desenhar.texto, m.ícone(), m.desenhar.left,
                                   m.desenhar.top, 615, m.desenhar.dica, 20);
        for (int k = 0; k < 6; ++k) {
            const int n = m.botões[static_cast<std::size_t>(k)];
            const QByteArray nome = "Command" + QByteArray::number(n);
            // Command3 alone gets the tooltip that ends with a full stop.
            const char* dica = (n == 3) ? "Fazer a primeira transformação." : DicasPassos[k];
            // Command[n] is indexed by the button's number, so slot 0 is never filled.
            Command[static_cast<std::size_t>(n)] =
                BotãoImagem(f, nome.constData(), "", ÍconeEscada(k + 1, m.cor), 900 + 720 * k, 240,
                            615, dica, 30);
        }
        // The label's name is "Label" followed by the frame's name, for example LabelFrame3.
        NovoRótulo(f, QByteArray("Label").append(m.moldura.nome).constData(),
                   "Depois de desenhar, prima sequencialmente estes botões.", 180, 960);
        // Only the free-hand frame has the point counter Label9, which Picture1_MouseMove updates.
        if (i == 3) {
            NovoRótulo(f, "Label8", "Número de pontos considerados:", 180, 1440);
            Label9 = NovoRótuloComBorda(f, "Label9", "", 2640, 1410, 615, 255);
            Label9->setToolTip("Aqui é indicado o número de pontos utilizados para o desenho.");
        }
    }
    QObject::connect(DesenharNome, &QAbstractButton::clicked, [this] { DesenharNome_Click(); });
    QObject::connect(DesenharCírculo, &QAbstractButton::clicked,
                     [this] { DesenharCírculo_Click(); });
    QObject::connect(DesenharQuadrado, &QAbstractButton::clicked,
                     [this] { DesenharQuadrado_Click(); });
    QObject::connect(DesenharUtilizador, &QAbstractButton::clicked,
                     [this] { DesenharUtilizador_Click(); });
    // n is captured by value, so each button reports its own number to Command_Click.
    for (int n = 1; n <= 24; ++n)
        QObject::connect(Command[static_cast<std::size_t>(n)], &QAbstractButton::clicked,
                         [this, n] { Command_Click(n); });
}

void Form11::Form_Load() {
    tk::Colocar(Picture1, 120, 1080, 9465, 9465);
    Picture1->ScaleMode(tk::EscalaPixels);
    // CommonDialog1 holds the figure colour and CommonDialog2 the background colour. The box takes
    // its colours from them, and GuardarFigura and TransformarFigura draw in CommonDialog1's
    // colour.
    CommonDialog1->Color = Cores16[9];
    CommonDialog2->Color = Cores16[15];
    Picture1->BackColor(CommonDialog2->Color);
    Picture1->ForeColor(CommonDialog1->Color);
    CírculoDesenhado = LetrasDesenhadas = DesenhoLivre = CaosIniciado = QuadradoDesenhado =
        tk::False;
}

void Form11::Form_Unload() {
    // Closing the window discards its fields: the next opening starts with no
    // game, the current point at the origin and an empty figure.
    PontoX = PontoY = InícioX = InícioY = 0;
    Vértice = 0;
    FiguraX.fill(0);
    FiguraY.fill(0);
    NúmeroPontos = 0;
    Transformação = 0;
    CírculoDesenhado = LetrasDesenhadas = DesenhoLivre = CaosIniciado = QuadradoDesenhado =
        tk::False;
}

// ---------------------------------------------------------------- the chaos game

int Form11::SortearVértice() {
    // A reseed from the clock before every draw; the generator keeps its
    // state through it, so an unchanged clock does not bring the draw back.
    tk::Randomize();
    return caos::VérticeDoSorteio(tk::Rnd());
}

void Form11::DesenharTriângulo() {
    tk::PictureBox& a = *Picture1;
    a.Cls();
    // Scale(-1, 1, 1, -1) makes x run from -1 at the left to 1 at the right, and y from 1 at the
    // top to -1 at the bottom. These are the coordinates of caos::Vértices.
    a.Scale(-1, 1, 1, -1);
    a.DrawWidth(7);
    for (const caos::VérticeJogo& v : caos::Vértices) a.PSet(v.x, v.y, v.cor);
    a.DrawWidth(1);
    // The edges are thin and dotted; the corner dots were already drawn 7 wide.
    a.DrawStyle(tk::TraçoPontilhado);
    const auto& v = caos::Vértices;
    a.Line(v[0].x, v[0].y, v[1].x, v[1].y);
    a.Line(v[0].x, v[0].y, v[2].x, v[2].y);
    a.Line(v[2].x, v[2].y, v[1].x, v[1].y);
    // Enables mouse clicks and Continuar; the iteration counter restarts at 0.
    CaosIniciado = tk::True;
    Label11->setText("0");
}

void Form11::IniciarCaos_Click() {
    DesenharTriângulo();
}

void Form11::Picture1_MouseDown(int, int, double x, double y) {
    if (CaosIniciado == tk::True) {
        tk::PictureBox& a = *Picture1;
        a.Scale(-1, 1, 1, -1);
        a.DrawWidth(5);
        // The old start dot is painted over in Cores16[15], the background set in Form_Load,
        // before the new dot is marked. Both the start and the current point become the clicked
        // point, so the next step starts from there.
        a.PSet(InícioX, InícioY, Cores16[15]);
        a.PSet(x, y, Cores16[0]);
        InícioX = PontoX = x;
        InícioY = PontoY = y;
    }
    // The pen width goes back to 1 whether or not the game was started.
    Picture1->DrawWidth(1);
}

void Form11::ContinuarCaos_Click() {
    if (CaosIniciado != tk::True) {
        tk::MsgBox(QStringLiteral("Deve premir primeiro o botão iniciar. Depois, faça click num "
                                  "local da janela de desenho."),
                   tk::Ícone::Informação, TítuloJogo);
        return;
    }
    // The count lives only in the label's text: it is read back with Val and written back one
    // higher.
    const double contagem = tk::Val(Label11->text().toStdString()) + 1;
    Label11->setText(QString::fromStdString(tk::TextoNúmero(contagem)));
    const int v = SortearVértice();
    Vértice = static_cast<short>(v);
    Label2->setText(QString::number(v));
    const caos::VérticeJogo& w = caos::Vértices[static_cast<std::size_t>(v - 1)];
    tk::PictureBox& a = *Picture1;
    a.DrawWidth(1);
    // The line from the chosen vertex to the current point shows the step before its midpoint is
    // marked. For example, from (0, 0) towards vertex 3 at (-0.8, 0.8), the new point is (-0.4,
    // 0.4).
    a.Line(w.x, w.y, PontoX, PontoY, Cores16[9]);
    const caos::Ponto m = caos::PontoMédio({PontoX, PontoY}, v);
    a.DrawWidth(5);
    a.PSet(m.x, m.y, Cores16[12]);
    a.DrawWidth(1);
    PontoX = m.x;
    PontoY = m.y;
}

void Form11::Automático_Click() {
    // The guarded pointer lets the cursor be reset on the same box at the end. After an early
    // return through DoEvents, the box is not touched again.
    const QPointer<tk::PictureBox> área = Picture1;
    área->setCursor(Qt::WaitCursor);
    // The run starts from the current point: the last clicked or reached point, or the origin
    // after an unload.
    DesenharTriângulo();
    tk::Desenho desenho(*this);
    QElapsedTimer desdeAPausa;
    desdeAPausa.start();
    // Runs 100000 midpoint steps, each plotted 2 pixels wide, showing the vertex and the count at
    // every step.
    for (int i = 1; i <= 100000; ++i) {
        const int v = SortearVértice();
        Vértice = static_cast<short>(v);
        Label2->setText(QString::number(v));
        const caos::Ponto m = caos::PontoMédio({PontoX, PontoY}, v);
        Picture1->DrawWidth(2);
        Picture1->PSet(m.x, m.y, Cores16[12]);
        Picture1->DrawWidth(1);
        PontoX = m.x;
        PontoY = m.y;
        Label11->setText(QString::number(i));
        // The run yields between two steps as often as the events can be
        // seen to act (a repaint of the boxes at every step would cost far
        // more than the step). The window may be closed while it yields:
        // then nothing of its design is touched again.
        if (desdeAPausa.elapsed() >= 5) {
            if (desenho.DoEvents()) return;
            desdeAPausa.restart();
        }
    }
    área->unsetCursor();
    // The game ends disabled, so Continuar asks for Iniciar again.
    CaosIniciado = tk::False;
}

// ---------------------------------------------------------------- the lesson

void Form11::GuardarFigura(const std::vector<caos::Ponto>& pontos) {
    tk::PictureBox& a = *Picture1;
    // Points beyond MáximoPontosFigura (9000) are neither drawn nor stored, and NúmeroPontos
    // records how many were kept.
    const std::size_t n = std::min<std::size_t>(pontos.size(), caos::MáximoPontosFigura);
    for (std::size_t j = 0; j < n; ++j) {
        a.PSet(pontos[j].x, pontos[j].y, CommonDialog1->Color);
        FiguraX[j] = pontos[j].x;
        FiguraY[j] = pontos[j].y;
    }
    NúmeroPontos = static_cast<short>(n);
}

void Form11::DesenharNome_Click() {
    // Only the letters clear the box first; the circle and the square are drawn over what is
    // already shown. In every case the store holds only the new figure.
    Picture1->Cls();
    Picture1->Scale(-1, 1, 1, -1);
    GuardarFigura(caos::FiguraLetras());
    LetrasDesenhadas = tk::True;
}

void Form11::DesenharCírculo_Click() {
    Picture1->Scale(-1, 1, 1, -1);
    GuardarFigura(caos::FiguraCírculo());
    CírculoDesenhado = tk::True;
}

void Form11::DesenharQuadrado_Click() {
    Picture1->Scale(-1, 1, 1, -1);
    GuardarFigura(caos::FiguraQuadrado());
    QuadradoDesenhado = tk::True;
}

void Form11::Picture1_MouseMove(int button, int, double x, double y) {
    tk::PictureBox& a = *Picture1;
    a.Scale(-1, 1, 1, -1);
    // The scale is set on every move, before the check. Points are only taken while free drawing
    // is on and the left button is held down.
    if (DesenhoLivre != tk::True || button != tk::BotãoEsquerdo) return;
    if (NúmeroPontos >= caos::MáximoPontosFigura) {
        // The store is full: the point is refused rather than written past
        // its end, and the mode goes off as at the limit.
        tk::MsgBox(QStringLiteral("O número máximo de pontos é 8500"), tk::Ícone::Informação,
                   TítuloLição);
        DesenhoLivre = tk::False;
        return;
    }
    // AutoRedraw keeps the dots when the box repaints.
    a.AutoRedraw(true);
    a.PSet(x, y, a.ForeColor());
    FiguraX[static_cast<std::size_t>(NúmeroPontos)] = x;
    FiguraY[static_cast<std::size_t>(NúmeroPontos)] = y;
    ++NúmeroPontos;
    Label9->setText(QString::number(NúmeroPontos));
    // The point that brings the count to 8501 is still stored, and then free drawing switches off.
    // A figure drawn in one go therefore holds at most 8501 points.
    if (NúmeroPontos > caos::LimiteDesenhoLivre) {
        tk::MsgBox(QStringLiteral("O número máximo de pontos é 8500"), tk::Ícone::Informação,
                   TítuloLição);
        DesenhoLivre = tk::False;
    }
}

void Form11::Command_Click(int índice) {
    // Numbers outside 1..24 would read past PassosDosBotões or reach its unused entry 0.
    if (índice < 1 || índice > 24) return;
    const BotãoPasso b = PassosDosBotões[índice];
    // The flags follow the frame order of BotãoPasso.moldura, so each pass picks its own frame's
    // flag and message.
    const tk::Flag bandeiras[4] = {LetrasDesenhadas, CírculoDesenhado, QuadradoDesenhado,
                                   DesenhoLivre};
    static const char* const mensagens[4] = {
        "Deve desenhar primeiro as letras.", "Deve desenhar primeiro o círculo.",
        "Deve desenhar primeiro o quadrado.", "Deve fazer primeiro um desenho."};
    if (bandeiras[b.moldura] != tk::True) {
        tk::MsgBox(QString::fromUtf8(mensagens[b.moldura]), tk::Ícone::Informação, TítuloLição);
        return;
    }
    // The pass number becomes the number of passes run; the fourth button runs four passes.
    Transformação = static_cast<short>(b.passo);
    TransformarFigura();
}

void Form11::TransformarFigura() {
    tk::PictureBox& a = *Picture1;
    a.setCursor(Qt::WaitCursor);
    a.Scale(-1, 1, 1, -1);
    // The generator is reseeded once per press; every point in every pass then takes its own draw
    // from tk::Rnd.
    tk::Randomize();
    a.Cls();
    const int k = Transformação;
    // FiguraX and FiguraY are overwritten, so a later press continues from this result. For
    // example, pass 2 followed by pass 3 applies five maps in all to the drawn figure.
    for (int passo = 1; passo <= k; ++passo) {
        for (int j = 0; j < NúmeroPontos; ++j) {
            const std::size_t i = static_cast<std::size_t>(j);
            const caos::Ponto q =
                caos::PassoLição({FiguraX[i], FiguraY[i]}, ifs::SorteioDe(tk::Rnd()));
            // Points are plotted shifted by (-0.5, -0.4), which centres the figures' box: a point
            // at (0.9, 0.8) is plotted at (0.4, 0.4).
            a.PSet(q.x - 0.5, q.y - 0.4, CommonDialog1->Color);
            FiguraX[i] = q.x;
            FiguraY[i] = q.y;
        }
        // The box is cleared between passes, so only the last pass's image stays on screen.
        if (passo < k) a.Cls();
    }
    a.unsetCursor();
}
