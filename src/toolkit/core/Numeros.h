#pragma once
// Numbers in text fields: the point is the decimal separator under any
// locale. No Qt here: the mathematics and its tests use these too.

#include <optional>
#include <string>
#include <string_view>

namespace tk {

// The plain number reading: blanks are passed over, then an optional sign,
// digits, a decimal point and an exponent (E or D); the reading stops at the
// first character that cannot continue a number. Nothing readable gives 0.
double Val(std::string_view texto);

// A text that holds a number and nothing else, as a conversion from text
// reads it: blanks around it, an optional sign, digits with "." as the
// decimal point and an optional exponent (E or D) with its digits. Anything
// else, an empty text included, and a number beyond the range of a double,
// give nothing.
std::optional<double> NúmeroDoTexto(std::string_view texto);

// Rounds halves to even, as every conversion of a real to an integer does.
long long Arredondar(double x);

// Rounds to `casas` decimals, halves to even (0.4669 to 3 decimals gives
// 0.467). A value with no digits beyond that place is returned as it is.
double ArredondarCasas(double x, int casas);

// A number as the program writes it into a field or label: the point as
// decimal separator, no trailing zeros, at most `algarismos` significant
// digits, the exponent form (1.2345E+20) where the magnitude needs it.
std::string TextoNúmero(double x, int algarismos = 15);

// The same value (15 significant digits) never in the exponent form: 3E-06
// is written 0.000003 and 1E+20 as 100000000000000000000. For fields that the
// evaluator reads back, which knows no exponent notation.
std::string TextoNúmeroSemExpoente(double x);

// The same with the leading blank that a non-negative number gets when it is
// printed as a number.
std::string TextoNúmeroImpresso(double x, int algarismos = 15);

}  // namespace tk
