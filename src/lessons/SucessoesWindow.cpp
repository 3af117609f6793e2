#include "lessons/SucessoesWindow.h"

void Form14::ConstruirControlos(QWidget& área) {
    (void)área;
}

void Form14::Form_Load() {
}
