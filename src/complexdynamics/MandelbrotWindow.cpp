/*
 * Builds and runs the Mandelbrot window: ConstruirControlos lays out the six variant options, the
 * limits, the count and the colour options and connects them, and Form_Load prepares the drawing
 * area and colours. Selecting a variant writes its preset limits and count through Predefinir. The
 * draw command clears the area and calls the renderer of the checked variant; DesenharMandel reads
 * the limits, fills the palette and scans the area column by column, yielding after each. The
 * count each column uses comes from iteraçõesEmVigor_, which the count field's textChanged handler
 * keeps up to date.
 */
#include "complexdynamics/MandelbrotWindow.h"

#include <QImage>
#include <vector>

#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Programa.h"
#include "toolkit/Twips.h"
#include "toolkit/core/Numeros.h"

using namespace plot;
using dinamica::VarianteMandel;

namespace {

// What each variant option writes into the limit fields and the count field.
struct Predefinição {
    VarianteMandel variante;
    double xMín, xMáx, yMín, yMáx;
    int iterações;
};

constexpr Predefinição Predefinições[] = {
    {VarianteMandel::Normal, -1.6, 0.6, -1.3, 1.3, 150},
    {VarianteMandel::Cubo, -1, 1, -1.3, 1.3, 50},
    {VarianteMandel::Quarta, -1.3, 1, -1.3, 1.3, 150},
    {VarianteMandel::Conj, -1.7, 1, -1.3, 1.3, 50},
    {VarianteMandel::ConjCubo, -1, 1, -1.3, 1.3, 50},
    {VarianteMandel::ConjQuarta, -1.3, 1, -1.3, 1.3, 50},
};

// Where the limits, the count and the size label lie, with their design values.
const MolduraLimites Limites{
    .moldura = {"Frame8", "Área de desenho", 9960, 2272, 5115, 1275},
    .rótulos = {{{"Label6", "Xmín", 660, 420},
                 {"Label7", "Xmáx", 2940, 360},
                 {"Label10", "Ymín", 660, 840},
                 {"Label11", "Ymáx", 2940, 840}}},
    .valores = {"-1.6", "0.6", "-1.3", "1.3"},
    .colunas = {1260, 3540},
    .linhas = {300, 780},
    .largura = 975,
    .altura = 345,
};
const MolduraDeUm Iterações{
    .moldura = {"Frame11", "Iterações", 9960, 4140, 2475, 795},
    .rótulo = {"Label3", "Número de iterações:", 60, 360},
    .controlo = {"MaxIterações", "150", 1620, 300, 675, 315},
};
const MolduraDeUm Dimensão{
    .moldura = {"Frame5", "Dimensão da janela", 12540, 4124, 2535, 795},
    .rótulo = {"Label4", "Nº de pixeis:", 180, 360},
    .controlo = {"LabelDimensãoJanela", "628 x 628", 1260, 360, 1155, 255},
};

// tk::TextoNúmero turns the value into the field's text; counts come in as doubles too, since the
// int converts; cursor 0 shows the text from its start.
void EscreverCampo(QLineEdit* campo, double valor) {
    campo->setText(QString::fromStdString(tk::TextoNúmero(valor)));
    campo->setCursorPosition(0);
}

}  // namespace

Form2::Form2() : shell::JanelaTopico(NomeJanela), JanelaDesenho(*this, ConfigMandelbrot) {}

void Form2::ConstruirControlos(QWidget& área) {
    NovoTítulo(&área, "Label2", "CONJUNTO DE MANDELBROT", 180, 240, 9315, 495);

    ConstruirÁreaDesenho(área);

    auto* f3 = NovaMoldura(&área, "Frame3", "Conjunto", 9960, 60, 5115, 1635);
    MandelNormal = NovaOpção(f3, "MandelNormal", "Mandelbrot", 240, 420);
    MandelCubo = NovaOpção(f3, "MandelCubo", "Mandelbrot ao cubo", 240, 840);
    MandelQuarta = NovaOpção(f3, "MandelQuarta", "Mandelbrot à quarta", 240, 1260);
    MandelConj = NovaOpção(f3, "MandelConj", "Mandel conjugado", 2640, 420);
    MandelConjCubo = NovaOpção(f3, "MandelConjCubo", "Mandel conjugado ao cubo", 2640, 840);
    MandelConjQuarta = NovaOpção(f3, "MandelConjQuarta", "Mandel conjugado à quarta", 2640, 1260);
    // Checked before the toggled connections exist, so no preset is written at design time and the
    // design values stand.
    MandelNormal->setChecked(true);

    ConstruirLimites(área, Limites);
    MaxIterações = NovaMolduraCampo(&área, Iterações);
    ConstruirDimensão(área, Dimensão);

    auto* f12 = NovaMoldura(&área, "Frame12", "Cores", 9960, 5496, 5115, 3375);
    CorFogo = NovaOpção(f12, "CorFogo", "Fogo", 300, 360);
    CorAzul = NovaOpção(f12, "CorAzul", "Azul", 1380, 360);
    CorVermelho = NovaOpção(f12, "CorVermelho", "Vermelho", 2460, 360);
    CorMulticor = NovaOpção(f12, "CorMulticor", "Multicor", 3840, 360);
    LinhasTipo1 = NovaOpção(f12, "LinhasTipo1", "Com cores em tempo de escape tipo 1", 300, 900);
    LinhasTipo2 = NovaOpção(f12, "LinhasTipo2", "Com cores em tempo de escape tipo 2", 300, 1500);
    SemLinhas =
        NovaOpção(f12, "SemLinhas", "Sem linhas equipotenciais (escolha as cores)", 300, 2040);
    CorFogo->setChecked(true);
    ConstruirBotõesCor(f12, 960, 2820, 2460);

    auto* f9 = NovaMoldura(&área, "Frame9", "Opções", 9960, 9450, 5115, 1095);
    DesenharMandelbrot =
        NovoBotão(f9, "DesenharMandelbrot", " Desenhar", Ícone::Desenhar, 180, 300, 675, 675);
    ConstruirBotõesGráfico(f9, 300);
    ConstruirDiálogos(área);

    LigarServiços({
        .Extra = MaxIterações,
        .BotõesDesenho = {DesenharMandelbrot, ApagarGráfico, CopiarGráfico, GuardarGráfico},
    });

    QObject::connect(DesenharMandelbrot, &QAbstractButton::clicked,
                     [this] { DesenharMandelbrot_Click(); });
    // An option acts when it becomes the selected one.
    const std::pair<QRadioButton*, void (Form2::*)()> variantes[] = {
        {MandelNormal, &Form2::MandelNormal_Click},
        {MandelCubo, &Form2::MandelCubo_Click},
        {MandelQuarta, &Form2::MandelQuarta_Click},
        {MandelConj, &Form2::MandelConj_Click},
        {MandelConjCubo, &Form2::MandelConjCubo_Click},
        {MandelConjQuarta, &Form2::MandelConjQuarta_Click},
    };
    for (const auto& [opção, handler] : variantes)
        QObject::connect(opção, &QAbstractButton::toggled, [this, h = handler](bool escolhida) {
            if (escolhida) (this->*h)();
        });
    // Every change of the count field, typed or written by Predefinir, is passed to
    // iteraçõesEmVigor_, which a running drawing reads at each column.
    QObject::connect(MaxIterações, &QLineEdit::textChanged,
                     [this](const QString& texto) { iteraçõesEmVigor_.Ler(texto.toStdString()); });
}

void Form2::Form_Load() {
    CarregarÁreaDesenho();
    Picture1->AutoRedraw(true);
    CoresIniciais(Cores16[9], Cores16[14]);
}

// ---------------------------------------------------------------- drawing command

void Form2::DesenharMandelbrot_Click() {
    // Clears the area and takes its pixel size before any limits are read; the renderer checks
    // them afterwards.
    Picture1->Picture(QImage());
    Picture1->ScaleMode(tk::EscalaPixels);
    LarguraEscala = static_cast<float>(Picture1->ScaleWidth());
    AlturaEscala = static_cast<std::int32_t>(tk::Arredondar(Picture1->ScaleHeight()));
    // The six options are exclusive, so the order of the tests decides nothing; one renderer runs
    // when one option is checked.
    if (MandelCubo->isChecked())
        DesenharMandelCubo();
    else if (MandelNormal->isChecked())
        DesenharMandelNormal();
    else if (MandelQuarta->isChecked())
        DesenharMandelQuarta();
    else if (MandelConj->isChecked())
        DesenharMandelConj();
    else if (MandelConjCubo->isChecked())
        DesenharMandelConjCubo();
    else if (MandelConjQuarta->isChecked())
        DesenharMandelConjQuarta();
}

void Form2::Predefinir(VarianteMandel variante) {
    for (const Predefinição& p : Predefinições) {
        if (p.variante != variante) continue;
        // Pixel units first, as a finished drawing leaves the limits' coordinate system on the
        // area.
        Picture1->ScaleMode(tk::EscalaPixels);
        EscreverCampo(Xmínimo, p.xMín);
        EscreverCampo(Xmáximo, p.xMáx);
        EscreverCampo(Ymínimo, p.yMín);
        EscreverCampo(Ymáximo, p.yMáx);
        // This write also goes through textChanged into iteraçõesEmVigor_.
        EscreverCampo(MaxIterações, p.iterações);
    }
}

dinamica::CoresMandel Form2::ModoCores() const {
    // Returns Paleta when none of the three line options is checked.
    if (LinhasTipo1->isChecked()) return dinamica::CoresMandel::LinhasTipo1;
    if (LinhasTipo2->isChecked()) return dinamica::CoresMandel::LinhasTipo2;
    if (SemLinhas->isChecked()) return dinamica::CoresMandel::SemLinhas;
    return dinamica::CoresMandel::Paleta;
}

// ---------------------------------------------------------------- renderers

void Form2::DesenharMandel(VarianteMandel variante) {
    LerLimites();
    if (LimitesVálidos != tk::True) return;

    // Fills TabelaCores for the checked palette option; with none of the four checked the table
    // keeps what it held.
    if (CorAzul->isChecked())
        PaletaAzul(TabelaCores);
    else if (CorFogo->isChecked())
        PaletaFogo(TabelaCores);
    else if (CorVermelho->isChecked())
        PaletaVermelho(TabelaCores);
    else if (CorMulticor->isChecked())
        PaletaMulticor(TabelaCores);

    // From here to the end of the scan, zoom presses and size changes wait.
    plot::Desenho desenho(Serviços);
    tk::Ampulheta(true);
    Picture1->AutoRedraw(true);
    DesactivarBotões();

    // The count the limits reader has just accepted; edits of the field made
    // while the drawing yields are followed from the next column on, as long
    // as they are whole numbers from 1 to 256.
    iteraçõesEmVigor_ = dinamica::LimiteEmVigor(
        dinamica::ContagemVálida(MaxIterações->text().toStdString()).value_or(150));

    const dinamica::Grelha grelha(LimiteXmín, LimiteXmáx, LimiteYmín, LimiteYmáx, LarguraEscala,
                                  AlturaEscala);
    const int H = grelha.ÚltimaLinha();
    std::vector<int> contagens(static_cast<size_t>(H) + 1);
    // The drawing area lives as long as the design; a stopped drawing returns
    // before using it again.
    tk::PictureBox& área = *Picture1;
    for (int x = 0; x <= grelha.ÚltimaColuna(); ++x) {
        // The count, the colouring mode and the two colours change only while
        // the drawing yields, so one reading serves the whole column.
        const int N = iteraçõesEmVigor_.Valor();
        const dinamica::CoresMandel modo = ModoCores();
        const CorRGB interior = CommonDialog2->Color, exterior = CommonDialog1->Color;
        // contagens is refilled for this column with one count per row 0 to H.
        dinamica::ColunaMandelbrot(variante, grelha, x, N, contagens);
        // Grid row y goes to pixel row H - y, so y = 0 lands on the area's bottom row.
        for (int y = 0; y <= H; ++y)
            área.Ponto(x, H - y,
                       dinamica::CorMandelbrot(modo, contagens[static_cast<size_t>(y)], N, x, y,
                                               TabelaCores, interior, exterior));
        // A stop returns at once, leaving all the end steps below undone.
        if (desenho.DoEvents()) return;
    }

    // The end state: pointer back, the limits' coordinates on the area, the picture marked as
    // drawn, buttons back, and LimitesVálidos reset to False, so only a fresh reading of the
    // limits marks them valid again.
    tk::Ampulheta(false);
    Serviços.SistemaDosLimites();
    GráficoDesenhado = tk::True;
    ActivarBotões();
    LimitesVálidos = tk::False;
}
