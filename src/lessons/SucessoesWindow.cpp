/*
 * Builds the sequences lesson window (Form14). It has eight example options, each paired with a
 * hidden construction frame and a hidden solution frame of composed lesson pages. Stage pictures
 * sit as hidden labels inside the drawing area. ConstruirControlos creates all of this from tables
 * indexed 1 to 8, with index 0 left empty, and Form_Load places it. Choosing an option clears the
 * window through Apagar_Click, shows that option's construction frame, and either draws divided
 * segments or shows a stage array with printed labels. Ver solução swaps construction for
 * solution, and the arrow handlers page through the multi-page solutions 3, 7 and 8 by testing
 * which page is showing.
 */
#include "lessons/SucessoesWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include "lessons/FigurasLicoes.h"
#include "lessons/core/Construcoes.h"
#include "palettes/Cores.h"
#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Twips.h"

using namespace plot;

namespace {

// left and top are in twips within the Exemplos frame; azul says whether the caption takes
// AzulTexto.
struct Opção {
    const char* nome;
    const char* legenda;
    int left, top;
    const char* dica;
    bool azul;
};
// Index k is Option k; the captions follow the places on the screen, so "5"
// is Option8 and "8" is Option5.
constexpr Opção Opções[9] = {
    {},
    {"Option1", "1", 240, 420, "Divisão de um segmento em 1, 2, 3, ..., partes iguais.", true},
    {"Option2", "2", 840, 420, "Divisão de um segmento em 2, 4, 8, ... , partes iguais.", true},
    {"Option3", "3", 1560, 420, "Curva de Koch", true},
    {"Option4", "4", 2280, 420, "Triângulo de Sierpinski", true},
    {"Option5", "8", 2280, 900, "Carpete de Haferman", true},
    {"Option6", "6", 840, 900, "Poeira de Cantor", true},
    {"Option7", "7", 1560, 900, "Carpete de Sierpinski", true},
    {"Option8", "5", 240, 900, "Quadrado fractal", false},
};

// A place in twips, converted to pixels with tk::Px where it is used.
struct Lugar {
    int left, top, width, height;
};

// The stage pictures, array by array (Image1 to Image6), in twips from the
// drawing area's top left corner.
const std::vector<Lugar> LugaresEstágios[7] = {
    {},
    // Image1: Sierpinski carpet.
    {{1020, 1260, 3000, 2910},
     {5460, 1320, 3000, 3060},
     {1140, 5040, 3000, 3000},
     {5400, 5150, 3000, 2910}},
    // Image2: Sierpinski triangle.
    {{900, 660, 3750, 3375},
     {5340, 660, 3750, 3375},
     {900, 4980, 3750, 3390},
     {5340, 4860, 3750, 3510}},
    // Image3: Koch curve, four stages and two stages drawn over the one before.
    {{360, 1740, 2040, 1785},
     {2520, 1740, 2115, 2355},
     {4800, 1740, 2205, 2355},
     {7080, 1755, 2145, 2340},
     {2520, 4980, 2115, 2355},
     {4800, 4980, 2205, 2355}},
    // Image4: Haferman carpet.
    {{1020, 1300, 3300, 3210},
     {5460, 1320, 3000, 3210},
     {1140, 5040, 3000, 3060},
     {5400, 5150, 3000, 2940}},
    // Image5: Cantor dust.
    {{1020, 1260, 3000, 2910},
     {5460, 1320, 3000, 2895},
     {1140, 5040, 3000, 3060},
     {5400, 5150, 3000, 2835}},
    // Image6: fractal square.
    {{1020, 1000, 3750, 3555},
     {5460, 1000, 3750, 3420},
     {1140, 5040, 3750, 3420},
     {5400, 4800, 3750, 3750}},
};

// Maps an array number and index to its picture. Koch indices 4 and 5 draw stages 1 and 2 over the
// stage before, e.g. i = 5 gives FiguraKoch(2, t, true). Any other array number gives a null
// image.
QImage FiguraEstágio(int array, int i, QSize t) {
    switch (array) {
        case 1:
            return licoes::FiguraTapete(licoes::TapeteSierpinski, i, t);
        case 2:
            return licoes::FiguraSierpinski(i, t);
        case 3:
            return i < 4 ? licoes::FiguraKoch(i, t) : licoes::FiguraKoch(i - 3, t, true);
        case 4:
            return licoes::FiguraTapete(licoes::TapeteHaferman, i, t);
        case 5:
            return licoes::FiguraTapete(licoes::PoeiraCantor, i, t);
        case 6:
            return licoes::FiguraTapete(licoes::QuadradoFractal, i, t);
    }
    return {};
}

// Which array of stage pictures each example shows (0 for the segments).
constexpr int ArrayDaOpção[9] = {0, 0, 0, 3, 2, 4, 5, 1, 6};

// x and y are in Picture1's scale of -10 to 10, which Option_Click sets before printing.
struct Rótulo {
    const char* texto;
    double x, y;
};
// Options 1 and 2 have no entries because DesenharSegmentosDivididos prints their labels.
const std::vector<Rótulo> RótulosDaOpção[9] = {
    {},
    {},
    {},
    {{"(0)", -7.5, 1},
     {"(1)", -2.8, 1},
     {"(2)", 2.3, 1},
     {"(3)", 7, 1},
     {"(1)", -2.8, -6},
     {"(2)", 2.3, -6}},
    {{"(0)", -4.3, 1}, {"(1)", 5, 1}, {"(2)", -4.3, -8}, {"(3)", 5, -8}},
    {{"(0)", -4.6, 0}, {"(1)", 4.6, 0}, {"(2)", -4.6, -8}, {"(3)", 4.6, -8}},
    {{"(0)", -4.6, 0.5}, {"(1)", 4.6, 0.5}, {"(2)", -4.6, -8}, {"(3)", 4.6, -8}},
    {{"(0)", -4.6, 0.5}, {"(1)", 4.6, 0.5}, {"(2)", -4.6, -8}, {"(3)", 4.6, -8}},
    {{"(0)", -4, 0.3}, {"(1)", 5.3, 0.3}, {"(2)", -4, -8.2}, {"(3)", 5.1, -8.2}},
};

// nome is both the label's object name and the page's resource name under "sucessoes/"; the place
// is in twips within the frame.
struct Página {
    const char* nome;
    int left, top, width, height;
};
// The construction page of each frame.
constexpr Página PáginasConstrução[9] = {
    {},
    {"ImageA1", 120, 840, 5220, 3000},
    {"ImageA2", 120, 1020, 5220, 2910},
    {"ImageA3", 120, 840, 5220, 3960},
    {"ImageA4", 120, 720, 5220, 4140},
    {"ImageA5", 120, 600, 5220, 5520},
    {"ImageA6", 120, 720, 5220, 5520},
    {"ImageA7", 120, 660, 5220, 5520},
    {"ImageA8", 120, 1080, 5220, 5820},
};

struct Solução {
    const char* legenda;
    std::vector<Página> páginas;
};
// Examples 3, 7 and 8 have several pages, stacked at one place and paged by the arrows; example 6
// uses the page "Image7".
const Solução Soluções[9] = {
    {},
    {"Solução do exemplo1 ", {{"ImageB1", 60, 1500, 5220, 4020}}},
    {"Solução do exemplo 2", {{"ImageB2", 120, 840, 5220, 4680}}},
    {"Solução do exemplo 3",
     {{"ImageB31", 60, 360, 5220, 8100},
      {"ImageB32", 60, 360, 5220, 8100},
      {"ImageB33", 60, 360, 5220, 8100},
      {"ImageB34", 60, 360, 5220, 8100}}},
    {"Solução do exemplo 4", {{"ImageB4", 120, 480, 5220, 7920}}},
    {"Solução do exemplo 5", {{"ImageB5", 60, 360, 5220, 8100}}},
    {"Solução do exemplo 6", {{"Image7", 120, 180, 5220, 8100}}},
    {"Solução do exemplo 7",
     {{"ImageB71", 60, 360, 5220, 8100}, {"ImageB72", 60, 360, 5220, 8100}}},
    {"Solução do exemplo 8",
     {{"ImageB81", 60, 360, 5220, 8100}, {"ImageB82", 60, 360, 5220, 8100}}},
};

// The page is composed at the label's pixel size; a missing page yields a null image and so an
// empty label. The label is parented to pai.
QLabel* NovaPágina(QWidget* pai, const Página& p) {
    auto* l = new QLabel(pai);
    l->setObjectName(p.nome);
    tk::Colocar(l, p.left, p.top, p.width, p.height);
    l->setPixmap(QPixmap::fromImage(licoes::PáginaLição(QString("sucessoes/") + p.nome,
                                                        QSize(tk::Px(p.width), tk::Px(p.height)))));
    return l;
}

QAbstractButton* NovaSeta(QWidget* pai, const char* nome, bool direita, int left, int top) {
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setIcon(licoes::ÍconeSeta(direita));
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tk::Colocar(b, left, top, 435, 255);
    return b;
}

// isHidden reads the widget's own flag, so a page counts as visible even while its frame is
// hidden; the arrow handlers rely on that state.
bool Visível(const QWidget* w) {
    return w && !w->isHidden();
}

}  // namespace

// Returns null for any number outside 1 to 6; callers pass only those.
std::vector<QPointer<QLabel>>* Form14::Estágios(int array) {
    switch (array) {
        case 1:
            return &Image1;
        case 2:
            return &Image2;
        case 3:
            return &Image3;
        case 4:
            return &Image4;
        case 5:
            return &Image5;
        case 6:
            return &Image6;
    }
    return nullptr;
}

void Form14::ConstruirControlos(QWidget& área) {
    Label3 = NovoTítulo(&área, "Label3", "SUCESSÕES", 1740, 180, 6225, 735);
    Fonte(Label3, "Comic Sans MS", 24, true);

    Picture1 = new tk::PictureBox(&área, "Picture1");
    tk::Colocar(Picture1, 60, 1140, 9500, 9500);
    Picture1->AutoRedraw(true);

    Frame3 = NovaMoldura(&área, "Frame3", "Exemplos", 9660, 60, 2955, 1635);
    for (int k = 1; k <= 8; ++k) {
        const Opção& o = Opções[k];
        auto* b = new QRadioButton(o.legenda, Frame3);
        b->setObjectName(o.nome);
        b->setToolTip(QString::fromUtf8(o.dica));
        Fonte(b, "MS Sans Serif", 8.25, false);
        if (o.azul) {
            CorTexto(b, AzulTexto);
        } else {
            // Without its own colour the caption would take the frame's blue.
            QPalette p = b->palette();
            const QPalette sistema = QApplication::palette(b);
            for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                p.setColor(g, QPalette::WindowText, sistema.color(g, QPalette::WindowText));
            b->setPalette(p);
        }
        b->adjustSize();
        b->move(tk::Px(o.left), tk::Px(o.top));
        // Width is at least 435 twips; height is fixed at 255.
        b->resize(std::max(b->width(), tk::Px(435)), tk::Px(255));
        Option[k] = b;
        // An option acts when it becomes the selected one.
        QObject::connect(b, &QAbstractButton::toggled, [this, k](bool escolhida) {
            if (escolhida) Option_Click(k);
        });
    }
    auto* ver = new QPushButton("Ver solução", Frame3);
    ver->setObjectName("VerSolução");
    tk::Colocar(ver, 240, 1200, 2415, 315);
    VerSolução = ver;
    QObject::connect(ver, &QAbstractButton::clicked, [this] { VerSolução_Click(); });

    Frame2 = NovaMoldura(&área, "Frame2", "Opções", 12840, 60, 2175, 1635);
    Apagar = NovoBotão(Frame2, "Apagar", "Apagar", Ícone::Apagar, 840, 600, 615, 615,
                       "Apagar a janela de desenho.");
    QObject::connect(Apagar, &QAbstractButton::clicked, [this] { Apagar_Click(); });

    for (int k = 1; k <= 8; ++k) {
        const QString legenda = QString("Modo de construção (exemplo %1)").arg(k);
        Construção1[k] = NovaMoldura(&área, QString("Construção1(%1)").arg(k).toUtf8().constData(),
                                     legenda.toUtf8().constData(), 9660, 1860, 5475, 8775);
        NovaPágina(Construção1[k], PáginasConstrução[k]);
        Construção1[k]->hide();
    }
    for (int k = 1; k <= 8; ++k) {
        Solução1[k] = NovaMoldura(&área, QString("Solução1(%1)").arg(k).toUtf8().constData(),
                                  Soluções[k].legenda, 9660, 1860, 5475, 8775);
        for (const Página& p : Soluções[k].páginas) NovaPágina(Solução1[k], p);
        Solução1[k]->hide();
    }
    auto página = [this](int k, const char* nome) {
        return Solução1[k]->findChild<QLabel*>(nome, Qt::FindDirectChildrenOnly);
    };
    ImageB31 = página(3, "ImageB31");
    ImageB32 = página(3, "ImageB32");
    ImageB33 = página(3, "ImageB33");
    ImageB34 = página(3, "ImageB34");
    ImageB71 = página(7, "ImageB71");
    ImageB72 = página(7, "ImageB72");
    ImageB81 = página(8, "ImageB81");
    ImageB82 = página(8, "ImageB82");
    // As the window is laid out: the first pages of 7 and 8 showing, with
    // only their next-page arrows.
    ImageB72->hide();
    ImageB82->hide();
    SetaE3 = NovaSeta(Solução1[3], "SetaE3", false, 4320, 8340);
    SetaD3 = NovaSeta(Solução1[3], "SetaD3", true, 4800, 8340);
    SetaE7 = NovaSeta(Solução1[7], "SetaE7", false, 4080, 8280);
    Setad7 = NovaSeta(Solução1[7], "Setad7", true, 4560, 8280);
    SetaE8 = NovaSeta(Solução1[8], "SetaE8", false, 4140, 8400);
    SetaD8 = NovaSeta(Solução1[8], "SetaD8", true, 4620, 8400);
    SetaE7->hide();
    SetaE8->hide();
    // Each arrow is paired with its member handler; the lambda captures the member pointer by
    // value and calls it on this window.
    const std::pair<QAbstractButton*, void (Form14::*)()> setas[] = {
        {SetaD3, &Form14::SetaD3_Click}, {SetaE3, &Form14::SetaE3_Click},
        {Setad7, &Form14::Setad7_Click}, {SetaE7, &Form14::SetaE7_Click},
        {SetaD8, &Form14::SetaD8_Click}, {SetaE8, &Form14::SetaE8_Click},
    };
    for (const auto& [seta, handler] : setas)
        QObject::connect(seta, &QAbstractButton::clicked, [this, h = handler] { (this->*h)(); });

    // The stage pictures lie inside the drawing area, in front of its picture.
    for (int a = 1; a <= 6; ++a) {
        auto* lista = Estágios(a);
        // Cleared first, so a second build does not add the pictures twice.
        lista->clear();
        for (std::size_t i = 0; i < LugaresEstágios[a].size(); ++i) {
            const Lugar& l = LugaresEstágios[a][i];
            auto* img = new QLabel(Picture1);
            img->setObjectName(QString("Image%1(%2)").arg(a).arg(i));
            img->resize(tk::Px(l.width), tk::Px(l.height));
            img->setPixmap(QPixmap::fromImage(
                FiguraEstágio(a, static_cast<int>(i), QSize(tk::Px(l.width), tk::Px(l.height)))));
            img->hide();
            lista->push_back(img);
        }
    }
}

void Form14::Form_Load() {
    tk::Colocar(Picture1, 60, 1140, 9500, 9500);
    // Places inside the drawing area are measured from its inner corner.
    for (int a : {2, 3, 4, 5, 1, 6}) {
        auto* lista = Estágios(a);
        for (std::size_t i = 0; i < lista->size(); ++i) {
            const Lugar& l = LugaresEstágios[a][i];
            (*lista)[i]->move(tk::Px(l.left) + tk::MargemPictureBox,
                              tk::Px(l.top) + tk::MargemPictureBox);
        }
    }
    for (int k = 1; k <= 8; ++k) tk::Colocar(Construção1[k], 9660, 1860, 5475, 8775);
    for (int k = 1; k <= 8; ++k) tk::Colocar(Solução1[k], 9660, 1860, 5475, 8775);
    // Resets example 3 to its first page with only the next arrow, as the window is laid out.
    SetaE3->hide();
    SetaD3->show();
    for (QLabel* p : {ImageB31.data(), ImageB32.data(), ImageB33.data(), ImageB34.data()})
        p->move(tk::Px(60), tk::Px(360));
    ImageB32->hide();
    ImageB33->hide();
    ImageB34->hide();
    for (const char* nome : {"ImageB5", "ImageB71", "ImageB72", "ImageB81", "ImageB82"})
        if (auto* p = Janela()->findChild<QLabel*>(nome)) p->move(tk::Px(60), tk::Px(360));
}

// Clears the drawing and hides every construction frame, stage picture and solution frame. The
// chosen option and the current solution pages are left as they are.
void Form14::Apagar_Click() {
    Picture1->Cls();
    for (int k = 1; k <= 8; ++k) Construção1[k]->hide();
    for (int a : {2, 3, 1, 4, 5, 6})
        for (QLabel* img : *Estágios(a)) img->hide();
    for (int k = 1; k <= 8; ++k) Solução1[k]->hide();
}

void Form14::Option_Click(int k) {
    if (k < 1 || k > 8) return;
    Apagar_Click();
    Construção1[k]->show();
    // The scale is set before drawing, so the segments and labels use the -10 to 10 system with y
    // upward.
    Picture1->Scale(-10, 10, 10, -10);
    if (k <= 2) {
        licoes::DesenharSegmentosDivididos(*Picture1, k == 2, true);
        return;
    }
    // For example, option 7 shows array 1, the Sierpinski carpet, and option 8 shows array 6, the
    // fractal square.
    for (QLabel* img : *Estágios(ArrayDaOpção[k])) img->show();
    // The labels take whatever pen colour the area has.
    for (const Rótulo& r : RótulosDaOpção[k]) {
        Picture1->CurrentX(r.x);
        Picture1->CurrentY(r.y);
        Picture1->Print(r.texto);
    }
}

// Shows the solution of whichever option is checked; with none checked nothing changes.
void Form14::VerSolução_Click() {
    for (int k = 1; k <= 8; ++k)
        if (Option[k]->isChecked()) {
            Construção1[k]->hide();
            Solução1[k]->show();
        }
}

// Steps forward B31 → B32 → B33 → B34. The previous arrow appears once the first page is left, and
// the next arrow hides on the last page; from B34 a click does nothing.
void Form14::SetaD3_Click() {
    if (Visível(ImageB31)) {
        ImageB32->show();
        ImageB31->hide();
        SetaE3->show();
        SetaD3->show();
    } else if (Visível(ImageB32)) {
        ImageB33->show();
        ImageB32->hide();
        SetaE3->show();
        SetaD3->show();
    } else if (Visível(ImageB33)) {
        ImageB34->show();
        ImageB33->hide();
        SetaE3->show();
        SetaD3->hide();
    }
}

// Steps back B34 → B33 → B32 → B31; arriving at B31 hides the previous arrow again.
void Form14::SetaE3_Click() {
    if (Visível(ImageB32)) {
        ImageB31->show();
        ImageB32->hide();
        SetaE3->hide();
        SetaD3->show();
    } else if (Visível(ImageB33)) {
        ImageB32->show();
        ImageB33->hide();
        SetaE3->show();
        SetaD3->show();
    } else if (Visível(ImageB34)) {
        ImageB33->show();
        ImageB34->hide();
        SetaE3->show();
        SetaD3->show();
    }
}

void Form14::Setad7_Click() {
    // Acts only from the first page, which its own flag shows; the second page then shows with
    // only the previous arrow.
    if (!Visível(ImageB71)) return;
    ImageB72->show();
    ImageB71->hide();
    SetaE7->show();
    Setad7->hide();
}

void Form14::SetaE7_Click() {
    if (!Visível(ImageB72)) return;
    ImageB71->show();
    ImageB72->hide();
    SetaE7->hide();
    Setad7->show();
}

void Form14::SetaD8_Click() {
    // The same two-page switch as example 7, for example 8's pages.
    if (!Visível(ImageB81)) return;
    ImageB82->show();
    ImageB81->hide();
    SetaE8->show();
    SetaD8->hide();
}

void Form14::SetaE8_Click() {
    if (!Visível(ImageB82)) return;
    ImageB81->show();
    ImageB82->hide();
    SetaE8->hide();
    SetaD8->show();
}
