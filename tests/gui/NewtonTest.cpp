// The Newton window: its controls, the two drawings through the real window
// (pixels against the computation without a window), the colour options,
// the exponent checks, and what happens while a drawing yields.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <numbers>

#include "GuiTest.h"
#include "newton/NewtonWindow.h"
#include "palettes/Paletas.h"

namespace {

using newton::ModoCor;

Form7& Abrir() {
    Form7& f = tk::Janela<Form7>();
    f.Show();
    gui::Eventos();
    return f;
}

// A smaller area (196 x 196 pixels inside) keeps the drawings quick.
Form7& AbrirPequena() {
    Form7& f = Abrir();
    f.HScroll1->setValue(3000);
    f.VScroll1->setValue(3000);
    return f;
}

QRadioButton* Opção(Form7& f, ModoCor m) {
    return f.Cores[static_cast<size_t>(m)];
}

// The picture the computation without a window gives for the window's area.
std::vector<CorRGB> Esperado(const Form7& f, ModoCor modo, double n = 3,
                             newton::Limites limites = {},
                             const newton::Inversão* inversão = nullptr) {
    newton::Desenho d;
    d.limites = limites;
    d.W = f.Picture1->LarguraInterior();
    d.H = f.Picture1->AlturaInterior();
    d.n = n;
    d.modo = modo;
    d.inversão = inversão;
    return newton::CalcularDesenho(d);
}

CorRGB Pixel(const QImage& img, int x, int y) {
    return tk::DePixel(img.pixel(x, y));
}

// Columns [de, até) of the area's image against a picture computed without
// the window; the number of pixels that differ.
int Diferenças(const QImage& img, const std::vector<CorRGB>& esperado, int de = 0,
               int até = 1 << 30) {
    const int largura = img.width() + 1;
    int diferentes = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = std::max(de, 0); x < std::min(até, img.width()); ++x)
            if (Pixel(img, x, y) != esperado[static_cast<size_t>(y) * largura + x]) ++diferentes;
    return diferentes;
}

bool Branca(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

// Runs `acção` at the first yield of the drawing that `clique` starts, that
// is after its first column.
void NaPrimeiraPausa(const std::function<void()>& acção, const std::function<void()>& clique) {
    bool feito = false;
    QTimer::singleShot(0, [&] {
        feito = true;
        acção();
    });
    clique();
    EXPECT_TRUE(feito);
}

}  // namespace

TEST(Newton, ControlosDaJanela) {
    Form7& f = Abrir();
    const char* legendas[20] = {"Fogo",   "Azul",   "Vermelho",   "Roxo",   "Multicor",
                                "Fogo 1", "Azul 1", "Vermelho 1", "Roxo 1", "Multicolor 1",
                                "Fogo2",  "Azul 2", "Vermelho 2", "Roxo 2", "Multicolor 2",
                                "Cor 1",  "Cor 2",  "Cor 3",      "Cor 4",  "Cor 5"};
    for (size_t i = 0; i < 20; ++i) {
        auto* r = gui::Controlo<QRadioButton>(
            "Form7",
            QString::fromUtf8(newton::OpçõesCor[i].nome.data(), newton::OpçõesCor[i].nome.size()));
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->text(), QString::fromUtf8(legendas[i]));
        EXPECT_EQ(r->isChecked(), i == static_cast<size_t>(ModoCor::CorMulticor)) << i;
    }
    for (const char* nome : {"Newton", "Inversa"}) {
        auto* b = gui::Controlo<QToolButton>("Form7", nome);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), "Desenhar");
        EXPECT_EQ(b->toolTip(), "Desenha o fractal");
    }
    EXPECT_EQ(f.Yzero->text(), "0");
    EXPECT_EQ(f.Xzero->text(), "0");
    EXPECT_EQ(f.Factor->text(), "1");
    EXPECT_EQ(f.Factor->toolTip(), "Escreva aqui o valor da constante para a inversão.");
    EXPECT_EQ(f.Expoente->text(), "3");
    EXPECT_EQ(f.Expoente->toolTip(), "Escreva aqui o grau da equação.");
    // The left box of the centre is its ordinate: it comes first in the tab order.
    EXPECT_LT(f.Yzero->x(), f.Xzero->x());
    const auto seguinte = [](QWidget* w) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(seguinte(f.Yzero), f.Xzero.data());
    EXPECT_EQ(seguinte(f.Xzero), f.Factor.data());
    EXPECT_EQ(seguinte(f.Factor), f.Inversa.data());
    EXPECT_EQ(f.GráficoDesenhado, tk::False);
    EXPECT_EQ(f.LimitesVálidos, tk::False);
}

// The default picture at the design's size, and what the drawing leaves.
TEST(Newton, DesenhoPorOmissão) {
    Form7& f = Abrir();
    f.Newton->click();
    EXPECT_TRUE(gui::Mensagens().empty());
    EXPECT_EQ(f.LarguraEscala, 627);
    EXPECT_EQ(f.AlturaEscala, 627);
    const QImage img = f.Picture1->Image();
    ASSERT_EQ(img.size(), QSize(627, 627));
    EXPECT_EQ(Diferenças(img, Esperado(f, ModoCor::CorMulticor)), 0);

    EXPECT_EQ(f.GráficoDesenhado, tk::True);
    EXPECT_EQ(f.LimitesVálidos, tk::True);
    EXPECT_TRUE(f.Picture1->AutoRedraw());
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaUtilizador);
    EXPECT_EQ(f.Picture1->ScaleLeft(), -3);
    EXPECT_EQ(f.Picture1->ScaleTop(), 3);
    EXPECT_EQ(f.Picture1->ScaleWidth(), 6);
    EXPECT_EQ(f.Picture1->ScaleHeight(), -6);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    for (QAbstractButton* b : {f.Newton.data(), f.Inversa.data(), f.ApagarGráfico.data(),
                               f.CopiarGráfico.data(), f.GuardarGráfico.data()})
        EXPECT_TRUE(b->isEnabled());
}

// Each option through the window. With the limits (1, 197) x (-1, 195) on
// the 196-pixel area both steps are 1, so the pixel (0, 195) is z = 1, a
// root: one step, which reads row 1, 21 or 41 of its table or gives the
// formula's colour of 1.
TEST(Newton, CadaOpçãoDeCor) {
    Form7& f = AbrirPequena();
    ASSERT_EQ(f.Picture1->LarguraInterior(), 196);
    f.Xmínimo->setText("1");
    f.Xmáximo->setText("197");
    f.Ymínimo->setText("-1");
    f.Ymáximo->setText("195");
    const newton::Limites limites{1, 197, -1, 195};

    ::TabelaCores fogo, azul, vermelho, roxo, multicor;
    PaletaFogo(fogo);
    PaletaAzul(azul);
    PaletaVermelho(vermelho);
    PaletaRoxo(roxo);
    PaletaMulticor(multicor);
    const struct {
        ModoCor modo;
        CorRGB raiz;
    } casos[] = {
        {ModoCor::CorFogo, CorDaLinha(fogo, 1)},
        {ModoCor::CorFogo1, CorDaLinha(fogo, 21)},
        {ModoCor::CorFogo2, CorDaLinha(fogo, 41)},
        {ModoCor::CorAzul, CorDaLinha(azul, 1)},
        {ModoCor::CorAzul1, CorDaLinha(azul, 21)},
        {ModoCor::CorAzul2, CorDaLinha(azul, 41)},
        {ModoCor::CorVermelho, CorDaLinha(vermelho, 1)},
        {ModoCor::CorVermelho1, CorDaLinha(vermelho, 21)},
        {ModoCor::CorVermelho2, CorDaLinha(vermelho, 41)},
        {ModoCor::CorRoxo, CorDaLinha(roxo, 1)},
        {ModoCor::CorRoxo1, CorDaLinha(roxo, 21)},
        {ModoCor::CorRoxo2, CorDaLinha(roxo, 41)},
        {ModoCor::CorMulticor, CorDaLinha(multicor, 1)},
        {ModoCor::CorMulticolor1, CorDaLinha(multicor, 21)},
        {ModoCor::CorMulticolor2, CorDaLinha(multicor, 41)},
        {ModoCor::Cor1, RGB(30, 10, 50)},
        {ModoCor::Cor2, RGB(20, 20, 20)},
        {ModoCor::Cor3, RGB(100, 150, 200)},
        {ModoCor::Cor4, RGB(50, 100, 150)},
        {ModoCor::Cor5, Cores16[1]},
    };
    for (const auto& c : casos) {
        Opção(f, c.modo)->setChecked(true);
        f.Newton->click();
        const QImage img = f.Picture1->Image();
        EXPECT_EQ(Pixel(img, 0, 195), c.raiz) << int(c.modo);
        EXPECT_EQ(Diferenças(img, Esperado(f, c.modo, 3, limites)), 0) << int(c.modo);
    }
    // "Cor 1" to "Cor 5" build no table: the last one built (Multicor) stays.
    EXPECT_EQ(f.TabelaCores, multicor);
}

TEST(Newton, DesenhoComInversão) {
    Form7& f = AbrirPequena();
    Opção(f, ModoCor::Cor3)->setChecked(true);
    // The left box is the centre's ordinate, the right one its abscissa.
    f.Yzero->setText("1");
    f.Xzero->setText(" 0.5");
    f.Factor->setText("2");
    f.Inversa->click();
    const newton::Inversão inversão{2, 0.5, 1};
    EXPECT_EQ(Diferenças(f.Picture1->Image(), Esperado(f, ModoCor::Cor3, 3, {}, &inversão)), 0);
    EXPECT_EQ(f.GráficoDesenhado, tk::True);

    // A constant that is not a number reads as 0, without a message: every
    // start value is 0 and the picture takes one colour (but the top row,
    // which the scan's rounding leaves out here).
    f.Factor->setText("abc");
    f.Inversa->click();
    EXPECT_TRUE(gui::Mensagens().empty());
    newton::PassoNewton p;
    newton::EstadoDesenho e;
    const CorRGB deZero = newton::CorDoPonto(ModoCor::Cor3, newton::ContarPassos(p, e, 3), {});
    const QImage img = f.Picture1->Image();
    for (int y = 1; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ASSERT_EQ(Pixel(img, x, y), deZero);
}

// The exponent's checks: one message, nothing drawn, nothing changed.
TEST(Newton, ExpoenteRecusado) {
    Form7& f = AbrirPequena();
    const QString inteiro = "O expoente deve ser um número inteiro.";
    const QString maior = "O expoente deve ser um número maior que 1.";
    const struct {
        const char* texto;
        QString mensagem;
    } casos[] = {{"2.5", inteiro}, {"abc", inteiro}, {"", inteiro}, {"3x", inteiro},
                 {"1", maior},     {"0", maior},     {"-3", maior}};
    for (const auto& c : casos) {
        tk::EsquecerMensagens();
        f.Expoente->setText(c.texto);
        f.Newton->click();
        ASSERT_EQ(gui::Mensagens().size(), 1u) << c.texto;
        EXPECT_EQ(gui::Mensagens()[0].texto, c.mensagem) << c.texto;
        EXPECT_EQ(gui::Mensagens()[0].título, "Método de Newton");
        EXPECT_EQ(gui::Mensagens()[0].ícone, tk::Ícone::Informação);
        EXPECT_TRUE(Branca(f.Picture1->Image())) << c.texto;
        EXPECT_EQ(f.GráficoDesenhado, tk::False);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    // 2 is accepted; a refusal after a good drawing leaves its picture and
    // its coordinates, so the zoom stays armed.
    tk::EsquecerMensagens();
    f.Expoente->setText("2");
    f.Newton->click();
    EXPECT_TRUE(gui::Mensagens().empty());
    const QImage desenhada = f.Picture1->Image();
    EXPECT_EQ(Diferenças(desenhada, Esperado(f, ModoCor::CorMulticor, 2)), 0);
    f.Expoente->setText("1");
    f.Inversa->click();
    EXPECT_EQ(gui::Mensagens().size(), 1u);
    EXPECT_EQ(f.Picture1->Image(), desenhada);
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaUtilizador);
}

// The drawing takes the limits that the reader evaluated: "-pi" and "2*3"
// are not read again as plain numbers (which would give 0 and 2).
TEST(Newton, LimitesAvaliadosSãoOsDesenhados) {
    Form7& f = AbrirPequena();
    f.Xmínimo->setText("-pi");
    f.Xmáximo->setText("2*3");
    f.Ymínimo->setText("-pi/2");
    f.Ymáximo->setText("e");
    Opção(f, ModoCor::Cor4)->setChecked(true);
    f.Newton->click();
    const newton::Limites limites{static_cast<float>(-std::numbers::pi), 6,
                                  static_cast<float>(-std::numbers::pi / 2),
                                  static_cast<float>(std::numbers::e)};
    EXPECT_EQ(f.LimiteXmín, limites.Xmín);
    EXPECT_EQ(f.LimiteXmáx, 6);
    EXPECT_EQ(Diferenças(f.Picture1->Image(), Esperado(f, ModoCor::Cor4, 3, limites)), 0);
    EXPECT_EQ(f.Picture1->ScaleLeft(), limites.Xmín);
    EXPECT_EQ(f.Picture1->ScaleTop(), limites.Ymáx);
    EXPECT_EQ(f.Picture1->ScaleLeft() + f.Picture1->ScaleWidth(), 6);
}

// The exponent typed while a drawing runs: a whole number of at least 2
// takes effect at once; anything else leaves the drawing with the exponent
// it had.
TEST(Newton, ExpoenteMudadoDuranteODesenho) {
    Form7& f = AbrirPequena();
    Opção(f, ModoCor::Cor1)->setChecked(true);
    const auto comTrês = Esperado(f, ModoCor::Cor1, 3);
    for (const char* texto : {"2.5", "abc", "", "0", "1", "-3", "1e400"}) {
        f.Expoente->setText("3");
        NaPrimeiraPausa([&] { f.Expoente->setText(texto); }, [&] { f.Newton->click(); });
        EXPECT_EQ(Diferenças(f.Picture1->Image(), comTrês), 0) << texto;
        EXPECT_EQ(f.ExpoenteEmVigor, 3) << texto;
    }

    f.Expoente->setText("3");
    NaPrimeiraPausa([&] { f.Expoente->setText(" 4 "); }, [&] { f.Newton->click(); });
    const QImage img = f.Picture1->Image();
    EXPECT_EQ(Diferenças(img, comTrês, 0, 1), 0);
    EXPECT_EQ(Diferenças(img, Esperado(f, ModoCor::Cor1, 4), 1), 0);
    // calc uses the exponent in force.
    double x = 0, y = 0;
    f.calc(2, 0, x, y);
    EXPECT_DOUBLE_EQ(x, 49.0 * 32 / (1024 + 0.000001));
    EXPECT_DOUBLE_EQ(y, -49 * 0.001 / (1024 + 0.000001));
}

// A drawing started while another yields runs to its end first; the first
// then goes on with its remaining columns. The buttons stay enabled, and the
// hourglass goes only when the first drawing ends.
TEST(Newton, DesenhoDentroDeOutro) {
    Form7& f = AbrirPequena();
    Opção(f, ModoCor::Cor1)->setChecked(true);
    const auto cor1 = Esperado(f, ModoCor::Cor1), cor2 = Esperado(f, ModoCor::Cor2);
    NaPrimeiraPausa(
        [&] {
            for (QAbstractButton* b : {f.Newton.data(), f.Inversa.data(), f.ApagarGráfico.data(),
                                       f.CopiarGráfico.data(), f.GuardarGráfico.data()})
                EXPECT_TRUE(b->isEnabled());
            EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
            Opção(f, ModoCor::Cor2)->setChecked(true);
            f.Newton->click();
            EXPECT_EQ(Diferenças(f.Picture1->Image(), cor2), 0);
            // The first drawing still runs: its hourglass stays.
            EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
            Opção(f, ModoCor::Cor1)->setChecked(true);
        },
        [&] { f.Newton->click(); });
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const QImage img = f.Picture1->Image();
    EXPECT_EQ(Diferenças(img, cor2, 0, 1), 0);
    EXPECT_EQ(Diferenças(img, cor1, 1), 0);
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaUtilizador);
}

// The option is read at every point but the table is built once, at the
// start: a drawing begun in "Cor 2" and switched to "Fogo" paints the rest
// from the table the window held then (all zero in a new window: black).
TEST(Newton, OpçãoMudadaDuranteODesenho) {
    Form7& f = AbrirPequena();
    Opção(f, ModoCor::Cor2)->setChecked(true);
    NaPrimeiraPausa([&] { Opção(f, ModoCor::CorFogo)->setChecked(true); },
                    [&] { f.Newton->click(); });
    const QImage img = f.Picture1->Image();
    EXPECT_EQ(Diferenças(img, Esperado(f, ModoCor::Cor2), 0, 1), 0);
    // Row 0 lies beyond the scan here and stays white.
    for (int y = 1; y < img.height(); ++y)
        for (int x = 1; x < img.width(); ++x) ASSERT_EQ(Pixel(img, x, y), RGB(0, 0, 0));
    EXPECT_EQ(f.TabelaCores, ::TabelaCores{});
}

// Closing the window while it draws stops the drawing at once: the window
// made anew (hidden) keeps its empty area and its start state.
TEST(Newton, FecharDuranteODesenho) {
    Form7& f = AbrirPequena();
    NaPrimeiraPausa([&] { gui::Escolher("Form7", "FecharPágina"); }, [&] { f.Newton->click(); });
    gui::Eventos();
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(f.GráficoDesenhado, tk::False);
    EXPECT_TRUE(Branca(f.Picture1->Image()));
}
