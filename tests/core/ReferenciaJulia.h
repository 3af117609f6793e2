#pragma once
// The z^2 + k loop written literally, as the Julia window counts: its escape
// test sees the squares of the z before the last step. The tests compare the
// program's loops and pictures with it.

inline int ContagemJuliaLiteral(double zr, double zi, double kr, double ki, int M) {
    double s = zr * zr, t = zi * zi;
    int n = 0;
    while (s + t < 4 && n < M) {
        s = zr * zr;
        t = zi * zi;
        zi = 2 * zr * zi + ki;
        zr = s - t + kr;
        ++n;
    }
    return n;
}
