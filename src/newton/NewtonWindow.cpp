/*
 * Builds the Newton fractal window: a drawing area, an exponent field, a plain and an inversion
 * draw button, limit and size frames, and twenty colour options. Desenhar reads the limits, the
 * inversion fields and the exponent, fills the palette table once, then scans the picture,
 * painting each pixel by its step count. After each column it yields through DoEvents, and during
 * those yields the option buttons and the exponent field may change ModoCor and ExpoenteEmVigor.
 * The window itself serves as the PassoNewton record, so step values outlive each drawing.
 */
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
    // Each icon is a small drawing of its own kind: the default ±3 limits for the plain button,
    // and ±1.5 with the given inversion for the other.
    newton::Desenho d;
    d.limites = inversão ? newton::Limites{-1.5f, 1.5f, -1.5f, 1.5f} : newton::Limites{};
    d.W = d.H = lado;
    d.inversão = inversão;
    const std::vector<CorRGB> cores = newton::CalcularDesenho(d);
    QImage img(lado, lado, QImage::Format_RGB32);
    // CalcularDesenho returns (lado + 1) x (lado + 1) colours, 37 x 37 for lado = 36. Only the
    // top-left lado x lado square is copied, so the last column and the bottom row are left out.
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x)
            img.setPixel(x, y, tk::ParaPixel(cores[static_cast<size_t>(y) * (lado + 1) + x]));
    return QIcon(QPixmap::fromImage(img));
}

// The width bar lies 15 twips lower than in the other drawing windows.
constexpr int TopoHScroll1 = 10365;

// Where the limits and the size label lie, with their design values.
const MolduraLimites Limites{
    .moldura = {"Frame26", "Área de desenho", 9780, 4140, 5355, 1215},
    .rótulos = {{{"Label8", "Xmin =", 660, 330},
                 {"Label9", "Xmax =", 3180, 330},
                 {"Label10", "Ymin =", 660, 810},
                 {"Label11", "Ymax =", 3180, 810}}},
    .valores = {"-3", "3", "-3", "3"},
    .dicas = {"Valor mínimo da abcissa na janela de desenho.",
              "Valor máximo da abcissa na janela de desenho.",
              "Valor mínimo da ordenada na janela de desenho.",
              "Valor máximo da ordenada na janela de desenho."},
    .colunas = {1380, 3900},
    .linhas = {300, 780},
    .largura = 675,
    .altura = 285,
};
// The label's "628 x 628" matches the default Desenho size of W = H = 627 plus one.
const MolduraDeUm Dimensão{
    .moldura = {"Frame2", "Dimensão da janela", 11340, 5640, 2295, 675},
    .controlo = {"LabelDimensãoJanela", "628 x 628", 570, 300, 1155, 255,
                 "Dimensão da janela de desenho em pixeis."},
};

// Positions of the colour options in their frame, by column and row.
constexpr int ColunasCores[5] = {60, 960, 1860, 3180, 4140};
constexpr int LargurasCores[5] = {900, 900, 1320, 960, 1155};
// Twenty options at five per row fill exactly these four rows.
constexpr int LinhasCores[4] = {360, 870, 1380, 1920};

}  // namespace

// The window is both the top-level topic window and the drawing window, and it gives the latter
// its Newton configuration and the lowered width bar.
Form7::Form7()
    : shell::JanelaTopico(NomeJanela), JanelaDesenho(*this, ConfigNewton, TopoHScroll1) {}

void Form7::ConstruirControlos(QWidget& área) {
    NovoTítulo(&área, "Label1", "MÉTODO DE NEWTON", 0, 60, 9465, 555);

    ConstruirÁreaDesenho(área);
    Picture1->ScaleMode(tk::EscalaPixels);

    auto* f1 = NovaMoldura(&área, "Frame1", "Equação", 9780, 0, 5355, 1635);
    // The spaces after "z" leave room for the Expoente field, which sits above and to the right of
    // it as the exponent.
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
    // Inside the brackets Yzero comes first on screen, and the tab order set below follows that
    // left-to-right placement.
    Yzero = NovoCampo(f4, "Yzero", "0", 900, 480, 495, 285);
    NovoRótulo(f4, "Label6", ",", 1440, 510);
    Xzero = NovoCampo(f4, "Xzero", "0", 1560, 480, 495, 285);
    NovoRótulo(f4, "Label7", ")", 2100, 510);
    NovoRótulo(f4, "Label3", "Parâmetro:", 120, 1365);
    Factor = NovoCampo(f4, "Factor", "1", 960, 1320, 495, 285);
    Factor->setToolTip("Escreva aqui o valor da constante para a inversão.");
    Inversa = NovoBotão(f4, "Inversa", "Desenhar", Ícone::Desenhar, 2340, 1080, 795, 795,
                        "Desenha o fractal");
    // A default Inversão has K = 1 and its centre at the origin.
    const newton::Inversão unitária;
    Inversa->setIcon(ÍconeNewton(32, &unitária));
    Inversa->setIconSize(QSize(32, 32));
    QWidget::setTabOrder(Yzero, Xzero);
    QWidget::setTabOrder(Xzero, Factor);
    QWidget::setTabOrder(Factor, Inversa);

    ConstruirLimites(área, Limites);
    ConstruirDimensão(área, Dimensão);

    auto* f12 = NovaMoldura(&área, "Frame12", "Cores", 9780, 6660, 5355, 2415);
    for (size_t i = 0; i < newton::OpçõesCor.size(); ++i) {
        const newton::OpçãoCor& o = newton::OpçõesCor[i];
        // The options fill the grid row by row: five schemes, then the "1"
        // and "2" options, then "Cor 1" to "Cor 5".
        const int coluna = static_cast<int>(i % 5), linha = static_cast<int>(i / 5);
        // The sizes are passed explicitly because a string_view need not end in a null character.
        auto* r = new QRadioButton(QString::fromUtf8(o.legenda.data(), o.legenda.size()), f12);
        r->setObjectName(QString::fromUtf8(o.nome.data(), o.nome.size()));
        Fonte(r, "MS Sans Serif", 8.25, false);
        CorTexto(r, AzulTexto);
        tk::Colocar(r, ColunasCores[coluna], LinhasCores[linha], LargurasCores[coluna], 255);
        // QRadioButtons in one frame are auto-exclusive, so each change also sends toggled(false)
        // to the option that was on. Acting only on true keeps that signal from overwriting the
        // new mode.
        QObject::connect(r, &QRadioButton::toggled, [this, modo = o.modo](bool ligado) {
            if (ligado) ModoCor = modo;
        });
        Cores[i] = r;
    }
    // This indexing relies on OpçõesCor following the enum's order.
    Cores[static_cast<size_t>(newton::ModoCor::CorMulticor)]->setChecked(true);
    ModoCor = newton::ModoCor::CorMulticor;

    auto* f25 = NovaMoldura(&área, "Frame25", "Opções", 9780, 9345, 5355, 1155);
    ConstruirBotõesGráfico(f25, 330);
    ConstruirDiálogos(área);

    // No button is locked while a drawing runs.
    LigarServiços({.Extra = Expoente});

    // The starting value matches the field's default "3". Text that ExpoenteVálido rejects, such
    // as "" or "1" typed on the way to "12", keeps the previous exponent.
    ExpoenteEmVigor = 3;
    QObject::connect(Expoente, &QLineEdit::textChanged, [this](const QString& texto) {
        if (const auto n = newton::ExpoenteVálido(texto.toStdString())) ExpoenteEmVigor = *n;
    });
    QObject::connect(Newton, &QAbstractButton::clicked, [this] { Newton_Click(); });
    QObject::connect(Inversa, &QAbstractButton::clicked, [this] { Inversa_Click(); });
}

void Form7::Form_Load() {
    CarregarÁreaDesenho();
    CoresIniciais(Cores16[9], Cores16[12]);
}

void Form7::Desenhar(bool comInversão) {
    LerLimites();
    // On invalid limits this returns before the hourglass cursor is set.
    if (LimitesVálidos != tk::True) return;
    // The negated result of its DoEvents is what stops the scan below.
    plot::Desenho desenho(Serviços);
    tk::Ampulheta(true);
    tk::PictureBox* const área = Picture1;
    área->ScaleMode(tk::EscalaPixels);
    área->AutoRedraw(true);
    // A scale width of 627.4 is rounded to 627 and used as W.
    LarguraEscala = static_cast<std::int32_t>(tk::Arredondar(área->ScaleWidth()));
    AlturaEscala = static_cast<std::int32_t>(tk::Arredondar(área->ScaleHeight()));
    Serviços.SistemaDosLimites();
    // The table is filled once, from the option chosen when the drawing starts.
    newton::EncherTabela(newton::EsquemaDoModo(ModoCor), TabelaCores);
    newton::Inversão inversão;
    if (comInversão) {
        // These fields are read as plain numbers, unlike the limits.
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
    // This reference points at the window's own PassoNewton base, so values left by failed
    // statements carry over from earlier drawings. The state, by contrast, starts afresh.
    newton::PassoNewton& passo = *this;
    newton::EstadoDesenho estado;
    const newton::Inversão* const inv = comInversão ? &inversão : nullptr;
    const bool terminou = newton::VarrerÁrea(
        limites, LarguraEscala, H,
        [&](double x, double y, int coluna, int i) {
            // The option and the exponent change only while the drawing yields.
            const int k = newton::PassosNoPonto(passo, estado, x, y, ExpoenteEmVigor, inv);
            // The point with index i goes on row H - i, so i = 0 (y = Ymín) lands on the bottom
            // row H.
            área->Ponto(coluna, H - i, newton::CorDoPonto(ModoCor, k, TabelaCores));
        },
        [&] { return !desenho.DoEvents(); });
    if (!terminou) return;  // the window went: nothing of it may be touched

    // Only a scan that ran to its end gets here, restoring the cursor and marking the graphic as
    // drawn.
    tk::Ampulheta(false);
    Serviços.SistemaDosLimites();
    GráficoDesenhado = tk::True;
}
