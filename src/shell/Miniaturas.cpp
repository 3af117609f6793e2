#include "shell/Miniaturas.h"

namespace shell {

QPixmap MiniaturaTópico(const QString&) { return {}; }

}  // namespace shell
