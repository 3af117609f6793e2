#pragma once
// The controls that the drawing windows share, made with their design values
// and placed in twips: the title, frames, labels, centred text fields, the
// picture buttons, the colour swatches and the size bars; and the pieces
// (Peça, MolduraDeUm) in which a window gives the design of a frame as data.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "palettes/Cores.h"
#include "toolkit/PictureBox.h"

namespace plot {

// Blue of the captions, labels and options.
constexpr CorRGB AzulTexto = RGB(0, 0, 255);

void Fonte(QWidget* w, const char* família, double pontos, bool negrito);
void CorTexto(QWidget* w, CorRGB cor);

// A frame with its bold blue caption.
QGroupBox* NovaMoldura(QWidget* pai, const char* nome, const char* legenda, int left, int top,
                       int width, int height);
// A blue label; without a size it takes the size of its text.
QLabel* NovoRótulo(QWidget* pai, const char* nome, const char* legenda, int left, int top,
                   int width = 0, int height = 0);
// An option button and a check box with their blue captions, sized to them.
QRadioButton* NovaOpção(QWidget* pai, const char* nome, const char* legenda, int left, int top);
QCheckBox* NovaCaixa(QWidget* pai, const char* nome, const char* legenda, int left, int top);
// The window's title: red, bold Comic Sans MS 18, centred.
QLabel* NovoTítulo(QWidget* pai, const char* nome, const char* legenda, int left, int top,
                   int width, int height);
// A centred text field.
QLineEdit* NovoCampo(QWidget* pai, const char* nome, const char* texto, int left, int top,
                     int width, int height);
// A bordered, centred label (the size label).
QLabel* NovoRótuloComBorda(QWidget* pai, const char* nome, const char* legenda, int left, int top,
                           int width, int height);
// A bordered swatch without caption, filled with a colour; the border is
// black whatever the colour and the frame around it.
constexpr CorRGB CorBordaAmostra = RGB(0, 0, 0);
QLabel* NovaAmostra(QWidget* pai, const char* nome, CorRGB cor, int left, int top, int width,
                    int height);

// Pictures of the buttons.
enum class Ícone { Desenhar, Apagar, Copiar, Guardar, Cor };
QIcon ÍconeBotão(Ícone qual);
// A picture button: its picture with the caption under it (MS Serif 6).
QToolButton* NovoBotão(QWidget* pai, const char* nome, const char* legenda, Ícone ícone, int left,
                       int top, int width, int height, const char* dica = nullptr);

// A size bar of the drawing area: 3000 to 9465 twips, steps 10 and 100,
// value 9465.
QScrollBar* NovaBarraDimensão(QWidget* pai, const char* nome, Qt::Orientation orientação, int left,
                              int top, int width, int height);

// A control as a design describes it: its name, its caption or design value,
// its place in twips (a label without a size takes the size of its caption)
// and its tool tip.
struct Peça {
    const char* nome = nullptr;
    const char* texto = "";
    int left = 0, top = 0, width = 0, height = 0;
    const char* dica = nullptr;
};

QGroupBox* NovaMoldura(QWidget* pai, const Peça& p);
QLabel* NovoRótulo(QWidget* pai, const Peça& p);

// A frame that holds one control, after a label when `rótulo` has a name.
struct MolduraDeUm {
    Peça moldura;
    Peça rótulo;
    Peça controlo;
};
// The frame with its label; its control is the caller's to make.
QGroupBox* NovaMoldura(QWidget* pai, const MolduraDeUm& m);
// The frame with a centred text field as its control (the count field); the
// field is returned.
QLineEdit* NovaMolduraCampo(QWidget* pai, const MolduraDeUm& m);

}  // namespace plot
