// The help commands and the three page viewers.

#include <QLabel>
#include <QPushButton>

#include "GuiTest.h"
#include "shell/InicioWindow.h"
#include "shell/Visualizadores.h"

using namespace gui;

namespace {

// Shows Form5 before each test, since every help command here is chosen from it or from a window
// it opens; the helpers read a viewer's state only through its controls, found by object name.
class Ajuda : public ::testing::Test {
protected:
    void SetUp() override { tk::Janela<Form5>().Show(); }

    // The pages are labels named Image1(n), and the one visible to its viewer gives n: mid(7)
    // drops the seven characters of Image1( and chopped(1) drops the closing bracket, so
    // Image1(12) gives 12. An empty result means no page is shown.
    static QString PáginaVisível(const QString& viewer) {
        QString visível;
        for (QLabel* l : Forma(viewer).Janela()->findChildren<QLabel*>())
            if (l->objectName().startsWith("Image1(") && l->isVisibleTo(Forma(viewer).Janela())) {
                EXPECT_TRUE(visível.isEmpty()) << "two pages visible";
                visível = l->objectName().mid(7).chopped(1);
            }
        return visível;
    }
    // The page shown, the counter and the state of both arrows, as "9 9 E D"
    // ("-" for a disabled arrow).
    static std::string Estado(const QString& viewer) {
        auto* e = Controlo<QPushButton>(viewer, "SetaE");
        auto* d = Controlo<QPushButton>(viewer, "SetaD");
        return (PáginaVisível(viewer) + " " + Controlo<QLabel>(viewer, "Label2")->text() + " " +
                (e->isEnabled() ? "E" : "-") + " " + (d->isEnabled() ? "D" : "-"))
            .toStdString();
    }
    // click on a disabled button does nothing, which the tests use to check that an arrow at the
    // end stays put.
    static void Clicar(const QString& viewer, const char* botão) {
        Controlo<QPushButton>(viewer, botão)->click();
    }
};

}  // namespace

// Each window's three help commands set the shared page numbers and open the viewers at that
// window's section; suggestions always open at page 1.
TEST_F(Ajuda, CadaJanelaAbreOsVisualizadoresNaSuaSecção) {
    const struct {
        const char* item;  // start-window item that opens the window
        const char* janela;
        int instruções, comentários;
    } casos[] = {
        {nullptr, "Form5", 1, 1},         {"Órbitas", "Form3", 4, 8},
        {"InícioMandelbrot", "Form2", 6, 11}, {"Julia", "Form1", 9, 18},
        {"Relação", "Form4", 11, 22},     {"Sistemas", "Form10", 15, 33},
        {"JogoCaos", "Form11", 16, 38},   {"Transformações", "Form12", 18, 40},
        {"Atractores", "Form16", 19, 41}, {"IrLSistemas", "Form9", 23, 53},
        {"IrSucessões", "Form14", 24, 58}, {"DimensãoFractal", "Form15", 25, 69},
    };
    for (const auto& c : casos) {
        if (c.item) Escolher("Form5", c.item);
        Escolher(c.janela, "Instruções");
        Escolher(c.janela, "Comentários");
        Escolher(c.janela, "Sugestões");
        EXPECT_EQ(shell::PáginaInstruções, c.instruções) << c.janela;
        EXPECT_EQ(shell::PáginaComentários, c.comentários) << c.janela;
        for (const char* v : {"Form6", "Form8", "Form13"}) EXPECT_TRUE(Forma(v).Visible()) << v;
        EXPECT_EQ(PáginaVisível("Form6"), QString::number(c.instruções)) << c.janela;
        EXPECT_EQ(PáginaVisível("Form8"), QString::number(c.comentários)) << c.janela;
        EXPECT_EQ(PáginaVisível("Form13"), "1");
        // Closing every viewer between cases matters: an open viewer keeps its page when another
        // window asks for it, so without this each case would see the previous case's pages.
        for (const char* v : {"Form6", "Form8", "Form13"}) Clicar(v, "Command1");
        // Processes pending events so the closing has taken effect before the next case opens the
        // viewers again.
        Eventos();
    }
    // Newton's title opens its window from the start window.
    AbrirTítulo("Form5", "Newton");
    Escolher("Form7", "Instruções");
    EXPECT_EQ(PáginaVisível("Form6"), "12");
}

TEST_F(Ajuda, UmVisualizadorAbertoMantémASuaPágina) {
    Escolher("Form5", "Instruções");
    EXPECT_EQ(Estado("Form6"), "1 1 - D");
    Escolher("Form5", "InícioMandelbrot");
    Escolher("Form2", "Instruções");
    EXPECT_EQ(Estado("Form6"), "1 1 - D");
    // The shared number follows the calling window even though the open viewer did not move.
    EXPECT_EQ(shell::PáginaInstruções, 6);

    // Comments opened from Newton and paged on; another window's command leaves them.
    AbrirTítulo("Form5", "Newton");
    Escolher("Form7", "Comentários");
    // Newton's comments start at page 23, so seven right arrows reach 30.
    for (int i = 0; i < 7; ++i) Clicar("Form8", "SetaD");
    EXPECT_EQ(Estado("Form8"), "30 30 E D");
    Escolher("Form5", "Atractores");
    Escolher("Form16", "Comentários");
    EXPECT_EQ(Estado("Form8"), "30 30 E D");
    Clicar("Form8", "Command1");
    Eventos();
    // Form8 is gone from the registry, so the next command builds a new viewer at the calling
    // window's page, 41 for Form16 as in the first test's table.
    EXPECT_EQ(tk::Registo::Global().Existente("Form8"), nullptr);  // discarded with its unloading
    Escolher("Form16", "Comentários");
    EXPECT_EQ(Estado("Form8"), "41 41 E D");
}

TEST_F(Ajuda, SetasParamNasPontas) {
    Escolher("Form5", "DimensãoFractal");
    Escolher("Form15", "Instruções");
    EXPECT_EQ(Estado("Form6"), "25 25 E D");
    Clicar("Form6", "SetaD");
    EXPECT_EQ(Estado("Form6"), "26 26 E -");
    // Label3 shows the page count, 26, with a blank in the sign's place.
    EXPECT_EQ(Controlo<QLabel>("Form6", "Label3")->text(), "de  26");
    Clicar("Form6", "SetaD");  // disabled: nothing happens
    EXPECT_EQ(Estado("Form6"), "26 26 E -");
    Clicar("Form6", "SetaE");
    EXPECT_EQ(Estado("Form6"), "25 25 E D");

    Escolher("Form5", "Sugestões");
    EXPECT_EQ(Estado("Form13"), "1 1 - D");
    Clicar("Form13", "SetaD");
    Clicar("Form13", "SetaD");
    EXPECT_EQ(Estado("Form13"), "3 3 E -");
    Clicar("Form13", "SetaE");
    Clicar("Form13", "SetaE");
    EXPECT_EQ(Estado("Form13"), "1 1 - D");

    // The comments stop at page 1: picture 0 is never shown.
    Escolher("Form5", "Comentários");
    // One step right and back returns to 1; a second left arrow there changes nothing.
    Clicar("Form8", "SetaD");
    Clicar("Form8", "SetaE");
    EXPECT_EQ(Estado("Form8"), "1 1 - D");
    Clicar("Form8", "SetaE");
    EXPECT_EQ(Estado("Form8"), "1 1 - D");
    EXPECT_FALSE(Controlo<QLabel>("Form8", "Image1(0)")->isVisibleTo(Forma("Form8").Janela()));
}

TEST_F(Ajuda, FecharEReabrir) {
    // Instructions closed at page 20 reopen at the calling window's page.
    Escolher("Form5", "IrSucessões");
    Escolher("Form14", "Instruções");
    for (int i = 0; i < 2; ++i) Clicar("Form6", "SetaE");
    // Two left arrows from Form14's page 24.
    EXPECT_EQ(Estado("Form6"), "22 22 E D");
    Clicar("Form6", "Command1");
    Eventos();
    EXPECT_FALSE(Forma("Form6").Loaded());
    AbrirTítulo("Form5", "Newton");
    Escolher("Form7", "Instruções");
    // Reopened from Newton's window, the viewer starts at its page 12, not the 22 it was closed
    // at.
    EXPECT_EQ(Estado("Form6"), "12 12 E D");

    // Suggestions: "Fechar" leaves the viewer loaded and hidden at page 1.
    Escolher("Form5", "Sugestões");
    Clicar("Form13", "SetaD");
    Clicar("Form13", "SetaD");
    // The viewer is still shown at page 3, so this command leaves it there.
    Escolher("Form7", "Sugestões");
    EXPECT_EQ(Estado("Form13"), "3 3 E -");
    Clicar("Form13", "Command1");
    Eventos();
    EXPECT_TRUE(Forma("Form13").Loaded());
    EXPECT_FALSE(Forma("Form13").Visible());
    Escolher("Form7", "Sugestões");
    // Only after Fechar hides the viewer does the next command reset it to page 1.
    EXPECT_EQ(Estado("Form13"), "1 1 - D");
}

TEST_F(Ajuda, DesenhoDosVisualizadores) {
    Escolher("Form5", "Instruções");
    Escolher("Form5", "Comentários");
    const struct {
        const char* janela;
        const char* título;
        QSize cliente;
        const char* primeiro;  // first in the tab order, focused when the viewer opens
    } casos[] = {{"Form6", "INSTRUÇÕES", {606, 682}, "Command1"},
                 {"Form8", "COMENTÁRIOS", {614, 672}, "SetaD"}};
    for (const auto& c : casos) {
        tk::JanelaForm* w = Forma(c.janela).Janela();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.título));
        EXPECT_EQ(w->size(), c.cliente);
        EXPECT_EQ(w->focusWidget(), Controlo<QWidget>(c.janela, c.primeiro)) << c.janela;
        EXPECT_EQ(Controlo<QPushButton>(c.janela, "Command1")->text(), "Fechar");
        EXPECT_EQ(Controlo<QLabel>(c.janela, "Label1")->text(), "Página");
        EXPECT_EQ(Controlo<QLabel>(c.janela, "Label2")->palette().color(QPalette::WindowText),
                  QColor(255, 0, 0));
    }
    // Page picture 5 sits at (12, 8); the comments run to 73 pages.
    EXPECT_EQ(Controlo<QLabel>("Form8", "Image1(5)")->pos(), QPoint(12, 8));
    EXPECT_EQ(Controlo<QLabel>("Form8", "Label3")->text(), "de  73");
}
