#pragma once
// Chaos-game window: the chaos game on a triangle and the lesson in which the
// three maps of the Sierpinski triangle transform a figure pass by pass.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <array>

#include "chaosgame/JogoCaos.h"
#include "plotwindow/ServicosDesenho.h"
#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"

class Form11 : public shell::JanelaTopico {
  public:
    static constexpr const char* NomeJanela = "Form11";
    Form11();

    // --- fields (they live as long as the window: unloading clears them)
    tk::Flag CírculoDesenhado = tk::False;
    tk::Flag LetrasDesenhadas = tk::False;
    tk::Flag QuadradoDesenhado = tk::False;
    tk::Flag DesenhoLivre = tk::False;
    tk::Flag CaosIniciado = tk::False;
    double PontoX = 0, PontoY = 0;    // the game's current point
    double InícioX = 0, InícioY = 0;  // the last clicked start point
    short Vértice = 0;                // vertex of the last step
    // The stored figure, points 1 to NúmeroPontos at indices 0 to NúmeroPontos - 1.
    std::array<double, caos::MáximoPontosFigura> FiguraX{}, FiguraY{};
    short NúmeroPontos = 0;
    short Transformação = 0;  // passes asked for by the last transformation button

    // --- controls of the design (null while the window is unloaded)
    QPointer<tk::PictureBox> Picture1;
    QPointer<QAbstractButton> IniciarCaos, ContinuarCaos, Automático;
    QPointer<QLabel> Label2, Label11, Label9;
    QPointer<QAbstractButton> DesenharNome, DesenharCírculo, DesenharQuadrado, DesenharUtilizador;
    // Command1 ... Command24 at indices 1 to 24 (index 0 unused).
    std::array<QPointer<QAbstractButton>, 25> Command;
    QPointer<QAbstractButton> ApagarGráfico, CorGráfico, CorFundo, CopiarGráfico, GuardarGráfico;
    // The image colour (also the save dialog) and the background colour.
    QPointer<tk::CommonDialog> CommonDialog1, CommonDialog2;

    plot::CamposDesenho Campos;
    plot::ServiçosDesenho Serviços;

    // --- the chaos game
    void IniciarCaos_Click();
    void ContinuarCaos_Click();
    void Automático_Click();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void Picture1_MouseUp(int, int, double, double) {}

    // --- the lesson
    void DesenharNome_Click();
    void DesenharCírculo_Click();
    void DesenharQuadrado_Click();
    void DesenharUtilizador_Click() { DesenhoLivre = tk::True; }
    // Command1_Click ... Command24_Click: the transformation button `índice`.
    void Command_Click(int índice);
    void Command1_Click() { Command_Click(1); }
    void Command2_Click() { Command_Click(2); }
    void Command3_Click() { Command_Click(3); }
    void Command4_Click() { Command_Click(4); }
    void Command5_Click() { Command_Click(5); }
    void Command6_Click() { Command_Click(6); }
    void Command7_Click() { Command_Click(7); }
    void Command8_Click() { Command_Click(8); }
    void Command9_Click() { Command_Click(9); }
    void Command10_Click() { Command_Click(10); }
    void Command11_Click() { Command_Click(11); }
    void Command12_Click() { Command_Click(12); }
    void Command13_Click() { Command_Click(13); }
    void Command14_Click() { Command_Click(14); }
    void Command15_Click() { Command_Click(15); }
    void Command16_Click() { Command_Click(16); }
    void Command17_Click() { Command_Click(17); }
    void Command18_Click() { Command_Click(18); }
    void Command19_Click() { Command_Click(19); }
    void Command20_Click() { Command_Click(20); }
    void Command21_Click() { Command_Click(21); }
    void Command22_Click() { Command_Click(22); }
    void Command23_Click() { Command_Click(23); }
    void Command24_Click() { Command_Click(24); }
    void TransformarFigura();

    // --- options
    void ApagarGráfico_Click() { Serviços.Apagar(); }
    void CorGráfico_Click() { Serviços.EscolherCor(CommonDialog1, nullptr); }
    void CorFundo_Click() { Serviços.EscolherCor(CommonDialog2, nullptr, {Picture1}); }
    void CopiarGráfico_Click() { Serviços.Copiar(); }
    void GuardarGráfico_Click() { Serviços.Guardar(); }

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
    void Form_Unload() override;

  private:
    void ConstruirJogo(QWidget& área);
    void ConstruirLição(QWidget& área);
    // The triangle of a new game, and one step of the game.
    void DesenharTriângulo();
    int SortearVértice();
    // Replaces the stored figure by these points, plotted in the image colour.
    void GuardarFigura(const std::vector<caos::Ponto>& pontos);
};
