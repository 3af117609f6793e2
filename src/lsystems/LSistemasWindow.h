#pragma once
// L-systems window: rewriting and turtle drawing.

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class Form9 : public shell::JanelaTopico {
public:
    static constexpr const char* NomeJanela = "Form9";
    Form9() : shell::JanelaTopico(NomeJanela) {}


protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
