#pragma once
// The size bars' arithmetic. No Qt.

#include <string>

namespace plot {

// The bars' range and steps, in twips.
constexpr int DimensãoMínima = 3000;
constexpr int DimensãoMáxima = 9465;
constexpr int PassoPequeno = 10;
constexpr int PassoGrande = 100;

// The size label: each number written whole (its integer part) after the
// blank of a non-negative number, joined by " x ": " 628 x  628".
std::string TextoDimensão(double largura, double altura);

}  // namespace plot
