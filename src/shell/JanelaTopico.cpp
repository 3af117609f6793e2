/*
 * Builds what every topic window shares. The final ConstruirDesenho applies the caption and icon,
 * then the topic bar for this window's name, then a fixed-size central area. Last, the subclass
 * fills that area through ConstruirControlos.
 */
#include "shell/JanelaTopico.h"

#include <QMenuBar>

#include "shell/Icone.h"
#include "shell/Menus.h"
#include "toolkit/Twips.h"

namespace shell {

void PrepararJanela(QWidget& janela) {
    janela.setWindowTitle("QUIVANEL");
    janela.setWindowIcon(ÍconePrograma());
}

QWidget* JanelaTopico::Área() const { return Janela() ? Janela()->centralWidget() : nullptr; }

void JanelaTopico::ConstruirDesenho(tk::JanelaForm& janela) {
    PrepararJanela(janela);
    auto* barra = new QMenuBar(&janela);
    ConstruirBarra(*barra, BarraTópico(Nome()));
    janela.setMenuBar(barra);
    auto* área = new QWidget(&janela);
    área->setObjectName("Área");
    const QSize t = TamanhoCliente();
    // The twip size comes from the subclass's TamanhoCliente and is converted to pixels.
    área->setFixedSize(tk::Px(t.width()), tk::Px(t.height()));
    janela.setCentralWidget(área);
    // Controls are made last, after the area has its size and is the central widget.
    ConstruirControlos(*área);
}

}  // namespace shell
