// The Julia window through the real window: the preset lists of k, the
// function options' presets, the five drawings and their colours, the limits
// reader's messages, and "Sair".

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "GuiTest.h"
#include "../core/ReferenciaJulia.h"
#include "complexdynamics/Julia.h"
#include "complexdynamics/JuliaWindow.h"
#include "toolkit/Programa.h"
#include "toolkit/core/Aleatorio.h"

namespace {

constexpr int W = 627, H = 627;  // the area's inner size at the start
const CorRGB Branco = RGB(255, 255, 255);

Form1& Abrir() {
    Form1& f = tk::Janela<Form1>();
    f.Show();
    gui::Eventos();
    return f;
}

// Combo1 ... Combo4 by position (0 for Combo1).
QComboBox* Lista(const Form1& f, int l) {
    const QPointer<QComboBox> listas[] = {f.Combo1, f.Combo2, f.Combo3, f.Combo4};
    return listas[l];
}

// Picks entry p of list l as the user does.
void Escolher(const Form1& f, int l, int p) {
    QComboBox* c = Lista(f, l);
    c->setCurrentIndex(p);
    emit c->activated(p);
}

CorRGB Pixel(const QImage& img, int x, int y) {
    return tk::DePixel(img.pixel(x, y));
}

// Runs `acção` at the first yield of the next drawing.
void NoPrimeiroEvento(std::function<void()> acção) {
    QTimer::singleShot(0, std::move(acção));
}

// The grid point of column x, row index y of a W x H area.
struct Grelha {
    double xMín, xMáx, yMín, yMáx;
    double X(int x) const { return xMín + x * (xMáx - xMín) / (W - 1); }
    double Y(int y) const { return yMín + y * (yMáx - yMín) / (H - 1); }
};


// Every pixel of the area against the colour that `esperada(x, y)` gives for
// the point of column x and row index y plotted at pixel row H - y.
template <class Esperada>
void CompararImagem(const QImage& img, Esperada esperada) {
    ASSERT_EQ(img.width(), W);
    ASSERT_EQ(img.height(), H);
    int erradas = 0;
    for (int px = 0; px < W; ++px)
        for (int py = 0; py < H; ++py)
            if (Pixel(img, px, py) != esperada(px, H - py) && ++erradas <= 5)
                ADD_FAILURE() << "pixel (" << px << ", " << py << ")";
    EXPECT_EQ(erradas, 0);
}

}  // namespace

// ---------------------------------------------------------------- preset lists

TEST(JanelaJulia, ListasDeValoresDeK) {
    Form1& f = Abrir();
    const struct {
        int lista;
        int entradas;
        bool visível;
    } listas[] = {{0, 21, true}, {1, 8, false}, {2, 6, false}, {3, 7, false}};
    for (const auto& l : listas) {
        QComboBox* c = Lista(f, l.lista);
        ASSERT_EQ(c, gui::Controlo<QComboBox>("Form1", QStringLiteral("Combo%1").arg(l.lista + 1)));
        EXPECT_EQ(c->count(), l.entradas);
        EXPECT_EQ(c->isVisible(), l.visível);
        EXPECT_TRUE(c->isEditable());
        EXPECT_EQ(c->currentText(), "        Valores de k");
    }
    EXPECT_EQ(f.Combo1->itemText(0), "k = - 0.48 - 0.53 i");
    EXPECT_EQ(f.Combo1->itemText(20), "k = - 0.818 + 0.254 i");
    EXPECT_EQ(f.Combo2->itemText(6), "k = 1 + 0.3i");
    EXPECT_EQ(f.Combo3->itemText(1), "k =0.5 + 0.98 i");
    EXPECT_EQ(f.Combo3->itemText(5), "k =1+ 0.6 i");
    EXPECT_EQ(f.Combo4->itemText(2), "k = - 1.370");

    // A pick writes the stored texts as they are, blanks and all.
    const struct {
        int lista, posição;
        const char *legenda, *c, *d;
    } escolhas[] = {
        {0, 0, "k = - 0.48 - 0.53 i", "-0.480", "-0.530"},
        {0, 5, "k = - 0.873 + 0.218 i", "-0.873", "0.218)"},
        {0, 4, "k = - 1.327", "-1.327", "0"},
        {1, 0, "k = 1", " 1", " 0"},
        {1, 7, "k = 1 + 0.35 i", " 1", " 0.35"},
        {2, 4, "k =1 + i", " 1", " 1"},
        {3, 2, "k = - 1.370", " - 1.310", " 0"},
        {3, 6, "k = 0.745 + 0.3 i", " 0.745", " 0.3"},
    };
    for (const auto& e : escolhas) {
        Escolher(f, e.lista, e.posição);
        EXPECT_EQ(Lista(f, e.lista)->currentText(), e.legenda);
        EXPECT_EQ(f.ValorDeC->text(), e.c) << e.legenda;
        EXPECT_EQ(f.ValorDeD->text(), e.d) << e.legenda;
    }
    // The three tables hold the elements at their numbers; the gaps stay empty.
    EXPECT_EQ(f.TextoK[21], "k = - 0.818 + 0.254 i");
    EXPECT_EQ(f.ValorImagK[6], "0.218)");
    EXPECT_EQ(f.ValorRealK[52], " - 1.310");
    EXPECT_TRUE(f.TextoK[22].isEmpty() && f.TextoK[38].isEmpty() && f.TextoK[57].isEmpty());
}

TEST(JanelaJulia, PresetsDasOpçõesDeFunção) {
    Form1& f = Abrir();
    const char* conjunto = "Com o conjunto colorido (escolha as cores)";
    const struct {
        QPointer<QRadioButton> Form1::*opção;
        int lista;
        const char *xmín, *xmáx, *ymín, *ymáx, *c, *d, *n, *semLinhas;
    } casos[] = {
        {&Form1::KapaExpZ, 3, "-4", "4", "-4", "3", "3", "3", "50",
         "Com cores em tempo de escape 2"},
        {&Form1::KapaSenoZ, 1, "-6.28", "6.28", "-4.75", "4.75", "1", "0.2", "50", conjunto},
        {&Form1::KapaCosenoZ, 2, "-6.28", "6.28", "-4.75", "4.75", "0.9876", "0.9876", "50",
         conjunto},
        {&Form1::KapaExpZ, 3, "-4", "4", "-4", "3", "3", "3", "50",
         "Com cores em tempo de escape 2"},
        // The z^2 + k options leave k as it is.
        {&Form1::IteraçãoInversa, 0, "-2", "2", "-2", "2", "k real", "k imag", "50000", conjunto},
        {&Form1::IteraçãoNormal, 0, "-1.5", "1.5", "-1.5", "1.5", "k real", "k imag", "50",
         conjunto},
    };
    f.SemLinhas->setChecked(true);
    for (const auto& c : casos) {
        f.ValorDeC->setText("k real");
        f.ValorDeD->setText("k imag");
        (f.*c.opção)->click();
        const std::string nome = (f.*c.opção)->objectName().toStdString();
        EXPECT_TRUE((f.*c.opção)->isChecked()) << nome;
        for (int l = 0; l < 4; ++l) EXPECT_EQ(Lista(f, l)->isVisible(), l == c.lista) << nome;
        EXPECT_EQ(f.Xmínimo->text(), c.xmín) << nome;
        EXPECT_EQ(f.Xmáximo->text(), c.xmáx) << nome;
        EXPECT_EQ(f.Ymínimo->text(), c.ymín) << nome;
        EXPECT_EQ(f.Ymáximo->text(), c.ymáx) << nome;
        EXPECT_EQ(f.ValorDeC->text(), c.c) << nome;
        EXPECT_EQ(f.ValorDeD->text(), c.d) << nome;
        EXPECT_EQ(f.NumIterações->text(), c.n) << nome;
        EXPECT_EQ(f.SemLinhas->text(), c.semLinhas) << nome;
        EXPECT_EQ(f.LinhasTipo2->text(), "Com cores em tempo de escape");
        EXPECT_TRUE(f.SemLinhas->isChecked()) << nome;  // the colouring option stays
    }
}

TEST(JanelaJulia, SóAIteraçãoNormalPõeAÁreaEmPixeis) {
    Form1& f = Abrir();
    f.NumIterações->setText("5");
    f.Desenhar->click();
    ASSERT_EQ(f.Picture1->ScaleMode(), tk::EscalaUtilizador);
    for (QRadioButton* o :
         {f.IteraçãoInversa.data(), f.KapaSenoZ.data(), f.KapaCosenoZ.data(), f.KapaExpZ.data()}) {
        o->click();
        EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaUtilizador) << o->objectName().toStdString();
    }
    f.IteraçãoNormal->click();
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaPixels);
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
}

// ---------------------------------------------------------------- z^2 + k

TEST(JanelaJulia, DesenhoPadrãoDeZQuadradoMaisK) {
    Form1& f = Abrir();
    f.Desenhar->click();
    EXPECT_EQ(f.LarguraEscala, W);
    EXPECT_EQ(f.AlturaEscala, H);
    EXPECT_EQ(f.KapaReal, -0.48);
    EXPECT_EQ(f.KapaImag, -0.53);
    const QImage img = f.Picture1->Image();
    const Grelha g{-1.5, 1.5, -1.5, 1.5};
    CompararImagem(img, [&](int x, int y) {
        const int n = ContagemJuliaLiteral(g.X(x), g.Y(y), -0.48, -0.53, 150);
        return n == 150 ? Cores16[9] : Cores16[static_cast<size_t>(n % 16)];
    });
    // Known pixels: a corner starts outside the disc of radius 2 (count 0,
    // black); the centre never leaves (light blue); a point of column 0 inside
    // the disc that leaves it on the first step counts 2 (green).
    EXPECT_EQ(Pixel(img, 0, 0), Cores16[0]);
    EXPECT_EQ(Pixel(img, 313, 313), Cores16[9]);
    int y = 1;
    auto dentro = [&](double zr, double zi) { return zr * zr + zi * zi < 4; };
    for (; y < H; ++y) {
        const double zr = g.X(0), zi = g.Y(y);
        if (dentro(zr, zi) && !dentro(zr * zr - zi * zi - 0.48, 2 * zr * zi - 0.53)) break;
    }
    ASSERT_LT(y, H);
    EXPECT_EQ(Pixel(img, 0, H - y), Cores16[2]) << y;

    // The end state: the limits' coordinates, the zoom armed, the buttons
    // back, the arrow pointer.
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaUtilizador);
    EXPECT_EQ(f.Picture1->ScaleLeft(), -1.5);
    EXPECT_EQ(f.Picture1->ScaleTop(), 1.5);
    EXPECT_EQ(f.Picture1->ScaleWidth(), 3);
    EXPECT_EQ(f.Picture1->ScaleHeight(), -3);
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
    EXPECT_EQ(f.LimitesVálidos, tk::True);
    for (QAbstractButton* b : {f.Desenhar.data(), f.ApagarGráfico.data(), f.CopiarGráfico.data(),
                               f.GuardarGráfico.data()})
        EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(gui::Mensagens().empty());
}

TEST(JanelaJulia, ConjuntoColoridoComOLimiteNaCorExterior) {
    Form1& f = Abrir();
    // With one iteration every start point inside the disc of radius 2 is at
    // the limit, and takes the "Cor exterior" colour; the others "Cor interior".
    f.NumIterações->setText("1");
    f.SemLinhas->click();
    f.CommonDialog1->Color = RGB(10, 20, 30);
    f.CommonDialog2->Color = RGB(200, 100, 50);
    f.Desenhar->click();
    const Grelha g{-1.5, 1.5, -1.5, 1.5};
    CompararImagem(f.Picture1->Image(), [&](int x, int y) {
        const double zr = g.X(x), zi = g.Y(y);
        return zr * zr + zi * zi < 4 ? RGB(10, 20, 30) : RGB(200, 100, 50);
    });
}

TEST(JanelaJulia, KDeUmaListaLidoPeloLeitorDeNúmeros) {
    Form1& f = Abrir();
    // "k = - 1.370" of the k exp z list writes " - 1.310", which reads as
    // -1.31: the blank between the sign and the digits is passed over. The
    // z^2 + k option leaves k as it is.
    f.KapaExpZ->click();
    Escolher(f, 3, 2);
    f.IteraçãoNormal->click();
    f.NumIterações->setText("5");
    f.Desenhar->click();
    EXPECT_EQ(f.KapaReal, -1.31);
    EXPECT_EQ(f.KapaImag, 0);

    // Element 6 writes "0.218)", which reads as 0.218.
    Escolher(f, 0, 5);
    f.NumIterações->setText("40");
    f.Desenhar->click();
    EXPECT_EQ(f.KapaReal, -0.873);
    EXPECT_EQ(f.KapaImag, 0.218);
    const Grelha g{-1.5, 1.5, -1.5, 1.5};
    CompararImagem(f.Picture1->Image(), [&](int x, int y) {
        const int n = ContagemJuliaLiteral(g.X(x), g.Y(y), -0.873, 0.218, 40);
        return n == 40 ? Cores16[9] : Cores16[static_cast<size_t>(n % 16)];
    });
}

// ---------------------------------------------------------------- k sen z, k cos z

TEST(JanelaJulia, SenoECosenoFogemPelaParteImaginária) {
    Form1& f = Abrir();
    const struct {
        QPointer<QRadioButton> Form1::*opção;
        bool seno;
    } casos[] = {{&Form1::KapaSenoZ, true}, {&Form1::KapaCosenoZ, false}};
    for (const auto& c : casos) {
        (f.*c.opção)->click();
        f.Desenhar->click();
        const double kr = c.seno ? 1 : 0.9876, ki = c.seno ? 0.2 : 0.9876;
        const Grelha g{-6.28, 6.28, -4.75, 4.75};
        int nunca = 0;
        CompararImagem(f.Picture1->Image(), [&](int x, int y) {
            double zr = g.X(x), zi = g.Y(y);
            int n = 0;
            for (int j = 1; j <= 50; ++j) {
                const double e1 = std::exp(zi), e2 = std::exp(-zi);
                double u, v, nr, ni;
                if (c.seno) {
                    u = std::sin(zr) * (e1 + e2) / 2, v = std::cos(zr) * (e1 - e2) / 2;
                    nr = kr * u - ki * v, ni = kr * v + ki * u;
                } else {
                    u = std::cos(zr) * (e1 + e2) / 2, v = std::sin(zr) * (e1 - e2) / 2;
                    nr = kr * u + ki * v, ni = ki * u - kr * v;
                }
                zr = nr, zi = ni, ++n;
                if (std::fabs(zi) > 10) break;
            }
            if (n == 50 && std::fabs(zi) <= 10) ++nunca;
            // No colour of its own at the limit: 50 steps give entry 2.
            return Cores16[static_cast<size_t>(n % 16)];
        });
        EXPECT_GT(nunca, 0) << "some points never escape";
    }
}

// ---------------------------------------------------------------- k exp z

TEST(JanelaJulia, ExponencialSóPintaOsPontosQueFogem) {
    Form1& f = Abrir();
    f.KapaExpZ->click();
    f.Desenhar->click();
    // Its points are spaced by steps taken once; row index y is plotted at
    // pixel row H - 1 - y.
    const double dx = 8.0 / (W - 1), dy = 7.0 / (H - 1);
    auto passoDeFuga = [&](int x, int y) {
        double zr = -4 + x * dx, zi = -4 + y * dy;
        for (int j = 1; j <= 50; ++j) {
            const double e = std::exp(zr), nr = e * (3 * std::cos(zi) - 3 * std::sin(zi)),
                         ni = e * (3 * std::cos(zi) + 3 * std::sin(zi));
            zr = nr, zi = ni;
            if (zr > 20) return j;
        }
        return 0;
    };
    int brancos = 0, pintados = 0;
    CompararImagem(f.Picture1->Image(), [&](int x, int yMaisUm) {
        const int y = yMaisUm - 1;
        if (passoDeFuga(x, y) == 0) return ++brancos, Branco;
        ++pintados;
        return RGB(std::abs(x - y) % 255, std::abs(y - 18) % 255, (x + y) % 255);
    });
    EXPECT_GT(brancos, 0);
    EXPECT_GT(pintados, 0);

    // "Com cores em tempo de escape 2": entry j mod 15 of the step of escape.
    f.SemLinhas->click();
    f.Desenhar->click();
    CompararImagem(f.Picture1->Image(), [&](int x, int yMaisUm) {
        const int j = passoDeFuga(x, yMaisUm - 1);
        return j == 0 ? Branco : Cores16[static_cast<size_t>(j % 15)];
    });
}

TEST(JanelaJulia, ExponencialQueTransbordaContinua) {
    Form1& f = Abrir();
    f.KapaExpZ->click();
    // Far to the right the exponential leaves the doubles: the drawing passes
    // over it and ends as usual.
    f.Xmínimo->setText("700");
    f.Xmáximo->setText("800");
    f.Desenhar->click();
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
    EXPECT_TRUE(f.Desenhar->isEnabled());
    EXPECT_EQ(f.Picture1->ScaleLeft(), 700);
    const QImage img = f.Picture1->Image();
    // Start points with a finite exponential escape on the first step.
    EXPECT_NE(Pixel(img, 0, 300), Branco);

    // From column 100 on (Re z above 715) e^z is beyond the doubles: z keeps
    // its real part, far beyond 20, and every point escapes on the first step.
    f.SemLinhas->click();
    f.Desenhar->click();
    const QImage passo = f.Picture1->Image();
    for (int x = 100; x < W; ++x)
        for (int y = 0; y < H; ++y) ASSERT_EQ(Pixel(passo, x, y), Cores16[1]) << x << ", " << y;
}

// ---------------------------------------------------------------- inverse iteration

TEST(JanelaJulia, IteraçãoInversaDesenhaDepoisDosPrimeiros50Pontos) {
    Form1& f = Abrir();
    f.IteraçãoInversa->click();
    const CorRGB exterior = RGB(200, 0, 100);
    f.CommonDialog1->Color = exterior;
    f.LinhasTipo2->click();  // the colouring option plays no part

    for (const int M : {50, 60, 50000}) {
        f.NumIterações->setText(QString::number(M));
        tk::FixarSemente(4242);
        f.Desenhar->click();
        // The same draws replayed: the points of the steps 51 to M are set,
        // the 51 before them are not.
        tk::FixarSemente(4242);
        std::set<std::pair<long, long>> desenhados, omitidos;
        double zr = 1, zi = 1;
        for (int i = 0; i <= M; ++i) {
            dinamica::PassoInverso(zr, zi, -0.48, -0.53, tk::Rnd());
            const std::pair<long, long> p{std::lrint(f.Picture1->PixelX(zr)),
                                          std::lrint(f.Picture1->PixelY(zi))};
            (i > 50 ? desenhados : omitidos).insert(p);
        }
        const QImage img = f.Picture1->Image();
        int pintados = 0;
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y) {
                const CorRGB c = Pixel(img, x, y);
                if (c == Branco) continue;
                ++pintados;
                EXPECT_EQ(c, exterior);
                EXPECT_TRUE(desenhados.count({x, y})) << x << ", " << y;
            }
        EXPECT_EQ(pintados, static_cast<int>(desenhados.size())) << M;
        for (const auto& p : omitidos) {
            const bool dentro = p.first >= 0 && p.first < W && p.second >= 0 && p.second < H;
            if (dentro && !desenhados.count(p)) {
                EXPECT_EQ(Pixel(img, p.first, p.second), Branco);
            }
        }
        // Finished also when nothing was plotted: the world coordinates, the
        // zoom armed.
        EXPECT_EQ(f.GráficoDesenhado, tk::True);
        EXPECT_EQ(f.Picture1->ScaleLeft(), -2);
        EXPECT_EQ(f.Picture1->ScaleTop(), 2);
        EXPECT_TRUE(f.Desenhar->isEnabled());
    }
}

TEST(JanelaJulia, IteraçãoInversaSemSistemaDeCoordenadasNãoDesenha) {
    Form1& f = Abrir();
    f.IteraçãoInversa->click();
    // Limits so far apart that their width is beyond the doubles: no
    // coordinate system can be set, and no point lands in pixel units.
    for (QLineEdit* c : {f.Xmínimo.data(), f.Ymínimo.data()}) c->setText("-10^308");
    for (QLineEdit* c : {f.Xmáximo.data(), f.Ymáximo.data()}) c->setText("10^308");
    f.NumIterações->setText("1000");
    f.Desenhar->click();
    ASSERT_EQ(f.LimitesVálidos, tk::True)
        << (gui::Mensagens().empty() ? "" : gui::Mensagens()[0].texto.toStdString());
    const QImage img = f.Picture1->Image();
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) ASSERT_EQ(Pixel(img, x, y), Branco) << x << ", " << y;
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
    EXPECT_TRUE(f.Desenhar->isEnabled());
}

TEST(JanelaJulia, ContagemEnormeDaIteraçãoInversaPodeSerInterrompida) {
    Form1& f = Abrir();
    f.IteraçãoInversa->click();
    // A count of 10^15 would run for days: it yields every 2^20 points, so
    // ending the program stops it there.
    f.NumIterações->setText("1e15");
    tk::FixarSemente(99);
    NoPrimeiroEvento([] { tk::TerminarPrograma(); });
    f.Desenhar->click();
    EXPECT_TRUE(gui::ProgramaTerminou());
    // It took the draws of the 51 steps not plotted and of 2^20 plotted points.
    const float seguinte = tk::Rnd();
    tk::FixarSemente(99);
    for (long i = 0; i < 51 + (1L << 20); ++i) tk::Rnd();
    EXPECT_EQ(tk::Rnd(), seguinte);
}

// ---------------------------------------------------------------- limits reader

TEST(JanelaJulia, MensagensDoLeitorDeLimites) {
    Form1& f = Abrir();
    f.NumIterações->setText("10");
    f.Desenhar->click();
    ASSERT_TRUE(gui::Mensagens().empty());
    QImage desenho = f.Picture1->Image();

    const char* inteiro = "O número de iterações deve ser um número inteiro.";
    const char* negativo = "O número de iterações não pode ser negativo.";
    const char* intervalo = "O número de iterações deve estar compreendido entre 1 e 256.";
    const struct {
        bool inversa;
        const char *n, *ymín, *xmáx;
        const char* mensagem;  // nullptr: accepted
    } casos[] = {
        {false, "257", "-1.5", "1.5", intervalo},
        {true, "1000", "-1.5", "1.5", nullptr},
        {false, "1000", "-1.5", "1.5", intervalo},
        {false, "0", "-1.5", "1.5", negativo},
        {true, "-3", "-1.5", "1.5", negativo},
        {false, "2.5", "-1.5", "1.5", "O número de iterações deve ser um número inteiro"},
        {true, "2.5", "-1.5", "1.5", "O número de iterações deve ser um número inteiro"},
        {false, "abc", "-1.5", "1.5", inteiro},
        {false, "10", "1.5", "-2", "O valor de Ymáx deve ser maior que o de Ymín."},
        {false, "10", "-1.5", "-2", "O valor de Xmáx deve ser maior que o de Xmín."},
        {false, "10", " ", "1.5", "É necessário indicar todas as dimensões da janela de desenho."},
    };
    for (const auto& c : casos) {
        // The options are set directly: their presets would rewrite the fields.
        (c.inversa ? f.IteraçãoInversa : f.IteraçãoNormal)->setChecked(true);
        f.NumIterações->setText(c.n);
        f.Ymínimo->setText(c.ymín);
        f.Xmáximo->setText(c.xmáx);
        tk::EsquecerMensagens();
        f.Desenhar->click();
        if (!c.mensagem) {
            EXPECT_TRUE(gui::Mensagens().empty()) << c.n;
            EXPECT_EQ(f.LimitesVálidos, tk::True);
            desenho = f.Picture1->Image();
            continue;
        }
        ASSERT_EQ(gui::Mensagens().size(), 1u) << c.n;
        EXPECT_EQ(gui::Mensagens()[0].texto, c.mensagem) << c.n;
        EXPECT_EQ(gui::Mensagens()[0].título, "Conjuntos de Julia");
        EXPECT_EQ(gui::Mensagens()[0].ícone, tk::Ícone::Informação);
        EXPECT_EQ(f.LimitesVálidos, tk::False);
        // Nothing drawn, nothing emptied, the buttons as they were.
        EXPECT_EQ(f.Picture1->Image(), desenho) << c.n;
        EXPECT_TRUE(f.Desenhar->isEnabled());
    }
}

// ---------------------------------------------------------------- during a drawing

TEST(JanelaJulia, OpçãoEscolhidaDuranteUmDesenho) {
    Form1& f = Abrir();
    // Clicked at a yield, an option writes its presets at once; the drawing
    // goes on with its own function.
    NoPrimeiroEvento([&] {
        EXPECT_FALSE(f.Desenhar->isEnabled());
        f.KapaExpZ->click();
    });
    f.Desenhar->click();
    EXPECT_EQ(f.Xmínimo->text(), "-4");
    EXPECT_EQ(f.SemLinhas->text(), "Com cores em tempo de escape 2");
    EXPECT_TRUE(f.KapaExpZ->isChecked());
    const QImage img = f.Picture1->Image();
    EXPECT_EQ(Pixel(img, 313, 313), Cores16[9]);  // z^2 + k: the centre at the limit
    EXPECT_EQ(f.Picture1->ScaleLeft(), -1.5);     // and its own limits
    EXPECT_EQ(f.GráficoDesenhado, tk::True);
}

TEST(JanelaJulia, FecharAJanelaDuranteUmDesenho) {
    Form1& f = Abrir();
    NoPrimeiroEvento([] { gui::Escolher("Form1", "FecharPágina"); });
    f.Desenhar->click();
    gui::Eventos();
    // The window is loaded again hidden, with nothing of the stopped drawing.
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Abrir();
    EXPECT_EQ(f.GráficoDesenhado, tk::False);
    EXPECT_TRUE(f.Desenhar->isEnabled());
    EXPECT_EQ(f.Picture1->Image().pixel(313, 313), qRgb(255, 255, 255));
}

// ---------------------------------------------------------------- Sair

TEST(JanelaJulia, SairAcabaOPrograma) {
    Form1& f = Abrir();
    QAbstractButton* sair = gui::Controlo<QAbstractButton>("Form1", "Sair");
    ASSERT_NE(sair, nullptr);
    EXPECT_EQ(sair->text(), "Sair");
    EXPECT_EQ(sair->toolTip(), "Sair do programa.");
    // Over the button the pointer is the arrow again.
    tk::Ampulheta(true);
    QMouseEvent mover(QEvent::MouseMove, QPointF(5, 5), sair->mapToGlobal(QPointF(5, 5)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(sair, &mover);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    ASSERT_FALSE(gui::ProgramaTerminou());
    sair->click();
    EXPECT_TRUE(gui::ProgramaTerminou());
    EXPECT_FALSE(f.Janela()->isVisible());
}
