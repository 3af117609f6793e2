/*
 * Builds and drives the dimension lessons window (Form15): four frames of step buttons, a notes
 * frame of stacked page pictures, and stage pictures laid over the drawing box Picture1.
 * ConstruirControlos creates every control once, with all pictures hidden. Form_Load, which uses
 * those pointers and so must run after it, puts the pictures into their slots and hides the notes
 * and page buttons. Command_Click takes a step number: the first step of a lesson clears
 * everything through Apagar_Click and shows its note, and the later steps show more pictures or
 * draw on Picture1.
 */
#include "lessons/DimensaoWindow.h"

#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>

#include "lessons/BotaoPasso.h"
#include "lessons/FigurasLicoes.h"
#include "lessons/core/Construcoes.h"
#include "palettes/Cores.h"
#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Twips.h"

using namespace plot;

namespace {

// The red of the segment, square-grid, cube and Cantor step pictures.
const QColor VermelhoÍcone(255, 0, 0);

// A slot's top-left corner in twips; Colocar converts it to pixels inside the picture box.
struct Lugar {
    int left, top;
};
// The quadrant slots of the big stage pictures, in twips from the drawing
// area's corner; the second slot's top is 480.
constexpr Lugar Quadrantes[4] = {{540, 540}, {5220, 480}, {540, 4980}, {5220, 4980}};
// Rows of four slots for the grid stages: triangles at top 1440 and squares below them at 5280,
// with nearly the same left offsets.
constexpr Lugar LinhaTriângulos[4] = {{120, 1440}, {2445, 1440}, {4755, 1440}, {7080, 1440}};
constexpr Lugar LinhaQuadrados[4] = {{120, 5280}, {2440, 5280}, {4760, 5280}, {7080, 5280}};

// Sizes of the stage pictures, in pixels.
constexpr QSize TamanhosSierpinski[4] = {{250, 225}, {250, 225}, {250, 226}, {250, 234}};
constexpr QSize TamanhosCaixa[4] = {{250, 237}, {250, 228}, {250, 228}, {250, 250}};
constexpr QSize TamanhoCubo{250, 225};
constexpr QSize TamanhosTriângulo[4] = {{150, 117}, {150, 118}, {150, 118}, {150, 118}};
constexpr QSize TamanhoQuadrado{150, 153};

// Divisions per side for each grid stage: the triangle doubles (1, 2, 4, 8), the square counts 2,
// 3, 4, 8.
constexpr int DivisõesTriângulo[4] = {1, 2, 4, 8};
constexpr int DivisõesQuadrado[4] = {2, 3, 4, 8};

// The same twip size is given to tk::Colocar for each note label, so a page fills its label.
QSize TamanhoNota() {
    return {tk::Px(5235), tk::Px(3615)};
}

// One step button: its picture above its number.
struct Passo {
    int número;
    const char* legenda;
};
// A lesson frame's object name, caption and step buttons. A step's número is the key shared by
// ImagemPasso, Command and Command_Click, and legenda is only its caption: Frame4's fourth button
// is number 5, captioned "4".
struct Lição {
    const char* nome;
    const char* legenda;
    std::vector<Passo> passos;
};
const Lição Lições[4] = {
    {"Frame3", "Dimensão inteira", {{11, "1"}, {12, "2"}, {13, "3"}}},
    {"Frame1", "Dimensão do Conjunto de Sierpinski", {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}}},
    {"Frame2", "Dimensão do Conjunto de Cantor", {{6, "1"}, {7, "2"}, {8, "3"}, {9, "4"}}},
    {"Frame4", "Dimensão da Caixa Fractal", {{14, "1"}, {15, "2"}, {16, "3"}, {5, "4"}}},
};

// The step pictures fill their 31 pixels of width: a triangle 31 wide is 27
// high.
constexpr QSize TamanhoSierpinskiPasso{31, 27};

// Sierpinski steps 1–4 give stages 0–3, Cantor steps 6–9 give stages 0–3, box steps 14–16 give
// stages 0–2 and step 5 gives stage 3; any other number gives a null image.
QImage ImagemPasso(int número) {
    switch (número) {
        case 11:
            return licoes::FiguraSegmento({32, 32}, VermelhoÍcone);
        case 12:
            return licoes::FiguraGrelhaQuadrado(1, {32, 32}, VermelhoÍcone);
        case 13:
            return licoes::FiguraCubo(1, {32, 32}, VermelhoÍcone);
        case 1:
        case 2:
        case 3:
        case 4:
            return licoes::FiguraSierpinski(número - 1, TamanhoSierpinskiPasso, 0);
        case 6:
        case 7:
        case 8:
        case 9:
            return licoes::FiguraCantor(número - 6, {32, 32}, VermelhoÍcone);
        case 14:
        case 15:
        case 16:
            return licoes::FiguraTapete(licoes::QuadradoFractal, número - 14, {31, 31}, 0);
        case 5:
            return licoes::FiguraTapete(licoes::QuadradoFractal, 3, {31, 31}, 0);
    }
    return {};
}

// The label is sized to its image and stays hidden until a step shows it.
QLabel* NovaImagem(QWidget* pai, const QString& nome, const QImage& imagem) {
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->resize(imagem.size());
    l->setPixmap(QPixmap::fromImage(imagem));
    l->hide();
    return l;
}

// Adds tk::MargemPictureBox so that a slot is measured from inside Picture1's border, not from its
// outer corner.
void Colocar(QLabel* l, Lugar lugar) {
    l->move(tk::Px(lugar.left) + tk::MargemPictureBox, tk::Px(lugar.top) + tk::MargemPictureBox);
}

}  // namespace

void Form15::ConstruirControlos(QWidget& área) {
    Label3 = NovoTítulo(&área, "Label3", "DIMENSÃO FRACTAL", 1740, 180, 6225, 735);
    Fonte(Label3, "Comic Sans MS", 24, true);

    Picture1 = new tk::PictureBox(&área, "Picture1");
    tk::Colocar(Picture1, 60, 1020, 9500, 9500);
    Picture1->AutoRedraw(true);
    QObject::connect(Picture1, &tk::PictureBox::MouseDown,
                     [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); });

    Apagar = NovoBotão(&área, "Apagar", "Apagar", Ícone::Apagar, 8880, 300, 675, 675,
                       "Apagar a janela de desenho.");
    QObject::connect(Apagar, &QAbstractButton::clicked, [this] { Apagar_Click(); });

    // The order matches Lições, so Frame3 (integer dimension) is the top frame; each frame sits
    // 1275 twips below the last, e.g. i = 2 puts its top at 2610.
    QPointer<QGroupBox>* campos[4] = {&Frame3, &Frame1, &Frame2, &Frame4};
    for (int i = 0; i < 4; ++i) {
        const Lição& l = Lições[i];
        QGroupBox* f = NovaMoldura(&área, l.nome, l.legenda, 9660, 60 + i * 1275, 5535, 1215);
        *campos[i] = f;
        for (std::size_t j = 0; j < l.passos.size(); ++j) {
            const Passo& p = l.passos[j];
            auto* b = new licoes::BotãoPasso(ImagemPasso(p.número), p.legenda, f);
            b->setObjectName(QString("Command%1").arg(p.número));
            Fonte(b, "MS Serif", 6, false);
            // Buttons are 735 twips apart from left 240, but Command is indexed by step number,
            // not by position.
            tk::Colocar(b, 240 + static_cast<int>(j) * 735, 360, 615, 615);
            Command[p.número] = b;
            // n is captured by value so that each button passes its own number.
            QObject::connect(b, &QAbstractButton::clicked,
                             [this, n = p.número] { Command_Click(n); });
        }
    }
    // Frame5 takes the fifth row position, at top 60 + 5100 = 5160.
    Frame5 = NovaMoldura(&área, "Frame5", "Observações", 9660, 60 + 4 * 1275, 5535, 4935);
    for (int i = 0; i < 8; ++i) {
        // All eight note pages occupy one spot in Frame5; whichever ones are shown lie on top of
        // each other.
        Image1[i] =
            NovaImagem(Frame5, QString("Image1(%1)").arg(i),
                       licoes::PáginaLição(QString("dimensao/Image1_%1").arg(i), TamanhoNota()));
        tk::Colocar(Image1[i], 150, 480, 5235, 3615);
    }
    Image1[5]->show();  // as the window is laid out; the set-up hides it
    auto* p1 = new QPushButton("Página seguinte", Frame5);
    p1->setObjectName("PáginaSeguinte1");
    auto* p2 = new QPushButton("Página seguinte", Frame5);
    p2->setObjectName("PáginaSeguinte2");
    PáginaSeguinte1 = p1;
    PáginaSeguinte2 = p2;
    // Both page buttons share one spot; step 12 shows the first and step 13 the second, after
    // Apagar_Click has hidden both.
    for (QPushButton* b : {p1, p2}) tk::Colocar(b, 1770, 4260, 1995, 375);
    QObject::connect(p1, &QAbstractButton::clicked, [this] { PáginaSeguinte1_Click(); });
    QObject::connect(p2, &QAbstractButton::clicked, [this] { PáginaSeguinte2_Click(); });

    // The stage pictures are children of Picture1, so they lie over its drawing and move with it.
    for (int i = 0; i < 4; ++i) {
        Image2[i] = NovaImagem(Picture1, QString("Image2(%1)").arg(i),
                               licoes::FiguraSierpinski(i, TamanhosSierpinski[i]));
        Image3[i] = NovaImagem(Picture1, QString("Image3(%1)").arg(i),
                               licoes::FiguraTapete(licoes::QuadradoFractal, i, TamanhosCaixa[i]));
        Image4[i] = NovaImagem(Picture1, QString("Image4(%1)").arg(i),
                               licoes::FiguraCubo(i + 1, TamanhoCubo));
        Image5[i] =
            NovaImagem(Picture1, QString("Image5(%1)").arg(i),
                       licoes::FiguraGrelhaTriângulo(DivisõesTriângulo[i], TamanhosTriângulo[i]));
        Image6[i] = NovaImagem(Picture1, QString("Image6(%1)").arg(i),
                               licoes::FiguraGrelhaQuadrado(DivisõesQuadrado[i], TamanhoQuadrado));
    }

    // A fixed border without maximise and minimise buttons.
    auto* janela = qobject_cast<QMainWindow*>(área.window());
    // Together with SetFixedSize below, the window's size follows its contents and cannot be
    // changed by the user.
    janela->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    janela->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The Sierpinski, box and cube stages share the four quadrant slots; each lesson's first step
// hides the other sets. Pixel scale holds until a step calls Scale.
void Form15::Form_Load() {
    tk::Colocar(Picture1, 60, 1020, 9500, 9500);
    for (QLabel* nota : Image1) {
        tk::Colocar(nota, 150, 480, 5235, 3615);
        nota->hide();
    }
    for (int i = 0; i < 4; ++i) {
        Colocar(Image2[i], Quadrantes[i]);
        Colocar(Image3[i], Quadrantes[i]);
        Colocar(Image4[i], Quadrantes[i]);
        Colocar(Image5[i], LinhaTriângulos[i]);
        Colocar(Image6[i], LinhaQuadrados[i]);
    }
    PáginaSeguinte1->hide();
    PáginaSeguinte2->hide();
    Picture1->ScaleMode(tk::EscalaPixels);
}

// Clears Picture1's drawing and hides every overlay; the coordinate scale that the last step set
// is left unchanged.
void Form15::Apagar_Click() {
    Picture1->Cls();
    for (QLabel* nota : Image1) nota->hide();
    for (const auto* a : {&Image2, &Image3, &Image4, &Image5, &Image6})
        for (QLabel* img : *a) img->hide();
    PáginaSeguinte1->hide();
    PáginaSeguinte2->hide();
}

// Shows a note page without hiding the others; each caller has already run Apagar_Click.
void Form15::MostrarNota(int i) {
    Image1[i]->show();
}

// Draws the intervals of one Cantor stage over 0..27 as thick horizontal lines at height y. It
// relies on step 6's Scale(-2, 31, 29, 0): x from 0 to 27 fits inside -2..29, and heights 24, 18,
// 12 and 6 stack the stages downward.
void Form15::Cantor(int passo, double y) {
    Picture1->DrawWidth(2);
    Picture1->ForeColor(Cores16[9]);
    for (const auto& [x0, x1] : licoes::Cantor(passo, 0, 27)) Picture1->Line(x0, y, x1, y);
}

// Later steps only add to what is there, so pressing one first draws on the current picture at the
// current scale. Notes 2 and 4 are reached only through the page buttons.
void Form15::Command_Click(int número) {
    tk::PictureBox& p = *Picture1;
    switch (número) {
        // Integer dimension: each step starts afresh.
        case 11:
            Apagar_Click();
            MostrarNota(0);
            // Top 10 and bottom -10 make y grow upward, with the origin in the middle.
            p.Scale(-10, 10, 10, -10);
            licoes::DesenharSegmentosDivididos(p, false, false);
            break;
        case 12:
            Apagar_Click();
            MostrarNota(1);
            for (int i = 0; i < 4; ++i) {
                Image5[i]->show();
                Image6[i]->show();
            }
            PáginaSeguinte1->setText("Página seguinte");
            PáginaSeguinte1->show();
            break;
        case 13:
            Apagar_Click();
            MostrarNota(3);
            for (QLabel* img : Image4) img->show();
            PáginaSeguinte2->setText("Página seguinte");
            PáginaSeguinte2->show();
            break;
        // Sierpinski triangle: the later steps add to what is there.
        case 1:
            Apagar_Click();
            MostrarNota(5);
            p.Scale(-10, 10, 10, -10);
            Image2[0]->show();
            break;
        case 2:
            // Step 2 sets the scale again, so it still has one when it is pressed before step 1.
            p.Scale(-10, 10, 10, -10);
            Image2[1]->show();
            break;
        case 3:
            Image2[2]->show();
            break;
        case 4:
            Image2[3]->show();
            break;
        // Cantor set: rows of the stages, stacked downward.
        case 6:
            Apagar_Click();
            MostrarNota(6);
            // x runs from -2 to 29 and y from 31 at the top to 0 at the bottom.
            p.Scale(-2, 31, 29, 0);
            Cantor(0, 24);
            break;
        case 7:
            Cantor(1, 18);
            break;
        case 8:
            Cantor(2, 12);
            break;
        case 9:
            Cantor(3, 6);
            break;
        // Fractal box.
        case 14:
            Apagar_Click();
            MostrarNota(7);
            p.Scale(-11, 11, 11, -11);
            Image3[0]->show();
            break;
        case 15:
            Image3[1]->show();
            break;
        case 16:
            Image3[2]->show();
            break;
        case 5:
            Image3[3]->show();
            break;
        default:
            break;
    }
}

namespace {
// Turns a pair of note pages: the first page shown gives way to the second
// and back; the caption names the page that the next press shows.
void Alternar(QLabel* primeira, QLabel* segunda, QAbstractButton* botão) {
    // Visibility of the first page decides the turn: after step 12 page 1 is shown, so the first
    // press shows page 2 and the caption becomes "Página anterior".
    if (!primeira->isHidden()) {
        primeira->hide();
        segunda->show();
        botão->setText("Página anterior");
    } else {
        primeira->show();
        segunda->hide();
        botão->setText("Página seguinte");
    }
}
}  // namespace

// Pages 1 and 2 belong to step 12; PáginaSeguinte2 turns pages 3 and 4 of step 13.
void Form15::PáginaSeguinte1_Click() {
    Alternar(Image1[1], Image1[2], PáginaSeguinte1);
}
void Form15::PáginaSeguinte2_Click() {
    Alternar(Image1[3], Image1[4], PáginaSeguinte2);
}
