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
    void Command11_Click() { Command_Click(11); }
    void Command12_Click() { Command_Click(12); }
    void Command13_Click() { Command_Click(13); }
    void Command1_Click() { Command_Click(1); }
    void Command2_Click() { Command_Click(2); }
    void Command3_Click() { Command_Click(3); }
    void Command4_Click() { Command_Click(4); }
    void Command6_Click() { Command_Click(6); }
    void Command7_Click() { Command_Click(7); }
    void Command8_Click() { Command_Click(8); }
    void Command9_Click() { Command_Click(9); }
    void Command14_Click() { Command_Click(14); }
    void Command15_Click() { Command_Click(15); }
    void Command16_Click() { Command_Click(16); }
    void Command5_Click() { Command_Click(5); }
    void PáginaSeguinte1_Click();
    void PáginaSeguinte2_Click();
    // A press on the drawing area does nothing.
    void Picture1_MouseDown(int, int, double, double) {}

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
    QSize TamanhoCliente() const override { return {15270, 10680}; }

  private:
    void MostrarNota(int i);
    void Cantor(int passo, double y);
};
