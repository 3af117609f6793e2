/*
 * Builds and wires the parts every drawing window shares: a square drawing area with its two size
 * bars, the limits frame, the size label, the graph and colour buttons, and two dialogs. The
 * Construir methods only create controls. LigarServiços must come after them, since it hands the
 * controls to Serviços and connects their signals, connecting the area and the bars without a null
 * check. CarregarÁreaDesenho puts the area back in place on load and clears GráficoDesenhado and
 * LimitesVálidos.
 */
#include "plotwindow/JanelaDesenho.h"

#include "toolkit/Twips.h"

namespace plot {

namespace {

// The place of the drawing area, in twips; the width bar's top is the window's.
constexpr int LeftÁrea = 120, TopÁrea = 900, LadoÁrea = 9465, EspessuraBarra = 195;

}  // namespace

// Only the width bar's top is given by the window; the other places come from the constants above.
JanelaDesenho::JanelaDesenho(tk::Form& janela, const ConfiguraçãoJanela& config, int topoHScroll)
    : Serviços(janela, *this, config), topoHScroll_(topoHScroll) {}

// The area is a square of 9465 twips, the size bars' maximum. The width bar runs along it at the
// window's given top, and the height bar stands at its right edge.
void JanelaDesenho::ConstruirÁreaDesenho(QWidget& área) {
    Picture1 = new tk::PictureBox(&área, "Picture1");
    tk::Colocar(Picture1, LeftÁrea, TopÁrea, LadoÁrea, LadoÁrea);
    HScroll1 = NovaBarraDimensão(&área, "HScroll1", Qt::Horizontal, LeftÁrea, topoHScroll_,
                                 LadoÁrea, EspessuraBarra);
    VScroll1 = NovaBarraDimensão(&área, "VScroll1", Qt::Vertical, LeftÁrea + LadoÁrea, TopÁrea,
                                 EspessuraBarra, LadoÁrea);
}

void JanelaDesenho::ConstruirLimites(QWidget& área, const MolduraLimites& m) {
    QGroupBox* moldura = NovaMoldura(&área, m.moldura);
    for (const Peça& r : m.rótulos) NovoRótulo(moldura, r);

    // Xmínimo, Xmáximo, Ymínimo and Ymáximo lie at (column, row) (0, 0),
    // (1, 0), (0, 1) and (1, 1).
    const std::pair<QPointer<QLineEdit>*, const char*> campos[4] = {
        {&Xmínimo, "Xmínimo"}, {&Xmáximo, "Xmáximo"}, {&Ymínimo, "Ymínimo"}, {&Ymáximo, "Ymáximo"}};
    // They are made row by row, or column by column: Xmín, Ymín, Xmáx, Ymáx.
    static constexpr size_t PorLinhas[4] = {0, 1, 2, 3}, PorColunas[4] = {0, 2, 1, 3};
    // Qt's default tab order follows creation order, so colunaAColuna decides which field Tab
    // moves to after Xmínimo.
    for (const size_t i : m.colunaAColuna ? PorColunas : PorLinhas) {
        // Index i takes column i % 2 and row i / 2: Ymínimo, at i = 2, gets column 0 and row 1.
        const auto [campo, nome] = campos[i];
        *campo = NovoCampo(moldura, nome, m.valores[i], m.colunas[i % 2], m.linhas[i / 2],
                           m.largura, m.altura);
        if (m.dicas[i]) (*campo)->setToolTip(QString::fromUtf8(m.dicas[i]));
    }
}

void JanelaDesenho::ConstruirDimensão(QWidget& área, const MolduraDeUm& m) {
    const Peça& c = m.controlo;
    LabelDimensãoJanela = NovoRótuloComBorda(NovaMoldura(&área, m), c.nome, c.texto, c.left, c.top,
                                             c.width, c.height);
    if (c.dica) LabelDimensãoJanela->setToolTip(QString::fromUtf8(c.dica));
}

// Label5 starts in table entry 14 and Label9 in entry 9 until CoresIniciais repaints them.
void JanelaDesenho::ConstruirBotõesCor(QWidget* moldura, int leftInterior, int leftExterior,
                                       int top) {
    // Each swatch lies 840 twips right of its button, as tall as it.
    Command8 =
        NovoBotão(moldura, "Command8", "Cor interior", Ícone::Cor, leftInterior, top, 795, 735);
    Label5 = NovaAmostra(moldura, "Label5", Cores16[14], leftInterior + 840, top, 255, 735);
    Command9 =
        NovoBotão(moldura, "Command9", "Cor exterior", Ícone::Cor, leftExterior, top, 795, 735);
    Label9 = NovaAmostra(moldura, "Label9", Cores16[9], leftExterior + 840, top, 255, 735);
}

void JanelaDesenho::ConstruirBotõesGráfico(QWidget* moldura, int top) {
    ApagarGráfico = NovoBotão(moldura, "ApagarGráfico", "Apagar", Ícone::Apagar, 960, top, 675, 675,
                              "Apagar a janela de desenho.");
    CopiarGráfico = NovoBotão(moldura, "CopiarGráfico", "Copiar", Ícone::Copiar, 3480, top, 675,
                              675, "Copiar o gráfico para outra aplicação.");
    GuardarGráfico = NovoBotão(moldura, "GuardarGráfico", "Guardar", Ícone::Guardar, 4260, top, 675,
                               675, "Guardar como imagem .bmp o gráfico da função.");
}

void JanelaDesenho::ConstruirDiálogos(QWidget& área) {
    CommonDialog1 = new tk::CommonDialog(&área, "CommonDialog1");
    CommonDialog2 = new tk::CommonDialog(&área, "CommonDialog2");
}

// próprios arrives holding the window's own controls; the shared ones are filled in, and the whole
// set is moved into Serviços with the first dialog as the save dialog.
void JanelaDesenho::LigarServiços(Controlos próprios) {
    próprios.Picture1 = Picture1;
    próprios.HScroll1 = HScroll1;
    próprios.VScroll1 = VScroll1;
    próprios.LabelDimensãoJanela = LabelDimensãoJanela;
    próprios.Xmínimo = Xmínimo;
    próprios.Xmáximo = Xmáximo;
    próprios.Ymínimo = Ymínimo;
    próprios.Ymáximo = Ymáximo;
    próprios.DiálogoGuardar = CommonDialog1;
    Serviços.Ligar(std::move(próprios));

    // Buttons a window did not build stay null and are skipped; the area and both bars are
    // connected without this check.
    const auto clicar = [](QAbstractButton* botão, auto acção) {
        if (botão) QObject::connect(botão, &QAbstractButton::clicked, acção);
    };
    clicar(ApagarGráfico, [this] { ApagarGráfico_Click(); });
    clicar(CopiarGráfico, [this] { CopiarGráfico_Click(); });
    clicar(GuardarGráfico, [this] { GuardarGráfico_Click(); });
    clicar(Command8, [this] { Command8_Click(); });
    clicar(Command9, [this] { Command9_Click(); });
    // With tracking off, these fire once the thumb is released or a step is taken, not during a
    // drag.
    QObject::connect(HScroll1, &QScrollBar::valueChanged, [this] { HScroll1_Change(); });
    QObject::connect(VScroll1, &QScrollBar::valueChanged, [this] { VScroll1_Change(); });
    QObject::connect(Picture1, &tk::PictureBox::MouseDown,
                     [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); });
    QObject::connect(Picture1, &tk::PictureBox::MouseMove,
                     [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); });
    QObject::connect(Picture1, &tk::PictureBox::MouseUp,
                     [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); });
}

// Runs on each load: the area and the bars go back to their design places, the limit fields are
// handed to Serviços, and then both flags are cleared.
void JanelaDesenho::CarregarÁreaDesenho() {
    tk::Colocar(Picture1, LeftÁrea, TopÁrea, LadoÁrea, LadoÁrea);
    tk::Colocar(HScroll1, LeftÁrea, topoHScroll_, LadoÁrea, EspessuraBarra);
    tk::Colocar(VScroll1, LeftÁrea + LadoÁrea, TopÁrea, EspessuraBarra, LadoÁrea);
    Serviços.LimitesDosCampos();
    GráficoDesenhado = tk::False;
    LimitesVálidos = tk::False;
}

// Dereferences both dialogs, so it must follow ConstruirDiálogos. The first dialog holds the
// exterior colour, which Label9 shows; the second holds the interior colour, which Label5 shows.
void JanelaDesenho::CoresIniciais(CorRGB exterior, CorRGB interior) {
    CommonDialog1->Color = exterior;
    CommonDialog2->Color = interior;
    PintarAmostra(Label5, interior);
    PintarAmostra(Label9, exterior);
}

}  // namespace plot
