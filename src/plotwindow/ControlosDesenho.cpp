/*
 * Makes the Qt controls of the drawing windows, each owned by the parent widget it is given and
 * carrying the object name it is given. Placement is in twips through tk::Colocar, or through
 * tk::Px for the position alone when a control sizes itself to its text. Most controls get an
 * 8.25-point MS Sans Serif font and blue text through the same two helpers, and the title then
 * overrides both. Button pictures are painted at run time onto 24-pixel pixmaps, and the Peça and
 * MolduraDeUm overloads unpack a design record into the same makers.
 */
#include "plotwindow/ControlosDesenho.h"

#include <QPainter>
#include <QPainterPath>

#include "plotwindow/Dimensao.h"
#include "plotwindow/ServicosDesenho.h"
#include "toolkit/Twips.h"

namespace plot {

// Builds the font from a UTF-8 family name; the point size may be fractional, as with the 8.25 the
// controls use.
void Fonte(QWidget* w, const char* família, double pontos, bool negrito) {
    QFont f(QString::fromUtf8(família));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    w->setFont(f);
}

// Changes only the WindowText role of a copy of the widget's palette, then sets the copy back, so
// the other roles stay as they were.
void CorTexto(QWidget* w, CorRGB cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(Vermelho(cor), Verde(cor), Azul(cor)));
    w->setPalette(p);
}

// The frame is placed and sized in twips; its caption is bold, unlike the other controls'
// 8.25-point text.
QGroupBox* NovaMoldura(QWidget* pai, const char* nome, const char* legenda, int left, int top,
                       int width, int height) {
    auto* g = new QGroupBox(QString::fromUtf8(legenda), pai);
    g->setObjectName(QString::fromUtf8(nome));
    tk::Colocar(g, left, top, width, height);
    Fonte(g, "MS Sans Serif", 8.25, true);
    CorTexto(g, AzulTexto);
    return g;
}

namespace {
// A button-like control with its blue caption, sized to it.
template <class Botão>
Botão* ComLegenda(QWidget* pai, const char* nome, const char* legenda, int left, int top) {
    auto* b = new Botão(QString::fromUtf8(legenda), pai);
    b->setObjectName(QString::fromUtf8(nome));
    Fonte(b, "MS Sans Serif", 8.25, false);
    CorTexto(b, AzulTexto);
    // The control is sized only after the font is set, so the box fits the 8.25-point caption;
    // only the position is converted from twips.
    b->adjustSize();
    b->move(tk::Px(left), tk::Px(top));
    return b;
}
}  // namespace

QRadioButton* NovaOpção(QWidget* pai, const char* nome, const char* legenda, int left, int top) {
    return ComLegenda<QRadioButton>(pai, nome, legenda, left, top);
}

QCheckBox* NovaCaixa(QWidget* pai, const char* nome, const char* legenda, int left, int top) {
    return ComLegenda<QCheckBox>(pai, nome, legenda, left, top);
}

QLabel* NovoRótulo(QWidget* pai, const char* nome, const char* legenda, int left, int top,
                   int width, int height) {
    auto* l = new QLabel(QString::fromUtf8(legenda), pai);
    l->setObjectName(QString::fromUtf8(nome));
    Fonte(l, "MS Sans Serif", 8.25, false);
    CorTexto(l, AzulTexto);
    // A fixed box needs both sizes positive. A zero or negative size leaves the label sized to its
    // text, which is the default when no size is given.
    if (width > 0 && height > 0) {
        tk::Colocar(l, left, top, width, height);
    } else {
        l->adjustSize();
        l->move(tk::Px(left), tk::Px(top));
    }
    return l;
}

QLabel* NovoTítulo(QWidget* pai, const char* nome, const char* legenda, int left, int top,
                   int width, int height) {
    // The title is built as a plain label first; its font, colour and centring then replace the
    // label's.
    QLabel* título = NovoRótulo(pai, nome, legenda, left, top, width, height);
    Fonte(título, "Comic Sans MS", 18, true);
    CorTexto(título, RGB(255, 0, 0));
    título->setAlignment(Qt::AlignCenter);
    return título;
}

QLineEdit* NovoCampo(QWidget* pai, const char* nome, const char* texto, int left, int top,
                     int width, int height) {
    auto* e = new QLineEdit(QString::fromUtf8(texto), pai);
    e->setObjectName(QString::fromUtf8(nome));
    tk::Colocar(e, left, top, width, height);
    e->setAlignment(Qt::AlignCenter);
    Fonte(e, "MS Sans Serif", 8.25, false);
    // A QLineEdit built with a text leaves the cursor at the end; moving it to 0 makes a text
    // longer than the field show from its start.
    e->setCursorPosition(0);
    return e;
}

QLabel* NovoRótuloComBorda(QWidget* pai, const char* nome, const char* legenda, int left, int top,
                           int width, int height) {
    auto* l = new QLabel(QString::fromUtf8(legenda), pai);
    l->setObjectName(QString::fromUtf8(nome));
    // Unlike NovoRótulo, it always takes a fixed size, which its box border outlines.
    tk::Colocar(l, left, top, width, height);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    Fonte(l, "MS Sans Serif", 8.25, false);
    CorTexto(l, AzulTexto);
    return l;
}

QLabel* NovaAmostra(QWidget* pai, const char* nome, CorRGB cor, int left, int top, int width,
                    int height) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromUtf8(nome));
    tk::Colocar(l, left, top, width, height);
    // The border is drawn in the label's text colour, which it would otherwise
    // take from its frame (blue captions): a blue swatch would show none.
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    CorTexto(l, CorBordaAmostra);
    // The swatch is filled with the given colour after its border colour is set.
    PintarAmostra(l, cor);
    return l;
}

QIcon ÍconeBotão(Ícone qual) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (qual) {
        case Ícone::Desenhar: {
            // A pencil over a curve.
            p.setPen(QPen(QColor(200, 0, 0), 1.5));
            QPainterPath curva;
            curva.moveTo(2, 20);
            curva.cubicTo(7, 8, 12, 22, 20, 12);
            p.drawPath(curva);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(255, 200, 0));
            p.drawPolygon(QPolygonF({QPointF(13, 13), QPointF(20, 2), QPointF(23, 4),
                                     QPointF(16, 15), QPointF(12.5, 16.5)}));
            break;
        }
        case Ícone::Apagar: {
            // An eraser.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(255, 160, 180));
            p.drawPolygon(
                QPolygonF({QPointF(3, 15), QPointF(12, 6), QPointF(21, 11), QPointF(12, 20)}));
            p.setBrush(QColor(80, 80, 200));
            p.drawPolygon(
                QPolygonF({QPointF(12, 6), QPointF(16, 2), QPointF(23, 6), QPointF(21, 11)}));
            break;
        }
        case Ícone::Copiar: {
            // Two sheets.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3.5, 2.5, 11, 14));
            p.setBrush(QColor(255, 255, 200));
            p.drawRect(QRectF(9.5, 7.5, 11, 14));
            p.setPen(QPen(QColor(0, 0, 128), 1));
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(11.5, 11 + 3 * i), QPointF(18.5, 11 + 3 * i));
            break;
        }
        case Ícone::Guardar: {
            // A diskette.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(40, 40, 120));
            p.drawRect(QRectF(3.5, 3.5, 17, 17));
            p.setBrush(QColor(220, 220, 220));
            p.drawRect(QRectF(7.5, 3.5, 9, 6));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6.5, 13.5, 11, 7));
            break;
        }
        case Ícone::Cor: {
            // A palette with four colours.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(230, 200, 150));
            p.drawEllipse(QRectF(2.5, 4.5, 19, 15));
            const QColor cores[] = {Qt::red, Qt::blue, Qt::green, Qt::yellow};
            // The four dots step 4 pixels right and alternate between y 7.5 and 10.5 through i %
            // 2.
            for (int i = 0; i < 4; ++i) {
                p.setBrush(cores[i]);
                p.drawEllipse(QRectF(5.5 + 4 * i, 7.5 + (i % 2) * 3, 3, 3));
            }
            break;
        }
    }
    return QIcon(pm);
}

// The tool tip is set only when dica is given; the caption sits under the 24-pixel picture in MS
// Serif 6.
QToolButton* NovoBotão(QWidget* pai, const char* nome, const char* legenda, Ícone ícone, int left,
                       int top, int width, int height, const char* dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromUtf8(nome));
    b->setText(QString::fromUtf8(legenda));
    if (dica) b->setToolTip(QString::fromUtf8(dica));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(ÍconeBotão(ícone));
    b->setIconSize(QSize(24, 24));
    Fonte(b, "MS Serif", 6, false);
    tk::Colocar(b, left, top, width, height);
    return b;
}

// Range and steps come from Dimensao.h; the bar starts at its maximum, 9465 twips, which is the
// full side of the drawing area.
QScrollBar* NovaBarraDimensão(QWidget* pai, const char* nome, Qt::Orientation orientação, int left,
                              int top, int width, int height) {
    auto* b = new QScrollBar(orientação, pai);
    b->setObjectName(QString::fromUtf8(nome));
    b->setRange(DimensãoMínima, DimensãoMáxima);
    b->setSingleStep(PassoPequeno);
    b->setPageStep(PassoGrande);
    b->setValue(DimensãoMáxima);
    // The change comes once the thumb is let go, not while it is dragged.
    b->setTracking(false);
    tk::Colocar(b, left, top, width, height);
    return b;
}

QGroupBox* NovaMoldura(QWidget* pai, const Peça& p) {
    return NovaMoldura(pai, p.nome, p.texto, p.left, p.top, p.width, p.height);
}

QLabel* NovoRótulo(QWidget* pai, const Peça& p) {
    return NovoRótulo(pai, p.nome, p.texto, p.left, p.top, p.width, p.height);
}

// The label is made only when rótulo has a name. As a child of the frame, its place is measured
// from the frame's corner.
QGroupBox* NovaMoldura(QWidget* pai, const MolduraDeUm& m) {
    QGroupBox* moldura = NovaMoldura(pai, m.moldura);
    if (m.rótulo.nome) NovoRótulo(moldura, m.rótulo);
    return moldura;
}

// The field is a child of the frame and is placed inside it; the frame's own label comes first,
// from the overload above.
QLineEdit* NovaMolduraCampo(QWidget* pai, const MolduraDeUm& m) {
    const Peça& c = m.controlo;
    QLineEdit* campo =
        NovoCampo(NovaMoldura(pai, m), c.nome, c.texto, c.left, c.top, c.width, c.height);
    // The tool tip is set only when the design gives one.
    if (c.dica) campo->setToolTip(QString::fromUtf8(c.dica));
    return campo;
}

}  // namespace plot
