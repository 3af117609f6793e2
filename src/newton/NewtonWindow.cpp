#include "newton/NewtonWindow.h"

#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Twips.h"

using namespace plot;

Form7::Form7() : shell::JanelaTopico(NomeJanela), Serviços(*this, *this, ConfigNewton) {}

void Form7::ConstruirControlos(QWidget& área) {
    auto* título = NovoRótulo(&área, "Label1", "MÉTODO DE NEWTON", 0, 60, 9465, 555);
    Fonte(título, "Comic Sans MS", 18, true);
    CorTexto(título, RGB(255, 0, 0));
    título->setAlignment(Qt::AlignCenter);

    const ÁreaDesenho d = NovaÁreaDesenho(&área, 10365);
    Picture1 = d.Picture1;
    HScroll1 = d.HScroll1;
    VScroll1 = d.VScroll1;
    Picture1->ScaleMode(tk::EscalaPixels);

    auto* f1 = NovaMoldura(&área, "Frame1", "Equação", 9780, 0, 5355, 1635);
    auto* equação = NovoRótulo(f1, "Label2", "z    - 1 = 0", 1560, 720);
    Fonte(equação, "Comic Sans MS", 12, true);
    equação->adjustSize();
    Expoente = NovoCampo(f1, "Expoente", "3", 1740, 480, 315, 315);
    Expoente->setToolTip("Escreva aqui o grau da equação.");

    auto* f26 = NovaMoldura(&área, "Frame26", "Área de desenho", 9780, 4140, 5355, 1215);
    NovoRótulo(f26, "Label8", "Xmin =", 660, 330);
    NovoRótulo(f26, "Label9", "Xmax =", 3180, 330);
    NovoRótulo(f26, "Label10", "Ymin =", 660, 810);
    NovoRótulo(f26, "Label11", "Ymax =", 3180, 810);
    Xmínimo = NovoCampo(f26, "Xmínimo", "-3", 1380, 300, 675, 285);
    Xmáximo = NovoCampo(f26, "Xmáximo", "3", 3900, 300, 675, 285);
    Ymínimo = NovoCampo(f26, "Ymínimo", "-3", 1380, 780, 675, 285);
    Ymáximo = NovoCampo(f26, "Ymáximo", "3", 3900, 780, 675, 285);
    Xmínimo->setToolTip("Valor mínimo da abcissa na janela de desenho.");
    Xmáximo->setToolTip("Valor máximo da abcissa na janela de desenho.");
    Ymínimo->setToolTip("Valor mínimo da ordenada na janela de desenho.");
    Ymáximo->setToolTip("Valor máximo da ordenada na janela de desenho.");

    auto* f2 = NovaMoldura(&área, "Frame2", "Dimensão da janela", 11340, 5640, 2295, 675);
    LabelDimensãoJanela =
        NovoRótuloComBorda(f2, "LabelDimensãoJanela", "628 x 628", 570, 300, 1155, 255);
    LabelDimensãoJanela->setToolTip("Dimensão da janela de desenho em pixeis.");

    auto* f25 = NovaMoldura(&área, "Frame25", "Opções", 9780, 9345, 5355, 1155);
    const BotõesGráfico b = NovosBotõesGráfico(f25, 960, 3480, 4260, 330);
    ApagarGráfico = b.ApagarGráfico;
    CopiarGráfico = b.CopiarGráfico;
    GuardarGráfico = b.GuardarGráfico;

    CommonDialog1 = new tk::CommonDialog(&área, "CommonDialog1");
    CommonDialog2 = new tk::CommonDialog(&área, "CommonDialog2");

    Serviços.Ligar({
        .Picture1 = Picture1,
        .HScroll1 = HScroll1,
        .VScroll1 = VScroll1,
        .LabelDimensãoJanela = LabelDimensãoJanela,
        .Xmínimo = Xmínimo,
        .Xmáximo = Xmáximo,
        .Ymínimo = Ymínimo,
        .Ymáximo = Ymáximo,
        .Extra = Expoente,
        .DiálogoGuardar = CommonDialog1,
    });

    QObject::connect(ApagarGráfico, &QAbstractButton::clicked, [this] { ApagarGráfico_Click(); });
    QObject::connect(CopiarGráfico, &QAbstractButton::clicked, [this] { CopiarGráfico_Click(); });
    QObject::connect(GuardarGráfico, &QAbstractButton::clicked, [this] { GuardarGráfico_Click(); });
    QObject::connect(HScroll1, &QScrollBar::valueChanged, [this] { HScroll1_Change(); });
    QObject::connect(VScroll1, &QScrollBar::valueChanged, [this] { VScroll1_Change(); });
    QObject::connect(Picture1, &tk::PictureBox::MouseDown,
                     [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); });
    QObject::connect(Picture1, &tk::PictureBox::MouseMove,
                     [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); });
    QObject::connect(Picture1, &tk::PictureBox::MouseUp,
                     [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); });
}

void Form7::Form_Load() {
    tk::Colocar(Picture1, 120, 900, 9465, 9465);
    tk::Colocar(HScroll1, 120, 10365, 9465, 195);
    tk::Colocar(VScroll1, 9585, 900, 195, 9465);
    Serviços.LimitesDosCampos();
    CommonDialog1->Color = Cores16[9];
    CommonDialog2->Color = Cores16[12];
    GráficoDesenhado = tk::False;
    LimitesVálidos = tk::False;
}
