#pragma once
// Mandelbrot/Julia relation window.

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class Form4 : public shell::JanelaTopico {
public:
    static constexpr const char* NomeJanela = "Form4";
    Form4() : shell::JanelaTopico(NomeJanela) {}

    tk::Flag MandelbrotDesenhado = tk::False;

    tk::CommonDialog* CommonDialog1 = nullptr;
    tk::CommonDialog* CommonDialog2 = nullptr;
    tk::CommonDialog* CommonDialog3 = nullptr;
    tk::CommonDialog* CommonDialog4 = nullptr;

protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
