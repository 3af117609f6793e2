#include "lessons/DimensaoWindow.h"

void Form15::ConstruirControlos(QWidget& área) {
    (void)área;
}

void Form15::Form_Load() {
}
