#pragma once
// The services that every drawing window gives its drawing area: the limits
// reader, the lock of the drawing buttons, the zoom rectangle, the size bars,
// erase, copy, save as .bmp and the colour buttons. Each exists once, here;
// what differs between windows is data (ConfiguraçãoJanela), and each window
// keeps its own handlers, which call these.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <functional>
#include <initializer_list>
#include <vector>

#include "plotwindow/Limites.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Programa.h"

namespace plot {

// Fields of a window that its drawings share with the services. They belong
// to the window object and outlive its design.
struct CamposDesenho : LimitesJanela {
    tk::Flag GráficoDesenhado = tk::False;       // a drawing finished: arms the zoom
    tk::Flag LimitesVálidos = tk::False;         // the last reading of the limits passed
    float CantoInicialX = 0, CantoInicialY = 0;  // zoom corners
    float CantoActualX = 0, CantoActualY = 0;
};

// What differs between the windows.
struct ConfiguraçãoJanela {
    enum class Esvaziar { ImagemVazia, Limpar };

    QString título;                // title of the window's own messages
    const RegrasLimites* limites;  // its limits reader; null when it has none
    Esvaziar esvaziar;             // how "Apagar" empties the area
    bool apagarDesarmaZoom;        // "Apagar" also clears GráficoDesenhado
    bool áreaGémea;                // Picture2 lies over Picture1: erased and resized with it
    bool rótuloMaisUm;             // the size label shows the inner size plus one
    bool barrasDãoLimites;         // a size change gives the area the limits' coordinates
    bool zoom;                     // the zoom rectangle works on Picture1
    // Copy and save take what the area shows, its screen layer included: for
    // a window that draws with the persistent image off.
    bool copiaOQueMostra = false;
};

extern const ConfiguraçãoJanela ConfigMandelbrot;
extern const ConfiguraçãoJanela ConfigJulia;
extern const ConfiguraçãoJanela ConfigNewton;
extern const ConfiguraçãoJanela ConfigIFS;
extern const ConfiguraçãoJanela ConfigJogoCaos;
extern const ConfiguraçãoJanela ConfigTransformações;
extern const ConfiguraçãoJanela ConfigAtractores;
extern const ConfiguraçãoJanela ConfigLSistemas;
extern const ConfiguraçãoJanela ConfigRelação;

// The controls of the design that the services use; the window fills them in
// each time it builds its design. Those it does not have stay null.
struct Controlos {
    QPointer<tk::PictureBox> Picture1, Picture2;
    QPointer<QScrollBar> HScroll1, VScroll1;
    QPointer<QLabel> LabelDimensãoJanela;
    QPointer<QLineEdit> Xmínimo, Xmáximo, Ymínimo, Ymáximo;
    QPointer<QLineEdit> Extra;                             // iteration count, or the exponent
    QPointer<QAbstractButton> IteraçãoInversa;             // Julia: allows counts above 256
    std::vector<QPointer<QAbstractButton>> BotõesDesenho;  // the lock's buttons, in order
    QPointer<tk::CommonDialog> DiálogoGuardar;
};

// The folder that holds the program, where the save dialog opens.
QString PastaPrograma();

// Gives a swatch label its colour; and reads it back.
void PintarAmostra(QLabel* amostra, CorRGB cor);
CorRGB CorDaAmostra(const QLabel* amostra);

class ServiçosDesenho {
  public:
    ServiçosDesenho(tk::Form& janela, CamposDesenho& campos, const ConfiguraçãoJanela& config);

    // Binds the services to a freshly built design.
    void Ligar(Controlos controlos);
    const Controlos& Ligados() const { return c_; }
    const ConfiguraçãoJanela& Config() const { return config_; }

    // Extra state that "Apagar" resets in some windows (figure flags, the
    // turtle, explanation frames); runs after the area is emptied.
    std::function<void()> AoApagar;

    // --- limits
    // Reads and checks the limit fields and the extra field, shows the first
    // failing message and sets or clears LimitesVálidos.
    void LerLimites(double* iteraçõesMáx = nullptr);
    // The set-up's reading: the four fields as plain numbers.
    void LimitesDosCampos();
    // Gives Picture1 the coordinates of the limits: (Xmín, Ymáx) at the top
    // left, (Xmáx, Ymín) at the bottom right. Limits of no extent are refused
    // and the area keeps its units: false.
    bool SistemaDosLimites();

    // --- drawing-button lock
    void DesactivarBotões();
    void ActivarBotões();
    // A drawing of this window is under way (see Desenho below).
    bool EmDesenho() const;

    // --- zoom rectangle (Picture1's pointer events)
    void ZoomMouseDown(int botão, int shift, float x, float y);
    void ZoomMouseMove(int botão, int shift, float x, float y);
    void ZoomMouseUp(int botão, int shift, float x, float y);

    // --- size bars (their Change events)
    void LarguraMudou();
    void AlturaMudou();

    // --- erase, copy, save
    void Apagar();
    void Copiar(tk::PictureBox* área = nullptr);
    void Guardar();

    // --- colour buttons: shows the dialog; on a confirmed colour the swatch
    // and the given areas' background take it. A cancel changes nothing.
    bool EscolherCor(tk::CommonDialog* diálogo, QLabel* amostra,
                     std::initializer_list<tk::PictureBox*> fundos = {});

  private:
    friend class Desenho;
    bool ZoomArmado() const;
    // What the copy and the save take of an area.
    QImage ImagemParaCopiar(const tk::PictureBox& área) const;
    void CaudaDimensão();

    tk::Form& janela_;
    CamposDesenho& campos_;
    const ConfiguraçãoJanela& config_;
    Controlos c_;
    bool arrastando_ = false;
    int larguraAplicada_ = 0, alturaAplicada_ = 0;  // the bars' last applied values
    int desenhos_ = 0;
    quint64 geraçãoDesenho_ = 0;
};

// A drawing under way in the window: while it lives, a zoom press and a size
// change are ignored, so that the drawing keeps its persistent image and its
// coordinates to the end. Its DoEvents() yields and answers whether the
// drawing must stop at once (its window unloaded, the program ending); a
// drawing that stops so leaves no hourglass behind. A drawing reads:
//
//     LerLimites();
//     if (LimitesVálidos != tk::True) return;
//     plot::Desenho desenho(Serviços);
//     tk::Ampulheta(true);
//     Picture1->AutoRedraw(true);
//     DesactivarBotões();
//     for (int x = 0; x <= largura; ++x) {
//         for (int y = 0; y <= altura; ++y) Picture1->Ponto(x, y, cor);
//         if (desenho.DoEvents()) return;  // touch nothing of the window
//     }
//     tk::Ampulheta(false);
//     Serviços.SistemaDosLimites();
//     GráficoDesenhado = tk::True;
//     ActivarBotões();
class Desenho : public tk::Desenho {
  public:
    explicit Desenho(ServiçosDesenho& serviços);
    ~Desenho();
    Desenho(const Desenho&) = delete;
    Desenho& operator=(const Desenho&) = delete;

  private:
    ServiçosDesenho& s_;
};

}  // namespace plot
