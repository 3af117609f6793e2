#pragma once
// Fractal-dimension window: similarity-dimension lessons.

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class Form15 : public shell::JanelaTopico {
public:
    static constexpr const char* NomeJanela = "Form15";
    Form15() : shell::JanelaTopico(NomeJanela) {}


protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
