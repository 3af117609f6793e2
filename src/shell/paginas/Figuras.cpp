/*
 * Draws the help pages' figures by name: Figura looks a name up in a table of factory functions,
 * and each factory paints a new white picture. Most figures go through Painéis, which lays panels
 * side by side, clips each panel's drawing callback to its own rectangle and writes a caption
 * under it. Inside a panel, Vista maps plane coordinates with y upward onto picture pixels. The
 * points, paths and circles come from the geometria functions, and this file only maps and paints
 * them. The table is built once on first use and is shared by Figura and NomesFiguras.
 */
#include "shell/paginas/Figuras.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "shell/paginas/core/Geometria.h"

namespace shell::paginas {

namespace {

constexpr double Pi = 3.14159265358979323846;
const QColor Azul(0, 0, 255);
const QColor AzulClaro(170, 190, 255);
const QColor Vermelho(230, 0, 0);
const QColor Cinzento(150, 150, 150);

// Sizes are in pixels, so a caption's size is tied to the picture's pixels rather than to the
// screen's resolution.
QFont FonteLegenda(int px = 12) {
    QFont f("Comic Sans MS");
    f.setPixelSize(px);
    f.setBold(true);
    return f;
}

QFont FonteSerifa(int px, bool itálico = true) {
    QFont f("Times New Roman");
    f.setPixelSize(px);
    f.setItalic(itálico);
    return f;
}

// ImagemNewton writes QRgb values straight into scan lines, so it relies on this 32-bit-per-pixel
// format.
QImage Branca(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

// A rectangle of the plane shown in a rectangle of the picture, y upward.
struct Vista {
    QRectF área;
    double xmin, xmax, ymin, ymax;
    // Linear map with y flipped, so ymin lands on the area's bottom edge. Example: área
    // (0,0,100,100) with x and y in 0..1 sends (0.5, 0.25) to pixel (50, 75). Both ranges must
    // have nonzero width.
    QPointF P(double x, double y) const {
        return {área.left() + (x - xmin) / (xmax - xmin) * área.width(),
                área.bottom() - (y - ymin) / (ymax - ymin) * área.height()};
    }
    QPointF P(geometria::Ponto p) const { return P(p.x, p.y); }
    // Pixels per unit along x. Círculos uses it for radii on both axes, which is only right when
    // the view's x and y scales match.
    double Escala() const { return área.width() / (xmax - xmin); }
};

// A square view of the plane around the segments' bounding box.
Vista VistaAjustada(const std::vector<geometria::Segmento>& s, QRectF área, double margem = 0.06) {
    // The bounds start at opposite extremes, so the first point sets all four of them.
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const auto& g : s) {
        for (const auto& p : {g.a, g.b}) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    // With no segments, a unit square is used so that the width and height below are not zero.
    if (s.empty()) x0 = y0 = 0, x1 = y1 = 1;
    double w = x1 - x0, h = y1 - y0;
    const double aspecto = área.width() / área.height();
    // Widens the narrower side so the plane box takes the area's aspect, giving equal scales on
    // both axes. Example: a box 4 wide and 1 high in a square area has w/h = 4 > 1, so h becomes
    // 4. The margin then makes both sides 4 × 1.12 = 4.48.
    if (w / h < aspecto)
        w = h * aspecto;
    else
        h = w / aspecto;
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    w *= 1 + 2 * margem;
    h *= 1 + 2 * margem;
    // The widened box is centred on the centre of the original bounding box.
    return {área, cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2};
}

void Segmentos(QPainter& p, const Vista& v, const std::vector<geometria::Segmento>& s,
               const QColor& cor, double largura = 1.2) {
    p.setPen(QPen(cor, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& g : s) p.drawLine(v.P(g.a), v.P(g.b));
}

// A closed turtle path as a filled polygon with its outline.
void Polígono(QPainter& p, const Vista& v, const std::vector<geometria::Segmento>& s) {
    // Takes only each segment's start point as a vertex. drawPolygon closes the outline back to
    // the first point, so the last segment's end point is not needed.
    QPolygonF pol;
    for (const auto& g : s) pol << v.P(g.a);
    p.setPen(QPen(Azul, 1.0));
    p.setBrush(AzulClaro);
    p.drawPolygon(pol);
}

// Panels side by side, each with its caption underneath.
struct Painel {
    QString legenda;
    std::function<void(QPainter&, QRectF)> desenhar;
};

// The picture is n·largura + (n−1)·folga wide and has 18 extra pixels for captions. Example: four
// 112-pixel panels with a gap of 10 give 478 × 130.
QImage Painéis(const std::vector<Painel>& painéis, int largura, int altura, int folga = 10) {
    const int alturaLegenda = 18;
    const int n = int(painéis.size());
    QImage img = Branca(n * largura + (n - 1) * folga, altura + alturaLegenda);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < n; ++i) {
        const QRectF área(i * (largura + folga), 0, largura, altura);
        // Saving, clipping and restoring keep each panel's drawing and its pen or brush changes
        // from reaching the next panel or the caption.
        p.save();
        p.setClipRect(área);
        painéis[i].desenhar(p, área);
        p.restore();
        p.setPen(Qt::black);
        p.setFont(FonteLegenda(12));
        // The caption box reaches half a gap into each neighbour gap, so a caption slightly wider
        // than its panel still fits centred.
        p.drawText(QRectF(área.left() - folga / 2.0, altura, largura + folga, alturaLegenda),
                   Qt::AlignCenter, painéis[i].legenda);
    }
    return img;
}

// ---- Newton's method ----

QImage ImagemNewton(int w, int h, double xmin, double xmax, double ymin, double ymax,
                    bool porRaiz) {
    // The colour table has Máximo + 1 columns, so the step count must stay within 0..Máximo.
    constexpr int Máximo = 40;
    // Colours by root and number of steps, worked out once.
    static const auto cores = [] {
        // Rows 0 to 2 are one hue per root index. Their brightness falls by 6 per step and stops
        // falling at 24 steps (255 − 144 = 111). Row 3 ignores the root: its hue turns 23° per
        // step and its brightness never drops below 60. Being static, the table is built once for
        // all calls.
        std::array<std::array<QRgb, Máximo + 1>, 4> t{};
        static const int matizes[3] = {0, 120, 225};
        for (int n = 0; n <= Máximo; ++n) {
            // Each basin in its colour, darker where more steps are needed.
            for (int r = 0; r < 3; ++r)
                t[r][n] = QColor::fromHsv(matizes[r], 190, 255 - std::min(n, 24) * 6).rgb();
            // By the number of steps alone, as the Newton window colours.
            t[3][n] = QColor::fromHsv((n * 23) % 360, 200, std::max(60, 255 - n * 6)).rgb();
        }
        return t;
    }();
    QImage img = Branca(w, h);
    for (int j = 0; j < h; ++j) {
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(j));
        // Samples each pixel at its centre (the + 0.5). Row 0 is the top, at ymax.
        const double y = ymax - (j + 0.5) * (ymax - ymin) / h;
        for (int i = 0; i < w; ++i) {
            const double x = xmin + (i + 0.5) * (xmax - xmin) / w;
            int passos = 0;
            // The returned index chooses the colour row when colouring by root. A negative index
            // is painted black below, so any nonnegative index must be below 3.
            const int r = geometria::RaizNewtonCubo({x, y}, Máximo, &passos);
            if (!porRaiz)
                linha[i] = cores[3][passos];
            else
                linha[i] = r < 0 ? qRgb(0, 0, 0) : cores[r][passos];
        }
    }
    return img;
}

QImage FiguraTangente() {
    const int W = 430, H = 250;
    QImage img = Branca(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The plane from x −0.3..3.2 and y −2.6..9, inside the picture less its margins for the axis
    // labels.
    const Vista v{QRectF(30, 10, W - 45, H - 40), -0.3, 3.2, -2.6, 9};
    auto f = [](double x) { return x * x - 2; };
    auto df = [](double x) { return 2 * x; };
    // axes
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(v.P(-0.3, 0), v.P(3.2, 0));
    p.drawLine(v.P(0, -2.6), v.P(0, 9));
    p.setFont(FonteSerifa(15));
    p.drawText(v.P(3.08, 0) + QPointF(0, -6), "x");
    p.drawText(v.P(0, 9) + QPointF(6, 12), "y");
    // curve
    QPainterPath curva;
    // Uses 201 samples from x = −0.3 to 3.0, where the curve reaches y = 7.
    for (int i = 0; i <= 200; ++i) {
        const double x = -0.3 + 3.3 * i / 200.0;
        const QPointF q = v.P(x, f(x));
        if (i == 0)
            curva.moveTo(q);
        else
            curva.lineTo(q);
    }
    p.setPen(QPen(Azul, 2));
    p.drawPath(curva);
    // Newton steps from x0 = 2.9
    double x = 2.9;
    p.setFont(FonteSerifa(14));
    // Three Newton steps for x² − 2. Starting from 2.9, x1 = 2.9 − 6.41/5.8 ≈ 1.795, then ≈ 1.455,
    // then ≈ 1.415, closing in on the black dot at √2.
    for (int k = 0; k < 3; ++k) {
        const double y = f(x), x1 = x - y / df(x);
        p.setPen(QPen(Cinzento, 1, Qt::DashLine));
        p.drawLine(v.P(x, 0), v.P(x, y));
        p.setPen(QPen(Vermelho, 1.5));
        // The tangent is drawn from 0.15 left of x1, where it sits at height −df·0.15 below the
        // axis because it crosses zero at x1, up to 0.25 right of the current point.
        p.drawLine(v.P(x1 - 0.15, -df(x) * 0.15), v.P(std::min(x + 0.25, 3.2), y + df(x) * 0.25));
        p.setBrush(Vermelho);
        p.drawEllipse(v.P(x, y), 3, 3);
        p.setPen(Qt::black);
        // Writes "x" with the step number k in a smaller upright font as a subscript under the
        // point on the axis.
        p.drawText(v.P(x, 0) + QPointF(-6, 17), QString("x"));
        p.setFont(FonteSerifa(10, false));
        p.drawText(v.P(x, 0) + QPointF(1, 21), QString::number(k));
        p.setFont(FonteSerifa(14));
        x = x1;
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawEllipse(v.P(std::sqrt(2.0), 0), 3, 3);
    p.setFont(FonteLegenda(12));
    p.drawText(v.P(std::sqrt(2.0), 0) + QPointF(-26, -8), QString::fromUtf8("√2"));
    p.setPen(Azul);
    p.drawText(v.P(2.15, 7.2), QString::fromUtf8("y = x² − 2"));
    return img;
}

// ---- affine maps on a letter F ----

const QPolygonF& LetraF() {
    // Ten vertices of an F inside the unit square. The letter has no symmetry, so every reflection
    // and rotation changes how it looks.
    static const QPolygonF f = {{0.15, 0},    {0.35, 0},   {0.35, 0.45}, {0.7, 0.45}, {0.7, 0.62},
                                {0.35, 0.62}, {0.35, 0.8}, {0.85, 0.8},  {0.85, 1},   {0.15, 1}};
    return f;
}

struct Afim {
    // r scales and θ turns the image of the x axis, s scales and φ turns the image of the y axis,
    // and e, f translate. The defaults give the identity. Example: θ = φ = 90 sends (1,0) to (0,1)
    // and (0,1) to (−1,0), a quarter turn.
    double r = 1, s = 1, θ = 0, φ = 0, e = 0, f = 0;  // angles in degrees
    QPointF operator()(QPointF q) const {
        const double t = θ * Pi / 180, u = φ * Pi / 180;
        return {r * std::cos(t) * q.x() - s * std::sin(u) * q.y() + e,
                r * std::sin(t) * q.x() + s * std::cos(u) * q.y() + f};
    }
};

void PlanoAfim(QPainter& p, const Vista& v) {
    p.setPen(QPen(QColor(225, 225, 225), 1));
    // Grid lines fall at −1, −0.5, 0, 0.5 and 1. The 1.01 limit keeps the last line despite
    // rounding.
    for (double k = -1; k <= 1.01; k += 0.5) {
        p.drawLine(v.P(k, v.ymin), v.P(k, v.ymax));
        p.drawLine(v.P(v.xmin, k), v.P(v.xmax, k));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(v.P(v.xmin, 0), v.P(v.xmax, 0));
    p.drawLine(v.P(0, v.ymin), v.P(0, v.ymax));
    p.setPen(QPen(Cinzento, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The dashed unit square marks where the untransformed F stands.
    p.drawRect(QRectF(v.P(0, 1), v.P(1, 0)));
}

void DesenharF(QPainter& p, const Vista& v, const Afim& m, const QColor& cor) {
    QPolygonF pol;
    for (const QPointF& q : LetraF()) {
        const QPointF t = m(q);
        pol << v.P(t.x(), t.y());
    }
    p.setPen(QPen(cor.darker(140), 1));
    p.setBrush(cor);
    p.drawPolygon(pol);
}

Painel PainelAfim(const QString& legenda, std::vector<std::pair<Afim, QColor>> mapas) {
    // mapas is captured by value because the returned Painel is drawn after this function's
    // parameter is gone. Each panel draws a grey F in the original position underneath the
    // transformed ones.
    return {legenda, [mapas](QPainter& p, QRectF a) {
                const Vista v{a.adjusted(4, 4, -4, -4), -1.25, 1.25, -1.25, 1.25};
                PlanoAfim(p, v);
                QColor fantasma(200, 200, 200);
                DesenharF(p, v, Afim{}, fantasma);
                for (const auto& [m, cor] : mapas) DesenharF(p, v, m, cor);
            }};
}

QImage FiguraAfimEscalas() {
    return Painéis({PainelAfim("original", {{Afim{}, Azul}}),
                    PainelAfim("r = 0.5, s = 1", {{Afim{0.5, 1}, Azul}}),
                    PainelAfim("r = 1, s = 0.5", {{Afim{1, 0.5}, Azul}}),
                    PainelAfim("r = s = 0.5", {{Afim{0.5, 0.5}, Azul}})},
                   112, 112);
}

QImage FiguraAfimReflexões() {
    return Painéis(
        {PainelAfim("r = -1", {{Afim{-1, 1}, Azul}}), PainelAfim("s = -1", {{Afim{1, -1}, Azul}}),
         PainelAfim("r = s = -1", {{Afim{-1, -1}, Azul}}),
         PainelAfim("θ = φ = 45°", {{Afim{1, 1, 45, 45}, Azul}})},
        112, 112);
}

QImage FiguraAfimRotações() {
    return Painéis({PainelAfim("θ = φ = 90°", {{Afim{1, 1, 90, 90}, Azul}}),
                    PainelAfim("θ = 30°, φ = 0°", {{Afim{1, 1, 30, 0}, Azul}}),
                    PainelAfim("θ = 0°, φ = 30°", {{Afim{1, 1, 0, 30}, Azul}}),
                    PainelAfim("θ = φ = 180°", {{Afim{1, 1, 180, 180}, Azul}})},
                   112, 112);
}

QImage FiguraAfimTranslações() {
    return Painéis({PainelAfim("e = 0.3, f = -0.6", {{Afim{1, 1, 0, 0, 0.3, -0.6}, Azul}}),
                    PainelAfim("r = s = 0.5", {{Afim{0.5, 0.5}, Azul}}),
                    PainelAfim("r = s = 0.5, e = 0.5", {{Afim{0.5, 0.5, 0, 0, 0.5, 0}, Azul}}),
                    PainelAfim("as três juntas", {{Afim{0.5, 0.5}, Vermelho},
                                                  {Afim{0.5, 0.5, 0, 0, 0.5, 0}, QColor(0, 150, 0)},
                                                  {Afim{0.5, 0.5, 0, 0, 0, 0.5}, Azul}})},
                   112, 112);
}

// ---- turtle figures ----

Painel PainelTartaruga(const QString& legenda, std::vector<geometria::Segmento> s, bool cheio) {
    // The segments are copied into the callback, and the view is fitted to them each time the
    // panel is drawn.
    return {legenda, [s, cheio](QPainter& p, QRectF a) {
                const Vista v = VistaAjustada(s, a);
                if (cheio)
                    Polígono(p, v, s);
                else
                    Segmentos(p, v, s, Azul, 1.0);
            }};
}

QImage FiguraLSistema() {
    std::vector<Painel> ps;
    for (int passes = 1; passes <= 3; ++passes) {
        // Rewrites F 1, 2 and 3 times. The caption switches between singular and plural.
        const std::string c = geometria::Reescrever("F", "F[+F]F[-F]F", passes);
        ps.push_back(PainelTartaruga(
            QString("%1 %2").arg(passes).arg(passes == 1 ? "repetição" : "repetições"),
            geometria::Tartaruga(c, 25.7, 1, {}, 90), false));
    }
    return Painéis(ps, 150, 170, 20);
}

QImage FiguraFloco() {
    std::vector<Painel> ps;
    for (int n = 0; n <= 3; ++n) {
        const std::string c = geometria::Reescrever("F--F--F", "F+F--F+F", n);
        ps.push_back(
            PainelTartaruga(QString("etapa %1").arg(n), geometria::Tartaruga(c, 60, 1), true));
    }
    return Painéis(ps, 124, 124);
}

QImage FiguraIlha() {
    std::vector<Painel> ps;
    for (int n = 0; n <= 3; ++n) {
        const std::string c = geometria::Reescrever("F+F+F+F", "F+F-F-FF+F+F-F", n);
        ps.push_back(
            PainelTartaruga(QString("etapa %1").arg(n), geometria::Tartaruga(c, 90, 1), true));
    }
    return Painéis(ps, 124, 124);
}

QImage FiguraHilbert() {
    std::vector<Painel> ps;
    for (int n = 1; n <= 4; ++n) {
        ps.push_back(
            {QString("ordem %1").arg(n), [n](QPainter& p, QRectF a) {
                 const auto pts = geometria::CurvaHilbert(n);
                 // lado = 2ⁿ (16 for order 4). The view extends half a unit beyond 0 and lado − 1,
                 // so points with coordinates in that range keep a half-cell margin.
                 const double lado = 1 << n;
                 const Vista v{a.adjusted(8, 8, -8, -8), -0.5, lado - 0.5, -0.5, lado - 0.5};
                 QPolygonF linha;
                 for (const auto& q : pts) linha << v.P(q.x, q.y);
                 p.setPen(QPen(Azul, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                 p.drawPolyline(linha);
             }});
    }
    return Painéis(ps, 124, 124);
}

// Draws a square of side lado, then recurses on four squares of half that side centred on its
// corners, nível levels deep. Level n draws (4ⁿ⁺¹ − 1)/3 squares, 85 for n = 3. With no pen and
// one brush, overlaps merge into a single shape.
void QuadradoT(QPainter& p, const Vista& v, double cx, double cy, double lado, int nível) {
    const double m = lado / 2;
    p.drawRect(QRectF(v.P(cx - m, cy + m), v.P(cx + m, cy - m)));
    if (nível == 0) return;
    for (int i : {-1, 1})
        for (int j : {-1, 1}) QuadradoT(p, v, cx + i * m, cy + j * m, m, nível - 1);
}

QImage FiguraQuadradoT() {
    std::vector<Painel> ps;
    for (int n = 0; n <= 3; ++n) {
        ps.push_back({QString("etapa %1").arg(n), [n](QPainter& p, QRectF a) {
                          // The shape reaches 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375 at level 3, and
                          // never reaches 1 at any level, so ±1.02 holds every stage.
                          const Vista v{a.adjusted(4, 4, -4, -4), -1.02, 1.02, -1.02, 1.02};
                          p.setPen(Qt::NoPen);
                          p.setBrush(Azul);
                          QuadradoT(p, v, 0, 0, 1, n);
                      }});
    }
    return Painéis(ps, 124, 124);
}

QImage FiguraPascal() {
    const int W = 530, H = 250;
    QImage img = Branca(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Left: rows 0 to 7 with their numbers, the odd ones marked.
    const auto t = geometria::TriânguloBinomial(8);
    const double raio = 11.5, dx = 27, dy = 27, cx = 130, y0 = 18;
    p.setFont(FonteLegenda(11));
    for (int n = 0; n < 8; ++n) {
        for (int k = 0; k <= n; ++k) {
            // Each row is centred on cx. Example: row 7 runs from x = 130 − 3.5·27 = 35.5 to
            // 224.5.
            const QPointF c(cx + (k - n / 2.0) * dx, y0 + n * dy);
            const bool ímpar = t[n][k] % 2 == 1;
            p.setPen(QPen(Azul, 1));
            p.setBrush(ímpar ? Azul : Qt::white);
            p.drawEllipse(c, raio, raio);
            p.setPen(ímpar ? Qt::white : Azul);
            p.drawText(QRectF(c.x() - raio, c.y() - raio, 2 * raio, 2 * raio), Qt::AlignCenter,
                       QString::number(t[n][k]));
        }
    }
    // Right: 64 rows, a dot for every odd coefficient.
    const int linhas = 64;
    // Every nonzero entry of this table gets a dot. The widest row, 63, spans 395 ± 31.5·3.4 ≈
    // 288..502. The last row's top is at 10 + 63·3.4 ≈ 224, just above the caption strip at 230.
    const auto m = geometria::TriânguloBinomial(linhas, 2);
    const double lado = 3.4, x0 = 395, topo = 10;
    p.setPen(Qt::NoPen);
    p.setBrush(Azul);
    for (int n = 0; n < linhas; ++n)
        for (int k = 0; k <= n; ++k)
            if (m[n][k]) p.drawRect(QRectF(x0 + (k - n / 2.0) * lado, topo + n * lado, lado, lado));
    p.setPen(Qt::black);
    p.setFont(FonteLegenda(12));
    p.drawText(QRectF(0, H - 20, 265, 20), Qt::AlignCenter, "linhas 0 a 7");
    p.drawText(QRectF(265, H - 20, 265, 20), Qt::AlignCenter, "linhas 0 a 63: os ímpares");
    return img;
}

// ---- Apollonian packings ----

void Círculos(QPainter& p, const Vista& v, const std::vector<geometria::Círculo>& cs,
              const std::vector<int>& geração, int até, bool destacarÚltima) {
    for (size_t i = 0; i < cs.size(); ++i) {
        // Circles of a later generation than até are skipped, so a panel can show the packing
        // partway built.
        if (geração[i] > até) continue;
        const auto& c = cs[i];
        // A circle with k = 0 is drawn as a horizontal line across the whole view. It goes at y =
        // 1 if the imaginary part of kz is positive, and at y = 0 otherwise.
        if (c.k == 0) {  // a straight line
            const double y = std::abs(c.kz.imag()) > 0 ? (c.kz.imag() > 0 ? 1 : 0) : 0;
            p.setPen(QPen(Azul, 1.4));
            p.drawLine(v.P(v.xmin, y), v.P(v.xmax, y));
            continue;
        }
        const auto z = c.Centro();
        const double r = c.Raio() * v.Escala();
        // Only the newest shown generation is marked in pink, and only when highlighting is asked
        // for and até is past 0.
        const bool nova = destacarÚltima && geração[i] == até && até > 0;
        // Circles with k < 0 get no fill and a thicker outline, so they do not hide the circles
        // inside them.
        p.setPen(QPen(Azul, c.k < 0 ? 1.6 : 1.0));
        p.setBrush(c.k < 0 ? QBrush(Qt::NoBrush)
                           : QBrush(nova ? QColor(255, 150, 150) : AzulClaro));
        p.drawEllipse(v.P(z.real(), z.imag()), r, r);
    }
}

Painel PainelApoloniano(const QString& legenda, const geometria::Círculo (&c)[4], Vista v0,
                        int níveis, int até, bool destacar) {
    std::vector<int> geração;
    // The circles and their generations are computed once, here, and copied into the callback. v0
    // supplies only the plane ranges, and the panel's area (less 3 pixels) replaces its rectangle.
    auto cs = geometria::Apoloniano(c, níveis, 0.012 * (v0.xmax - v0.xmin), 4, &geração);
    return {legenda, [=](QPainter& p, QRectF a) {
                Vista v = v0;
                v.área = a.adjusted(3, 3, -3, -3);
                Círculos(p, v, cs, geração, até, destacar);
            }};
}

QImage FiguraApolónioTrês() {
    using C = geometria::Círculo;
    // Two equal circles inside a circle of radius 1.
    const C a[4] = {{-1, {0, 0}}, {2, {1, 0}}, {2, {-1, 0}}, {3, {0, 2}}};
    // Three unequal circles (radii 2/3, 1/3 and 2/7) inside the same circle.
    const C b[4] = {{-1, {0, 0}}, {1.5, {0.5, 0}}, {3, {-2, 0}}, {3.5, {-1.5, 2}}};
    // Two parallel lines y = 0 and y = 1 and two circles between them.
    const C c[4] = {{0, {0, -1}}, {0, {0, 1}}, {2, {0, 1}}, {2, {2, 1}}};
    // The rectangles are left empty because PainelApoloniano puts each panel's area in place. All
    // three panels pass até = 99, above the 7 levels, so every generation is shown.
    const Vista va{QRectF(), -1.05, 1.05, -1.05, 1.05};
    const Vista vc{QRectF(), -1.05, 1.55, -0.8, 1.8};
    return Painéis({PainelApoloniano("duas iguais num círculo", a, va, 7, 99, false),
                    PainelApoloniano("três diferentes", b, va, 7, 99, false),
                    PainelApoloniano("entre duas rectas", c, vc, 7, 99, false)},
                   165, 165, 14);
}

QImage FiguraApolónioPassos() {
    geometria::Círculo c[4];
    geometria::TrêsCírculosIguais(c);
    // A square view 3% larger than the radius of c[3], centred on the origin.
    const double R = c[3].Raio() * 1.03;
    const Vista v{QRectF(), -R, R, -R, R};
    std::vector<Painel> ps;
    // Each panel computes 3 levels but shows generations only up to n, with generation n
    // highlighted.
    for (int n = 0; n <= 3; ++n)
        ps.push_back(PainelApoloniano(QString("passo %1").arg(n), c, v, 3, n, true));
    return Painéis(ps, 124, 124);
}

using Fábrica = QImage (*)();

const std::map<QString, Fábrica>& Fábricas() {
    // The keys are the names a page gives in [figura nome]. The Newton entries are lambdas without
    // captures, so they convert to the Fábrica function pointer.
    static const std::map<QString, Fábrica> f = {
        {"tangente", FiguraTangente},
        {"newton-contagens",
         [] {
             return Painéis(
                 {{"-2 ≤ x ≤ 2, -2 ≤ y ≤ 2",
                   [](QPainter& p, QRectF a) {
                       p.drawImage(a.topLeft(), ImagemNewton(int(a.width()), int(a.height()), -2, 2,
                                                             -2, 2, false));
                       const Vista v{a, -2, 2, -2, 2};
                       p.setPen(QPen(Qt::white, 2));
                       p.setBrush(Qt::black);
                       // Black dots at angles 0° and ±120° on the unit circle.
                       for (double ang : {0.0, 2 * Pi / 3, -2 * Pi / 3})
                           p.drawEllipse(v.P(std::cos(ang), std::sin(ang)), 4, 4);
                   }},
                  {"ampliação junto da origem",
                   [](QPainter& p, QRectF a) {
                       p.drawImage(a.topLeft(), ImagemNewton(int(a.width()), int(a.height()), -0.6,
                                                             0.6, -0.6, 0.6, false));
                   }}},
                 210, 210, 16);
         }},
        {"newton-bacias",
         [] {
             return Painéis(
                 {{"as três bacias",
                   [](QPainter& p, QRectF a) {
                       p.drawImage(a.topLeft(), ImagemNewton(int(a.width()), int(a.height()), -2, 2,
                                                             -2, 2, true));
                   }},
                  {"ampliação da fronteira",
                   [](QPainter& p, QRectF a) {
                       p.drawImage(a.topLeft(), ImagemNewton(int(a.width()), int(a.height()), -0.95,
                                                             -0.45, -0.25, 0.25, true));
                   }}},
                 210, 210, 16);
         }},
        {"afim-escalas", FiguraAfimEscalas},
        {"afim-reflexoes", FiguraAfimReflexões},
        {"afim-rotacoes", FiguraAfimRotações},
        {"afim-translacoes", FiguraAfimTranslações},
        {"lsistema", FiguraLSistema},
        {"floco", FiguraFloco},
        {"quadrado-t", FiguraQuadradoT},
        {"hilbert", FiguraHilbert},
        {"ilha", FiguraIlha},
        {"pascal", FiguraPascal},
        {"apolonio-tres", FiguraApolónioTrês},
        {"apolonio-passos", FiguraApolónioPassos},
    };
    return f;
}

}  // namespace

// An unknown name gives a null QImage. Each call paints the figure again, since nothing is cached.
QImage Figura(const QString& nome) {
    const auto& f = Fábricas();
    auto it = f.find(nome);
    return it == f.end() ? QImage() : it->second();
}

QStringList NomesFiguras() {
    QStringList nomes;
    // The names come out in the map's key order.
    for (const auto& [nome, _] : Fábricas()) nomes << nome;
    return nomes;
}

}  // namespace shell::paginas
