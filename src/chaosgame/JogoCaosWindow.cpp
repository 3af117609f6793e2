#include "chaosgame/JogoCaosWindow.h"

void Form11::ConstruirControlos(QWidget& área) {
    CommonDialog1 = new tk::CommonDialog(&área, "CommonDialog1");
    CommonDialog2 = new tk::CommonDialog(&área, "CommonDialog2");
}

void Form11::Form_Load() {
    CommonDialog1->Color = Cores16[9];
    CommonDialog2->Color = Cores16[15];
    CírculoDesenhado = tk::False;
    LetrasDesenhadas = tk::False;
    QuadradoDesenhado = tk::False;
    DesenhoLivre = tk::False;
    CaosIniciado = tk::False;
}
