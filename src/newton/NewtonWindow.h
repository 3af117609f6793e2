#pragma once
// Newton window: Newton's method for z^n - 1 = 0.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <cstdint>

#include "newton/Newton.h"
#include "palettes/Paletas.h"
#include "plotwindow/ServicosDesenho.h"
#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"

// The fields that one Newton step writes (PotênciaReal ... NovoX, NovoY) are
// the window's own, inherited from newton::PassoNewton.
class Form7 : public shell::JanelaTopico, public plot::CamposDesenho, public newton::PassoNewton {
  public:
    static constexpr const char* NomeJanela = "Form7";
    Form7();

    // Controls of the design (null while the window is unloaded).
    QPointer<tk::PictureBox> Picture1;
    QPointer<QScrollBar> HScroll1, VScroll1;
    QPointer<QLineEdit> Xmínimo, Xmáximo, Ymínimo, Ymáximo, Expoente;
    QPointer<QLabel> LabelDimensãoJanela;
    QPointer<QAbstractButton> ApagarGráfico, CopiarGráfico, GuardarGráfico;
    QPointer<QAbstractButton> Newton, Inversa;
    // The inversion: the left box of the centre is its ordinate.
    QPointer<QLineEdit> Yzero, Xzero, Factor;
    // The twenty colour options of the "Cores" frame, in the order of newton::ModoCor.
    std::array<QPointer<QRadioButton>, 20> Cores;
    // CommonDialog1 is the save dialog; no drawing reads the two colours.
    QPointer<tk::CommonDialog> CommonDialog1, CommonDialog2;

    // The drawing-area services of the window.
    plot::ServiçosDesenho Serviços;

    // Width and height in pixels of the area at the start of a drawing.
    std::int32_t LarguraEscala = 0, AlturaEscala = 0;
    // Palette of the drawings; all zero until the first palette is built.
    ::TabelaCores TabelaCores{};
    // The colour option selected now and the exponent the steps use: both
    // follow their controls as they change (also while a drawing yields),
    // the exponent only to texts that read as a whole number of at least 2.
    newton::ModoCor ModoCor = newton::ModoCor::CorMulticor;
    double ExpoenteEmVigor = 3;

    void LerLimites() { Serviços.LerLimites(); }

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

  private:
    // Both drawings: the same scan, the start value of each point plain or
    // under the inversion.
    void Desenhar(bool comInversão);
};
