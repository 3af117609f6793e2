/*
 * Computes single orbit steps for the orbits window: cos(x) and sqr(x) on the number line, z ->
 * z^2 + c in the plane, and the column-by-column test of the Mandelbrot background. Each step
 * returns a full-precision value to plot and rounded values that the window shows and then reads
 * back as the next start.
 */
#include "complexdynamics/Orbitas.h"

#include <cmath>

#include "complexdynamics/EscapeTime.h"
#include "toolkit/core/Numeros.h"

namespace dinamica {

PassoReal PassoCoseno(double v) {
    const double y = std::cos(v);
    return {y, tk::ArredondarCasas(y, 6)};
}

std::optional<PassoReal> PassoRaiz(double v) {
    // The negated test also rejects NaN, since every comparison with NaN is false.
    if (!(v >= 0)) return std::nullopt;
    const double y = std::sqrt(v);
    return PassoReal{y, tk::ArredondarCasas(y, 6)};
}

PassoComplexo PassoOrbitaComplexa(double zr, double zi, double a, double b) {
    PassoComplexo p{};
    p.zr = zr * zr - zi * zi + a;
    p.zi = 2 * zr * zi + b;
    // The largest single-precision value; a finite double above it still counts as unplottable.
    constexpr double MáximoSimples = 3.4028235e38;
    // Overflow is tested first, so a non-finite part reports Transbordo, and the rounded fields
    // stay zero on either failure.
    if (!std::isfinite(p.zr) || !std::isfinite(p.zi)) {
        p.falha = FalhaÓrbita::Transbordo;
        return p;
    }
    if (std::fabs(p.zr) > MáximoSimples || std::fabs(p.zi) > MáximoSimples) {
        p.falha = FalhaÓrbita::ForaDoAlcance;
        return p;
    }
    p.falha = FalhaÓrbita::Nenhuma;
    p.módulo = tk::ArredondarCasas(std::sqrt(p.zr * p.zr + p.zi * p.zi), 3);
    p.zrMostrado = tk::ArredondarCasas(p.zr, 3);
    p.ziMostrado = tk::ArredondarCasas(p.zi, 3);
    return p;
}

double MóduloArredondado(double a, double b) {
    return tk::ArredondarCasas(std::sqrt(a * a + b * b), 3);
}

std::vector<double> ColunasFundo() {
    std::vector<double> xs(LadoFundo);
    // Adding 2.2/663 for 663 steps goes from -1.6 to about 0.6, so 664 columns span the plane; the
    // running sum can drift slightly from exact multiples.
    const double passo = 2.2 / 663;
    double X = -1.6;
    for (double& x : xs) {
        x = X;
        X += passo;
    }
    return xs;
}

std::vector<double> LinhasFundo() {
    std::vector<double> ys(LadoFundo);
    const double passo = -2.6 / 663;
    double Y = 1.3;
    for (double& y : ys) {
        y = Y;
        Y += passo;
    }
    return ys;
}

void ColunaFundo(double X, const std::vector<double>& linhas, std::vector<bool>& pintado) {
    std::vector<int> contagens(linhas.size());
    ContagensColuna(VarianteMandel::Normal, Início::PontoComCPonto, X, linhas, 0.0, 0.0,
                    LimiteFundo, contagens);
    pintado.assign(linhas.size(), false);
    // A row is painted only when its count reached LimiteFundo, meaning the point never escaped.
    for (size_t y = 0; y < linhas.size(); ++y) pintado[y] = contagens[y] == LimiteFundo;
}

}  // namespace dinamica
