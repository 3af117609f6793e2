#pragma once
// Attractors window: strange attractors of maps and flows.

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class Form16 : public shell::JanelaTopico {
public:
    static constexpr const char* NomeJanela = "Form16";
    Form16() : shell::JanelaTopico(NomeJanela) {}

    tk::Flag LimitesVálidos = tk::False;

    tk::CommonDialog* CommonDialog1 = nullptr;
    tk::CommonDialog* CommonDialog2 = nullptr;

protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
