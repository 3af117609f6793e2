/*
 * Builds menu bars first as plain data and then as Qt menus. The start window's bar is written out
 * in full. A topic window's bar is the master table passed through that window's row of
 * differences, which rename, recaption, disable or drop entries. Ficheiro is put first and the
 * three help titles last. ConstruirBarra turns either list into named bar actions and menus and
 * connects their commands.
 */
#include "shell/Menus.h"

#include <QMenu>
#include <QTimer>
#include <map>
#include <set>

#include "shell/Ajuda.h"
#include "shell/Navegacao.h"
#include "toolkit/Programa.h"

namespace shell {
namespace {

// One entry of the topic windows' master bar: its usual name is the key by
// which each window's differences refer to it.
struct Entrada {
    QString texto;
    // The usual name: the key looked up in a window's nomes, textos and semComando.
    QString nome;
    QString alvo;  // the topic window it leads to
};

// A master title with its entries; its nome is also the key for renaming or recaptioning the title
// itself.
struct TítuloMestre {
    QString texto;
    QString nome;
    std::vector<Entrada> itens;
};

// Built on the first call. This order is the order of the titles on every topic bar, after
// Ficheiro.
const std::vector<TítuloMestre>& BarraMestre() {
    static const std::vector<TítuloMestre> barra = {
        {"Mandelbrot",
         "Mandelbrot",
         {{"Conjunto de Mandelbrot", "ConjuntoMandelbrot", "Form2"},
          {"Conjuntos de Julia", "Julia", "Form1"},
          {"Órbitas", "Órbitas", "Form3"},
          {"Relação Mandel/Julia", "Relação", "Form4"}}},
        {"Newton", "Newton", {{"Método de Newton", "MétodoNewton", "Form7"}}},
        {"IFS",
         "IFS",
         {{"IFS", "IrIFS", "Form10"},
          {"Jogo do caos", "JogoCaos", "Form11"},
          {"Transformações", "Transformações", "Form12"}}},
        {"Atractores", "Atractores", {{"Atractores", "IrAtractores", "Form16"}}},
        {"L-Sistemas", "LSistemas", {{"L-Sistemas", "IrLSistemas", "Form9"}}},
        {"Sucessões", "Sucessões", {{"Sucessões", "IrSucessões", "Form14"}}},
        {"Dimensão", "Dimensão", {{"Dimensão", "IrDimensão", "Form15"}}},
    };
    return barra;
}

// How one window's bar differs from the master bar.
struct Diferenças {
    // Kept by each row that sets no sair, such as Form2, Form1 and Form16.
    QString sair = "Abandonar";            // name of "Abandonar o programa"
    std::map<QString, QString> nomes;      // usual name -> this window's name
    std::map<QString, QString> textos;     // usual name -> this window's caption
    std::set<QString> semComando;          // usual names of items that do nothing
    bool manterPróprias = false;           // keeps the entries leading to itself
    // When empty, the title only opens its list. Form4 sets Form2, so opening Mandelbrot there
    // switches to Form2.
    QString comandoMandelbrot;             // target of the title "Mandelbrot"
};

// julia and com are used only while the static table is set up on the first call. com copies its
// first map and inserts the second; insert keeps existing keys, so b cannot replace a key already
// in a.
const std::map<QString, Diferenças>& DiferençasPorJanela() {
    const std::map<QString, QString> julia = {{"Julia", "ConjuntosJulia"},
                                              {"Relação", "RelaçãoMandelJulia"}};
    auto com = [](std::map<QString, QString> a, const std::map<QString, QString>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    // Each window passed to BarraTópico needs a row here, or at() throws std::out_of_range.
    // Form2's empty row takes every default.
    static const std::map<QString, Diferenças> tabela = {
        {"Form2", {}},
        {"Form1",
         {.nomes = {{"MétodoNewton", "IrNewton"}, {"JogoCaos", "JogaCaos"}},
          .semComando = {"MétodoNewton", "IrIFS", "JogoCaos", "Transformações", "IrAtractores",
                         "IrLSistemas", "IrSucessões", "IrDimensão"}}},
        {"Form3", {.nomes = {{"Mandelbrot", "MenuMandelbrot"}}}},
        {"Form4", {.comandoMandelbrot = "Form2"}},
        {"Form7", {.sair = "AbandonarPrograma", .nomes = julia}},
        {"Form10",
         {.sair = "AbandonarPrograma",
          .nomes = julia,
          .textos = {{"Relação", "Relação  Mandel/Julia"}},
          .manterPróprias = true}},
        {"Form11",
         {.sair = "AbandonarPrograma", .nomes = com(julia, {{"MétodoNewton", "MétodoDeNewton"}})}},
        {"Form12",
         {.sair = "AbandonarPrograma",
          .nomes = com(julia, {{"JogoCaos", "Independência"}}),
          .textos = {{"JogoCaos", "Jogo do Caos"}}}},
        {"Form16",
         {.nomes = com(julia, {{"FecharPágina", "FecharJanela"}}),
          .textos = {{"FecharPágina", "Fechar esta janela"}}}},
        {"Form9", {.sair = "AbandonarPrograma", .nomes = julia}},
        {"Form14",
         {.sair = "AbandonarPrograma",
          .nomes = com(julia, {{"LSistemas", "Lsistemas"}, {"IrLSistemas", "IrLsistemas"}}),
          .textos = {{"LSistemas", "L-Sistema"}}}},
        {"Form15",
         {.sair = "AbandonarPrograma",
          .nomes = {{"Julia", "ConjuntosJulia"}, {"Relação", "RelaçaçãoMandelJulia"}}}},
    };
    return tabela;
}

// Returns the mapped value, or the key itself when it has no entry; for example, Valor(julia,
// "Órbitas") gives "Órbitas".
QString Valor(const std::map<QString, QString>& mapa, const QString& chave) {
    auto it = mapa.find(chave);
    return it == mapa.end() ? chave : it->second;
}

// The help titles have no items, so ConstruirBarra makes each a direct action on the bar. Each
// lambda holds its own copy of the window name.
void AcrescentarAjuda(BarraMenus& barra, const QString& janela) {
    barra.push_back({"Instruções", "Instruções", [janela] { ComandoAjuda(janela, Livro::Instruções); }, {}});
    barra.push_back({"Comentários", "Comentários", [janela] { ComandoAjuda(janela, Livro::Comentários); }, {}});
    barra.push_back({"Sugestões", "Sugestões", [janela] { ComandoAjuda(janela, Livro::Sugestões); }, {}});
}

}  // namespace

// Newton's title carries the command to show Form7, while its single item has none. Every other
// command sits on an item.
BarraMenus BarraInício() {
    // mostrar captures a pointer to a string literal, which lasts for the whole program.
    auto mostrar = [](const char* t) { return [t] { MostrarJanela(t); }; };
    BarraMenus barra = {
        {"Ficheiro", "Ficheiro", {}, {{"Abandonar o programa", "Abandonar", tk::TerminarPrograma}}},
        {"Mandelbrot",
         "Mandelbrot",
         {},
         {{"Conjunto de Mandelbrot", "InícioMandelbrot", mostrar("Form2")},
          {"Conjuntos de Julia", "Julia", mostrar("Form1")},
          {"Órbitas", "Órbitas", mostrar("Form3")},
          {"Relação Mandel/Julia", "Relação", mostrar("Form4")}}},
        {"Newton", "Newton", mostrar("Form7"), {{"Método de Newton", "MétodoNewton", {}}}},
        {"IFS",
         "IFS",
         {},
         {{"IFS", "Sistemas", mostrar("Form10")},
          {"Jogo do caos", "JogoCaos", mostrar("Form11")},
          {"Transformações", "Transformações", mostrar("Form12")}}},
        {"Atractores", "Atract", {}, {{"Atractores", "Atractores", mostrar("Form16")}}},
        {"L-Sistemas", "Lsistemas", {}, {{"L-Sistemas", "IrLSistemas", mostrar("Form9")}}},
        {"Sucessões", "Sucessões", {}, {{"Sucessões", "IrSucessões", mostrar("Form14")}}},
        {"Dimensão", "Dimensão", {}, {{"Dimensão", "DimensãoFractal", mostrar("Form15")}}},
    };
    AcrescentarAjuda(barra, "Form5");
    return barra;
}

BarraMenus BarraTópico(const QString& janela) {
    const Diferenças& d = DiferençasPorJanela().at(janela);
    // nome maps a usual name through this window's nomes; in Form3 the Mandelbrot title gets the
    // name MenuMandelbrot, elsewhere it stays Mandelbrot.
    auto nome = [&](const QString& chave) { return Valor(d.nomes, chave); };
    auto texto = [&](const QString& chave, const QString& usual) {
        auto it = d.textos.find(chave);
        return it == d.textos.end() ? usual : it->second;
    };

    BarraMenus barra;
    // FecharPágina is a usual name used only here; Form16 renames it FecharJanela and gives it the
    // caption "Fechar esta janela".
    barra.push_back({"Ficheiro",
                     "Ficheiro",
                     {},
                     {{texto("FecharPágina", "Fechar esta página"), nome("FecharPágina"),
                       [janela] { FecharJanela(janela); }},
                      {"Abandonar o programa", d.sair, tk::TerminarPrograma}}});
    for (const TítuloMestre& t : BarraMestre()) {
        TítuloMenu título{texto(t.nome, t.texto), nome(t.nome), {}, {}};
        for (const Entrada& e : t.itens) {
            // An entry leading to the window itself is dropped unless manterPróprias is set.
            // Form7's Newton title loses its only entry and is skipped below. Form10 keeps its IFS
            // entry.
            if (e.alvo == janela && !d.manterPróprias) continue;
            std::function<void()> comando;
            // Items listed in semComando stay on the bar with an empty command, so they show but
            // do nothing; Form1 has eight of them.
            if (!d.semComando.count(e.nome)) {
                const QString alvo = e.alvo;
                comando = [janela, alvo] { MudarDeJanela(janela, alvo); };
            }
            título.itens.push_back({texto(e.nome, e.texto), nome(e.nome), comando});
        }
        if (título.itens.empty()) continue;
        // Only the Mandelbrot title can get a command, and only in a window whose row sets
        // comandoMandelbrot.
        if (t.nome == "Mandelbrot" && !d.comandoMandelbrot.isEmpty()) {
            const QString alvo = d.comandoMandelbrot;
            título.comando = [janela, alvo] { MudarDeJanela(janela, alvo); };
        }
        barra.push_back(std::move(título));
    }
    // The help titles always come last, after the master titles that survived.
    AcrescentarAjuda(barra, janela);
    return barra;
}

void ConstruirBarra(QMenuBar& barra, const BarraMenus& menus) {
    for (const TítuloMenu& t : menus) {
        // A title without items becomes a plain action on the bar that triggers its command
        // directly.
        if (t.itens.empty()) {
            QAction* acção = barra.addAction(t.texto);
            acção->setObjectName(t.nome);
            if (t.comando) QObject::connect(acção, &QAction::triggered, acção, t.comando);
            continue;
        }
        QMenu* menu = barra.addMenu(t.texto);
        menu->setObjectName(t.nome);
        // Both the menu and its action on the bar carry the name, so either can be found by
        // objectName.
        menu->menuAction()->setObjectName(t.nome);
        if (t.comando) {
            // The title acts as it opens; its list, which the command has made
            // pointless, closes again instead of standing over the new window.
            QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, comando = t.comando] {
                comando();
                // A zero-delay timer makes the close run from the event loop after the aboutToShow
                // handlers return.
                QTimer::singleShot(0, menu, &QMenu::close);
            });
        }
        for (const ItemMenu& i : t.itens) {
            QAction* acção = menu->addAction(i.texto);
            acção->setObjectName(i.nome);
            // An item with an empty command gets no connection, so choosing it does nothing.
            if (i.comando) QObject::connect(acção, &QAction::triggered, acção, i.comando);
        }
    }
}

}  // namespace shell
