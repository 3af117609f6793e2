/*
 * Runs all the GUI tests offscreen, with messages and dialogs recorded, and returns the test
 * result after clearing the global register.
 */
#include <QApplication>

#include "toolkit/Form.h"
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "shell/Arranque.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/Mensagens.h"
#include "toolkit/Programa.h"

int main(int argc, char* argv[]) {
    // Must be set before QApplication is built, because Qt picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    shell::PrepararPrograma();
    tk::GravarMensagens();
    tk::GravarDiálogos();
    tk::SubstituirSaída([] { gui::ProgramaTerminou() = true; });
    const int resultado = RUN_ALL_TESTS();
    tk::Registo::Global().Limpar();
    return resultado;
}
