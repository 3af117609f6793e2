#pragma once
// L-systems window: an axiom rewritten by one rule for F and walked by a
// turtle that draws a segment for every F; sixteen prepared examples.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <array>
#include <string>
#include <vector>

#include "lsystems/LSistemas.h"
#include "plotwindow/ServicosDesenho.h"
#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"

// The turtle's position, step and saved states (PosX, PosY, PassoX, PassoY,
// PilhaX ... PilhaPassoY, Topo) are the window's own fields, inherited from
// lsistemas::Tartaruga, and so are its five actions.
class Form9 : public shell::JanelaTopico, public lsistemas::Tartaruga {
  public:
    static constexpr const char* NomeJanela = "Form9";
    Form9();

    // Controls of the design (null while the window is unloaded).
    QPointer<tk::PictureBox> Picture1;
    QPointer<QLineEdit> Axioma, Substituição, Repete, xbox, ybox, AngPos, AngNeg, Início, Redução;
    // Hidden: holds the rewritten string as far as it is built, which is all
    // of it when the walk can read it whole.
    QPointer<QLineEdit> Resultado;
    // The length of the rewritten string.
    QPointer<QLabel> Label8;
    QPointer<QAbstractButton> Desenhar, Apagar, CopiarGráfico, GuardarGráfico;
    // The example buttons in the order of their captions "1" to "16".
    std::array<QPointer<QRadioButton>, 16> BotõesExemplo;
    // The save dialog (the window has no colour dialog).
    QPointer<tk::CommonDialog> CommonDialog1;

    // The rewritten string that the turtle walks.
    std::u16string Cadeia;
    // The drawing area's inner size in pixels, taken by the set-up.
    double LarguraEscala = 0, AlturaEscala = 0;

    void Desenhar_Click();
    void Apagar_Click() { Serviços.Apagar(); }
    void CopiarGráfico_Click() { Serviços.Copiar(); }
    void GuardarGráfico_Click() { Serviços.Guardar(); }

    // The example buttons, by name (the names do not follow the captions).
    void Option1_Click() { EscolherExemplo(1); }
    void Option2_Click() { EscolherExemplo(2); }
    void Option3_Click() { EscolherExemplo(3); }
    void Option4_Click() { EscolherExemplo(4); }
    void Option11_Click() { EscolherExemplo(5); }
    void Option6_Click() { EscolherExemplo(6); }
    void Option7_Click() { EscolherExemplo(7); }
    void Option8_Click() { EscolherExemplo(8); }
    void Option9_Click() { EscolherExemplo(9); }
    void Option10_Click() { EscolherExemplo(10); }
    void Option5_Click() { EscolherExemplo(11); }
    void Option12_Click() { EscolherExemplo(12); }
    void Option13_Click() { EscolherExemplo(13); }
    void Option16_Click() { EscolherExemplo(14); }
    void Option18_Click() { EscolherExemplo(15); }
    void Option20_Click() { EscolherExemplo(16); }

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;
    void Form_Unload() override;
    QSize TamanhoCliente() const override { return {15270, 10680}; }

  private:
    // Writes the example of caption `legenda` (1 to 16) into the nine boxes.
    void EscolherExemplo(int legenda);

    plot::CamposDesenho campos_;  // the services' fields; this window reads none of them
    plot::ServiçosDesenho Serviços;
    std::vector<lsistemas::Segmento> segmentos_;
    std::vector<QLineF> linhas_;
};
