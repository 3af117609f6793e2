#pragma once
// Mandelbrot window: the Mandelbrot set and its variants by escape time.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdint>

#include "complexdynamics/EscapeTime.h"
#include "palettes/Paletas.h"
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
    // The variants (frame "Conjunto").
    QPointer<QRadioButton> MandelNormal, MandelCubo, MandelQuarta, MandelConj, MandelConjCubo,
        MandelConjQuarta;
    // The colouring modes (frame "Cores"): four schemes and three other modes.
    QPointer<QRadioButton> CorFogo, CorAzul, CorVermelho, CorMulticor, LinhasTipo1, LinhasTipo2,
        SemLinhas;
    // "Cor exterior" (also the save dialog) and "Cor interior".
    QPointer<tk::CommonDialog> CommonDialog1, CommonDialog2;

    // The area's size in pixels, stored by the drawing command for the renderer.
    float LarguraEscala = 0;
    std::int32_t AlturaEscala = 0;
    // Filled from the selected scheme at the start of a drawing.
    ::TabelaCores TabelaCores{};

    // The drawing-area services of the window.
    plot::ServiçosDesenho Serviços;

    void LerLimites() { Serviços.LerLimites(); }
    void DesactivarBotões() { Serviços.DesactivarBotões(); }
    void ActivarBotões() { Serviços.ActivarBotões(); }

    void DesenharMandelbrot_Click();
    void DesenharMandelNormal() { DesenharMandel(dinamica::VarianteMandel::Normal); }
    void DesenharMandelCubo() { DesenharMandel(dinamica::VarianteMandel::Cubo); }
    void DesenharMandelQuarta() { DesenharMandel(dinamica::VarianteMandel::Quarta); }
    void DesenharMandelConj() { DesenharMandel(dinamica::VarianteMandel::Conj); }
    void DesenharMandelConjCubo() { DesenharMandel(dinamica::VarianteMandel::ConjCubo); }
    void DesenharMandelConjQuarta() { DesenharMandel(dinamica::VarianteMandel::ConjQuarta); }

    void MandelNormal_Click() { Predefinir(dinamica::VarianteMandel::Normal); }
    void MandelCubo_Click() { Predefinir(dinamica::VarianteMandel::Cubo); }
    void MandelQuarta_Click() { Predefinir(dinamica::VarianteMandel::Quarta); }
    void MandelConj_Click() { Predefinir(dinamica::VarianteMandel::Conj); }
    void MandelConjCubo_Click() { Predefinir(dinamica::VarianteMandel::ConjCubo); }
    void MandelConjQuarta_Click() { Predefinir(dinamica::VarianteMandel::ConjQuarta); }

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

  private:
    // The one frame of the six renderers; they differ only in the step.
    void DesenharMandel(dinamica::VarianteMandel variante);
    // A variant option: pixel units, then its limits and count into the fields.
    void Predefinir(dinamica::VarianteMandel variante);
    // The colouring mode selected now.
    dinamica::CoresMandel ModoCores() const;

    // The count a running drawing uses: the field's last text that was a whole
    // number from 1 to 256, followed on every edit of the field.
    dinamica::LimiteEmVigor iteraçõesEmVigor_{150};
};
