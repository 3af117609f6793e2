/*
 * Turns each book's page text, kept in the program's Qt resources, into page pictures. LerLivro
 * splits a book's .txt files at "@página N" marks and keeps the result; ComporPágina picks a
 * page's source and size and hands them to ComporTexto. There Construtor turns the line markup
 * (headings, display formulas, figures, items, tables, paragraphs) into HTML, with EmLinha and
 * FórmulaEmLinha handling colour, emphasis and formulas within a line. QTextDocument lays the HTML
 * out, the fit is checked and the text is painted into a white image; faults are collected as text
 * in problemas rather than stopping.
 */
#include "shell/paginas/Composicao.h"

#include "shell/Paginas.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QUrl>
#include <map>

#include "shell/paginas/Figuras.h"
#include "shell/paginas/Formulas.h"
#include "toolkit/Fontes.h"

// Resources of a static library are registered by hand, outside any namespace.
static void RegistarRecursosPáginas() {
    // The lambda runs only on the first call, so registration happens once however many books are
    // read.
    static const bool feito = [] {
        Q_INIT_RESOURCE(paginas);
        return true;
    }();
    (void)feito;
}

namespace shell::paginas {

namespace {

// The look of a page.
constexpr int MargemLado = 26;
// Margins are pixels around the text area; the Tamanho values are pixel font sizes, except
// TamanhoFórmula, which goes to DesenharFórmula.
constexpr int MargemTopo = 20;
constexpr int MargemFundo = 16;
constexpr int TamanhoTexto = 14;
constexpr int TamanhoTítulo = 20;
constexpr int TamanhoSubtítulo = 17;
constexpr int TamanhoTítuloMenor = 15;
constexpr int TamanhoFórmulaEmLinha = 16;
constexpr double TamanhoFórmula = 17;
const char* const CorAzul = "#0000ff";
const char* const CorPreta = "#000000";
const char* const CorAzulEscura = "#000090";
const char* const CorVermelha = "#ff0000";
const char* const CorVerde = "#008000";

// Only the four characters with meaning in HTML are replaced; every other character passes
// through.
QString Escapar(QChar c) {
    if (c == '<') return "&lt;";
    if (c == '>') return "&gt;";
    if (c == '&') return "&amp;";
    if (c == '"') return "&quot;";
    return QString(c);
}

// The length of the function name (sen, cos, log, ...) that starts at i as a
// whole word, or 0.
int NomeDeFunção(const QString& s, int i) {
    // A letter just before i means i is inside a word, and j runs to the end of the letters, so
    // the whole word must match: "sen x" at 0 gives 3, "xsen" at 1 and "cosh" at 0 give 0.
    if (i > 0 && s[i - 1].isLetter()) return 0;
    int j = i;
    while (j < s.size() && s[j].isLetter()) ++j;
    static const QStringList nomes = {"sen", "cos", "tg", "log", "ln",  "exp",   "lim",
                                      "det", "Re",  "Im", "mod", "sqr", "arctan"};
    return nomes.contains(s.mid(i, j - i)) ? j - i : 0;
}

// A formula inside a line: italic letters, ^ and _ for the scripts.
QString FórmulaEmLinha(const QString& s, int& i, bool grupo) {
    // i is a shared cursor, left just past what was read. With grupo set the call was entered
    // after a '{' and returns after the matching '}'; outside a group a '}' is printed as is, and
    // a group with no '}' ends at the end of the text.
    QString out;
    // A script takes one character or a braced group: "x^{2n}" gives an italic x and then
    // <sup>2<i>n</i></sup>, while "x^2n" raises only the 2.
    auto argumento = [&]() -> QString {
        if (i >= s.size()) return {};
        if (s[i] == '{') {
            ++i;
            return FórmulaEmLinha(s, i, true);
        }
        QString um = Escapar(s[i]);
        // Letters below U+0370 are italic in either case, so Latin capitals lean too, while
        // capital Greek letters stay upright.
        if (s[i].isLetter() && (s[i].isLower() || s[i].unicode() < 0x0370))
            um = "<i>" + um + "</i>";
        ++i;
        return um;
    };
    while (i < s.size()) {
        const QChar c = s[i];
        if (grupo && c == '}') {
            ++i;
            return out;
        }
        if (c == '^' || c == '_') {
            ++i;
            const QString arg = argumento();
            out += c == '^' ? "<sup>" + arg + "</sup>" : "<sub>" + arg + "</sub>";
            continue;
        }
        // A backslash before a non-letter prints that character, so "\{" gives a brace; before
        // letters it reads the whole name. A backslash at the very end falls through and is
        // printed itself.
        if (c == '\\' && i + 1 < s.size()) {
            ++i;
            int j = i;
            while (j < s.size() && s[j].isLetter()) ++j;
            if (j == i) {
                out += Escapar(s[i]);
                ++i;
            } else {
                const QString nome = s.mid(i, j - i);
                i = j;
                static const std::map<QString, QString> sinais = {
                    {"sqrt", QString(QChar(0x221A))},  {"cdot", QString(QChar(0x00B7))},
                    {"times", QString(QChar(0x00D7))}, {"infty", QString(QChar(0x221E))},
                    {"pm", QString(QChar(0x00B1))},    {"to", QString(QChar(0x2192))}};
                // Other names (sen, cos, log, ...) are upright words.
                auto it = sinais.find(nome);
                out += it != sinais.end() ? it->second : nome;
                // The root sign takes what follows without a gap.
                if (nome == "sqrt")
                    while (i < s.size() && s[i] == ' ') ++i;
            }
            continue;
        }
        // i moves on before the character is handled, which is why the function-name test looks at
        // i - 1.
        ++i;
        if (c == '-')
            out += QChar(0x2212);
        else if (c == '*')
            out += QChar(0x00B7);
        else if (c == '\'')
            out += QChar(0x2032);
        else if (c == ' ')
            out += "&nbsp;";  // a formula inside a line is never broken
        else if (c.isLetter() && NomeDeFunção(s, i - 1) > 0) {
            // sen, cos, log ... stay upright, as in the display formulas.
            const int n = NomeDeFunção(s, i - 1);
            out += s.mid(i - 1, n);
            // Skips the rest of the name: in "cos x", after the c i is 1 and n is 3, so i becomes
            // 3, the space after the name.
            i += n - 1;
        } else if (c.isLetter() && (c.isLower() || c.unicode() < 0x0370)) {
            // A letter keeps its combining marks (z̄) inside the same italic run.
            QString letra(c);
            while (i < s.size() && s[i].isMark()) letra += s[i++];
            out += "<i>" + letra + "</i>";
        } else
            out += Escapar(c);
    }
    return out;
}

// The inline markup of one paragraph, as rich text.
QString EmLinha(const QString& s, QStringList& problemas) {
    // A backslash prints the next character as text; {r: {v: {p: and {a: open red, green, black
    // and blue spans that a } closes; * toggles red; $...$ is a formula set in a 16-pixel serif
    // span.
    QString out;
    // A stack: each } closes the innermost open colour, and a } with none open is reported and
    // dropped.
    QStringList abertos;  // what closes each open brace
    bool vermelho = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == '\\' && i + 1 < s.size()) {
            out += Escapar(s[++i]);
        } else if (c == '{' && i + 2 < s.size() && s[i + 2] == ':' &&
                   QString("rvpa").contains(s[i + 1])) {
            const QChar k = s[i + 1];
            const char* cor = k == 'r'   ? CorVermelha
                              : k == 'v' ? CorVerde
                              : k == 'p' ? CorPreta
                                         : CorAzul;
            out += QString("<span style=\"color:%1\">").arg(cor);
            abertos << "</span>";
            i += 2;
        } else if (c == '}') {
            if (abertos.isEmpty()) {
                problemas << "chaveta a mais: " + s.left(40);
            } else {
                out += abertos.takeLast();
            }
        } else if (c == '*') {
            out += vermelho ? "</span>" : QString("<span style=\"color:%1\">").arg(CorVermelha);
            vermelho = !vermelho;
        } else if (c == '$') {
            // Without a closing $, the rest of the paragraph is dropped, not only the formula.
            const int fim = s.indexOf('$', i + 1);
            if (fim < 0) {
                problemas << "fórmula sem fim: " + s.mid(i, 40);
                break;
            }
            const QString f = s.mid(i + 1, fim - i - 1);
            int j = 0;
            out += QString(
                       "<span style=\"font-family:'Times New Roman'; font-size:%1px; "
                       "font-weight:normal\">")
                       .arg(TamanhoFórmulaEmLinha) +
                   FórmulaEmLinha(f, j, false) + "</span>";
            // The loop's ++i then steps past the closing $.
            i = fim;
        } else {
            out += Escapar(c);
        }
    }
    // These checks only report: open spans are not closed here.
    if (vermelho) problemas << "asterisco sem par: " + s.left(40);
    if (!abertos.isEmpty()) problemas << "chaveta por fechar: " + s.left(40);
    return out;
}

// Collects a page's HTML line by line. Paragraph text, list items and table rows wait in the
// fields below until Fechar writes them; primeiroBloco stays true until any block is written and
// shapes the opening heading's top gap and abreComTítulo; fórmulas numbers the formula images so
// each gets its own resource name.
struct Construtor {
    Construtor(QTextDocument& d, QStringList& p, QStringList& t)
        : doc(d), problemas(p), títulos(t) {}

    QTextDocument& doc;
    QStringList& problemas;
    QStringList& títulos;
    QString html;
    bool primeiroBloco = true;
    bool abreComTítulo = false;
    int fórmulas = 0;

    // Paragraph, list and table in progress.
    QString parágrafo;
    bool parágrafoPreto = false;
    QStringList itens;
    QList<QStringList> linhasTabela;
    QList<int> larguras;
    QStringList alinhamentos;

    void Bloco() { primeiroBloco = false; }

    // Writes whatever is pending in the order paragraph, list, table; Linha leaves at most one of
    // the three pending, and each one written marks a block.
    void Fechar() {
        if (!parágrafo.isEmpty()) {
            html += QString("<p style=\"color:%1\">%2</p>")
                        .arg(parágrafoPreto ? CorPreta : CorAzul, EmLinha(parágrafo, problemas));
            parágrafo.clear();
            Bloco();
        }
        if (!itens.isEmpty()) {
            html += "<ul style=\"margin-top:0px; margin-bottom:5px\">";
            for (const QString& it : itens)
                html += "<li style=\"margin-bottom:2px\">" + EmLinha(it, problemas) + "</li>";
            html += "</ul>";
            itens.clear();
            Bloco();
        }
        if (!linhasTabela.isEmpty()) {
            html +=
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" "
                "style=\"margin-bottom:6px\">";
            for (const QStringList& l : linhasTabela) {
                html += "<tr>";
                for (int k = 0; k < l.size(); ++k) {
                    const QString cel = l[k].trimmed();
                    // A last column with no alignment of its own is right-aligned when its cell
                    // holds only digits, signs, points, commas or %, and the row has more than one
                    // cell: "| Total | 12,5 |" puts 12,5 on the right.
                    static const QRegularExpression número("^[-0-9.,%]+$");
                    QString alinhar = alinhamentos.value(k);
                    if (alinhar.isEmpty() && k == l.size() - 1 && k > 0 &&
                        número.match(cel).hasMatch())
                        alinhar = "right";
                    // Widths go only to the columns a |: line gave; the others get none.
                    const QString largura =
                        k < larguras.size() ? QString(" width=\"%1%\"").arg(larguras[k]) : "";
                    html += QString("<td%1%2>%3</td>")
                                .arg(alinhar.isEmpty() ? QString() : " align=\"" + alinhar + "\"",
                                     largura, EmLinha(cel, problemas));
                }
                html += "</tr>";
            }
            html += "</table>";
            linhasTabela.clear();
            larguras.clear();
            alinhamentos.clear();
            Bloco();
        }
    }

    void Título(const QString& texto, int nível) {
        Fechar();
        // Level 1 is 20 px blue, level 2 is 17 px dark blue, any other 15 px black. Only level 1
        // or a heading that opens the page has no top gap, and only levels 1 and 2 are added to
        // títulos.
        const int tamanho = nível == 1   ? TamanhoTítulo
                            : nível == 2 ? TamanhoSubtítulo
                                         : TamanhoTítuloMenor;
        const char* cor = nível == 1 ? CorAzul : nível == 2 ? CorAzulEscura : CorPreta;
        const int antes = (nível == 1 || primeiroBloco) ? 0 : 6;
        // abreComTítulo marks a page whose first block is a level-1 heading; ComporTexto then
        // measures that heading's first line.
        if (nível == 1 && primeiroBloco) abreComTítulo = true;
        if (nível < 3) títulos << texto;
        html +=
            QString(
                "<p style=\"margin-top:%1px; margin-bottom:%2px; font-size:%3px; color:%4\">%5</p>")
                .arg(antes)
                .arg(nível == 1 ? 8 : 4)
                .arg(tamanho)
                .arg(cor, EmLinha(texto, problemas));
        Bloco();
    }

    void Fórmula(const QString& fonte) {
        Fechar();
        const auto f = DesenharFórmula(fonte, TamanhoFórmula, Qt::black);
        // A formula DesenharFórmula cannot read is reported and left off the page; the rest of the
        // page is still composed.
        if (!f.erro.isEmpty()) {
            problemas << "fórmula ilegível (" + f.erro + "): " + fonte;
            return;
        }
        // Each image is registered under its own name before setHtml reads the HTML that names it;
        // the img tag repeats the image's own size.
        const QString nome = QString("formula:%1").arg(fórmulas++);
        doc.addResource(QTextDocument::ImageResource, QUrl(nome), f.imagem);
        html += QString(
                    "<p align=\"center\" style=\"margin-top:2px; margin-bottom:5px\">"
                    "<img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                    .arg(nome)
                    .arg(f.imagem.width())
                    .arg(f.imagem.height());
        Bloco();
    }

    void Figura(const QString& argumentos) {
        Fechar();
        // Only the first word names the figure; any further words are ignored, and a figure used
        // twice reuses the same resource name.
        const QStringList a = argumentos.split(' ', Qt::SkipEmptyParts);
        const QString nome = a.value(0);
        const QImage img = shell::paginas::Figura(nome);
        if (img.isNull()) {
            problemas << "figura desconhecida: " + nome;
            return;
        }
        const QString url = "figura:" + nome;
        doc.addResource(QTextDocument::ImageResource, QUrl(url), img);
        html += QString(
                    "<p align=\"center\" style=\"margin-top:3px; margin-bottom:6px\">"
                    "<img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                    .arg(url)
                    .arg(img.width())
                    .arg(img.height());
        Bloco();
    }

    void Linha(const QString& linha) {
        const QString t = linha.trimmed();
        // A %% line is a remark: it is skipped without closing anything, so it may sit inside a
        // paragraph.
        if (t.startsWith("%%")) return;
        if (t.isEmpty()) {
            Fechar();
        } else if (t.startsWith("### ")) {
            Título(t.mid(4).trimmed(), 3);
        } else if (t.startsWith("## ")) {
            Título(t.mid(3).trimmed(), 2);
        } else if (t.startsWith("# ")) {
            Título(t.mid(2).trimmed(), 1);
        } else if (t.startsWith("= ")) {
            Fórmula(t.mid(2).trimmed());
        } else if (t.startsWith("[figura ") && t.endsWith(']')) {
            // "[figura " is 8 characters, so "[figura arvore]", 15 long, gives mid(8, 6), that is
            // "arvore".
            Figura(t.mid(8, t.size() - 9));
        } else if (t.startsWith("- ")) {
            // Item lines extend a running list; a pending paragraph or table is written before the
            // first item.
            if (!parágrafo.isEmpty() || !linhasTabela.isEmpty()) Fechar();
            itens << t.mid(2).trimmed();
        } else if (t.startsWith("|:")) {
            // Widths of the next table's columns, in percent of the line.
            if (!parágrafo.isEmpty() || !itens.isEmpty() || !linhasTabela.isEmpty()) Fechar();
            // Fechar runs first because writing a table clears the widths; set after it, they wait
            // for the next table's rows.
            larguras.clear();
            alinhamentos.clear();
            // A trailing c or d centres or right-aligns a column: "|: 30 | 50c | 20d" gives widths
            // 30, 50, 20 and alignments none, center, right.
            for (QString w : t.mid(2).split('|', Qt::SkipEmptyParts)) {
                w = w.trimmed();
                const QChar fim = w.isEmpty() ? QChar() : w.back();
                alinhamentos << (fim == 'c' ? "center" : fim == 'd' ? "right" : "");
                if (fim.isLetter()) w.chop(1);
                larguras << w.toInt();
            }
        } else if (t.startsWith('|')) {
            // This branch must stay after the |: test, whose lines also start with |.
            if (!parágrafo.isEmpty() || !itens.isEmpty()) Fechar();
            // A bar written \| belongs to the cell (a modulus).
            static const QRegularExpression separador("(?<!\\\\)\\|");
            // Splits only on bars not preceded by a backslash, after cutting the leading bar; an
            // empty cell after the last bar is dropped. "| a | \|z\| |" gives " a " and " \|z\| ",
            // and EmLinha later prints each \| as a plain bar.
            QStringList cel = t.mid(1).split(separador);
            if (!cel.isEmpty() && cel.last().trimmed().isEmpty()) cel.removeLast();
            linhasTabela << cel;
        } else {
            // A "> text" line, or a lone ">", is black and loses its >. A change of colour between
            // lines starts a new paragraph; lines of one paragraph are joined by a space.
            const bool preto = t.startsWith("> ") || t == ">";
            const QString texto = preto ? t.mid(1).trimmed() : t;
            if (!itens.isEmpty() && parágrafo.isEmpty()) {
                // A line that follows an item continues it.
                itens.last() += ' ' + texto;
                return;
            }
            if (!linhasTabela.isEmpty() || (!parágrafo.isEmpty() && preto != parágrafoPreto))
                Fechar();
            if (parágrafo.isEmpty()) parágrafoPreto = preto;
            parágrafo += (parágrafo.isEmpty() ? "" : " ") + texto;
        }
    }
};

QFont FonteTexto() {
    QFont f("Comic Sans MS");
    f.setPixelSize(TamanhoTexto);
    f.setBold(true);
    return f;
}

// Folders in the Qt resources registered by RegistarRecursosPáginas; the ":/" prefix is Qt's
// resource root.
QString PastaLivro(Livro livro) {
    switch (livro) {
        case Livro::Instruções:
            return ":/paginas/instrucoes";
        case Livro::Comentários:
            return ":/paginas/comentarios";
        case Livro::Sugestões:
            return ":/paginas/sugestoes";
    }
    return {};
}

int Primeira(Livro livro) { return PrimeiraPágina(livro); }
int Última(Livro livro) { return NúmeroPáginas(livro); }

struct Livro_ {
    std::map<int, QString> páginas;
    QStringList problemas;
};

// Reads each book once and keeps it, with its problems, for the run; the returned reference stays
// valid because inserting into a std::map never moves its entries.
const Livro_& LerLivro(Livro livro) {
    static std::map<Livro, Livro_> livros;
    auto it = livros.find(livro);
    if (it != livros.end()) return it->second;
    RegistarRecursosPáginas();
    Livro_ l;
    const QDir pasta(PastaLivro(livro));
    const QStringList ficheiros = pasta.entryList({"*.txt"}, QDir::Files, QDir::Name);
    if (ficheiros.isEmpty()) l.problemas << "sem ficheiros em " + pasta.path();
    // A marker is "@página N" alone on its line; the lines after it, up to the next marker or the
    // end of that file, belong to page N.
    static const QRegularExpression marca("^@página\\s+(\\d+)\\s*$");
    for (const QString& nome : ficheiros) {
        QFile f(pasta.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) {
            l.problemas << "não se lê " + nome;
            continue;
        }
        const QStringList linhas = QString::fromUtf8(f.readAll()).split('\n');
        int actual = -1;
        for (const QString& linha : linhas) {
            const auto m = marca.match(linha.trimmed());
            if (m.hasMatch()) {
                actual = m.captured(1).toInt();
                // A repeated page is reported, yet its new text is appended to what it already
                // had; a page outside the book is reported and kept.
                if (l.páginas.count(actual))
                    l.problemas << QString("página %1 repetida").arg(actual);
                if (actual < Primeira(livro) || actual > Última(livro))
                    l.problemas << QString("página %1 fora do livro").arg(actual);
                l.páginas[actual];
                continue;
            }
            // Text before a file's first marker is dropped; it is reported unless it is blank or a
            // %% remark.
            if (actual < 0) {
                if (!linha.trimmed().isEmpty() && !linha.trimmed().startsWith("%%"))
                    l.problemas << nome + ": texto antes da primeira página";
                continue;
            }
            l.páginas[actual] += linha + '\n';
        }
    }
    // Every page of the range needs a marker and some non-blank text; for the comments this checks
    // 0 to 73.
    for (int n = Primeira(livro); n <= Última(livro); ++n)
        if (!l.páginas.count(n) || l.páginas[n].trimmed().isEmpty())
            l.problemas << QString("falta a página %1").arg(n);
    return livros.emplace(livro, std::move(l)).first->second;
}

}  // namespace

Composição ComporTexto(const QString& fonte, QSize tamanho) {
    // The fonts are installed once, before the first page is laid out.
    static const bool fontes = [] {
        tk::InstalarFontes();
        return true;
    }();
    (void)fontes;

    Composição c;
    QTextDocument doc;
    // The document has no margin of its own; the page margins come from the painter's translation
    // below.
    doc.setDocumentMargin(0);
    doc.setIndentWidth(18);
    doc.setDefaultFont(FonteTexto());
    doc.setDefaultStyleSheet("p { margin-top:0px; margin-bottom:5px; }");
    // Words are never split: a word longer than the line sticks out, and the
    // fit check reports it.
    QTextOption opção = doc.defaultTextOption();
    opção.setWrapMode(QTextOption::WordWrap);
    doc.setDefaultTextOption(opção);
    Construtor k(doc, c.problemas, c.títulos);
    // Each line goes through Linha, and the last Fechar writes whatever is still pending at the
    // end of the text.
    for (const QString& linha : fonte.split('\n')) k.Linha(linha);
    k.Fechar();
    c.abreComTítulo = k.abreComTítulo;
    // The body colour makes blue the default for any text without a colour of its own.
    doc.setHtml(QString("<body style=\"color:%1\">%2</body>").arg(CorAzul, k.html));

    // A 589 x 625 page gives a text area of 537 x 589 pixels; the comments' 530 x 606 picture
    // gives 478 x 570.
    const double largura = tamanho.width() - 2 * MargemLado;
    const double altura = tamanho.height() - MargemTopo - MargemFundo;
    doc.setTextWidth(largura);
    // The width is set first because documentSize is measured at it.
    const QSizeF usado = doc.documentLayout()->documentSize();
    if (usado.height() > altura)
        c.problemas << QString("o texto passa o fundo da página (%1 de %2 pixeis)")
                           .arg(usado.height())
                           .arg(altura);
    // A width up to half a pixel past the line still counts as fitting; cabe below repeats these
    // same three tests.
    if (doc.idealWidth() > largura + 0.5 || usado.width() > largura + 0.5)
        c.problemas << QString("uma linha passa a margem (%1 de %2 pixeis)")
                           .arg(std::max(doc.idealWidth(), usado.width()))
                           .arg(largura);
    c.cabe = usado.height() <= altura && doc.idealWidth() <= largura + 0.5 &&
             usado.width() <= largura + 0.5;

    if (c.abreComTítulo) {
        // The heading is the document's first block; its first line's text rectangle, moved by the
        // block's place and the page margins, is the title's rectangle in page pixels.
        const QTextBlock b = doc.begin();
        const QRectF bloco = doc.documentLayout()->blockBoundingRect(b);
        if (b.layout() && b.layout()->lineCount() > 0)
            c.rectânguloTítulo = b.layout()->lineAt(0).naturalTextRect().translated(
                bloco.topLeft() + QPointF(MargemLado, MargemTopo));
    }

    c.imagem = QImage(tamanho, QImage::Format_RGB32);
    c.imagem.fill(Qt::white);
    QPainter p(&c.imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(MargemLado, MargemTopo);
    // Painting is clipped to the text area, so anything reported as passing the bottom is cut off
    // in the picture.
    doc.drawContents(&p, QRectF(0, 0, largura, altura));
    return c;
}

QSize TamanhoPágina(Livro livro, int número) {
    // The comments' first picture, an older opening page, is smaller.
    if (livro == Livro::Comentários && número == 0) return {530, 606};
    // The same size as LarguraPágina by AlturaPágina.
    return {589, 625};
}

QString FontePágina(Livro livro, int número) {
    const auto& l = LerLivro(livro);
    auto it = l.páginas.find(número);
    // An empty string for a page the book does not have.
    return it == l.páginas.end() ? QString() : it->second;
}

QStringList ProblemasLivro(Livro livro) {
    return LerLivro(livro).problemas;
}

Composição ComporPágina(Livro livro, int número) {
    const QString fonte = FontePágina(livro, número);
    // A missing or blank page gives a Composição holding only the problem; nothing is laid out.
    if (fonte.trimmed().isEmpty()) {
        Composição c;
        c.problemas << QString("a página %1 não existe").arg(número);
        return c;
    }
    return ComporTexto(fonte, TamanhoPágina(livro, número));
}

}  // namespace shell::paginas
