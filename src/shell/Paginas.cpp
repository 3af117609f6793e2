#include "shell/Paginas.h"

namespace shell {

int NúmeroPáginas(Livro livro) {
    switch (livro) {
        case Livro::Instruções: return 26;
        case Livro::Comentários: return 73;
        case Livro::Sugestões: return 3;
    }
    return 0;
}

QImage Página(Livro livro, int número) {
    const int primeira = livro == Livro::Comentários ? 0 : 1;
    if (número < primeira || número > NúmeroPáginas(livro)) return {};
    QImage imagem(LarguraPágina, AlturaPágina, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    return imagem;
}

}  // namespace shell
