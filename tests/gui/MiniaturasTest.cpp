// The start window's fourteen topic pictures.

#include <QLabel>
#include <QPixmap>
#include <QHash>

#include "GuiTest.h"
#include "shell/InicioWindow.h"

using namespace gui;

TEST(Miniaturas, CadaImagemTemOSeuTamanhoEUmDesenho) {
    tk::Janela<Form5>().Show();
    const struct {
        const char* nome;
        int largura, altura;
    } imagens[] = {
        {"Image2", 120, 120},  {"Image3", 120, 120}, {"Image15", 120, 120}, {"Image18", 120, 120},
        {"Image10", 120, 120}, {"Image13", 120, 120}, {"Image22", 120, 120}, {"Image23", 120, 120},
        {"Image19", 120, 112}, {"Image21", 120, 113}, {"Image4", 120, 120},  {"Image5", 120, 120},
        {"Image6", 120, 120},  {"Image9", 120, 120},
    };
    for (const auto& i : imagens) {
        SCOPED_TRACE(i.nome);
        auto* rótulo = Controlo<QLabel>("Form5", i.nome);
        ASSERT_NE(rótulo, nullptr);
        const QImage img = rótulo->pixmap().toImage();
        EXPECT_EQ(img.size(), QSize(i.largura, i.altura));
        // A drawing, not a blank: a ground and a figure at the least, and a
        // figure of more than a few pixels.
        QHash<QRgb, int> contagem;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) ++contagem[img.pixel(x, y) | 0xFF000000];
        int maior = 0;
        for (int n : contagem) maior = std::max(maior, n);
        EXPECT_GE(contagem.size(), 2);
        EXPECT_LE(maior, img.width() * img.height() * 95 / 100);
    }
}
