#pragma once
// Newton window: Newton's method for z^n - 1 = 0.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

#include "plotwindow/ServicosDesenho.h"
#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"

class Form7 : public shell::JanelaTopico, public plot::CamposDesenho {
  public:
    static constexpr const char* NomeJanela = "Form7";
    Form7();

    // Controls of the design (null while the window is unloaded).
    QPointer<tk::PictureBox> Picture1;
    QPointer<QScrollBar> HScroll1, VScroll1;
    QPointer<QLineEdit> Xmínimo, Xmáximo, Ymínimo, Ymáximo, Expoente;
    QPointer<QLabel> LabelDimensãoJanela;
    QPointer<QAbstractButton> ApagarGráfico, CopiarGráfico, GuardarGráfico;
    // CommonDialog1 is the save dialog; no drawing reads the two colours.
    QPointer<tk::CommonDialog> CommonDialog1, CommonDialog2;

    // The drawing-area services of the window.
    plot::ServiçosDesenho Serviços;

    void LerLimites() { Serviços.LerLimites(); }

    void ApagarGráfico_Click() { Serviços.Apagar(); }
    void CopiarGráfico_Click() { Serviços.Copiar(); }
    void GuardarGráfico_Click() { Serviços.Guardar(); }
    void HScroll1_Change() { Serviços.LarguraMudou(); }
    void VScroll1_Change() { Serviços.AlturaMudou(); }
    void Picture1_MouseDown(int b, int s, float x, float y) { Serviços.ZoomMouseDown(b, s, x, y); }
    void Picture1_MouseMove(int b, int s, float x, float y) { Serviços.ZoomMouseMove(b, s, x, y); }
    void Picture1_MouseUp(int b, int s, float x, float y) { Serviços.ZoomMouseUp(b, s, x, y); }

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
};
