#pragma once
// The vocabulary of the expressions: the 56 functions, the constants pi, e
// and rnd, and the checked arithmetic that the operators and the formulas
// share. Failures are thrown as ErroInterpretador (6 overflow, 11 division by
// zero) or as ArgumentoForaDoDomínio, which the evaluator reports naming the
// call.

#include <string_view>

namespace avaliador {

// A function's argument lies outside its domain (a square root of a
// negative number, a logarithm of zero).
struct ArgumentoForaDoDomínio {};

struct Função {
    std::string_view nome;  // with its "(", as the call is written: "sin("
    int argumentos;         // how many values it takes: 1, or 2 (first and last)
    double (*calcular)(double x1, double x2);
};

// The entry of the function called `chamada` ("sin("), or -1.
int ProcurarFunção(std::string_view chamada);
const Função& FunçãoDaTabela(int índice);
int NúmeroDeFunções();

// The named constants: the index of "pi", "e" or "rnd", or -1.
int ProcurarConstante(std::string_view nome);
// pi and e are the program's stored decimals, not the full-precision
// values; rnd is the next draw of the random source.
double ValorConstante(int índice);

// Arithmetic that fails instead of giving an infinity or a NaN: a result
// beyond the range of a double, or an undefined one, throws error 6; a
// division by zero error 11 (0/0 error 6).
double Somar(double a, double b);
double Subtrair(double a, double b);
double Multiplicar(double a, double b);
double Dividir(double a, double b);
double Potência(double base, double expoente);

// The integer operators: both operands rounded halves to even into 32 bits
// (error 6 beyond them), the quotient truncated toward zero, the remainder
// with the sign of the dividend; a rounded divisor of 0 is error 11.
double DivisãoInteira(double a, double b);
double Resto(double a, double b);

// Rounded halves to even; error 6 when it does not fit in 32 signed bits.
long long Arredondar32(double x);

}  // namespace avaliador
