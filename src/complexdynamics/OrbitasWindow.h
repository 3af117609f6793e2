#pragma once
// Orbits window: the orbits of cos(x) and sqr(x) on a number line, one dot
// moving step by step, and the orbit of 0 under z^2 + c in the plane, a trail
// of points over an optional picture of the Mandelbrot set, stepped by button
// or by a 100 ms timer. All three are drawn on the one area Picture1.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "shell/JanelaTopico.h"
#include "toolkit/PictureBox.h"

class QToolButton;

class Form3 : public shell::JanelaTopico {
  public:
    static constexpr const char* NomeJanela = "Form3";
    Form3() : shell::JanelaTopico(NomeJanela) {}

    // x of the dot that the last real step drew (both real orbits share it).
    double ValorActual = 0;
    // Which frame is armed by its start button.
    bool IniciadoCoseno = false;
    bool IniciadoRaiz = false;
    short IniciadoComplexo = 0;
    // The complex step: z at its start, the new z, and the rounded modulus
    // after the last successful step made with the button.
    double ZReal = 0, ZImag = 0;
    double ZRealNovo = 0, ZImagNovo = 0;
    double ÚltimoMódulo = 0;

    // Frame "Órbita de cos(x)".
    void IniciarCoseno_Click();
    void Command1_Click();
    // Frame "Órbita de sqr(x)".
    void Command9_Click();
    void Command8_Click();
    // The three "Copiar" buttons.
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    // Frame "Órbita de um complexo", its timer and the click on the area.
    void DesenharEixos_Click();
    void Command2_Click();
    void Automático_Click();
    void AcabarAuto_Click();
    void Timer1_Timer();
    void Mandelbrot_Click();
    void Picture1_MouseDown(int Button, int Shift, double X, double Y);

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
    void Form_Unload() override;

  private:
    enum class Órbita { Coseno, Raiz };
    // What both real starts do first: the automatic orbit stops, every frame
    // is disarmed, and the number line is drawn on a clean area.
    void EixoReal(double esquerda, double topo, double direita, double fundo, double de,
                  double até);
    void PassoReal(Órbita qual);
    // One step of z^2 + c; the button's form checks the frame first and
    // remembers the modulus.
    void PassoComplexo(bool doBotão);
    void ReporFundoMandelbrot();
    void DesenharEixosComplexos();
    void LimparLinhasComplexo();
    void CopiarGráfico();
    // Every message of the window: the timer is held while the box is open,
    // so that no tick runs (and stacks another box) under it.
    void Mensagem(const QString& texto, const QString& título);

    // Controls of the loaded design (null while the window is unloaded).
    QPointer<tk::PictureBox> Picture1, Picture2, Picture3;
    QPointer<QTimer> Timer1;
    QPointer<QLabel> Label2, Label32;
    QPointer<QLineEdit> Ângulo, Raiz;
    QPointer<QLabel> Contador, Contador2;
    QPointer<QLineEdit> a, b;
    QPointer<QLabel> Módulo1, c, d, Módulo2, Índice1, Índice2, Contador1;
};
