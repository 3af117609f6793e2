/*
 * Gives each book's page range and its page pictures, composing each (book, page) once through
 * ComporPágina and keeping it for the run.
 */
#include "shell/Paginas.h"

#include <map>
#include <utility>

#include "shell/paginas/Composicao.h"

namespace shell {

int NúmeroPáginas(Livro livro) {
    switch (livro) {
        case Livro::Instruções:
            return 26;
        case Livro::Comentários:
            return 73;
        case Livro::Sugestões:
            return 3;
    }
    return 0;
}

int PrimeiraPágina(Livro livro) { return livro == Livro::Comentários ? 0 : 1; }

QImage Página(Livro livro, int número) {
    if (número < PrimeiraPágina(livro) || número > NúmeroPáginas(livro)) return {};
    // A page is composed once; turning back to it shows the same picture.
    static std::map<std::pair<Livro, int>, QImage> feitas;
    // operator[] inserts a null image for a new key; a picture that comes back null stays null and
    // is composed again on the next call.
    auto& imagem = feitas[{livro, número}];
    if (imagem.isNull()) imagem = paginas::ComporPágina(livro, número).imagem;
    return imagem;
}

}  // namespace shell
