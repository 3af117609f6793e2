#pragma once
// The mathematics of the attractors window: one step of each of the twelve
// attractors (three differential systems followed by Euler steps, eight maps
// of the plane and the butterfly curve), the perspective of the Rossler view,
// the preset tables of the five spinners and the spinners' counters. No Qt.

#include <array>
#include <optional>
#include <span>

namespace atractores {

struct Ponto {
    double x = 0, y = 0;
};

bool Finito(const Ponto& p);

// ---------------------------------------------------------------- flows

// Lorenz by the explicit Euler method, dt = 0.001: every derivative from the
// values before the step. False when a value leaves the doubles: the step
// stops at that statement and the state keeps its last finite values.
constexpr double PassoLorenz = 0.001;
bool Lorenz(double a, double b, double c, double& x, double& y, double& z);
// Where a Lorenz state is shown, before the drop of 7 units: (x/2, z/2), or
// with the 3-D view the oblique projection in which the x axis recedes at
// 45 degrees at half scale.
Ponto VistaLorenz(double x, double y, double z, bool tresDimensões);

// Rossler by the semi-implicit Euler method, h = 0.01: each equation takes
// the values already updated in the step. A statement whose result is not
// finite is skipped and its variable keeps its value.
constexpr double PassoRossler = 0.01;
void Rossler(double a, double b, double c, double& X, double& Y, double& Z);

// The view of the Rossler drawing: scale and mirror, three rotations and a
// perspective at distance 350. False (and nothing written) when the point
// lies in the plane of the eye or the result is not finite.
struct Ângulos {
    double a1 = 0, a2 = 0, a3 = 0;
};
bool ProjectarPonto3D(const Ângulos& ângulos, double X, double Y, double Z, double& ecrãX,
                      double& ecrãY);

// The forced Duffing oscillator, semi-implicit Euler, dt = 0.05; false, as
// Lorenz, when a value leaves the doubles.
constexpr double PassoDuffing = 0.05;
bool Duffing(double a, double b, double c, double& x, double& y, double& t);

// The marker of "Ver ponto": where its top left corner goes along one axis of
// the drawing area's widget, `extensão` pixels long, for a point at `pixel`
// there. A point far off the area holds the marker, `lado` pixels wide, just
// beyond the area's edge, out of sight as such a point is; a point that is
// not finite, and so not drawn either, leaves the marker where it was.
std::optional<int> CantoDoMarcador(double pixel, int extensão, int lado);

// ---------------------------------------------------------------- maps

Ponto Henon(double a, double b, Ponto p);

// The Kam map: a shear then a rotation by the angle whose cosine and sine
// are given. The angle is read in degrees with 3.14159 for pi.
constexpr double PiKam = 3.14159;
double ÂnguloKam(double graus);
Ponto Kam(double cosA, double senA, Ponto p);

Ponto Caótico(Ponto p);

// The butterfly curve, point i of 0 .. 100000: the point (r sin t,
// r cos t - 0.5) and the index in the 16-colour table of its colour (t
// rounded half to even, modulo 15).
constexpr int ÚltimoPontoBorboleta = 100000;
struct PontoBorboleta {
    double x, y;  // the orbit fields: r cos t, r sin t
    Ponto desenho;
    int cor;
};
PontoBorboleta Borboleta(int i);

Ponto Tinkerbell(double a, double b, double c, double d, Ponto p);
Ponto Clifford(double a, double b, double c, double d, Ponto p);
Ponto DeJong(double a, double b, double c, double d, Ponto p);
Ponto Hopalong(double a, double b, double c, Ponto p);

// The two "strange" maps. A coefficient that its box did not hold as a
// number is absent: the coordinate that needs it keeps its value, as does a
// coordinate whose result is not finite.
using Coeficiente = std::optional<double>;
Ponto EstranhoTanSen(const std::array<Coeficiente, 3>& k, Ponto p);
Ponto EstranhoQuadrático(const std::array<Coeficiente, 12>& a, Ponto p);

// A drawing that skips its failures: each coordinate that came out
// non-finite keeps the old one.
Ponto Ignorando(Ponto antes, Ponto depois);

// ---------------------------------------------------------------- presets

// One preset as the texts it writes: the coefficients (as many as the
// spinner's boxes), the iteration count, and Xmín, Xmáx, Ymín, Ymáx.
struct Predefinição {
    std::array<const char*, 12> coeficientes;
    const char* iterações;
    std::array<const char*, 4> limites;
};

enum class Espinha { Lorenz, Estranhos, Clifford, Tinkerbell, DeJong };

struct TabelaPredefinições {
    std::span<const Predefinição> linhas;
    int coeficientes;      // how many boxes each row writes
    int primeiroAnterior;  // what "previous" applies on a fresh counter
    bool zeroAposÚltimo;   // "next" on the last preset sets the counter back to 0
};
const TabelaPredefinições& Predefinições(Espinha qual);

// A spinner's counter: the preset it applied last, 1 .. N, or 0 before any.
// Each step returns the preset to apply.
struct ContadorPredefinição {
    short valor = 0;
    int Avançar(const TabelaPredefinições& t);
    int Recuar(const TabelaPredefinições& t);
};

}  // namespace atractores
