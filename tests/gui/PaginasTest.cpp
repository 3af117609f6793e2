// The help pages: every page of the three books is composed from its source,
// fits its picture, and each section opens with its heading at the top left.

#include <QDir>
#include <QRegularExpression>

#include "GuiTest.h"
#include "shell/Paginas.h"
#include "shell/paginas/Composicao.h"
#include "shell/paginas/Figuras.h"
#include "shell/paginas/Formulas.h"

using shell::Livro;
using namespace shell::paginas;

namespace {

struct Secção {
    int página;
    QStringList títulos;  // the headings that open the page, in order
};

// First page of every section, in both books, with the headings it carries.
const std::vector<std::pair<QStringList, std::pair<int, int>>>& Secções() {
    // Each entry pairs the headings that must open a section's first page, in order, with that
    // page's number in the instructions (first) and in the comments (second); chapter 2 opens
    // straight into 2.1, so page 4 of the instructions and page 8 of the comments must show both
    // headings.
    static const std::vector<std::pair<QStringList, std::pair<int, int>>> s = {
        {{"1. SOBRE ESTE PROGRAMA"}, {3, 3}},
        {{"2. CONJUNTO DE MANDELBROT E CONJUNTOS DE JULIA", "2.1. ITERAÇÃO E ÓRBITAS"}, {4, 8}},
        {{"2.2. O CONJUNTO DE MANDELBROT"}, {6, 11}},
        {{"2.3. OS CONJUNTOS DE JULIA"}, {9, 18}},
        {{"2.4. RELAÇÃO MANDELBROT/JULIA"}, {11, 22}},
        {{"3. MÉTODO DE NEWTON"}, {12, 23}},
        {{"4. SISTEMAS DE FUNÇÃO ITERADA", "4.1. FUNÇÃO ITERADA"}, {15, 33}},
        {{"4.2. JOGO DO CAOS"}, {16, 38}},
        {{"4.3. TRANSFORMAÇÕES"}, {18, 40}},
        {{"5. ATRACTORES"}, {19, 41}},
        {{"6. L-SISTEMAS"}, {23, 53}},
        {{"7. SUCESSÕES"}, {24, 58}},
        {{"8. DIMENSÃO"}, {25, 69}},
    };
    return s;
}

// Gives the accent-free book name used in failure traces and saved file names; anything other than
// the first two books falls through to "sugestoes".
QString Nome(Livro l) {
    return l == Livro::Instruções    ? "instrucoes"
           : l == Livro::Comentários ? "comentarios"
                                     : "sugestoes";
}

// Every page of every book, comments' picture 0 included.
std::vector<std::pair<Livro, int>> TodasAsPáginas() {
    std::vector<std::pair<Livro, int>> v;
    // Only the comments book starts at page 0, its picture; each book runs up to
    // shell::NúmeroPáginas inclusive.
    for (Livro l : {Livro::Instruções, Livro::Comentários, Livro::Sugestões})
        for (int n = l == Livro::Comentários ? 0 : 1; n <= shell::NúmeroPáginas(l); ++n)
            v.push_back({l, n});
    return v;
}

}  // namespace

TEST(Paginas, OsLivrosTemTodasAsPaginasESoElas) {
    // ProblemasLivro is called a second time only to print its list when the check fails.
    for (Livro l : {Livro::Instruções, Livro::Comentários, Livro::Sugestões})
        EXPECT_TRUE(ProblemasLivro(l).isEmpty())
            << Nome(l).toStdString() << ": " << ProblemasLivro(l).join("; ").toStdString();
    // The sum is 103 entries; taken in book order, the comments' 74 counts its picture 0 as well.
    EXPECT_EQ(TodasAsPáginas().size(), 26u + 74u + 3u);
}

TEST(Paginas, CadaPaginaSeCompoeNoSeuTamanhoECabeInteira) {
    for (const auto& [livro, n] : TodasAsPáginas()) {
        // Tags every failure with book and page, such as "comentarios 24", since one test loops
        // over all pages.
        SCOPED_TRACE(QString("%1 %2").arg(Nome(livro)).arg(n).toStdString());
        const Composição c = ComporPágina(livro, n);
        EXPECT_TRUE(c.cabe);
        EXPECT_TRUE(c.problemas.isEmpty()) << c.problemas.join("; ").toStdString();
        const QSize esperado =
            livro == Livro::Comentários && n == 0 ? QSize(530, 606) : QSize(589, 625);
        EXPECT_EQ(c.imagem.size(), esperado);
        // Something is written on it: a good part of the page is not white.
        int escritos = 0;
        // Samples every third pixel each way, 197 × 209 = 41,173 samples on a full page; over 300
        // non-white ones shows something was drawn.
        for (int y = 0; y < c.imagem.height(); y += 3)
            for (int x = 0; x < c.imagem.width(); x += 3)
                if (c.imagem.pixel(x, y) != qRgb(255, 255, 255)) ++escritos;
        EXPECT_GT(escritos, 300);
    }
}

TEST(Paginas, AsImagensDoProgramaSaoAsPaginasCompostas) {
    const QImage p = shell::Página(Livro::Comentários, 24);
    EXPECT_EQ(p.size(), QSize(589, 625));
    // The program's page image must equal the composed one pixel for pixel.
    EXPECT_EQ(p, ComporPágina(Livro::Comentários, 24).imagem);
    EXPECT_EQ(shell::Página(Livro::Comentários, 0).size(), QSize(530, 606));
    // Pages outside a book give a null image: page 0 exists only in the comments, and 27, 4 and −1
    // lie beyond their books.
    EXPECT_TRUE(shell::Página(Livro::Instruções, 0).isNull());
    EXPECT_TRUE(shell::Página(Livro::Instruções, 27).isNull());
    EXPECT_TRUE(shell::Página(Livro::Sugestões, 4).isNull());
    EXPECT_TRUE(shell::Página(Livro::Comentários, -1).isNull());
}

TEST(Paginas, CadaSeccaoAbreComOSeuTituloNoCantoSuperiorEsquerdo) {
    for (const auto& [títulos, páginas] : Secções()) {
        // Each section is checked at its page in the instructions and at its page in the comments.
        for (const auto& [livro, n] : {std::pair{Livro::Instruções, páginas.first},
                                       std::pair{Livro::Comentários, páginas.second}}) {
            SCOPED_TRACE(QString("%1 %2").arg(Nome(livro)).arg(n).toStdString());
            const Composição c = ComporPágina(livro, n);
            // ASSERT ends the whole test at the first page that does not open with a heading,
            // since its rectangle would mean nothing.
            ASSERT_TRUE(c.abreComTítulo);
            // Only the leading headings are compared, so a page may carry further headings after
            // the listed ones.
            EXPECT_EQ(c.títulos.mid(0, títulos.size()), títulos);
            EXPECT_LT(c.rectânguloTítulo.left(), 40);
            EXPECT_LT(c.rectânguloTítulo.top(), 40);
            // The heading is drawn there, in blue.
            int azuis = 0;
            // The heading rectangle is rounded outward to whole pixels and clipped to the image,
            // so the scan stays inside it.
            const QRect r = c.rectânguloTítulo.toAlignedRect() & c.imagem.rect();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor p = c.imagem.pixelColor(x, y);
                    // Counts strong blue, blue above 200 with red and green below 80; more than 50
                    // such pixels show the heading is drawn there.
                    if (p.blue() > 200 && p.red() < 80 && p.green() < 80) ++azuis;
                }
            EXPECT_GT(azuis, 50);
        }
    }
}

TEST(Paginas, AsIntroducoesTemOSeuTituloEOIndice) {
    struct Caso {
        Livro livro;
        QString título;
    };
    for (const Caso& caso :
         {Caso{Livro::Instruções, "INSTRUÇÕES"}, Caso{Livro::Comentários, "COMENTÁRIOS"},
          Caso{Livro::Sugestões, "SUGESTÕES"}}) {
        const Composição c = ComporPágina(caso.livro, 1);
        ASSERT_TRUE(c.abreComTítulo) << caso.título.toStdString();
        // value(0) gives an empty string when no heading was found, so the check fails instead of
        // reading past the list.
        EXPECT_EQ(c.títulos.value(0), caso.título);
    }
    // The two introductions list every section, with the page where it begins.
    for (Livro l : {Livro::Instruções, Livro::Comentários}) {
        // The index may run over the first two pages, so both sources are searched as one text.
        const QString índice = FontePágina(l, 1) + FontePágina(l, 2);
        for (const auto& [títulos, páginas] : Secções()) {
            const int página = l == Livro::Instruções ? páginas.first : páginas.second;
            for (const QString& t : títulos) {
                // Keeps the number before the first space, e.g. "2.1." from "2.1. ITERAÇÃO E
                // ÓRBITAS".
                const QString número = t.section(' ', 0, 0);
                // Matches a table row: "|", the escaped number (its dots literal), "|", any cells,
                // "|", the page number and an optional closing "|" before the line break; for 2.1
                // in the comments, a row like "| 2.1. | … | 8 |".
                const QRegularExpression linha("\\|\\s*" + QRegularExpression::escape(número) +
                                               "\\s*\\|[^\\n]*\\|\\s*" + QString::number(página) +
                                               "\\s*\\|?\\s*\\n");
                EXPECT_TRUE(linha.match(índice).hasMatch())
                    << Nome(l).toStdString() << " " << número.toStdString();
            }
        }
    }
}

TEST(Paginas, OComposorDenunciaOQueNaoCabeOuNaoSeLe) {
    const QSize página(589, 625);
    QString longo;
    // Sixty paragraphs of one line each are more than a page holds.
    for (int i = 0; i < 60; ++i) longo += "Uma linha de texto que ocupa espaço na página.\n\n";
    struct Caso {
        const char* nome;
        QString fonte;
    };
    const Caso casos[] = {
        {"texto a mais", longo},
        {"palavra sem fim", "# T\n" + QString(120, 'x')},
        {"fórmula ilegível", "= \\frac{1}{"},
        {"comando desconhecido", "= \\nada{x}"},
        {"figura desconhecida", "[figura inexistente]"},
        {"chaveta por fechar", "texto {r:vermelho"},
        {"fórmula sem fim", "texto $x^2"},
    };
    // Every faulty source must still give a page of the requested size together with at least one
    // reported problem.
    for (const Caso& caso : casos) {
        const Composição c = ComporTexto(caso.fonte, página);
        EXPECT_FALSE(c.problemas.isEmpty()) << caso.nome;
        EXPECT_EQ(c.imagem.size(), página) << caso.nome;
    }
    // Only the two oversize sources are also checked for not fitting.
    EXPECT_FALSE(ComporTexto(longo, página).cabe);
    EXPECT_FALSE(ComporTexto("# T\n" + QString(120, 'x'), página).cabe);
    // A page that fits says so, and only a heading on the first line opens it.
    const Composição boa = ComporTexto("# 9. TESTE\n\nTexto.\n\n= x^2 + y^2 = r^2\n", página);
    EXPECT_TRUE(boa.cabe);
    EXPECT_TRUE(boa.problemas.isEmpty());
    EXPECT_TRUE(boa.abreComTítulo);
    // A heading on a later line does not open the page.
    EXPECT_FALSE(ComporTexto("Texto.\n\n# 9. TESTE\n", página).abreComTítulo);
}

TEST(Paginas, CadaFiguraSeDesenhaENaoPassaALarguraDaPagina) {
    for (const QString& nome : NomesFiguras()) {
        const QImage f = Figura(nome);
        ASSERT_FALSE(f.isNull()) << nome.toStdString();
        // Figures must fit the page width less a 26-pixel margin on each side: 589 − 52 = 537.
        EXPECT_LE(f.width(), 589 - 2 * 26) << nome.toStdString();
        EXPECT_GT(f.height(), 40) << nome.toStdString();
    }
    EXPECT_TRUE(Figura("nenhuma").isNull());
}

// Writes every page as a PNG into the folder named by QUIVANEL_PAGINAS_PNG,
// to look at them; skipped otherwise.
TEST(Paginas, GravarParaVer) {
    // Without the variable the test skips; otherwise each page is saved as book-NN.png with the
    // page zero-padded to two digits, such as comentarios-00.png.
    const QString pasta = qEnvironmentVariable("QUIVANEL_PAGINAS_PNG");
    if (pasta.isEmpty()) GTEST_SKIP() << "QUIVANEL_PAGINAS_PNG not set";
    QDir().mkpath(pasta);
    for (const auto& [livro, n] : TodasAsPáginas())
        ComporPágina(livro, n).imagem.save(
            QString("%1/%2-%3.png").arg(pasta, Nome(livro)).arg(n, 2, 10, QChar('0')));
}
