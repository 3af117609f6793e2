#pragma once
// The start window: title, version and resolution lines, the fourteen topic
// pictures and the menu bar that opens every topic window.

#include "toolkit/Form.h"

class Form5 : public tk::Form {
public:
    static constexpr const char* NomeJanela = "Form5";
    Form5() : tk::Form(NomeJanela) {}

protected:
    void ConstruirDesenho(tk::JanelaForm& janela) override;
    // Closing the start window ends the program.
    void FecharPelaBarra() override;
};
