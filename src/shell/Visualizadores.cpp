/*
 * Builds and drives the three page viewers, each from one DesenhoVisualizador: ConstruirDesenho
 * creates one label per picture of the book, the two arrows, the close button and the page labels.
 * Form_Load hides every picture and opens at the subclass's starting page; the arrow handlers hide
 * the current label, show its neighbour and keep Página, the arrows' enabled states and Label2's
 * number in step. A page's picture is fetched only when its label is first shown.
 */
#include "shell/Visualizadores.h"

#include <QPainter>
#include <QPolygon>

#include "shell/JanelaTopico.h"
#include "shell/Paginas.h"
#include "toolkit/Twips.h"

namespace shell {
namespace {

// Positions are twips; the fifth field is the pages' left edge, and the last three give the tab
// order, so this viewer opens with the close button focused while the other two open on the right
// arrow.
const DesenhoVisualizador instruções = {
    "INSTRUÇÕES", Livro::Instruções, 9210, 10740, 120,
    {7800, 9600}, {8340, 9600}, {360, 9660},
    {{3720, 9660}, {4320, 9660}, {4560, 9660}},
    {"Command1", "SetaE", "SetaD"}};

const DesenhoVisualizador comentários = {
    "COMENTÁRIOS", Livro::Comentários, 9330, 10600, 180,
    {7680, 9540}, {8220, 9540}, {240, 9600},
    {{4020, 9720}, {4620, 9720}, {4860, 9720}},
    {"SetaD", "SetaE", "Command1"}};

const DesenhoVisualizador sugestões = {
    "SUGESTÕES", Livro::Sugestões, 9210, 10740, 120,
    {7680, 9660}, {8220, 9660}, {360, 9660},
    {{3660, 9780}, {4260, 9780}, {4440, 9780}},
    {"SetaD", "SetaE", "Command1"}};

// A red arrow of 24 x 24 pixels pointing left or right.
QIcon Seta(bool direita) {
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 0, 0));
    // The polygon points left, tip at (2, 12); the mirror x -> 24 - x turns it right and moves the
    // tip to (22, 12).
    QPolygon seta({{2, 12}, {12, 3}, {12, 8}, {22, 8}, {22, 16}, {12, 16}, {12, 21}});
    if (direita) {
        QTransform espelho(-1, 0, 0, 1, 24, 0);
        seta = espelho.map(seta);
    }
    g.drawPolygon(seta);
    return QIcon(p);
}

QLabel* RótuloVermelho(QWidget* dono, const char* nome, const QString& texto, const int pos[2]) {
    auto* r = new QLabel(texto, dono);
    r->setObjectName(nome);
    QFont fonte("MS Sans Serif");
    fonte.setPointSizeF(8.25);
    r->setFont(fonte);
    QPalette p = r->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    r->setPalette(p);
    // adjustSize fits the label to its text; the same call follows every change of Label2's text.
    r->move(tk::Px(pos[0]), tk::Px(pos[1]));
    r->adjustSize();
    return r;
}

}  // namespace

void Visualizador::ConstruirDesenho(tk::JanelaForm& janela) {
    PrepararJanela(janela);
    janela.setWindowTitle(QString::fromUtf8(d_.título));
    auto* área = new QWidget(&janela);
    área->setObjectName("Área");
    janela.setCentralWidget(área);

    Image1.clear();
    // One label per picture of the book, including the comments' picture 0, so Imagem(k) reads
    // Image1[k - primeira()]: 74 labels for the comments, 26 for the instructions.
    for (int k = primeira(); k <= última(); ++k) {
        auto* imagem = new QLabel(área);
        imagem->setObjectName(QString("Image1(%1)").arg(k));
        imagem->setGeometry(tk::Px(d_.páginaLeft), tk::Px(120), LarguraPágina, AlturaPágina);
        imagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Image1.push_back(imagem);
    }
    auto botãoSeta = [&](const char* nome, bool direita, const int pos[2]) {
        auto* b = new QPushButton(área);
        b->setObjectName(nome);
        b->setIcon(Seta(direita));
        b->setIconSize({24, 24});
        tk::Colocar(b, pos[0], pos[1], 435, 435);
        return b;
    };
    SetaE = botãoSeta("SetaE", false, d_.setaE);
    SetaD = botãoSeta("SetaD", true, d_.setaD);
    Command1 = new QPushButton("Fechar", área);
    Command1->setObjectName("Command1");
    tk::Colocar(Command1, d_.fechar[0], d_.fechar[1], 1275, 315);

    RótuloVermelho(área, "Label1", "Página", d_.rótulos[0]);
    Label2 = RótuloVermelho(área, "Label2", "1", d_.rótulos[1]);
    RótuloVermelho(área, "Label3", QString("de  %1").arg(última()), d_.rótulos[2]);

    QWidget* ordem[3];
    // findChild finds the buttons by the object names set above, so this must stay after their
    // creation and ordemTab's names must match them.
    for (int i = 0; i < 3; ++i) ordem[i] = área->findChild<QWidget*>(d_.ordemTab[i]);
    QWidget::setTabOrder(ordem[0], ordem[1]);
    QWidget::setTabOrder(ordem[1], ordem[2]);
    ordem[0]->setFocus();

    // área is each connection's context, so the connections end when it is destroyed.
    QObject::connect(SetaD, &QPushButton::clicked, área, [this] { SetaD_Click(); });
    QObject::connect(SetaE, &QPushButton::clicked, área, [this] { SetaE_Click(); });
    QObject::connect(Command1, &QPushButton::clicked, área, [this] { Command1_Click(); });
}

void Visualizador::MostrarImagem(int k) {
    QLabel* imagem = Imagem(k);
    // Pages are drawn when first shown, so that opening a viewer is immediate.
    if (imagem->pixmap().isNull()) imagem->setPixmap(QPixmap::fromImage(shell::Página(d_.livro, k)));
    imagem->show();
}

void Visualizador::Form_Load() {
    // For the instructions this is 9090 by 10230 twips.
    Janela()->resize(tk::Px(d_.largura - 120), tk::Px(d_.altura - 510));
    for (int k = primeira(); k <= última(); ++k) Imagem(k)->hide();
    Página = PáginaInicial();
    // Pages start at 1 here even for the comments, so their picture 0 is never reached.
    if (Página < 1 || Página > última()) Página = 1;
    MostrarImagem(Página);
    if (Página == 1) SetaE->setEnabled(false);
    Label2->setText(QString::number(Página));
    Label2->adjustSize();
}

void Visualizador::SetaD_Click() {
    // Nothing moves unless the current page is the one shown and is not the last; the arrow and
    // the number are refreshed either way.
    if (Imagem(Página)->isVisibleTo(Janela()) && Página != última()) {
        Imagem(Página)->hide();
        MostrarImagem(Página + 1);
        ++Página;
        SetaE->setEnabled(true);
    }
    if (Página == última()) SetaD->setEnabled(false);
    Label2->setText(QString::number(Página));
    Label2->adjustSize();
}

void Visualizador::SetaE_Click() {
    if (Imagem(Página)->isVisibleTo(Janela()) && Página != 1) {
        Imagem(Página)->hide();
        MostrarImagem(Página - 1);
        --Página;
        SetaD->setEnabled(true);
    }
    if (Página == 1) {
        SetaE->setEnabled(false);
        SetaD->setEnabled(true);
    }
    Label2->setText(QString::number(Página));
    Label2->adjustSize();
}

void Visualizador::Command1_Click() {
    // The suggestions viewer unloads before hiding; the other two hide first.
    if (d_.livro == Livro::Sugestões) {
        Unload();
        Hide();
    } else {
        Hide();
        Unload();
    }
}

Form6::Form6() : Visualizador(NomeJanela, instruções) {}
Form8::Form8() : Visualizador(NomeJanela, comentários) {}
Form13::Form13() : Visualizador(NomeJanela, sugestões) {}

void Form8::Form_Unload() { tk::Registo::Global().Descartar(NomeJanela); }

}  // namespace shell
