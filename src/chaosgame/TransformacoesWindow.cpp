/*
 * Builds the transformations window: three icon buttons that each start a demonstration, one
 * explanation frame per demonstration, and the options frame. The icons and the frames' small
 * pictures come from Figura, which computes each demonstration's figure once without chance and
 * caches it. Enquadramento fits that figure into a square pixmap, and ImagemEquação draws each
 * map's equation. Demonstrar clears both pictures and shows only the demonstration's frame. It
 * then scales both pictures to the example's window, seeds the generator, plots every point into
 * both, and leaves the kept picture visible. Clearing through Serviços also hides the frames.
 */
#include "chaosgame/TransformacoesWindow.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <limits>

#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Twips.h"
#include "toolkit/core/Aleatorio.h"
#include "toolkit/core/Numeros.h"

using namespace plot;

namespace {

// Rebuilds a Qt colour from the three channels that Vermelho, Verde and Azul read out of the
// packed colour.
QColor Cor(CorRGB c) {
    return QColor(Vermelho(c), Verde(c), Azul(c));
}

// ---------------------------------------------------------------- pictures

// The figure of a demonstration without chance, as plotted (plot mapping
// applied), made once.
const std::vector<caos::Ponto>& Figura(const caos::Demonstração& d) {
    // One cache per demonstration, filled on first use and kept for the program's life, so
    // repeated icons and frames cost nothing.
    static std::vector<caos::Ponto> triângulo, árvore, folha;
    // Any demonstration that is neither the triangle nor the tree shares the leaf's cache.
    std::vector<caos::Ponto>& v = &d == &caos::DemoTriângulo ? triângulo
                                  : &d == &caos::DemoÁrvore  ? árvore
                                                             : folha;
    if (v.empty()) {
        const std::size_t n = d.Ramos().size();
        // Fewer maps allow a deeper recursion: three maps go to depth 8, four to depth 7, and any
        // other count to depth 6.
        const int profundidade = n == 3 ? 8 : n == 4 ? 7 : 6;
        v = caos::AtractorDeterminístico(d, profundidade);
    }
    return v;
}

// Fits the plotted figure into a square picture of `lado` pixels, keeping
// its proportions: (x, y) of the figure to a pixel.
struct Enquadramento {
    // esc is pixels per plotted unit, (cx, cy) is the centre of the figure's bounding box, and
    // lado is the picture's side in pixels.
    double esc = 1, cx = 0, cy = 0;
    int lado = 0;
    Enquadramento(const caos::Demonstração& d, const std::vector<caos::Ponto>& pts, int l)
        : lado(l) {
        // The box is taken over the plotted coordinates d.X and d.Y, the same ones Pôr uses, so
        // the fit matches what is drawn.
        double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
        for (const caos::Ponto& p : pts) {
            x0 = std::min(x0, static_cast<double>(d.X(p.x)));
            x1 = std::max(x1, static_cast<double>(d.X(p.x)));
            y0 = std::min(y0, static_cast<double>(d.Y(p.y)));
            y1 = std::max(y1, static_cast<double>(d.Y(p.y)));
        }
        // Scales the larger span to lado - 3 pixels. For lado 60, a span of 10 gives esc 5.7, and
        // the extremes land at 30 ± 28.5, inside pixels 1 to 58. The 1e-9 keeps the divisor
        // positive when every point coincides.
        esc = (l - 3) / std::max({x1 - x0, y1 - y0, 1e-9});
        cx = (x0 + x1) / 2;
        cy = (y0 + y1) / 2;
    }
    // Puts the box centre at the picture's centre and flips y, because pixel rows grow downward.
    // Points outside the square are dropped instead of being written out of bounds.
    void Pôr(QImage& img, const caos::Demonstração& d, caos::Ponto p, QRgb cor) const {
        const int px = static_cast<int>((d.X(p.x) - cx) * esc + lado / 2.0);
        const int py = static_cast<int>((cy - d.Y(p.y)) * esc + lado / 2.0);
        if (px >= 0 && py >= 0 && px < lado && py < lado) img.setPixel(px, py, cor);
    }
};

// The whole figure in one colour; with a branch, the figure in grey and the
// part that the branch's map makes of it in the map's colour.
QPixmap ImagemFigura(const caos::Demonstração& d, int lado, int ramo, CorRGB cor) {
    // The same cached points are used for the fit and for the map's images. Each map sends the
    // figure into a part of itself, so the coloured part stays inside the same frame.
    const std::vector<caos::Ponto>& pts = Figura(d);
    const Enquadramento e(d, pts, lado);
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(Qt::white);
    // With no branch (ramo < 0) the figure is drawn in `cor`. Otherwise it is drawn in grey first,
    // so the branch's part painted over it stands out.
    const QRgb todo = ramo < 0 ? Cor(cor).rgb() : qRgb(170, 170, 170);
    for (const caos::Ponto& p : pts) e.Pôr(img, d, p, todo);
    if (ramo >= 0) {
        const auto i = static_cast<std::size_t>(ramo);
        const QRgb parte = Cor(d.cores[i]).rgb();
        // Each cached point is pushed through the branch's map, which draws the part of the figure
        // that this map produces.
        for (const caos::Ponto& p : pts) e.Pôr(img, d, caos::Aplicar(d.Ramos()[i], p), parte);
    }
    return QPixmap::fromImage(img);
}

// The map's equation in blue: the matrix (a b / c d) on the column (x, y),
// plus the column (e, f).
QPixmap ImagemEquação(const ifs::TransformaçãoAfim& m) {
    auto t = [](double v) { return QString::fromStdString(tk::TextoNúmero(v)); };
    QFont fonte("MS Sans Serif");
    fonte.setPixelSize(12);
    const QFontMetrics fm(fonte);
    struct Coluna {
        QString cima, baixo;
    };
    // The columns run left to right (a over c), (b over d), (x over y), (e over f), so the top row
    // reads a b x e and the bottom row c d y f.
    const Coluna colunas[4] = {{t(m.a), t(m.c)}, {t(m.b), t(m.d)}, {"x", "y"}, {t(m.e), t(m.f)}};
    int larguras[4];
    // Each column is as wide as its wider entry, so the top and bottom entries are both centred in
    // the same slot.
    for (int i = 0; i < 4; ++i)
        larguras[i] =
            std::max(fm.horizontalAdvance(colunas[i].cima), fm.horizontalAdvance(colunas[i].baixo));
    const int folga = 6, parêntese = 5, mais = fm.horizontalAdvance(" + ");
    // Adds up three bracketed columns (two brackets and a gap each), the gap inside the matrix,
    // the four text widths, the plus sign, and margins of 2 and 8.
    int largura = 2 + (parêntese * 2 + folga) * 3 + larguras[0] + folga + larguras[1] +
                  larguras[2] + larguras[3] + mais + 8;
    // Keeps every equation picture between 132 and 225 pixels wide, so very short or very long
    // numbers don't change the frame's layout much.
    largura = std::clamp(largura, 132, 225);
    QPixmap pm(largura, 48);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setFont(fonte);
    const QColor azul(0, 0, 255);
    p.setPen(azul);
    // Draws a bracket pair at x0 and x1 from row 6 to row 42, with 3-pixel serifs turned inward at
    // both ends.
    auto parênteses = [&](int x0, int x1) {
        p.drawLine(x0, 6, x0, 42);
        p.drawLine(x0, 6, x0 + 3, 6);
        p.drawLine(x0, 42, x0 + 3, 42);
        p.drawLine(x1, 6, x1, 42);
        p.drawLine(x1, 6, x1 - 3, 6);
        p.drawLine(x1, 42, x1 - 3, 42);
    };
    // Draws two 16-pixel rows starting at 7 and 25, centred in width w, which fit inside the
    // brackets' 6 to 42.
    auto texto = [&](int x, int w, const QString& cima, const QString& baixo) {
        p.drawText(QRect(x, 7, w, 16), Qt::AlignCenter, cima);
        p.drawText(QRect(x, 25, w, 16), Qt::AlignCenter, baixo);
    };
    int x = 2;
    // The matrix.
    const int wMatriz = larguras[0] + folga + larguras[1];
    parênteses(x, x + wMatriz + parêntese * 2);
    texto(x + parêntese, larguras[0], colunas[0].cima, colunas[0].baixo);
    texto(x + parêntese + larguras[0] + folga, larguras[1], colunas[1].cima, colunas[1].baixo);
    // Only half the gap separates the matrix from the (x, y) column, which visually joins them as
    // a product.
    x += wMatriz + parêntese * 2 + folga / 2;
    // The column (x, y).
    parênteses(x, x + larguras[2] + parêntese * 2);
    texto(x + parêntese, larguras[2], colunas[2].cima, colunas[2].baixo);
    x += larguras[2] + parêntese * 2;
    // The plus is drawn at top 16, halfway between the two text rows.
    p.drawText(QRect(x, 16, mais, 16), Qt::AlignCenter, "+");
    x += mais;
    // The column (e, f).
    parênteses(x, x + larguras[3] + parêntese * 2);
    texto(x + parêntese, larguras[3], colunas[3].cima, colunas[3].baixo);
    return pm;
}

// ---------------------------------------------------------------- the explanation frames

struct Quadro {
    const char* nome;
    const char* legenda;
    const caos::Demonstração* demo;
    // Tops in the frame's units: the header row, the first map's row, and the step from one row to
    // the next.
    int topoCabeças;
    int topoPrimeira;
    int intervalo;
    // One row per entry. Row i shows Ramos()[i], so there must be no more entries than the
    // demonstration has maps.
    std::vector<const char*> probabilidades;
};

QGroupBox* NovoQuadro(QWidget& área, const Quadro& q) {
    // Every explanation frame takes the same place and size. Only one is shown at a time.
    QGroupBox* f = NovaMoldura(&área, q.nome, q.legenda, 9660, 1980, 5475, 6855);
    const QByteArray base = QByteArray(q.nome).mid(5);  // Triângulo, Folha, Árvore
    NovoRótulo(f, ("Cabeça1" + base).constData(), "Parte da imagem", 120, q.topoCabeças);
    NovoRótulo(f, ("Cabeça2" + base).constData(), "Transformação correspondente", 1440,
               q.topoCabeças);
    NovoRótulo(f, ("Cabeça3" + base).constData(), "Probab.", 4680, q.topoCabeças);
    for (std::size_t i = 0; i < q.probabilidades.size(); ++i) {
        // Example: the leaf's second row starts at 660 + 1 × 1540 = 2200.
        const int topo = q.topoPrimeira + static_cast<int>(i) * q.intervalo;
        // Child names end in the frame's base and a number starting at 1, so they are unique in
        // the window, e.g. ParteFolha2.
        const QByteArray n = base + QByteArray::number(static_cast<int>(i) + 1);
        const int ramo = static_cast<int>(i);
        auto* parte = new QLabel(f);
        parte->setObjectName(QString::fromUtf8("Parte" + n));
        // The part picture for map i is the 60-pixel figure in grey with that map's part in its
        // own colour.
        parte->setPixmap(ImagemFigura(*q.demo, 60, ramo, 0));
        tk::Colocar(parte, 240, topo, 900, 900);
        auto* equação = new QLabel(f);
        equação->setObjectName(QString::fromUtf8("Equação" + n));
        const QPixmap pm = ImagemEquação(q.demo->Ramos()[i].Mapa);
        equação->setPixmap(pm);
        // setGeometry takes pixels, so the position goes through tk::Px while the size is the
        // pixmap's own. The equation is set 90 below the row's top.
        equação->setGeometry(tk::Px(1380), tk::Px(topo + 90), pm.width(), pm.height());
        NovoRótulo(f, ("Probabilidade" + n).constData(), q.probabilidades[i], 4800, topo + 330);
    }
    return f;
}

QToolButton* BotãoDemonstração(QWidget* pai, const char* nome, int left, const char* dica,
                               const caos::Demonstração& d) {
    // Every demonstration button sits at top 480 in the images frame and differs only by its left
    // edge.
    QToolButton* b = NovoBotão(pai, nome, "", Ícone::Desenhar, left, 480, 615, 615, dica);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The icon is the whole cached figure at 31 pixels, drawn in Cores16[9].
    b->setIcon(QIcon(ImagemFigura(d, 31, -1, Cores16[9])));
    b->setIconSize(QSize(31, 31));
    return b;
}

}  // namespace

Form12::Form12() : shell::JanelaTopico(NomeJanela), Serviços(*this, Campos, ConfigTransformações) {
    // Clearing the drawing also hides the explanation of the demonstration that is no longer
    // shown.
    Serviços.AoApagar = [this] { EsconderQuadros(); };
}

void Form12::ConstruirControlos(QWidget& área) {
    NovoTítulo(&área, "Label1", "TRANSFORMAÇÕES", 180, 300, 9255, 495);

    Picture1 = new tk::PictureBox(&área, "Picture1");
    tk::Colocar(Picture1, 60, 1020, 9465, 9465);
    // At design the live picture is a small box elsewhere; the set-up lays
    // it over the kept one.
    Picture2 = new tk::PictureBox(&área, "Picture2");
    // Form_Load later moves it over Picture1, at the same place and size.
    tk::Colocar(Picture2, 60, 60, 615, 615);

    auto* f1 = NovaMoldura(&área, "Frame1", "Imagens", 9660, 120, 5475, 1395);
    TriânguloSpier = BotãoDemonstração(f1, "TriânguloSpier", 660, "Triângulo de Sierpinsky",
                                       caos::DemoTriângulo);
    Folha1 = BotãoDemonstração(f1, "Folha1", 2430, "Folha de pé", caos::DemoFolha);
    ÁrvorePrim = BotãoDemonstração(f1, "ÁrvorePrim", 4200, "Árvore na Primavera", caos::DemoÁrvore);

    // The frames are built hidden from the user's view by Form_Load. They all share one spot, and
    // Demonstrar shows only one.
    FrameTriângulo = NovoQuadro(área, {"FrameTriângulo",
                                       "Triângulo",
                                       &caos::DemoTriângulo,
                                       780,
                                       1140,
                                       1740,
                                       {"33%", "33%", "33%"}});
    FrameFolha = NovoQuadro(
        área, {"FrameFolha", "Folha", &caos::DemoFolha, 360, 660, 1540, {"1%", "85%", "7%", "7%"}});
    FrameÁrvore = NovoQuadro(área, {"FrameÁrvore",
                                    "Árvore",
                                    &caos::DemoÁrvore,
                                    360,
                                    660,
                                    1245,
                                    {"50%", "15%", "10%", "21%", "4%"}});

    auto* f19 = NovaMoldura(&área, "Frame19", "Opções", 9660, 9360, 5475, 1155);
    // Unlike the frames above it, the options frame has its caption in the plain face.
    Fonte(f19, "MS Sans Serif", 8.25, false);
    ApagarGráfico = NovoBotão(f19, "ApagarGráfico", "Apagar", Ícone::Apagar, 300, 330, 675, 675,
                              "Apagar a janela de desenho.");
    CopiarGráfico = NovoBotão(f19, "CopiarGráfico", "Copiar", Ícone::Copiar, 3540, 330, 675, 675,
                              "Copiar o gráfico para outra aplicação.");
    GuardarGráfico = NovoBotão(f19, "GuardarGráfico", "Guardar", Ícone::Guardar, 4500, 330, 675,
                               675, "Guardar como imagem .bmp o gráfico da função.");

    CommonDialog1 = new tk::CommonDialog(&área, "CommonDialog1");
    CommonDialog2 = new tk::CommonDialog(&área, "CommonDialog2");

    // Hands the pictures and the save dialog to the shared services. This must come after they are
    // created.
    Serviços.Ligar({.Picture1 = Picture1, .Picture2 = Picture2, .DiálogoGuardar = CommonDialog1});

    QObject::connect(TriânguloSpier, &QAbstractButton::clicked, [this] { TriânguloSpier_Click(); });
    QObject::connect(Folha1, &QAbstractButton::clicked, [this] { Folha1_Click(); });
    QObject::connect(ÁrvorePrim, &QAbstractButton::clicked, [this] { ÁrvorePrim_Click(); });
    QObject::connect(ApagarGráfico, &QAbstractButton::clicked, [this] { ApagarGráfico_Click(); });
    QObject::connect(CopiarGráfico, &QAbstractButton::clicked, [this] { CopiarGráfico_Click(); });
    QObject::connect(GuardarGráfico, &QAbstractButton::clicked, [this] { GuardarGráfico_Click(); });
}

void Form12::Form_Load() {
    tk::Colocar(Picture1, 60, 1020, 9465, 9465);
    tk::Colocar(Picture2, 60, 1020, 9465, 9465);
    // Pixel scale until a demonstration sets its own scale on both pictures.
    Picture1->ScaleMode(tk::EscalaPixels);
    // The image colour and background colour start from the dialogs' colours, so later picks
    // through the dialogs stay in step.
    CommonDialog1->Color = Cores16[9];
    CommonDialog2->Color = Cores16[15];
    Picture1->BackColor(CommonDialog2->Color);
    Picture1->ForeColor(CommonDialog1->Color);
    // Only Picture1 keeps its drawing. Picture2 is shown while points are plotted, and Picture1
    // replaces it once the figure is complete.
    Picture1->AutoRedraw(true);
    Picture2->AutoRedraw(false);
    Picture2->show();
    Picture1->hide();
    // Puts every frame at the shared spot, then hides all of them until a demonstration shows its
    // own.
    for (QGroupBox* f : {FrameTriângulo.data(), FrameFolha.data(), FrameÁrvore.data()})
        f->move(tk::Px(9660), tk::Px(1980));
    EsconderQuadros();
}

void Form12::EsconderQuadros() {
    // The null check lets it run from AoApagar even when a frame does not exist.
    for (QGroupBox* f : {FrameFolha.data(), FrameTriângulo.data(), FrameÁrvore.data()})
        if (f) f->hide();
}

void Form12::Demonstrar(const caos::Demonstração& d, QGroupBox* quadro, bool triângulo) {
    tk::PictureBox& p1 = *Picture1;
    tk::PictureBox& p2 = *Picture2;
    // Clears both pictures, so a new demonstration never draws over the last one in either.
    p1.Cls();
    p2.Cls();
    EsconderQuadros();
    quadro->show();
    p1.setCursor(Qt::WaitCursor);
    const ifs::Janela& j = d.exemplo.Janela;
    p1.Scale(j.X1, j.Y1, j.X2, j.Y2);
    // Only the triangle demonstration puts the wait cursor on the live picture.
    if (triângulo) p2.setCursor(Qt::WaitCursor);
    // Both pictures get the same scale, so each point lands on the same pixel in both.
    p2.Scale(j.X1, j.Y1, j.X2, j.Y2);
    p2.show();
    p1.hide();

    // A timer seed gives a different run each time; otherwise the generator's own default seeding
    // is used.
    if (d.exemplo.Semente == ifs::Semente::Temporizador)
        tk::Randomize(ifs::SegundosDesdeMeiaNoite());
    else
        tk::Randomize();
    // The 50000 points take a few milliseconds: the figure is complete
    // before the live picture could be painted twice.
    caos::IterarDemonstração(
        d, [] { return tk::Rnd(); },
        [&](float X, float Y, CorRGB cor) {
            // Every point goes to both pictures: the live one to be seen now, the kept one to
            // survive repaints.
            p1.PSet(X, Y, cor);
            p2.PSet(X, Y, cor);
        });

    // Swaps in the kept picture, which holds the full figure.
    p1.show();
    p2.hide();
    p1.unsetCursor();
    p2.unsetCursor();
}
