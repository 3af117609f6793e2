#pragma once
// L-systems with one rule, for F: the rewriting of an axiom pass by pass and
// the turtle that walks the result, drawing a straight segment for every F.
// Strings are UTF-16, so that a length is the count of characters the user
// typed, whatever they are.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lsistemas {

// The turtle keeps at most this many saved states.
inline constexpr int MáximoEstados = 3000;
// The walk reads at most this many characters of the string.
inline constexpr std::size_t MáximoPercurso = 32767;

// The text without the spaces at both ends.
std::u16string_view SemBrancos(std::u16string_view texto);

// --- reading the boxes (the whole text must be a number)

// The number of passes: the value rounded down. Nothing when the text is not
// a number or the count lies outside -32768 to 32767.
std::optional<int> LerPasses(std::string_view texto);
// A start coordinate in pixels: the value rounded to the nearest integer, a
// half to the even one. Nothing when the text is not a number or the result
// lies outside -32768 to 32767.
std::optional<std::int16_t> LerCoordenada(std::string_view texto);
// A real (the first step, the reduction, an angle); nothing when the text is
// not a number.
std::optional<double> LerReal(std::string_view texto);

// --- rewriting

struct Reescrita {
    // The string after the passes made, from its start, as far as it is
    // built: its leading blanks and the `lidos` characters that follow them,
    // so all of it when it is no longer than that.
    std::u16string resultado;
    // The number of characters of the whole string after the passes made.
    std::uint64_t comprimento = 0;
    int passesFeitos = 0;  // passes made (0 when none was asked)
    // A pass was left undone because the length of its string would not fit
    // in 64 bits: `comprimento` and `resultado` are those of the last pass made.
    bool cortada = false;
};

// `passes` times (none when below 1), every capital F of the string is
// replaced by `regra`, all at once: the copies of `regra` that a pass puts in
// are rewritten only by the next pass. No other character changes. The length
// is counted, not built, so any count of passes is quick and the memory taken
// is that of the characters built and of one position per pass.
Reescrita Reescrever(std::u16string_view axioma, std::u16string_view regra, int passes,
                     std::size_t lidos = MáximoPercurso);

// --- the turtle

// A segment in the drawing surface's single-precision coordinates.
struct Segmento {
    float x1, y1, x2, y2;
};

// The boxes that the actions read; nothing for a box that is not a number.
struct Leituras {
    std::optional<double> Redução;  // factor of the step after every F
    std::optional<double> AngPos;   // degrees turned by "+"
    std::optional<double> AngNeg;   // degrees turned by "-", with its own sign
};

// The turtle's state. Position in whole pixels, y downward; the step is
// never rounded. An action that cannot complete a statement (a position
// beyond the 16-bit range, a value beyond the doubles) stops there, keeping
// what it had already changed.
class Tartaruga {
  public:
    std::int16_t PosX = 0, PosY = 0;
    double PassoX = 0, PassoY = 0;
    // Saved states: place k (1 to Topo) is index k - 1.
    std::array<std::int16_t, MáximoEstados> PilhaX{}, PilhaY{};
    std::array<double, MáximoEstados> PilhaPassoX{}, PilhaPassoY{};
    std::int16_t Topo = 0;
    // A "[" found every place taken: from then on no "[" saves and no "]"
    // restores, until the saved states are emptied.
    bool PilhaEsgotada = false;

    // "F": the segment from the position to the position plus the step (its
    // end not rounded), then the position moves to that end rounded and the
    // step is multiplied by the reduction. Nothing is drawn when the end lies
    // beyond the single-precision reals.
    std::optional<Segmento> DesenharF(const Leituras& l);
    // "[" and "]".
    void GuardarPosição();
    void RecuperarPosição();
    // "+" and "-": the step turns by the box's angle, clockwise on the screen
    // for a positive one.
    void RodarAngPos(const Leituras& l) { Rodar(l.AngPos); }
    void RodarAngNeg(const Leituras& l) { Rodar(l.AngNeg); }
    void Rodar(std::optional<double> graus);

    // No saved states.
    void EsvaziarPilha() {
        Topo = 0;
        PilhaEsgotada = false;
    }

    // Walks the first MáximoPercurso characters of `cadeia`: F, [, ], + and -
    // act, every other character is passed over. The segments of the F are
    // appended to `segmentos`. Returns the number of characters read.
    std::size_t Percorrer(std::u16string_view cadeia, const Leituras& l,
                          std::vector<Segmento>& segmentos);
};

}  // namespace lsistemas
