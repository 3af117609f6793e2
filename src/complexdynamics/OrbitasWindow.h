#pragma once
// Orbits window: real and complex orbits step by step.

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class Form3 : public shell::JanelaTopico {
public:
    static constexpr const char* NomeJanela = "Form3";
    Form3() : shell::JanelaTopico(NomeJanela) {}


protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
