#include "evaluator/clsEquation.h"

#include <algorithm>
#include <charconv>

#include "evaluator/Funcoes.h"

// ---------------------------------------------------------------- errors

ErroInterpretador::ErroInterpretador(int número, std::string descrição)
    : número_(número), origem_("Interpretador"), descrição_(std::move(descrição)) {}

ErroInterpretador::ErroInterpretador(int número)
    : ErroInterpretador(número, DescriçãoPadrão(número)) {}

std::string ErroInterpretador::DescriçãoPadrão(int número) {
    switch (número) {
        case ErroNúmero::CapacidadeExcedida:
            return "Capacidade excedida";
        case ErroNúmero::ÍndiceForaDoIntervalo:
            return "Índice fora do intervalo";
        case ErroNúmero::DivisãoPorZero:
            return "Divisão por zero";
        case ErroNúmero::TipoIncompatível:
            return "Tipo incompatível";
        case ErroNúmero::ParêntesesIncorrectos:
            return "Número de parênteses incorrecto.";
        default:
            return "Erro " + std::to_string(número);
    }
}

namespace {

[[noreturn]] void Falha(int número) {
    throw ErroInterpretador(número);
}

// Lower case for the letters that a Portuguese keyboard types: A-Z and the
// accented capitals of UTF-8 (À to Þ, two bytes starting with 0xC3).
std::string Minúsculas(const std::string& texto) {
    std::string r = texto;
    for (size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c >= 'A' && c <= 'Z') {
            r[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            const auto d = static_cast<unsigned char>(r[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) r[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return r;
}

bool Letra(char c) {
    return (c >= 'a' && c <= 'z') || c == '_';
}
bool Algarismo(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// The expression's counters are 16-bit: its length in characters, the number
// of its tokens and the priorities (7 per level of parentheses).
constexpr int kMáximoCaracteres = 32766;
constexpr int kMáximoFichas = 32766;
constexpr int kMáximaPrioridade = 32767;
constexpr int kMínimaBase = -32768;

}  // namespace

// ---------------------------------------------------------------- object

clsEquation::clsEquation() = default;

bool clsEquation::Graus() const {
    return Graus_;
}

void clsEquation::Graus(bool graus) {
    if (graus != Graus_) Stale_ = true;
    Graus_ = graus;
}

void clsEquation::VarClear() {
    Variables_.clear();
    Stale_ = true;
}

std::string clsEquation::Equation() const {
    return Equation_;
}

void clsEquation::Equation(const std::string& texto) {
    Equation_ = Minúsculas(texto);
    Parsed_ = false;
    Stale_ = true;
}

void clsEquation::VarRemove(const std::string& nome) {
    Variables_.erase(Minúsculas(nome));
    Stale_ = true;
}

double clsEquation::Solution() {
    if (Stale_) Solve();
    return Resultado_;
}

void clsEquation::Solve() {
    if (!Parsed_) Parse();
    Avaliar();
    Stale_ = false;
}

double clsEquation::Var(const std::string& nome) const {
    const auto it = Variables_.find(Minúsculas(nome));
    return it == Variables_.end() ? 0.0 : it->second;
}

void clsEquation::Var(const std::string& nome, double valor) {
    Stale_ = true;
    Variables_[Minúsculas(nome)] = valor;
}

std::vector<std::string> clsEquation::Tokens() const {
    std::vector<std::string> textos;
    for (size_t i = 1; i < Tokens_.size(); ++i) {
        const Ficha& f = Tokens_[i];
        switch (f.tipo) {
            case Tipo::Abre:
                textos.emplace_back("(");
                break;
            case Tipo::Fecha:
                textos.emplace_back(")");
                break;
            case Tipo::Operador:
                textos.emplace_back(1, f.op);
                break;
            case Tipo::MenosUnário:
                textos.emplace_back("~");
                break;
            case Tipo::Separador:
                textos.emplace_back();
                break;
            default:
                textos.push_back(f.texto);
        }
    }
    return textos;
}

// ---------------------------------------------------------------- parser
//
// One pass over the text gives every token a priority, its kind's rank plus 7
// for every pair of parentheses around it; the evaluation then takes the
// tokens up from the highest priority down (left to right within one), so
// that everything inside a pair comes before the pair and the pair before
// what stands around it. Numbers and separators have priority 0: they are
// only read as operands.

void clsEquation::Parse() {
    const auto caracteres = std::count_if(Equation_.begin(), Equation_.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    if (caracteres > kMáximoCaracteres) Falha(ErroNúmero::CapacidadeExcedida);

    Tokens_.assign(1, Ficha{Tipo::Separador});  // position 0 stays unused
    std::vector<int> prioridades(1, 0);

    enum class Pendente { Nada, Nome, Número } pendente = Pendente::Nada;
    std::string texto;
    int base = 0;
    bool operando = false;  // an operand comes just before: "-" is binary

    auto acrescentar = [&](Ficha f, int prioridade) {
        if (static_cast<int>(Tokens_.size()) > kMáximoFichas) Falha(ErroNúmero::CapacidadeExcedida);
        Tokens_.push_back(std::move(f));
        prioridades.push_back(prioridade);
    };
    auto número = [&](std::string t) {
        Ficha f{Tipo::Número};
        // Digits and at most one point, with at least one digit.
        const auto pontos = std::count(t.begin(), t.end(), '.');
        if (pontos > 1 || static_cast<size_t>(pontos) == t.size()) {
            f.leitura = Leitura::Ilegível;
        } else {
            const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), f.valor);
            if (erro == std::errc::result_out_of_range) {
                // Too big, or so small that it is 0.
                const auto inteiros = t.substr(0, t.find('.'));
                if (inteiros.find_first_not_of('0') != std::string::npos)
                    f.leitura = Leitura::Excessiva;
                else
                    f.valor = 0;
            } else if (erro != std::errc() || fim != t.data() + t.size()) {
                f.leitura = Leitura::Ilegível;
            }
        }
        f.texto = std::move(t);
        acrescentar(std::move(f), 0);
    };
    auto nome = [&](std::string t) {
        Ficha f{Tipo::Nome};
        f.constante = static_cast<signed char>(avaliador::ProcurarConstante(t));
        f.texto = std::move(t);
        acrescentar(std::move(f), base + 6);
    };
    auto simples = [&](Tipo tipo, char op, int prioridade) {
        Ficha f{tipo};
        f.op = op;
        acrescentar(std::move(f), prioridade);
    };
    auto despejar = [&] {
        if (pendente == Pendente::Nome) nome(std::move(texto));
        if (pendente == Pendente::Número) número(std::move(texto));
        texto.clear();
        pendente = Pendente::Nada;
    };

    for (const char c : Equation_) {
        if (Letra(c)) {
            if (pendente == Pendente::Número) {
                // 2x is 2*x
                número(std::move(texto));
                simples(Tipo::Operador, '*', base + 3);
                texto.clear();
                pendente = Pendente::Nada;
            }
            if (pendente == Pendente::Nada) pendente = Pendente::Nome;
            texto.push_back(c);
            operando = true;
        } else if (Algarismo(c)) {
            // a digit or a point also goes on a name: x2 is one name
            if (pendente == Pendente::Nada) pendente = Pendente::Número;
            texto.push_back(c);
            operando = true;
        } else if (c == '(') {
            if (pendente == Pendente::Nome) {
                Ficha f{Tipo::Chamada};
                f.texto = std::move(texto);
                f.texto.push_back('(');
                f.função = static_cast<short>(avaliador::ProcurarFunção(f.texto));
                acrescentar(std::move(f), base + 7);
            } else {
                if (pendente == Pendente::Número) {
                    // 2(x-1) is 2*(x-1)
                    número(std::move(texto));
                    simples(Tipo::Operador, '*', base + 3);
                }
                simples(Tipo::Abre, '(', base + 7);
            }
            texto.clear();
            pendente = Pendente::Nada;
            if (base + 14 > kMáximaPrioridade) Falha(ErroNúmero::CapacidadeExcedida);
            base += 7;
            operando = false;
        } else if (c == '*' || c == '/' || c == '\\') {
            despejar();
            simples(Tipo::Operador, c, base + 3);
            operando = false;
        } else if (c == '+') {
            despejar();
            simples(Tipo::Operador, c, base + 1);
            operando = false;
        } else if (c == '-') {
            despejar();
            if (operando)
                simples(Tipo::Operador, '-', base + 1);
            else
                simples(Tipo::MenosUnário, '~', base + 4);
            operando = false;
        } else if (c == '^') {
            despejar();
            simples(Tipo::Operador, c, base + 5);
            operando = false;
        } else if (c == '%') {
            despejar();
            simples(Tipo::Operador, c, base + 2);
            operando = false;
        } else if (c == ',') {
            despejar();
            simples(Tipo::Separador, 0, 0);
            operando = false;
        } else if (c == ')') {
            despejar();
            simples(Tipo::Fecha, ')', base);
            if (base - 7 < kMínimaBase) Falha(ErroNúmero::CapacidadeExcedida);
            base -= 7;
            operando = true;
        }
        // Anything else (blanks, other symbols, accented letters) is passed
        // over without ending the token: "1 2" is 12.
    }
    despejar();

    // Only the final balance counts.
    if (base != 0) Falha(ErroNúmero::ParêntesesIncorrectos);

    // Positions by priority from high to low, left to right within one.
    std::vector<int> ordem;
    for (int i = 1; i < static_cast<int>(prioridades.size()); ++i)
        if (prioridades[i] >= 1) ordem.push_back(i);
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int a, int b) { return prioridades[a] > prioridades[b]; });
    EvalOrder_ = std::move(ordem);
    Parsed_ = true;
}

// ---------------------------------------------------------------- evaluation
//
// The tokens are copied into cells and the evaluation order is walked: each
// entry is combined with its nearest non-empty neighbours, its outcome written
// into one cell and the consumed cells emptied. At the end exactly one cell
// must hold a value. Anything that cannot be evaluated (a missing or
// unreadable operand, a value left over) is an error, never a made-up value.

int clsEquation::NextNonNull(int i) const {
    const int j = Células_[i].seguinte;
    return j == static_cast<int>(Células_.size()) - 1 ? 0 : j;
}

int clsEquation::PrevNonNull(int i) const {
    return Células_[i].anterior;
}

void clsEquation::Esvaziar(int i) {
    Célula& c = Células_[i];
    if (c.estado == Célula::Vazia) return;
    c.estado = Célula::Vazia;
    Células_[c.anterior].seguinte = c.seguinte;
    Células_[c.seguinte].anterior = c.anterior;
}

double clsEquation::ValorCélula(int i) const {
    if (i <= 0 || i >= static_cast<int>(Células_.size()) - 1)
        Falha(ErroNúmero::ÍndiceForaDoIntervalo);
    const Célula& c = Células_[i];
    if (c.estado == Célula::Valor) return c.valor;
    if (c.estado == Célula::Símbolo && Tokens_[c.ficha].tipo == Tipo::Número) {
        const Ficha& f = Tokens_[c.ficha];
        if (f.leitura == Leitura::Válida) return f.valor;
        if (f.leitura == Leitura::Excessiva) Falha(ErroNúmero::CapacidadeExcedida);
    }
    // an operator, a name, a parenthesis or a malformed number such as 1.2.3
    Falha(ErroNúmero::ÍndiceForaDoIntervalo);
}

void clsEquation::Avaliar() {
    const int n = static_cast<int>(Tokens_.size()) - 1;
    if (n <= 0) Falha(ErroNúmero::ÍndiceForaDoIntervalo);  // nothing to evaluate

    Células_.resize(n + 2);
    int último = 0;
    Células_[0] = {Célula::Vazia, 0, 0, n + 1, 0};
    for (int i = 1; i <= n; ++i) {
        if (Tokens_[i].tipo == Tipo::Separador) {
            Células_[i] = {Célula::Vazia, 0, 0, 0, 0};
        } else {
            Células_[i] = {Célula::Símbolo, 0, último, n + 1, i};
            Células_[último].seguinte = i;
            último = i;
        }
    }
    Células_[n + 1] = {Célula::Vazia, 0, último, n + 1, 0};

    auto vazia = [&](int i) { Esvaziar(i); };
    auto valor = [&](int i, double v) {  // i is never an empty cell here
        Células_[i].estado = Célula::Valor;
        Células_[i].valor = v;
    };

    // A call given more values than its function takes is reported with the
    // values left over, when the walk is done: a failure of the walk itself
    // comes first.
    bool valoresAMais = false;

    const int m = static_cast<int>(EvalOrder_.size());
    for (int k = 0; k < m; ++k) {
        const int idx = EvalOrder_[k];
        if (Células_[idx].estado != Célula::Símbolo) Falha(ErroNúmero::ÍndiceForaDoIntervalo);
        const Ficha& f = Tokens_[Células_[idx].ficha];

        // The ")" of a group or a call comes right after its opener.
        auto fecho = [&] {
            if (++k >= m) Falha(ErroNúmero::ÍndiceForaDoIntervalo);
            const int cl = EvalOrder_[k];
            if (Tokens_[cl].tipo != Tipo::Fecha || Células_[cl].estado != Célula::Símbolo)
                Falha(ErroNúmero::ÍndiceForaDoIntervalo);
            return cl;
        };

        switch (f.tipo) {
            case Tipo::MenosUnário: {
                const int seguinte = NextNonNull(idx);
                valor(idx, -ValorCélula(seguinte));
                vazia(seguinte);
                break;
            }
            case Tipo::Operador: {
                const int p = PrevNonNull(idx);
                const int s = NextNonNull(idx);
                const double l = ValorCélula(p);
                const double r = ValorCélula(s);
                double v = 0;
                switch (f.op) {
                    case '+':
                        v = avaliador::Somar(l, r);
                        break;
                    case '-':
                        v = avaliador::Subtrair(l, r);
                        break;
                    case '*':
                        v = avaliador::Multiplicar(l, r);
                        break;
                    case '/':
                        v = avaliador::Dividir(l, r);
                        break;
                    case '\\':
                        v = avaliador::DivisãoInteira(l, r);
                        break;
                    case '^':
                        v = avaliador::Potência(l, r);
                        break;
                    default:  // '%': the remainder, not a percentage
                        v = avaliador::Resto(l, r);
                }
                valor(p, v);
                vazia(s);
                vazia(idx);
                break;
            }
            case Tipo::Abre: {
                const int cl = fecho();
                const int dentro = NextNonNull(idx);
                if (dentro >= cl) {
                    valor(idx, 0);  // () is 0
                } else {
                    // The content goes over as it stands and is read only
                    // where it is used: in "(.)*y" the undefined y is found
                    // first.
                    Célula& grupo = Células_[idx];
                    const Célula& conteúdo = Células_[dentro];
                    grupo.estado = conteúdo.estado;
                    grupo.valor = conteúdo.valor;
                    grupo.ficha = conteúdo.ficha;
                    vazia(dentro);
                }
                vazia(cl);
                break;
            }
            case Tipo::Chamada: {
                const int cl = fecho();
                const int a = NextNonNull(idx);
                const int b = PrevNonNull(cl);
                if (a >= cl)
                    throw ErroInterpretador(ErroNúmero::ArgumentoEmFalta,
                                            "Argumento inválido na expressão: " + f.texto + ")");
                const double x1 = ValorCélula(a);
                const double x2 = ValorCélula(b);
                if (f.função < 0)
                    throw ErroInterpretador(ErroNúmero::FunçãoNãoDefinida,
                                            "Função não definida: " + f.texto + ")");
                const avaliador::Função& função = avaliador::FunçãoDaTabela(f.função);
                // More values than the function takes is an error, not a
                // choice of two of them: min(1,2,3), sin(1,2).
                int valores = 0;
                for (int j = a; j != 0 && j <= b; j = NextNonNull(j)) ++valores;
                if (valores > função.argumentos) valoresAMais = true;
                double v = 0;
                try {
                    v = função.calcular(x1, x2);
                } catch (const avaliador::ArgumentoForaDoDomínio&) {
                    throw ErroInterpretador(ErroNúmero::ArgumentoInválido,
                                            "Argumento inválido na expressão: " + f.texto + ")");
                }
                vazia(a);
                vazia(b);
                vazia(cl);
                valor(idx, v);
                break;
            }
            case Tipo::Nome: {
                // The constants come before the variables of the same name.
                if (f.constante >= 0) {
                    valor(idx, avaliador::ValorConstante(f.constante));
                } else {
                    const auto it = Variables_.find(f.texto);
                    if (it == Variables_.end())
                        throw ErroInterpretador(ErroNúmero::VariávelNãoDefinida,
                                                "Variável não definida: " + f.texto);
                    valor(idx, it->second);
                }
                break;
            }
            default:
                Falha(ErroNúmero::ÍndiceForaDoIntervalo);
        }
    }

    const int primeira = NextNonNull(0);
    const double resultado = ValorCélula(primeira);
    if (valoresAMais || NextNonNull(primeira) != 0)  // values left over
        Falha(ErroNúmero::ÍndiceForaDoIntervalo);
    Resultado_ = resultado;
}
