/*
 * Packs a colour into one integer, red in the low byte, then green, then blue, and unpacks each
 * channel back.
 */
#pragma once
// Colours as the windows store them: red + 256 green + 65536 blue.

#include <array>
#include <cstdint>

using CorRGB = std::int32_t;

constexpr CorRGB RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }
// RGB(1, 2, 3) is 1 + 512 + 196608 = 197121; Verde takes 197121 >> 8 = 770, and 770 & 0xFF = 2.
constexpr int Vermelho(CorRGB c) { return c & 0xFF; }
constexpr int Verde(CorRGB c) { return (c >> 8) & 0xFF; }
constexpr int Azul(CorRGB c) { return (c >> 16) & 0xFF; }

// The standard 16-colour table.
inline constexpr std::array<CorRGB, 16> Cores16 = {
    RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255),
};
