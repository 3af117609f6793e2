#pragma once
// Julia window: Julia sets by normal and inverse iteration.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>

#include "plotwindow/ServicosDesenho.h"
#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"

class Form1 : public shell::JanelaTopico, public plot::CamposDesenho {
  public:
    static constexpr const char* NomeJanela = "Form1";
    Form1();

    // The iteration limit that the limits reader takes from NumIterações.
    double IteraçõesMáx = 0;

    // Controls of the design (null while the window is unloaded).
    QPointer<tk::PictureBox> Picture1;
    QPointer<QScrollBar> HScroll1, VScroll1;
    QPointer<QLineEdit> Xmínimo, Xmáximo, Ymínimo, Ymáximo, NumIterações;
    QPointer<QRadioButton> IteraçãoNormal, IteraçãoInversa;
    QPointer<QLabel> LabelDimensãoJanela, Label5, Label9;
    QPointer<QAbstractButton> Desenhar, ApagarGráfico, CopiarGráfico, GuardarGráfico;
    QPointer<QAbstractButton> Command8, Command9;
    // "Cor exterior" (also the save dialog) and "Cor interior".
    QPointer<tk::CommonDialog> CommonDialog1, CommonDialog2;

    // The drawing-area services of the window.
    plot::ServiçosDesenho Serviços;

    void LerLimites() { Serviços.LerLimites(&IteraçõesMáx); }
    void DesactivarBotões() { Serviços.DesactivarBotões(); }
    void ActivarBotões() { Serviços.ActivarBotões(); }

    void ApagarGráfico_Click() { Serviços.Apagar(); }
    void CopiarGráfico_Click() { Serviços.Copiar(); }
    void GuardarGráfico_Click() { Serviços.Guardar(); }
    void Command8_Click() { Serviços.EscolherCor(CommonDialog2, Label5); }
    void Command9_Click() { Serviços.EscolherCor(CommonDialog1, Label9); }
    void HScroll1_Change() { Serviços.LarguraMudou(); }
    void VScroll1_Change() { Serviços.AlturaMudou(); }
    void Picture1_MouseDown(int b, int s, float x, float y) { Serviços.ZoomMouseDown(b, s, x, y); }
    void Picture1_MouseMove(int b, int s, float x, float y) { Serviços.ZoomMouseMove(b, s, x, y); }
    void Picture1_MouseUp(int b, int s, float x, float y) { Serviços.ZoomMouseUp(b, s, x, y); }

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
