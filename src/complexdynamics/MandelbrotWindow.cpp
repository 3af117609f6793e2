#include "complexdynamics/MandelbrotWindow.h"

#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Twips.h"

using namespace plot;

Form2::Form2() : shell::JanelaTopico(NomeJanela), Serviços(*this, *this, ConfigMandelbrot) {}

void Form2::ConstruirControlos(QWidget& área) {
    auto* título = NovoRótulo(&área, "Label2", "CONJUNTO DE MANDELBROT", 180, 240, 9315, 495);
    Fonte(título, "Comic Sans MS", 18, true);
    CorTexto(título, RGB(255, 0, 0));
    título->setAlignment(Qt::AlignCenter);

    const ÁreaDesenho d = NovaÁreaDesenho(&área);
    Picture1 = d.Picture1;
    HScroll1 = d.HScroll1;
    VScroll1 = d.VScroll1;

    auto* f8 = NovaMoldura(&área, "Frame8", "Área de desenho", 9960, 2272, 5115, 1275);
    NovoRótulo(f8, "Label6", "Xmín", 660, 420);
    NovoRótulo(f8, "Label7", "Xmáx", 2940, 360);
    NovoRótulo(f8, "Label10", "Ymín", 660, 840);
    NovoRótulo(f8, "Label11", "Ymáx", 2940, 840);
    Xmínimo = NovoCampo(f8, "Xmínimo", "-1.6", 1260, 300, 975, 345);
    Xmáximo = NovoCampo(f8, "Xmáximo", "0.6", 3540, 300, 975, 345);
    Ymínimo = NovoCampo(f8, "Ymínimo", "-1.3", 1260, 780, 975, 345);
    Ymáximo = NovoCampo(f8, "Ymáximo", "1.3", 3540, 780, 975, 345);

    auto* f11 = NovaMoldura(&área, "Frame11", "Iterações", 9960, 4140, 2475, 795);
    NovoRótulo(f11, "Label3", "Número de iterações:", 60, 360);
    MaxIterações = NovoCampo(f11, "MaxIterações", "150", 1620, 300, 675, 315);

    auto* f5 = NovaMoldura(&área, "Frame5", "Dimensão da janela", 12540, 4124, 2535, 795);
    NovoRótulo(f5, "Label4", "Nº de pixeis:", 180, 360);
    LabelDimensãoJanela =
        NovoRótuloComBorda(f5, "LabelDimensãoJanela", "628 x 628", 1260, 360, 1155, 255);

    auto* f12 = NovaMoldura(&área, "Frame12", "Cores", 9960, 5496, 5115, 3375);
    Command8 = NovoBotão(f12, "Command8", "Cor interior", Ícone::Cor, 960, 2460, 795, 735);
    Label5 = NovaAmostra(f12, "Label5", Cores16[14], 1800, 2460, 255, 735);
    Command9 = NovoBotão(f12, "Command9", "Cor exterior", Ícone::Cor, 2820, 2460, 795, 735);
    Label9 = NovaAmostra(f12, "Label9", Cores16[9], 3660, 2460, 255, 735);

    auto* f9 = NovaMoldura(&área, "Frame9", "Opções", 9960, 9450, 5115, 1095);
    DesenharMandelbrot =
        NovoBotão(f9, "DesenharMandelbrot", " Desenhar", Ícone::Desenhar, 180, 300, 675, 675);
    const BotõesGráfico b = NovosBotõesGráfico(f9, 960, 3480, 4260, 300);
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
        .Extra = MaxIterações,
        .BotõesDesenho = {DesenharMandelbrot, ApagarGráfico, CopiarGráfico, GuardarGráfico},
        .DiálogoGuardar = CommonDialog1,
    });

    QObject::connect(ApagarGráfico, &QAbstractButton::clicked, [this] { ApagarGráfico_Click(); });
    QObject::connect(CopiarGráfico, &QAbstractButton::clicked, [this] { CopiarGráfico_Click(); });
    QObject::connect(GuardarGráfico, &QAbstractButton::clicked, [this] { GuardarGráfico_Click(); });
    QObject::connect(Command8, &QAbstractButton::clicked, [this] { Command8_Click(); });
    QObject::connect(Command9, &QAbstractButton::clicked, [this] { Command9_Click(); });
    QObject::connect(HScroll1, &QScrollBar::valueChanged, [this] { HScroll1_Change(); });
    QObject::connect(VScroll1, &QScrollBar::valueChanged, [this] { VScroll1_Change(); });
    QObject::connect(Picture1, &tk::PictureBox::MouseDown,
                     [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); });
    QObject::connect(Picture1, &tk::PictureBox::MouseMove,
                     [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); });
    QObject::connect(Picture1, &tk::PictureBox::MouseUp,
                     [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); });
}

void Form2::Form_Load() {
    tk::Colocar(Picture1, 120, 900, 9465, 9465);
    Picture1->AutoRedraw(true);
    tk::Colocar(HScroll1, 120, 10350, 9465, 195);
    tk::Colocar(VScroll1, 9585, 900, 195, 9465);
    Serviços.LimitesDosCampos();
    CommonDialog1->Color = Cores16[9];
    CommonDialog2->Color = Cores16[14];
    PintarAmostra(Label5, Cores16[14]);
    PintarAmostra(Label9, Cores16[9]);
    GráficoDesenhado = tk::False;
    LimitesVálidos = tk::False;
}
