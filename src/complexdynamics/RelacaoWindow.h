#pragma once
// Mandelbrot/Julia relation window: a click on a small Mandelbrot picture
// picks c, and the Julia set of z^2 + c is drawn by escape time and by
// inverse iteration.

#include <QPointer>
#include <cstdint>

#include "plotwindow/ServicosDesenho.h"
#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"

class QLabel;

namespace tk {
class PictureBox;
}

class Form4 : public shell::JanelaTopico {
  public:
    static constexpr const char* NomeJanela = "Form4";
    Form4();

    // A Mandelbrot picture has been drawn in this window: both Julia
    // drawings need one.
    tk::Flag MandelbrotDesenhado = tk::False;

    // How many points the last inverse-iteration drawing plotted.
    std::int64_t PontosMarcados = 0;

    // The drawings run to their end without yielding, so the live views are
    // repainted directly: at most once per this many milliseconds.
    static inline int IntervaloVistas = 20;

    // The design; null while the window is unloaded.
    // Picture1/2/3 keep the finished pictures; Picture4/5/6 are the live
    // views laid over them while a drawing runs; Picture7 is the clean copy
    // of the Mandelbrot picture, never shown.
    QPointer<tk::PictureBox> Picture1, Picture2, Picture3, Picture4, Picture5, Picture6, Picture7;
    // c: real part in Label4, imaginary part in Label5.
    QPointer<QLabel> Label4, Label5;
    // Swatches of the four colours.
    QPointer<QLabel> Label6, Label8, Label11, Label12;
    QPointer<tk::CommonDialog> CommonDialog1, CommonDialog2, CommonDialog3, CommonDialog4;

    void DesenharMandelbrot_Click();
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void DesenharJuliaIteraçãoNormal_Click();
    void DesenharJuliaIteraçãoInversa_Click();

    // The colour buttons and the copies are the shared drawing-area services.
    void Command8_Click() { Serviços.EscolherCor(CommonDialog1, Label6); }
    void Command9_Click() { Serviços.EscolherCor(CommonDialog2, Label8); }
    void Command1_Click() { Serviços.EscolherCor(CommonDialog3, Label11); }
    void Command2_Click() { Serviços.EscolherCor(CommonDialog4, Label12); }
    void CopiarMandelbrot_Click() { Serviços.Copiar(Picture1); }
    void CopiarJuliaNormal_Click() { Serviços.Copiar(Picture2); }
    void CopiarJuliaInversa_Click() { Serviços.Copiar(Picture3); }

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;

  private:
    plot::CamposDesenho campos_;  // the services' fields; this window reads none of them
    plot::ServiçosDesenho Serviços;

    // The two checks of both Julia drawings, with their messages.
    bool PodeDesenharJulia();
};
