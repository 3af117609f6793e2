/*
 * Runs every registered benchmark headless: the platform is chosen before QApplication exists, the
 * program is prepared first, and the global registry cleared at the end.
 */
#include <QApplication>

#include "toolkit/Form.h"
#include <benchmark/benchmark.h>

#include "shell/Arranque.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/Mensagens.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::PrepararPrograma();
    tk::GravarMensagens();
    tk::GravarDiálogos();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tk::Registo::Global().Limpar();
    return 0;
}
