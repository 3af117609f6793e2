#pragma once
// The three help commands of every menu bar.

#include <QString>

namespace shell {

enum class Livro { Instruções, Comentários, Sugestões };

// The help command of window `janela` for book `livro`.
void ComandoAjuda(const QString& janela, Livro livro);

}  // namespace shell
