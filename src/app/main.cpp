/*
 * Starts the shell, runs the Qt event loop, clears the registry, returns its code.
 */
#include <QApplication>

#include "toolkit/Form.h"

#include "shell/Arranque.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    shell::Arrancar();
    const int resultado = app.exec();
    tk::Registo::Global().Limpar();
    return resultado;
}
