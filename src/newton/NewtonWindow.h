#pragma once
// Newton window: Newton's method for z^n - 1 = 0.

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class Form7 : public shell::JanelaTopico {
public:
    static constexpr const char* NomeJanela = "Form7";
    Form7() : shell::JanelaTopico(NomeJanela) {}

    tk::Flag GráficoDesenhado = tk::False;
    tk::Flag LimitesVálidos = tk::False;

    tk::CommonDialog* CommonDialog1 = nullptr;
    tk::CommonDialog* CommonDialog2 = nullptr;

protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
