#include "shell/Ajuda.h"

namespace shell {

void ComandoAjuda(const QString&, Livro) {}

}  // namespace shell
