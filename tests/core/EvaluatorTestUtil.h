#pragma once
// What the evaluator tests share: reading an expression the way every field
// of the program is read, and catching the error it raises.

#include <optional>
#include <string>

#include "evaluator/clsEquation.h"

namespace teste {

// Equation, x = 0, Solve, Solution: the program's own way of reading a field.
inline double Ler(const std::string& expressão) {
    clsEquation eq;
    eq.Equation(expressão);
    eq.Var("x", 0);
    eq.Solve();
    return eq.Solution();
}

// The error that reading `expressão` raises, if any.
inline std::optional<ErroInterpretador> ErroDe(const std::string& expressão) {
    try {
        Ler(expressão);
    } catch (const ErroInterpretador& e) {
        return e;
    }
    return std::nullopt;
}

}  // namespace teste
