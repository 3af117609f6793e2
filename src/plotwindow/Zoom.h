#pragma once
// The numbers that the zoom rectangle writes into the limit fields. No Qt.

#include <string>

namespace plot {

// Rounds a corner to 4 decimals, a value exactly halfway going to the even
// last digit; the result stays single precision.
float ArredondarCanto(float v);

// The rounded corner as the limit fields get it: the point as decimal
// separator, no trailing zeros, at most seven significant digits, no blank
// and no exponent, so that the evaluator reads it back as the same number.
std::string TextoCanto(float v);

// The texts of Xmínimo, Xmáximo, Ymínimo and Ymáximo for a rectangle between
// two corners, the smaller and the larger of each axis chosen before rounding.
struct CamposZoom {
    std::string xmín, xmáx, ymín, ymáx;
};
CamposZoom CamposDoRectângulo(float x0, float y0, float x1, float y1);

}  // namespace plot
