#pragma once
// The menu bars: the start window's and the one that every topic window
// carries, built from one table with each window's differences as data.

#include <QMenuBar>
#include <QString>
#include <functional>
#include <vector>

namespace shell {

struct ItemMenu {
    QString texto;
    QString nome;
    std::function<void()> comando;  // empty: the item does nothing
};

struct TítuloMenu {
    QString texto;
    QString nome;
    std::function<void()> comando;  // runs when the title is opened
    std::vector<ItemMenu> itens;    // none: the title itself is the command
};

using BarraMenus = std::vector<TítuloMenu>;

// The start window's bar.
BarraMenus BarraInício();
// The bar of topic window `janela` ("Form2", ...).
BarraMenus BarraTópico(const QString& janela);

// Puts the bar's titles and items, named, on a menu bar.
void ConstruirBarra(QMenuBar& barra, const BarraMenus& menus);

}  // namespace shell
