// The Mandelbrot window end to end: a press of " Desenhar" through the limits
// reader, the colour table and the scan to the finished picture, the variant
// options and their presets, the colouring modes, and what a drawing sees of
// the controls changed while it yields.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "GuiTest.h"
#include "RatoTest.h"
#include "complexdynamics/EscapeTime.h"
#include "complexdynamics/MandelbrotWindow.h"
#include "palettes/Paletas.h"
#include "toolkit/core/Numeros.h"

using dinamica::VarianteMandel;

namespace {

// The default area: 627 x 627 pixels inside, so the scan runs over the
// column and row indices 0 to 627 and row index y is plotted at pixel row 627 - y.
constexpr int W = 627, H = 627;

Form2& Abrir() {
    Form2& f = tk::Janela<Form2>();
    f.Show();
    gui::Eventos();
    return f;
}

void Desenhar(Form2& f) {
    f.DesenharMandelbrot->click();
}

// Runs `acção` at the first yield of the next drawing.
void NaPrimeiraPausa(std::function<void()> acção) {
    QTimer::singleShot(0, std::move(acção));
}

// Colour of the point of column x, row index y, as the picture holds it.
CorRGB CorNoPonto(const QImage& img, int x, int y, int altura = H) {
    return tk::DePixel(img.pixel(x, altura - y));
}

// Escaping counts of the default picture (z^2 + c, -1.6 to 0.6 by -1.3 to
// 1.3, count 150) at column x, row index y; 150 is a point of the set.
struct PixelConhecido {
    int x, y, n;
};
constexpr PixelConhecido PixelsPadrão[] = {
    {313, 313, 150}, {455, 313, 150}, {300, 400, 150}, {600, 100, 3},  {200, 500, 4},
    {74, 287, 12},   {74, 328, 98},   {259, 205, 34},  {148, 246, 18},
};

// The point c of column x, row index y over the given limits and area, as
// the scan spaces them.
double Cr(double xMín, double xMáx, int x, int largura = W) {
    return xMín + x * (xMáx - xMín) / (largura - 1);
}
double Ci(double yMín, double yMáx, int y, int altura = H) {
    return yMín + y * (yMáx - yMín) / (altura - 1);
}

bool TodaDaCor(const QImage& img, CorRGB cor) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (tk::DePixel(img.pixel(x, y)) != cor) return false;
    return true;
}

}  // namespace

TEST(Mandelbrot, DesenhoPadrãoEEstadoFinal) {
    Form2& f = Abrir();
    EXPECT_TRUE(f.MandelNormal->isChecked());
    EXPECT_TRUE(f.CorFogo->isChecked());

    // While the scan runs: hourglass, the four buttons locked, the rest live.
    bool visto = false;
    NaPrimeiraPausa([&] {
        visto = true;
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        for (QAbstractButton* b : {f.DesenharMandelbrot.data(), f.ApagarGráfico.data(),
                                   f.CopiarGráfico.data(), f.GuardarGráfico.data()})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(f.Command8->isEnabled());
        EXPECT_TRUE(f.MandelCubo->isEnabled());
        EXPECT_EQ(f.LimitesVálidos, tk::True);
        EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaPixels);
    });
    Desenhar(f);
    ASSERT_TRUE(visto);
    EXPECT_TRUE(gui::Mensagens().empty());

    EXPECT_EQ(f.LarguraEscala, 627.0f);
    EXPECT_EQ(f.AlturaEscala, 627);
    const QImage img = f.Picture1->Image();
    ASSERT_EQ(img.size(), QSize(W, H));
    TabelaCores fogo;
    PaletaFogo(fogo);
    for (const PixelConhecido& p : PixelsPadrão)
        EXPECT_EQ(CorNoPonto(img, p.x, p.y), CorDaLinha(fogo, p.n == 150 ? 0 : p.n))
            << p.x << ", " << p.y;
    // A point of the set takes row 0 of Fogo: black.
    EXPECT_EQ(CorNoPonto(img, 313, 313), RGB(0, 0, 0));

    // The end: the limits' coordinates (Ymáx kept in single precision), the
    // zoom armed, the buttons back, the reading spent, the pointer back.
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaUtilizador);
    EXPECT_DOUBLE_EQ(f.Picture1->ScaleLeft(), -1.6);
    EXPECT_DOUBLE_EQ(f.Picture1->ScaleTop(), static_cast<double>(1.3f));
    EXPECT_DOUBLE_EQ(f.Picture1->ScaleWidth(), 0.6 - -1.6);
    EXPECT_DOUBLE_EQ(f.Picture1->ScaleHeight(), -1.3 - static_cast<double>(1.3f));
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
    EXPECT_EQ(f.LimitesVálidos, tk::False);
    for (QAbstractButton* b : {f.DesenharMandelbrot.data(), f.ApagarGráfico.data(),
                               f.CopiarGráfico.data(), f.GuardarGráfico.data()})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(f.LabelDimensãoJanela->text(), "628 x 628");

    // A second press without any change passes the reader again and draws
    // the same picture.
    Desenhar(f);
    EXPECT_TRUE(gui::Mensagens().empty());
    EXPECT_EQ(f.Picture1->Image(), img);
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
}

TEST(Mandelbrot, ModosDeColoração) {
    Form2& f = Abrir();
    const CorRGB interior = RGB(10, 200, 30), exterior = RGB(220, 5, 140);
    f.CommonDialog2->Color = interior;
    f.CommonDialog1->Color = exterior;

    // The three schemes besides Fogo fill the table from their own builder.
    const struct {
        QRadioButton* opção;
        void (*paleta)(TabelaCores&);
    } esquemas[] = {
        {f.CorAzul, PaletaAzul},
        {f.CorVermelho, PaletaVermelho},
        {f.CorMulticor, PaletaMulticor},
    };
    for (const auto& e : esquemas) {
        e.opção->click();
        Desenhar(f);
        TabelaCores t;
        e.paleta(t);
        const QImage img = f.Picture1->Image();
        for (const PixelConhecido& p : PixelsPadrão)
            EXPECT_EQ(CorNoPonto(img, p.x, p.y), CorDaLinha(t, p.n == 150 ? 0 : p.n))
                << e.opção->objectName().toStdString() << ' ' << p.x << ", " << p.y;
    }

    // Type 1: the interior colour at the limit, the position elsewhere (255, not 256).
    f.LinhasTipo1->click();
    Desenhar(f);
    QImage img = f.Picture1->Image();
    for (const PixelConhecido& p : PixelsPadrão)
        EXPECT_EQ(CorNoPonto(img, p.x, p.y),
                  p.n == 150 ? interior : RGB(p.x % 255, p.y % 255, (p.x + p.y) % 255))
            << "tipo 1 " << p.x << ", " << p.y;

    // Type 2: entry n mod 16 of the 16 colours, at the limit too (150 mod 16 = 6).
    f.LinhasTipo2->click();
    Desenhar(f);
    img = f.Picture1->Image();
    for (const PixelConhecido& p : PixelsPadrão)
        EXPECT_EQ(CorNoPonto(img, p.x, p.y), Cores16[static_cast<size_t>(p.n % 16)])
            << "tipo 2 " << p.x << ", " << p.y;
    EXPECT_EQ(CorNoPonto(img, 313, 313), Cores16[6]);

    // Without lines: the two chosen colours.
    f.SemLinhas->click();
    Desenhar(f);
    img = f.Picture1->Image();
    for (const PixelConhecido& p : PixelsPadrão)
        EXPECT_EQ(CorNoPonto(img, p.x, p.y), p.n == 150 ? interior : exterior)
            << "sem linhas " << p.x << ", " << p.y;
}

TEST(Mandelbrot, ComUmaSóIteraçãoTudoEstáNoLimite) {
    Form2& f = Abrir();
    f.MaxIterações->setText("1");
    Desenhar(f);
    EXPECT_TRUE(TodaDaCor(f.Picture1->Image(), RGB(0, 0, 0)));  // row 0 of Fogo
    f.LinhasTipo2->click();
    Desenhar(f);
    EXPECT_TRUE(TodaDaCor(f.Picture1->Image(), Cores16[1]));
    f.SemLinhas->click();
    Desenhar(f);
    EXPECT_TRUE(TodaDaCor(f.Picture1->Image(), f.CommonDialog2->Color));
}

TEST(Mandelbrot, VariantesEscrevemAsSuasPredefiniçõesEDesenhamOSeuMapa) {
    Form2& f = Abrir();
    Desenhar(f);
    const QImage anterior = f.Picture1->Image();

    const struct {
        QRadioButton* opção;
        VarianteMandel variante;
        const char *xMín, *xMáx, *yMín, *yMáx, *iterações;
    } variantes[] = {
        {f.MandelCubo, VarianteMandel::Cubo, "-1", "1", "-1.3", "1.3", "50"},
        {f.MandelQuarta, VarianteMandel::Quarta, "-1.3", "1", "-1.3", "1.3", "150"},
        {f.MandelConj, VarianteMandel::Conj, "-1.7", "1", "-1.3", "1.3", "50"},
        {f.MandelConjCubo, VarianteMandel::ConjCubo, "-1", "1", "-1.3", "1.3", "50"},
        {f.MandelConjQuarta, VarianteMandel::ConjQuarta, "-1.3", "1", "-1.3", "1.3", "50"},
        {f.MandelNormal, VarianteMandel::Normal, "-1.6", "0.6", "-1.3", "1.3", "150"},
    };

    // Choosing an option writes its presets and switches the area to pixels;
    // the picture and the zoom flag stay.
    f.MandelCubo->click();
    EXPECT_EQ(f.Picture1->Image(), anterior);
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaPixels);
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
    EXPECT_DOUBLE_EQ(f.LimiteXmín, -1.6);  // the limits are read by the next drawing

    f.LinhasTipo2->click();
    for (const auto& v : variantes) {
        SCOPED_TRACE(v.opção->objectName().toStdString());
        v.opção->click();
        EXPECT_EQ(f.Xmínimo->text(), v.xMín);
        EXPECT_EQ(f.Xmáximo->text(), v.xMáx);
        EXPECT_EQ(f.Ymínimo->text(), v.yMín);
        EXPECT_EQ(f.Ymáximo->text(), v.yMáx);
        EXPECT_EQ(f.MaxIterações->text(), v.iterações);

        // The next drawing is of this variant over these limits.
        Desenhar(f);
        const QImage img = f.Picture1->Image();
        const double xMín = tk::Val(v.xMín), xMáx = tk::Val(v.xMáx);
        // Ymáx is kept in single precision, and points on the real axis are
        // sensitive to its last bits: take the limits the drawing read.
        EXPECT_DOUBLE_EQ(f.LimiteYmín, tk::Val(v.yMín));
        EXPECT_FLOAT_EQ(static_cast<float>(f.LimiteYmáx), static_cast<float>(tk::Val(v.yMáx)));
        const int N = static_cast<int>(tk::Val(v.iterações));
        // Whole columns, so that a point plotted one row off shows.
        for (const int x : {0, 150, 313, 471, 626})
            for (int y = 1; y <= H; ++y) {
                const int n = dinamica::ContagemMandelbrot(v.variante, Cr(xMín, xMáx, x),
                                                           Ci(f.LimiteYmín, f.LimiteYmáx, y), N);
                ASSERT_EQ(CorNoPonto(img, x, y), Cores16[static_cast<size_t>(n % 16)])
                    << x << ", " << y;
            }
        EXPECT_DOUBLE_EQ(f.Picture1->ScaleLeft(), xMín);
    }
}

TEST(Mandelbrot, EntradaRecusadaDeixaAÁreaVazia) {
    Form2& f = Abrir();
    Desenhar(f);
    ASSERT_EQ(f.GráficoDesenhado, tk::True);

    const struct {
        QLineEdit* campo;
        const char* texto;
        const char* mensagem;
        const char* título;
    } recusas[] = {
        {f.Ymáximo, "  ", "São necessários todos os limites da janela de desenho.", "Quivanel"},
        {f.Xmáximo, "-2", "O valor de Xmáx deve ser maior que o de Xmín.",
         "Conjunto de Mandelbrot"},
        {f.MaxIterações, "257", "O número de iterações deve estar compreendido entre 1 e 256.",
         "Conjunto de Mandelbrot"},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.texto);
        const QString antes = r.campo->text();
        Desenhar(f);  // a good picture first
        r.campo->setText(r.texto);
        tk::EsquecerMensagens();
        Desenhar(f);
        ASSERT_EQ(gui::Mensagens().size(), 1u);
        EXPECT_EQ(gui::Mensagens()[0].texto, r.mensagem);
        EXPECT_EQ(gui::Mensagens()[0].título, r.título);
        EXPECT_TRUE(TodaDaCor(f.Picture1->Image(), RGB(255, 255, 255)));
        EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaPixels);
        EXPECT_EQ(f.GráficoDesenhado, tk::True);  // kept from the earlier picture
        EXPECT_EQ(f.LimitesVálidos, tk::False);
        EXPECT_TRUE(f.DesenharMandelbrot->isEnabled());
        EXPECT_TRUE(f.GuardarGráfico->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        r.campo->setText(antes);
    }
}

TEST(Mandelbrot, ZoomDepoisDoDesenhoDáOsLimitesDoDesenhoSeguinte) {
    Form2& f = Abrir();
    f.LinhasTipo2->click();
    Desenhar(f);
    gui::Arrastar(f.Picture1, 400, 120, 250, 300);
    const double xMín = tk::Val(f.Xmínimo->text().toStdString());
    const double xMáx = tk::Val(f.Xmáximo->text().toStdString());
    const double yMín = tk::Val(f.Ymínimo->text().toStdString());
    const double yMáx = tk::Val(f.Ymáximo->text().toStdString());
    // Pixel columns 250 and 400, rows 300 and 120 of the picture, in its limits.
    EXPECT_NEAR(xMín, -1.6 + 250 * 2.2 / 627, 0.005);
    EXPECT_NEAR(xMáx, -1.6 + 400 * 2.2 / 627, 0.005);
    EXPECT_NEAR(yMín, 1.3 - 300 * 2.6 / 627, 0.005);
    EXPECT_NEAR(yMáx, 1.3 - 120 * 2.6 / 627, 0.005);

    Desenhar(f);
    EXPECT_TRUE(gui::Mensagens().empty());
    EXPECT_DOUBLE_EQ(f.LimiteXmín, xMín);
    EXPECT_DOUBLE_EQ(f.LimiteXmáx, xMáx);
    EXPECT_DOUBLE_EQ(f.Picture1->ScaleLeft(), xMín);
    EXPECT_DOUBLE_EQ(f.Picture1->ScaleWidth(), xMáx - xMín);
    const QImage img = f.Picture1->Image();
    for (const int x : {0, 100, 313, 626})
        for (const int y : {1, 250, 500, 627}) {
            const int n = dinamica::ContagemMandelbrot(VarianteMandel::Normal, Cr(xMín, xMáx, x),
                                                       Ci(f.LimiteYmín, f.LimiteYmáx, y), 150);
            EXPECT_EQ(CorNoPonto(img, x, y), Cores16[static_cast<size_t>(n % 16)])
                << x << ", " << y;
        }
}

TEST(Mandelbrot, AÁreaRedimensionadaDáOTamanhoDoDesenho) {
    Form2& f = Abrir();
    f.HScroll1->setValue(3000);
    f.VScroll1->setValue(6000);
    f.LinhasTipo2->click();
    Desenhar(f);
    const int w = f.Picture1->LarguraInterior(), h = f.Picture1->AlturaInterior();
    EXPECT_EQ(f.LarguraEscala, static_cast<float>(w));
    EXPECT_EQ(f.AlturaEscala, h);
    const QImage img = f.Picture1->Image();
    ASSERT_EQ(img.size(), QSize(w, h));
    // Column W - 1 shows Xmáx itself; the top row Ymáx plus one step.
    for (const int x : {0, w / 2, w - 1})
        for (int y = 1; y <= h; ++y) {
            const int n = dinamica::ContagemMandelbrot(VarianteMandel::Normal, Cr(-1.6, 0.6, x, w),
                                                       Ci(f.LimiteYmín, f.LimiteYmáx, y, h), 150);
            EXPECT_EQ(CorNoPonto(img, x, y, h), Cores16[static_cast<size_t>(n % 16)])
                << x << ", " << y;
        }
}

TEST(Mandelbrot, OQueMudaDuranteODesenho) {
    Form2& f = Abrir();
    Desenhar(f);
    const QImage padrão = f.Picture1->Image();

    // A variant chosen while another draws: the running drawing goes on with
    // its own map and limits; the fields take the new presets at once, and
    // the new count (50) applies at once. A colouring mode chosen then
    // applies from the next point on.
    NaPrimeiraPausa([&] {
        f.MandelCubo->click();
        f.LinhasTipo2->click();
    });
    Desenhar(f);
    EXPECT_EQ(f.Xmínimo->text(), "-1");
    EXPECT_EQ(f.MaxIterações->text(), "50");
    QImage img = f.Picture1->Image();
    for (int y = 0; y < H; ++y)
        ASSERT_EQ(img.pixel(0, y), padrão.pixel(0, y)) << y;  // column 0: still Fogo
    for (const PixelConhecido& p : PixelsPadrão)
        EXPECT_EQ(CorNoPonto(img, p.x, p.y), Cores16[static_cast<size_t>(std::min(p.n, 50) % 16)])
            << p.x << ", " << p.y;
    EXPECT_DOUBLE_EQ(f.Picture1->ScaleLeft(), -1.6);
    EXPECT_EQ(f.GráficoDesenhado, tk::True);

    // The count typed during a drawing applies from then on while it is a
    // whole number from 1 to 256; other texts leave the last such value.
    f.MandelNormal->click();
    f.CorFogo->click();
    NaPrimeiraPausa([&] {
        f.MaxIterações->setText("20");
        f.MaxIterações->setText("300");
        f.MaxIterações->setText("12.5");
        f.MaxIterações->setText("abc");
        f.MaxIterações->setText("0");
    });
    Desenhar(f);
    EXPECT_TRUE(gui::Mensagens().empty());
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
    EXPECT_TRUE(f.DesenharMandelbrot->isEnabled());
    img = f.Picture1->Image();
    TabelaCores fogo;
    PaletaFogo(fogo);
    for (const PixelConhecido& p : PixelsPadrão)
        EXPECT_EQ(CorNoPonto(img, p.x, p.y), CorDaLinha(fogo, p.n >= 20 ? 0 : p.n))
            << p.x << ", " << p.y;
    // The next drawing checks the field again and refuses it.
    Desenhar(f);
    ASSERT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(gui::Mensagens()[0].texto,
              "O número de iterações deve estar compreendido entre 1 e 256.");
}

TEST(Mandelbrot, FecharAJanelaDuranteODesenhoPára) {
    Form2& f = Abrir();
    NaPrimeiraPausa([] { gui::Escolher("Form2", "FecharPágina"); });
    Desenhar(f);
    // The window was unloaded and made again hidden from its design; the
    // drawing stopped at once, so it neither finished in the old design nor
    // marked the new one as drawn.
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.GráficoDesenhado, tk::False);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    gui::Eventos();
    EXPECT_TRUE(TodaDaCor(f.Picture1->Image(), RGB(255, 255, 255)));
    EXPECT_TRUE(f.DesenharMandelbrot->isEnabled());
    // Shown again, it draws to the end.
    Abrir();
    Desenhar(f);
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
    EXPECT_TRUE(f.DesenharMandelbrot->isEnabled());
}
