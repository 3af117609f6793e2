#include "shell/Arranque.h"

#include "shell/InicioWindow.h"
#include "shell/Navegacao.h"
#include "toolkit/Fontes.h"

namespace shell {

void PrepararPrograma() {
    tk::InstalarFontes();
    RegistarJanelas();
}

void Arrancar() {
    PrepararPrograma();
    tk::Janela<Form5>().Show();
}

}  // namespace shell
