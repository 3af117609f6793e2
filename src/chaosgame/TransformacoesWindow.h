#pragma once
// Transformations window: three IFS drawn map by map.

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class Form12 : public shell::JanelaTopico {
public:
    static constexpr const char* NomeJanela = "Form12";
    Form12() : shell::JanelaTopico(NomeJanela) {}


    tk::CommonDialog* CommonDialog1 = nullptr;
    tk::CommonDialog* CommonDialog2 = nullptr;

protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
