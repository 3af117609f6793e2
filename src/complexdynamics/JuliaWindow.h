#pragma once
// Julia window: Julia sets of z^2 + k by normal and inverse iteration, and of
// k sen z, k cos z and k exp z, with the preset values of k.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QString>
#include <array>
#include <cstdint>

#include "complexdynamics/Julia.h"
#include "complexdynamics/JuliaPredefinicoes.h"
#include "plotwindow/JanelaDesenho.h"
#include "shell/JanelaTopico.h"

// The drawing area with its limits, size label, erase, copy, save and colour
// buttons, and their handlers, are the shared ones of plot::JanelaDesenho.
class Form1 : public shell::JanelaTopico, public plot::JanelaDesenho {
  public:
    static constexpr const char* NomeJanela = "Form1";
    Form1();

    // The iteration limit that the limits reader takes from NumIterações.
    double IteraçõesMáx = 0;
    // Width and height of the drawing area in pixels, stored by the drawing
    // command.
    float LarguraEscala = 0;
    std::int32_t AlturaEscala = 0;
    // The last z of the backward orbit, and k as the z^2 + k escape-time
    // drawing last read it.
    double ZReal = 0, ZImag = 0;
    double KapaReal = 0, KapaImag = 0;
    // Caption, real part and imaginary part of each preset k, elements 1 to 60
    // (element 0 and the elements no list uses stay empty).
    std::array<QString, dinamica::ElementosTabelasK + 1> TextoK, ValorRealK, ValorImagK;

    // Controls of the design (null while the window is unloaded).
    QPointer<QLineEdit> NumIterações, ValorDeC, ValorDeD;
    QPointer<QRadioButton> IteraçãoNormal, IteraçãoInversa, KapaSenoZ, KapaCosenoZ, KapaExpZ;
    QPointer<QRadioButton> LinhasTipo2, SemLinhas;
    // The preset lists of k, stacked at one place: Combo1 for both z^2 + k
    // options, Combo2 for k sen z, Combo3 for k cos z, Combo4 for k exp z.
    QPointer<QComboBox> Combo1, Combo2, Combo3, Combo4;
    QPointer<QAbstractButton> Desenhar, Sair;

    // This window's reading of the limits also takes the iteration limit.
    void LerLimites() { Serviços.LerLimites(&IteraçõesMáx); }

    // --- handlers
    void Desenhar_Click();
    void IteraçãoNormal_Click();
    void IteraçãoInversa_Click();
    void KapaSenoZ_Click();
    void KapaCosenoZ_Click();
    void KapaExpZ_Click();
    // A pick in a list writes the picked entry's two texts into ValorDeC and
    // ValorDeD.
    void Combo1_Click() { ValorKDaLista(0); }
    void Combo2_Click() { ValorKDaLista(1); }
    void Combo3_Click() { ValorKDaLista(2); }
    void Combo4_Click() { ValorKDaLista(3); }
    void Sair_MouseMove();
    void Sair_Click();

    // --- the five drawings, run by Desenhar_Click
    void DesenharIteraçãoNormal();
    void DesenharIteraçãoInversa();
    void DesenharKapaSenoZ() { DesenharKapaTrig(dinamica::FunçãoTrig::Seno); }
    void DesenharKapaCosenoZ() { DesenharKapaTrig(dinamica::FunçãoTrig::Coseno); }
    void DesenharKapaExpZ();

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;

  private:
    // Combo1 ... Combo4, in this order.
    std::array<QComboBox*, 4> Listas() const { return {Combo1, Combo2, Combo3, Combo4}; }
    // The entry picked in list `lista` (0 for Combo1 ... 3 for Combo4): at
    // position p it is element p + b of the tables, b = 1, 30, 40, 50.
    void ValorKDaLista(int lista);
    // Writes what a function option gives the fields.
    void PredefiniçõesDaFunção(dinamica::FunçãoJulia f);
    // The colouring option selected now, if any.
    bool ModoDeCor(dinamica::CoresJulia& modo) const;
    // The frame of the four escape-time drawings: limits, hourglass, lock, the
    // columns 0..W each computed by calcular(grelha, x, kr, ki, M, valores) and
    // plotted in the colour cor(modo, valor, M, x, y, interior, exterior) gives
    // (negative: not plotted) at pixel row H - acimaDaLinha - y, a yield after
    // each column, and the end state.
    template <class Calcular, class Cor>
    void DesenharPorColunas(dinamica::FormaGrelha forma, int acimaDaLinha, Calcular&& calcular,
                            Cor&& cor);
    void TerminarDesenho();
    // k sen z and k cos z: the same drawing with the other function.
    void DesenharKapaTrig(dinamica::FunçãoTrig função);
};
