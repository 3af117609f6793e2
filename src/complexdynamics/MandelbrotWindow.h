#pragma once
// Mandelbrot window: the Mandelbrot set and its variants by escape time.

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class Form2 : public shell::JanelaTopico {
public:
    static constexpr const char* NomeJanela = "Form2";
    Form2() : shell::JanelaTopico(NomeJanela) {}

    tk::Flag GráficoDesenhado = tk::False;
    tk::Flag LimitesVálidos = tk::False;

    tk::CommonDialog* CommonDialog1 = nullptr;
    tk::CommonDialog* CommonDialog2 = nullptr;

protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
