#pragma once
// Mandelbrot window: the Mandelbrot set and its variants by escape time.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

#include "plotwindow/ServicosDesenho.h"
#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"

class Form2 : public shell::JanelaTopico, public plot::CamposDesenho {
  public:
    static constexpr const char* NomeJanela = "Form2";
    Form2();

    // Controls of the design (null while the window is unloaded).
    QPointer<tk::PictureBox> Picture1;
    QPointer<QScrollBar> HScroll1, VScroll1;
    QPointer<QLineEdit> Xmínimo, Xmáximo, Ymínimo, Ymáximo, MaxIterações;
    QPointer<QLabel> LabelDimensãoJanela, Label5, Label9;
    QPointer<QAbstractButton> DesenharMandelbrot, ApagarGráfico, CopiarGráfico, GuardarGráfico;
    QPointer<QAbstractButton> Command8, Command9;
    // "Cor exterior" (also the save dialog) and "Cor interior".
    QPointer<tk::CommonDialog> CommonDialog1, CommonDialog2;

    // The drawing-area services of the window.
    plot::ServiçosDesenho Serviços;

    void LerLimites() { Serviços.LerLimites(); }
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
