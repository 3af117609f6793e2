#pragma once
// Fractal-dimension window: step-by-step lessons on the similarity dimension
// of integer-dimensional figures, the Sierpinski triangle, the Cantor set and
// the fractal box.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <array>

#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"

class Form15 : public shell::JanelaTopico {
  public:
    static constexpr const char* NomeJanela = "Form15";
    Form15() : shell::JanelaTopico(NomeJanela) {}

    // Controls of the design (null while the window is unloaded).
    QPointer<tk::PictureBox> Picture1;
    QPointer<QLabel> Label3;
    QPointer<QAbstractButton> Apagar;
    QPointer<QGroupBox> Frame1, Frame2, Frame3, Frame4, Frame5;
    // The step buttons, by their control number (Command1 to Command16).
    std::array<QPointer<QAbstractButton>, 17> Command{};
    // Note pages Image1(0..7) and the stage pictures, four to an array.
    std::array<QPointer<QLabel>, 8> Image1{};
    std::array<QPointer<QLabel>, 4> Image2{}, Image3{}, Image4{}, Image5{}, Image6{};
    QPointer<QAbstractButton> PáginaSeguinte1, PáginaSeguinte2;

    void Apagar_Click();
    // Step handlers: integer dimension 11, 12, 13; Sierpinski 1 to 4; Cantor
    // 6 to 9; fractal box 14, 15, 16, 5.
    void Command_Click(int número);
    void PáginaSeguinte1_Click();
    void PáginaSeguinte2_Click();

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
    QSize TamanhoCliente() const override { return {15270, 10680}; }

  private:
    void MostrarNota(int i);
    void Cantor(int passo, double y);
};
