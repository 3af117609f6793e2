#pragma once
// File names as the save dialog returns them. No Qt here.

#include <string>
#include <string_view>

namespace tk {

// The name with the default extension added when it has none ("figura"
// becomes "figura.bmp"); `diferente` tells whether it ends in another
// extension than the default one, letter case aside ("figura.jpg").
std::string CompletarExtensão(std::string nome, std::string_view extensãoPadrão, bool& diferente);

}  // namespace tk
