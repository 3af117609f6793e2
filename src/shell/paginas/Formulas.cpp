/*
 * Lays out a small TeX-like formula language and paints it into an image. Leitor first splits the
 * source into tokens, then a recursive-descent reader turns them into nested Caixa boxes. Each box
 * holds its width, its height above and depth below the baseline, and a list of deferred strokes
 * placed at offsets. Composite boxes (scripts, fractions, roots, delimiters, tables) are built by
 * copying their children's strokes with a shift. DesenharFórmula sizes an image from the outer box
 * and replays every stroke into it; the first recorded error stops reading and yields no image.
 */
#include "shell/paginas/Formulas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace shell::paginas {

namespace {

// Everything is drawn relative to the left end of the box's baseline, y downward.
using Traço = std::function<void(QPainter&, QPointF)>;

// A laid-out box whose ascent and descent are measured from the baseline, so a box reaching 10 px
// above and 3 px below has Altura 13. Its strokes are only painted when DesenharFórmula replays
// them.
struct Caixa {
    double largura = 0, ascendente = 0, descendente = 0;
    std::vector<std::pair<QPointF, Traço>> traços;

    // Copies only the strokes of c, shifted by (dx, dy); the caller must grow its own width,
    // ascent and descent, because the merge leaves them untouched.
    void Juntar(const Caixa& c, double dx, double dy) {
        for (const auto& [p, t] : c.traços) traços.push_back({p + QPointF(dx, dy), t});
    }
    double Altura() const { return ascendente + descendente; }
};

// How an item spaces itself from its neighbours.
enum class Classe { Ordinário, Binário, Relação, Pontuação, Abre, Fecha, Operador };

// A box together with its spacing class and italic flag; EspaçoEntre reads both of these from each
// pair of neighbouring items.
struct Item {
    Caixa caixa;
    Classe classe = Classe::Ordinário;
    bool itálico = false;
};

// Token kinds from Tokenizar: Comando holds a backslash word, Símbolo a backslash followed by one
// non-letter, and Texto the raw contents of \texto{...}.
enum class Tipo {
    Carácter,
    Comando,
    Símbolo,
    AbreGrupo,
    FechaGrupo,
    Expoente,
    Índice,
    Coluna,
    Texto
};

struct Símbolo {
    Tipo tipo;
    QString texto;
};

// Builds the serif font at a whole pixel size of at least 1, so 12.6 becomes 13 and 0.3 becomes 1.
QFont FonteSerifa(double tamanho, bool itálico) {
    QFont f("Times New Roman");
    f.setPixelSize(std::max(1, int(std::lround(tamanho))));
    f.setItalic(itálico);
    f.setBold(false);
    return f;
}

// The font's pixel size is whole; measurements use the same rounded size.
double TamanhoReal(double tamanho) {
    // Rounds exactly as FonteSerifa does, so layout measurements and painted glyphs agree; 0.4
    // gives 1, not 0.
    return std::max(1.0, double(std::lround(tamanho)));
}

// Measures text with the same font it later paints with. The width is the advance, so spaces
// count, while ascent and descent come from the ink-tight rectangle, whose top is negative above
// the baseline.
Caixa CaixaTexto(const QString& texto, double tamanho, bool itálico, const QColor& cor) {
    const QFont fonte = FonteSerifa(tamanho, itálico);
    const QFontMetricsF m(fonte);
    const QRectF justo = m.tightBoundingRect(texto);
    Caixa c;
    c.largura = m.horizontalAdvance(texto);
    // Glyphs without height (a space) still keep a line of the x-height.
    c.ascendente = std::max(-justo.top(), m.xHeight() * 0.5);
    // A negative bottom, meaning all ink lies above the baseline, is clamped to zero depth.
    c.descendente = std::max(justo.bottom(), 0.0);
    // The lambda captures font, text and colour by value, so the stroke stays usable after the
    // Leitor that made it is gone.
    c.traços.push_back({QPointF(0, 0), [fonte, texto, cor](QPainter& p, QPointF o) {
                            p.setFont(fonte);
                            p.setPen(cor);
                            p.drawText(o, texto);
                        }});
    return c;
}

// A box with width and no strokes, used for \quad, \, and \;.
Caixa Espaço(double largura) {
    Caixa c;
    c.largura = largura;
    return c;
}

// Reads the token list once with a single cursor i_. Each parse method consumes tokens by
// advancing i_ and returns a box at the size t it is given. Only the first error message is kept,
// and the loops test erro_ so that they stop early.
class Leitor {
  public:
    // Tokenizing runs in the constructor, so any tokenizer error is already in erro_ before Ler is
    // called.
    Leitor(const QString& fonte, double tamanho, const QColor& cor)
        : tamanhoBase_(tamanho), cor_(cor) {
        Tokenizar(fonte);
    }

    // Parses one top-level list. With no error, a leftover token can only be an unmatched closing
    // brace, since Lista stops at one, and it is reported as extra.
    Caixa Ler() {
        Caixa c = Lista(tamanhoBase_, {});
        if (erro_.isEmpty() && i_ < símbolos_.size())
            Falhar("símbolo a mais: " + símbolos_[i_].texto);
        return c;
    }
    const QString& Erro() const { return erro_; }

  private:
    // ---- tokens ----
    void Tokenizar(const QString& s) {
        // Whitespace is dropped everywhere except inside \texto{...}, where it is kept as written.
        int i = 0;
        while (i < s.size()) {
            const QChar c = s[i];
            if (c.isSpace()) {
                ++i;
            } else if (c == '\\') {
                ++i;
                if (i >= s.size()) {
                    Falhar("barra invertida no fim");
                    return;
                }
                // The longest run of letters forms one command name, so "\frac12" gives the
                // command "frac" followed by the number "12".
                if (s[i].isLetter()) {
                    int j = i;
                    while (j < s.size() && s[j].isLetter()) ++j;
                    const QString nome = s.mid(i, j - i);
                    i = j;
                    // \texto takes everything up to the first closing brace, so braces cannot nest
                    // inside it.
                    if (nome == "texto") {
                        while (i < s.size() && s[i].isSpace()) ++i;
                        if (i >= s.size() || s[i] != '{') {
                            Falhar("\\texto sem {");
                            return;
                        }
                        int fim = s.indexOf('}', i);
                        if (fim < 0) {
                            Falhar("\\texto sem }");
                            return;
                        }
                        símbolos_.push_back({Tipo::Texto, s.mid(i + 1, fim - i - 1)});
                        i = fim + 1;
                    } else {
                        símbolos_.push_back({Tipo::Comando, nome});
                    }
                } else if (s[i] == '\\') {
                    // A double backslash becomes the row separator that Tabela looks for.
                    símbolos_.push_back({Tipo::Símbolo, "\\"});
                    ++i;
                } else {
                    // Any other escaped character, such as \, \; \( or \{, becomes a one-character
                    // Símbolo handled by SímboloBarra.
                    símbolos_.push_back({Tipo::Símbolo, QString(s[i])});
                    ++i;
                }
            } else if (c == '{') {
                símbolos_.push_back({Tipo::AbreGrupo, "{"});
                ++i;
            } else if (c == '}') {
                símbolos_.push_back({Tipo::FechaGrupo, "}"});
                ++i;
            } else if (c == '^') {
                símbolos_.push_back({Tipo::Expoente, "^"});
                ++i;
            } else if (c == '_') {
                símbolos_.push_back({Tipo::Índice, "_"});
                ++i;
            } else if (c == '&') {
                símbolos_.push_back({Tipo::Coluna, "&"});
                ++i;
            } else if (c.isDigit() || c == '.') {
                // A number is one run, so that its digits keep the font's spacing.
                int j = i;
                while (j < s.size() && (s[j].isDigit() || s[j] == '.')) ++j;
                // For example, "3.14" becomes one Carácter token; a lone "." is also read as a
                // number run.
                símbolos_.push_back({Tipo::Carácter, s.mid(i, j - i)});
                i = j;
            } else {
                // Every other character, letters included, is its own token, so "ab" gives two
                // separate atoms.
                símbolos_.push_back({Tipo::Carácter, QString(c)});
                ++i;
            }
        }
    }

    // Próximo returns null at the end; É tests the next token's kind and, when texto is non-empty,
    // its exact text too.
    bool Fim() const { return i_ >= símbolos_.size(); }
    const Símbolo* Próximo() const { return Fim() ? nullptr : &símbolos_[i_]; }
    bool É(Tipo t, const QString& texto = {}) const {
        const Símbolo* s = Próximo();
        return s && s->tipo == t && (texto.isEmpty() || s->texto == texto);
    }
    // Keeps only the first message, so later failures that follow from it do not hide the real
    // cause.
    void Falhar(const QString& e) {
        if (erro_.isEmpty()) erro_ = e;
    }

    // ---- layout ----
    double Eixo(double t) const { return 0.25 * t; }
    // Rule thickness is 5.5% of the size but never below one pixel: 1.1 at 20 px, 1.32 at 24 px.
    // Encolher gives scripts 70% of the size with a floor of 8 px, so a 10 px script nests to 8,
    // not 7.
    double Espessura(double t) const { return std::max(1.0, t * 0.055); }
    static double Encolher(double t) { return std::max(t * 0.7, 8.0); }

    // Items until a stop symbol (not consumed), a closing brace or the end.
    Caixa Lista(double t, const std::vector<Símbolo>& paragens) {
        std::vector<Item> itens;
        // A closing brace or stop symbol is left unconsumed for the caller (Argumento,
        // SímboloBarra or Tabela) to check.
        while (!Fim() && erro_.isEmpty()) {
            const Símbolo& s = *Próximo();
            if (s.tipo == Tipo::FechaGrupo) break;
            bool parar = false;
            for (const Símbolo& p : paragens)
                if (s.tipo == p.tipo && s.texto == p.texto) parar = true;
            if (parar) break;
            if (s.tipo == Tipo::Coluna || (s.tipo == Tipo::Símbolo && s.texto == "\\")) {
                Falhar("separador fora de uma matriz");
                break;
            }
            itens.push_back(ItemComÍndices(t));
        }
        return Alinhar(itens, t);
    }

    Caixa Alinhar(std::vector<Item>& itens, double t) {
        // A sign at the start or after another sign is a unary sign.
        for (size_t k = 0; k < itens.size(); ++k) {
            if (itens[k].classe != Classe::Binário) continue;
            if (k == 0) {
                itens[k].classe = Classe::Ordinário;
                continue;
            }
            // For example, in "a = -b" the minus follows a relation, so it becomes ordinary and
            // gets no binary spacing.
            const Classe antes = itens[k - 1].classe;
            if (antes == Classe::Binário || antes == Classe::Relação || antes == Classe::Abre ||
                antes == Classe::Pontuação)
                itens[k].classe = Classe::Ordinário;
        }
        // The widths add up, with EspaçoEntre between each adjacent pair; the line's ascent and
        // descent are the maxima over its items.
        Caixa linha;
        double x = 0;
        for (size_t k = 0; k < itens.size(); ++k) {
            if (k > 0) x += EspaçoEntre(itens[k - 1], itens[k], t);
            const Caixa& c = itens[k].caixa;
            linha.Juntar(c, x, 0);
            x += c.largura;
            linha.ascendente = std::max(linha.ascendente, c.ascendente);
            linha.descendente = std::max(linha.descendente, c.descendente);
        }
        linha.largura = x;
        return linha;
    }

    // Cases are tried in a fixed order: relations, then binary signs, then punctuation, then
    // operators, then the italic nudge. At t = 20 a relation gets 5.6 px at the base size but only
    // 1.6 px inside a script.
    double EspaçoEntre(const Item& a, const Item& b, double t) const {
        auto par = [&](Classe x) { return a.classe == x || b.classe == x; };
        // Scripts keep their signs close, as handwriting does.
        const bool índice = t < tamanhoBase_ * 0.8;
        if (par(Classe::Relação)) return índice ? 0.08 * t : 0.28 * t;
        if (par(Classe::Binário)) return índice ? 0.04 * t : 0.22 * t;
        if (a.classe == Classe::Pontuação) return 0.2 * t;
        if (a.classe == Classe::Operador && b.classe != Classe::Fecha &&
            b.classe != Classe::Pontuação)
            return 0.18 * t;
        if (b.classe == Classe::Operador &&
            (a.classe == Classe::Ordinário || a.classe == Classe::Fecha))
            return 0.18 * t;
        // An italic letter followed by an upright ordinary item gets a small gap, so the slant
        // does not touch its neighbour.
        if (a.itálico && !b.itálico && b.classe == Classe::Ordinário) return 0.04 * t;
        return 0;
    }

    // Reads an atom and then any run of ^ and _; a repeated ^ or _ replaces the earlier script of
    // that kind.
    Item ItemComÍndices(double t) {
        Item base = Átomo(t);
        Caixa sup, sub;
        bool temSup = false, temSub = false;
        while (erro_.isEmpty() && (É(Tipo::Expoente) || É(Tipo::Índice))) {
            const bool expoente = É(Tipo::Expoente);
            ++i_;
            Caixa arg = Argumento(Encolher(t));
            if (expoente) {
                sup = arg;
                temSup = true;
            } else {
                sub = arg;
                temSub = true;
            }
        }
        if (!temSup && !temSub) return base;
        Caixa c = base.caixa;
        const double x0 = base.caixa.largura;
        double largura = x0;
        if (temSup) {
            // The superscript rises at least 0.42 t, or more over a tall base: at t = 20, with
            // base ascent 14 and a superscript 10 tall, the rise is max(8.4, 9.5) = 9.5.
            const double subida = std::max(0.42 * t, base.caixa.ascendente - 0.45 * sup.Altura());
            // Italic bases push the superscript a little further right than upright ones do.
            const double dx = x0 + (base.itálico ? 0.06 * t : 0.02 * t);
            c.Juntar(sup, dx, -subida);
            c.ascendente = std::max(c.ascendente, subida + sup.ascendente);
            largura = std::max(largura, dx + sup.largura);
        }
        if (temSub) {
            // Letters with a tail (y, g) keep their index level with the others.
            const double d = base.caixa.descendente;
            // At t = 20 a base with descent 8, which exceeds 6, drops the subscript to 9; a base
            // with descent 2 drops it to 4.
            const double descida = d > 0.3 * t ? d + 0.05 * t : 0.2 * t;
            c.Juntar(sub, x0, descida);
            c.descendente = std::max(c.descendente, descida + sub.descendente);
            largura = std::max(largura, x0 + sub.largura);
        }
        // The width covers whichever script reaches further, plus a small trailing gap.
        c.largura = largura + 0.03 * t;
        base.caixa = c;
        return base;
    }

    // A braced group or a single atom.
    Caixa Argumento(double t) {
        if (É(Tipo::AbreGrupo)) {
            ++i_;
            Caixa c = Lista(t, {});
            // On a missing closing brace the partial box is still returned, but the recorded error
            // means no image is produced.
            if (!É(Tipo::FechaGrupo)) {
                Falhar("falta }");
                return c;
            }
            ++i_;
            return c;
        }
        if (Fim()) {
            Falhar("falta um argumento");
            return {};
        }
        return Átomo(t).caixa;
    }

    // Precondition: a token remains. Lista and Argumento both check Fim before control reaches
    // here.
    Item Átomo(double t) {
        const Símbolo s = *Próximo();
        ++i_;
        Item it;
        switch (s.tipo) {
            case Tipo::AbreGrupo: {
                // A brace group is re-read through Argumento, which needs to see the opening
                // brace, hence the step back.
                --i_;
                it.caixa = Argumento(t);
                return it;
            }
            case Tipo::Texto:
                it.caixa = CaixaTexto(s.texto, t, false, cor_);
                return it;
            case Tipo::Carácter:
                return Carácter(s.texto, t);
            case Tipo::Comando:
                return Comando(s.texto, t);
            case Tipo::Símbolo:
                return SímboloBarra(s.texto, t);
            // A ^ or _ with no base before it, for example, ends up here.
            default:
                Falhar("símbolo inesperado: " + s.texto);
                return it;
        }
    }

    // Replaces three ASCII signs with typographic ones before classifying, so "-" counts as binary
    // through its minus-sign form; the classes come from static sets of binary and relation
    // characters.
    Item Carácter(QString c, double t) {
        Item it;
        // q keeps the first character from before the replacement; only one-character tokens can
        // count as letters, so number runs stay upright.
        const QChar q = c[0];
        if (c == "-") c = QString(QChar(0x2212));
        if (c == "*") c = QString(QChar(0x00B7));
        if (c == "'") c = QString(QChar(0x2032));
        static const QString binários = QString("+") + QChar(0x2212) + QChar(0x00D7) +
                                        QChar(0x00B7) + QChar(0x00B1) + QChar(0x222A);
        static const QString relações =
            QString("=<>:") + QChar(0x2264) + QChar(0x2265) + QChar(0x2248) + QChar(0x2260) +
            QChar(0x2192) + QChar(0x21D2) + QChar(0x21D4) + QChar(0x2208) + QChar(0x2261);
        if (binários.contains(c))
            it.classe = Classe::Binário;
        else if (relações.contains(c))
            it.classe = Classe::Relação;
        else if (c == "," || c == ";")
            it.classe = Classe::Pontuação;
        else if (c == "(" || c == "[")
            it.classe = Classe::Abre;
        else if (c == ")" || c == "]")
            it.classe = Classe::Fecha;
        // Latin and Greek small letters are variables; Greek capitals stay upright.
        const bool letra = q.isLetter() && c.size() == 1;
        // Any single letter below 0x0370 is italic whatever its case, and lower-case letters above
        // it are italic too.
        it.itálico = letra && (q.isLower() || q.unicode() < 0x0370);
        it.caixa = CaixaTexto(c, t, it.itálico, cor_);
        return it;
    }

    // Function names are set upright as operators; sign names are passed on to Carácter so they
    // pick up their classes; structural commands read their own arguments from the token stream.
    Item Comando(const QString& nome, double t) {
        Item it;
        static const QStringList funções = {"sen", "cos", "tg",     "exp", "log",
                                            "ln",  "lim", "arctan", "Re",  "Im",
                                            "max", "min", "mod",    "int", "det"};
        if (funções.contains(nome)) {
            it.caixa = CaixaTexto(nome, t, false, cor_);
            it.classe = Classe::Operador;
            return it;
        }
        static const std::map<QString, QString> sinais = {
            {"cdot", QString(QChar(0x00B7))},  {"times", QString(QChar(0x00D7))},
            {"infty", QString(QChar(0x221E))}, {"to", QString(QChar(0x2192))},
            {"pm", QString(QChar(0x00B1))},    {"le", QString(QChar(0x2264))},
            {"ge", QString(QChar(0x2265))},    {"approx", QString(QChar(0x2248))},
            {"cup", QString(QChar(0x222A))},   {"in", QString(QChar(0x2208))}};
        if (auto it = sinais.find(nome); it != sinais.end()) return Carácter(it->second, t);
        if (nome == "bar") {
            // The overlined argument is flagged italic, so it is spaced like a variable.
            it.caixa = Barra(Argumento(t), t);
            it.itálico = true;
            return it;
        }
        if (nome == "frac") {
            // Numerator and denominator keep the current size t rather than shrinking.
            Caixa num = Argumento(t);
            Caixa den = Argumento(t);
            it.caixa = Fracção(num, den, t);
            return it;
        }
        if (nome == "sqrt") {
            it.caixa = Raiz(Argumento(t), t);
            return it;
        }
        if (nome == "matriz" || nome == "sistema" || nome == "coluna") {
            it.caixa = Tabela(nome, t);
            return it;
        }
        if (nome == "quad") {
            it.caixa = Espaço(t);
            return it;
        }
        Falhar("comando desconhecido: \\" + nome);
        return it;
    }

    Item SímboloBarra(const QString& s, double t) {
        Item it;
        if (s == ",") {
            it.caixa = Espaço(0.17 * t);
        } else if (s == ";") {
            it.caixa = Espaço(0.3 * t);
        } else if (s == "{" || s == "}") {
            it.caixa = CaixaTexto(s, t, false, cor_);
            it.classe = s == "{" ? Classe::Abre : Classe::Fecha;
        } else if (s == "(" || s == "[" || s == "|") {
            const QString fecho = s == "(" ? ")" : s == "[" ? "]" : "|";
            Caixa dentro = Lista(t, {{Tipo::Símbolo, fecho}});
            if (!É(Tipo::Símbolo, fecho)) {
                Falhar("falta \\" + fecho);
                return it;
            }
            ++i_;
            it.caixa = Delimitado(dentro, s, fecho, t);
        } else {
            Falhar("símbolo desconhecido: \\" + s);
        }
        return it;
    }

    Caixa Fracção(const Caixa& num, const Caixa& den, double t) {
        // The rule is centred on the axis, with each part set folga away from it. At t = 20: e =
        // 1.1, folga = 2.8, axis = 5, so a numerator with no descent rises 5 + 0.55 + 2.8 = 8.35.
        const double e = Espessura(t), folga = 0.14 * t, margem = 0.1 * t;
        const double largura = std::max(num.largura, den.largura) + 2 * margem;
        const double eixo = Eixo(t);
        const double subida = eixo + e / 2 + folga + num.descendente;
        const double descida = -eixo + e / 2 + folga + den.ascendente;
        Caixa c;
        // Adds 0.05 t on each side beyond the rule.
        c.largura = largura + 0.1 * t;
        c.Juntar(num, 0.05 * t + (largura - num.largura) / 2, -subida);
        c.Juntar(den, 0.05 * t + (largura - den.largura) / 2, descida);
        c.ascendente = subida + num.ascendente;
        c.descendente = descida + den.descendente;
        const QColor cor = cor_;
        c.traços.push_back({QPointF(0.05 * t, -eixo), [largura, e, cor](QPainter& p, QPointF o) {
                                p.fillRect(QRectF(o.x(), o.y() - e / 2, largura, e), cor);
                            }});
        return c;
    }

    // A line over its argument (the conjugate).
    Caixa Barra(const Caixa& dentro, double t) {
        const double e = Espessura(t);
        // The bar sits 0.1 t above the content's ascent, and the box's ascent grows by its
        // thickness; the stroke starts 0.08 t in, so it is shorter than the content.
        const double y = -(dentro.ascendente + 0.1 * t);
        Caixa c = dentro;
        c.ascendente = -y + e;
        const QColor cor = cor_;
        const double largura = dentro.largura;
        c.traços.push_back(
            {QPointF(0, 0), [=](QPainter& p, QPointF o) {
                 p.fillRect(QRectF(o.x() + 0.08 * t, o.y() + y - e / 2, largura - 0.08 * t, e),
                            cor);
             }});
        return c;
    }

    // The sign takes 0.55 t before the content; its path runs from a short tick, down to the
    // bottom, up to the top-left, and then along the top to the box's full width.
    Caixa Raiz(const Caixa& dentro, double t) {
        const double e = Espessura(t), folga = 0.12 * t, sinal = 0.55 * t;
        const double topo = -(dentro.ascendente + folga + e / 2);
        const double fundo = dentro.descendente + 0.02 * t;
        const double largura = sinal + dentro.largura + 0.1 * t;
        Caixa c;
        c.Juntar(dentro, sinal + 0.04 * t, 0);
        c.largura = largura + 0.05 * t;
        c.ascendente = -topo + e;
        c.descendente = fundo;
        const QColor cor = cor_;
        c.traços.push_back({QPointF(0, 0), [=](QPainter& p, QPointF o) {
                                // The tick turns at 62% of the way from top to bottom.
                                const double meio = topo + (fundo - topo) * 0.62;
                                QPainterPath caminho;
                                caminho.moveTo(o + QPointF(0.02 * sinal, meio + 0.04 * t));
                                caminho.lineTo(o + QPointF(0.22 * sinal, meio - 0.04 * t));
                                caminho.lineTo(o + QPointF(0.5 * sinal, fundo));
                                caminho.lineTo(o + QPointF(0.95 * sinal, topo));
                                caminho.lineTo(o + QPointF(largura, topo));
                                p.setPen(QPen(cor, e, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                                p.setBrush(Qt::NoBrush);
                                p.drawPath(caminho);
                            }});
        return c;
    }

    // Delimiters sized to their content, centred on the formula's axis.
    Caixa Delimitado(const Caixa& dentro, const QString& abre, const QString& fecha, double t) {
        const double eixo = Eixo(t);
        // Half-height measured from the axis, so the delimiters cover the content evenly above and
        // below it: at t = 20, ascent 14 and descent 4 give max(9, 9) + 1.6 = 10.6.
        const double meia =
            std::max(dentro.ascendente - eixo, dentro.descendente + eixo) + 0.08 * t;
        Caixa esq = Delimitador(abre, meia, t);
        Caixa dir = Delimitador(fecha, meia, t);
        Caixa c;
        c.Juntar(esq, 0, 0);
        double x = esq.largura + 0.04 * t;
        c.Juntar(dentro, x, 0);
        x += dentro.largura + 0.04 * t;
        c.Juntar(dir, x, 0);
        c.largura = x + dir.largura;
        c.ascendente = std::max({esq.ascendente, dentro.ascendente, dir.ascendente});
        c.descendente = std::max({esq.descendente, dentro.descendente, dir.descendente});
        return c;
    }

    Caixa Delimitador(const QString& tipo, double meia, double t) {
        const double eixo = Eixo(t);
        // Small content keeps the font's own glyph.
        if (meia <= 0.55 * t && tipo != "{") {
            Caixa c = CaixaTexto(tipo, t, false, cor_);
            return c;
        }
        const double topo = -eixo - meia, fundo = -eixo + meia;
        const double e = Espessura(t);
        const QColor cor = cor_;
        Caixa c;
        c.ascendente = -topo;
        c.descendente = std::max(fundo, 0.0);
        if (tipo == "(" || tipo == ")") {
            // The bow of a parenthesis widens with its height but is capped at half the size.
            const double w = std::min(0.22 * t + 0.08 * meia, 0.5 * t);
            c.largura = w + 0.08 * t;
            const bool esq = tipo == "(";
            c.traços.push_back({QPointF(0, 0), [=](QPainter& p, QPointF o) {
                                    const double xa = esq ? o.x() + w : o.x() + 0.08 * t;
                                    const double xb = esq ? o.x() + 0.04 * t : o.x() + w + 0.04 * t;
                                    const double grosso = 1.8 * e;
                                    const double dir = esq ? 1 : -1;
                                    QPainterPath cam;
                                    cam.moveTo(xa, o.y() + topo);
                                    // Two quadratic curves with different control points enclose a
                                    // filled crescent that is thickest in the middle.
                                    cam.quadTo(xb - dir * 0.5 * w, o.y() + (topo + fundo) / 2, xa,
                                               o.y() + fundo);
                                    cam.quadTo(xb - dir * 0.5 * w + dir * grosso * 2,
                                               o.y() + (topo + fundo) / 2, xa, o.y() + topo);
                                    p.setPen(QPen(cor, e * 0.6));
                                    p.setBrush(cor);
                                    p.drawPath(cam);
                                }});
        } else if (tipo == "[" || tipo == "]") {
            const double w = 0.28 * t;
            c.largura = w + 0.06 * t;
            const bool esq = tipo == "[";
            c.traços.push_back({QPointF(0, 0), [=](QPainter& p, QPointF o) {
                                    const double xv = esq ? o.x() + 0.08 * t : o.x() + w - 0.02 * t;
                                    const double xp = esq ? xv + 0.18 * t : xv - 0.18 * t;
                                    p.setPen(
                                        QPen(cor, e, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                                    p.setBrush(Qt::NoBrush);
                                    QPainterPath cam;
                                    cam.moveTo(xp, o.y() + topo);
                                    cam.lineTo(xv, o.y() + topo);
                                    cam.lineTo(xv, o.y() + fundo);
                                    cam.lineTo(xp, o.y() + fundo);
                                    p.drawPath(cam);
                                }});
        } else if (tipo == "|") {
            c.largura = 0.2 * t;
            c.traços.push_back({QPointF(0, 0), [=](QPainter& p, QPointF o) {
                                    p.setPen(QPen(cor, e));
                                    const double x = o.x() + 0.1 * t;
                                    p.drawLine(QPointF(x, o.y() + topo), QPointF(x, o.y() + fundo));
                                }});
        } else {  // left brace
            const double w = 0.4 * t;
            c.largura = w + 0.1 * t;
            c.traços.push_back({QPointF(0, 0), [=](QPainter& p, QPointF o) {
                                    const double xm = o.x() + w * 0.5 + 0.05 * t;
                                    const double xd = o.x() + w + 0.05 * t;
                                    const double xe = o.x() + 0.05 * t;
                                    const double meio = o.y() - eixo;
                                    const double ya = o.y() + topo, yb = o.y() + fundo;
                                    // The corner radius shrinks with short braces so that the
                                    // curves do not overlap.
                                    const double r = std::min(0.18 * t, meia * 0.3);
                                    QPainterPath cam;
                                    cam.moveTo(xd, ya);
                                    cam.quadTo(xm, ya, xm, ya + r);
                                    cam.lineTo(xm, meio - r);
                                    cam.quadTo(xm, meio, xe, meio);
                                    cam.quadTo(xm, meio, xm, meio + r);
                                    cam.lineTo(xm, yb - r);
                                    cam.quadTo(xm, yb, xd, yb);
                                    p.setPen(QPen(cor, e * 1.3));
                                    p.setBrush(Qt::NoBrush);
                                    p.drawPath(cam);
                                }});
        }
        return c;
    }

    // \matriz, \sistema and \coluna: rows of cells separated by \\ and &.
    Caixa Tabela(const QString& tipo, double t) {
        if (!É(Tipo::AbreGrupo)) {
            Falhar("\\" + tipo + " sem {");
            return {};
        }
        ++i_;
        std::vector<std::vector<Caixa>> linhas(1);
        while (erro_.isEmpty()) {
            linhas.back().push_back(Lista(t, {{Tipo::Coluna, "&"}, {Tipo::Símbolo, "\\"}}));
            if (É(Tipo::Coluna)) {
                ++i_;
            } else if (É(Tipo::Símbolo, "\\")) {
                ++i_;
                linhas.emplace_back();
            } else if (É(Tipo::FechaGrupo)) {
                ++i_;
                break;
            } else {
                // Any other stop, including the end of input, ends the loop through the recorded
                // error.
                Falhar("falta } em \\" + tipo);
            }
        }
        size_t colunas = 0;
        // Rows may have different numbers of cells; each column takes the width of its widest
        // cell.
        for (auto& l : linhas) colunas = std::max(colunas, l.size());
        std::vector<double> larguras(colunas, 0);
        for (auto& l : linhas)
            for (size_t k = 0; k < l.size(); ++k) larguras[k] = std::max(larguras[k], l[k].largura);
        const double folgaColuna = tipo == "matriz" ? 0.8 * t : 0.6 * t;
        const double folgaLinha = 0.28 * t;
        double largura = 0;
        for (size_t k = 0; k < colunas; ++k) largura += larguras[k] + (k ? folgaColuna : 0);
        // Rows stacked from the top; then the block is centred on the axis.
        Caixa bloco;
        double y = 0;
        for (size_t r = 0; r < linhas.size(); ++r) {
            // Every row keeps at least 0.7 t of ascent and 0.2 t of descent, so short or empty
            // rows still take room.
            double asc = 0.7 * t, desc = 0.2 * t;
            for (auto& c : linhas[r]) {
                asc = std::max(asc, c.ascendente);
                desc = std::max(desc, c.descendente);
            }
            if (r) y += folgaLinha;
            y += asc;
            double x = 0;
            for (size_t k = 0; k < linhas[r].size(); ++k) {
                const Caixa& c = linhas[r][k];
                // Cells of \sistema are left-aligned; cells of the other kinds are centred in
                // their column.
                const double dx = tipo == "sistema" ? 0 : (larguras[k] - c.largura) / 2;
                bloco.Juntar(c, x + dx, y);
                x += larguras[k] + folgaColuna;
            }
            y += desc;
        }
        const double altura = y;
        // Centres the block's middle on the axis: a block 40 tall at t = 20 moves up 5 + 20 = 25,
        // giving ascent 25 and descent 15.
        const double deslocar = -Eixo(t) - altura / 2;
        Caixa centrado;
        centrado.Juntar(bloco, 0, deslocar);
        centrado.largura = largura;
        centrado.ascendente = -deslocar;
        centrado.descendente = altura + deslocar;
        // \coluna gets no delimiters.
        if (tipo == "coluna") return centrado;
        const double meia = altura / 2 + 0.06 * t;
        if (tipo == "matriz") {
            Caixa esq = Delimitador("[", meia, t), dir = Delimitador("]", meia, t);
            Caixa c;
            c.Juntar(esq, 0, 0);
            c.Juntar(centrado, esq.largura + 0.12 * t, 0);
            c.Juntar(dir, esq.largura + 0.24 * t + largura, 0);
            c.largura = esq.largura + 0.24 * t + largura + dir.largura;
            c.ascendente = std::max(esq.ascendente, centrado.ascendente);
            c.descendente = std::max(esq.descendente, centrado.descendente);
            return c;
        }
        Caixa chave = Delimitador("{", meia, t);
        Caixa c;
        c.Juntar(chave, 0, 0);
        c.Juntar(centrado, chave.largura + 0.12 * t, 0);
        c.largura = chave.largura + 0.12 * t + largura;
        c.ascendente = std::max(chave.ascendente, centrado.ascendente);
        c.descendente = std::max(chave.descendente, centrado.descendente);
        return c;
    }

    // The token list, the cursor into it, the top-level size that EspaçoEntre compares against to
    // detect scripts, the stroke colour and the first error message.
    std::vector<Símbolo> símbolos_;
    size_t i_ = 0;
    double tamanhoBase_;
    QColor cor_;
    QString erro_;
};

}  // namespace

// Rounds the size and parses; on error it returns no image with baseline 0. Otherwise the image is
// the box plus a 2 px margin, rounded up and at least 1×1, and linhaBase gives the baseline's row
// inside it.
Fórmula DesenharFórmula(const QString& fonte, double tamanhoPx, const QColor& cor) {
    Leitor leitor(fonte, TamanhoReal(tamanhoPx), cor);
    Caixa caixa = leitor.Ler();
    Fórmula f;
    f.erro = leitor.Erro();
    f.linhaBase = 0;
    if (!f.erro.isEmpty()) return f;
    const double margem = 2;
    const int largura = int(std::ceil(caixa.largura + 2 * margem));
    const int altura = int(std::ceil(caixa.Altura() + 2 * margem));
    f.imagem =
        QImage(std::max(1, largura), std::max(1, altura), QImage::Format_ARGB32_Premultiplied);
    f.imagem.fill(Qt::transparent);
    f.linhaBase = margem + caixa.ascendente;
    QPainter p(&f.imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF origem(margem, f.linhaBase);
    // Each stroke is painted at the baseline origin plus its own offset, in the order the strokes
    // were collected.
    for (const auto& [pos, traço] : caixa.traços) traço(p, origem + pos);
    return f;
}

}  // namespace shell::paginas
