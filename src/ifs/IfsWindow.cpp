/*
 * Builds the window of iterated-function-system drawings and runs its drawings. ConstruirControlos
 * creates the pictures, bars, the two frames of preset buttons, the count field and the option
 * buttons, and wires every click. Form_Load then places and colours them. Each preset button shows
 * a thumbnail made once by Miniatura with a generator of its own. A click goes to
 * DesenharExemploIFS or to a non-affine handler: each reads the count, seeds tk's generator and
 * iterates through Desenho, which plots into both pictures and shows the live one until done.
 * Folha2, Planta2 and Planta3 set a flag and call the Folha1 or Planta handler, which reads the
 * flag and clears it.
 */
#include "ifs/IfsWindow.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Mensagens.h"
#include "toolkit/Programa.h"
#include "toolkit/Twips.h"
#include "toolkit/core/Aleatorio.h"
#include "toolkit/core/Numeros.h"

using namespace plot;

namespace {

// The drawing area after set-up, in twips.
constexpr int LeftÁrea = 120, TopÁrea = 900, LadoÁrea = 9465, EspessuraBarra = 195;

// The grids of the preset buttons on each page, in twips inside the frame.
constexpr int LadoBotão = 615;
// Indexed by column - 1 and row - 1 in LeftBotão and TopBotão. Page 1 cells step 828 twips across
// and 1000 down: column 3, row 2 sits at (1836, 1540).
constexpr int Colunas1[6] = {180, 1008, 1836, 2664, 3492, 4320};
constexpr int Linhas1[7] = {540, 1540, 2540, 3540, 4540, 5540, 6540};
// Page 2 columns step 1340. Its rows step 1010, except the last, which steps 1080.
constexpr int Colunas2[4] = {240, 1580, 2920, 4260};
constexpr int Linhas2[5] = {510, 1520, 2530, 3540, 4620};

// One preset button of either page.
struct BotãoPágina {
    std::string_view nome, dica;
    short página, linha, coluna;
    // Points into the static catalogue, so it outlives the button's click handler.
    const ifs::ExemploIFS* exemplo;  // null for the buttons without a record
    // Value-initialised to the first enumerator for catalogue buttons; read only when exemplo is
    // null.
    ifs::OutroBotão::Acção acção;
};

// Merges both lists and sorts by (page, row, column), so buttons are created in grid order.
// std::sort is not stable, so equal keys would come out in no set order.
std::vector<BotãoPágina> BotõesDasPáginas() {
    std::vector<BotãoPágina> v;
    for (const ifs::ExemploIFS& e : ifs::Catálogo())
        v.push_back({e.Botão, e.Dica, e.PáginaExemplos, e.Linha, e.Coluna, &e, {}});
    for (const ifs::OutroBotão& o : ifs::OutrosBotões())
        v.push_back({o.Botão, o.Dica, o.PáginaExemplos, o.Linha, o.Coluna, nullptr, o.acção});
    std::sort(v.begin(), v.end(), [](const BotãoPágina& a, const BotãoPágina& b) {
        return std::tie(a.página, a.linha, a.coluna) < std::tie(b.página, b.linha, b.coluna);
    });
    return v;
}

// Árvore3 is column 4 (2664) and Floresta2 column 5 (3492) of page 1; they stand 24 and 12 twips
// left.
int LeftBotão(const BotãoPágina& b) {
    // Two buttons of the third row stand a little left of their column.
    if (b.nome == "Árvore3") return 2640;
    if (b.nome == "Floresta2") return 3480;
    return b.página == 1 ? Colunas1[b.coluna - 1] : Colunas2[b.coluna - 1];
}

int TopBotão(const BotãoPágina& b) {
    return b.página == 1 ? Linhas1[b.linha - 1] : Linhas2[b.linha - 1];
}

// The pictures of six buttons of the second page are a pixel larger.
int LadoMiniatura(std::string_view nome) {
    // The same size sets the icon size in ConstruirControlos.
    for (std::string_view n : {"FernB", "Árvore5", "Twing", "Leaf1", "Leaf2", "MandelLike"})
        if (n == nome) return 32;
    return 31;
}

// The arch of the button without a drawing: a C curve of two maps.
constexpr ifs::RamoIFS RamosCurvaC[] = {
    {0, 49, ifs::TransformaçãoAfim::Afim(0.5, -0.5, 0.5, 0.5, 0, 0)},
    {50, 99, ifs::TransformaçãoAfim::Afim(0.5, 0.5, -0.5, 0.5, 0.5, 0.5)},
};
// The button's picture record: start point (0, 0), plot X = x and Y = y, the default 100 ignored
// points, and two maps taking 50 draws each.
constexpr ifs::ExemploIFS CurvaC{
    "Command2", "DragãoLevY",          2,          5, 4, {-0.6, 1.15, 1.6, -0.45}, 0, 0, 1, 0, 1,
    0,          ifs::Semente::Relógio, RamosCurvaC};

}  // namespace

// ---------------------------------------------------------------- pictures

QImage Form10::Miniatura(std::string_view botão, int lado) {
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QRgb azul = tk::ParaPixel(Cores16[9]);
    // A generator of the picture's own, so that drawing the buttons leaves
    // the program's random sequence as it was.
    std::uint32_t estado = 0x9E3779B9u;
    // A xorshift with shifts 13, 17 and 5 from a fixed nonzero start. Every call, and every run,
    // yields the same picture, and tk's generator is left untouched.
    const auto sorteio = [&estado] {
        estado ^= estado << 13;
        estado ^= estado >> 17;
        estado ^= estado << 5;
        // The top 24 bits over 2^24 give a float in [0, 1): the largest is (2^24 - 1)/2^24, which
        // SorteioDe turns into 99.
        return static_cast<float>(estado >> 8) / 16777216.0f;
    };
    // Maps plot coordinates linearly onto pixels, X1 to column 0 and Y1 (the top) to row 0. With
    // window {-10, 10, 10, -10} and lado 31, (0, 0) goes to (15.5, 15.5), then pixel (15, 15).
    // Points outside are dropped; returning nothing never stops the iteration.
    const auto em = [&img, lado, azul](ifs::Janela j) {
        return [&img, lado, azul, j](float X, float Y) {
            const double px = (X - j.X1) / (j.X2 - j.X1) * lado;
            const double py = (Y - j.Y1) / (j.Y2 - j.Y1) * lado;
            if (px >= 0 && px < lado && py >= 0 && py < lado)
                img.setPixel(static_cast<int>(px), static_cast<int>(py), azul);
        };
    };
    // Thirty thousand iterations per picture, of which the first 100 (10 for the non-affine ones)
    // are not plotted.
    constexpr std::uint64_t N = 30000;
    if (botão == "MandelCincoPontos") {
        ifs::IterarMandelCincoPontos(N, sorteio, em(ifs::JanelaMandelCincoPontos));
    } else if (botão == "StarJulia1") {
        ifs::IterarStarJulia(1, N, sorteio, em(ifs::JanelaStarJulia1));
    } else if (botão == "StarJulia2") {
        ifs::IterarStarJulia(2, N, sorteio, em(ifs::JanelaStarJulia2));
    } else if (botão == "Command2") {
        ifs::IterarExemplo(CurvaC, N, sorteio, em(CurvaC.Janela));
    } else if (botão == "Folha2") {
        // Folha1's record with its axes exchanged, in the same window, matching what Folha2_Click
        // draws.
        const ifs::ExemploIFS& e = *ifs::Exemplo("Folha1");
        ifs::IterarExemplo(e, N, sorteio, em(e.Janela), true);
    } else if (botão == "Planta2" || botão == "Planta3") {
        const ifs::ExemploIFS& e = *ifs::Exemplo("Planta");
        // Planta2 halves the window and Planta3 quarters it, as Planta_Click does under Arbusto
        // and Arbusto2.
        const ifs::Janela j = botão == "Planta2" ? ifs::Metade(e.Janela) : ifs::Quarto(e.Janela);
        ifs::IterarExemplo(e, N, sorteio, em(j));
    } else if (const ifs::ExemploIFS* e = ifs::Exemplo(botão)) {
        ifs::IterarExemplo(*e, N, sorteio, em(e->Janela));
    }
    return img;
}

namespace {

// The buttons' pictures, computed once for the whole run (kept as images,
// which need nothing of the application when the program ends).
QIcon ÍconeMiniatura(std::string_view nome) {
    // Static, so each picture is drawn on first request only. std::less<> lets find take the
    // string_view without building a std::string.
    static std::map<std::string, QImage, std::less<>> feitas;
    auto it = feitas.find(nome);
    if (it == feitas.end())
        it = feitas.emplace(std::string(nome), Form10::Miniatura(nome, LadoMiniatura(nome))).first;
    return QIcon(QPixmap::fromImage(it->second));
}

}  // namespace

// ---------------------------------------------------------------- design and set-up

Form10::Form10() : shell::JanelaTopico(NomeJanela), Serviços(*this, *this, plot::ConfigIFS) {}

void Form10::ConstruirControlos(QWidget& área) {
    NovoTítulo(&área, "Label1", "SISTEMAS DE FUNÇÃO ITERADA", 240, 240, 9255, 495);

    // Form_Load places these again at LeftÁrea and TopÁrea.
    Picture1 = new tk::PictureBox(&área, "Picture1");
    tk::Colocar(Picture1, 120, 960, LadoÁrea, LadoÁrea);
    Picture2 = new tk::PictureBox(&área, "Picture2");
    tk::Colocar(Picture2, 60, 1560, 315, 495);
    HScroll1 =
        NovaBarraDimensão(&área, "HScroll1", Qt::Horizontal, 120, 10380, LadoÁrea, EspessuraBarra);
    VScroll1 =
        NovaBarraDimensão(&área, "VScroll1", Qt::Vertical, 9600, 900, EspessuraBarra, LadoÁrea);

    // Page 1 and page 2 of the buttons, the same size; Form_Load shows Frame1 only.
    Frame1 = NovaMoldura(&área, "Frame1", "Exemplos", 9960, 60, 5115, 8115);
    Frame3 = NovaMoldura(&área, "Frame3", "Exemplos", 9960, 120, 5115, 8115);
    for (const BotãoPágina& b : BotõesDasPáginas()) {
        auto* botão = new QToolButton(b.página == 1 ? Frame1.data() : Frame3.data());
        botão->setObjectName(QString::fromUtf8(b.nome.data(), b.nome.size()));
        botão->setToolTip(QString::fromUtf8(b.dica.data(), b.dica.size()));
        const int lado = LadoMiniatura(b.nome);
        botão->setIcon(ÍconeMiniatura(b.nome));
        botão->setIconSize(QSize(lado, lado));
        tk::Colocar(botão, LeftBotão(b), TopBotão(b), LadoBotão, LadoBotão);

        std::function<void()> acção;
        // Folha1 and Planta go through their own handlers, which read the flags that Folha2,
        // Planta2 and Planta3 set. Every other record draws in its own window.
        if (b.exemplo) {
            if (b.nome == "Folha1")
                acção = [this] { Folha1_Click(); };
            else if (b.nome == "Planta")
                acção = [this] { Planta_Click(); };
            else
                acção = [this, e = b.exemplo] { DesenharExemploIFS(*e); };
        } else {
            using A = ifs::OutroBotão::Acção;
            switch (b.acção) {
                case A::FolhaDeitada:
                    acção = [this] { Folha2_Click(); };
                    break;
                case A::Arbusto:
                    acção = [this] { Planta2_Click(); };
                    break;
                case A::Arbusto2:
                    acção = [this] { Planta3_Click(); };
                    break;
                case A::MandelCincoPontos:
                    acção = [this] { MandelCincoPontos_Click(); };
                    break;
                case A::StarJulia1:
                    acção = [this] { StarJulia1_Click(); };
                    break;
                case A::StarJulia2:
                    acção = [this] { StarJulia2_Click(); };
                    break;
                case A::Nenhuma:
                    break;  // a button without a drawing
            }
        }
        if (acção) QObject::connect(botão, &QAbstractButton::clicked, std::move(acção));
    }
    // Command1 on page 1 and Command7 on page 2 sit at the same spot and swap the frames.
    Command1 = new QPushButton("Página seguinte", Frame1);
    Command1->setObjectName("Command1");
    tk::Colocar(Command1, 3060, 7500, 1695, 315);
    Command7 = new QPushButton("Página anterior", Frame3);
    Command7->setObjectName("Command7");
    tk::Colocar(Command7, 3060, 7500, 1695, 315);

    Frame18 = NovaMoldura(&área, "Frame18", "Número de iterações", 9960, 8400, 2475, 795);
    NumIteraçõesIFS = NovoCampo(Frame18, "NumIteraçõesIFS", "100000", 660, 360, 1275, 255);
    NumIteraçõesIFS->setToolTip("Número de iteração a serem executadas.");

    auto* f2 = NovaMoldura(&área, "Frame2", "Dimensão de janela", 12600, 8400, 2475, 795);
    LabelDimensãoJanela =
        NovoRótuloComBorda(f2, "LabelDimensãoJanela", "627 x 627", 600, 360, 1275, 255);
    LabelDimensãoJanela->setToolTip("Dimensão da janela de desenho em pixels.");

    Frame19 = NovaMoldura(&área, "Frame19", "Opções", 9960, 9420, 5115, 1155);
    ApagarGráfico = NovoBotão(Frame19, "ApagarGráfico", "Apagar", Ícone::Apagar, 180, 360, 675, 675,
                              "Apagar a janela de desenho.");
    CorGráfico = NovoBotão(Frame19, "CorGráfico", "Cor imagem", Ícone::Cor, 1020, 360, 675, 675,
                           "Escolher a cor do desenho.");
    CorFundo = NovoBotão(Frame19, "CorFundo", "Cor fundo", Ícone::Cor, 1860, 360, 675, 675,
                         "Escolher a cor do fundo da janela de desenho.");
    CopiarGráfico = NovoBotão(Frame19, "CopiarGráfico", "Copiar", Ícone::Copiar, 3420, 360, 675,
                              675, "Copiar o gráfico para outra aplicação.");
    GuardarGráfico = NovoBotão(Frame19, "GuardarGráfico", "Guardar", Ícone::Guardar, 4260, 360, 675,
                               675, "Guardar como imagem .bmp o gráfico da função.");

    // CommonDialog1 holds the drawing colour that Desenho plots with; CommonDialog2 holds the
    // background colour.
    CommonDialog1 = new tk::CommonDialog(&área, "CommonDialog1");
    CommonDialog2 = new tk::CommonDialog(&área, "CommonDialog2");

    // Hands the pictures, bars, size label and save dialog to Serviços, which Apagar, EscolherCor
    // and plot::Desenho then work through.
    Serviços.Ligar({.Picture1 = Picture1,
                    .Picture2 = Picture2,
                    .HScroll1 = HScroll1,
                    .VScroll1 = VScroll1,
                    .LabelDimensãoJanela = LabelDimensãoJanela,
                    .DiálogoGuardar = CommonDialog1});

    QObject::connect(Command1, &QAbstractButton::clicked, [this] { Command1_Click(); });
    QObject::connect(Command7, &QAbstractButton::clicked, [this] { Command7_Click(); });
    QObject::connect(ApagarGráfico, &QAbstractButton::clicked, [this] { ApagarGráfico_Click(); });
    QObject::connect(CopiarGráfico, &QAbstractButton::clicked, [this] { CopiarGráfico_Click(); });
    QObject::connect(GuardarGráfico, &QAbstractButton::clicked, [this] { GuardarGráfico_Click(); });
    QObject::connect(CorGráfico, &QAbstractButton::clicked, [this] { CorGráfico_Click(); });
    QObject::connect(CorFundo, &QAbstractButton::clicked, [this] { CorFundo_Click(); });
    QObject::connect(HScroll1, &QScrollBar::valueChanged, [this] { HScroll1_Change(); });
    QObject::connect(VScroll1, &QScrollBar::valueChanged, [this] { VScroll1_Change(); });
}

void Form10::Form_Load() {
    tk::Colocar(Picture1, LeftÁrea, TopÁrea, LadoÁrea, LadoÁrea);
    // Picture1 keeps what is drawn and is shown at rest. Picture2, drawn over at the same spot, is
    // shown only while a drawing runs.
    Picture1->AutoRedraw(true);
    tk::Colocar(Picture2, LeftÁrea, TopÁrea, LadoÁrea, LadoÁrea);
    Picture2->AutoRedraw(false);
    tk::Colocar(HScroll1, LeftÁrea, 10350, LadoÁrea, EspessuraBarra);
    tk::Colocar(VScroll1, 9585, TopÁrea, EspessuraBarra, LadoÁrea);
    tk::Colocar(Frame1, 9960, 60, 5115, 8115);
    tk::Colocar(Frame3, 9960, 60, 5115, 8115);
    Frame1->show();
    Frame3->hide();
    Picture1->ScaleMode(tk::EscalaPixels);
    Picture2->ScaleMode(tk::EscalaPixels);
    CommonDialog1->Color = Cores16[9];
    CommonDialog2->Color = Cores16[15];
    // Both pictures get the same background and drawing colours, so swapping them shows no change
    // of colour.
    for (tk::PictureBox* p : {Picture1.data(), Picture2.data()}) {
        p->BackColor(CommonDialog2->Color);
        p->ForeColor(CommonDialog1->Color);
    }
    // Cleared so that the first Folha1 click draws upright and the first Planta click uses the
    // full window.
    FolhaDeitada = tk::False;
    GráficoDesenhado = tk::False;
    Arbusto = tk::False;
    Arbusto2 = tk::False;
    Picture1->show();
    Picture2->hide();
}

// ---------------------------------------------------------------- pages and services

void Form10::Command1_Click() {
    Frame1->hide();
    Frame3->show();
}

void Form10::Command7_Click() {
    Frame3->hide();
    Frame1->show();
}

void Form10::ApagarGráfico_Click() {
    // Both pictures emptied, and nothing else of the window touched.
    Serviços.Apagar();
}

void Form10::CorGráfico_Click() {
    Serviços.EscolherCor(CommonDialog1, nullptr);
}

void Form10::CorFundo_Click() {
    // A cancelled dialog leaves the pictures as they are: giving them the
    // same colour again would wipe what was drawn.
    Serviços.EscolherCor(CommonDialog2, nullptr, {Picture1, Picture2});
}

// ---------------------------------------------------------------- drawings

std::optional<std::uint64_t> Form10::LerContagem() {
    // An empty result means the text was no number: a message and nullopt, and the caller draws
    // nothing. Iterações keeps the whole part with a floor of 1, so "0" gives 1 iteration.
    const auto n = tk::NúmeroDoTexto(NumIteraçõesIFS->text().toStdString());
    if (!n) {
        tk::MsgBox("O número de iterações deve ser um número inteiro.", tk::Ícone::Informação,
                   "Sistemas de função iterada");
        return std::nullopt;
    }
    return ifs::Iterações(*n);
}

template <class Iterar>
bool Form10::Desenho(const ifs::Janela& janela, Iterar&& iterar) {
    // The plot::Desenho object, built on Serviços, supplies DoEvents for the yields below.
    plot::Desenho desenho(Serviços);
    tk::Ampulheta(true);
    Picture1->hide();
    Picture2->show();
    // Both pictures take the window's coordinates, so PSet(X, Y) lands at the same pixel in each.
    Picture1->Scale(janela.X1, janela.Y1, janela.X2, janela.Y2);
    Picture2->Scale(janela.X1, janela.Y1, janela.X2, janela.Y2);

    tk::PictureBox& guardada = *Picture1;
    tk::PictureBox& viva = *Picture2;
    const tk::CommonDialog& cor = *CommonDialog1;
    // The live view is painted now and then so that the figure is seen to
    // grow. A count that takes seconds yields every 2^20 points, so that the
    // window can be closed or left and the program ended; while it yields
    // the window's controls are disabled, so that the colour, the count and
    // the area stay as the drawing found them and no drawing starts inside it.
    constexpr std::uint64_t PontosEntreEventos = std::uint64_t{1} << 20;
    using Relógio = std::chrono::steady_clock;
    auto últimaPintura = Relógio::now();
    std::uint64_t pontos = 0;
    bool cedeu = false, parado = false;
    // Called once with the plotting callback; every point goes to both pictures in the colour of
    // CommonDialog1.
    iterar([&](float X, float Y) {
        guardada.PSet(X, Y, cor.Color);
        viva.PSet(X, Y, cor.Color);
        ++pontos;
        // The clock is read only every 8192 points, and the live picture is repainted when more
        // than 40 ms have passed.
        if ((pontos & 0x1FFFu) == 0) {
            const auto agora = Relógio::now();
            if (agora - últimaPintura > std::chrono::milliseconds(40)) {
                viva.repaint();
                últimaPintura = agora;
            }
        }
        // At every 2^20 points the controls are disabled once and events run. A true DoEvents
        // makes the callback answer false, which ends the iteration.
        if (pontos % PontosEntreEventos != 0) return true;
        if (!cedeu) ControlosActivos(false);
        cedeu = true;
        parado = desenho.DoEvents();
        return !parado;
    });
    // When stopped, the controls, hourglass and pictures are left as they were.
    if (parado) return false;  // the window went: touch nothing of it

    // Re-enabled only if a yield disabled them.
    if (cedeu) ControlosActivos(true);
    tk::Ampulheta(false);
    Picture1->show();
    Picture2->hide();
    return true;
}

void Form10::ControlosActivos(bool activos) {
    // Each widget is skipped when null.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame1, Frame3, Frame18, Frame19, HScroll1, VScroll1})
        if (w) w->setEnabled(activos);
}

bool Form10::DesenharExemploIFS(const ifs::ExemploIFS& exemplo, std::optional<ifs::Janela> janela,
                                bool trocarEixos) {
    // The count is read first, so an invalid count returns false before anything is touched.
    const auto n = LerContagem();
    if (!n) return false;
    Desenho(janela.value_or(exemplo.Janela), [&](auto&& marcar) {
        // Seeding happens inside the callback, after Desenho's set-up. Temporizador seeds with the
        // seconds since midnight; otherwise Randomize takes no argument.
        if (exemplo.Semente == ifs::Semente::Temporizador)
            tk::Randomize(ifs::SegundosDesdeMeiaNoite());
        else
            tk::Randomize();
        ifs::IterarExemplo(
            exemplo, *n, [] { return tk::Rnd(); }, marcar, trocarEixos);
    });
    // True even when Desenho stopped because the window went.
    return true;
}

void Form10::Folha1_Click() {
    // FolhaDeitada is read and then cleared in every case, so Folha2's exchange lasts one drawing,
    // or none if the count is invalid.
    DesenharExemploIFS(*ifs::Exemplo("Folha1"), std::nullopt, FolhaDeitada == tk::True);
    FolhaDeitada = tk::False;
}

void Form10::Folha2_Click() {
    FolhaDeitada = tk::True;
    Folha1_Click();
}

void Form10::Planta_Click() {
    const ifs::ExemploIFS& planta = *ifs::Exemplo("Planta");
    ifs::Janela janela = planta.Janela;
    if (Arbusto == tk::True) janela = ifs::Metade(planta.Janela);
    // Tested after Arbusto, so when both flags are set the quartered window wins.
    if (Arbusto2 == tk::True) janela = ifs::Quarto(planta.Janela);
    DesenharExemploIFS(planta, janela);
    Arbusto = tk::False;
    Arbusto2 = tk::False;
}

void Form10::Planta2_Click() {
    Arbusto = tk::True;
    Planta_Click();
}

void Form10::Planta3_Click() {
    Arbusto2 = tk::True;
    Planta_Click();
}

void Form10::MandelCincoPontos_Click() {
    const auto n = LerContagem();
    if (!n) return;
    Desenho(ifs::JanelaMandelCincoPontos, [&](auto&& marcar) {
        tk::Randomize();
        // Takes two draws per iteration, r then s, in that order.
        ifs::IterarMandelCincoPontos(
            *n, [] { return tk::Rnd(); }, marcar);
    });
}

void Form10::StarJulia1_Click() {
    const auto n = LerContagem();
    if (!n) return;
    Desenho(ifs::JanelaStarJulia1, [&](auto&& marcar) {
        tk::Randomize();
        // StarJulia1 takes one draw per iteration.
        ifs::IterarStarJulia(
            1, *n, [] { return tk::Rnd(); }, marcar);
    });
}

void Form10::StarJulia2_Click() {
    const auto n = LerContagem();
    if (!n) return;
    Desenho(ifs::JanelaStarJulia2, [&](auto&& marcar) {
        tk::Randomize();
        // StarJulia2 takes two draws per iteration, r then s.
        ifs::IterarStarJulia(
            2, *n, [] { return tk::Rnd(); }, marcar);
    });
}
