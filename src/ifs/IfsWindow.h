#pragma once
// IFS window: the catalogue of iterated function systems, two pages of
// preset buttons that draw by random iteration on a kept picture (Picture1)
// and a live view laid over it (Picture2).

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <cstdint>
#include <optional>

#include "ifs/Ifs.h"
#include "plotwindow/ServicosDesenho.h"
#include "shell/JanelaTopico.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"

class Form10 : public shell::JanelaTopico, public plot::CamposDesenho {
  public:
    static constexpr const char* NomeJanela = "Form10";
    Form10();

    // Controls of the design (null while the window is unloaded).
    QPointer<tk::PictureBox> Picture1, Picture2;
    QPointer<QScrollBar> HScroll1, VScroll1;
    QPointer<QGroupBox> Frame1, Frame3, Frame18, Frame19;
    QPointer<QLineEdit> NumIteraçõesIFS;
    QPointer<QLabel> LabelDimensãoJanela;
    QPointer<QAbstractButton> ApagarGráfico, CorGráfico, CorFundo, CopiarGráfico, GuardarGráfico;
    QPointer<QAbstractButton> Command1, Command7;
    // The drawing colour (also the save dialog) and the background colour.
    QPointer<tk::CommonDialog> CommonDialog1, CommonDialog2;

    // The linked presets' fields: the next Folha1 drawing lies on its side,
    // the next Planta drawing uses its window halved or quartered.
    tk::Flag FolhaDeitada = tk::False;
    tk::Flag Arbusto = tk::False;
    tk::Flag Arbusto2 = tk::False;

    plot::ServiçosDesenho Serviços;

    // --- handlers
    void Command1_Click();  // "Página seguinte"
    void Command7_Click();  // "Página anterior"
    void ApagarGráfico_Click();
    void CopiarGráfico_Click() { Serviços.Copiar(); }
    void GuardarGráfico_Click() { Serviços.Guardar(); }
    void CorGráfico_Click();
    void CorFundo_Click();
    void HScroll1_Change() { Serviços.LarguraMudou(); }
    void VScroll1_Change() { Serviços.AlturaMudou(); }

    // The linked presets and the three presets that are not affine; every
    // other preset button runs DesenharExemploIFS with its record.
    void Folha1_Click();
    void Folha2_Click();
    void Planta_Click();
    void Planta2_Click();
    void Planta3_Click();
    void MandelCincoPontos_Click();
    void StarJulia1_Click();
    void StarJulia2_Click();

    // Draws a preset by random iteration on both pictures, in the window
    // `janela` when given (else the preset's own), its plot coordinates
    // exchanged when `trocarEixos`. A count that is no number is refused
    // with a message before anything changes: false.
    bool DesenharExemploIFS(const ifs::ExemploIFS& exemplo,
                            std::optional<ifs::Janela> janela = std::nullopt,
                            bool trocarEixos = false);

    // The picture of a preset's button: its figure in blue on white.
    static QImage Miniatura(std::string_view botão, int lado);

  protected:
    void ConstruirControlos(QWidget& área) override;
    void Form_Load() override;

  private:
    // The count in NumIteraçõesIFS; a message and nothing when it is no number.
    std::optional<std::uint64_t> LerContagem();
    // The frame of every preset drawing: hourglass, live view over the kept
    // picture, both in `janela`; `iterar(marcar)` runs the iterations and
    // calls marcar(X, Y) for each point to plot, stopping when it answers
    // false. False when the drawing was stopped (the window unloaded or the
    // program ending): nothing of the window may then be touched.
    template <class Iterar>
    bool Desenho(const ifs::Janela& janela, Iterar&& iterar);
    // While a long drawing yields, the window's controls do nothing: the
    // pages, the count, the option buttons and the size bars are disabled.
    void ControlosActivos(bool activos);
};
