#include "ifs/IfsWindow.h"

void Form10::ConstruirControlos(QWidget& área) {
    CommonDialog1 = new tk::CommonDialog(&área, "CommonDialog1");
    CommonDialog2 = new tk::CommonDialog(&área, "CommonDialog2");
}

void Form10::Form_Load() {
    CommonDialog1->Color = Cores16[9];
    CommonDialog2->Color = Cores16[15];
}
