// The real save and colour dialogs and message boxes, answered by a timer as
// a user would; and the window that goes while one of them is open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "GuiTest.h"
#include "JanelaDesenhoTest.h"
#include "ifs/IfsWindow.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/Mensagens.h"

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

// ---------------------------------------------------------------- the window goes

namespace {

// While the dialog D is open, the window is closed and its design deleted at
// once, the dialog with it; a dialog still there is then answered with `resto`.
template <class D>
void FecharComODiálogoAberto(Form10& f, std::function<void(D&)> resto = {}) {
    QuandoAberto<D>([&f, resto](D& d) {
        EXPECT_EQ(d.parentWidget(), f.Janela());
        const QPointer<D> aberto = &d;
        gui::Escolher("Form10", "FecharPágina");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (aberto && resto) resto(*aberto);
    });
}

}  // namespace

// The colour, save and message dialogs belong to the window; when it goes
// while one of them is open, the dialog goes with it, and the flow that
// opened it reads and writes nothing of the window afterwards.
TEST(DiálogosDaJanela, AJanelaFechadaComODiálogoAberto) {
    struct Caso {
        const char* nome;
        std::function<void(Form10&)> preparar, abrir;
    };
    const Caso casos[] = {
        {"cor do desenho",
         [](Form10& f) {
             FecharComODiálogoAberto<QColorDialog>(f, [](QColorDialog& d) {
                 d.setCurrentColor(Qt::red);
                 d.accept();
             });
         },
         [](Form10& f) { f.CorGráfico->click(); }},
        {"cor do fundo", [](Form10& f) { FecharComODiálogoAberto<QColorDialog>(f); },
         [](Form10& f) { f.CorFundo->click(); }},
        {"guardar", [](Form10& f) { FecharComODiálogoAberto<QFileDialog>(f); },
         [](Form10& f) { f.GuardarGráfico->click(); }},
        // The save dialog answers a name of another type; its message is open.
        {"extensão recusada",
         [](Form10& f) {
             tk::ResponderGuardar("figura.png");
             tk::ResponderGuardar("figura");
             FecharComODiálogoAberto<QMessageBox>(f);
         },
         [](Form10& f) { f.GuardarGráfico->click(); }},
        {"contagem recusada", [](Form10& f) { FecharComODiálogoAberto<QMessageBox>(f); },
         [](Form10& f) {
             f.NumIteraçõesIFS->setText("abc");
             gui::Controlo<QAbstractButton>("Form10", "Folha2")->click();
         }},
    };
    tk::GravarMensagens(false);
    for (const Caso& c : casos) {
        tk::GravarDiálogos(false);
        Form10& f = gui::Abrir<Form10>();
        const QPointer<QWidget> design = f.Janela();
        c.preparar(f);
        c.abrir(f);
        EXPECT_TRUE(design.isNull()) << c.nome;
        gui::Eventos();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<QDialog*>(w)) << c.nome;
        EXPECT_EQ(f.FolhaDeitada, tk::False) << c.nome;
        tk::EsquecerDiálogos();
        // Shown again, the window starts over.
        gui::Abrir<Form10>();
        EXPECT_EQ(f.CommonDialog1->Color, Cores16[9]) << c.nome;
        EXPECT_EQ(f.CommonDialog1->FileName, "") << c.nome;
    }
    tk::GravarMensagens(true);
    tk::GravarDiálogos(true);
}
