#pragma once
// Chaos-game window: the chaos game and the figure transformations.

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class Form11 : public shell::JanelaTopico {
public:
    static constexpr const char* NomeJanela = "Form11";
    Form11() : shell::JanelaTopico(NomeJanela) {}

    tk::Flag CírculoDesenhado = tk::False;
    tk::Flag LetrasDesenhadas = tk::False;
    tk::Flag QuadradoDesenhado = tk::False;
    tk::Flag DesenhoLivre = tk::False;
    tk::Flag CaosIniciado = tk::False;

    tk::CommonDialog* CommonDialog1 = nullptr;
    tk::CommonDialog* CommonDialog2 = nullptr;

protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
