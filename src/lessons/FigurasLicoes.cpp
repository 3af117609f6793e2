/*
 * Draws the lesson figures into images and composes the lesson pages. Most figures start as a
 * white RGB32 image. An Ajuste, built by AjustarCaixa from a box or by AjustarPontos from the
 * points, then maps the figure's coordinates to pixels, and the shapes are painted in blue;
 * figures made of lines go through Segmentos. Pages are read as UTF-8 text from Qt resources,
 * which are registered on first use. ComporTexto lays each page out, and the result is cached by
 * name and pixel size for the rest of the run.
 */
#include "lessons/FigurasLicoes.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

#include "palettes/Cores.h"
#include "shell/paginas/Composicao.h"

// Resources of a static library are registered by hand, outside any namespace.
static void RegistarRecursosLições() {
    // A static local's initialiser runs once, so the resources are registered only on the first
    // page read, however many pages follow.
    static const bool feito = [] {
        Q_INIT_RESOURCE(licoes);
        return true;
    }();
    (void)feito;
}

namespace licoes {

namespace {

constexpr int Margem = 4;

// Maps the figure's box into the picture, keeping its proportions and
// turning y upward.
struct Ajuste {
    // One scale serves both axes, so the figure keeps its proportions; dx and dy are pixel offsets
    // applied after scaling.
    double escala = 1, dx = 0, dy = 0;
    // y is negated because image rows grow downward while the figures' y grows upward.
    QPointF operator()(Ponto p) const { return {p.x * escala + dx, -p.y * escala + dy}; }
};

// Fits the box x0..x1 by y0..y1 inside the margin and centres it. Example: box 0..1 by 0..0.866 in
// 100x100 with margin 4 gives scale min(92, 106.2) = 92, dx = 4 and dy = 10.15 + 79.7 = 89.8, so y
// = 0 lands at row 89.8 and y = 0.866 at row 10.15.
Ajuste AjustarCaixa(double x0, double y0, double x1, double y1, QSize tamanho, int margem) {
    // Width and height are floored at 1e-9, so a flat box, such as the points of a single
    // horizontal segment, does not divide by zero.
    const double w = std::max(x1 - x0, 1e-9), h = std::max(y1 - y0, 1e-9);
    Ajuste a;
    a.escala =
        std::min((tamanho.width() - 2.0 * margem) / w, (tamanho.height() - 2.0 * margem) / h);
    a.dx = (tamanho.width() - w * a.escala) / 2 - x0 * a.escala;
    // y1 is added rather than y0 because of the flip: the box's top edge must land at the upper
    // gap.
    a.dy = (tamanho.height() - h * a.escala) / 2 + y1 * a.escala;
    return a;
}

template <class Pontos>
Ajuste AjustarPontos(const Pontos& pontos, QSize tamanho, int margem = Margem) {
    // Starting from +max and -max lets the first point set every bound. With no points the box
    // stays inverted, which is why Segmentos returns before fitting an empty list.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Ponto& p : pontos) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return AjustarCaixa(x0, y0, x1, y1, tamanho, margem);
}

QImage Branca(QSize tamanho) {
    QImage img(tamanho, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Fits the endpoints of all segments together, then draws each segment as a 1-pixel antialiased
// line; an empty list gives a plain white image.
QImage Segmentos(const std::vector<Segmento>& s, QSize tamanho, QColor cor) {
    QImage img = Branca(tamanho);
    std::vector<Ponto> pontos;
    for (const Segmento& x : s) pontos.insert(pontos.end(), {x.a, x.b});
    if (pontos.empty()) return img;
    const Ajuste a = AjustarPontos(pontos, tamanho);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(cor, 1));
    for (const Segmento& x : s) p.drawLine(a(x.a), a(x.b));
    return img;
}

}  // namespace

QImage FiguraSierpinski(int passos, QSize tamanho, int margem) {
    QImage img = Branca(tamanho);
    const auto t = TriângulosSierpinski(passos);
    // The box is the fixed unit triangle of height √3/2, whatever the stage, so every stage fills
    // the picture alike.
    const Ajuste a = AjustarCaixa(0, 0, 1, std::sqrt(3.0) / 2, tamanho, margem);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(AzulFigura);
    for (const Triângulo& x : t) p.drawPolygon(QPolygonF({a(x[0]), a(x[1]), a(x[2])}));
    return img;
}

QImage FiguraKoch(int passos, QSize tamanho, bool comAnterior) {
    QImage img = Branca(tamanho);
    // The stages in the box of the finished snowflake, so that two stages
    // drawn over one another match; the triangle alone fills its own box.
    const Ajuste a = AjustarPontos(FlocoKoch(passos == 0 && !comAnterior ? 0 : 4), tamanho);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    auto contorno = [&](int n, QColor cor) {
        QPolygonF pol;
        for (const Ponto& v : FlocoKoch(n)) pol << a(v);
        p.setPen(QPen(cor, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(pol);
    };
    // The previous stage is painted first, so the current outline lies over it.
    if (comAnterior && passos > 0) contorno(passos - 1, QColor(128, 255, 255));
    contorno(passos, AzulFigura);
    return img;
}

// Draws the grid as g.lado by g.lado cells in the largest centred square that fits inside the
// margin. Rows run down and columns across. Example: 200x200 with margin 4 gives lado 192; with 9
// cells a side each cell is about 21.3 pixels. A grid of side 0 gives a white image.
QImage FiguraTapete(const RegrasTapete& regras, int passos, QSize tamanho, int margem) {
    QImage img = Branca(tamanho);
    const Grelha g = Tapete(regras, passos);
    if (g.lado == 0) return img;
    const double lado = std::min(tamanho.width(), tamanho.height()) - 2.0 * margem;
    const double x0 = (tamanho.width() - lado) / 2, y0 = (tamanho.height() - lado) / 2;
    const double c = lado / g.lado;
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(AzulFigura);
    for (int l = 0; l < g.lado; ++l)
        for (int k = 0; k < g.lado; ++k)
            if (g.Azul(l, k)) p.drawRect(QRectF(x0 + k * c, y0 + l * c, c, c));
    // The outline of the whole square, so that a white square shows its place.
    p.setPen(QPen(AzulFigura, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-pixel outline inside the square instead of straddling its
    // edge.
    p.drawRect(QRectF(x0, y0, lado, lado).adjusted(0.5, 0.5, -0.5, -0.5));
    return img;
}

QImage FiguraGrelhaTriângulo(int k, QSize tamanho, QColor cor) {
    return Segmentos(GrelhaTriângulo(k), tamanho, cor);
}
QImage FiguraGrelhaQuadrado(int k, QSize tamanho, QColor cor) {
    return Segmentos(GrelhaQuadrado(k), tamanho, cor);
}
QImage FiguraCubo(int k, QSize tamanho, QColor cor) {
    return Segmentos(GrelhaCubo(k), tamanho, cor);
}

QImage FiguraSegmento(QSize tamanho, QColor cor) {
    // The unit segment plus two short vertical ticks at its ends, 0.08 tall.
    return Segmentos({{{0, 0}, {1, 0}}, {{0, -0.04}, {0, 0.04}}, {{1, -0.04}, {1, 0.04}}}, tamanho,
                     cor);
}

QImage FiguraCantor(int passos, QSize tamanho, QColor cor) {
    QImage img = Branca(tamanho);
    QPainter p(&img);
    // The set on [0, 27] at a whole number of pixels a unit: the pieces of
    // three steps are then a pixel long with a pixel between them.
    const int unidade = std::max(1, (tamanho.width() - 4) / 27);
    // Example: width 100 gives unidade 96 / 27 = 3 and x0 = 19 / 2 = 9 by integer division; the
    // dashes are 3 pixels high about mid-height.
    const int x0 = (tamanho.width() - 27 * unidade) / 2, y0 = tamanho.height() / 2 - 1;
    for (const auto& [a, b] : Cantor(passos, 0, 27)) {
        const int e = x0 + static_cast<int>(std::lround(a)) * unidade;
        const int d = x0 + static_cast<int>(std::lround(b)) * unidade;
        // Each dash is at least one pixel wide even when its rounded ends meet.
        p.fillRect(QRect(e, y0, std::max(d - e, 1), 3), cor);
    }
    return img;
}

void DesenharSegmentosDivididos(tk::PictureBox& p, bool potências, bool rótulos) {
    p.DrawWidth(2);
    p.ForeColor(Cores16[9]);
    const auto linhas = SegmentosDivididos(potências);
    for (const auto& s : linhas) p.Line(s.x0, s.y, s.x1, s.y);
    if (rótulos) {
        const char* textos[] = {"(0)", "(1)", "(2)", "(3)"};
        // Only the first four lines get labels, at x = -9, the left side of the system.
        for (std::size_t i = 0; i < linhas.size() && i < 4; ++i) {
            p.CurrentX(-9);
            p.CurrentY(linhas[i].y);
            p.Print(textos[i]);
        }
    }
    p.DrawWidth(5);
    // The dots are drawn after all the lines, so they sit on top of them.
    for (const auto& s : linhas) p.PSet(s.x0, s.y);
    for (const auto& s : linhas) p.PSet(s.x1, s.y);
    for (const auto& s : linhas)
        for (double x : s.divisões) p.PSet(x, s.y);
}

// The arrow is drawn pointing right; the left one is its mirror image, x becoming 24 - x.
QIcon ÍconeSeta(bool direita) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 0, 200));
    QPolygonF seta({QPointF(3, 9), QPointF(13, 9), QPointF(13, 4), QPointF(21, 12), QPointF(13, 20),
                    QPointF(13, 15), QPointF(3, 15)});
    if (!direita) seta = QTransform(-1, 0, 0, 1, 24, 0).map(seta);
    p.drawPolygon(seta);
    return QIcon(pm);
}

QIcon ÍconeDe(const QImage& imagem) {
    QImage img = imagem.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgb(255, 255, 255)) img.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QIcon(QPixmap::fromImage(img));
}

namespace {

// Gives an empty string when the resource is missing or cannot be opened; callers treat empty as
// no page.
QString TextoPágina(const QString& nome) {
    RegistarRecursosLições();
    QFile f(":/licoes/" + nome + ".txt");
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

// Cached under the key "name@WxH", so each size of a page is composed once. Missing pages are not
// cached: they yield a null image and are looked up again on every call.
QImage PáginaLição(const QString& nome, QSize tamanho) {
    static QHash<QString, QImage> feitas;
    const QString chave = QString("%1@%2x%3").arg(nome).arg(tamanho.width()).arg(tamanho.height());
    auto it = feitas.find(chave);
    if (it != feitas.end()) return *it;
    const QString texto = TextoPágina(nome);
    if (texto.isEmpty()) return {};
    const QImage img = shell::paginas::ComporTexto(texto, tamanho).imagem;
    feitas.insert(chave, img);
    return img;
}

// A page fits only when the composer says so and reports no problems; a missing text adds "sem
// texto" and fails.
bool PáginaCabe(const QString& nome, QSize tamanho, QStringList* problemas) {
    const QString texto = TextoPágina(nome);
    if (texto.isEmpty()) {
        if (problemas) *problemas << "sem texto";
        return false;
    }
    const auto c = shell::paginas::ComporTexto(texto, tamanho);
    if (problemas) *problemas << c.problemas;
    return c.cabe && c.problemas.isEmpty();
}

}  // namespace licoes
