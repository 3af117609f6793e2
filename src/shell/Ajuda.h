#pragma once
// The three help commands of every menu bar, and the two page numbers that
// carry the calling window's page to the viewer it opens.

#include <QString>

namespace shell {

enum class Livro { Instruções, Comentários, Sugestões };

// Page at which each viewer opens when it is loaded; written by the commands.
inline short PáginaInstruções = 0;
inline short PáginaComentários = 0;

// The first page of window `janela`'s section in the instructions or the
// comments ("Form5", "Form2", ...).
short PáginaDaJanela(const QString& janela, Livro livro);

// The help command of window `janela` for book `livro`: stores the window's
// page and shows the viewer, which reads the number only when it is loaded.
void ComandoAjuda(const QString& janela, Livro livro);

}  // namespace shell
