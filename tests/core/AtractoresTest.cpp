// The steps of the twelve attractors against hand-computed first points, the
// skipping of failed statements, the Rossler view, and the presets with the
// spinners' counters.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "attractors/Atractores.h"

using namespace atractores;

namespace {

void EsperaPonto(Ponto p, double x, double y, double tol = 1e-7) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

}  // namespace

TEST(AtractoresFluxos, PrimeirosPassosComOsValoresDeDesenho) {
    // Lorenz a = 10, b = 17, c = 1 from (1, 1, 1).
    double x = 1, y = 1, z = 1;
    Lorenz(10, 17, 1, x, y, z);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1.015);
    EXPECT_DOUBLE_EQ(z, 1);
    const Ponto plano = VistaLorenz(x, y, z, false);
    EsperaPonto({plano.x, plano.y - 7}, 0.5, -6.5);
    const Ponto oblíquo = VistaLorenz(x, y, z, true);
    EsperaPonto({oblíquo.x, oblíquo.y - 7}, 0.3307233, -6.6767767);

    // Rossler: each equation takes the values already updated.
    double X = 1, Y = 1, Z = 1;
    Rossler(0.2, 0.2, 5.7, X, Y, Z);
    EXPECT_NEAR(X, 0.98, 1e-12);
    EXPECT_NEAR(Y, 1.0118, 1e-12);
    EXPECT_NEAR(Z, 0.9548, 1e-12);
    double ex = 0, ey = 0;
    ASSERT_TRUE(ProjectarPonto3D({1.2, -1.5, 0}, X, Y, Z, ex, ey));
    const double W = 627, H = 627;
    EXPECT_NEAR(ex + W / 2, 335.856, 1e-3);
    EXPECT_NEAR(H - (ey + H / 2 - 200), 489.657, 1e-3);
    // The origin maps 200 pixels below the middle.
    ASSERT_TRUE(ProjectarPonto3D({1.2, -1.5, 0}, 0, 0, 0, ex, ey));
    EXPECT_NEAR(ex + W / 2, 313.5, 1e-9);
    EXPECT_NEAR(H - (ey + H / 2 - 200), 513.5, 1e-9);

    // Duffing: the new x in the velocity, the old t in the force.
    double dx = 1, dy = 1, t = 0;
    Duffing(0.25, 0.3, 1, dx, dy, t);
    EXPECT_NEAR(dx, 1.05, 1e-12);
    EXPECT_NEAR(dy, 0.99711875, 1e-12);
    EXPECT_NEAR(t, 0.05, 1e-12);
}

TEST(AtractoresFluxos, RosslerIgnoraOQueTransborda) {
    // A statement whose result is not finite leaves its variable; the rest
    // of the step goes on.
    const double grande = std::numeric_limits<double>::max();
    double X = 1, Y = grande, Z = grande;
    Rossler(0.2, 0.2, 5.7, X, Y, Z);
    EXPECT_EQ(X, 1);  // 1 + h(-Y - Z) overflows
    EXPECT_TRUE(std::isfinite(Y));
    EXPECT_TRUE(std::isfinite(Z));

    // The eye's plane: nothing written.
    double ex = 7, ey = 8;
    // Z'' = 6 Z with no rotation; 6 Z - 350 = 0.
    EXPECT_FALSE(ProjectarPonto3D({0, 0, 0}, 1, 1, 350.0 / 6, ex, ey));
    EXPECT_EQ(ex, 7);
    EXPECT_EQ(ey, 8);
}

TEST(AtractoresFluxos, CantoDoMarcador) {
    // Along an area 631 pixels long, for a marker 16 wide: near places are
    // rounded, far ones held just beyond the edges, non-finite ones refused.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double pixel;
        std::optional<int> canto;
    } casos[] = {
        {338.4, 338},         {-3.6, -4},
        {630.0, 630},         {-16.0, -16},
        {-17.0, -16},         {631.0, 631},
        {700.0, 631},         {2147483647.0, 631},
        {-2147483649.0, -16}, {1e300, 631},
        {-1e300, -16},        {inf, std::nullopt},
        {-inf, std::nullopt}, {std::nan(""), std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(CantoDoMarcador(c.pixel, 631, 16), c.canto) << c.pixel;
}

TEST(AtractoresMapas, PrimeirosPontos) {
    // Henon a = 1.4, b = 0.3 from (0, 0).
    Ponto p{0, 0};
    const Ponto henon[] = {{1, 0}, {-0.4, 0.3}, {1.076, -0.12}};
    for (const Ponto& e : henon) {
        p = Henon(1.4, 0.3, p);
        EsperaPonto(p, e.x, e.y, 1e-12);
    }

    // Kam with 3.14159 for pi: 60 degrees.
    const double α = ÂnguloKam(60);
    EXPECT_NEAR(std::cos(α), 0.5000008, 1e-7);
    EXPECT_NEAR(std::sin(α), 0.8660250, 1e-7);
    EsperaPonto(Kam(std::cos(α), std::sin(α), {0.098 + 0.04, 0.061 + 0.03}), 0.0066844, 0.1554895);

    EsperaPonto(Caótico({-0.1, -0.1}), 1.2, -0.1, 1e-12);
    EsperaPonto(Tinkerbell(0.3, -0.7, 2.3, 0.6, {-0.72, -0.64}), 0.3408, -1.1184, 1e-12);

    Ponto c = Clifford(1.3, 1.7, 0.5, 1.4, {0, 0});
    EsperaPonto(c, 0.5, 1.4, 1e-12);
    EsperaPonto(Clifford(1.3, 1.7, 0.5, 1.4, c), 1.3671510, -0.2619526);

    Ponto d = DeJong(-0.52, -2.083, 0.718, -2.403, {0, 0});
    EsperaPonto(d, 1, -1, 1e-12);
    EsperaPonto(DeJong(-0.52, -2.083, 0.718, -2.403, d), 0.0067808, 1.3972965);

    // Hopalong: the root always added, no sign factor.
    Ponto h{0, 0};
    const Ponto hop[] = {{0, 1}, {1, 1}, {2.4142136, 0}};
    for (const Ponto& e : hop) {
        h = Hopalong(1, 2, 0, h);
        EsperaPonto(h, e.x, e.y);
    }
}

TEST(AtractoresMapas, Estranhos) {
    EsperaPonto(EstranhoTanSen({0.45, 0.61, 2.3}, {1, 1}), 2.1674454, 3.6241808);

    std::array<Coeficiente, 12> a = {-0.4, -0.1, -0.4, -1.1, 0.9, 0.3,
                                     -0.2, -0.3, 1,    -0.6, 0.5, 0.5};
    Ponto q = EstranhoQuadrático(a, {0, 0});
    EsperaPonto(q, -0.4, -0.2, 1e-12);
    EsperaPonto(EstranhoQuadrático(a, q), -0.68, -0.048, 1e-12);

    // A box that did not hold a number: the coordinate that needs it keeps
    // its value, the other one moves.
    a[9].reset();  // a10, in y'
    EsperaPonto(EstranhoQuadrático(a, q), -0.68, q.y, 1e-12);
    a[0].reset();  // a1, in x'
    EsperaPonto(EstranhoQuadrático(a, q), q.x, q.y, 0);
    EsperaPonto(EstranhoTanSen({std::nullopt, 0.61, 2.3}, {1, 1}), 1, 3.6241808);
    EsperaPonto(EstranhoTanSen({0.45, 0.61, std::nullopt}, {1, 1}), 2.1674454, 1);

    // A result beyond the doubles is skipped the same way.
    const double enorme = 1e200;
    EsperaPonto(Ignorando({1, 2}, Tinkerbell(0, 0, 0, 0, {enorme, 0})), 1, 0, 0);
}

TEST(AtractoresMapas, Borboleta) {
    const PontoBorboleta primeiro = Borboleta(0);
    EsperaPonto(primeiro.desenho, 0, 0.2182818);
    EXPECT_EQ(primeiro.cor, 0);
    EXPECT_NEAR(primeiro.x, std::exp(1.0) - 2, 1e-12);
    EXPECT_EQ(primeiro.y, 0);
    // t rounded half to even, modulo 15: never 15, the white of the table;
    // twelve turns reach t = 75.4 and so every index 0 to 14.
    std::vector<bool> vistas(16, false);
    for (int i = 0; i <= ÚltimoPontoBorboleta; ++i) {
        const int c = Borboleta(i).cor;
        ASSERT_GE(c, 0);
        ASSERT_LE(c, 14);
        vistas[static_cast<size_t>(c)] = true;
    }
    for (int c = 0; c < 15; ++c) EXPECT_TRUE(vistas[static_cast<size_t>(c)]) << c;
    // i = 10417: t = 7.85... rounds to 8.
    EXPECT_EQ(Borboleta(10417).cor, 8);
}

TEST(AtractoresPredefinições, Tabelas) {
    const struct {
        Espinha qual;
        size_t linhas;
        int coeficientes, primeiroAnterior;
    } esperadas[] = {
        {Espinha::Lorenz, 8, 3, 7},   {Espinha::Estranhos, 6, 12, 6},
        {Espinha::Clifford, 6, 4, 5}, {Espinha::Tinkerbell, 4, 4, 4},
        {Espinha::DeJong, 5, 4, 5},
    };
    for (const auto& e : esperadas) {
        const TabelaPredefinições& t = Predefinições(e.qual);
        ASSERT_EQ(t.linhas.size(), e.linhas);
        EXPECT_EQ(t.coeficientes, e.coeficientes);
        EXPECT_EQ(t.primeiroAnterior, e.primeiroAnterior);
        for (const Predefinição& p : t.linhas) {
            for (int i = 0; i < 12; ++i)
                EXPECT_EQ(p.coeficientes[static_cast<size_t>(i)] != nullptr, i < t.coeficientes);
            for (const char* l : p.limites) EXPECT_NE(l, nullptr);
        }
    }
    // A few cells as the boxes receive them.
    const auto& lorenz = Predefinições(Espinha::Lorenz).linhas;
    EXPECT_STREQ(lorenz[5].coeficientes[1], "28");
    EXPECT_STREQ(lorenz[5].coeficientes[2], "2.666");
    EXPECT_STREQ(lorenz[5].iterações, "50000");
    EXPECT_STREQ(lorenz[5].limites[3], "20");
    EXPECT_STREQ(lorenz[0].iterações, "10000");
    const auto& estranhos = Predefinições(Espinha::Estranhos).linhas;
    EXPECT_STREQ(estranhos[1].limites[1], "1.3");
    EXPECT_STREQ(estranhos[3].coeficientes[6], "0");
    EXPECT_STREQ(Predefinições(Espinha::Clifford).linhas[3].coeficientes[2], "0.06");
    EXPECT_STREQ(Predefinições(Espinha::DeJong).linhas[4].coeficientes[1], "-2.083");
    EXPECT_STREQ(Predefinições(Espinha::Tinkerbell).linhas[3].coeficientes[0], "0.32");
}

TEST(AtractoresPredefinições, ContadoresDasEspinhas) {
    // Presses: '+' next, '-' previous; the presets applied in turn.
    const struct {
        Espinha qual;
        const char* teclas;
        std::vector<int> aplicadas;
    } casos[] = {
        // From a fresh counter.
        {Espinha::Lorenz, "---------", {7, 6, 5, 4, 3, 2, 1, 8, 7}},
        {Espinha::Clifford, "-------", {5, 4, 3, 2, 1, 6, 5}},
        {Espinha::Estranhos, "-------", {6, 5, 4, 3, 2, 1, 6}},
        {Espinha::Tinkerbell, "-----", {4, 3, 2, 1, 4}},
        {Espinha::DeJong, "+++++++", {1, 2, 3, 4, 5, 1, 2}},
        // Previous right after next applied the last preset.
        {Espinha::Lorenz, "++++++++-", {1, 2, 3, 4, 5, 6, 7, 8, 7}},
        {Espinha::Clifford, "++++++-", {1, 2, 3, 4, 5, 6, 5}},
        {Espinha::Estranhos, "++++++-", {1, 2, 3, 4, 5, 6, 5}},
        {Espinha::Tinkerbell, "++++-", {1, 2, 3, 4, 4}},
        {Espinha::DeJong, "+++++-", {1, 2, 3, 4, 5, 5}},
        // Mixing: after previous reached 1, next gives 2; after previous
        // gave the last, next gives 1.
        {Espinha::Tinkerbell, "----+", {4, 3, 2, 1, 2}},
        {Espinha::DeJong, "-+", {5, 1}},
        {Espinha::Estranhos, "+-", {1, 6}},
    };
    for (const auto& c : casos) {
        const TabelaPredefinições& t = Predefinições(c.qual);
        ContadorPredefinição contador;
        std::vector<int> aplicadas;
        for (const char* k = c.teclas; *k; ++k) {
            aplicadas.push_back(*k == '+' ? contador.Avançar(t) : contador.Recuar(t));
            ASSERT_GE(contador.valor, 0);
            ASSERT_LE(contador.valor, static_cast<int>(t.linhas.size()));
        }
        EXPECT_EQ(aplicadas, c.aplicadas) << static_cast<int>(c.qual) << " " << c.teclas;
    }
}
