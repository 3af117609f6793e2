#pragma once
#include <QIcon>
namespace shell {
// The program's icon: the Mandelbrot set in dark and light blue with a cyan
// rim on grey, 32 x 32 pixels in the 16 standard colours.
QIcon ÍconePrograma();
}
