/*
 * Builds the start window from two constant tables: fourteen picture labels and ten text labels,
 * placed in twips on a white area under the start menu bar. The shared caption and icon are
 * applied first. Each picture label's object name also selects the thumbnail drawn into it.
 * Closing the window ends the program.
 */
#include "shell/InicioWindow.h"

#include <QLabel>
#include <QMenuBar>

#include "shell/JanelaTopico.h"
#include "shell/Menus.h"
#include "shell/Miniaturas.h"
#include "toolkit/Programa.h"
#include "toolkit/Twips.h"

namespace {

// One text label: its object name, its top-left corner in twips, its UTF-8 text and its font size
// in points.
struct Rótulo {
    const char* nome;
    int left, top;
    const char* texto;
    double pontos;
};

constexpr Rótulo rótulos[] = {
    {"Label1", 7500, 7080, "QUIVANEL", 72},     {"Label9", 120, 10020, "Versão 1.7", 9},
    {"Label8", 120, 10260, "Resolução: 1024 x 768", 9},
    {"Label3", 1620, 2280, "Mandelbrot", 9.75}, {"Label2", 1560, 5220, "L-Sistemas", 9.75},
    {"Label4", 1980, 9060, "Julia", 9.75},      {"Label11", 7080, 3660, "Atractores", 9.75},
    {"Label10", 6360, 6780, "Dimensão", 9.75},  {"Label5", 12780, 2100, "IFS", 9.75},
    {"Label6", 12120, 5460, "Newton", 9.75},
};

// One picture label: its object name and its rectangle in twips.
struct Imagem {
    const char* nome;
    int left, top, width, height;
};

constexpr Imagem imagens[] = {
    {"Image2", 300, 360, 1800, 1800},    {"Image3", 2160, 360, 1800, 1800},
    {"Image15", 300, 3300, 1800, 1800},  {"Image18", 2160, 3300, 1800, 1800},
    {"Image10", 420, 7140, 1800, 1800},  {"Image13", 2340, 7140, 1800, 1800},
    {"Image22", 5820, 1740, 1800, 1800}, {"Image23", 7680, 1740, 1800, 1800},
    {"Image19", 5040, 4980, 1800, 1680}, {"Image21", 6900, 4980, 1800, 1695},
    {"Image4", 11100, 180, 1800, 1800},  {"Image5", 13020, 180, 1800, 1800},
    {"Image6", 10620, 3540, 1800, 1800}, {"Image9", 12480, 3540, 1800, 1800},
};

}  // namespace

void Form5::ConstruirDesenho(tk::JanelaForm& janela) {
    shell::PrepararJanela(janela);
    auto* barra = new QMenuBar(&janela);
    shell::ConstruirBarra(*barra, shell::BarraInício());
    janela.setMenuBar(barra);

    // Without autoFillBackground the white Window colour set in the palette below would not be
    // painted.
    auto* área = new QWidget(&janela);
    área->setObjectName("Área");
    área->setAutoFillBackground(true);
    QPalette fundo = área->palette();
    fundo.setColor(QPalette::Window, Qt::white);
    área->setPalette(fundo);
    // 15240 x 10650 twips is the same as the default client size of the topic windows.
    área->setMinimumSize(tk::Px(15240), tk::Px(10650));
    janela.setCentralWidget(área);

    // Pictures are created before the text labels, so where the two overlap the labels, created
    // later, lie on top.
    for (const Imagem& i : imagens) {
        auto* imagem = new QLabel(área);
        imagem->setObjectName(i.nome);
        tk::Colocar(imagem, i.left, i.top, i.width, i.height);
        imagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        imagem->setPixmap(shell::MiniaturaTópico(i.nome));
    }
    // Each label gets its own bold font, blue text colour and position from its table row.
    for (const Rótulo& r : rótulos) {
        auto* rótulo = new QLabel(QString::fromUtf8(r.texto), área);
        rótulo->setObjectName(r.nome);
        QFont fonte("Comic Sans MS");
        fonte.setPointSizeF(r.pontos);
        fonte.setBold(true);
        rótulo->setFont(fonte);
        QPalette p = rótulo->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 255));
        rótulo->setPalette(p);
        rótulo->move(tk::Px(r.left), tk::Px(r.top));
        // Labels are only moved, never given a size; adjustSize runs after the font is set, so the
        // text in that font sets the label's size.
        rótulo->adjustSize();
    }
}

void Form5::FecharPelaBarra() { tk::TerminarPrograma(); }
