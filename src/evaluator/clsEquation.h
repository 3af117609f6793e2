#pragma once
// The expression evaluator behind every numeric field that takes an
// expression (window limits, orbit start values), so that "pi/2" or
// "sen(pi/6)^2" work wherever a number does. No Qt here.
//
// Every caller reads a field the same way:
//     clsEquation eq;
//     eq.Equation(texto);   // the field's text
//     eq.Var("x", 0);
//     eq.Solve();           // throws ErroInterpretador
//     double v = eq.Solution();

#include <exception>
#include <map>
#include <string>
#include <vector>

// The numbers of the errors that the evaluator raises.
namespace ErroNúmero {
constexpr int ArgumentoInválido = 5;      // a function argument outside its domain
constexpr int CapacidadeExcedida = 6;     // overflow, or an undefined operation such as 0/0
constexpr int ÍndiceForaDoIntervalo = 9;  // no tokens, a missing or unreadable operand
constexpr int DivisãoPorZero = 11;
constexpr int TipoIncompatível = 13;
constexpr int ParêntesesIncorrectos = 1100;
constexpr int FunçãoNãoDefinida = 1101;
constexpr int VariávelNãoDefinida = 1102;
constexpr int ArgumentoEmFalta = 1104;  // a call with nothing between its parentheses
}  // namespace ErroNúmero

// The one error type of the evaluator: a number, the source "Interpretador"
// and a description in Portuguese, which is also what what() returns.
class ErroInterpretador : public std::exception {
  public:
    ErroInterpretador(int número, std::string descrição);
    // An error with the usual description of its number (6, 9, 11, 13).
    explicit ErroInterpretador(int número);

    int Número() const { return número_; }
    const std::string& Origem() const { return origem_; }
    const std::string& Descrição() const { return descrição_; }
    const char* what() const noexcept override { return descrição_.c_str(); }

    // "Capacidade excedida" for 6, "Divisão por zero" for 11, and so on.
    static std::string DescriçãoPadrão(int número);

  private:
    int número_;
    std::string origem_;
    std::string descrição_;
};

class clsEquation {
  public:
    clsEquation();

    // Degrees mode: kept and returned only; the functions work in radians.
    bool Graus() const;
    void Graus(bool graus);

    void VarClear();

    // The expression, held in lower case.
    std::string Equation() const;
    void Equation(const std::string& texto);

    void VarRemove(const std::string& nome);

    // The last result; evaluates first when it no longer belongs to the
    // expression and the variables.
    double Solution();

    // Parses (when the text changed) and evaluates. On an error the stored
    // result is unchanged and the next Solution evaluates again.
    void Solve();

    // Variables: names without regard to case; an unknown name reads 0.
    double Var(const std::string& nome) const;
    void Var(const std::string& nome, double valor);

    // What the last parse produced, for tests and inspection: the token texts
    // in source order (a function call as "sin(", unary minus as "~", an
    // argument separator as an empty text), and the order in which the
    // evaluation takes them up, as 1-based token positions.
    std::vector<std::string> Tokens() const;
    const std::vector<int>& EvalOrder() const { return EvalOrder_; }

  private:
    enum class Tipo : unsigned char {
        Número,
        Nome,
        Chamada,   // "name("
        Abre,      // "("
        Fecha,     // ")"
        Operador,  // + - * / \ ^ %
        MenosUnário,
        Separador,
    };

    // How a number token reads as a value.
    enum class Leitura : unsigned char { Válida, Ilegível, Excessiva };

    struct Ficha {
        Tipo tipo;
        char op = 0;  // the operator character
        Leitura leitura = Leitura::Válida;
        signed char constante = -1;  // a name's constant (pi, e, rnd), or -1
        short função = -1;           // a call's entry in the function table, or -1
        double valor = 0;            // a number's value
        std::string texto;
    };

    // One cell of the evaluation: empty, a token's text (the token `ficha`,
    // its own or the one a group passed on), or a value. The non-empty cells
    // are chained both ways, so that the nearest non-empty neighbour is found
    // at once.
    struct Célula {
        enum Estado : unsigned char { Vazia, Símbolo, Valor } estado;
        double valor;
        int anterior;
        int seguinte;
        int ficha;
    };

    void Parse();
    void Avaliar();
    double ValorCélula(int i) const;
    // The nearest non-empty cell after / before the non-empty cell i (or 0,
    // the start); 0 when there is none.
    int NextNonNull(int i) const;
    int PrevNonNull(int i) const;
    void Esvaziar(int i);

    bool Stale_ = false;
    bool Parsed_ = true;
    std::map<std::string, double> Variables_;
    std::string Equation_;
    bool Graus_ = false;
    double Resultado_ = 0;
    std::vector<Ficha> Tokens_;  // 1-based: position 0 is unused
    std::vector<int> EvalOrder_;
    std::vector<Célula> Células_;  // 0 and n + 1 bound the chain; reused from run to run
};
