#pragma once
// The three page viewers: instructions (Form6), comments (Form8) and
// suggestions (Form13). Built alike; their differences are data.

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "shell/Ajuda.h"
#include "shell/Paginas.h"
#include "toolkit/Form.h"

namespace shell {

struct DesenhoVisualizador {
    const char* título;
    Livro livro;
    int largura, altura;               // outer size set by the set-up, twips
    int páginaLeft;                    // every page stands at (páginaLeft, 120)
    int setaE[2], setaD[2], fechar[2]; // (left, top), twips
    int rótulos[3][2];                 // Label1, Label2, Label3
    const char* ordemTab[3];           // first control takes the focus
};

class Visualizador : public tk::Form {
public:
    Visualizador(const QString& nome, const DesenhoVisualizador& d) : tk::Form(nome), d_(d) {}

    short Página = 0;

    void SetaD_Click();
    void SetaE_Click();
    void Command1_Click();

protected:
    void ConstruirDesenho(tk::JanelaForm& janela) override;
    void Form_Load() override;
    // The page the viewer opens at.
    virtual short PáginaInicial() const = 0;

    // The viewer's pages are its book's: Image1(primeira) to Image1(última).
    int primeira() const { return PrimeiraPágina(d_.livro); }
    int última() const { return NúmeroPáginas(d_.livro); }
    QLabel* Imagem(int k) const { return Image1[k - primeira()]; }
    void MostrarImagem(int k);

    const DesenhoVisualizador& d_;
    std::vector<QLabel*> Image1;
    QPushButton* SetaE = nullptr;
    QPushButton* SetaD = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label2 = nullptr;
};

class Form6 : public Visualizador {
public:
    static constexpr const char* NomeJanela = "Form6";
    Form6();

protected:
    short PáginaInicial() const override { return PáginaInstruções; }
};

class Form8 : public Visualizador {
public:
    static constexpr const char* NomeJanela = "Form8";
    Form8();

protected:
    short PáginaInicial() const override { return PáginaComentários; }
    // The comments viewer discards its object when unloaded.
    void Form_Unload() override;
};

class Form13 : public Visualizador {
public:
    static constexpr const char* NomeJanela = "Form13";
    Form13();

protected:
    short PáginaInicial() const override { return 1; }
};

}  // namespace shell
