#pragma once
// Sequences window: eight illustrated constructions (divided segments, the
// Koch curve, the Sierpinski triangle and carpet, Cantor dust, the fractal
// square, the Haferman carpet), each with its construction page, its first
// stages in the drawing area and its solution pages.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <array>
#include <vector>

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"

class Form14 : public shell::JanelaTopico {
  public:
    static constexpr const char* NomeJanela = "Form14";
    Form14() : shell::JanelaTopico(NomeJanela) {}

    // Controls of the design (null while the window is unloaded).
    QPointer<tk::PictureBox> Picture1;
    QPointer<QLabel> Label3;
    QPointer<QGroupBox> Frame2, Frame3;
    QPointer<QAbstractButton> Apagar, VerSolução;
    // Option1 to Option8 at index 1 to 8 (index 0 unused).
    std::array<QPointer<QRadioButton>, 9> Option{};
    // Construção1(1..8) and Solução1(1..8) at their index (0 unused).
    std::array<QPointer<QGroupBox>, 9> Construção1{}, Solução1{};
    // Stage pictures inside the drawing area.
    std::vector<QPointer<QLabel>> Image1, Image2, Image3, Image4, Image5, Image6;
    // Solution pages turned by arrows, and the arrows.
    QPointer<QLabel> ImageB31, ImageB32, ImageB33, ImageB34, ImageB71, ImageB72, ImageB81, ImageB82;
    QPointer<QAbstractButton> SetaE3, SetaD3, SetaE7, Setad7, SetaE8, SetaD8;

    void Apagar_Click();
    // The example of option k (1 to 8).
    void Option_Click(int k);
    void Option1_Click() { Option_Click(1); }
    void Option2_Click() { Option_Click(2); }
    void Option3_Click() { Option_Click(3); }
    void Option4_Click() { Option_Click(4); }
    void Option5_Click() { Option_Click(5); }
    void Option6_Click() { Option_Click(6); }
    void Option7_Click() { Option_Click(7); }
    void Option8_Click() { Option_Click(8); }
    void VerSolução_Click();
    void SetaD3_Click();
    void SetaE3_Click();
    void Setad7_Click();
    void SetaE7_Click();
    void SetaD8_Click();
    void SetaE8_Click();

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;

  private:
    std::vector<QPointer<QLabel>>* Estágios(int array);
};
