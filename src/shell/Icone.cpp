/*
 * Draws the program's icon once, as an escape-time picture of z² + c on a 32 x 32 grid. Each pixel
 * gets one of the 16 standard palette colours from its iteration count.
 */
#include "shell/Icone.h"

#include <QImage>
#include <QPixmap>

#include "palettes/Cores.h"

namespace shell {
namespace {
// i must be a valid index into Cores16.
QRgb Qt16(int i) {
    const CorRGB c = Cores16[i];
    return qRgb(Vermelho(c), Verde(c), Azul(c));
}
}  // namespace

QIcon ÍconePrograma() {
    // The lambda runs only on the first call; later calls return the stored icon.
    static const QIcon ícone = [] {
        QImage img(32, 32, QImage::Format_RGB32);
        for (int py = 0; py < 32; ++py) {
            for (int px = 0; px < 32; ++px) {
                // Each pixel spans 2.8/32 = 0.0875, so the grid covers real -2.1 to 0.7 and
                // imaginary -1.4 to 1.4.
                const double cr = -2.1 + px * 2.8 / 32, ci = -1.4 + py * 2.8 / 32;
                double x = 0, y = 0;
                int n = 0;
                while (n < 40 && x * x + y * y < 4) {
                    const double t = x * x - y * y + cr;
                    y = 2 * x * y + ci;
                    x = t;
                    ++n;
                }
                int cor = 7;                       // grey ground
                // For example, a point still bounded after 40 steps gets colour 1, and one
                // escaping after 7 steps gets colour 9.
                if (n == 40) cor = 1;              // the set: dark blue
                else if (n >= 12) cor = 11;        // rim: cyan
                else if (n >= 5) cor = 9;          // near the set: light blue
                img.setPixel(px, py, Qt16(cor));
            }
        }
        return QIcon(QPixmap::fromImage(img));
    }();
    return ícone;
}

}  // namespace shell
