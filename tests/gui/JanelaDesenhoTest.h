#pragma once
// What the tests of the drawing-area services share: a window opened as the
// user would, and a picture left as a completed drawing leaves it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "GuiTest.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/PictureBox.h"

namespace gui {

template <class F>
F& Abrir() {
    F& f = tk::Janela<F>();
    f.Show();
    Eventos();
    return f;
}

// What a completed drawing leaves: a picture, the limits' coordinates, the
// zoom armed.
template <class F>
void Desenhado(F& f) {
    f.Picture1->AutoRedraw(true);
    f.Picture1->ScaleMode(tk::EscalaPixels);
    for (int x = 0; x < 627; ++x)
        for (int y = 0; y < 627; ++y) f.Picture1->Ponto(x, y, RGB(x % 256, y % 256, 90));
    ASSERT_TRUE(f.Serviços.SistemaDosLimites());
    f.GráficoDesenhado = tk::True;
}

// "Guardar" of a window as the user meets it: a name with another extension
// is refused with the message and the dialog opens again, with the same
// settings; a name without one is written as a .bmp holding `esperada`; a
// cancel writes nothing and shows nothing.
inline void GuardarComoAsOutrasJanelas(QAbstractButton& guardar, const tk::CommonDialog& diálogo,
                                       const QImage& esperada) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    tk::EsquecerDiálogos();
    const std::size_t antes = Mensagens().size();
    tk::ResponderGuardar(pasta.filePath("figura.jpg"));
    tk::ResponderGuardar(pasta.filePath("figura"));
    guardar.click();
    ASSERT_EQ(Mensagens().size(), antes + 1);
    EXPECT_EQ(Mensagens().back().texto, "Essa extensão não é permitida.");
    EXPECT_EQ(Mensagens().back().ícone, tk::Ícone::Nenhum);
    EXPECT_EQ(Mensagens().back().título, "Quivanel");
    ASSERT_EQ(tk::DiálogosMostrados().size(), 2u);
    for (const tk::DiálogoMostrado& d : tk::DiálogosMostrados()) {
        EXPECT_TRUE(d.guardar);
        EXPECT_EQ(d.componente, diálogo.objectName());
        EXPECT_EQ(d.InitDir, QCoreApplication::applicationDirPath());
        EXPECT_EQ(d.Filter, "Mapa de bits (*.bmp)|*.bmp");
        EXPECT_EQ(d.DefaultExt, "bmp");
        EXPECT_EQ(d.Flags, 0x200802);
    }
    const QString ficheiro = pasta.filePath("figura.bmp");
    ASSERT_TRUE(QFile::exists(ficheiro));
    EXPECT_EQ(QImage(ficheiro, "BMP").convertToFormat(QImage::Format_RGB32), esperada);
    EXPECT_TRUE(diálogo.FileName.isEmpty());

    tk::ResponderCancelar();
    guardar.click();
    EXPECT_EQ(tk::DiálogosMostrados().size(), 3u);
    EXPECT_EQ(Mensagens().size(), antes + 1);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"figura.bmp"});
}

}  // namespace gui
