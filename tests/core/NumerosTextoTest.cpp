// Numbers read from and written into fields: whole-text conversion, the form
// without exponent that the evaluator reads back, and the point under a
// locale whose decimal separator is the comma.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "toolkit/core/Numeros.h"

TEST(NúmeroDoTexto, SóUmNúmeroETodoOTexto) {
    const struct {
        const char* texto;
        double valor;
    } números[] = {
        {"0.37", 0.37},  {"  -2.5 ", -2.5},        {"+7", 7},     {".5", 0.5},  {"5.", 5},
        {"1E+20", 1e20}, {"1.2345e-3", 1.2345e-3}, {"2D3", 2000}, {"\t3\t", 3},
    };
    for (const auto& n : números) {
        const auto v = tk::NúmeroDoTexto(n.texto);
        ASSERT_TRUE(v.has_value()) << n.texto;
        EXPECT_DOUBLE_EQ(*v, n.valor) << n.texto;
    }
    for (const char* texto :
         {"", "   ", "abc", "1,5", "1 000", "0.5x", "-", ".", "1e", "e5", "1e400", "pi", "--1"})
        EXPECT_FALSE(tk::NúmeroDoTexto(texto).has_value()) << texto;
}

TEST(TextoNúmeroSemExpoente, QuinzeAlgarismosSemExpoente) {
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {0, "0"},
        {0.5, "0.5"},
        {-0.000003, "-0.000003"},
        {0.000001, "0.000001"},
        {1e-20, "0.00000000000000000001"},
        {1e20, "100000000000000000000"},
        {1.0471975511965976, "1.0471975511966"},
        {123.45, "123.45"},
        {-7.416198, "-7.416198"},
        {123456789012345678.0, "123456789012346000"},
    };
    for (const auto& c : casos) EXPECT_EQ(tk::TextoNúmeroSemExpoente(c.valor), c.texto) << c.texto;
}

// Qt takes the user's locale at start; a Portuguese one writes 0,5 through
// the C library. The helpers keep the point.
TEST(Números, PontoDecimalComUmLocaleDeVírgula) {
    const std::string anterior = std::setlocale(LC_NUMERIC, nullptr);
    const char* vírgula = nullptr;
    for (const char* nome : {"pt_PT.UTF-8", "pt_PT.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, nome)) {
            vírgula = nome;
            break;
        }
    if (!vírgula) GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(tk::TextoNúmero(0.467), "0.467");
    EXPECT_EQ(tk::TextoNúmero(1.2345e20), "1.2345E+20");
    EXPECT_EQ(tk::TextoNúmeroSemExpoente(0.022127), "0.022127");
    EXPECT_DOUBLE_EQ(tk::Val("0.5"), 0.5);
    EXPECT_DOUBLE_EQ(tk::NúmeroDoTexto("0.5").value_or(0), 0.5);
    std::setlocale(LC_NUMERIC, anterior.c_str());
}
