#pragma once
// The help pages, kept by the program and rendered to pictures of
// 589 x 625 pixels.

#include <QImage>

#include "shell/Ajuda.h"

namespace shell {

constexpr int LarguraPágina = 589;
constexpr int AlturaPágina = 625;

// Number of pages of a book: 26 instructions, 73 comments, 3 suggestions.
int NúmeroPáginas(Livro livro);
// The first picture of a book: the comments also have a picture 0.
int PrimeiraPágina(Livro livro);
// The picture of page `número` of `livro` (comments also have a picture 0,
// which is never shown); a null image for a page that does not exist.
QImage Página(Livro livro, int número);

}  // namespace shell
