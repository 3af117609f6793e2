/*
 * Prepares fonts, translations and the registry of windows by name, then shows the start window.
 */
#include "shell/Arranque.h"

#include "shell/InicioWindow.h"
#include "shell/Navegacao.h"
#include "toolkit/Fontes.h"
#include "toolkit/Traducoes.h"

namespace shell {

void PrepararPrograma() {
    tk::InstalarFontes();
    tk::InstalarTraduções();
    RegistarJanelas();
}

// Preparation runs before the start window is created and shown.
void Arrancar() {
    PrepararPrograma();
    tk::Janela<Form5>().Show();
}

}  // namespace shell
