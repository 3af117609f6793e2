// The catalogue of affine presets, page by page and row by row: each one's
// button, tool tip and place, window, start point, plot mapping, seeding and
// branches, with every number as the preset holds it.

#include "ifs/Ifs.h"

namespace ifs {

namespace {

using T = TransformaçãoAfim;

// The presets as tables, one branch or one record a line.
// clang-format off

// Branches of each preset, in the order in which the draw is tested.
constexpr RamoIFS RFolha1[] = {
    {0, 1, T::Afim(0, 0, 0, 0.16, 0, 0)},
    {2, 86, T::Afim(0.85, 0.04, -0.04, 0.85, 0, 3)},
    {87, 93, T::Afim(0.2, -0.26, 0.23, 0.22, 0, 1.6)},
    {94, 99, T::Afim(-0.15, 0.28, 0.26, 0.24, 0, 0.44)},
};
// Two branches split the 100 draws 51 to 49, and the two ranges together hold every draw from 0 to
// 99.
constexpr RamoIFS RFolhasCaídas[] = {
    {0, 50, T::Afim(0.4614, -0.4614, 0.4614, 0.4614, 0.3, 0.0154)},
    {51, 99, T::Afim(0.65115, 0.02613, -0.03602, 0.68991, 0.3174, 0.252)},
};
// The last two branches carry the same map, so that map takes draws 51 to 99, 49 of the 100; the
// first two maps take 26 and 25.
constexpr RamoIFS RFolhaHata[] = {
    {0, 25, T::Afim(0.3, 0.3, 0.3, -0.3, -0.15, 0.65)},
    {26, 50, T::Afim(0.30024, -0.3, -0.3, -0.3, 0.15, 0.65)},
    {51, 75, T::Afim(0.82, 0, 0, -0.82, 0.18, 0.91)},
    {76, 99, T::Afim(0.82, 0, 0, -0.82, 0.18, 0.91)},
};
// The first map is FolhaHata's first; the repeated map is FolhaHata's third and takes draws 41 to
// 99, 59 of the 100.
constexpr RamoIFS RFetoHata[] = {
    {0, 40, T::Afim(0.3, 0.3, 0.3, -0.3, -0.15, 0.65)},
    {41, 66, T::Afim(0.82, 0, 0, -0.82, 0.18, 0.91)},
    {67, 99, T::Afim(0.82, 0, 0, -0.82, 0.18, 0.91)},
};
// The ranges leave 11, 20 and 29 unheld. On those three draws in 100 the point stays put and is
// plotted again once past the ignored points. Planta2 halves the window to {-2.5, 5, 2.5, -0.5}
// and Planta3 quarters it to {-1.25, 2.5, 1.25, -0.25}.
constexpr RamoIFS RPlanta[] = {
    {0, 10, T::Afim(0, 0, 0, 0.16, 0, 0)},
    {12, 19, T::Afim(0.2, -0.26, 0.23, 0.22, 0, 1.6)},
    {21, 28, T::Afim(-0.15, 0.28, 0.26, 0.24, 0, 0.44)},
    {30, 99, T::Afim(0.75, 0.04, -0.04, 0.85, 0, 1.6)},
};
// 31 draws for the first map and 69 for the second; both ranges together hold every draw.
constexpr RamoIFS RFolha4[] = {
    {0, 30, T::Afim(0.44, 0.32, -0.07, 0.61, 3, -7)},
    {31, 99, T::Afim(-0.82, 0.16, -0.16, 0.81, -13, 2)},
};
// The map (0.849, 0.037, …) sits in three branches and takes 16 + 15 + 24 = 55 draws. The branch
// 46..60 sends any point to x = 0.5 and y = 0.16 y.
constexpr RamoIFS RFetoBarnsley[] = {
    {0, 15, T::Afim(0.849, 0.037, 0.037, 0.849, 0.075, 0.183)},
    {16, 30, T::Afim(0.197, -0.226, 0.226, 0.197, 0.4, 0.049)},
    {31, 45, T::Afim(-0.15, 0.283, 0.26, 0.237, 0.575, -0.084)},
    {46, 60, T::Afim(0, 0, 0, 0.16, 0.5, 0)},
    {61, 75, T::Afim(0.849, 0.037, 0.037, 0.849, 0.075, 0.183)},
    {76, 99, T::Afim(0.849, 0.037, 0.037, 0.849, 0.075, 0.183)},
};
// Shares are 51, 15, 10, 21 and 3 draws. The first four maps reappear in ÁrvoreOut and Floresta2,
// and the fifth in ÁrvoreOut, each with other ranges.
constexpr RamoIFS RÁrvorePrim[] = {
    {0, 50, T::Afim(0.195, -0.488, 0.344, 0.443, 0.4431, 0.2452)},
    {51, 65, T::Afim(0.462, 0.414, -0.252, 0.361, 0.2511, 0.5692)},
    {66, 75, T::Afim(-0.058, -0.07, 0.453, -0.111, 0.5976, 0.0969)},
    {76, 96, T::Afim(-0.035, 0.07, -0.469, -0.022, 0.4884, 0.5069)},
    {97, 99, T::Afim(-0.636, 0, 0, 0.501, 0.8562, 0.2513)},
};
// Shares are 6, 40, 40 and 14. The first map sends x to 0 and halves y: (1, 1) goes to (0, 0.5).
constexpr RamoIFS RCommand3[] = {
    {0, 5, T::Afim(0, 0, 0, 0.5, 0, 0)},
    {6, 45, T::Afim(0.42, -0.42, 0.42, 0.42, 0, 0.2)},
    {46, 85, T::Afim(0.42, 0.42, -0.42, 0.42, 0, 0.2)},
    {86, 99, T::Afim(0.1, 0, 0, 0.1, 0, 0.2)},
};
// Shares are 26, 25, 25, 10 and 14. The first map sends every point to x = 0.5 with y halved.
constexpr RamoIFS RÁrvoreLevi[] = {
    {0, 25, T::Afim(0, 0, 0, 0.5, 0.5, 0)},
    {26, 50, T::Afim(0.1, 0, 0, 0.1, 0.45, 0.36)},
    {51, 75, T::Afim(0.42, -0.42, 0.42, 0.42, 0.29, 0.15)},
    {76, 85, T::Afim(0.42, 0.42, -0.42, 0.42, 0.29, 0.57)},
    {86, 99, T::Afim(0.5, 0, 0, 0.5, 0.25, 0.41)},
};
// ÁrvoreLevi without its fifth branch: the fourth range widens to 76..99 and takes 24 draws.
constexpr RamoIFS RÁrvoreLevi2[] = {
    {0, 25, T::Afim(0, 0, 0, 0.5, 0.5, 0)},
    {26, 50, T::Afim(0.1, 0, 0, 0.1, 0.45, 0.36)},
    {51, 75, T::Afim(0.42, -0.42, 0.42, 0.42, 0.29, 0.15)},
    {76, 99, T::Afim(0.42, 0.42, -0.42, 0.42, 0.29, 0.57)},
};
// Shares are 46, 10, 10, 15, 10 and 9. The last map shrinks to a third: x' = 0.33333 x + 0.33333,
// y' = 0.33333 y + 0.66667.
constexpr RamoIFS RÁrvoreOut[] = {
    {0, 45, T::Afim(0.195, -0.488, 0.344, 0.443, 0.4431, 0.2452)},
    {46, 55, T::Afim(0.462, 0.414, -0.252, 0.361, 0.2511, 0.5692)},
    {56, 65, T::Afim(-0.058, -0.07, 0.453, -0.111, 0.5976, 0.0969)},
    {66, 80, T::Afim(-0.035, 0.07, -0.469, -0.022, 0.4884, 0.5069)},
    {81, 90, T::Afim(-0.636, 0, 0, 0.501, 0.8562, 0.2513)},
    {91, 99, T::Afim(0.33333, 0, 0, 0.33333, 0.33333, 0.66667)},
};
// Shares are 26, 25, 25 and 24. The last map scales x by 0.8 and y by 0.5, then adds 0.5 to y.
constexpr RamoIFS RÁrvore3[] = {
    {0, 25, T::Afim(0, 0, 0, 0.5, 0, 0)},
    {26, 50, T::Afim(0.5, -0.33, 0.33, 0.5, 0, 0.5)},
    {51, 75, T::Afim(0.5, 0.33, -0.33, 0.5, 0, 0.5)},
    {76, 99, T::Afim(0.8, 0, 0, 0.5, 0, 0.5)},
};
// The record plots Y = -450 y + 480 in the window {0, 0, 640, 480}, whose top is 0. So y = 0 lands
// on 480, the bottom edge, and y = 1 on 30.
constexpr RamoIFS RFloresta2[] = {
    {0, 50, T::Afim(0.195, -0.488, 0.344, 0.443, 0.4431, 0.2452)},
    {51, 65, T::Afim(0.462, 0.414, -0.252, 0.361, 0.2511, 0.5692)},
    {66, 75, T::Afim(-0.058, -0.07, 0.453, -0.111, 0.5976, 0.0969)},
    {76, 85, T::Afim(-0.035, 0.07, -0.469, -0.022, 0.4884, 0.5069)},
    {86, 92, T::Afim(-0.637, 0, 0, 0.501, 0.8562, 0.4413)},
    {93, 99, T::Afim(0.43171, 0, 0, 0.43171, -0.0167, -0.0233)},
};
// Shares are 51, 15, 10, 10, 7 and 7. The last two maps share the scale 0.38117 and differ only in
// e, 0 against 0.62. The record plots Y = -450 y + 380.
constexpr RamoIFS RFloresta[] = {
    {0, 50, T::Afim(0, 0, 0, 0.5, 0.5, 0)},
    {51, 65, T::Afim(0.1, 0, 0, 0.1, 0.45, 0.3)},
    {66, 75, T::Afim(0.42, -0.42, 0.42, 0.42, 0.29, 0.09)},
    {76, 85, T::Afim(0.42, 0.42, -0.42, 0.42, 0.29, 0.51)},
    {86, 92, T::Afim(0.38117, 0, 0, 0.38117, 0, 0)},
    {93, 99, T::Afim(0.38117, 0, 0, 0.38117, 0.62, 0)},
};
// Shares are 26, 25, 25 and 24. The middle two maps exchange the coordinates: the second gives x'
// = -0.5 y + 0.5, y' = 0.5 x.
constexpr RamoIFS RÁrvoreNatal[] = {
    {0, 25, T::Afim(0.5, 0, 0, 0.5, 0.25, 0.5)},
    {26, 50, T::Afim(0, -0.5, 0.5, 0, 0.5, 0)},
    {51, 75, T::Afim(0, 0.5, -0.5, 0, 0.5, 0.5)},
    {76, 99, T::Afim(0.5, 0, 0, 0.5, 0.25, 0.25)},
};
// Three branches shrink evenly by 0.255 toward different offsets, with 26, 25 and 25 draws; the
// fourth turns and shrinks on the other 24.
constexpr RamoIFS RCristalNeve[] = {
    {0, 25, T::Afim(0.255, 0, 0, 0.255, 0.3726, 0.6714)},
    {26, 50, T::Afim(0.255, 0, 0, 0.255, 0.1146, 0.2232)},
    {51, 75, T::Afim(0.255, 0, 0, 0.255, 0.6306, 0.2232)},
    {76, 99, T::Afim(0.37, -0.642, 0.642, 0.37, 0.6356, -0.0061)},
};
// Five even shrinks by 0.382 that differ only in offset. The draws split 41, 20, 10, 10 and 19, so
// the first offset is visited most.
constexpr RamoIFS RCristalSimétrico[] = {
    {0, 40, T::Afim(0.382, 0, 0, 0.382, 0.3072, 0.619)},
    {41, 60, T::Afim(0.382, 0, 0, 0.382, 0.6033, 0.4044)},
    {61, 70, T::Afim(0.382, 0, 0, 0.382, 0.0139, 0.4044)},
    {71, 80, T::Afim(0.382, 0, 0, 0.382, 0.1253, 0.0595)},
    {81, 99, T::Afim(0.382, 0, 0, 0.382, 0.492, 0.0595)},
};
// CristalSimétrico's five maps with shares 21, 20, 20, 15 and 15. A sixth map has d negative and
// flips y, y' = 0.691 - 0.382 y, on 9 draws.
constexpr RamoIFS RPentágonoVonKock[] = {
    {0, 20, T::Afim(0.382, 0, 0, 0.382, 0.3072, 0.619)},
    {21, 40, T::Afim(0.382, 0, 0, 0.382, 0.6033, 0.4044)},
    {41, 60, T::Afim(0.382, 0, 0, 0.382, 0.0139, 0.4044)},
    {61, 75, T::Afim(0.382, 0, 0, 0.382, 0.1253, 0.0595)},
    {76, 90, T::Afim(0.382, 0, 0, 0.382, 0.492, 0.0595)},
    {91, 99, T::Afim(0.382, 0, 0, -0.382, 0.309, 0.691)},
};
// CristalSimétrico's five maps with the fifth range cut to 81..90. The sixth and seventh carry the
// same halving map, which takes 9 draws in all.
constexpr RamoIFS RCristalNeve2[] = {
    {0, 40, T::Afim(0.382, 0, 0, 0.382, 0.3072, 0.619)},
    {41, 60, T::Afim(0.382, 0, 0, 0.382, 0.6033, 0.4044)},
    {61, 70, T::Afim(0.382, 0, 0, 0.382, 0.0139, 0.4044)},
    {71, 80, T::Afim(0.382, 0, 0, 0.382, 0.1253, 0.0595)},
    {81, 90, T::Afim(0.382, 0, 0, 0.382, 0.492, 0.0595)},
    {91, 95, T::Afim(0.5, 0, 0, 0.5, 0.25, 0.25)},
    {96, 99, T::Afim(0.5, 0, 0, 0.5, 0.25, 0.25)},
};
// Ten branches, within the 16 that IterarExemplo keeps. The first five are CristalSimétrico's maps
// with 11, 10, 10, 10 and 10 draws; five smaller shrinks share the other 49.
constexpr RamoIFS RPentágonosCentrados[] = {
    {0, 10, T::Afim(0.382, 0, 0, 0.382, 0.3072, 0.619)},
    {11, 20, T::Afim(0.382, 0, 0, 0.382, 0.6033, 0.4044)},
    {21, 30, T::Afim(0.382, 0, 0, 0.382, 0.0139, 0.4044)},
    {31, 40, T::Afim(0.382, 0, 0, 0.382, 0.1253, 0.0595)},
    {41, 50, T::Afim(0.382, 0, 0, 0.382, 0.492, 0.0595)},
    {51, 60, T::Afim(0.08526, 0, 0, 0.08526, 0.1575, 0.5575)},
    {61, 70, T::Afim(0.09056, 0, 0, 0.09056, 0.27, 0.21)},
    {71, 80, T::Afim(0.09056, 0, 0, 0.09056, 0.64, 0.21)},
    {81, 90, T::Afim(0.09056, 0, 0, 0.09056, 0.7525, 0.5525)},
    {91, 99, T::Afim(0.09056, 0, 0, 0.09056, 0.4525, 0.7625)},
};
// Four quarter-scale maps toward four offsets take 21, 20, 20 and 20 draws. The fifth turns and
// shrinks on 19: (1, 0) goes to (0.5 + 0.5, 0.5 + 0) = (1, 0.5).
constexpr RamoIFS RToalhaRenda[] = {
    {0, 20, T::Afim(0.25, 0, 0, 0.25, 0.1, 0.1)},
    {21, 40, T::Afim(0.25, 0, 0, 0.25, 0.1, 0.65)},
    {41, 60, T::Afim(0.25, 0, 0, 0.25, 0.65, 0.1)},
    {61, 80, T::Afim(0.25, 0, 0, 0.25, 0.65, 0.65)},
    {81, 99, T::Afim(0.5, -0.5, 0.5, 0.5, 0.5, 0)},
};
// ToalhaRenda's four quarter maps and shares. The fifth map differs: (1, 0) goes to (0.6 + 0.4,
// 0.4) = (1.0, 0.4).
constexpr RamoIFS REscolhaNome[] = {
    {0, 20, T::Afim(0.25, 0, 0, 0.25, 0.1, 0.1)},
    {21, 40, T::Afim(0.25, 0, 0, 0.25, 0.1, 0.65)},
    {41, 60, T::Afim(0.25, 0, 0, 0.25, 0.65, 0.1)},
    {61, 80, T::Afim(0.25, 0, 0, 0.25, 0.65, 0.65)},
    {81, 99, T::Afim(0.6, -0.4, 0.4, 0.6, 0.4, 0)},
};
// Shares are 91, 5 and 4, so nearly every iteration applies the first map.
constexpr RamoIFS REspiral[] = {
    {0, 90, T::Afim(0.787879, -0.424242, 0.242424, 0.859848, 1.758647, 1.408065)},
    {91, 95, T::Afim(-0.121212, 0.257576, 0.151515, 0.05303, -6.721654, 1.377236)},
    {96, 99, T::Afim(0.181818, -0.136364, 0.090909, 0.181818, 6.086107, 1.568035)},
};
// The ranges skip draw 92: in one draw of 100 no map applies and the point is plotted where it
// was. The first map takes 92 draws and the second 7.
constexpr RamoIFS REstrela[] = {
    {0, 91, T::Afim(0.745455, -0.459091, 0.406061, 0.887121, 1.460279, 0.691072)},
    {93, 99, T::Afim(-0.424242, -0.065152, -0.175758, -0.218182, 3.809567, 6.741476)},
};
// 80 draws for the first map and 20 for the second.
constexpr RamoIFS RDragão[] = {
    {0, 79, T::Afim(0.824074, 0.281482, -0.212346, 0.864198, -1.88229, -0.110607)},
    {80, 99, T::Afim(0.288272, 0.720988, -0.463889, -0.377778, 0.78536, 8.095795)},
};
// EstrelaCantor's five third-scale maps with 17, 16, 16, 16 and 16 draws, plus a sixth that turns
// and shrinks on the other 19.
constexpr RamoIFS REstrelaDecomposta[] = {
    {0, 16, T::Afim(0.33333, 0, 0, 0.33333, 0, 0)},
    {17, 32, T::Afim(0.33333, 0, 0, 0.33333, 0.66667, 0)},
    {33, 48, T::Afim(0.33333, 0, 0, 0.33333, 0.66667, 0.66667)},
    {49, 64, T::Afim(0.33333, 0, 0, 0.33333, 0.33333, 0.33333)},
    {65, 80, T::Afim(0.33333, 0, 0, 0.33333, 0, 0.66667)},
    {81, 99, T::Afim(0.35546, -0.35164, 0.35164, 0.35546, 0.495, 0.145)},
};
// Shares are 41, 15 and 44.
constexpr RamoIFS RCoral[] = {
    {0, 40, T::Afim(0.307692, -0.531469, -0.461538, -0.293706, 5.401953, 8.655175)},
    {41, 55, T::Afim(0.307692, -0.076923, 0.153846, -0.447552, -1.295248, 4.15299)},
    {56, 99, T::Afim(0, 0.545455, 0.692308, -0.195804, -4.893637, 7.269794)},
};
// 51 against 49. The second map turns the point about both axes: (0, 0) goes to (0.9, 0.75).
constexpr RamoIFS RCavaloMarinho[] = {
    {0, 50, T::Afim(0.5, -0.5, 0.5, 0.5, 0.3, 0)},
    {51, 99, T::Afim(-0.5, -0.5, 0.5, -0.5, 0.9, 0.75)},
};
// With b = 0, x' is 0.5 x or 0.5 x + 0.5 whatever y is, while y' = 0.5 y ± 0.5 x (+0.5 in the
// second). Draws split 51 to 49.
constexpr RamoIFS RFunçãoWeierstrass[] = {
    {0, 50, T::Afim(0.5, 0, 0.5, 0.5, 0, 0)},
    {51, 99, T::Afim(0.5, 0, -0.5, 0.5, 0.5, 0.5)},
};
// FunçãoWeierstrass's two maps plus a third with c = 0 and d = -0.5: x' = 0.5 x + 0.25, y' = 0.5 -
// 0.5 y. Draws split 34, 33 and 33.
constexpr RamoIFS RMalhaWeierstrass[] = {
    {0, 33, T::Afim(0.5, 0, 0.5, 0.5, 0, 0)},
    {34, 66, T::Afim(0.5, 0, -0.5, 0.5, 0.5, 0.5)},
    {67, 99, T::Afim(0.5, 0, 0, -0.5, 0.25, 0.5)},
};
// 41 draws against 59; both maps have d = -0.5, so each flips y.
constexpr RamoIFS RCurvaVonKock[] = {
    {0, 40, T::Afim(0.5, 0.29, 0.29, -0.5, 0, 0.33)},
    {41, 99, T::Afim(0.5, -0.29, -0.29, -0.5, 0.5, 0.62)},
};
// Three halvings, (x, y) to (0.5 x, 0.5 y) shifted by nothing, by 0.5 in x or by 0.5 in y, with
// 34, 33 and 33 draws. The record seeds from the seconds since midnight.
constexpr RamoIFS RTriânguloSpier[] = {
    {0, 33, T::Afim(0.5, 0, 0, 0.5, 0, 0)},
    {34, 66, T::Afim(0.5, 0, 0, 0.5, 0.5, 0)},
    {67, 99, T::Afim(0.5, 0, 0, 0.5, 0, 0.5)},
};
// 51 against 49. With a = d = 0.00048 each map almost only turns and shrinks: (1, 0) goes to
// (0.00048, 0.8 - 0.59807) = (0.00048, 0.20193).
constexpr RamoIFS RJanelasCantor[] = {
    {0, 50, T::Afim(0.00048, 0.59807, -0.59807, 0.00048, 0, 0.8)},
    {51, 99, T::Afim(0.00048, -0.59807, 0.59807, 0.00048, 1, 0.2)},
};
// The first two maps exchange axes: the first gives x' = -0.33 y + 0.33, y' = x, and the second x'
// = 0.33333 y + 0.66667, y' = x. Draws split 34, 33 and 33.
constexpr RamoIFS RCasteloCantor[] = {
    {0, 33, T::Afim(0, -0.33, 1, 0, 0.33, 0)},
    {34, 66, T::Afim(0, 0.33333, 1, 0, 0.66667, 0)},
    {67, 99, T::Afim(0.33333, 0, 0, 0.33333, 0.33333, 0.33333)},
};
// Five third-scale maps toward five offsets with 21, 20, 20, 20 and 19 draws.
constexpr RamoIFS REstrelaCantor[] = {
    {0, 20, T::Afim(0.33333, 0, 0, 0.33333, 0, 0)},
    {21, 40, T::Afim(0.33333, 0, 0, 0.33333, 0.66667, 0)},
    {41, 60, T::Afim(0.33333, 0, 0, 0.33333, 0.66667, 0.66667)},
    {61, 80, T::Afim(0.33333, 0, 0, 0.33333, 0.33333, 0.33333)},
    {81, 99, T::Afim(0.33333, 0, 0, 0.33333, 0, 0.66667)},
};
// Shares are 40, 3, 39 and 18; the third-scale map in 40..42 gets only 3 draws in 100.
constexpr RamoIFS RTijolo[] = {
    {0, 39, T::Afim(0, -0.33333, 1, 0, 0.33333, 0)},
    {40, 42, T::Afim(0.33333, 0, 0, 0.33333, 0.33333, 0.66667)},
    {43, 81, T::Afim(0, 0.33333, 1, 0, 0.66667, 0)},
    {82, 99, T::Afim(0.32783, 0, 0, -0.33217, 0.335, 0.33)},
};
// Shares are 41, 26 and 33; the first and last maps exchange axes as in CasteloCantor.
constexpr RamoIFS RLabirinto[] = {
    {0, 40, T::Afim(0, -0.33, 1, 0, 0.33, 0)},
    {41, 66, T::Afim(0.33, 0, 0, 0.33, 0.33, 0.67)},
    {67, 99, T::Afim(0, 0.33, 1, 0, 0.67, 0)},
};
// Tijolo's four maps in the same order with even shares of 21, 20, 20 and 20, plus a fifth that
// turns and shrinks on 19.
constexpr RamoIFS RInscriçõesPedra[] = {
    {0, 20, T::Afim(0, -0.33333, 1, 0, 0.33333, 0)},
    {21, 40, T::Afim(0.33333, 0, 0, 0.33333, 0.33333, 0.66667)},
    {41, 60, T::Afim(0, 0.33333, 1, 0, 0.66667, 0)},
    {61, 80, T::Afim(0.32783, 0, 0, -0.33217, 0.335, 0.33)},
    {81, 99, T::Afim(0.16362, -0.16459, 0.16132, 0.16694, 0.4992, 0.335)},
};
// 90 draws for the first map and 10 for the second.
constexpr RamoIFS RZigZag[] = {
    {0, 89, T::Afim(-0.632407, -0.614815, -0.54537, 0.659259, 3.840822, 1.282321)},
    {90, 99, T::Afim(-0.036111, 0.444444, 0.210185, 0.037037, 2.071081, 8.330552)},
};
// The first two maps halve and shift x by -2.563477 or +2.436544. The third exchanges axes: x' =
// -0.5 y + 4.873085, y' = 0.5 x + 7.563492. Draws split 34, 33 and 33.
constexpr RamoIFS RBinário[] = {
    {0, 33, T::Afim(0.5, 0, 0, 0.5, -2.563477, -0.000003)},
    {34, 66, T::Afim(0.5, 0, 0, 0.5, 2.436544, -0.000003)},
    {67, 99, T::Afim(0, -0.5, 0.5, 0, 4.873085, 7.563492)},
};
// Four halvings toward four offsets with 26, 25, 25 and 24 draws; the third halves y by 0.4964.
constexpr RamoIFS RPapagaioPapel[] = {
    {0, 25, T::Afim(0.5, 0, 0, 0.5, 0, 0.4)},
    {26, 50, T::Afim(0.5, 0, 0, 0.5, 0.5, 0.07)},
    {51, 75, T::Afim(0.5, 0, 0, 0.4964, 0.28, 0.36)},
    {76, 99, T::Afim(0.5, 0, 0, 0.5, 0.09, 0.17)},
};
// The second and third maps exchange axes with opposite signs. The second gives x' = 0.5 y + 0.5,
// y' = -0.5 x + 0.5. Draws split 34, 33 and 33.
constexpr RamoIFS RTriângulosQuivanel[] = {
    {0, 33, T::Afim(0.5, 0, 0, 0.5, 0, 0)},
    {34, 66, T::Afim(0, 0.5, -0.5, 0, 0.5, 0.5)},
    {67, 99, T::Afim(0, -0.5, 0.5, 0, 0.5, 0.5)},
};
// Shares are 36, 35 and 29.
constexpr RamoIFS RFernB[] = {
    {0, 35, T::Afim(0.01, -0.41, 0.39, 0, -0.28, -0.185)},
    {36, 70, T::Afim(0.7, 0.33, -0.35, 0.7, 0.185, 0.015)},
    {71, 99, T::Afim(0, 0.175, 0.013, 0.46, -0.095, -0.285)},
};
// Rotation form, with a = r cos θ, b = -(s sin φ), c = r sin θ, d = s cos φ. The first branch
// gives (0.05, 0, 0, 0.6, 0, 0). The third, with θ = φ = 0.698, gives about (0.46, -0.32, 0.39,
// 0.38, 0, 0.6).
constexpr RamoIFS RÁrvore5[] = {
    {0, 45, T::Rotação(0.05, 0.6, 0, 0, 0, 0)},
    {46, 55, T::Rotação(0.05, -0.05, 0, 0, 0, 1)},
    {56, 65, T::Rotação(0.6, 0.5, 0.698, 0.698, 0, 0.6)},
    {66, 80, T::Rotação(0.5, 0.45, 0.349, 0.3492, 0, 1.1)},
    {81, 90, T::Rotação(0.5, 0.55, -0.524, -0.524, 0, 1)},
    {91, 99, T::Rotação(0.55, 0.4, -0.698, -0.698, 0, 0.7)},
};
// Shares are 34, 33 and 33; the record seeds from the seconds since midnight.
constexpr RamoIFS RTwing[] = {
    {0, 33, T::Afim(0.387, 0.43, 0.43, -0.387, 0.256, 0.522)},
    {34, 66, T::Afim(0.441, -0.091, -0.009, -0.322, 0.4219, 0.5059)},
    {67, 99, T::Afim(-0.468, 0.02, -0.113, 0.015, 0.4, 0.4)},
};
// 76 draws against 24.
constexpr RamoIFS RCristal[] = {
    {0, 75, T::Afim(0.69697, -0.481061, -0.393939, -0.662879, 2.147003, 10.310288)},
    {76, 99, T::Afim(0.090909, -0.443182, 0.515152, -0.094697, 2.071081, 2.925762)},
};
// Shares are 26, 25, 25 and 24. The first map ignores x: x' = 0.2439 y, y' = 0.3053 y.
constexpr RamoIFS RLeaf1[] = {
    {0, 25, T::Afim(0, 0.2439, 0, 0.3053, 0, 0)},
    {26, 50, T::Afim(0.7248, 0.0337, -0.0253, 0.7426, 0.206, 0.2538)},
    {51, 75, T::Afim(0.1583, -0.1297, 0.355, 0.3676, 0.1383, 0.175)},
    {76, 99, T::Afim(0.3386, 0.3694, 0.2227, -0.0756, 0.0679, 0.0826)},
};
// Shares are 26, 25, 25 and 24; the last map nearly halves and lifts y by 1.62.
constexpr RamoIFS RLeaf2[] = {
    {0, 25, T::Afim(0.14, 0.01, 0, 0.51, -0.08, -1.31)},
    {26, 50, T::Afim(0.43, 0.52, -0.45, 0.5, 1.49, -0.75)},
    {51, 75, T::Afim(0.45, -0.49, 0.47, 0.47, -1.62, -0.74)},
    {76, 99, T::Afim(0.49, 0, 0, 0.51, 0.02, 1.62)},
};
// 51 against 49.
constexpr RamoIFS RMandelLike[] = {
    {0, 50, T::Afim(0.202, -0.805, -0.689, -0.34, -0.373, -0.653)},
    {51, 99, T::Afim(0.138, 0.665, -0.502, -0.222, 0.66, -0.277)},
};
// The first map is FolhasCaídas's with e = 0.2 instead of 0.3; draws split 51 to 49.
constexpr RamoIFS RFlocosLã[] = {
    {0, 50, T::Afim(0.4614, -0.4614, 0.4614, 0.4614, 0.2, 0.0154)},
    {51, 99, T::Afim(0.622, 0.196, -0.196, 0.662, 0.3174, 0.252)},
};
// Rotation form. With r = s = 0.27 and θ = φ = 0, a = d = 0.27 and b = c = 0, so eight branches
// shrink toward offsets on 11, then 10 each. The last takes 19 draws, and its angles of 22.5 go
// into cos and sin as radians, as stored.
constexpr RamoIFS RQueenLace[] = {
    {0, 10, T::Rotação(0.27, 0.27, 0, 0, 1, 0)},
    {11, 20, T::Rotação(0.27, 0.27, 0, 0, 0.707, 0.707)},
    {21, 30, T::Rotação(0.27, 0.27, 0, 0, 0, 1)},
    {31, 40, T::Rotação(0.27, 0.27, 0, 0, -0.707, 0.707)},
    {41, 50, T::Rotação(0.27, 0.27, 0, 0, -1, 0)},
    {51, 60, T::Rotação(0.27, 0.27, 0, 0, -0.707, -0.707)},
    {61, 70, T::Rotação(0.27, 0.27, 0, 0, 0, -1)},
    {71, 80, T::Rotação(0.27, 0.27, 0, 0, 0.707, -0.707)},
    {81, 99, T::Rotação(0.5, 0.5, 22.5, 22.5, 0, 0)},
};
// Shares are 2, 85, 7 and 6. The first map sends x to 0 and y to 0.25 y - 0.4.
constexpr RamoIFS RFern1[] = {
    {0, 1, T::Afim(0, 0, 0, 0.25, 0, -0.4)},
    {2, 86, T::Afim(0.95, 0.005, -0.005, 0.93, -0.002, 0.5)},
    {87, 93, T::Afim(0.035, -0.2, 0.16, 0.04, -0.9, 0.2)},
    {94, 99, T::Afim(-0.04, 0.2, 0.16, 0.04, 0.83, 0.12)},
};
// The ranges skip draw 51, which leaves the point in place. The maps take 51 and 48 draws.
constexpr RamoIFS RCarangueijos[] = {
    {0, 50, T::Afim(0.5, -0.5, 0.5, 0.5, 0, 0)},
    {52, 99, T::Afim(0.5, -0.5, -0.5, -0.5, 0.5, 0.5)},
};
// The first map is Carangueijos's, with the same unheld draw 51; the second sends (0, 0) to (1,
// 0).
constexpr RamoIFS RDragãoHeighway[] = {
    {0, 50, T::Afim(0.5, -0.5, 0.5, 0.5, 0, 0)},
    {52, 99, T::Afim(-0.5, -0.5, 0.5, -0.5, 1, 0)},
};

}  // namespace

// {Botão, Dica, page, row, column, window, start, EscalaX, DeslocamentoX,
// EscalaY, DeslocamentoY, seeding, branches}
constexpr ExemploIFS Exemplos[] = {
    {"Folha1", "Folha de pé", 1, 1, 1, {-10, 10, 10, -10}, 0.5, 0.5,
     1, 0, 1, -9, Semente::Relógio, RFolha1},
    {"FolhasCaídas", "Folhas caídas", 1, 1, 3, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.75, Semente::Relógio, RFolhasCaídas},
    {"FolhaHata", "Folha de Hata", 1, 1, 4, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.75, Semente::Relógio, RFolhaHata},
    {"FetoHata", "Feto de Hata", 1, 1, 5, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.75, Semente::Relógio, RFetoHata},
    {"Planta", "Folha1", 1, 1, 6, {-5, 10, 5, -1}, 0.5, 0.5,
     1, -0.5, 1, -0.5, Semente::Relógio, RPlanta},
    {"Folha4", "Folha4", 1, 2, 1, {-10, 10, 10, -10}, 1, 1,
     0.5, 3, 0.5, 0, Semente::Relógio, RFolha4},
    {"FetoBarnsley", "Feto de Barnsley", 1, 2, 4, {-2, 2, 2, -2}, 1, 1,
     2.5, -1.3, 2.5, -1.7, Semente::Relógio, RFetoBarnsley},
    {"ÁrvorePrim", "Árvore na Primavera", 1, 2, 5, {-0.7, 0.7, 0.7, -0.7}, 0.5, 0.5,
     1, -0.5, 1, -0.5, Semente::Relógio, RÁrvorePrim},
    {"Command3", "Árvore2", 1, 2, 6, {-3, 3, 3, -3}, 1, 1,
     6, 0, 6, -1.5, Semente::Relógio, RCommand3},
    {"ÁrvoreLevi", "Árvore de Levi", 1, 3, 1, {0, 1, 1, 0}, 0.5, 0.5,
     1, 0, 1, 0, Semente::Relógio, RÁrvoreLevi},
    {"ÁrvoreLevi2", "Árvore de Levi2", 1, 3, 2, {0, 1, 1, 0}, 0.5, 0.5,
     1, 0, 1, 0, Semente::Relógio, RÁrvoreLevi2},
    {"ÁrvoreOut", "Árvore no Outono", 1, 3, 3, {-0.7, 0.7, 0.7, -0.7}, 0.5, 0.5,
     1, -0.5, 1, -0.5, Semente::Relógio, RÁrvoreOut},
    {"Árvore3", "Árvore3", 1, 3, 4, {-1, 1, 1, -1}, 0.5, 0.5,
     1, 0, 1, -0.6, Semente::Relógio, RÁrvore3},
    {"Floresta2", "Floresta2", 1, 3, 5, {0, 0, 640, 480}, 0.5, 0.5,
     480, 80, -450, 480, Semente::Relógio, RFloresta2},
    {"Floresta", "Floresta", 1, 3, 6, {0, 0, 640, 480}, 0.5, 0.5,
     480, 80, -450, 380, Semente::Relógio, RFloresta},
    {"ÁrvoreNatal", "Árvore de Natal", 1, 4, 1, {0, 0, 640, 480}, 0.5, 0.5,
     480, 80, -450, 480, Semente::Relógio, RÁrvoreNatal},
    {"CristalNeve", "Cristal de neve", 1, 4, 2, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.75, Semente::Relógio, RCristalNeve},
    {"CristalSimétrico", "Cristal simétrico", 1, 4, 3, {-0.6, 1, 0.6, -1}, 1, 1,
     1, -0.5, 1.58, -0.85, Semente::Relógio, RCristalSimétrico},
    {"PentágonoVonKock", "Pentágono de Von Kock", 1, 4, 4, {-0.6, 1, 0.6, -1}, 1, 1,
     1, -0.5, 1.58, -0.9, Semente::Relógio, RPentágonoVonKock},
    {"CristalNeve2", "Cristal de neve2", 1, 4, 5, {-0.6, 1, 0.6, -1}, 1, 1,
     1, -0.5, 1.58, -0.9, Semente::Relógio, RCristalNeve2},
    {"PentágonosCentrados", "Pentágonos centrados", 1, 4, 6, {-0.6, 1, 0.6, -1}, 1, 1,
     1, -0.5, 1.58, -0.9, Semente::Relógio, RPentágonosCentrados},
    {"ToalhaRenda", "Toalha de renda", 1, 5, 1, {-0.65, 1, 0.65, -1}, 0.5, 0.5,
     1, -0.5, 1.58, -0.8, Semente::Temporizador, RToalhaRenda},
    {"EscolhaNome", "Toalha de renda2", 1, 5, 2, {-0.65, 1, 0.65, -1}, 0.5, 0.5,
     1, -0.5, 1.58, -0.8, Semente::Temporizador, REscolhaNome},
    {"Espiral", "Espiral", 1, 5, 3, {-10, 10, 10, -10}, 1, 1,
     1, -0.5, 1.58, -8, Semente::Relógio, REspiral},
    {"Estrela", "Estrela", 1, 5, 4, {-10, 10, 10, -10}, 1, 1,
     1, -0.5, 1.58, -8, Semente::Relógio, REstrela},
    {"Dragão", "Dragão", 1, 5, 5, {-10, 10, 10, -10}, 1, 1,
     1, -0.5, 1.58, -8, Semente::Relógio, RDragão},
    {"EstrelaDecomposta", "Estrela decomposta", 1, 5, 6, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.8, Semente::Relógio, REstrelaDecomposta},
    {"Coral", "Coral", 1, 6, 1, {-3, 3, 3, -3}, 1, 1, 0.5, 0, 0.5, -2.5, Semente::Relógio, RCoral},
    {"CavaloMarinho", "Cavalo marinho", 1, 6, 2, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.35, 1.58, -0.8, Semente::Relógio, RCavaloMarinho},
    {"FunçãoWeierstrass", "Função de Weierstrass", 1, 6, 3, {-10, 10, 10, -10}, 1, 1,
     8, -4, 8, -3, Semente::Relógio, RFunçãoWeierstrass},
    {"MalhaWeierstrass", "Malha de Weieirstrass", 1, 6, 4, {-10, 10, 10, -10}, 1, 1,
     8, -4, 8, -2, Semente::Relógio, RMalhaWeierstrass},
    {"CurvaVonKock", "Curva de Von Kock", 1, 6, 5, {-0.6, 1, 0.6, -1}, 1, 1,
     1, -0.5, 1.58, -0.45, Semente::Relógio, RCurvaVonKock},
    {"TriânguloSpier", "Triângulo de Sierpinsky", 1, 6, 6, {-0.65, 1, 0.65, -1}, 0.5, 0.5,
     1, -0.5, 1.58, -0.8, Semente::Temporizador, RTriânguloSpier},
    {"JanelasCantor", "Janelas de Cantor", 1, 7, 1, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.75, Semente::Relógio, RJanelasCantor},
    {"CasteloCantor", "Castelo de Cantor", 1, 7, 2, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.75, Semente::Relógio, RCasteloCantor},
    {"EstrelaCantor", "Estrela de Cantor", 1, 7, 3, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.75, Semente::Relógio, REstrelaCantor},
    {"Tijolo", "Tijolo", 1, 7, 4, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.8, Semente::Relógio, RTijolo},
    {"Labirinto", "Labirinto de Cantor", 1, 7, 5, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.75, Semente::Relógio, RLabirinto},
    {"InscriçõesPedra", "Inscrições na pedra", 1, 7, 6, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.75, Semente::Relógio, RInscriçõesPedra},
    {"ZigZag", "ZigZag", 2, 1, 1, {-10, 10, 10, -10}, 1, 1,
     1, -0.5, 1.58, -8, Semente::Relógio, RZigZag},
    {"Binário", "Binário", 2, 1, 2, {-3, 3, 3, -3}, 1, 1,
     0.5, 0, 0.5, -2.5, Semente::Relógio, RBinário},
    {"PapagaioPapel", "Papagaio de papel", 2, 1, 3, {-2, 2, 2, -2}, 1, 1,
     3, -1.5, 3, -1.5, Semente::Relógio, RPapagaioPapel},
    {"TriângulosQuivanel", "Triângulos quivanel", 2, 1, 4, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.8, Semente::Relógio, RTriângulosQuivanel},
    {"FernB", "Fern 2", 2, 2, 1, {-2, 2, 2, -2}, 1, 1, 2.5, 0, 2.5, 0.5, Semente::Relógio, RFernB},
    {"Árvore5", "àrvore", 2, 2, 2, {-0.7, 0.7, 0.7, -0.7}, 0.5, 0.5,
     0.8, 0, 0.8, -1, Semente::Relógio, RÁrvore5},
    {"Twing", "Twing", 2, 2, 3, {-0.65, 1, 0.65, -1}, 0.5, 0.5,
     1, -0.5, 1.58, -0.8, Semente::Temporizador, RTwing},
    {"Cristal", "Cristal", 2, 2, 4, {-10, 10, 10, -10}, 1, 1,
     1, -0.5, 1.58, -8, Semente::Relógio, RCristal},
    {"Leaf1", "Leaf 1", 2, 3, 1, {-10, 10, 10, -10}, 1, 1, 8, -4, 8, -2, Semente::Relógio, RLeaf1},
    {"Leaf2", "Leaf 2", 2, 3, 2, {-10, 10, 10, -10}, 1, 1, 2, 0, 2, 0, Semente::Relógio, RLeaf2},
    {"MandelLike", "Mandel Like", 2, 3, 3, {-0.6, 1, 0.6, -1}, 1, 1,
     1, -0.15, 1, 0.4, Semente::Relógio, RMandelLike},
    {"FlocosLã", "Flocos de lã", 2, 3, 4, {-0.65, 1, 0.65, -1}, 1, 1,
     1, -0.5, 1.58, -0.6, Semente::Relógio, RFlocosLã},
    {"QueenLace", "Queen Anne's Lace", 2, 4, 2, {-2, 2, 2, -2}, 0.5, 0.5,
     1, 0, 1, 0, Semente::Relógio, RQueenLace},
    {"Fern1", "Folha de pé", 2, 5, 1, {-5, 8, 5, -1}, 0.5, 0.5,
     1, 0, 1, 0, Semente::Relógio, RFern1},
    {"Carangueijos", "Procissão dos caranguejos", 2, 5, 2, {-1, 1, 1, -1}, 0.5, 0.5,
     1, -0.4, 1, -0.2, Semente::Temporizador, RCarangueijos},
    {"DragãoHeighway", "Dragão de Heighway", 2, 5, 3, {-1, 1, 1, -1}, 0.5, 0.5,
     1, -0.4, 1, -0.2, Semente::Temporizador, RDragãoHeighway},
};
// clang-format on

// Folha2, Planta3 and Planta2 draw the records of Folha1 and Planta through
// the window's fields; the other three draw by iterations of their own.
constexpr OutroBotão Outros[] = {
    {"Folha2", "Folha deitada", 1, 1, 2, OutroBotão::Acção::FolhaDeitada},
    {"Planta3", "Arbusto2", 1, 2, 2, OutroBotão::Acção::Arbusto2},
    {"Planta2", "Arbusto", 1, 2, 3, OutroBotão::Acção::Arbusto},
    {"MandelCincoPontos", "Mandelbrot", 2, 4, 1, OutroBotão::Acção::MandelCincoPontos},
    {"StarJulia1", "Estrela de Julia 1", 2, 4, 3, OutroBotão::Acção::StarJulia1},
    {"StarJulia2", "Estrela de Julia 2", 2, 4, 4, OutroBotão::Acção::StarJulia2},
    {"Command2", "DragãoLevY", 2, 5, 4, OutroBotão::Acção::Nenhuma},
};

// The span views the constexpr array, which has static storage, so it stays valid for the whole
// run. Its order is the array's: page 1, then page 2, row by row.
std::span<const ExemploIFS> Catálogo() {
    return Exemplos;
}

// These buttons have no ExemploIFS. The window picks their drawing from acção, and Nenhuma means
// the click is left unconnected.
std::span<const OutroBotão> OutrosBotões() {
    return Outros;
}

}  // namespace ifs
