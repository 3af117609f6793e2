#include "complexdynamics/RelacaoWindow.h"

void Form4::ConstruirControlos(QWidget& área) {
    CommonDialog1 = new tk::CommonDialog(&área, "CommonDialog1");
    CommonDialog2 = new tk::CommonDialog(&área, "CommonDialog2");
    CommonDialog3 = new tk::CommonDialog(&área, "CommonDialog3");
    CommonDialog4 = new tk::CommonDialog(&área, "CommonDialog4");
}

void Form4::Form_Load() {
    CommonDialog1->Color = Cores16[9];
    CommonDialog2->Color = Cores16[15];
    CommonDialog3->Color = Cores16[9];
    CommonDialog4->Color = Cores16[15];
    MandelbrotDesenhado = tk::False;
}
