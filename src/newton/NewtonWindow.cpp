#include "newton/NewtonWindow.h"

#include <QImage>
#include <QPixmap>
#include <cmath>

#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Twips.h"
#include "toolkit/core/Numeros.h"

using namespace plot;

namespace {

// The pictures of the two drawing buttons: the picture each draws, small.
QIcon ÍconeNewton(int lado, const newton::Inversão* inversão) {
    newton::Desenho d;
    d.limites = inversão ? newton::Limites{-1.5f, 1.5f, -1.5f, 1.5f} : newton::Limites{};
    d.W = d.H = lado;
    d.inversão = inversão;
    const std::vector<CorRGB> cores = newton::CalcularDesenho(d);
    QImage img(lado, lado, QImage::Format_RGB32);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x)
            img.setPixel(x, y, tk::ParaPixel(cores[static_cast<size_t>(y) * (lado + 1) + x]));
    return QIcon(QPixmap::fromImage(img));
}

// Positions of the colour options in their frame, by column and row.
constexpr int ColunasCores[5] = {60, 960, 1860, 3180, 4140};
constexpr int LargurasCores[5] = {900, 900, 1320, 960, 1155};
constexpr int LinhasCores[4] = {360, 870, 1380, 1920};

}  // namespace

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

    auto* f3 = NovaMoldura(&área, "Frame3", "Desenhar normal", 9780, 1860, 1875, 1995);
    Newton = NovoBotão(f3, "Newton", "Desenhar", Ícone::Desenhar, 540, 540, 795, 795,
                       "Desenha o fractal");
    Newton->setIcon(ÍconeNewton(36, nullptr));
    Newton->setIconSize(QSize(36, 36));

    auto* f4 = NovaMoldura(&área, "Frame4", "Desenhar com inversão", 11820, 1860, 3315, 1995);
    NovoRótulo(f4, "Label4", "Centro:", 120, 510);
    NovoRótulo(f4, "Label5", "(", 780, 510);
    Yzero = NovoCampo(f4, "Yzero", "0", 900, 480, 495, 285);
    NovoRótulo(f4, "Label6", ",", 1440, 510);
    Xzero = NovoCampo(f4, "Xzero", "0", 1560, 480, 495, 285);
    NovoRótulo(f4, "Label7", ")", 2100, 510);
    NovoRótulo(f4, "Label3", "Parâmetro:", 120, 1365);
    Factor = NovoCampo(f4, "Factor", "1", 960, 1320, 495, 285);
    Factor->setToolTip("Escreva aqui o valor da constante para a inversão.");
    Inversa = NovoBotão(f4, "Inversa", "Desenhar", Ícone::Desenhar, 2340, 1080, 795, 795,
                        "Desenha o fractal");
    const newton::Inversão unitária;
    Inversa->setIcon(ÍconeNewton(32, &unitária));
    Inversa->setIconSize(QSize(32, 32));
    QWidget::setTabOrder(Yzero, Xzero);
    QWidget::setTabOrder(Xzero, Factor);
    QWidget::setTabOrder(Factor, Inversa);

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

    auto* f12 = NovaMoldura(&área, "Frame12", "Cores", 9780, 6660, 5355, 2415);
    for (size_t i = 0; i < newton::OpçõesCor.size(); ++i) {
        const newton::OpçãoCor& o = newton::OpçõesCor[i];
        // The options fill the grid row by row: five schemes, then the "1"
        // and "2" options, then "Cor 1" to "Cor 5".
        const int coluna = static_cast<int>(i % 5), linha = static_cast<int>(i / 5);
        auto* r = new QRadioButton(QString::fromUtf8(o.legenda.data(), o.legenda.size()), f12);
        r->setObjectName(QString::fromUtf8(o.nome.data(), o.nome.size()));
        Fonte(r, "MS Sans Serif", 8.25, false);
        CorTexto(r, AzulTexto);
        tk::Colocar(r, ColunasCores[coluna], LinhasCores[linha], LargurasCores[coluna], 255);
        QObject::connect(r, &QRadioButton::toggled, [this, modo = o.modo](bool ligado) {
            if (ligado) ModoCor = modo;
        });
        Cores[i] = r;
    }
    Cores[static_cast<size_t>(newton::ModoCor::CorMulticor)]->setChecked(true);
    ModoCor = newton::ModoCor::CorMulticor;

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

    ExpoenteEmVigor = 3;
    QObject::connect(Expoente, &QLineEdit::textChanged, [this](const QString& texto) {
        if (const auto n = newton::ExpoenteVálido(texto.toStdString())) ExpoenteEmVigor = *n;
    });
    QObject::connect(Newton, &QAbstractButton::clicked, [this] { Newton_Click(); });
    QObject::connect(Inversa, &QAbstractButton::clicked, [this] { Inversa_Click(); });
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

void Form7::Desenhar(bool comInversão) {
    LerLimites();
    if (LimitesVálidos != tk::True) return;
    plot::Desenho desenho(Serviços);
    tk::Ampulheta(true);
    tk::PictureBox* const área = Picture1;
    área->ScaleMode(tk::EscalaPixels);
    área->AutoRedraw(true);
    LarguraEscala = static_cast<std::int32_t>(tk::Arredondar(área->ScaleWidth()));
    AlturaEscala = static_cast<std::int32_t>(tk::Arredondar(área->ScaleHeight()));
    Serviços.SistemaDosLimites();
    newton::EncherTabela(newton::EsquemaDoModo(ModoCor), TabelaCores);
    newton::Inversão inversão;
    if (comInversão) {
        inversão.K = tk::Val(Factor->text().toStdString());
        inversão.X0 = tk::Val(Xzero->text().toStdString());
        inversão.Y0 = tk::Val(Yzero->text().toStdString());
    }
    // The exponent that the limits reader has just accepted.
    if (const auto n = newton::ExpoenteVálido(Expoente->text().toStdString())) ExpoenteEmVigor = *n;

    // The limits as the reader evaluated them (single precision), not the
    // fields read again as plain numbers: "pi" or "2*3" is drawn as typed.
    const newton::Limites limites{static_cast<float>(LimiteXmín), static_cast<float>(LimiteXmáx),
                                  static_cast<float>(LimiteYmín), static_cast<float>(LimiteYmáx)};
    const int H = AlturaEscala;
    newton::PassoNewton& passo = *this;
    newton::EstadoDesenho estado;
    const newton::Inversão* const inv = comInversão ? &inversão : nullptr;
    const bool terminou = newton::VarrerÁrea(
        limites, LarguraEscala, H,
        [&](double x, double y, int coluna, int i) {
            // The option and the exponent change only while the drawing yields.
            const int k = newton::PassosNoPonto(passo, estado, x, y, ExpoenteEmVigor, inv);
            área->Ponto(coluna, H - i, newton::CorDoPonto(ModoCor, k, TabelaCores));
        },
        [&] { return !desenho.DoEvents(); });
    if (!terminou) return;  // the window went: nothing of it may be touched

    tk::Ampulheta(false);
    Serviços.SistemaDosLimites();
    GráficoDesenhado = tk::True;
}
