// The real save and colour dialogs, answered by a timer as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "GuiTest.h"
#include "toolkit/CommonDialog.h"

namespace {

template <class D>
D* Aberto() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// Once the dialog of type D is open, `responder` answers it.
template <class D>
void QuandoAberto(std::function<void(D&)> responder) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, responder] {
        if (D* d = Aberto<D>()) {
            t->stop();
            t->deleteLater();
            responder(*d);
        }
    });
    t->start();
}

struct Diálogos : testing::Test {
    QWidget dono;
    tk::CommonDialog diálogo{&dono, "CommonDialog1"};
    QTemporaryDir pasta;
    void SetUp() override {
        tk::GravarDiálogos(false);
        ASSERT_TRUE(pasta.isValid());
        diálogo.InitDir = pasta.path();
        diálogo.Filter = "Mapa de bits (*.bmp)|*.bmp";
        diálogo.DefaultExt = "bmp";
        diálogo.Flags = 0x200802;
    }
    void TearDown() override { tk::GravarDiálogos(true); }
};

void Escrever(QFileDialog& d, const QString& nome) {
    d.findChild<QLineEdit*>("fileNameEdit")->setText(nome);
    QMetaObject::invokeMethod(&d, "accept", Qt::QueuedConnection);
}

}  // namespace

TEST_F(Diálogos, GuardarAbreNaPastaInicialEAcrescentaAExtensão) {
    QString pastaMostrada, filtroMostrado;
    QuandoAberto<QFileDialog>([&](QFileDialog& d) {
        pastaMostrada = d.directory().absolutePath();
        filtroMostrado = d.selectedNameFilter();
        Escrever(d, "figura");
    });
    ASSERT_TRUE(diálogo.ShowSave());
    EXPECT_EQ(pastaMostrada, QDir(pasta.path()).absolutePath());
    EXPECT_EQ(filtroMostrado, "Mapa de bits (*.bmp)");
    EXPECT_EQ(QFileInfo(diálogo.FileName).fileName(), "figura.bmp");
    EXPECT_FALSE(diálogo.Flags & tk::CommonDialog::cdlOFNExtensionDifferent);

    QuandoAberto<QFileDialog>([&](QFileDialog& d) { Escrever(d, "figura.jpg"); });
    ASSERT_TRUE(diálogo.ShowSave());
    EXPECT_EQ(QFileInfo(diálogo.FileName).fileName(), "figura.jpg");
    EXPECT_TRUE(diálogo.Flags & tk::CommonDialog::cdlOFNExtensionDifferent);
}

TEST_F(Diálogos, CancelarNãoMudaNada) {
    diálogo.FileName = "";
    QuandoAberto<QFileDialog>([](QFileDialog& d) { d.reject(); });
    EXPECT_FALSE(diálogo.ShowSave());
    EXPECT_TRUE(diálogo.FileName.isEmpty());

    diálogo.Color = RGB(1, 2, 3);
    QuandoAberto<QColorDialog>([](QColorDialog& d) { d.reject(); });
    EXPECT_FALSE(diálogo.ShowColor());
    EXPECT_EQ(diálogo.Color, RGB(1, 2, 3));
}

TEST_F(Diálogos, CorEscolhida) {
    QuandoAberto<QColorDialog>([](QColorDialog& d) {
        d.setCurrentColor(QColor(255, 128, 0));
        d.accept();
    });
    ASSERT_TRUE(diálogo.ShowColor());
    EXPECT_EQ(diálogo.Color, RGB(255, 128, 0));
}
