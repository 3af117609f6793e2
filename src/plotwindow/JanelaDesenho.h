#pragma once
// What the Mandelbrot, Julia and Newton windows share around their drawing
// area: the area with its size bars, the limit fields, the size label, the
// erase, copy and save buttons, the colour buttons where a window has them,
// the two colour dialogs, the services and the handlers that hand each event
// of those controls to the services. A window derives from JanelaDesenho,
// says in data where its frames lie and what they hold, and makes the
// shared pieces in their place among its own controls, so that the tab key
// reaches them in the design's order.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <array>

#include "palettes/Cores.h"
#include "plotwindow/ControlosDesenho.h"
#include "plotwindow/ServicosDesenho.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"

namespace plot {

// The "Área de desenho" frame: the labels and the fields of the four limits,
// the fields on a grid of two columns (the Xs above the Ys).
struct MolduraLimites {
    Peça moldura;
    std::array<Peça, 4> rótulos;         // of Xmín, Xmáx, Ymín and Ymáx
    std::array<const char*, 4> valores;  // design values of Xmínimo ... Ymáximo
    std::array<const char*, 4> dicas{};  // and their tool tips
    std::array<int, 2> colunas;          // left of the minimum and of the maximum
    std::array<int, 2> linhas;           // top of the Xs and of the Ys
    int largura, altura;                 // of each field
    // The fields are made, and so reached with the tab key, column by column
    // (Xmín, Ymín, Xmáx, Ymáx) rather than row by row.
    bool colunaAColuna = false;
};

class JanelaDesenho : public CamposDesenho {
  public:
    // Controls of the design (null while the window is unloaded).
    QPointer<tk::PictureBox> Picture1;
    QPointer<QScrollBar> HScroll1, VScroll1;
    QPointer<QLineEdit> Xmínimo, Xmáximo, Ymínimo, Ymáximo;
    QPointer<QLabel> LabelDimensãoJanela;
    QPointer<QAbstractButton> ApagarGráfico, CopiarGráfico, GuardarGráfico;
    // "Cor interior" and "Cor exterior" with their swatches; null in a window
    // without them.
    QPointer<QAbstractButton> Command8, Command9;
    QPointer<QLabel> Label5, Label9;
    // The colour of "Cor exterior" (also the save dialog) and of "Cor interior".
    QPointer<tk::CommonDialog> CommonDialog1, CommonDialog2;

    // The drawing-area services of the window.
    ServiçosDesenho Serviços;

    void LerLimites() { Serviços.LerLimites(); }
    void DesactivarBotões() { Serviços.DesactivarBotões(); }
    void ActivarBotões() { Serviços.ActivarBotões(); }

    // --- handlers of the shared controls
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
    // `topoHScroll`: where the width bar lies under the area, in twips.
    JanelaDesenho(tk::Form& janela, const ConfiguraçãoJanela& config, int topoHScroll = 10350);

    // --- the design, each piece made where the window's order puts it
    // The drawing area (white, 9465 x 9465 at (120, 900)) and its size bars.
    void ConstruirÁreaDesenho(QWidget& área);
    void ConstruirLimites(QWidget& área, const MolduraLimites& m);
    // The frame of the size label; `m.controlo` places the label.
    void ConstruirDimensão(QWidget& área, const MolduraDeUm& m);
    // "Cor interior" and "Cor exterior", each with its swatch just after it.
    void ConstruirBotõesCor(QWidget* moldura, int leftInterior, int leftExterior, int top);
    // "Apagar", "Copiar" and "Guardar" in the "Opções" frame.
    void ConstruirBotõesGráfico(QWidget* moldura, int top);
    void ConstruirDiálogos(QWidget& área);
    // Binds the services to the shared controls and to the window's own ones
    // in `próprios` (the extra field, the buttons of the lock), and connects
    // the handlers above.
    void LigarServiços(Controlos próprios);

    // --- the set-up
    // Places the area and its bars, takes the limits from the fields and
    // clears the drawing flags.
    void CarregarÁreaDesenho();
    // Gives the colour dialogs their colours, and the swatches theirs.
    void CoresIniciais(CorRGB exterior, CorRGB interior);

  private:
    int topoHScroll_;
};

}  // namespace plot
