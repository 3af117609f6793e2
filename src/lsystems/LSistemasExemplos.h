#pragma once
// The sixteen prepared L-systems of the "Exemplos" frame: the texts that each
// writes into the nine boxes. The buttons' names do not follow their captions.

#include <array>
#include <string_view>

namespace lsistemas {

struct Exemplo {
    std::string_view legenda;  // the button's caption, "1" to "16"
    std::string_view botão;    // the button's name
    std::string_view Axioma, Substituição, AngPos, AngNeg, Repete, Redução, Início, xbox, ybox;
};

// In the order of the captions; the frame lays them out in rows of four.
inline constexpr std::array<Exemplo, 16> Exemplos{{
    {"1", "Option1", "F", "F[+F]F[-F]F", "-25.7", "25.7", "4", "1", "-5", "316", "631"},
    {"2", "Option2", "F", "FF+[+F-F-F]-[-F+F+F]", "25", "-25", "4", "1", "-10", "316", "631"},
    {"3", "Option3", "F", "F[+F][-F]", "45", "-30", "6", "0.718", "-100", "316", "631"},
    {"4", "Option4", "F", "F[+FF][-F]", "30", "-45", "6", "0.718", "-100", "316", "631"},
    {"5", "Option11", "++--F", "F[-F]F[+F][F]", "30", "-30", "5", "1", "-9", "330", "600"},
    {"6", "Option6", "F-F-F-F", "FF-F-F-F-FF", "-90", "90", "4", "1", "-5", "116", "500"},
    {"7", "Option7", "F-F-F-F", "FF-F+F-F-FF", "-90", "90", "4", "1", "-5", "250", "380"},
    {"8", "Option8", "F-F-F-F", "FF-F-F-F-F-F+F", "-90", "90", "3", "1", "-10", "110", "280"},
    {"9", "Option9", "F-F-F-F", "F-FF--F-F", "-90", "90", "4", "1", "-8", "250", "180"},
    {"10", "Option10", "F++F++F++", "F+F--F+F", "-60", "60", "4", "1", "-6", "480", "560"},
    {"11", "Option5", "--F", "F+F--F+F", "-45", "45", "4", "1", "-3", "100", "350"},
    {"12", "Option12", "F+F+F+F", "F+F-F-FF+F+F-F", "90", "-90", "4", "1", "-1", "180", "440"},
    {"13", "Option13", "F++F++F", "F-F++F-F", "60", "-60", "4", "1", "-2", "250", "400"},
    {"14", "Option16", "F", "F+FF+FFF", "-60", "60", "5", "1", "-10", "316", "300"},
    {"15", "Option18", "F+F+F+F", "F+FF++F+F", "90", "90", "4", "1", "-10", "250", "150"},
    {"16", "Option20", "F+F+F+F", "FF+F++F+F", "90", "90", "3", "1", "-10", "200", "450"},
}};

}  // namespace lsistemas
