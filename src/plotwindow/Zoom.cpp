#include "plotwindow/Zoom.h"

#include <cfloat>
#include <cmath>

#include "toolkit/core/Numeros.h"

namespace plot {

float ArredondarCanto(float v) {
    if (!std::isfinite(v)) return v;
    // v * 10000 is exact in double precision (24 + 14 bits), so the tie test is exact.
    const double r = std::nearbyint(static_cast<double>(v) * 10000.0) / 10000.0;
    if (std::fabs(r) > FLT_MAX) return r > 0 ? INFINITY : -INFINITY;
    return static_cast<float>(r);
}

std::string TextoCanto(float v) {
    // Seven significant digits, then written out without an exponent, which
    // the evaluator would not read back.
    const double sete = tk::NúmeroDoTexto(tk::TextoNúmero(ArredondarCanto(v), 7)).value_or(0);
    return tk::TextoNúmeroSemExpoente(sete);
}

CamposZoom CamposDoRectângulo(float x0, float y0, float x1, float y1) {
    return {
        TextoCanto(x0 < x1 ? x0 : x1),
        TextoCanto(x0 > x1 ? x0 : x1),
        TextoCanto(y0 < y1 ? y0 : y1),
        TextoCanto(y0 > y1 ? y0 : y1),
    };
}

}  // namespace plot
