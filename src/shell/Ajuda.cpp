/*
 * Maps each window to the first page of its section in the instructions and the comments, and
 * carries that page to the viewer. The help command stores the page in a shared variable and then
 * shows the viewer window, so the page is in place before the viewer is shown.
 */
#include "shell/Ajuda.h"

#include <map>
#include <utility>

#include "shell/Navegacao.h"

namespace shell {

// Each pair holds the instructions page first and the comments page second. at() throws
// std::out_of_range for a window not in the table, such as "Form6".
short PáginaDaJanela(const QString& janela, Livro livro) {
    // Window -> first page of its section in the instructions and in the comments.
    static const std::map<QString, std::pair<short, short>> páginas = {
        {"Form5", {1, 1}},    {"Form3", {4, 8}},    {"Form2", {6, 11}},   {"Form1", {9, 18}},
        {"Form4", {11, 22}},  {"Form7", {12, 23}},  {"Form10", {15, 33}}, {"Form11", {16, 38}},
        {"Form12", {18, 40}}, {"Form16", {19, 41}}, {"Form9", {23, 53}},  {"Form14", {24, 58}},
        {"Form15", {25, 69}},
    };
    const auto& [instruções, comentários] = páginas.at(janela);
    return livro == Livro::Instruções ? instruções : comentários;
}

// Only the instructions and comments books store a page; Sugestões only shows its viewer.
void ComandoAjuda(const QString& janela, Livro livro) {
    switch (livro) {
        case Livro::Instruções:
            PáginaInstruções = PáginaDaJanela(janela, livro);
            MostrarJanela("Form6");
            break;
        case Livro::Comentários:
            PáginaComentários = PáginaDaJanela(janela, livro);
            MostrarJanela("Form8");
            break;
        case Livro::Sugestões:
            MostrarJanela("Form13");
            break;
    }
}

}  // namespace shell
