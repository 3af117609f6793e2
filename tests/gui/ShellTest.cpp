// The start window, the topic menu bars, switching and closing windows.

#include <QLabel>
#include <QMenuBar>

#include "GuiTest.h"
#include "complexdynamics/MandelbrotWindow.h"
#include "shell/InicioWindow.h"
#include "toolkit/Form.h"

using namespace gui;

namespace {

// Titles and items of a window's bar, one line per title:
// "Título(nome): item(nome), item(nome)".
QStringList Descrever(const QString& janela) {
    // Reads the bar of the window as it stands, so a hidden window can still be described. A title
    // with no menu of its own gives just "Título(nome)", with no colon.
    QStringList linhas;
    for (QAction* a : Forma(janela).Janela()->menuBar()->actions()) {
        QString linha = a->text() + "(" + a->objectName() + ")";
        // The colon and the item list are added only when a submenu hangs from the title. A title
        // with an empty submenu would still end in ": ".
        if (QMenu* m = a->menu()) {
            QStringList itens;
            for (QAction* i : m->actions()) itens << i->text() + "(" + i->objectName() + ")";
            linha += ": " + itens.join(", ");
        }
        linhas << linha;
    }
    return linhas;
}

// Every bar checked here ends with these three help titles. They carry no colon, so each is
// expected to have no submenu.
const QString ajuda = "Instruções(Instruções)|Comentários(Comentários)|Sugestões(Sugestões)";

// Turns a '|'-separated bar into the list form that Descrever returns and appends the help titles.
// For example, "A(a): x(x)|B(b)" becomes five lines: A, B and the three help titles.
QStringList Linhas(const QString& s) { return (s + "|" + ajuda).split('|'); }

class Shell : public ::testing::Test {
protected:
    // Each test begins by showing the start window through the same accessor later used for topic
    // windows, so every menu choice below starts from Form5.
    void SetUp() override { tk::Janela<Form5>().Show(); }
};

}  // namespace

TEST_F(Shell, NoInícioSóAJanelaInicialExisteEÉVisível) {
    // Every form still in the registry must be Form5. An empty registry would pass this loop, so
    // the next lines separately require Form5 to be visible.
    for (tk::Form* f : tk::Registo::Global().Existentes()) EXPECT_EQ(f->Nome(), "Form5");
    tk::Form& início = Forma("Form5");
    ASSERT_TRUE(início.Visible());
    EXPECT_EQ(início.Janela()->windowTitle(), "QUIVANEL");

    // Expected object name, caption and top-left pixel of each label; the loop also requires each
    // one to be bold and pure blue.
    const struct {
        const char* nome;
        const char* texto;
        int left, top;
    } rótulos[] = {
        {"Label1", "QUIVANEL", 500, 472},    {"Label9", "Versão 1.7", 8, 668},
        {"Label8", "Resolução: 1024 x 768", 8, 684},
        {"Label3", "Mandelbrot", 108, 152},  {"Label2", "L-Sistemas", 104, 348},
        {"Label4", "Julia", 132, 604},       {"Label11", "Atractores", 472, 244},
        {"Label10", "Dimensão", 424, 452},   {"Label5", "IFS", 852, 140},
        {"Label6", "Newton", 808, 364},
    };
    // ASSERT stops the test when a label is missing, because the checks after it would dereference
    // the null pointer.
    for (const auto& r : rótulos) {
        auto* l = Controlo<QLabel>("Form5", r.nome);
        ASSERT_NE(l, nullptr) << r.nome;
        // fromUtf8 is needed because captions such as "Versão" and "Resolução" hold accented
        // letters.
        EXPECT_EQ(l->text(), QString::fromUtf8(r.texto));
        EXPECT_EQ(l->pos(), QPoint(r.left, r.top)) << r.nome;
        EXPECT_TRUE(l->font().bold());
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
    // Only the main title label is held to the large 72-point size.
    EXPECT_EQ(Controlo<QLabel>("Form5", "Label1")->font().pointSizeF(), 72);

    // Images are labels compared by their whole geometry, so the heights of Image19 and Image21,
    // 112 and 113 rather than 120, must match exactly.
    const struct {
        const char* nome;
        QRect lugar;
    } imagens[] = {{"Image2", {20, 24, 120, 120}},  {"Image9", {832, 236, 120, 120}},
                   {"Image19", {336, 332, 120, 112}}, {"Image21", {460, 332, 120, 113}}};
    for (const auto& i : imagens) {
        auto* l = Controlo<QLabel>("Form5", i.nome);
        ASSERT_NE(l, nullptr) << i.nome;
        EXPECT_EQ(l->geometry(), i.lugar) << i.nome;
    }
}

TEST_F(Shell, BarraDaJanelaInicial) {
    // The start bar differs from the topic bars. It has no close-page item, its Atractores title
    // is named "Atract" and its L-Sistemas title "Lsistemas", and its items use start-only names
    // such as InícioMandelbrot and Sistemas.
    EXPECT_EQ(Descrever("Form5"),
              Linhas("Ficheiro(Ficheiro): Abandonar o programa(Abandonar)|"
                     "Mandelbrot(Mandelbrot): Conjunto de Mandelbrot(InícioMandelbrot), "
                     "Conjuntos de Julia(Julia), Órbitas(Órbitas), Relação Mandel/Julia(Relação)|"
                     "Newton(Newton): Método de Newton(MétodoNewton)|"
                     "IFS(IFS): IFS(Sistemas), Jogo do caos(JogoCaos), Transformações(Transformações)|"
                     "Atractores(Atract): Atractores(Atractores)|"
                     "L-Sistemas(Lsistemas): L-Sistemas(IrLSistemas)|"
                     "Sucessões(Sucessões): Sucessões(IrSucessões)|"
                     "Dimensão(Dimensão): Dimensão(DimensãoFractal)"));
}

TEST_F(Shell, BarraDeCadaJanelaDeTópico) {
    // The master bar, less what leads to the window itself, with each window's names.
    auto barra = [](QString sair, QString fechar, QString mandelbrot, QString newton, QString ifs,
                    QString atractores, QString lsistemas, QString sucessões, QString dimensão) {
        // The File title always lists the close item before the quit item. Only the quit item's
        // name differs between windows: "Abandonar" or "AbandonarPrograma".
        QStringList títulos = {"Ficheiro(Ficheiro): " + fechar + ", Abandonar o programa(" + sair + ")"};
        // An empty string drops that topic title. This is how a window loses the title leading to
        // itself; for example, Form7 passes "" for Newton and Form16 passes "" for Atractores.
        for (const QString& t : {mandelbrot, newton, ifs, atractores, lsistemas, sucessões, dimensão})
            if (!t.isEmpty()) títulos << t;
        return títulos.join('|');
    };
    const QString fechar = "Fechar esta página(FecharPágina)";
    const QString newton = "Newton(Newton): Método de Newton(MétodoNewton)";
    // In the topic bars the IFS item is named IrIFS, while the start bar names the same item
    // Sistemas.
    const QString ifs = "IFS(IFS): IFS(IrIFS), Jogo do caos(JogoCaos), Transformações(Transformações)";
    const QString atr = "Atractores(Atractores): Atractores(IrAtractores)";
    const QString lsi = "L-Sistemas(LSistemas): L-Sistemas(IrLSistemas)";
    const QString suc = "Sucessões(Sucessões): Sucessões(IrSucessões)";
    const QString dim = "Dimensão(Dimensão): Dimensão(IrDimensão)";
    // Builds the Mandelbrot title line from its object name and its items in order. The name
    // differs only for Form3, where it is MenuMandelbrot.
    auto mandel = [](QString título, QStringList itens) {
        return "Mandelbrot(" + título + "): " + itens.join(", ");
    };
    const QString cm = "Conjunto de Mandelbrot(ConjuntoMandelbrot)";
    const QString orb = "Órbitas(Órbitas)";
    const QString cjJ = "Conjuntos de Julia(ConjuntosJulia)";
    const QString relJ = "Relação Mandel/Julia(RelaçãoMandelJulia)";
    // The full four-item Mandelbrot title, shared by every window outside the Mandelbrot family
    // whose relation item is not spelled differently.
    const QString mandelPadrão = mandel("Mandelbrot", {cm, cjJ, orb, relJ});

    // The four Mandelbrot-family windows keep the title but each loses the item leading to itself:
    // Form2 the set, Form1 Julia, Form3 the orbits and Form4 the relation. Literal strings pin
    // per-window spellings exactly, such as Form1's JogaCaos and IrNewton, Form10's double space,
    // Form12's Independência and Form14's "L-Sistema".
    const std::map<QString, QString> esperado = {
        {"Form2", barra("Abandonar", fechar,
                        mandel("Mandelbrot", {"Conjuntos de Julia(Julia)", orb, "Relação Mandel/Julia(Relação)"}),
                        newton, ifs, atr, lsi, suc, dim)},
        {"Form1", barra("Abandonar", fechar, mandel("Mandelbrot", {cm, orb, "Relação Mandel/Julia(Relação)"}),
                        "Newton(Newton): Método de Newton(IrNewton)",
                        "IFS(IFS): IFS(IrIFS), Jogo do caos(JogaCaos), Transformações(Transformações)",
                        atr, lsi, suc, dim)},
        {"Form3", barra("Abandonar", fechar,
                        mandel("MenuMandelbrot", {cm, "Conjuntos de Julia(Julia)", "Relação Mandel/Julia(Relação)"}),
                        newton, ifs, atr, lsi, suc, dim)},
        {"Form4", barra("Abandonar", fechar, mandel("Mandelbrot", {cm, "Conjuntos de Julia(Julia)", orb}),
                        newton, ifs, atr, lsi, suc, dim)},
        {"Form7", barra("AbandonarPrograma", fechar, mandelPadrão, "", ifs, atr, lsi, suc, dim)},
        {"Form10", barra("AbandonarPrograma", fechar,
                         mandel("Mandelbrot", {cm, cjJ, orb, "Relação  Mandel/Julia(RelaçãoMandelJulia)"}),
                         newton, ifs, atr, lsi, suc, dim)},
        {"Form11", barra("AbandonarPrograma", fechar, mandelPadrão,
                         "Newton(Newton): Método de Newton(MétodoDeNewton)",
                         "IFS(IFS): IFS(IrIFS), Transformações(Transformações)", atr, lsi, suc, dim)},
        {"Form12", barra("AbandonarPrograma", fechar, mandelPadrão, newton,
                         "IFS(IFS): IFS(IrIFS), Jogo do Caos(Independência)", atr, lsi, suc, dim)},
        {"Form16", barra("Abandonar", "Fechar esta janela(FecharJanela)", mandelPadrão, newton, ifs, "",
                         lsi, suc, dim)},
        {"Form9", barra("AbandonarPrograma", fechar, mandelPadrão, newton, ifs, atr, "", suc, dim)},
        {"Form14", barra("AbandonarPrograma", fechar, mandelPadrão, newton, ifs, atr,
                         "L-Sistema(Lsistemas): L-Sistemas(IrLsistemas)", "", dim)},
        {"Form15", barra("AbandonarPrograma", fechar,
                         mandel("Mandelbrot", {cm, cjJ, orb, "Relação Mandel/Julia(RelaçaçãoMandelJulia)"}),
                         newton, ifs, atr, lsi, suc, "")},
    };
    // The bar is read after Hide, so the expected menus must not depend on the window being on
    // screen. The std::map visits the windows in name order.
    for (const auto& [janela, barraEsperada] : esperado) {
        Forma(janela).Hide();
        EXPECT_EQ(Descrever(janela), Linhas(barraEsperada)) << janela.toStdString();
        // The one-element list only supplies a QWidget pointer. Each topic window must carry the
        // same title as the start window.
        for (QWidget* w : {static_cast<QWidget*>(Forma(janela).Janela())})
            EXPECT_EQ(w->windowTitle(), "QUIVANEL");
    }
}

// Choosing the item of an already visible window must not rerun its set-up, which would change the
// generation. It must not reset state such as GráficoDesenhado either, and the start window stays
// visible.
TEST_F(Shell, MostrarDuasVezesNãoMudaNada) {
    Escolher("Form5", "InícioMandelbrot");
    auto& f2 = tk::Janela<Form2>();
    ASSERT_TRUE(f2.Visible());
    const quint64 geração = f2.Geração();
    // A value that the window's set-up resets, so any reload would show up here as False.
    f2.GráficoDesenhado = tk::True;
    Escolher("Form5", "InícioMandelbrot");
    EXPECT_EQ(f2.Geração(), geração);
    EXPECT_EQ(f2.GráficoDesenhado, tk::True);
    EXPECT_TRUE(Forma("Form5").Visible());
}

TEST_F(Shell, TrocarRecarregaAJanelaDeixadaComOsValoresIniciais) {
    Escolher("Form5", "InícioMandelbrot");
    auto& f2 = tk::Janela<Form2>();
    f2.GráficoDesenhado = tk::True;
    // A second non-default value; after a switch it must be back to Cores16[9].
    f2.CommonDialog1->Color = RGB(1, 2, 3);
    const quint64 geração = f2.Geração();

    // Leaving Form2 through its Julia item reloads it instead of destroying it. Form2 stays Loaded
    // but hidden, its generation rises by one and its defaults return.
    Escolher("Form2", "Julia");
    Eventos();
    EXPECT_TRUE(Forma("Form1").Visible());
    EXPECT_TRUE(f2.Loaded());
    EXPECT_FALSE(f2.Visible());
    EXPECT_EQ(f2.Geração(), geração + 1);  // its set-up ran again
    EXPECT_EQ(f2.GráficoDesenhado, tk::False);
    EXPECT_EQ(f2.CommonDialog1->Color, Cores16[9]);
    EXPECT_EQ(&tk::Janela<Form2>(), &f2);  // one object for the whole run

    // Going back shows the start values; the Julia window is left in its turn.
    Escolher("Form1", "ConjuntoMandelbrot");
    EXPECT_TRUE(f2.Visible());
    // No second set-up happens on the way back: the reload took place when the window was left,
    // not when it is shown again.
    EXPECT_EQ(f2.Geração(), geração + 1);
    EXPECT_FALSE(Forma("Form1").Visible());
}

TEST_F(Shell, TrocarParaUmaJanelaAbertaDeixaAIntacta) {
    Escolher("Form5", "Julia");
    Escolher("Form5", "InícioMandelbrot");
    // Julia is opened first, so its generation is fixed before Form2 switches to it; switching to
    // an open window must keep that generation.
    const quint64 geraçãoJulia = Forma("Form1").Geração();
    Escolher("Form2", "Julia");
    EXPECT_TRUE(Forma("Form1").Visible());
    EXPECT_EQ(Forma("Form1").Geração(), geraçãoJulia);
    EXPECT_FALSE(Forma("Form2").Visible());
}

TEST_F(Shell, FecharEstaPáginaDeixaAJanelaInicial) {
    // Form16 names its close item FecharJanela, while Form2 uses FecharPágina, as in the bars
    // checked above.
    const std::pair<QString, QString> casos[] = {{"InícioMandelbrot", "Form2"}, {"Atractores", "Form16"}};
    for (const auto& [item, janela] : casos) {
        Escolher("Form5", item);
        ASSERT_TRUE(Forma(janela).Visible());
        const quint64 geração = Forma(janela).Geração();
        Escolher(janela, janela == "Form16" ? "FecharJanela" : "FecharPágina");
        Eventos();
        EXPECT_FALSE(Forma(janela).Visible());
        EXPECT_TRUE(Forma(janela).Loaded());
        // Closing reloads the window the same way a switch does: it stays loaded but hidden, and
        // its generation rises by one.
        EXPECT_EQ(Forma(janela).Geração(), geração + 1);
        EXPECT_TRUE(Forma("Form5").Visible());
    }
}

TEST_F(Shell, TítulosComComandoPróprio) {
    // The start window's title "Newton" shows the Newton window; its item does nothing.
    Escolher("Form5", "MétodoNewton");
    // A null result means the Newton item did not even create Form7.
    EXPECT_EQ(tk::Registo::Global().Existente("Form7"), nullptr);
    AbrirTítulo("Form5", "Newton");
    EXPECT_TRUE(Forma("Form7").Visible());

    // In the relation window, opening "Mandelbrot" leaves for the Mandelbrot window.
    Escolher("Form5", "Relação");
    // Form4 was opened from the start window's Relação item. Opening its Mandelbrot title switches
    // windows without choosing any item.
    AbrirTítulo("Form4", "Mandelbrot");
    EXPECT_TRUE(Forma("Form2").Visible());
    EXPECT_FALSE(Forma("Form4").Visible());
}

TEST_F(Shell, ItensSemComandoNaJanelaDeJulia) {
    Escolher("Form5", "Julia");
    for (const char* item : {"IrNewton", "IrIFS", "JogaCaos", "Transformações", "IrAtractores",
                             "IrLSistemas", "IrSucessões", "IrDimensão"})
        Escolher("Form1", item);
    EXPECT_TRUE(Forma("Form1").Visible());
    // Exactly two forms exist, Form5 from SetUp and Form1, so any of the eight items creating a
    // window would raise this count.
    EXPECT_EQ(tk::Registo::Global().Existentes().size(), 2u);
    Escolher("Form1", "Órbitas");
    EXPECT_TRUE(Forma("Form3").Visible());
}

// IrIFS in the IFS window leads back to the window itself, which reloads in place: still visible,
// with its generation up by one.
TEST_F(Shell, IFSRecomeçaAPrópriaJanela) {
    Escolher("Form5", "Sistemas");
    const quint64 geração = Forma("Form10").Geração();
    Escolher("Form10", "IrIFS");
    Eventos();
    EXPECT_TRUE(Forma("Form10").Visible());
    EXPECT_EQ(Forma("Form10").Geração(), geração + 1);
}

TEST_F(Shell, JogoDoCaosNasTransformações) {
    Escolher("Form5", "Transformações");
    // Independência is the item captioned "Jogo do Caos" in Form12. It opens Form11 and hides
    // Form12, while the start window stays visible.
    Escolher("Form12", "Independência");
    EXPECT_TRUE(Forma("Form11").Visible());
    EXPECT_FALSE(Forma("Form12").Visible());
    EXPECT_TRUE(Forma("Form5").Visible());
}

TEST_F(Shell, AbandonarTerminaDeImediato) {
    Escolher("Form5", "InícioMandelbrot");
    Escolher("Form5", "Julia");
    ASSERT_FALSE(ProgramaTerminou());
    Escolher("Form2", "Abandonar");
    // The quit item from a topic window ends the program at once: the end flag is set and all
    // three windows shown so far are hidden.
    EXPECT_TRUE(ProgramaTerminou());
    EXPECT_TRUE(tk::ProgramaATerminar());
    for (const char* j : {"Form5", "Form2", "Form1"}) EXPECT_FALSE(Forma(j).Visible()) << j;
}

TEST_F(Shell, TodasAsJanelasAbremPeloMenuInicial) {
    const std::pair<const char*, const char*> itens[] = {
        {"InícioMandelbrot", "Form2"}, {"Julia", "Form1"},           {"Órbitas", "Form3"},
        {"Relação", "Form4"},          {"Sistemas", "Form10"},       {"JogoCaos", "Form11"},
        {"Transformações", "Form12"},  {"Atractores", "Form16"},     {"IrLSistemas", "Form9"},
        {"IrSucessões", "Form14"},     {"DimensãoFractal", "Form15"},
    };
    // Each item is chosen from the start window's own names, such as Sistemas for Form10 and
    // DimensãoFractal for Form15. Windows opened earlier in the loop are not closed first.
    for (const auto& [item, janela] : itens) {
        Escolher("Form5", item);
        EXPECT_TRUE(Forma(janela).Visible()) << janela;
    }
}
