// The transformations window: its set-up, the three coloured demonstrations
// with their explanation frames, and its erase, copy and save.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <set>

#include "GuiTest.h"
#include "JanelaDesenhoTest.h"
#include "chaosgame/TransformacoesWindow.h"
#include "toolkit/CommonDialog.h"

namespace {

Form12& Abrir() {
    Form12& f = tk::Janela<Form12>();
    f.Show();
    gui::Eventos();
    return f;
}

std::set<CorRGB> CoresDa(const QImage& img) {
    std::set<CorRGB> cores;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) cores.insert(tk::DePixel(img.pixel(x, y)));
    return cores;
}

bool SóBranca(const QImage& img) {
    return CoresDa(img) == std::set<CorRGB>{Cores16[15]};
}

QStringList Textos(QWidget* quadro, const QString& prefixo) {
    QStringList textos;
    for (int i = 1; i <= 5; ++i)
        if (auto* l = quadro->findChild<QLabel*>(prefixo + QString::number(i))) textos << l->text();
    return textos;
}

}  // namespace

TEST(Transformacoes, ArranqueEQuadros) {
    Form12& f = Abrir();
    EXPECT_EQ(gui::Controlo<QLabel>("Form12", "Label1")->text(), "TRANSFORMAÇÕES");
    EXPECT_EQ(f.Picture2->geometry(), f.Picture1->geometry());
    EXPECT_EQ(f.Picture1->geometry(), QRect(4, 68, 631, 631));
    EXPECT_TRUE(f.Picture2->isVisible());
    EXPECT_FALSE(f.Picture1->isVisible());
    EXPECT_TRUE(f.Picture1->AutoRedraw());
    EXPECT_FALSE(f.Picture2->AutoRedraw());
    EXPECT_EQ(f.CommonDialog1->Color, Cores16[9]);
    EXPECT_EQ(f.CommonDialog2->Color, Cores16[15]);
    for (QGroupBox* q : {f.FrameTriângulo.data(), f.FrameFolha.data(), f.FrameÁrvore.data()}) {
        EXPECT_FALSE(q->isVisibleTo(f.Janela())) << q->objectName().toStdString();
        EXPECT_EQ(q->geometry(), QRect(644, 132, 365, 457));
    }
    EXPECT_EQ(f.TriânguloSpier->toolTip(), "Triângulo de Sierpinsky");
    EXPECT_EQ(f.Folha1->toolTip(), "Folha de pé");
    EXPECT_EQ(f.ÁrvorePrim->toolTip(), "Árvore na Primavera");
    // The shares as the frames state them, whatever the drawings do.
    EXPECT_EQ(Textos(f.FrameTriângulo, "ProbabilidadeTriângulo"),
              QStringList({"33%", "33%", "33%"}));
    EXPECT_EQ(Textos(f.FrameÁrvore, "ProbabilidadeÁrvore"),
              QStringList({"50%", "15%", "10%", "21%", "4%"}));
    EXPECT_EQ(Textos(f.FrameFolha, "ProbabilidadeFolha"), QStringList({"1%", "85%", "7%", "7%"}));
    for (QGroupBox* q : {f.FrameTriângulo.data(), f.FrameFolha.data(), f.FrameÁrvore.data()})
        for (const char* cabeça : {"Parte da imagem", "Transformação correspondente", "Probab."}) {
            bool achada = false;
            for (QLabel* l : q->findChildren<QLabel*>()) achada |= l->text() == cabeça;
            EXPECT_TRUE(achada) << cabeça;
        }
}

// Each demonstration draws its figure in the colours of its maps on both
// pictures, shows its own frame only, and leaves the window at rest.
TEST(Transformacoes, AsTrêsDemonstrações) {
    Form12& f = Abrir();
    struct Caso {
        QAbstractButton* botão;
        QGroupBox* quadro;
        const caos::Demonstração* d;
    };
    const Caso casos[] = {{f.TriânguloSpier, f.FrameTriângulo, &caos::DemoTriângulo},
                          {f.ÁrvorePrim, f.FrameÁrvore, &caos::DemoÁrvore},
                          {f.Folha1, f.FrameFolha, &caos::DemoFolha}};
    for (const Caso& c : casos) {
        c.botão->click();
        EXPECT_TRUE(f.Picture1->isVisible());
        EXPECT_FALSE(f.Picture2->isVisible());
        EXPECT_NE(f.Picture1->cursor().shape(), Qt::WaitCursor);
        EXPECT_NE(f.Picture2->cursor().shape(), Qt::WaitCursor);
        for (QGroupBox* q : {f.FrameTriângulo.data(), f.FrameFolha.data(), f.FrameÁrvore.data()})
            EXPECT_EQ(q->isVisible(), q == c.quadro) << q->objectName().toStdString();
        const ifs::Janela& j = c.d->exemplo.Janela;
        EXPECT_DOUBLE_EQ(f.Picture1->ScaleLeft(), j.X1);
        EXPECT_DOUBLE_EQ(f.Picture2->ScaleTop(), j.Y1);
        // Only the map colours on white, every one of them, and the same
        // points on the live picture.
        std::set<CorRGB> esperadas{Cores16[15]};
        for (CorRGB cor : c.d->cores) esperadas.insert(cor);
        const QImage img = f.Picture1->Image();
        EXPECT_EQ(CoresDa(img), esperadas) << c.botão->objectName().toStdString();
        EXPECT_EQ(f.Picture2->Ecrã(), img);
        EXPECT_TRUE(gui::Mensagens().empty());
    }
    // The fern after the tree leaves no light magenta of the tree.
    EXPECT_FALSE(CoresDa(f.Picture1->Image()).count(Cores16[13]));
}

TEST(Transformacoes, ApagarECopiarAntesDeQualquerDesenho) {
    Form12& f = Abrir();
    QGuiApplication::clipboard()->setText("antes");
    f.CopiarGráfico->click();
    const QImage copiada =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copiada.size(), QSize(627, 627));
    EXPECT_TRUE(SóBranca(copiada));

    f.ApagarGráfico->click();
    EXPECT_TRUE(f.Picture2->isVisible());
    EXPECT_FALSE(f.Picture1->isVisible());
    EXPECT_TRUE(SóBranca(f.Picture2->Ecrã()));
}

// The erase hides the frame and clears the kept picture only; the copy takes
// the figure.
TEST(Transformacoes, ApagarECopiarDepoisDeUmDesenho) {
    Form12& f = Abrir();
    f.ÁrvorePrim->click();
    f.CopiarGráfico->click();
    const QImage copiada =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copiada, f.Picture1->Image());
    EXPECT_FALSE(SóBranca(copiada));

    f.ApagarGráfico->click();
    EXPECT_FALSE(f.FrameÁrvore->isVisible());
    EXPECT_TRUE(SóBranca(f.Picture1->Image()));
    EXPECT_TRUE(f.Picture1->isVisible());
    EXPECT_FALSE(SóBranca(f.Picture2->Ecrã()));
}

// "Guardar" saves the kept picture as the other drawing windows do, through
// the window's CommonDialog1, and changes nothing else.
TEST(Transformacoes, GuardarAFigura) {
    Form12& f = Abrir();
    f.TriânguloSpier->click();
    const QImage figura = f.Picture1->Image();
    ASSERT_TRUE(f.Picture1->isVisible());
    ASSERT_EQ(f.Picture1->Ecrã(), figura);
    ASSERT_FALSE(SóBranca(figura));
    gui::GuardarComoAsOutrasJanelas(*f.GuardarGráfico, *f.CommonDialog1, figura);
    EXPECT_EQ(f.Picture1->Image(), figura);
    EXPECT_TRUE(f.FrameTriângulo->isVisible());
    EXPECT_EQ(f.CommonDialog1->Color, Cores16[9]);
}
