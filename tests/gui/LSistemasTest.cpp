// The L-systems window through its controls: the set-up, the sixteen
// examples, "Desenhar" from the boxes to the picture and the length label,
// what the boxes that cannot be read leave, the erase, the length of a string
// longer than the walk reads, the limits that stay silent, and copy and save.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <cstdint>

#include "GuiTest.h"
#include "lsystems/LSistemasExemplos.h"
#include "lsystems/LSistemasWindow.h"
#include "toolkit/CommonDialog.h"

namespace {

constexpr CorRGB Azul9 = Cores16[9];
constexpr CorRGB Branco = RGB(255, 255, 255);

Form9& Abrir() {
    tk::EsquecerMensagens();
    Form9& f = tk::Janela<Form9>();
    f.Show();
    gui::Eventos();
    return f;
}

void Preencher(Form9& f, const char* axioma, const char* regra, const char* repete,
               const char* início = "-10", const char* redução = "1", const char* x = "300",
               const char* y = "300", const char* angPos = "90", const char* angNeg = "-90") {
    f.Axioma->setText(axioma);
    f.Substituição->setText(regra);
    f.Repete->setText(repete);
    f.Início->setText(início);
    f.Redução->setText(redução);
    f.xbox->setText(x);
    f.ybox->setText(y);
    f.AngPos->setText(angPos);
    f.AngNeg->setText(angNeg);
}

CorRGB Cor(const QImage& img, int x, int y) {
    return tk::DePixel(img.pixel(x, y));
}

int PontosDaCor(const QImage& img, CorRGB cor) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Cor(img, x, y) == cor) ++n;
    return n;
}

QString Texto(const QLineEdit* campo) {
    return campo->text();
}

// A fingerprint of a picture: FNV-1a over the red, green and blue of every
// pixel, row by row.
std::uint64_t Impressão(const QImage& img) {
    std::uint64_t h = 14695981039346656037ull;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            for (const int c : {qRed(p), qGreen(p), qBlue(p)}) {
                h ^= static_cast<std::uint64_t>(c);
                h *= 1099511628211ull;
            }
        }
    return h;
}

}  // namespace

TEST(LSistemas, DesenhoInicialDaJanela) {
    Form9& f = Abrir();
    EXPECT_EQ(f.Janela()->windowTitle(), "QUIVANEL");
    // A fixed border: the window cannot be resized.
    EXPECT_EQ(f.Janela()->minimumSize(), f.Janela()->maximumSize());
    // 9500 twips make 633 pixels; the border takes 2 on each side.
    EXPECT_EQ(f.Picture1->geometry(), QRect(8, 68, 633, 633));
    EXPECT_EQ(f.LarguraEscala, 629);
    EXPECT_EQ(f.AlturaEscala, 629);
    EXPECT_EQ(f.Picture1->ScaleMode(), tk::EscalaUtilizador);
    EXPECT_EQ(f.Picture1->PixelX(316), 316);
    EXPECT_EQ(f.Picture1->PixelY(631), 631);
    EXPECT_TRUE(f.Picture1->AutoRedraw());
    EXPECT_EQ(PontosDaCor(f.Picture1->Image(), Branco), 629 * 629);

    for (QLineEdit* campo :
         {f.Axioma.data(), f.Substituição.data(), f.Repete.data(), f.xbox.data(), f.ybox.data(),
          f.AngPos.data(), f.AngNeg.data(), f.Início.data(), f.Redução.data()})
        EXPECT_TRUE(campo->text().isEmpty()) << campo->objectName().toStdString();
    EXPECT_TRUE(f.Label8->text().isEmpty());
    EXPECT_FALSE(f.Resultado->isVisible());
    for (const auto& b : f.BotõesExemplo) EXPECT_FALSE(b->isChecked());

    EXPECT_EQ(gui::Controlo<QLabel>("Form9", "Label3")->text(), "L-SISTEMAS");
    EXPECT_EQ(gui::Controlo<QLabel>("Form9", "Label12")->text(),
              "Número de caracteres após as substituições:");
    EXPECT_EQ(f.Apagar->toolTip(), "Apagar a janela de desenho.");
    EXPECT_EQ(f.CopiarGráfico->toolTip(), "Copiar o gráfico para outra aplicação.");
    EXPECT_EQ(f.GuardarGráfico->toolTip(), "Guardar como imagem .bmp o gráfico da função.");
    EXPECT_TRUE(f.Desenhar->toolTip().isEmpty());
    EXPECT_EQ(f.Desenhar->text(), "Desenhar");
}

TEST(LSistemas, CadaExemploEscreveAsNoveCaixasEEsvaziaOComprimento) {
    Form9& f = Abrir();
    f.BotõesExemplo[0]->click();
    f.Desenhar->click();
    const QImage desenho = f.Picture1->Image();
    ASSERT_EQ(f.Label8->text(), "1561");
    // The hidden field holds the rewritten string, whole.
    const QString resultado = f.Resultado->text();
    EXPECT_EQ(resultado.size(), 1561);
    EXPECT_TRUE(resultado.startsWith("F[+F]F[-F]F[+F[+F]F[-F]F]"));
    EXPECT_EQ(resultado.toStdU16String(), f.Cadeia);

    for (const lsistemas::Exemplo& e : lsistemas::Exemplos) {
        const QString nome = QString::fromUtf8(e.botão.data(), e.botão.size());
        auto* b = gui::Controlo<QRadioButton>("Form9", nome);
        ASSERT_NE(b, nullptr) << e.botão;
        EXPECT_EQ(b->text().toStdString(), e.legenda);
        b->click();
        EXPECT_TRUE(b->isChecked());
        const std::pair<QLineEdit*, std::string_view> caixas[] = {
            {f.Axioma, e.Axioma}, {f.Substituição, e.Substituição},
            {f.AngPos, e.AngPos}, {f.AngNeg, e.AngNeg},
            {f.Repete, e.Repete}, {f.Redução, e.Redução},
            {f.Início, e.Início}, {f.xbox, e.xbox},
            {f.ybox, e.ybox},
        };
        for (const auto& [caixa, texto] : caixas)
            EXPECT_EQ(Texto(caixa).toStdString(), texto)
                << e.legenda << " " << caixa->objectName().toStdString();
        EXPECT_TRUE(f.Label8->text().isEmpty());
    }
    // Nothing is erased or drawn by choosing, and the rewritten string stays.
    EXPECT_EQ(f.Picture1->Image(), desenho);
    EXPECT_EQ(f.Resultado->text(), resultado);
    EXPECT_FALSE(f.Resultado->isVisible());

    // The button captioned "11" is Option5, and "5" is Option11.
    f.Option5_Click();
    EXPECT_EQ(Texto(f.Axioma), "--F");
    EXPECT_EQ(Texto(f.Substituição), "F+F--F+F");
    f.Option11_Click();
    EXPECT_EQ(Texto(f.Axioma), "++--F");
    f.Option3_Click();
    EXPECT_EQ(Texto(f.Redução), "0.718");
}

TEST(LSistemas, OsDezasseisExemplosDesenhamSempreOMesmoQuadro) {
    Form9& f = Abrir();
    struct Caso {
        const char* comprimento;
        std::uint64_t impressão;  // of the picture each example has always drawn
    };
    const Caso casos[16] = {
        {"1561", 11092509506781192292ull},  {"11116", 873832671416807638ull},
        {"2913", 6621787373797321924ull},   {"12286", 11775845847166013782ull},
        {"9377", 4748149833296099644ull},   {"16007", 17466215384934078708ull},
        {"16007", 13162870161773056596ull}, {"3803", 8987775335934597140ull},
        {"4999", 5384070665894834188ull},   {"1794", 12140528594974911556ull},
        {"598", 18135200901699328286ull},   {"30427", 14904685399405100716ull},
        {"1792", 12656095085881135276ull},  {"10886", 11646773589147671150ull},
        {"4999", 11943267191899135708ull},  {"999", 15382337659069152876ull},
    };
    for (std::size_t i = 0; i < 16; ++i) {
        f.BotõesExemplo[i]->click();
        f.Desenhar->click();
        EXPECT_EQ(f.Label8->text().toStdString(), casos[i].comprimento) << "exemplo " << i + 1;
        EXPECT_EQ(Impressão(f.Picture1->Image()), casos[i].impressão) << "exemplo " << i + 1;
    }
    EXPECT_TRUE(gui::Mensagens().empty());
}

TEST(LSistemas, DesenharOExemplo3) {
    Form9& f = Abrir();
    f.Option3_Click();
    f.Desenhar->click();
    EXPECT_EQ(f.Label8->text(), "2913");
    EXPECT_TRUE(gui::Mensagens().empty());
    const QImage img = f.Picture1->Image();
    // The first segment goes 100 pixels straight up from (316, 631), whose
    // bottom rows lie below the area: rows 531 to 628 of column 316.
    for (int y = 531; y <= 628; ++y) EXPECT_EQ(Cor(img, 316, y), Azul9) << y;
    // Beside it, at the start, nothing.
    EXPECT_EQ(Cor(img, 310, 600), Branco);
    // Only the background and the segments' colour.
    EXPECT_EQ(PontosDaCor(img, Branco) + PontosDaCor(img, Azul9), 629 * 629);
    // Every "[" has its "]".
    EXPECT_EQ(f.Topo, 0);
    EXPECT_EQ(f.Cadeia.size(), 2913u);
    EXPECT_EQ(f.Picture1->cursor().shape(), Qt::ArrowCursor);
}

TEST(LSistemas, DesenharDuasVezesMostraSóASegunda) {
    Form9& f = Abrir();
    Preencher(f, "F", "F", "1", "-200", "1", "100", "400");
    f.Desenhar->click();
    EXPECT_EQ(Cor(f.Picture1->Image(), 100, 300), Azul9);
    f.xbox->setText("500");
    f.Desenhar->click();
    const QImage img = f.Picture1->Image();
    EXPECT_EQ(Cor(img, 100, 300), Branco);
    EXPECT_EQ(Cor(img, 500, 300), Azul9);
}

TEST(LSistemas, ApagarLimpaAÁreaEEsqueceOPassoXAPilhaEACadeia) {
    Form9& f = Abrir();
    // Left open: one state saved; the step turned to the right.
    Preencher(f, "F[+F", "F", "0", "-40", "0.5", "300", "300");
    f.Desenhar->click();
    EXPECT_EQ(f.Topo, 1);
    EXPECT_DOUBLE_EQ(f.PassoX, 10);
    EXPECT_EQ(f.PosX, 320);
    EXPECT_EQ(f.PosY, 260);
    EXPECT_EQ(f.Label8->text(), "4");

    f.Apagar->click();
    EXPECT_EQ(PontosDaCor(f.Picture1->Image(), Branco), 629 * 629);
    EXPECT_EQ(f.PassoX, 0);
    EXPECT_EQ(f.Topo, 0);
    EXPECT_TRUE(f.Cadeia.empty());
    // The position, the y step and the length label stay.
    EXPECT_EQ(f.PosX, 320);
    EXPECT_EQ(f.PosY, 260);
    EXPECT_NEAR(f.PassoY, 0, 1e-12);
    EXPECT_EQ(f.Label8->text(), "4");
}

TEST(LSistemas, CaixasIlegíveisGuardamOValorDoDesenhoAnterior) {
    Form9& f = Abrir();
    Preencher(f, "FF", "F", "1", "-10", "1", "200", "300");
    f.Desenhar->click();
    ASSERT_EQ(f.PosX, 200);
    ASSERT_EQ(f.PosY, 280);

    // x unreadable, y beyond the 16-bit range, first step empty: the turtle
    // starts where the last drawing left it, with the same step.
    f.xbox->setText("abc");
    f.ybox->setText("40000");
    f.Início->clear();
    f.Desenhar->click();
    const QImage img = f.Picture1->Image();
    EXPECT_EQ(Cor(img, 200, 279), Azul9);
    EXPECT_EQ(Cor(img, 200, 261), Azul9);
    EXPECT_EQ(Cor(img, 200, 290), Branco);
    EXPECT_EQ(f.PosY, 260);

    // 316.5 starts at 316, 317.5 at 318.
    Preencher(f, "F", "F", "1", "-10", "1", "316.5", "300");
    f.Desenhar->click();
    EXPECT_EQ(Cor(f.Picture1->Image(), 316, 295), Azul9);
    f.xbox->setText("317.5");
    f.Desenhar->click();
    EXPECT_EQ(Cor(f.Picture1->Image(), 318, 295), Azul9);
    EXPECT_EQ(Cor(f.Picture1->Image(), 317, 295), Branco);
    EXPECT_TRUE(gui::Mensagens().empty());
}

TEST(LSistemas, ContagemDePasses) {
    Form9& f = Abrir();
    struct Caso {
        const char* repete;
        const char* comprimento;
    };
    // "F[+F]" after n passes: 5, 13, 29 characters; none for "0" or "-0.5";
    // an unreadable count rewrites nothing and the axiom is walked.
    const Caso casos[] = {{"2.9", "13"}, {"3", "29"}, {"0", "1"},   {"-0.5", "1"},
                          {"", "1"},     {"x", "1"},  {"1e9", "1"}, {"32768", "1"}};
    for (const Caso& c : casos) {
        Preencher(f, "F", "F[+F]", c.repete);
        f.Desenhar->click();
        EXPECT_EQ(f.Label8->text(), c.comprimento) << c.repete;
        EXPECT_GT(PontosDaCor(f.Picture1->Image(), Azul9), 0) << c.repete;
    }
    EXPECT_TRUE(gui::Mensagens().empty());

    // A lower-case f is neither rewritten nor drawn, and it counts.
    Preencher(f, " fF ", "FF", "2");
    f.Desenhar->click();
    EXPECT_EQ(f.Label8->text(), "5");
    EXPECT_EQ(f.Cadeia, u"fFFFF");
    EXPECT_EQ(f.PosY, 260);
}

TEST(LSistemas, AxiomaVazioNãoDesenhaNada) {
    Form9& f = Abrir();
    f.Option1_Click();
    f.Axioma->setText("   ");
    f.Desenhar->click();
    EXPECT_EQ(f.Label8->text(), "0");
    EXPECT_EQ(PontosDaCor(f.Picture1->Image(), Branco), 629 * 629);
    EXPECT_TRUE(gui::Mensagens().empty());
}

TEST(LSistemas, OExemplo12ÉPercorridoAtéAoFim) {
    Form9& f = Abrir();
    f.Option12_Click();
    f.Desenhar->click();
    EXPECT_EQ(f.Label8->text(), "30427");
    EXPECT_TRUE(gui::Mensagens().empty());
    // The closed curve ends where it began.
    EXPECT_EQ(f.PosX, 180);
    EXPECT_EQ(f.PosY, 440);
}

TEST(LSistemas, OComprimentoÉODaCadeiaInteira) {
    Form9& f = Abrir();
    f.Option1_Click();
    // With 7, 9 or 32767 passes example 1's string begins with the same
    // 32767 characters, which are all the walk reads: the same picture.
    // 32767 passes stop after pass 26, as pass 27 passes 2^64 - 1 characters.
    struct Caso {
        const char *repete, *comprimento;
    };
    const Caso casos[] = {{"7", "195311"}, {"9", "4882811"}, {"32767", "3725290298461914061"}};
    QImage primeiro;
    for (const Caso& c : casos) {
        f.Repete->setText(c.repete);
        f.Desenhar->click();
        EXPECT_EQ(f.Label8->text().toStdString(), c.comprimento);
        // What is built is what the walk reads.
        EXPECT_EQ(f.Resultado->text().size(), 32767) << c.repete;
        EXPECT_EQ(f.Cadeia.size(), 32767u) << c.repete;
        EXPECT_TRUE(f.Resultado->text().startsWith("F[+F]F[-F]F[+F[+F]F[-F]F]")) << c.repete;
        if (primeiro.isNull()) primeiro = f.Picture1->Image();
        EXPECT_EQ(f.Picture1->Image(), primeiro) << c.repete;
    }
    EXPECT_GT(PontosDaCor(primeiro, Azul9), 0);
    EXPECT_TRUE(gui::Mensagens().empty());
}

TEST(LSistemas, UmaCadeiaLongaDemaisÉDesenhadaEmSilêncio) {
    Form9& f = Abrir();
    // Doubling: pass 64 would make 2^64 characters, one more than 64 bits
    // count, so the string stays as pass 63 left it.
    Preencher(f, "F", "FF", "100", "-1", "1", "300", "600");
    f.Desenhar->click();
    EXPECT_EQ(f.Label8->text(), "9223372036854775808");
    EXPECT_EQ(f.Resultado->text(), QString(32767, 'F'));
    // The first 32767 steps of one pixel upward: far above the area.
    EXPECT_EQ(f.PosY, 600 - 32767);
    EXPECT_TRUE(gui::Mensagens().empty());
    // The window is still usable.
    f.Option1_Click();
    f.Desenhar->click();
    EXPECT_EQ(f.Label8->text(), "1561");
    EXPECT_TRUE(gui::Mensagens().empty());
}

TEST(LSistemas, APilhaCheiaCalaSeEDeixaATartarugaOndeEstá) {
    Form9& f = Abrir();
    const std::string axioma = std::string(3001, '[') + "F]F";
    Preencher(f, axioma.c_str(), "F", "0", "-10", "1", "300", "300");
    f.Desenhar->click();
    EXPECT_EQ(f.Topo, 3000);
    // The "]" after the refused "[" restores nothing: the second segment
    // continues from the end of the first.
    EXPECT_EQ(f.PosY, 280);
    EXPECT_TRUE(gui::Mensagens().empty());

    // The next drawing starts with nothing saved.
    Preencher(f, "[F]F", "F", "0", "-10", "1", "300", "300");
    f.Desenhar->click();
    EXPECT_EQ(f.PosY, 290);
    EXPECT_TRUE(gui::Mensagens().empty());
}

TEST(LSistemas, FecharAJanelaDescartaATartaruga) {
    Form9& f = Abrir();
    f.Option1_Click();
    f.Desenhar->click();
    ASSERT_NE(f.PosY, 0);
    f.Unload();
    gui::Eventos();
    f.Show();
    gui::Eventos();
    EXPECT_EQ(f.PosX, 0);
    EXPECT_EQ(f.PosY, 0);
    EXPECT_EQ(f.PassoY, 0);
    EXPECT_TRUE(f.Cadeia.empty());
    EXPECT_TRUE(f.Axioma->text().isEmpty());
    EXPECT_TRUE(f.Label8->text().isEmpty());
    // Boxes left empty: the turtle starts at the origin with a zero step.
    f.Axioma->setText("F");
    f.Desenhar->click();
    EXPECT_EQ(f.PosX, 0);
    EXPECT_EQ(f.PosY, 0);
}

TEST(LSistemas, CopiarEGuardarLevamODesenho) {
    Form9& f = Abrir();
    f.Option13_Click();
    f.Desenhar->click();
    const QImage desenho = f.Picture1->Image();
    ASSERT_GT(PontosDaCor(desenho, Azul9), 0);

    QGuiApplication::clipboard()->setText("texto antigo");
    f.CopiarGráfico->click();
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(dados, nullptr);
    EXPECT_TRUE(dados->hasImage());
    EXPECT_FALSE(dados->hasText());
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), desenho);

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    tk::EsquecerDiálogos();
    tk::ResponderGuardar(pasta.filePath("figura"));
    f.GuardarGráfico->click();
    ASSERT_EQ(tk::DiálogosMostrados().size(), 1u);
    EXPECT_EQ(tk::DiálogosMostrados()[0].componente, "CommonDialog1");
    EXPECT_EQ(tk::DiálogosMostrados()[0].Filter, "Mapa de bits (*.bmp)|*.bmp");
    const QImage lida(pasta.filePath("figura.bmp"), "BMP");
    EXPECT_EQ(lida.convertToFormat(QImage::Format_RGB32), desenho);
}
