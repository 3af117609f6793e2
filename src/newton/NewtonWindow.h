#pragma once
// Newton window: Newton's method for z^n - 1 = 0.

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <array>
#include <cstdint>

#include "newton/Newton.h"
#include "palettes/Paletas.h"
#include "plotwindow/JanelaDesenho.h"
#include "shell/JanelaTopico.h"

// The drawing area with its limits, size label, erase, copy and save buttons,
// and their handlers, are the shared ones of plot::JanelaDesenho; the window
// has no colour buttons, and no drawing reads the colours of its two colour
// dialogs (CommonDialog1 is the save dialog). The fields that one Newton step
// writes (PotênciaReal ... NovoX, NovoY) are the window's own, inherited from
// newton::PassoNewton.
class Form7 : public shell::JanelaTopico, public plot::JanelaDesenho, public newton::PassoNewton {
  public:
    static constexpr const char* NomeJanela = "Form7";
    Form7();

    // Controls of the design (null while the window is unloaded).
    QPointer<QLineEdit> Expoente;
    QPointer<QAbstractButton> Newton, Inversa;
    // The inversion: the left box of the centre is its ordinate.
    QPointer<QLineEdit> Yzero, Xzero, Factor;
    // The twenty colour options of the "Cores" frame, in the order of newton::ModoCor.
    std::array<QPointer<QRadioButton>, 20> Cores;

    // Width and height in pixels of the area at the start of a drawing.
    std::int32_t LarguraEscala = 0, AlturaEscala = 0;
    // Palette of the drawings; all zero until the first palette is built.
    ::TabelaCores TabelaCores{};
    // The colour option selected now and the exponent the steps use: both
    // follow their controls as they change (also while a drawing yields),
    // the exponent only to texts that read as a whole number of at least 2.
    newton::ModoCor ModoCor = newton::ModoCor::CorMulticor;
    double ExpoenteEmVigor = 3;

    // One Newton step from zx + zy i with the exponent in force, into outX, outY.
    void calc(double zx, double zy, double& outX, double& outY) {
        PassoNewton::calc(zx, zy, ExpoenteEmVigor, outX, outY);
    }
    static void DivisãoComplexos(double a, double b, double& c, double& d, double& outRe,
                                 double& outIm) {
        newton::DivisãoComplexos(a, b, c, d, outRe, outIm);
    }
    static void PotênciaComplexos(double a, double b, double n, double& outRe, double& outIm) {
        newton::PotênciaComplexos(a, b, n, outRe, outIm);
    }

    void Newton_Click() { Desenhar(false); }
    void Inversa_Click() { Desenhar(true); }

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;

  private:
    // Both drawings: the same scan, the start value of each point plain or
    // under the inversion.
    void Desenhar(bool comInversão);
};
