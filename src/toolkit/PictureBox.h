#pragma once
// The drawing area of the topic windows: a persistent image with a screen
// layer over it, pixel units or a coordinate system of the window's own,
// points, lines, boxes, text, and the pointer events in the area's units.
//
// With AutoRedraw on, drawing goes into the persistent image, which is what
// the area shows, copies and saves. With it off, drawing goes to a screen
// layer only (made from the persistent image the first time something is
// drawn there), which Refresh() and every new exposure of the area discard.

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <span>

#include "palettes/Cores.h"

class QPainter;
class QMouseEvent;

namespace tk {

// ScaleMode values.
constexpr int EscalaUtilizador = 0;  // set by Scale()
constexpr int EscalaTwips = 1;       // 15 to a pixel
constexpr int EscalaPixels = 3;      // origin at the top-left pixel, y downward

// DrawMode values.
constexpr int ModoInverter = 6;  // every pixel a line covers is inverted
constexpr int ModoCopiar = 13;   // lines take the pen colour

// DrawStyle values (they apply to lines one pixel wide).
constexpr int TraçoContínuo = 0;
constexpr int TraçoTracejado = 1;
constexpr int TraçoPontilhado = 2;
constexpr int TraçoTraçoPonto = 3;
constexpr int TraçoTraçoPontoPonto = 4;
constexpr int TraçoInvisível = 5;

// Mouse buttons and shift keys as the pointer events report them.
constexpr int BotãoEsquerdo = 1;
constexpr int BotãoDireito = 2;
constexpr int BotãoMeio = 4;
constexpr int TeclaShift = 1;
constexpr int TeclaCtrl = 2;
constexpr int TeclaAlt = 4;

// The border: 2 pixels on each side around the inner region.
constexpr int MargemPictureBox = 2;

// CorRGB (red + 256 green + 65536 blue) as a pixel of the images.
constexpr std::uint32_t ParaPixel(CorRGB c) {
    const auto u = static_cast<std::uint32_t>(c);
    return 0xFF000000u | ((u & 0xFFu) << 16) | (u & 0xFF00u) | ((u >> 16) & 0xFFu);
}
constexpr CorRGB DePixel(std::uint32_t p) {
    return static_cast<CorRGB>(((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16));
}

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* pai, const QString& nome = {});

    // --- persistent image and screen layer
    bool AutoRedraw() const { return autoRedraw_; }
    void AutoRedraw(bool ligado);
    // Repaints the area from its persistent image (the screen layer goes).
    void Refresh();
    // Clears both layers to the background (colour and picture) and puts
    // CurrentX/CurrentY back at the top left of the coordinate system.
    void Cls();
    // The persistent image (a copy of it), inner size.
    QImage Image() const;
    // Background picture: drawn at the top left over the back colour, and
    // what Cls() restores to. A null image is the empty picture. Setting it
    // replaces both layers.
    void Picture(const QImage& imagem);
    const QImage& Picture() const { return fundo_; }

    // --- colours and pen
    CorRGB BackColor() const { return corFundo_; }
    // A new back colour clears the area, the persistent image included.
    void BackColor(CorRGB cor);
    CorRGB ForeColor() const { return corFrente_; }
    void ForeColor(CorRGB cor) { corFrente_ = cor; }
    int DrawWidth() const { return largura_traço_; }
    void DrawWidth(int largura);
    int DrawStyle() const { return estilo_; }
    void DrawStyle(int estilo) { estilo_ = estilo; }
    int DrawMode() const { return modo_; }
    void DrawMode(int modo) { modo_ = modo; }
    const QFont& Fonte() const { return fonte_; }
    void Fonte(const QFont& f) { fonte_ = f; }

    // --- coordinate system
    int ScaleMode() const { return modoEscala_; }
    // Pixels or twips (measured on the inner region); EscalaUtilizador keeps
    // the present extent.
    void ScaleMode(int modo);
    // A coordinate system of the window's own: (esquerda, topo) is the top
    // left corner of the inner region, (direita, fundo) the bottom right; y
    // grows upward when topo > fundo. A system of zero or non-finite extent
    // is refused: false, and the old one stays.
    bool Scale(double esquerda, double topo, double direita, double fundo);
    double ScaleLeft() const { return escLeft_; }
    double ScaleTop() const { return escTop_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Inner size in pixels.
    int LarguraInterior() const;
    int AlturaInterior() const;

    double CurrentX() const { return actualX_; }
    double CurrentY() const { return actualY_; }
    void CurrentX(double x) { actualX_ = x; }
    void CurrentY(double y) { actualY_ = y; }

    // --- drawing, in the area's units; what falls outside is dropped
    void PSet(double x, double y, CorRGB cor);
    void PSet(double x, double y) { PSet(x, y, corFrente_); }
    void Line(double x1, double y1, double x2, double y2, CorRGB cor);
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, corFrente_); }
    // Many segments in one colour, each as Line draws it, in one go: for
    // drawings made of thousands of segments.
    void Lines(std::span<const QLineF> segmentos, CorRGB cor);
    // Outline of the box between two opposite corners.
    void Box(double x1, double y1, double x2, double y2, CorRGB cor);
    void Box(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, corFrente_); }
    // The box filled with the colour.
    void FilledBox(double x1, double y1, double x2, double y2, CorRGB cor);
    // Circle of radius r (measured along x) around (x, y).
    void Circle(double x, double y, double r, CorRGB cor);
    void Circle(double x, double y, double r) { Circle(x, y, r, corFrente_); }
    // Paints an image at its own size with its top left corner at (x, y),
    // covering what was there.
    void PaintPicture(const QImage& imagem, double x, double y);
    // Prints text with its top left at (CurrentX, CurrentY) in the fore
    // colour and font. With novaLinha CurrentX goes back to the left edge and
    // CurrentY down a line; without it CurrentX moves past the text.
    void Print(const QString& texto, bool novaLinha = true);
    double TextWidth(const QString& texto) const;
    double TextHeight(const QString& texto) const;
    // Colour of the point as the area shows it; -1 outside the area.
    CorRGB Point(double x, double y) const;

    // Fast path for drawings in pixel units: writes one pixel of the inner
    // region straight into the layer being drawn (copy mode, width 1).
    inline void Ponto(int px, int py, CorRGB cor) {
        if (!linhas_) [[unlikely]]
            PrepararDestino();
        if (static_cast<unsigned>(px) >= static_cast<unsigned>(larguraDestino_) ||
            static_cast<unsigned>(py) >= static_cast<unsigned>(alturaDestino_))
            return;
        reinterpret_cast<std::uint32_t*>(linhas_ + static_cast<std::ptrdiff_t>(py) * bpl_)[px] =
            ParaPixel(cor);
        if (!sujo_) [[unlikely]]
            MarcarSujo();
    }

    // Area units to inner pixels and back (pixel centres are whole numbers).
    double PixelX(double x) const { return x * ax_ + bx_; }
    double PixelY(double y) const { return y * ay_ + by_; }
    double UnidadeX(double px) const;
    double UnidadeY(double py) const;

    // The layer the area shows now (the screen layer while there is one).
    QImage Ecrã() const;
    bool TemCamadaEcrã() const { return !ecrã_.isNull(); }

  signals:
    // Button: 1 left, 2 right, 4 middle (for moves, the sum of those held);
    // shift: 1 shift, 2 ctrl, 4 alt; x, y in the area's units.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void Sincronizar() const;
    void AjustarTamanho(int largura, int altura);
    void Repor(QImage& img) const;
    void Reescalar();
    void PrepararDestino();
    void MarcarSujo();
    void Mostrar();
    QImage& Destino();
    bool PixelDe(double x, double y, int& px, int& py) const;
    bool SegmentoEmPixels(double x1, double y1, double x2, double y2, QLineF& linha) const;
    void Invalidar();
    void Pintar(const std::function<void(QPainter&)>& desenhar, bool comTraço);
    void Emitir(int tipo, QMouseEvent* e);

    QImage imagem_;  // persistent image, inner size
    QImage ecrã_;    // screen layer; null when the area shows the persistent image
    QImage fundo_;   // background picture; null = the empty picture
    QSize tamanho_;  // widget size the images were made for

    bool autoRedraw_ = false;
    CorRGB corFundo_ = RGB(255, 255, 255);
    CorRGB corFrente_ = RGB(0, 0, 0);
    int largura_traço_ = 1;
    int estilo_ = TraçoContínuo;
    int modo_ = ModoCopiar;
    QFont fonte_;

    int modoEscala_ = EscalaTwips;
    double escLeft_ = 0, escTop_ = 0, escWidth_ = 1, escHeight_ = 1;  // user system
    double ax_ = 1, bx_ = 0, ay_ = 1, by_ = 0;                        // units -> pixels
    double actualX_ = 0, actualY_ = 0;

    // Fast-path target: the scanlines of the layer being drawn.
    uchar* linhas_ = nullptr;
    qsizetype bpl_ = 0;
    int larguraDestino_ = 0, alturaDestino_ = 0;

    bool sujo_ = false;
    QTimer temporizador_;
};

}  // namespace tk
