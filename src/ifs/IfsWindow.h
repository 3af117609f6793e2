#pragma once
// IFS window: the catalogue of iterated function systems.

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class Form10 : public shell::JanelaTopico {
public:
    static constexpr const char* NomeJanela = "Form10";
    Form10() : shell::JanelaTopico(NomeJanela) {}


    tk::CommonDialog* CommonDialog1 = nullptr;
    tk::CommonDialog* CommonDialog2 = nullptr;

protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
