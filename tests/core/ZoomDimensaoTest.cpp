/*
 * Checks the plot windows' text helpers and the file-name helper against tables of exact strings;
 * each case streams its input after the assertion, so a failure names the case that broke.
 */
#include <gtest/gtest.h>

#include "plotwindow/Dimensao.h"
#include "plotwindow/Zoom.h"
#include "toolkit/core/NomeFicheiro.h"

TEST(Zoom, CantosComQuatroCasasDecimais) {
    const struct {
        float canto;
        const char* texto;
    } casos[] = {
        {0.123456f, "0.1235"},     {-1.00004f, "-1"},         {2.5f, "2.5"},
        {1234.56789f, "1234.568"}, {-0.5f, "-0.5"},           {0.00004f, "0"},
        {-0.74534f, "-0.7453"},    {12345678.0f, "12345680"}, {0.0f, "0"},
    };
    // Small values get four decimals (0.123456 gives 0.1235), but large ones get at most seven
    // significant digits (1234.56789 gives 1234.568, 12345678 gives 12345680); trailing zeros
    // drop, so -1.00004 gives -1.
    for (const auto& c : casos) EXPECT_EQ(plot::TextoCanto(c.canto), c.texto) << c.canto;
}

TEST(Zoom, MetadesVãoParaOAlgarismoPar) {
    // 0.5 / 10000 steps exactly representable in binary: 1/32 and 3/32.
    EXPECT_EQ(plot::ArredondarCanto(0.03125f), 0.0312f);  // 312.5 -> 312
    EXPECT_EQ(plot::ArredondarCanto(0.09375f), 0.0938f);  // 937.5 -> 938
    // Negative halves also go to the even digit: -312.5 gives -312.
    EXPECT_EQ(plot::ArredondarCanto(-0.03125f), -0.0312f);
}

TEST(Zoom, OsQuatroCamposNãoDependemDoSentidoDoArrasto) {
    const plot::CamposZoom a = plot::CamposDoRectângulo(-1.5f, 1.25f, 0.3f, -0.75f);
    const plot::CamposZoom b = plot::CamposDoRectângulo(0.3f, -0.75f, -1.5f, 1.25f);
    for (const plot::CamposZoom& z : {a, b}) {
        EXPECT_EQ(z.xmín, "-1.5");
        EXPECT_EQ(z.xmáx, "0.3");
        EXPECT_EQ(z.ymín, "-0.75");
        EXPECT_EQ(z.ymáx, "1.25");
    }
    // A click writes the same value on both sides of each axis.
    const plot::CamposZoom c = plot::CamposDoRectângulo(0.2f, 0.7f, 0.2f, 0.7f);
    EXPECT_EQ(c.xmín, c.xmáx);
    EXPECT_EQ(c.ymín, c.ymáx);
}

TEST(Dimensão, RótuloComOBrancoDoSinal) {
    // A blank stands where a sign would go before each number, hence two spaces after the x.
    EXPECT_EQ(plot::TextoDimensão(627 + 1, 627 + 1), " 628 x  628");
    EXPECT_EQ(plot::TextoDimensão(196 + 1, 627 + 1), " 197 x  628");
    EXPECT_EQ(plot::TextoDimensão(627, 627), " 627 x  627");
    // 196.75 gives 196: the fraction is cut, not rounded.
    EXPECT_EQ(plot::TextoDimensão(196.75, 3.2), " 196 x  3");
}

TEST(NomeFicheiro, ExtensãoPorOmissãoEExtensãoDiferente) {
    const struct {
        const char* nome;
        const char* completo;
        bool diferente;
    } casos[] = {
        {"/pasta/figura", "/pasta/figura.bmp", false},
        {"/pasta/figura.bmp", "/pasta/figura.bmp", false},
        {"/pasta/figura.BMP", "/pasta/figura.BMP", false},
        {"/pasta/figura.", "/pasta/figura.bmp", false},
        {"/pasta/figura.jpg", "/pasta/figura.jpg", true},
        {"/pasta/figura.bmp.jpg", "/pasta/figura.bmp.jpg", true},
        {"/pasta.d/figura", "/pasta.d/figura.bmp", false},
    };
    // The extension is added only when none is present; the match ignores case, a bare trailing
    // dot takes bmp without a second dot, and a dot in the folder name does not count.
    for (const auto& c : casos) {
        // Starts opposite the expected flag, so the check below catches a call that leaves it
        // unwritten.
        bool diferente = !c.diferente;
        EXPECT_EQ(tk::CompletarExtensão(c.nome, "bmp", diferente), c.completo) << c.nome;
        EXPECT_EQ(diferente, c.diferente) << c.nome;
    }
}
