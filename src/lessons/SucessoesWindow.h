#pragma once
// Sequences window: construction sequences.

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class Form14 : public shell::JanelaTopico {
public:
    static constexpr const char* NomeJanela = "Form14";
    Form14() : shell::JanelaTopico(NomeJanela) {}


protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
