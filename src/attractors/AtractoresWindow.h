#pragma once
// Attractors window: strange attractors of maps and flows, drawn point by
// point with the window yielding after every point.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <initializer_list>

#include "attractors/Atractores.h"
#include "plotwindow/Limites.h"
#include "plotwindow/ServicosDesenho.h"
#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"

// A spinner of two arrows: the upper one raises Avançar (next), the lower
// one Recuar (previous), at every press, whatever was pressed before.
class UpDown : public QWidget {
  public:
    UpDown(QWidget* pai, const char* nome, int left, int top, int width, int height);
    QToolButton* Avançar;
    QToolButton* Recuar;
};

class Form16 : public shell::JanelaTopico, public plot::CamposDesenho {
  public:
    static constexpr const char* NomeJanela = "Form16";
    Form16();

    // --- fields
    double Ângulo1 = 0, Ângulo2 = 0, Ângulo3 = 0;
    double EcrãX = 0, EcrãY = 0;
    double XActual = 0, YActual = 0, ZActual = 0;
    atractores::ContadorPredefinição PredefiniçãoLorenz, PredefiniçãoEstranhos,
        PredefiniçãoClifford, PredefiniçãoDeJong, PredefiniçãoTinkerbell;

    plot::ServiçosDesenho Serviços;

    // --- controls of the design (null while the window is unloaded)
    QPointer<tk::PictureBox> Picture1;
    QPointer<QLabel> Image1, Label4, Label8;
    QPointer<QRadioButton> Lorenz, Rossler, Henon, Duffing, Kam, Caótico, DeJong, Clifford,
        Tinkerbell, Hopalong, Estranhos, Borboleta;
    QPointer<QGroupBox> OpçõesLorenz, OpçõesRossler, OpçõesHenon, OpçõesDuffing, OpçõesKam,
        OpçõesCaótico, OpçõesClifford, OpçõesTinkerbell, OpçõesDeJong, OpçõesHopalong,
        OpçõesEstranhos;
    QPointer<QLineEdit> LorenzA, LorenzB, LorenzC, RosslerA, RosslerB, RosslerC, HenonA, HenonB,
        DuffingA, DuffingB, DuffingC, KamXini, KamYini, KamLinhas, KamIncX, KamIncY, Kamângulo,
        CaóticoX, CaóticoY, CliffordA, CliffordB, CliffordC, CliffordD, TinkerbellA, TinkerbellB,
        TinkerbellC, TinkerbellD, DeJongA, DeJongB, DeJongC, DeJongD, HopalongA, HopalongB,
        HopalongC, EstranhoA1, EstranhoA2, EstranhoA3, EstranhoA4, EstranhoA5, EstranhoA6,
        EstranhoA7, EstranhoA8, EstranhoA9, Estranho10, EstranhoA11, EstranhoA12, Estranhos1,
        Estranhos2, Estranhos3;
    QPointer<QRadioButton> LorenzNormal, PontoLorenz, LorenzPontoGrande, Option13, PontoRossler,
        RosslerPontoGrande, Option6, HenonPontoGrande, Option5, PontoDuffing, DuffingPontoGrande,
        OpçãoEstranhos1, OpçãoEstranhos2;
    QPointer<QCheckBox> Lorenz3D, CopiarLorenz, CopiarRossler, CopiarHenon, CopiarDuffing,
        CopiarKam, CopiarCaótico, CopiarClifford, CopiarTinkerbell, CopiarDeJong, CopiarHopalong,
        CopiarEstranhos;
    // The speed bars: the pause in milliseconds per point, 6 at the left end.
    QPointer<QScrollBar> HScroll1, HScroll2, HScroll3, HScroll4;
    QPointer<UpDown> UpDown1, UpDown2, UpDown4, UpDown5, UpDown6, UpDown7, UpDown9;
    QPointer<QLineEdit> Xmínimo, Xmáximo, Ymínimo, Ymáximo, Iterações;
    QPointer<QToolButton> Command8, Command9, Desenhar, ApagarGráfico, Copiar, GuardarGráfico;
    QPointer<tk::CommonDialog> CommonDialog1, CommonDialog2;

    // --- handlers
    void EsconderOpções();
    void Lorenz_Click();
    void Rossler_Click();
    void Henon_Click();
    void Duffing_Click();
    void Kam_Click();
    void Caótico_Click();
    void Borboleta_Click();
    void Clifford_Click();
    void Tinkerbell_Click();
    void DeJong_Click();
    void Hopalong_Click();
    void Estranhos_Click();
    void Desenhar_Click();

    void Command8_Click();
    void Command9_Click();
    void ApagarGráfico_Click() { Serviços.Apagar(); }
    void Copiar_Click() { Serviços.Copiar(); }
    void GuardarGráfico_Click() { Serviços.Guardar(); }

    void UpDown1_Avançar();
    void UpDown1_Recuar();
    void UpDown4_Avançar();
    void UpDown4_Recuar();
    void UpDown5_Avançar();
    void UpDown5_Recuar();
    void UpDown7_Avançar();
    void UpDown7_Recuar();
    void UpDown9_Avançar();
    void UpDown9_Recuar();

    // --- the twelve drawings
    void DesenharLorenz();
    void DesenharRossler();
    void DesenharDuffing();
    void DesenharHenon();
    void DesenharKam();
    void DesenharCaótico();
    void DesenharBorboleta();
    void DesenharClifford();
    void DesenharTinkerbell();
    void DesenharDeJong();
    void DesenharHopalong();
    void DesenharEstranhos();

    // The limits reader; an error of the evaluation is reported under
    // `títuloErro` when one is given (the Lorenz and Henon drawings).
    void LerLimites(const char* títuloErro = nullptr);
    void ProjectarPonto3D(double X, double Y, double Z);

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
    QSize TamanhoCliente() const override { return {15120, 10650}; }

  private:
    // Hourglass on the area, pen width 1, persistent image from the frame's
    // box and, when `limites`, the limits' coordinates.
    void Início(QCheckBox* copiar, bool limites = true);
    // End of a drawing that fails: pen width 1, pointer back, the message.
    void Erro(const char* título, const std::string& descrição);
    void Marcador(double x, double y);
    void Ponto(double x, double y);
    void Pausa(QScrollBar* barra);
    // The coordinate system straight from the four limit texts, each a
    // number; false when a text is not a number or the extent is nil.
    bool SistemaDosTextos();
    void Aplicar(atractores::Espinha qual, int predefinição,
                 std::initializer_list<QLineEdit*> caixas);
    void Opção(QRadioButton* o, void (Form16::*h)());
    void Mostrar(QGroupBox* moldura, std::initializer_list<const char*> textos);
};
