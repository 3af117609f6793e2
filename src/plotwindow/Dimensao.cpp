/*
 * Writes the size label, flooring each side first: 628.9 by 300.2 gives 628 and 300.
 */
#include "plotwindow/Dimensao.h"

#include <cmath>

#include "toolkit/core/Numeros.h"

namespace plot {

std::string TextoDimensão(double largura, double altura) {
    return tk::TextoNúmeroImpresso(std::floor(largura)) + " x " +
           tk::TextoNúmeroImpresso(std::floor(altura));
}

}  // namespace plot
