#pragma once
// Julia window: Julia sets by normal and inverse iteration.

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class Form1 : public shell::JanelaTopico {
public:
    static constexpr const char* NomeJanela = "Form1";
    Form1() : shell::JanelaTopico(NomeJanela) {}

    tk::Flag GráficoDesenhado = tk::False;
    tk::Flag LimitesVálidos = tk::False;

    tk::CommonDialog* CommonDialog1 = nullptr;
    tk::CommonDialog* CommonDialog2 = nullptr;

protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
