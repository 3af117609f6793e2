#include "complexdynamics/OrbitasWindow.h"

void Form3::ConstruirControlos(QWidget& área) {
    (void)área;
}

void Form3::Form_Load() {
}
