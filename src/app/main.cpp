#include <QApplication>

#include "shell/Arranque.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    shell::Arrancar();
    return app.exec();
}
