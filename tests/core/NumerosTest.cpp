/*
 * Checks the toolkit's number helpers. Val reads a leading number with a point as decimal
 * separator, skipping inner spaces and taking D as an exponent mark. TextoNúmero writes a point,
 * drops trailing zeros and uses E above some size. The rounding helpers send halves to the even
 * neighbour.
 */
#include <gtest/gtest.h>

#include "toolkit/core/Numeros.h"

TEST(Val, LêOPrefixoNuméricoComPontoDecimal) {
    const struct {
        const char* texto;
        double valor;
    } casos[] = {
        {"1.5", 1.5},   {"  -2.25x", -2.25}, {"pi", 0},      {"-pi/2", 0}, {"2*3", 2},
        {"1 000", 1000}, {"3e2", 300},        {"3e", 3},      {".5", 0.5},  {"", 0},
        {"1,5", 1},     {"+7", 7},           {"2D1", 20},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(tk::Val(c.texto), c.valor) << c.texto;
}

TEST(TextoNúmero, PontoDecimalSemZerosAMais) {
    EXPECT_EQ(tk::TextoNúmero(0.022127), "0.022127");
    EXPECT_EQ(tk::TextoNúmero(-1), "-1");
    EXPECT_EQ(tk::TextoNúmero(1.0471975511966), "1.0471975511966");
    EXPECT_EQ(tk::TextoNúmero(1.2345e20), "1.2345E+20");
    EXPECT_EQ(tk::TextoNúmero(0.1234567, 4), "0.1235");
    // The printed form keeps a leading space where a minus sign would stand.
    EXPECT_EQ(tk::TextoNúmeroImpresso(2.5), " 2.5");
    EXPECT_EQ(tk::TextoNúmeroImpresso(-2.5), "-2.5");
}

TEST(Arredondar, MetadesParaPar) {
    EXPECT_EQ(tk::Arredondar(2.5), 2);
    EXPECT_EQ(tk::Arredondar(3.5), 4);
    EXPECT_EQ(tk::Arredondar(-2.5), -2);
    EXPECT_EQ(tk::Arredondar(2.6), 3);
}

TEST(ArredondarCasas, MetadesParaParNaCasaPedida) {
    EXPECT_EQ(tk::ArredondarCasas(0.4669, 3), 0.467);
    // 0.125 and 0.375 are exact in binary, so they are true ties: 0.12 and 0.38 are the even
    // neighbours.
    EXPECT_EQ(tk::ArredondarCasas(0.125, 2), 0.12);
    EXPECT_EQ(tk::ArredondarCasas(0.375, 2), 0.38);
    EXPECT_EQ(tk::ArredondarCasas(-0.0221267, 6), -0.022127);
    EXPECT_EQ(tk::ArredondarCasas(1e300, 3), 1e300);
}
