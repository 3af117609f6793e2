#pragma once
// Mandelbrot window: the Mandelbrot set and its variants by escape time.

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <cstdint>

#include "complexdynamics/EscapeTime.h"
#include "palettes/Paletas.h"
#include "plotwindow/JanelaDesenho.h"
#include "shell/JanelaTopico.h"

// The drawing area with its limits, size label, erase, copy, save and colour
// buttons, and their handlers, are the shared ones of plot::JanelaDesenho.
class Form2 : public shell::JanelaTopico, public plot::JanelaDesenho {
  public:
    static constexpr const char* NomeJanela = "Form2";
    Form2();

    // Controls of the design (null while the window is unloaded).
    QPointer<QLineEdit> MaxIterações;
    QPointer<QAbstractButton> DesenharMandelbrot;
    // The variants (frame "Conjunto").
    QPointer<QRadioButton> MandelNormal, MandelCubo, MandelQuarta, MandelConj, MandelConjCubo,
        MandelConjQuarta;
    // The colouring modes (frame "Cores"): four schemes and three other modes.
    QPointer<QRadioButton> CorFogo, CorAzul, CorVermelho, CorMulticor, LinhasTipo1, LinhasTipo2,
        SemLinhas;

    // The area's size in pixels, stored by the drawing command for the renderer.
    float LarguraEscala = 0;
    std::int32_t AlturaEscala = 0;
    // Filled from the selected scheme at the start of a drawing.
    ::TabelaCores TabelaCores{};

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
