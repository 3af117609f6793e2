#pragma once
// Numbers in text fields: the point is the decimal separator under any
// locale. No Qt here: the mathematics and its tests use these too.

#include <string>
#include <string_view>

namespace tk {

// The plain number reading: blanks are passed over, then an optional sign,
// digits, a decimal point and an exponent (E or D); the reading stops at the
// first character that cannot continue a number. Nothing readable gives 0.
double Val(std::string_view texto);

// Rounds halves to even, as every conversion of a real to an integer does.
long long Arredondar(double x);

// Rounds to `casas` decimals, halves to even (0.4669 to 3 decimals gives
// 0.467). A value with no digits beyond that place is returned as it is.
double ArredondarCasas(double x, int casas);

// A number as the program writes it into a field or label: the point as
// decimal separator, no trailing zeros, at most `algarismos` significant
// digits, the exponent form (1.2345E+20) where the magnitude needs it.
std::string TextoNúmero(double x, int algarismos = 15);

// The same with the leading blank that a non-negative number gets when it is
// printed as a number.
std::string TextoNúmeroImpresso(double x, int algarismos = 15);

}  // namespace tk
