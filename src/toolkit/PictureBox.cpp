/*
 * Provides a drawing surface with two raster layers. imagem_ is the persistent picture. ecrã_ is a
 * copy of it that is made on demand, takes the drawing while AutoRedraw is off, and is dropped by
 * Refresh, Cls, showing, resizing or drawing with AutoRedraw on. Drawing calls map user units to
 * pixels through the factors Reescalar derives from the scale mode, then clip or clamp, paint, and
 * mark the widget dirty. A single-shot timer then gathers repaints. paintEvent draws a sunken
 * border and the current layer inside a margin, and mouse events are mapped back to units and
 * emitted as signals.
 */
#include "toolkit/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tk {
namespace {

// Positions further out than this are off the area whatever it shows.
constexpr double LimitePixel = 1e7;

QColor ParaQColor(CorRGB c) {
    return QColor(Vermelho(c), Verde(c), Azul(c));
}

// A style with no case here, solid included, draws a solid line.
Qt::PenStyle EstiloQt(int estilo) {
    switch (estilo) {
        case TraçoTracejado:
            return Qt::DashLine;
        case TraçoPontilhado:
            return Qt::DotLine;
        case TraçoTraçoPonto:
            return Qt::DashDotLine;
        case TraçoTraçoPontoPonto:
            return Qt::DashDotDotLine;
        case TraçoInvisível:
            return Qt::NoPen;
        default:
            return Qt::SolidLine;
    }
}

// A button other than left, right or middle maps to 0.
int Botão(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return BotãoEsquerdo;
        case Qt::RightButton:
            return BotãoDireito;
        case Qt::MiddleButton:
            return BotãoMeio;
        default:
            return 0;
    }
}

// MouseMove reports this whole set of held buttons, while press and release report the single
// button from Botão.
int Botões(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? BotãoEsquerdo : 0) | (b & Qt::RightButton ? BotãoDireito : 0) |
           (b & Qt::MiddleButton ? BotãoMeio : 0);
}

int Teclas(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? TeclaShift : 0) | (m & Qt::ControlModifier ? TeclaCtrl : 0) |
           (m & Qt::AltModifier ? TeclaAlt : 0);
}

// Cuts the segment to the rectangle [x0, x1] x [y0, y1]; false when nothing is left.
bool Recortar(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1,
              double y1) {
    // Liang–Barsky clipping: the segment is a + t·(b - a) for t in [0,1], and each edge gives p·t
    // ≤ q. p < 0 raises the entry bound t0, p > 0 lowers the exit bound t1, and the segment is
    // empty once the bounds cross. A segment parallel to an edge (p = 0) survives only when it
    // lies on that edge's inner side. For example, (-10,5)→(10,5) against [0,8]×[0,8] gives t0 =
    // 0.5 and t1 = 0.9, which is (0,5)→(8,5).
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
    }
    // The new start goes into temporaries, because the new end must still be computed from the
    // original ax and ay.
    const double nax = ax + t0 * dx, nay = ay + t0 * dy;
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    ax = nax;
    ay = nay;
    return true;
}

}  // namespace

PictureBox::PictureBox(QWidget* pai, const QString& nome) : QWidget(pai) {
    if (!nome.isEmpty()) setObjectName(nome);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With mouse tracking on, moves with no button held also emit MouseMove.
    setMouseTracking(true);
    temporizador_.setSingleShot(true);
    // Drawing calls only arm this 16 ms single-shot timer, so many calls in a row lead to a single
    // update.
    temporizador_.setInterval(16);
    connect(&temporizador_, &QTimer::timeout, this, [this] {
        // sujo_ is cleared before the update, so drawing after this tick arms the timer again.
        sujo_ = false;
        update();
    });
    AjustarTamanho(width(), height());
}

// ---------------------------------------------------------------- size

void PictureBox::Sincronizar() const {
    // A hidden widget gets its resize event only when shown: the images
    // follow the geometry whenever the area is used.
    if (size() != tamanho_) const_cast<PictureBox*>(this)->AjustarTamanho(width(), height());
}

void PictureBox::AjustarTamanho(int largura, int altura) {
    tamanho_ = QSize(largura, altura);
    // The image is the widget minus MargemPictureBox on every side, and never smaller than zero.
    const int w = std::max(0, largura - 2 * MargemPictureBox);
    const int h = std::max(0, altura - 2 * MargemPictureBox);
    // When the size changes, the old picture is kept at the top-left over a freshly reset
    // background. Pixels beyond the new size are lost.
    if (imagem_.width() != w || imagem_.height() != h) {
        QImage nova(w, h, QImage::Format_RGB32);
        Repor(nova);
        // An image of zero size is null, and painting into it or from it is skipped.
        if (!imagem_.isNull() && !nova.isNull()) {
            QPainter p(&nova);
            p.drawImage(0, 0, imagem_);
        }
        imagem_ = nova;
    }
    // The screen layer is dropped on every call, even when the size has not changed.
    ecrã_ = QImage();
    Invalidar();
    // The mapping is recomputed for the new pixel size. A user scale keeps its units, so its
    // picture stretches.
    Reescalar();
    update();
}

int PictureBox::LarguraInterior() const {
    Sincronizar();
    return imagem_.width();
}

int PictureBox::AlturaInterior() const {
    Sincronizar();
    return imagem_.height();
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Sincronizar();
}

void PictureBox::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Sincronizar();
    // A new exposure shows the persistent image.
    if (!ecrã_.isNull()) {
        ecrã_ = QImage();
        Invalidar();
    }
}

// ---------------------------------------------------------------- coordinates

void PictureBox::Reescalar() {
    // On each axis, pixel = a·unit + b. Pixel mode is the identity, and twip mode divides by 15
    // with origin 0.
    const double w = imagem_.width(), h = imagem_.height();
    switch (modoEscala_) {
        case EscalaPixels:
            ax_ = ay_ = 1;
            bx_ = by_ = 0;
            break;
        case EscalaTwips:
            ax_ = ay_ = 1.0 / 15;
            bx_ = by_ = 0;
            break;
        default: {
            // An area of no pixels keeps a usable mapping; nothing lands on it.
            const double pw = std::max(w, 1.0), ph = std::max(h, 1.0);
            // The user scale maps escLeft_ … escLeft_ + escWidth_ onto the image width. Example:
            // Scale(-2, 1, 2, -1) on a 400×200 image gives ax_ = 100, bx_ = 200, ay_ = -100 and
            // by_ = 100, so unit (0,0) lands at pixel (200,100) and y grows upward.
            ax_ = pw / escWidth_;
            ay_ = ph / escHeight_;
            bx_ = -escLeft_ * ax_;
            by_ = -escTop_ * ay_;
        }
    }
}

void PictureBox::ScaleMode(int modo) {
    Sincronizar();
    // Entering user mode from another mode starts the user scale at origin 0 with the old mode's
    // extent, so the mapping does not change. When already in user mode, the scale set earlier is
    // kept.
    if (modo == EscalaUtilizador) {
        if (modoEscala_ != EscalaUtilizador) {
            escLeft_ = 0;
            escTop_ = 0;
            escWidth_ = ScaleWidth() > 0 ? ScaleWidth() : 1;
            escHeight_ = ScaleHeight() > 0 ? ScaleHeight() : 1;
        }
        modoEscala_ = EscalaUtilizador;
    } else {
        // Any value other than user or pixels selects twips.
        modoEscala_ = modo == EscalaPixels ? EscalaPixels : EscalaTwips;
        escLeft_ = escTop_ = 0;
    }
    Reescalar();
}

bool PictureBox::Scale(double esquerda, double topo, double direita, double fundo) {
    Sincronizar();
    const double largura = direita - esquerda, altura = fundo - topo;
    // Non-finite bounds and zero extents are refused and change nothing. Negative extents are
    // allowed and flip that axis.
    if (!std::isfinite(esquerda) || !std::isfinite(topo) || !std::isfinite(largura) ||
        !std::isfinite(altura) || largura == 0 || altura == 0)
        return false;
    const double pw = std::max(imagem_.width(), 1), ph = std::max(imagem_.height(), 1);
    const double ax = pw / largura, ay = ph / altura;
    // Extreme extents can still give a factor that is infinite or zero, which would make the
    // inverse mapping useless, so this is checked too.
    if (!std::isfinite(ax) || !std::isfinite(ay) || ax == 0 || ay == 0) return false;
    modoEscala_ = EscalaUtilizador;
    escLeft_ = esquerda;
    escTop_ = topo;
    escWidth_ = largura;
    escHeight_ = altura;
    Reescalar();
    return true;
}

double PictureBox::ScaleWidth() const {
    Sincronizar();
    switch (modoEscala_) {
        case EscalaPixels:
            return imagem_.width();
        case EscalaTwips:
            return imagem_.width() * 15.0;
        default:
            return escWidth_;
    }
}

double PictureBox::ScaleHeight() const {
    Sincronizar();
    switch (modoEscala_) {
        case EscalaPixels:
            return imagem_.height();
        case EscalaTwips:
            return imagem_.height() * 15.0;
        default:
            return escHeight_;
    }
}

double PictureBox::UnidadeX(double px) const {
    // This is the inverse of the pixel mapping, and it serves the text position and the mouse
    // coordinates.
    return (px - bx_) / ax_;
}
double PictureBox::UnidadeY(double py) const {
    return (py - by_) / ay_;
}

bool PictureBox::PixelDe(double x, double y, int& px, int& py) const {
    const double fx = PixelX(x), fy = PixelY(y);
    // Positions beyond ±LimitePixel, and NaN, which fails every comparison, are refused before
    // lrint. This keeps the int conversion in range.
    if (!(fx > -LimitePixel && fx < LimitePixel && fy > -LimitePixel && fy < LimitePixel))
        return false;
    px = static_cast<int>(std::lrint(fx));
    py = static_cast<int>(std::lrint(fy));
    return true;
}

// ---------------------------------------------------------------- layers

void PictureBox::Invalidar() {
    // This forgets the cached raw access into the drawing target. PrepararDestino fills it again
    // from whichever layer is current.
    linhas_ = nullptr;
    bpl_ = 0;
    larguraDestino_ = alturaDestino_ = 0;
}

// The image is reset to the background colour, then the background picture is drawn at its
// top-left. A smaller picture leaves the colour showing around it.
void PictureBox::Repor(QImage& img) const {
    if (img.isNull()) return;
    img.fill(ParaPixel(corFundo_));
    if (!fundo_.isNull()) {
        QPainter p(&img);
        p.drawImage(0, 0, fundo_);
    }
}

QImage& PictureBox::Destino() {
    Sincronizar();
    // With AutoRedraw on, drawing goes into the persistent image, which Image() returns. With it
    // off, drawing goes into a copy of it, made on first use, and imagem_ stays as it was.
    if (autoRedraw_) {
        // Drawing into the persistent image shows it: the screen layer goes.
        if (!ecrã_.isNull()) {
            ecrã_ = QImage();
            linhas_ = nullptr;
            update();
        }
        return imagem_;
    }
    if (ecrã_.isNull()) {
        // The cached pointer would refer to the other layer, so it is cleared whenever the target
        // changes.
        ecrã_ = imagem_.copy();
        linhas_ = nullptr;
    }
    return ecrã_;
}

void PictureBox::PrepararDestino() {
    QImage& d = Destino();
    // A null target, from an area of zero size, leaves no pixel access cached.
    if (d.isNull()) {
        Invalidar();
        return;
    }
    // Calling bits() on a non-const QImage detaches a shared buffer, so the pointer refers to this
    // layer's own pixels.
    linhas_ = d.bits();
    bpl_ = d.bytesPerLine();
    larguraDestino_ = d.width();
    alturaDestino_ = d.height();
}

void PictureBox::MarcarSujo() {
    sujo_ = true;
    // Only the first mark starts the timer. Later marks within the same 16 ms are served by it.
    if (!temporizador_.isActive()) temporizador_.start();
}

void PictureBox::Mostrar() {
    if (!sujo_) MarcarSujo();
}

void PictureBox::AutoRedraw(bool ligado) {
    autoRedraw_ = ligado;
    // The target layer changes with this switch, so the cached pointer is cleared. An existing
    // screen layer stays until the next drawing call, Refresh or Cls drops it.
    Invalidar();
}

void PictureBox::Refresh() {
    // Anything drawn only into the screen layer is discarded here, and the persistent image shows
    // again.
    if (!ecrã_.isNull()) {
        ecrã_ = QImage();
        Invalidar();
    }
    update();
}

void PictureBox::Cls() {
    Sincronizar();
    // Cls clears the persistent picture and drops anything on the screen layer. It resets the text
    // position to unit (0,0), even under a user scale whose left edge is elsewhere.
    Repor(imagem_);
    ecrã_ = QImage();
    Invalidar();
    actualX_ = actualY_ = 0;
    Mostrar();
}

void PictureBox::Picture(const QImage& imagem) {
    // Cls redraws the persistent image from this picture at once, so the new background appears
    // immediately and earlier drawing is gone.
    fundo_ = imagem.isNull() ? QImage() : imagem.convertToFormat(QImage::Format_RGB32);
    Cls();
}

void PictureBox::BackColor(CorRGB cor) {
    // Only the low 24 bits are kept, and the area is cleared to the new colour.
    corFundo_ = cor & 0xFFFFFF;
    Cls();
}

void PictureBox::DrawWidth(int largura) {
    // Widths below 1 become 1.
    largura_traço_ = std::clamp(largura, 1, 32767);
}

QImage PictureBox::Image() const {
    Sincronizar();
    // Only the persistent layer is returned, so drawing made while AutoRedraw is off is not in it.
    // Ecrã returns what is shown.
    return imagem_.copy();
}

QImage PictureBox::Ecrã() const {
    Sincronizar();
    return (ecrã_.isNull() ? imagem_ : ecrã_).copy();
}

CorRGB PictureBox::Point(double x, double y) const {
    Sincronizar();
    int px, py;
    const QImage& img = ecrã_.isNull() ? imagem_ : ecrã_;
    // The value is read from the layer being shown. Points off the image, or beyond the pixel
    // limit, give -1.
    if (!PixelDe(x, y, px, py) || px < 0 || py < 0 || px >= img.width() || py >= img.height())
        return -1;
    return DePixel(reinterpret_cast<const std::uint32_t*>(img.constScanLine(py))[px]);
}

// ---------------------------------------------------------------- drawing

void PictureBox::PSet(double x, double y, CorRGB cor) {
    int px, py;
    // A point with no pixel leaves the current position unchanged.
    if (!PixelDe(x, y, px, py)) return;
    actualX_ = x;
    actualY_ = y;
    // A width-1 point in normal mode goes through Ponto. Wider dots and invert mode are written
    // pixel by pixel below.
    if (largura_traço_ <= 1 && modo_ != ModoInverter) {
        Ponto(px, py, cor);
        return;
    }
    QImage& d = Destino();
    if (d.isNull()) return;
    const std::uint32_t pixel = ParaPixel(cor);
    const bool inverter = modo_ == ModoInverter;
    auto pôr = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= d.width() || j >= d.height()) return;
        auto* linha = reinterpret_cast<std::uint32_t*>(d.scanLine(j));
        // Invert flips only the 24 colour bits, so inverting the same pixel twice restores it.
        linha[i] = inverter ? (linha[i] ^ 0x00FFFFFFu) : pixel;
    };
    const int w = largura_traço_;
    if (w <= 1) {
        pôr(px, py);
    } else {
        // A round dot of diameter w centred on the point.
        const int lo = -(w - 1) / 2, hi = lo + w - 1;
        const double c = (lo + hi) / 2.0, r2 = (w / 2.0) * (w / 2.0) + 1e-9;
        for (int j = lo; j <= hi; ++j)
            for (int i = lo; i <= hi; ++i)
                if ((i - c) * (i - c) + (j - c) * (j - c) <= r2) pôr(px + i, py + j);
    }
    Mostrar();
}

void PictureBox::Pintar(const std::function<void(QPainter&)>& desenhar, bool comTraço) {
    QImage& d = Destino();
    if (d.isNull()) return;
    {
        QPainter p(&d);
        // Antialiasing is off, so line and shape edges stay in whole pixels of a single colour.
        p.setRenderHint(QPainter::Antialiasing, false);
        // Under RasterOp_NotDestination every covered pixel is inverted, whatever the pen or brush
        // colour.
        if (modo_ == ModoInverter) p.setCompositionMode(QPainter::RasterOp_NotDestination);
        if (comTraço) {
            const int w = largura_traço_;
            // Dash styles apply only at width 1, which uses a cosmetic pen of width 0. Wider pens
            // are always solid.
            const Qt::PenStyle estilo = w == 1 ? EstiloQt(estilo_) : Qt::SolidLine;
            // An invisible style returns before drawing and also skips Mostrar.
            if (estilo == Qt::NoPen) return;
            QPen caneta(ParaQColor(corFrente_), w == 1 ? 0 : w, estilo, Qt::RoundCap,
                        Qt::RoundJoin);
            p.setPen(caneta);
        }
        desenhar(p);
    }
    Mostrar();
}

// A segment in the area's units as the pixels it joins, cut to a margin
// around the image; false when nothing of it can show.
bool PictureBox::SegmentoEmPixels(double x1, double y1, double x2, double y2, QLineF& linha) const {
    double ax = PixelX(x1), ay = PixelY(y1), bx = PixelX(x2), by = PixelY(y2);
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return false;
    // The clip rectangle extends 4 + pen width beyond the image. A cut end and its round cap
    // therefore fall outside the visible pixels.
    const double m = 4 + largura_traço_;
    if (!Recortar(ax, ay, bx, by, -m, -m, imagem_.width() + m, imagem_.height() + m)) return false;
    // Ends are rounded to whole pixels before QPainter draws them.
    linha = QLineF(std::round(ax), std::round(ay), std::round(bx), std::round(by));
    return true;
}

void PictureBox::Line(double x1, double y1, double x2, double y2, CorRGB cor) {
    // The current position moves to the end point even when nothing is drawn.
    actualX_ = x2;
    actualY_ = y2;
    Sincronizar();
    QLineF linha;
    if (!SegmentoEmPixels(x1, y1, x2, y2, linha)) return;
    const CorRGB frente = corFrente_;
    // The colour is put into corFrente_ only while Pintar runs, and the previous foreground colour
    // comes back afterwards.
    corFrente_ = cor;
    Pintar([&](QPainter& p) { p.drawLine(linha); }, true);
    corFrente_ = frente;
}

void PictureBox::Lines(std::span<const QLineF> segmentos, CorRGB cor) {
    if (segmentos.empty()) return;
    // The current position takes the last segment's end in units, as given, whether or not that
    // segment shows.
    actualX_ = segmentos.back().x2();
    actualY_ = segmentos.back().y2();
    Sincronizar();
    std::vector<QLineF> linhas;
    linhas.reserve(segmentos.size());
    for (const QLineF& s : segmentos) {
        QLineF linha;
        if (SegmentoEmPixels(s.x1(), s.y1(), s.x2(), s.y2(), linha)) linhas.push_back(linha);
    }
    if (linhas.empty()) return;
    const CorRGB frente = corFrente_;
    corFrente_ = cor;
    // Line by line in the one painter: wide segments in invert mode overlap
    // and invert twice, as when they are drawn by separate calls.
    Pintar(
        [&](QPainter& p) {
            for (const QLineF& linha : linhas) p.drawLine(linha);
        },
        true);
    corFrente_ = frente;
}

void PictureBox::Box(double x1, double y1, double x2, double y2, CorRGB cor) {
    actualX_ = x2;
    actualY_ = y2;
    Sincronizar();
    // Corners are clamped, not clipped. The sides of a clamped rectangle then lie in the margin,
    // outside the visible image.
    const double m = 4 + largura_traço_;
    const double lx = -m, hx = imagem_.width() + m, ly = -m, hy = imagem_.height() + m;
    auto cx = [&](double v) { return std::round(std::clamp(v, lx, hx)); };
    auto cy = [&](double v) { return std::round(std::clamp(v, ly, hy)); };
    const double ax = PixelX(x1), ay = PixelY(y1), bx = PixelX(x2), by = PixelY(y2);
    // Only NaN is refused here, because clamping brings infinities to the margin.
    if (std::isnan(ax) || std::isnan(ay) || std::isnan(bx) || std::isnan(by)) return;
    const double l = cx(std::min(ax, bx)), r = cx(std::max(ax, bx));
    const double t = cy(std::min(ay, by)), b = cy(std::max(ay, by));
    const CorRGB frente = corFrente_;
    corFrente_ = cor;
    Pintar([&](QPainter& p) { p.drawRect(QRectF(l, t, r - l, b - t)); }, true);
    corFrente_ = frente;
}

void PictureBox::FilledBox(double x1, double y1, double x2, double y2, CorRGB cor) {
    actualX_ = x2;
    actualY_ = y2;
    Sincronizar();
    const double ax = PixelX(x1), ay = PixelY(y1), bx = PixelX(x2), by = PixelY(y2);
    if (std::isnan(ax) || std::isnan(ay) || std::isnan(bx) || std::isnan(by)) return;
    const double lim = 1e6;
    // Clamping to [-1, 1e6] keeps lrint in int range. The rectangle built from two points includes
    // both of them and is cut to the target, so it fills r - l + 1 columns.
    const int l = static_cast<int>(std::lrint(std::clamp(std::min(ax, bx), -1.0, lim)));
    const int r = static_cast<int>(std::lrint(std::clamp(std::max(ax, bx), -1.0, lim)));
    const int t = static_cast<int>(std::lrint(std::clamp(std::min(ay, by), -1.0, lim)));
    const int b = static_cast<int>(std::lrint(std::clamp(std::max(ay, by), -1.0, lim)));
    Pintar(
        [&](QPainter& p) {
            const QRect caixa = QRect(QPoint(l, t), QPoint(r, b)) &
                                QRect(0, 0, p.device()->width(), p.device()->height());
            // Under the inverting raster op the fill colour is irrelevant, so white simply marks
            // the region to invert.
            if (modo_ == ModoInverter)
                p.fillRect(caixa, Qt::white);
            else
                p.fillRect(caixa, ParaQColor(cor));
        },
        false);
}

void PictureBox::Circle(double x, double y, double r, CorRGB cor) {
    actualX_ = x;
    actualY_ = y;
    // The radius is scaled by the x factor only, so the circle is round in pixels even when the
    // two axis scales differ.
    const double cx = PixelX(x), cy = PixelY(y), raio = std::abs(r * ax_);
    // A centre or radius beyond LimitePixel draws nothing, but the current position has already
    // moved.
    if (!(std::abs(cx) < LimitePixel && std::abs(cy) < LimitePixel && raio < LimitePixel)) return;
    const CorRGB frente = corFrente_;
    corFrente_ = cor;
    Pintar([&](QPainter& p) { p.drawEllipse(QPointF(cx, cy), raio, raio); }, true);
    corFrente_ = frente;
}

void PictureBox::PaintPicture(const QImage& imagem, double x, double y) {
    const double px = PixelX(x), py = PixelY(y);
    if (imagem.isNull() || !(std::abs(px) < LimitePixel && std::abs(py) < LimitePixel)) return;
    Pintar(
        [&](QPainter& p) {
            // Source mode copies the picture's pixels as they are, alpha included, instead of
            // blending them. It also replaces the inverting raster op that Pintar set.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPointF(std::round(px), std::round(py)), imagem);
        },
        false);
}

void PictureBox::Print(const QString& texto, bool novaLinha) {
    const QFontMetrics fm(fonte_);
    const double px = PixelX(actualX_), py = PixelY(actualY_);
    if (std::abs(px) < LimitePixel && std::abs(py) < LimitePixel) {
        Pintar(
            [&](QPainter& p) {
                // Text is always blended over, even in invert mode, and always uses the foreground
                // colour.
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
                p.setPen(ParaQColor(corFrente_));
                p.setFont(fonte_);
                // The current position is the top of the text, so the baseline sits one ascent
                // below it.
                p.drawText(QPointF(std::round(px), std::round(py) + fm.ascent()), texto);
            },
            false);
    }
    // The position moves even when the text was off limits and not drawn. A new line returns to
    // the left edge (escLeft_ under a user scale, otherwise 0) one line height lower. Without a
    // new line, the position advances by the text's width.
    if (novaLinha) {
        actualX_ = modoEscala_ == EscalaUtilizador ? escLeft_ : 0;
        actualY_ = UnidadeY(py + fm.height());
    } else {
        actualX_ = UnidadeX(px + fm.horizontalAdvance(texto));
    }
}

double PictureBox::TextWidth(const QString& texto) const {
    // Pixel measures are divided by the absolute scale factor, so flipped axes still give positive
    // sizes.
    return QFontMetrics(fonte_).horizontalAdvance(texto) / std::abs(ax_);
}

double PictureBox::TextHeight(const QString& texto) const {
    // A string with n newlines counts as n + 1 lines.
    const int linhas = std::max<qsizetype>(1, texto.count('\n') + 1);
    return QFontMetrics(fonte_).height() * linhas / std::abs(ay_);
}

// ---------------------------------------------------------------- screen and pointer

void PictureBox::paintEvent(QPaintEvent*) {
    Sincronizar();
    QPainter p(this);
    const int w = width(), h = height();
    // Sunken border, two pixels deep.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.setPen(QColor(212, 208, 200));
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);
    // When a screen layer exists it is shown instead of the persistent image, placed inside the
    // border margin.
    const QImage& mostrada = ecrã_.isNull() ? imagem_ : ecrã_;
    if (!mostrada.isNull()) p.drawImage(MargemPictureBox, MargemPictureBox, mostrada);
}

void PictureBox::Emitir(int tipo, QMouseEvent* e) {
    Sincronizar();
    const QPointF pos = e->position();
    // The position is floored to a whole pixel and the margin is taken off before conversion.
    // Every point within one image pixel therefore reports the same unit coordinates.
    const double x = UnidadeX(std::floor(pos.x()) - MargemPictureBox);
    const double y = UnidadeY(std::floor(pos.y()) - MargemPictureBox);
    const int shift = Teclas(e->modifiers());
    // tipo 0 is a press, 1 a move and 2 a release. The release branch is the default.
    switch (tipo) {
        case 0:
            emit MouseDown(Botão(e->button()), shift, x, y);
            break;
        case 1:
            emit MouseMove(Botões(e->buttons()), shift, x, y);
            break;
        default:
            emit MouseUp(Botão(e->button()), shift, x, y);
            break;
    }
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    Emitir(0, e);
}
void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    Emitir(1, e);
}
void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    Emitir(2, e);
}

}  // namespace tk
