#include "lsystems/LSistemasWindow.h"

void Form9::ConstruirControlos(QWidget& área) {
    (void)área;
}

void Form9::Form_Load() {
}
