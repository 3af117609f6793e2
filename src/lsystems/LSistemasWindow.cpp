#include "lsystems/LSistemasWindow.h"

#include <QGroupBox>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <limits>

#include "lsystems/LSistemasExemplos.h"
#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Twips.h"

using namespace plot;

namespace {

// The picture of "Desenhar": a small bush walked by the turtle itself.
QIcon ÍconeDesenhar() {
    constexpr int Lado = 32;
    const lsistemas::Reescrita r = lsistemas::Reescrever(u"F", u"F[+F]F[-F]F", 2);
    lsistemas::Tartaruga t;
    t.PosX = 160;
    t.PosY = 310;
    t.PassoY = -33;
    std::vector<lsistemas::Segmento> segmentos;
    t.Percorrer(r.resultado, {.Redução = 1, .AngPos = -25.7, .AngNeg = 25.7}, segmentos);
    QPixmap pm(Lado, Lado);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(0.1, 0.1);
    p.setPen(QPen(QColor(0, 120, 0), 14, Qt::SolidLine, Qt::RoundCap));
    for (const lsistemas::Segmento& s : segmentos)
        p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
    return QIcon(pm);
}

QLineEdit* Campo(QWidget* pai, const char* nome, int left, int top, int width) {
    return NovoCampo(pai, nome, "", left, top, width, 315);
}

std::string Texto(const QLineEdit* campo) {
    return campo->text().toStdString();
}

std::u16string TextoU16(const QLineEdit* campo) {
    return campo->text().toStdU16String();
}

QString Número(std::uint64_t n) {
    return QString::number(static_cast<qulonglong>(n));
}

}  // namespace

Form9::Form9() : shell::JanelaTopico(NomeJanela), Serviços(*this, campos_, ConfigLSistemas) {
    // The erase also forgets the turtle's x step, its saved states and the string.
    Serviços.AoApagar = [this] {
        PassoX = 0;
        EsvaziarPilha();
        Cadeia.clear();
    };
}

void Form9::ConstruirControlos(QWidget& área) {
    QLabel* título = NovoTítulo(&área, "Label3", "L-SISTEMAS", 120, 180, 9500, 690);
    Fonte(título, "Comic Sans MS", 24, true);

    Resultado = NovoCampo(&área, "Resultado", "", 120, 660, 4095, 315);
    // It holds what the rewriting builds, which may pass the default 32767.
    Resultado->setMaxLength(std::numeric_limits<int>::max());
    Resultado->hide();

    Picture1 = new tk::PictureBox(&área, "Picture1");
    tk::Colocar(Picture1, 120, 1020, 9500, 9500);
    Picture1->AutoRedraw(true);

    // The right-hand column, 5370 twips wide.
    constexpr int X = 9780, L = 5370;

    // Examples: four rows of four, captions in blue; the names do not follow them.
    auto* exemplos = NovaMoldura(&área, "Exemplos", "Exemplos", X, 60, L, 1815);
    for (std::size_t i = 0; i < lsistemas::Exemplos.size(); ++i) {
        const lsistemas::Exemplo& e = lsistemas::Exemplos[i];
        auto* b = new QRadioButton(QString::fromUtf8(e.legenda.data(), e.legenda.size()), exemplos);
        b->setObjectName(QString::fromUtf8(e.botão.data(), e.botão.size()));
        Fonte(b, "MS Sans Serif", 8.25, false);
        CorTexto(b, AzulTexto);
        const int coluna = static_cast<int>(i % 4), linha = static_cast<int>(i / 4);
        tk::Colocar(b, 480 + coluna * 1260, 330 + linha * 360, 855, 300);
        QObject::connect(b, &QAbstractButton::clicked,
                         [this, n = static_cast<int>(i) + 1] { EscolherExemplo(n); });
        BotõesExemplo[i] = b;
    }

    auto* definições = NovaMoldura(&área, "Frame1", "Definições", X, 1980, L, 1575);
    NovoRótulo(definições, "Label1", "Axioma:", 180, 390);
    Axioma = Campo(definições, "Axioma", 1440, 360, 3735);
    NovoRótulo(definições, "Label2", "Substituição:", 180, 780);
    Substituição = Campo(definições, "Substituição", 1440, 750, 3735);
    NovoRótulo(definições, "Label4", "Repete:", 180, 1170);
    Repete = Campo(definições, "Repete", 1440, 1140, 735);

    // Start point, angles and step side by side.
    auto* partida = NovaMoldura(&área, "Frame2", "Ponto de partida", X, 3690, 1755, 1335);
    NovoRótulo(partida, "Label5", "x = ", 180, 480);
    xbox = Campo(partida, "xbox", 720, 450, 855);
    NovoRótulo(partida, "Label6", "y =", 180, 900);
    ybox = Campo(partida, "ybox", 720, 870, 855);

    auto* ângulos = NovaMoldura(&área, "Frame3", "Ângulos", X + 1815, 3690, 1740, 1335);
    QLabel* mais = NovoRótulo(ângulos, "Label7", "+", 300, 360);
    QLabel* menos = NovoRótulo(ângulos, "Label9", "-", 330, 780);
    for (QLabel* sinal : {mais, menos}) {
        Fonte(sinal, "MS Sans Serif", 18, true);
        sinal->adjustSize();
    }
    AngPos = Campo(ângulos, "AngPos", 720, 450, 855);
    AngNeg = Campo(ângulos, "AngNeg", 720, 870, 855);

    auto* passo = NovaMoldura(&área, "Frame4", "F", X + 3615, 3690, 1755, 1335);
    NovoRótulo(passo, "Label10", "F:", 180, 480);
    Início = Campo(passo, "Início", 960, 450, 675);
    NovoRótulo(passo, "Label11", "Redução:", 120, 900);
    Redução = Campo(passo, "Redução", 960, 870, 675);

    auto* informação = NovaMoldura(&área, "Frame5", "Informação", X, 5160, L, 1215);
    NovoRótulo(informação, "Label12", "Número de caracteres após as substituições:", 180, 360);
    Label8 = NovoRótuloComBorda(informação, "Label8", "", 1680, 720, 2010, 315);

    auto* opções = NovaMoldura(&área, "Frame6", "Opções", X, 6510, L, 1575);
    Desenhar = NovoBotão(opções, "Desenhar", "Desenhar", Ícone::Desenhar, 480, 360, 975, 975);
    Desenhar->setIcon(ÍconeDesenhar());
    static_cast<QToolButton*>(Desenhar.data())->setIconSize(QSize(32, 32));
    Apagar = NovoBotão(opções, "Apagar", "Apagar", Ícone::Apagar, 1800, 360, 975, 975,
                       "Apagar a janela de desenho.");
    CopiarGráfico = NovoBotão(opções, "CopiarGráfico", "Copiar", Ícone::Copiar, 2880, 360, 975, 975,
                              "Copiar o gráfico para outra aplicação.");
    GuardarGráfico = NovoBotão(opções, "GuardarGráfico", "Guardar", Ícone::Guardar, 3960, 360, 975,
                               975, "Guardar como imagem .bmp o gráfico da função.");

    CommonDialog1 = new tk::CommonDialog(&área, "CommonDialog1");
    Serviços.Ligar({.Picture1 = Picture1, .DiálogoGuardar = CommonDialog1});

    QObject::connect(Desenhar, &QAbstractButton::clicked, [this] { Desenhar_Click(); });
    QObject::connect(Apagar, &QAbstractButton::clicked, [this] { Apagar_Click(); });
    QObject::connect(CopiarGráfico, &QAbstractButton::clicked, [this] { CopiarGráfico_Click(); });
    QObject::connect(GuardarGráfico, &QAbstractButton::clicked, [this] { GuardarGráfico_Click(); });

    // A fixed single border: the window keeps the size of its design.
    área.window()->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form9::Form_Load() {
    tk::Colocar(Picture1, 120, 1020, 9500, 9500);
    // One unit a pixel, the origin at the inner top left, y downward.
    Picture1->ScaleMode(tk::EscalaPixels);
    LarguraEscala = Picture1->ScaleWidth();
    AlturaEscala = Picture1->ScaleHeight();
    Picture1->Scale(0, 0, LarguraEscala, AlturaEscala);
    Apagar_Click();
}

void Form9::Form_Unload() {
    // Closing the window discards its fields: the next opening starts the
    // turtle at the origin with a zero step and nothing saved.
    static_cast<lsistemas::Tartaruga&>(*this) = lsistemas::Tartaruga{};
    Cadeia.clear();
    LarguraEscala = AlturaEscala = 0;
}

void Form9::EscolherExemplo(int legenda) {
    if (legenda < 1 || legenda > static_cast<int>(lsistemas::Exemplos.size())) return;
    const lsistemas::Exemplo& e = lsistemas::Exemplos[static_cast<std::size_t>(legenda - 1)];
    const std::pair<QLineEdit*, std::string_view> escritas[] = {
        {Axioma, e.Axioma}, {Substituição, e.Substituição}, {AngPos, e.AngPos}, {AngNeg, e.AngNeg},
        {Repete, e.Repete}, {Redução, e.Redução},           {Início, e.Início}, {xbox, e.xbox},
        {ybox, e.ybox},
    };
    for (const auto& [campo, texto] : escritas) {
        campo->setText(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())));
        campo->setCursorPosition(0);
    }
    Label8->clear();
}

void Form9::Desenhar_Click() {
    Picture1->setCursor(Qt::WaitCursor);
    Apagar_Click();

    // A box that cannot be read leaves its value from the previous drawing.
    if (const auto x = lsistemas::LerCoordenada(Texto(xbox))) PosX = *x;
    if (const auto y = lsistemas::LerCoordenada(Texto(ybox))) PosY = *y;
    if (const auto passo = lsistemas::LerReal(Texto(Início))) PassoY = *passo;

    const std::u16string regra(lsistemas::SemBrancos(TextoU16(Substituição)));
    const std::u16string axioma(lsistemas::SemBrancos(TextoU16(Axioma)));
    // A count of passes that cannot be read rewrites nothing: the axiom is walked.
    const int passes = lsistemas::LerPasses(Texto(Repete)).value_or(0);
    // Only the part of the string that the walk reads is built; the length
    // shown is that of the whole string.
    const lsistemas::Reescrita r = lsistemas::Reescrever(axioma, regra, passes);
    Resultado->setText(QString::fromStdU16String(r.resultado));
    Cadeia.assign(lsistemas::SemBrancos(r.resultado));
    Label8->setText(Número(r.comprimento));

    // The drawing does not yield, so the boxes that the actions read cannot
    // change during the walk: they are read once.
    const lsistemas::Leituras leituras{lsistemas::LerReal(Texto(Redução)),
                                       lsistemas::LerReal(Texto(AngPos)),
                                       lsistemas::LerReal(Texto(AngNeg))};
    segmentos_.clear();
    Percorrer(Cadeia, leituras, segmentos_);
    linhas_.clear();
    for (const lsistemas::Segmento& s : segmentos_) linhas_.emplace_back(s.x1, s.y1, s.x2, s.y2);
    Picture1->Lines(linhas_, Cores16[9]);

    Picture1->unsetCursor();
}
