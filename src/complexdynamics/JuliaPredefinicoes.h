#pragma once
// The preset values of k of the Julia window and what each function option
// writes into the window's fields. Texts are kept exactly as the window stores
// them, blanks and all: the window reads k with the plain number reading, so
// "0.218)" reads as 0.218 and " - 1.310" as -1.31. No Qt here.

#include <array>
#include <span>
#include <string_view>

namespace dinamica {

// One preset k: its element in the window's three tables (1 to 60), the
// caption of its list entry and the texts of its real and imaginary parts.
struct ValorK {
    int elemento;
    std::string_view legenda;
    std::string_view real;
    std::string_view imag;
};

// Combo1: both z^2 + k options.
inline constexpr std::array<ValorK, 21> ValoresKQuadrado = {{
    {1, "k = - 0.48 - 0.53 i", "-0.480", "-0.530"},
    {2, "k = 0.36 + 0.1 i", "0.360", "0.100"},
    {3, "k = 0.745 + 0.1 i", "0.745", "0.100"},
    {4, "k = 0.288 + 0.484 i", "0.288", "0.484"},
    {5, "k = - 1.327", "-1.327", "0"},
    {6, "k = - 0.873 + 0.218 i", "-0.873", "0.218)"},
    {7, "k = - 0.618 + 0.436 i", "-0.618", "0.436"},
    {8, "k = - 0.290 + 0.654 i", "-0.290", "0.654"},
    {9, "k = - 0.127 + 0.927 i", "-0.127", "0.927"},
    {10, "k = 0.109 + 0.655 i", "0.109", "0.655"},
    {11, "k = 0.29 + 0.455 i", "0.290", "0.455"},
    {12, "k = - 1.31 + 0.036 i", "-1.310", "0.036"},
    {13, "k = 0.255 + 0.51 i", "0.255", "0.510"},
    {14, "k = - 0.127 - 0.745 i", "-0.127", "-0.745"},
    {15, "k = - 0.363 - 0.618 i", "-0.363", "-0.618"},
    {16, "k = - 0.636 - 0.509 i", "-0.636", "-0.509"},
    {17, "k = - 0.836 - 0.109 i", "-0.836", "-0.109"},
    {18, "k = 0.145 - 0.673 i", "0.145", "-0.673"},
    {19, "k = - 0.527 - 0.672 i", "-0.527", "-0.672"},
    {20, "k = - 0.782 - 0.145 i", "-0.782", "-0.145"},
    {21, "k = - 0.818 + 0.254 i", "-0.818", "0.254"},
}};

// Combo2: k sen z.
inline constexpr std::array<ValorK, 8> ValoresKSeno = {{
    {30, "k = 1", " 1", " 0"},
    {31, "k = 1 + 0.036 i", " 1", " 0.036"},
    {32, "k = 1 + 0.1 i", " 1", " 0.1"},
    {33, "k = 1 + 0.15 i", " 1", " 0.15"},
    {34, "k = 1 + 0.2 i", " 1", " 0.2"},
    {35, "k = 1 + 0.25 i", " 1", " 0.25"},
    {36, "k = 1 + 0.3i", " 1", " 0.3"},
    {37, "k = 1 + 0.35 i", " 1", " 0.35"},
}};

// Combo3: k cos z.
inline constexpr std::array<ValorK, 6> ValoresKCoseno = {{
    {40, "k = 1", " 1", " 0"},
    {41, "k =0.5 + 0.98 i", " 0.5", " 0.98"},
    {42, "k =0.7 + 0.45 i", " 0.7", " 0.45"},
    {43, "k =1 + 0.2 i", " 1", " 0.2"},
    {44, "k =1 + i", " 1", " 1"},
    {45, "k =1+ 0.6 i", " 1", " 0.6"},
}};

// Combo4: k exp z. The entry "k = - 1.370" writes -1.310 + 0 i.
inline constexpr std::array<ValorK, 7> ValoresKExp = {{
    {50, "k = 1", " 1", " 0"},
    {51, "k = 0.987 + 0.987 i", " 0.987", " 0.987"},
    {52, "k = - 1.370", " - 1.310", " 0"},
    {53, "k = - 1.310 + 0.036 i", " -1.310", " 0.036"},
    {54, "k = 0.745 + 0.1 i", " 0.745", " 0.1"},
    {55, "k = 0.980 + 0.980 i", " 0.980", " 0.980"},
    {56, "k = 0.745 + 0.3 i", " 0.745", " 0.3"},
}};

// The four lists in the order of Combo1 ... Combo4, and the element of each
// list's first entry: an entry at position p of list l is element
// PrimeiroElemento[l] + p.
inline constexpr std::array<std::span<const ValorK>, 4> ListasValoresK = {
    ValoresKQuadrado, ValoresKSeno, ValoresKCoseno, ValoresKExp};
inline constexpr std::array<int, 4> PrimeiroElemento = {1, 30, 40, 50};

// The size of the window's tables TextoK, ValorRealK, ValorImagK (elements 1
// to 60; element 0 unused).
inline constexpr int ElementosTabelasK = 60;

// The five function options of the window, in the order the drawing command
// tests them.
enum class FunçãoJulia { IteraçãoNormal, IteraçãoInversa, KapaSenoZ, KapaCosenoZ, KapaExpZ };

// What a function option writes: the list it shows (0 to 3 for Combo1 ...
// Combo4), the four limit texts, k (empty: left as it is), the count and the
// caption of the option SemLinhas.
struct PredefiniçõesFunção {
    int lista;
    std::string_view xmín, xmáx, ymín, ymáx;
    std::string_view valorDeC, valorDeD;
    std::string_view iterações;
    std::string_view legendaSemLinhas;
};

inline constexpr std::string_view LegendaConjuntoColorido =
    "Com o conjunto colorido (escolha as cores)";
inline constexpr std::string_view LegendaTempoEscape2 = "Com cores em tempo de escape 2";

inline constexpr PredefiniçõesFunção Predefinições(FunçãoJulia f) {
    switch (f) {
        case FunçãoJulia::IteraçãoNormal:
            return {0, "-1.5", "1.5", "-1.5", "1.5", "", "", "50", LegendaConjuntoColorido};
        case FunçãoJulia::IteraçãoInversa:
            return {0, "-2", "2", "-2", "2", "", "", "50000", LegendaConjuntoColorido};
        case FunçãoJulia::KapaSenoZ:
            return {1, "-6.28", "6.28", "-4.75", "4.75", "1", "0.2", "50", LegendaConjuntoColorido};
        case FunçãoJulia::KapaCosenoZ:
            return {2,        "-6.28", "6.28",
                    "-4.75",  "4.75",  "0.9876",
                    "0.9876", "50",    LegendaConjuntoColorido};
        case FunçãoJulia::KapaExpZ:
            return {3, "-4", "4", "-4", "3", "3", "3", "50", LegendaTempoEscape2};
    }
    return {};
}

}  // namespace dinamica
