/*
 * Registers every window class in the global registry under its NomeJanela string, each with a
 * factory that makes a new instance. There are sixteen: the start window, the three help viewers
 * and twelve topic windows.
 */
#include <memory>

#include "complexdynamics/MandelbrotWindow.h"
#include "complexdynamics/JuliaWindow.h"
#include "complexdynamics/OrbitasWindow.h"
#include "complexdynamics/RelacaoWindow.h"
#include "newton/NewtonWindow.h"
#include "ifs/IfsWindow.h"
#include "chaosgame/JogoCaosWindow.h"
#include "chaosgame/TransformacoesWindow.h"
#include "attractors/AtractoresWindow.h"
#include "lsystems/LSistemasWindow.h"
#include "lessons/SucessoesWindow.h"
#include "lessons/DimensaoWindow.h"
#include "shell/InicioWindow.h"
#include "shell/Navegacao.h"
#include "shell/Visualizadores.h"

namespace shell {
namespace {
// T needs a static NomeJanela and a default constructor; the factory lambda captures nothing.
template <class T>
void Registar() {
    tk::Registo::Global().Registar(T::NomeJanela, [] { return std::make_unique<T>(); });
}
}  // namespace

void RegistarJanelas() {
    Registar<Form5>();
    Registar<shell::Form6>();
    Registar<shell::Form8>();
    Registar<shell::Form13>();
    Registar<Form2>();
    Registar<Form1>();
    Registar<Form3>();
    Registar<Form4>();
    Registar<Form7>();
    Registar<Form10>();
    Registar<Form11>();
    Registar<Form12>();
    Registar<Form16>();
    Registar<Form9>();
    Registar<Form14>();
    Registar<Form15>();
}

}  // namespace shell
