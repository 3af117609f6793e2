#include "shell/Miniaturas.h"

#include <QHash>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>

#include "complexdynamics/EscapeTime.h"
#include "newton/Newton.h"
#include "shell/MiniaturasCalculo.h"

namespace shell {
namespace {

using namespace miniaturas;

// The escape count of z -> z² + c from z = (zr, zi), or -1 for a point that
// is still bounded at the limit.
int Fuga(double zr, double zi, double cr, double ci, int limite) {
    const int n =
        dinamica::ContagemEscape(dinamica::VarianteMandel::Normal, zr, zi, cr, ci, limite);
    return n == limite ? -1 : n;
}

// ---- colours -------------------------------------------------------------

struct Paragem {
    double t;
    int r, g, b;
};

// The colour at t (0 to 1, clamped) of a gradient through the stops.
QRgb Degradê(std::span<const Paragem> paragens, double t) {
    t = std::clamp(t, paragens.front().t, paragens.back().t);
    size_t i = 1;
    while (i + 1 < paragens.size() && paragens[i].t < t) ++i;
    const Paragem& a = paragens[i - 1];
    const Paragem& b = paragens[i];
    const double u = b.t > a.t ? (t - a.t) / (b.t - a.t) : 0;
    auto mistura = [u](int p, int q) { return int(std::lround(p + (q - p) * u)); };
    return qRgb(mistura(a.r, b.r), mistura(a.g, b.g), mistura(a.b, b.b));
}

// ---- pixel pictures --------------------------------------------------------

// How a window about the origin's axis or centre repeats itself, so that only
// its upper half is computed.
enum class Simetria {
    Nenhuma,
    EixoX,   // mirrored in the x axis (a real c, coloured by counts alone)
    Central  // the same turned half a turn about the window's centre
};

// A picture of 120 x 120 pixels over the world window [x0, x1] x [y0, y1]
// (y up), each pixel the mean of 2 x 2 samples of `cor`. A symmetric window
// must be centred on its axis or centre.
template <class Cor>
QImage Amostrar(double x0, double x1, double y0, double y1, Simetria simetria, Cor cor) {
    constexpr int lado = 120, ss = 2;
    QImage img(lado, lado, QImage::Format_RGB32);
    const double dx = (x1 - x0) / (lado * ss), dy = (y1 - y0) / (lado * ss);
    const int linhas = simetria == Simetria::Nenhuma ? lado : lado / 2;
    for (int py = 0; py < linhas; ++py) {
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < lado; ++px) {
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    const QRgb c =
                        cor(x0 + (px * ss + sx + 0.5) * dx, y1 - (py * ss + sy + 0.5) * dy);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            linha[px] = qRgb(r / (ss * ss), g / (ss * ss), b / (ss * ss));
        }
    }
    for (int py = linhas; py < lado; ++py) {
        const auto* origem = reinterpret_cast<const QRgb*>(img.constScanLine(lado - 1 - py));
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < lado; ++px)
            linha[px] = origem[simetria == Simetria::Central ? lado - 1 - px : px];
    }
    return img;
}

// ---- line pictures ---------------------------------------------------------

QImage Tela(int w, int h, QColor fundo) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fundo);
    return img;
}

// Maps world points into a w x h picture with a margin, keeping the aspect
// and centring the figure; y grows upward in the world.
struct Enquadramento {
    double escala, ox, oy;
    int h;
    QPointF operator()(double x, double y) const {
        return {ox + x * escala, h - (oy + y * escala)};
    }
};

Enquadramento Enquadrar(double xmin, double xmax, double ymin, double ymax, int w, int h,
                        double margem) {
    const double lx = std::max(xmax - xmin, 1e-12), ly = std::max(ymax - ymin, 1e-12);
    const double escala = std::min((w - 2 * margem) / lx, (h - 2 * margem) / ly);
    return {escala, (w - lx * escala) / 2 - xmin * escala, (h - ly * escala) / 2 - ymin * escala,
            h};
}

template <class Pontos, class X, class Y>
Enquadramento EnquadrarPontos(const Pontos& pontos, X fx, Y fy, int w, int h, double margem) {
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (const auto& p : pontos) {
        xmin = std::min(xmin, fx(p));
        xmax = std::max(xmax, fx(p));
        ymin = std::min(ymin, fy(p));
        ymax = std::max(ymax, fy(p));
    }
    return Enquadrar(xmin, xmax, ymin, ymax, w, h, margem);
}

// ---- the fourteen pictures -------------------------------------------------

// A stretch of the Mandelbrot set's boundary by the small copy on the main
// antenna, in blues on dark blue.
QImage MandelbrotAzul() {
    static constexpr Paragem azuis[] = {
        {0.0, 0, 0, 60},     {0.3, 0, 10, 120},    {0.55, 0, 60, 210},
        {0.8, 90, 170, 255}, {1.0, 230, 245, 255},
    };
    return Amostrar(-1.7930, -1.7230, -0.035, 0.035, Simetria::EixoX, [](double x, double y) {
        const double n = Fuga(0, 0, x, y, 600);
        if (n < 0) return qRgb(0, 0, 40);
        return Degradê(azuis, std::log(n / 14) / std::log(300.0 / 14));
    });
}

// Filaments of the Mandelbrot set in red, orange and yellow on dark red.
QImage MandelbrotFogo() {
    static constexpr Paragem fogo[] = {
        {0.0, 70, 0, 0},    {0.35, 120, 0, 0},   {0.6, 220, 30, 0},
        {0.8, 255, 150, 0}, {1.0, 255, 250, 90},
    };
    return Amostrar(-0.2000, 0.0000, 0.92, 1.12, Simetria::Nenhuma, [](double x, double y) {
        const double n = Fuga(0, 0, x, y, 400);
        if (n < 0) return qRgb(255, 250, 90);
        return Degradê(fogo, std::log(n / 4) / std::log(150.0 / 4));
    });
}

// The turtle's segments in blue on white; a pen width of 0 draws crisp
// one-pixel lines, as a curve on a square grid wants.
QImage DesenhoTartaruga(const std::vector<Segmento>& s, double largura, double margem) {
    QImage img = Tela(120, 120, Qt::white);
    std::vector<Ponto2> pontos;
    for (const Segmento& g : s) {
        pontos.push_back(g.a);
        pontos.push_back(g.b);
    }
    const Enquadramento e = EnquadrarPontos(
        pontos, [](const Ponto2& p) { return p.x; }, [](const Ponto2& p) { return p.y; }, 120, 120,
        margem);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, largura > 0);
    p.setPen(QPen(QColor(0, 0, 255), largura, Qt::SolidLine, Qt::RoundCap));
    for (const Segmento& g : s) p.drawLine(e(g.a.x, g.a.y), e(g.b.x, g.b.y));
    return img;
}

// A branching plant stem.
QImage Planta() {
    const std::string palavra = Reescrever("F", "F[+F]F[-F]F", 4);
    return DesenhoTartaruga(Tartaruga(palavra, 25.7, 90), 0.7, 4);
}

// A square curve of nested squares.
QImage CurvaQuadrada() {
    const std::string palavra = Reescrever("F-F-F-F", "FF-F-F-F-FF", 3);
    return DesenhoTartaruga(Tartaruga(palavra, 90, 0), 0, 6);
}

// A filled, branching Julia set in blue on yellow.
QImage JuliaRamificado() {
    return Amostrar(-1.55, 1.55, -1.55, 1.55, Simetria::Central, [](double x, double y) {
        const double n = Fuga(x, y, -0.123, 0.745, 300);
        if (n < 0) return qRgb(0, 0, 200);
        static constexpr Paragem amarelo[] = {
            {0.0, 255, 255, 0}, {0.6, 255, 240, 60}, {1.0, 120, 140, 200}};
        return Degradê(amarelo, std::log(n) / std::log(80.0));
    });
}

// A many-coloured detail of petal shapes: the Julia set of z² - 3/4 about
// its parabolic fixed point -1/2, each pixel coloured by the steps its orbit
// takes to escape or to come near that point, five bright colours in turn.
QImage Pétalas() {
    static constexpr QRgb cores[] = {qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(255, 0, 0),
                                     qRgb(255, 255, 0), qRgb(0, 255, 0)};
    constexpr int limite = 400;
    return Amostrar(-0.9, -0.1, -0.4, 0.4, Simetria::EixoX, [](double x, double y) {
        const int n = PassosAtéPonto(x, y, -0.75, 0, -0.5, 0, 0.06, limite);
        return n == limite ? qRgb(0, 0, 0) : cores[n % 5];
    });
}

// A flow's path seen through `vista` (a point to the picture's plane).
QImage Fluxo(const std::vector<Ponto3>& pontos, Ponto2 (*vista)(const Ponto3&), QColor fundo,
             QColor cor, double largura) {
    QImage img = Tela(120, 120, fundo);
    std::vector<Ponto2> planos;
    planos.reserve(pontos.size());
    for (const Ponto3& q : pontos) planos.push_back(vista(q));
    const Enquadramento e = EnquadrarPontos(
        planos, [](const Ponto2& p) { return p.x; }, [](const Ponto2& p) { return p.y; }, 120, 120,
        5);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(cor, largura));
    QPolygonF linha;
    for (const Ponto2& q : planos) linha << e(q.x, q.y);
    p.drawPolyline(linha);
    return img;
}

// The two-winged Lorenz attractor seen along y, pale yellow on black.
QImage AtractorLorenz() {
    return Fluxo(
        Lorenz(10, 28, 8.0 / 3, {1, 1, 1}, 0.01, 500, 4000),
        [](const Ponto3& p) {
            return Ponto2{p.x, p.z};
        },
        Qt::black, QColor(255, 255, 170), 0.5);
}

// The Rössler attractor seen from above and a little to the side, so that
// its fold shows; blue on yellow.
QImage AtractorRossler() {
    return Fluxo(
        Rossler(0.2, 0.2, 5.7, {1, 1, 0}, 0.02, 2000, 6000),
        [](const Ponto3& p) {
            const double c = std::cos(0.6), s = std::sin(0.6);
            return Ponto2{p.x * c - p.y * s, 0.45 * (p.x * s + p.y * c) + 0.55 * p.z};
        },
        QColor(255, 255, 0), QColor(0, 0, 255), 0.5);
}

// Four cubes cut into 1, 8, 27 and 64 smaller cubes, in oblique projection.
QImage Cubos() {
    QImage img = Tela(120, 112, Qt::white);
    QPainter p(&img);
    p.setPen(QColor(0, 0, 255));
    const double lado = 36, fuga = 14;  // front side and depth offset
    const QPointF origens[] = {{6, 8}, {66, 8}, {6, 62}, {66, 62}};
    for (int k = 0; k < 4; ++k) {
        const int n = k + 1;
        const QPointF o = origens[k] + QPointF(0, fuga);  // top-left of the front face
        const QPointF d(fuga, -fuga);                     // depth
        // front face
        for (int i = 0; i <= n; ++i) {
            const double t = lado * i / n;
            p.drawLine(o + QPointF(t, 0), o + QPointF(t, lado));
            p.drawLine(o + QPointF(0, t), o + QPointF(lado, t));
        }
        // top face
        for (int i = 0; i <= n; ++i) {
            const double t = lado * i / n;
            p.drawLine(o + QPointF(t, 0), o + QPointF(t, 0) + d);
            p.drawLine(o + d * (double(i) / n), o + d * (double(i) / n) + QPointF(lado, 0));
        }
        // right face
        for (int i = 0; i <= n; ++i) {
            const double t = lado * i / n;
            p.drawLine(o + QPointF(lado, t), o + QPointF(lado, t) + d);
            const QPointF q = o + QPointF(lado, 0) + d * (double(i) / n);
            p.drawLine(q, q + QPointF(0, lado));
        }
    }
    return img;
}

// The first four stages of the box fractal: each square keeps its four
// corner ninths and its centre.
QImage FractalCaixa() {
    QImage img = Tela(120, 113, Qt::white);
    QPainter p(&img);
    const QColor azul(0, 0, 255);
    const double lado = 54;
    const QPointF origens[] = {{4, 2}, {62, 2}, {4, 58}, {62, 58}};
    std::function<void(double, double, double, int)> caixa = [&](double x, double y, double l,
                                                                 int nível) {
        if (nível == 0) {
            p.fillRect(QRectF(x, y, l, l), azul);
            return;
        }
        const double t = l / 3;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if ((i + j) % 2 == 0) caixa(x + i * t, y + j * t, t, nível - 1);
    };
    for (int k = 0; k < 4; ++k) caixa(origens[k].x(), origens[k].y(), lado, k);
    return img;
}

QImage Nuvem(const std::vector<Ponto2>& pontos, QColor cor, double margem) {
    QImage img = Tela(120, 120, Qt::white);
    const Enquadramento e = EnquadrarPontos(
        pontos, [](const Ponto2& p) { return p.x; }, [](const Ponto2& p) { return p.y; }, 120, 120,
        margem);
    const QRgb c = cor.rgb();
    for (const Ponto2& q : pontos) {
        const QPointF s = e(q.x, q.y);
        const int px = int(s.x()), py = int(s.y());
        if (px >= 0 && px < 120 && py >= 0 && py < 120) img.setPixel(px, py, c);
    }
    return img;
}

// A tree drawn by random iteration of five maps.
QImage ÁrvoreIFS() {
    static constexpr Afim mapas[] = {
        {0.195, -0.488, 0.344, 0.443, 0.4431, 0.2452, 0.25},
        {0.462, 0.414, -0.252, 0.361, 0.2511, 0.5692, 0.25},
        {-0.058, -0.07, 0.453, -0.111, 0.5976, 0.0969, 0.2},
        {-0.035, 0.07, -0.469, -0.022, 0.4884, 0.5069, 0.2},
        {-0.637, 0.0, 0.0, 0.501, 0.8562, 0.2513, 0.1},
    };
    return Nuvem(IteraçãoAleatória(mapas, 14000, 7), QColor(0, 0, 255), 4);
}

// A pentagon of pentagons: five copies scaled by (3 - sqrt 5) / 2 at the
// corners, four levels deep.
QImage PentágonoDePentágonos() {
    QImage img = Tela(120, 120, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    const double razão = (3 - std::sqrt(5.0)) / 2;
    auto vértice = [](int k) {
        const double a = std::numbers::pi / 2 + 2 * std::numbers::pi * k / 5;
        return QPointF(std::cos(a), -std::sin(a));
    };
    std::function<void(QPointF, double, int)> pentágono = [&](QPointF c, double r, int nível) {
        if (nível == 0) {
            QPolygonF poli;
            for (int k = 0; k < 5; ++k) poli << c + vértice(k) * r;
            p.drawPolygon(poli);
            return;
        }
        for (int k = 0; k < 5; ++k)
            pentágono(c + vértice(k) * (r * (1 - razão)), r * razão, nível - 1);
    };
    pentágono({60, 63}, 58, 4);
    return img;
}

// Newton's steps for z^n - 1 from (x, y), and the root (0 to n - 1, the
// root k at angle 2 pi k / n) nearest to where they ended.
struct PassosNewton {
    int passos, raiz;
};
PassosNewton Newton(double x, double y, int n) {
    newton::PassoNewton passo;
    newton::EstadoDesenho estado;
    const int passos = newton::PassosNoPonto(passo, estado, x, y, n);
    const int raiz =
        int(std::lround(std::atan2(estado.zy, estado.zx) * n / (2 * std::numbers::pi)));
    return {passos, ((raiz % n) + n) % n};
}

// Newton's method for z^5 - 1: the slow points make stars, red and yellow on
// dark red.
QImage NewtonEstrelas() {
    static constexpr Paragem fogo[] = {
        {0.0, 110, 0, 0}, {0.35, 200, 0, 0}, {0.6, 255, 90, 0}, {1.0, 255, 255, 60}};
    return Amostrar(-1.6, 1.6, -1.6, 1.6, Simetria::EixoX, [](double x, double y) {
        return Degradê(fogo, (Newton(x, y, 5).passos - 1) / 14.0);
    });
}

// Newton's method for z^3 - 1 near the origin: the basins in blue, cyan and
// green around the star of slow points, red and yellow.
QImage NewtonBacias() {
    static constexpr QRgb raízes[] = {qRgb(0, 60, 255), qRgb(0, 220, 230), qRgb(0, 190, 60)};
    static constexpr Paragem estrela[] = {{0.0, 230, 0, 0}, {1.0, 255, 255, 0}};
    return Amostrar(-1.0, 1.0, -1.0, 1.0, Simetria::Nenhuma, [](double x, double y) {
        const PassosNewton r = Newton(x, y, 3);
        if (r.passos > 8) return Degradê(estrela, (r.passos - 8) / 8.0);
        const QRgb c = raízes[r.raiz];
        const double luz = 1.0 - 0.07 * (r.passos + 1);
        return qRgb(int(qRed(c) * luz), int(qGreen(c) * luz), int(qBlue(c) * luz));
    });
}

}  // namespace

QImage DesenharMiniatura(const QString& nome) {
    static const QHash<QString, QImage (*)()> desenhos = {
        {"Image2", MandelbrotAzul},   {"Image3", MandelbrotFogo},
        {"Image15", Planta},          {"Image18", CurvaQuadrada},
        {"Image10", JuliaRamificado}, {"Image13", Pétalas},
        {"Image22", AtractorLorenz},  {"Image23", AtractorRossler},
        {"Image19", Cubos},           {"Image21", FractalCaixa},
        {"Image4", ÁrvoreIFS},        {"Image5", PentágonoDePentágonos},
        {"Image6", NewtonEstrelas},   {"Image9", NewtonBacias},
    };
    const auto d = desenhos.find(nome);
    return d == desenhos.end() ? QImage() : d.value()();
}

QPixmap MiniaturaTópico(const QString& nome) {
    // Images, not pixmaps, are kept: they need no window system, so the cache
    // can outlive the application object at exit.
    static QHash<QString, QImage> guardadas;
    auto g = guardadas.find(nome);
    if (g == guardadas.end()) g = guardadas.insert(nome, DesenharMiniatura(nome));
    return QPixmap::fromImage(g.value());
}

}  // namespace shell
