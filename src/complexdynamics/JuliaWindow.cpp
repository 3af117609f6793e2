/*
 * Builds and runs the Julia window: ConstruirControlos lays out the controls and connects them to
 * their handlers, and Form_Load fills the preset tables and lists from the dinamica tables. A
 * function option writes its limits, k, count and caption through PredefiniçõesDaFunção, and a
 * list pick copies that entry's k into ValorDeC and ValorDeD. Desenhar_Click reads the limits,
 * clears the area and runs the checked option's drawing. Four drawings share DesenharPorColunas,
 * which computes, plots and yields one column at a time, while the inverse iteration plots its
 * orbit point by point. A drawing that runs to its end finishes in TerminarDesenho.
 */
#include "complexdynamics/JuliaWindow.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <functional>
#include <span>
#include <tuple>
#include <vector>

#include "complexdynamics/Julia.h"
#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Programa.h"
#include "toolkit/Twips.h"
#include "toolkit/core/Numeros.h"

using namespace plot;
using dinamica::CoresJulia;
using dinamica::FunçãoJulia;

namespace {

// Converts by pointer and length, so the view needs no terminating null; the preset texts reach Qt
// this way, leading blanks included.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Reads a field with the plain number reading; a null field, as while the window is unloaded,
// gives 0, so k then falls back to 0 + 0 i.
double Número(const QLineEdit* campo) {
    return campo ? tk::Val(campo->text().toStdString()) : 0;
}

// The text the preset lists show until an entry is picked.
const QString TextoCombos = QStringLiteral("        Valores de k");

// Where the limits, the count and the size label lie, with their design values.
const MolduraLimites Limites{
    .moldura = {"Frame8", "Área de desenho", 9960, 3495, 5115, 1275},
    .rótulos = {{{"Label13", "Xmín", 660, 360},
                 {"Label14", "Xmáx", 2940, 360},
                 {"Label15", "Ymín", 660, 840},
                 {"Label16", "Ymáx", 2940, 840}}},
    .valores = {"-1.5", "1.5", "-1.5", "1.5"},
    .colunas = {1260, 3540},
    .linhas = {300, 780},
    .largura = 975,
    .altura = 345,
    .colunaAColuna = true,
};
const MolduraDeUm Iterações{
    .moldura = {"Frame11", "Iterações", 9960, 5100, 2475, 795},
    .rótulo = {"Label3", "Número de iterações:", 120, 360},
    .controlo = {"NumIterações", "150", 1680, 300, 735, 315},
};
const MolduraDeUm Dimensão{
    .moldura = {"Frame5", "Dimensão da janela", 12540, 5100, 2535, 795},
    .rótulo = {"Label4", "Nº de pixeis:", 180, 360},
    .controlo = {"LabelDimensãoJanela", "628 x 628", 1260, 360, 1155, 255},
};

// Runs a handler when the pointer moves over a control.
class AoMoverRato : public QObject {
  public:
    // The filter is made a child of dono, so it is deleted together with the control it watches.
    AoMoverRato(QObject* dono, std::function<void()> acção)
        : QObject(dono), acção_(std::move(acção)) {}

  protected:
    // Acts on plain and hover moves alike, then returns the base filter's answer, which does not
    // stop the event, so the button still gets every move and its clicks.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::HoverMove) acção_();
        return QObject::eventFilter(o, e);
    }

  private:
    std::function<void()> acção_;
};

// The picture of "Sair": a computer asleep under a nightcap, with a row of Zs
// above it.
QIcon ÍconeSair() {
    // A 32 by 32 transparent pixmap, the same size Sair's icon is given, so everything outside the
    // drawn shapes shows the button beneath.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The Zs.
    QFont f("sans");
    f.setPixelSize(7);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QPointF(17, 7), "Z");
    p.drawText(QPointF(22, 5), "z");
    p.drawText(QPointF(26, 3.5), "z");
    // The screen with its eyes closed.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(192, 192, 192));
    p.drawRoundedRect(QRectF(6.5, 11.5, 19, 14), 2, 2);
    p.setBrush(QColor(0, 96, 96));
    p.drawRect(QRectF(9.5, 14.5, 13, 8));
    p.setPen(QPen(Qt::white, 1));
    // Qt arcs take angles in sixteenths of a degree: starting at 180 degrees and sweeping 180 more
    // draws the lower half of each small ellipse, the closed eyes.
    p.drawArc(QRectF(11, 16, 4, 3), 180 * 16, 180 * 16);
    p.drawArc(QRectF(17, 16, 4, 3), 180 * 16, 180 * 16);
    // The stand.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(13.5, 25.5, 5, 2));
    p.drawRect(QRectF(9.5, 27.5, 13, 2));
    // The nightcap, drooping to the left, with its pompom.
    QPainterPath gorro;
    gorro.moveTo(8, 12);
    gorro.quadTo(12, 3, 20, 5);
    gorro.quadTo(24, 7, 24, 12);
    gorro.closeSubpath();
    p.setBrush(QColor(220, 0, 0));
    p.drawPath(gorro);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 10.5, 18, 2));
    p.drawEllipse(QPointF(4.5, 8.5), 2, 2);
    p.setPen(QPen(QColor(220, 0, 0), 1.5));
    p.drawLine(QPointF(6, 9), QPointF(10, 7));
    return QIcon(pm);
}

}  // namespace

// Passes NomeJanela to the topic shell and ConfigJulia to the shared drawing base; the constructor
// builds no controls itself.
Form1::Form1() : shell::JanelaTopico(NomeJanela), JanelaDesenho(*this, ConfigJulia) {}

// ---------------------------------------------------------------- design

void Form1::ConstruirControlos(QWidget& área) {
    NovoTítulo(&área, "Label2", "CONJUNTOS DE JULIA", 180, 180, 9315, 495);

    ConstruirÁreaDesenho(área);

    // --- "Função": the five function options, k and the preset lists
    auto* f3 = NovaMoldura(&área, "Frame3", "Função", 9960, 120, 5115, 3075);
    // The exponent is its own smaller label, placed 60 units above and to the right of z, so the
    // two read as z squared plus k; adjustSize fits each label to its font.
    auto* z = NovoRótulo(f3, "Label10", "z   + k", 180, 480);
    Fonte(z, "Times New Roman", 12, true);
    z->adjustSize();
    auto* dois = NovoRótulo(f3, "Label11", "2", 300, 420);
    Fonte(dois, "Times New Roman", 7, true);
    dois->adjustSize();
    NovoRótulo(f3, "Label1", "com", 1140, 540);
    // Builds one function option in f3; all five share f3 as their parent, which makes them one
    // exclusive group under Qt's auto-exclusive radio buttons.
    auto opção = [&](QPointer<QRadioButton>& o, const char* nome, const char* legenda, int left,
                     int top, const char* família, double pontos, bool negrito) {
        o = new QRadioButton(QString::fromUtf8(legenda), f3);
        o->setObjectName(QString::fromUtf8(nome));
        Fonte(o, família, pontos, negrito);
        CorTexto(o, AzulTexto);
        o->adjustSize();
        // The design position is converted by tk::Px before the move; the size is the one
        // adjustSize gave for the caption and font.
        o->move(tk::Px(left), tk::Px(top));
    };
    opção(IteraçãoNormal, "IteraçãoNormal", "Iteração normal", 1800, 540, "MS Sans Serif", 8.25,
          false);
    opção(IteraçãoInversa, "IteraçãoInversa", "Iteração inversa", 3600, 540, "MS Sans Serif", 8.25,
          false);
    opção(KapaSenoZ, "KapaSenoZ", "k.sen (z)", 300, 1140, "Times New Roman", 12, true);
    opção(KapaCosenoZ, "KapaCosenoZ", "k.cos (z)", 1980, 1140, "Times New Roman", 12, true);
    opção(KapaExpZ, "KapaExpZ", "k.exp (z)", 3660, 1140, "Times New Roman", 12, true);
    // setChecked emits no clicked and the handlers are connected only further down, so the design
    // values below stay in place instead of IteraçãoNormal's preset.
    IteraçãoNormal->setChecked(true);

    NovoRótulo(f3, "Label6", "k =", 1440, 1800);
    // The design k, -0.48 - 0.53 i, matches the first entry of Combo1.
    ValorDeC = NovoCampo(f3, "ValorDeC", "-0.48", 1800, 1740, 855, 285);
    NovoRótulo(f3, "Label7", "+", 2760, 1800);
    ValorDeD = NovoCampo(f3, "ValorDeD", "-0.53", 2940, 1740, 795, 285);
    NovoRótulo(f3, "Label8", "i", 3900, 1800);
    NovoRótulo(f3, "Label12", "Valores pré-definidos:", 540, 2400);
    // All four lists are placed on the same spot; Form_Load hides all but Combo1, and
    // PredefiniçõesDaFunção shows only the one for the chosen function. Editable with NoInsert,
    // typed text is never added as an entry.
    for (auto [lista, nome] : {std::pair{&Combo1, "Combo1"}, std::pair{&Combo2, "Combo2"},
                               std::pair{&Combo3, "Combo3"}, std::pair{&Combo4, "Combo4"}}) {
        auto* c = new QComboBox(f3);
        c->setObjectName(QString::fromUtf8(nome));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        Fonte(c, "MS Sans Serif", 8.25, false);
        tk::Colocar(c, 2580, 2340, 1875, 315);
        c->setEditText(TextoCombos);
        *lista = c;
    }

    // --- limits, count and size label
    ConstruirLimites(área, Limites);
    NumIterações = NovaMolduraCampo(&área, Iterações);
    ConstruirDimensão(área, Dimensão);

    // --- "Cores": the two colouring options and the two colours
    auto* f12 = NovaMoldura(&área, "Frame12", "Cores", 9960, 6285, 5115, 2655);
    // Both colouring options share f12 and so form one exclusive pair; the SemLinhas caption given
    // here is rewritten by PredefiniçõesDaFunção whenever a function option is clicked.
    for (auto [o, nome, legenda, top] :
         {std::tuple{&LinhasTipo2, "LinhasTipo2", "Com cores em tempo de escape", 540},
          std::tuple{&SemLinhas, "SemLinhas", "Com o conjunto colorido (escolha as cores)",
                     1020}}) {
        *o = new QRadioButton(QString::fromUtf8(legenda), f12);
        (*o)->setObjectName(QString::fromUtf8(nome));
        Fonte(*o, "MS Sans Serif", 8.25, false);
        CorTexto(*o, AzulTexto);
        tk::Colocar(*o, 300, top, 4695, 285);
    }
    LinhasTipo2->setChecked(true);
    ConstruirBotõesCor(f12, 720, 3300, 1620);

    // --- "Opções": draw, erase, copy, save; "Sair" lies over the frame
    auto* f9 = NovaMoldura(&área, "Frame9", "Opções", 9960, 9360, 5115, 1095);
    Desenhar = NovoBotão(f9, "Desenhar", "Desenhar", Ícone::Desenhar, 180, 300, 675, 675);
    ConstruirBotõesGráfico(f9, 300);
    // Sair is created on área rather than inside f9, at a place over that frame, so raise below
    // lifts it above f9, created earlier; the icon given at creation is then replaced by
    // ÍconeSair.
    auto* sair = NovoBotão(&área, "Sair", "Sair", Ícone::Desenhar, 11880, 9540, 675, 675,
                           "Sair do programa.");
    sair->setIcon(ÍconeSair());
    sair->setIconSize(QSize(32, 32));
    // Mouse tracking lets moves reach the filter while no mouse button is held, so each move over
    // Sair runs Sair_MouseMove.
    sair->setMouseTracking(true);
    sair->installEventFilter(new AoMoverRato(sair, [this] { Sair_MouseMove(); }));
    sair->raise();
    Sair = sair;

    ConstruirDiálogos(área);

    // NumIterações is handed over as the extra field, the one LerLimites reads into IteraçõesMáx.
    LigarServiços({
        .Extra = NumIterações,
        .IteraçãoInversa = IteraçãoInversa.data(),
        .BotõesDesenho = {Desenhar, ApagarGráfico, CopiarGráfico, GuardarGráfico},
    });

    auto ligar = [](QAbstractButton* botão, auto acção) {
        QObject::connect(botão, &QAbstractButton::clicked, acção);
    };
    // Tied to clicked, the options write their presets only on the user's clicks, never on a
    // setChecked call.
    ligar(Desenhar, [this] { Desenhar_Click(); });
    ligar(IteraçãoNormal, [this] { IteraçãoNormal_Click(); });
    ligar(IteraçãoInversa, [this] { IteraçãoInversa_Click(); });
    ligar(KapaSenoZ, [this] { KapaSenoZ_Click(); });
    ligar(KapaCosenoZ, [this] { KapaCosenoZ_Click(); });
    ligar(KapaExpZ, [this] { KapaExpZ_Click(); });
    ligar(Sair, [this] { Sair_Click(); });
    // activated fires only for a pick made by the user, not for the index changes Form_Load causes
    // while filling; each list calls its own handler through the member pointer h.
    for (auto [lista, handler] : {std::pair{Combo1.data(), &Form1::Combo1_Click},
                                  std::pair{Combo2.data(), &Form1::Combo2_Click},
                                  std::pair{Combo3.data(), &Form1::Combo3_Click},
                                  std::pair{Combo4.data(), &Form1::Combo4_Click}})
        QObject::connect(lista, &QComboBox::activated, [this, h = handler] { (this->*h)(); });
}

void Form1::Form_Load() {
    CarregarÁreaDesenho();
    Picture1->AutoRedraw(true);

    // The preset values of k: the three tables and the four lists.
    for (size_t l = 0; l < dinamica::ListasValoresK.size(); ++l) {
        QComboBox* lista = Listas()[l];
        for (const dinamica::ValorK& v : dinamica::ListasValoresK[l]) {
            const auto e = static_cast<size_t>(v.elemento);
            TextoK[e] = Q(v.legenda);
            ValorRealK[e] = Q(v.real);
            ValorImagK[e] = Q(v.imag);
            lista->addItem(TextoK[e]);
        }
        // Filling the list leaves its text as it was designed.
        lista->setCurrentIndex(-1);
        lista->setEditText(TextoCombos);
    }

    CoresIniciais(Cores16[9], Cores16[14]);
    // Only Combo1 stays visible, matching IteraçãoNormal, the option checked at design.
    Combo2->hide();
    Combo3->hide();
    Combo4->hide();
}

// ---------------------------------------------------------------- commands

void Form1::Desenhar_Click() {
    // Invalid limits stop the command before the area is cleared, so the old picture stays; each
    // drawing then reads the limits again itself.
    LerLimites();
    if (LimitesVálidos != tk::True) return;
    // Clears the picture and switches to pixel units so ScaleWidth and ScaleHeight give pixel
    // sizes, whatever units a previous drawing left on the area.
    Picture1->Picture(QImage());
    Picture1->ScaleMode(tk::EscalaPixels);
    LarguraEscala = static_cast<float>(Picture1->ScaleWidth());
    // The height is rounded to a whole pixel count while the width stays a float; both feed the
    // grid of the column drawings.
    AlturaEscala = static_cast<std::int32_t>(tk::Arredondar(Picture1->ScaleHeight()));
    // The five options are exclusive, so at most one branch runs, and none if no option is
    // checked.
    if (IteraçãoNormal->isChecked())
        DesenharIteraçãoNormal();
    else if (IteraçãoInversa->isChecked())
        DesenharIteraçãoInversa();
    else if (KapaSenoZ->isChecked())
        DesenharKapaSenoZ();
    else if (KapaCosenoZ->isChecked())
        DesenharKapaCosenoZ();
    else if (KapaExpZ->isChecked())
        DesenharKapaExpZ();
}

// Example: KapaSenoZ gives list 1, so only Combo2 is shown, x from -6.28 to 6.28, y from -4.75 to
// 4.75, k = 1 + 0.2 i, 50 iterations and the coloured-set caption.
void Form1::PredefiniçõesDaFunção(FunçãoJulia f) {
    const dinamica::PredefiniçõesFunção p = dinamica::Predefinições(f);
    const std::array<QComboBox*, 4> listas = Listas();
    for (size_t l = 0; l < listas.size(); ++l)
        listas[l]->setVisible(static_cast<int>(l) == p.lista);
    const std::pair<QLineEdit*, std::string_view> textos[] = {
        {Xmínimo, p.xmín},           {Xmáximo, p.xmáx},      {Ymínimo, p.ymín},
        {Ymáximo, p.ymáx},           {ValorDeC, p.valorDeC}, {ValorDeD, p.valorDeD},
        {NumIterações, p.iterações},
    };
    for (const auto& [campo, texto] : textos) {
        if (texto.empty()) continue;  // k stays as it is
        campo->setText(Q(texto));
        // Cursor at 0 shows each written text from its start in the narrow fields.
        campo->setCursorPosition(0);
    }
    // Only KapaExpZ gives LegendaTempoEscape2; every other option gives back
    // LegendaConjuntoColorido.
    SemLinhas->setText(Q(p.legendaSemLinhas));
}

void Form1::IteraçãoNormal_Click() {
    // A drawing left the area in the coordinates of its limits.
    Picture1->ScaleMode(tk::EscalaPixels);
    PredefiniçõesDaFunção(FunçãoJulia::IteraçãoNormal);
}
void Form1::IteraçãoInversa_Click() {
    PredefiniçõesDaFunção(FunçãoJulia::IteraçãoInversa);
}
void Form1::KapaSenoZ_Click() {
    PredefiniçõesDaFunção(FunçãoJulia::KapaSenoZ);
}
void Form1::KapaCosenoZ_Click() {
    PredefiniçõesDaFunção(FunçãoJulia::KapaCosenoZ);
}
void Form1::KapaExpZ_Click() {
    PredefiniçõesDaFunção(FunçãoJulia::KapaExpZ);
}

void Form1::ValorKDaLista(int lista) {
    // List numbers outside 0 to 3 are ignored, as is a list that no longer exists.
    if (lista < 0 || lista >= static_cast<int>(dinamica::PrimeiroElemento.size())) return;
    const QComboBox* c = Listas()[static_cast<size_t>(lista)];
    if (!c) return;
    const int p = c->currentIndex();
    // Example: Combo4 at position 2 is element 52, whose texts " - 1.310" and " 0" go into the k
    // fields; p < 0 covers a list with nothing picked, and the bound keeps e inside the tables of
    // 61 elements.
    const int e = p + dinamica::PrimeiroElemento[static_cast<size_t>(lista)];
    if (p < 0 || e > dinamica::ElementosTabelasK) return;
    ValorDeC->setText(ValorRealK[static_cast<size_t>(e)]);
    ValorDeD->setText(ValorImagK[static_cast<size_t>(e)]);
    ValorDeC->setCursorPosition(0);
    ValorDeD->setCursorPosition(0);
}

void Form1::Sair_MouseMove() {
    tk::PonteiroNormal();
}

void Form1::Sair_Click() {
    tk::TerminarPrograma();
}

// ---------------------------------------------------------------- drawings

bool Form1::ModoDeCor(CoresJulia& modo) const {
    // Each option is checked for null, since the window may be unloaded while a drawing yields;
    // with neither option checked the caller plots nothing for that column.
    if (LinhasTipo2 && LinhasTipo2->isChecked()) {
        modo = CoresJulia::LinhasTipo2;
        return true;
    }
    if (SemLinhas && SemLinhas->isChecked()) {
        modo = CoresJulia::SemLinhas;
        return true;
    }
    return false;
}

template <class Calcular, class Cor>
void Form1::DesenharPorColunas(dinamica::FormaGrelha forma, int acimaDaLinha, Calcular&& calcular,
                               Cor&& cor) {
    LerLimites();
    if (LimitesVálidos != tk::True) return;
    // desenho lives until the function returns, the early return after a stop included.
    plot::Desenho desenho(Serviços);
    tk::Ampulheta(true);
    Picture1->AutoRedraw(true);
    DesactivarBotões();
    // k is read once for the whole drawing; edits of ValorDeC or ValorDeD made while it yields
    // count only in the next drawing.
    const double kr = Número(ValorDeC), ki = Número(ValorDeD);
    // The limits reader accepts only whole counts from 1 to 256 here.
    const int M = static_cast<int>(std::clamp(IteraçõesMáx, 1.0, 256.0));
    const dinamica::Grelha g(LimiteXmín, LimiteXmáx, LimiteYmín, LimiteYmáx, LarguraEscala,
                             AlturaEscala, forma);
    const int H = g.ÚltimaLinha();
    // One value per row 0 to H, refilled by calcular for every column.
    std::vector<int> valores(static_cast<size_t>(H) + 1);
    for (int x = 0; x <= g.ÚltimaColuna(); ++x) {
        calcular(g, x, kr, ki, M, std::span<int>(valores));
        // The colouring option and the colours can change only while the
        // drawing yields: read once per column.
        CoresJulia modo;
        if (ModoDeCor(modo)) {
            const CorRGB interior = CommonDialog2->Color, exterior = CommonDialog1->Color;
            for (int y = 0; y <= H; ++y) {
                const CorRGB c =
                    cor(modo, valores[static_cast<size_t>(y)], M, x, y, interior, exterior);
                // Grid row 0 is plotted lowest: with H = 627, y = 0 goes to pixel row 627, or to
                // 626 when acimaDaLinha is 1. A negative colour leaves the pixel as it was.
                if (c >= 0) Picture1->Ponto(x, H - acimaDaLinha - y, c);
            }
        }
        if (desenho.DoEvents()) return;  // the window went: touch nothing of it
    }
    // Reached only when every column has been drawn.
    TerminarDesenho();
}

// Order: the normal pointer back, the limits' coordinate system on the area, the picture marked as
// drawn, then the buttons enabled again.
void Form1::TerminarDesenho() {
    tk::Ampulheta(false);
    Serviços.SistemaDosLimites();
    GráficoDesenhado = tk::True;
    ActivarBotões();
}

void Form1::DesenharIteraçãoNormal() {
    DesenharPorColunas(
        dinamica::FormaGrelha::Divisão, 0,
        [this](const dinamica::Grelha& g, int x, double kr, double ki, int M, std::span<int> n) {
            // k is stored once, on the first column, as the value the whole picture is computed
            // with.
            if (x == 0) {
                KapaReal = kr;
                KapaImag = ki;
            }
            dinamica::ColunaJulia(g, x, kr, ki, M, n);
        },
        [](CoresJulia modo, int n, int M, int, int, CorRGB interior, CorRGB exterior) {
            return dinamica::CorJulia(modo, n, M, interior, exterior);
        });
}

void Form1::DesenharKapaTrig(dinamica::FunçãoTrig função) {
    DesenharPorColunas(
        dinamica::FormaGrelha::Divisão, 0,
        [função](const dinamica::Grelha& g, int x, double kr, double ki, int M, std::span<int> n) {
            dinamica::ColunaTrig(função, g, x, kr, ki, M, n);
        },
        [](CoresJulia modo, int n, int M, int, int, CorRGB interior, CorRGB exterior) {
            return dinamica::CorTrig(modo, n, M, interior, exterior);
        });
}

void Form1::DesenharKapaExpZ() {
    // Its points are spaced by steps taken once, and row index 0 falls on the
    // area's bottom row, one row lower than in the other pictures.
    DesenharPorColunas(
        dinamica::FormaGrelha::Espaçamento, 1,
        [](const dinamica::Grelha& g, int x, double kr, double ki, int M, std::span<int> j) {
            dinamica::ColunaExp(g, x, kr, ki, M, j);
        },
        [](CoresJulia modo, int j, int, int x, int y, CorRGB, CorRGB) {
            // A point that never went beyond 20 is not plotted.
            return j == 0 ? CorRGB{-1} : dinamica::CorExp(modo, j, x, y);
        });
}

// No grid here: the area gets the limits' coordinate system first and each orbit point is plotted
// in those coordinates with PSet.
void Form1::DesenharIteraçãoInversa() {
    LerLimites();
    if (LimitesVálidos != tk::True) return;
    plot::Desenho desenho(Serviços);
    tk::Ampulheta(true);
    Picture1->AutoRedraw(true);
    DesactivarBotões();
    // Limits too far apart for a coordinate system leave nothing to plot on.
    const bool noMundo = Serviços.SistemaDosLimites();
    const double kr = Número(ValorDeC), ki = Número(ValorDeD);
    // The orbit runs without a yield; only a count large enough to take
    // seconds yields, every 2^20 points, so that the program can still be
    // ended or the window closed.
    constexpr std::int64_t PontosEntreEventos = std::int64_t{1} << 20;
    std::int64_t pontos = 0;
    CorRGB cor = CommonDialog1->Color;
    bool parado = false;
    // ÚltimoPassoInverso turns IteraçõesMáx into the value OrbitaInversa takes; the callback
    // returns false only after a stop, true otherwise.
    dinamica::OrbitaInversa(kr, ki, dinamica::ÚltimoPassoInverso(IteraçõesMáx),
                            dinamica::OmitidosJulia, [&](double zr, double zi) {
                                // The last point is kept in ZReal and ZImag even when nothing can
                                // be plotted.
                                ZReal = zr;
                                ZImag = zi;
                                if (noMundo) Picture1->PSet(zr, zi, cor);
                                // Example: points 1 to 1048575 return at once; point 1048576,
                                // which is 2^20, reaches the yield, and so does every later
                                // multiple.
                                if (++pontos % PontosEntreEventos != 0) return true;
                                if (desenho.DoEvents()) {
                                    parado = true;
                                    return false;
                                }
                                // What ran meanwhile may have changed the colour
                                // or put the area in pixel units.
                                cor = CommonDialog1->Color;
                                Serviços.SistemaDosLimites();
                                return true;
                            });
    // A stopped drawing skips TerminarDesenho, as the window may be gone.
    if (parado) return;
    TerminarDesenho();
}
