// The IFS presets as data and their random iteration: a sample of records
// against their published numbers, the ranges of the draw of every preset,
// where the figures fall, and the iteration itself on scripted draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ifs/Ifs.h"
#include "toolkit/core/Aleatorio.h"

using namespace ifs;

namespace {

const ExemploIFS& Ex(std::string_view nome) {
    const ExemploIFS* e = Exemplo(nome);
    EXPECT_NE(e, nullptr) << nome;
    return *e;
}

struct Ponto {
    float X, Y;
};

// A draw that gives r = Int(100 u) for each r of the list, in turn.
struct Sorteios {
    std::vector<int> rs;
    size_t i = 0;
    float operator()() { return static_cast<float>(rs[i++ % rs.size()] + 0.5) / 100.0f; }
};

// An even generator of draws, fixed for the tests.
struct Gerador {
    std::uint32_t estado = 2463534242u;
    float operator()() {
        estado ^= estado << 13;
        estado ^= estado >> 17;
        estado ^= estado << 5;
        return static_cast<float>(estado >> 8) / 16777216.0f;
    }
};

std::vector<Ponto> Pontos(const ExemploIFS& e, std::uint64_t n, auto&& sorteio,
                          bool trocar = false) {
    std::vector<Ponto> v;
    IterarExemplo(
        e, n, sorteio,
        [&](float X, float Y) {
            v.push_back({X, Y});
        },
        trocar);
    return v;
}

}  // namespace

TEST(IfsCatálogo, RegistoDoFetoDeBarnsley) {
    const ExemploIFS& e = Ex("FetoBarnsley");
    EXPECT_EQ(e.Dica, "Feto de Barnsley");
    EXPECT_EQ(std::tie(e.PáginaExemplos, e.Linha, e.Coluna), std::make_tuple(1, 2, 4));
    EXPECT_EQ(std::make_tuple(e.Janela.X1, e.Janela.Y1, e.Janela.X2, e.Janela.Y2),
              std::make_tuple(-2.0, 2.0, 2.0, -2.0));
    EXPECT_EQ(std::make_tuple(e.x0, e.y0), std::make_tuple(1.0, 1.0));
    EXPECT_EQ(std::make_tuple(e.EscalaX, e.DeslocamentoX, e.EscalaY, e.DeslocamentoY),
              std::make_tuple(2.5, -1.3, 2.5, -1.7));
    EXPECT_EQ(e.Semente, Semente::Relógio);
    EXPECT_EQ(e.PontosIgnorados, 100);
    ASSERT_EQ(e.Ramificações.size(), 6u);
    const double esperados[6][8] = {
        {0, 15, 0.849, 0.037, 0.037, 0.849, 0.075, 0.183},
        {16, 30, 0.197, -0.226, 0.226, 0.197, 0.4, 0.049},
        {31, 45, -0.15, 0.283, 0.26, 0.237, 0.575, -0.084},
        {46, 60, 0, 0, 0, 0.16, 0.5, 0},
        {61, 75, 0.849, 0.037, 0.037, 0.849, 0.075, 0.183},
        {76, 99, 0.849, 0.037, 0.037, 0.849, 0.075, 0.183},
    };
    for (size_t i = 0; i < 6; ++i) {
        const RamoIFS& r = e.Ramificações[i];
        const TransformaçãoAfim& m = r.Mapa;
        EXPECT_EQ(m.forma, TransformaçãoAfim::Forma::Afim);
        const double lidos[8] = {
            double(r.SorteioMín), double(r.SorteioMáx), m.a, m.b, m.c, m.d, m.e, m.f};
        for (int k = 0; k < 8; ++k) EXPECT_EQ(lidos[k], esperados[i][k]) << i << " " << k;
    }
}

// Numbers in which presets differ from their neighbours, as published.
TEST(IfsCatálogo, AmostraDeValores) {
    struct Caso {
        const char* preset;
        size_t ramo;
        double TransformaçãoAfim::*campo;
        double valor;
    };
    using T = TransformaçãoAfim;
    const Caso casos[] = {
        {"Folha1", 1, &T::f, 3},
        {"Planta", 3, &T::a, 0.75},
        {"FolhaHata", 1, &T::a, 0.30024},
        {"Floresta2", 4, &T::a, -0.637},
        {"Floresta2", 4, &T::f, 0.4413},
        {"CasteloCantor", 0, &T::b, -0.33},
        {"CasteloCantor", 1, &T::b, 0.33333},
        {"Labirinto", 1, &T::f, 0.67},
        {"Tijolo", 3, &T::d, -0.33217},
        {"PapagaioPapel", 2, &T::d, 0.4964},
        {"Binário", 0, &T::f, -0.000003},
        {"Cristal", 0, &T::f, 10.310288},
        {"Árvore5", 3, &T::φ, 0.3492},
        {"Árvore5", 1, &T::s, -0.05},
        {"QueenLace", 8, &T::θ, 22.5},
        {"Fern1", 0, &T::f, -0.4},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Ex(c.preset).Ramificações[c.ramo].Mapa.*c.campo, c.valor) << c.preset;

    EXPECT_EQ(Ex("Floresta").DeslocamentoY, 380);
    EXPECT_EQ(Ex("Floresta2").DeslocamentoY, 480);
    EXPECT_EQ(Ex("Tijolo").DeslocamentoY, -0.8);
    EXPECT_EQ(Ex("Labirinto").DeslocamentoY, -0.75);
    EXPECT_EQ(Ex("MandelLike").DeslocamentoY, 0.4);
    EXPECT_EQ(Ex("Fern1").Janela.Y1, 8);
    EXPECT_EQ(Ex("Árvore5").Ramificações[0].Mapa.forma, TransformaçãoAfim::Forma::Rotação);
    EXPECT_EQ(Ex("Árvore5").Dica, "àrvore");
    EXPECT_EQ(Ex("MalhaWeierstrass").Dica, "Malha de Weieirstrass");
    EXPECT_EQ(Ex("Planta").Dica, "Folha1");

    std::set<std::string> temporizador;
    for (const ExemploIFS& e : Catálogo())
        if (e.Semente == Semente::Temporizador) temporizador.insert(std::string(e.Botão));
    EXPECT_EQ(temporizador, (std::set<std::string>{"ToalhaRenda", "EscolhaNome", "TriânguloSpier",
                                                   "Twing", "Carangueijos", "DragãoHeighway"}));
}

TEST(IfsCatálogo, BotõesDasDuasPáginas) {
    std::set<std::string> nomes;
    std::set<std::tuple<int, int, int>> lugares;
    int porPágina[3] = {};
    auto contar = [&](std::string_view nome, int p, int l, int c) {
        EXPECT_TRUE(nomes.insert(std::string(nome)).second) << nome;
        EXPECT_TRUE(lugares.insert({p, l, c}).second) << nome;
        ASSERT_TRUE(p == 1 || p == 2);
        EXPECT_LE(l, p == 1 ? 7 : 5);
        EXPECT_LE(c, p == 1 ? 6 : 4);
        ++porPágina[p];
    };
    for (const ExemploIFS& e : Catálogo()) contar(e.Botão, e.PáginaExemplos, e.Linha, e.Coluna);
    for (const OutroBotão& o : OutrosBotões()) contar(o.Botão, o.PáginaExemplos, o.Linha, o.Coluna);
    EXPECT_EQ(Catálogo().size(), 55u);
    EXPECT_EQ(porPágina[1], 42);
    EXPECT_EQ(porPágina[2], 20);
}

// Every draw from 0 to 99 picks exactly one branch, but for the few draws
// that some presets leave without a map.
TEST(IfsCatálogo, CadaSorteioEscolheUmRamo) {
    const std::map<std::string, std::set<int>> semMapa = {
        {"Planta", {11, 20, 29}},
        {"Estrela", {92}},
        {"Carangueijos", {51}},
        {"DragãoHeighway", {51}},
    };
    for (const ExemploIFS& e : Catálogo()) {
        EXPECT_GE(e.Ramificações.size(), 2u);
        EXPECT_LE(e.Ramificações.size(), 10u);
        const auto it = semMapa.find(std::string(e.Botão));
        for (int r = 0; r < 100; ++r) {
            int n = 0;
            for (const RamoIFS& ramo : e.Ramificações)
                n += ramo.SorteioMín <= r && r <= ramo.SorteioMáx;
            const bool vazio = it != semMapa.end() && it->second.count(r);
            EXPECT_EQ(n, vazio ? 0 : 1) << e.Botão << " r = " << r;
        }
    }
}

TEST(IfsIteração, FormaDeRotação) {
    // The ninth map of Queen Anne's lace turns by 22.5 radians, not degrees.
    const Coeficientes k = CoeficientesDe(Ex("QueenLace").Ramificações[8].Mapa);
    double x = 1, y = 0;
    Aplicar(k, x, y);
    EXPECT_NEAR(x, -0.43665, 5e-6);
    EXPECT_NEAR(y, -0.24359, 5e-6);
    x = 0, y = 1;
    Aplicar(k, x, y);
    EXPECT_NEAR(x, 0.24359, 5e-6);
    EXPECT_NEAR(y, -0.43665, 5e-6);
    // The affine form is taken as it stands, the new y from the old x.
    const Coeficientes a = CoeficientesDe(TransformaçãoAfim::Afim(1, 2, 3, 4, 5, 6));
    x = 1, y = 10;
    Aplicar(a, x, y);
    EXPECT_EQ(x, 26);
    EXPECT_EQ(y, 49);
}

TEST(IfsIteração, SorteioEContagem) {
    EXPECT_EQ(SorteioDe(0.0f), 0);
    EXPECT_EQ(SorteioDe(0.5f), 50);
    EXPECT_EQ(SorteioDe(std::nextafter(1.0f, 0.0f)), 99);
    const std::pair<double, std::uint64_t> contagens[] = {
        {100000, 100000}, {150.9, 150}, {1, 1}, {0.5, 0}, {0, 0}, {-5, 0}, {NAN, 0}};
    for (const auto& [n, esperado] : contagens) EXPECT_EQ(Iterações(n), esperado) << n;
    EXPECT_GT(Iterações(1e300), 1ull << 61);  // counted in whole numbers, never stuck
}

TEST(IfsIteração, PrimeirosPontosNãoSãoDesenhados) {
    const ExemploIFS& e = Ex("FetoBarnsley");
    Gerador g;
    EXPECT_TRUE(Pontos(e, 100, g).empty());
    EXPECT_EQ(Pontos(e, 101, g).size(), 1u);
    EXPECT_EQ(Pontos(e, 150, g).size(), 50u);
    EXPECT_TRUE(Pontos(e, 0, g).empty());
}

TEST(IfsIteração, SorteioSemRamoDeixaOPonto) {
    // Estrela: r = 92 leaves the point where it is, and it is drawn again.
    std::vector<int> rs(100, 0);
    rs.push_back(92);
    rs.push_back(92);
    Sorteios s{rs};
    const std::vector<Ponto> v = Pontos(Ex("Estrela"), 102, s);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].X, v[1].X);
    EXPECT_EQ(v[0].Y, v[1].Y);
}

TEST(IfsIteração, PontoDesenhadoPeloMapeamento) {
    // Folha1 with r = 0 always: (x, y) goes to (0, 0.16 y), which tends to
    // (0, 0); plotted at (x, y - 9), or at (y - 9, x) with its axes exchanged.
    Sorteios s{{0}};
    const std::vector<Ponto> de = Pontos(Ex("Folha1"), 101, s);
    ASSERT_EQ(de.size(), 1u);
    EXPECT_EQ(de[0].X, 0.0f);
    EXPECT_EQ(de[0].Y, -9.0f);
    const std::vector<Ponto> deitada = Pontos(Ex("Folha1"), 101, s, true);
    ASSERT_EQ(deitada.size(), 1u);
    EXPECT_EQ(deitada[0].X, -9.0f);
    EXPECT_EQ(deitada[0].Y, 0.0f);
    // One step of FetoBarnsley's fourth map from (1, 1): (0.5, 0.16).
    std::vector<int> rs(101, 50);
    Sorteios quarta{rs};
    const std::vector<Ponto> p = Pontos(Ex("FetoBarnsley"), 101, quarta);
    EXPECT_FLOAT_EQ(p[0].X, static_cast<float>(2.5 * 0.5 - 1.3));
}

// Each figure lies in its window; of Árvore5 only the foot of its trunk
// falls below it.
TEST(IfsIteração, CadaFiguraCaiNaSuaJanela) {
    for (const ExemploIFS& e : Catálogo()) {
        const Janela& j = e.Janela;
        const double xl = std::min(j.X1, j.X2), xh = std::max(j.X1, j.X2);
        const double yl = std::min(j.Y1, j.Y2), yh = std::max(j.Y1, j.Y2);
        Gerador g;
        const std::vector<Ponto> v = Pontos(e, 20100, g);
        int dentro = 0;
        for (const Ponto& p : v) {
            const bool d = p.X >= xl && p.X <= xh && p.Y >= yl && p.Y <= yh;
            dentro += d;
            if (!d && e.Botão == "Árvore5") {
                EXPECT_LT(p.Y, -0.7);
            }
        }
        EXPECT_GE(dentro, e.Botão == "Árvore5" ? 16000 : 19900) << e.Botão;
    }
}

TEST(IfsNãoAfins, MandelCincoPontos) {
    const double g = (std::sqrt(5.0) + 1) / 2, q = std::sqrt(5.0);
    // First iteration from (0, 0), one row of the table per draw r.
    struct Caso {
        float r, s;
        double X, Y;
    };
    const Caso casos[] = {
        {0.1f, 0.0f, -(g + 1), 0},        // s = 0: k = 1
        {0.1f, 0.5f, -g, 0},              // s = 1/2: k = 0
        {0.1f, 0.5000001f, -(g - 1), 0},  // just above: k = -1
        {0.3f, 0.7f, -g, 0},
        {0.5f, 0.7f, 1 - g, 0},
        {0.7f, 0.7f, 0, 1},
        {0.9f, 0.7f, 0, -1},
    };
    for (const Caso& c : casos) {
        MandelCincoPontos p;
        p.Passo(1, c.r, c.s);
        EXPECT_DOUBLE_EQ(p.X, c.X) << c.r << " " << c.s;
        EXPECT_DOUBLE_EQ(p.Y, c.Y) << c.r << " " << c.s;
    }
    // The factor is +√5 in iterations 5, 10, ... and -√5 in the others.
    for (std::uint64_t i : {4u, 5u, 10u, 11u}) {
        MandelCincoPontos p;
        p.Y = 1;
        p.Passo(i, 0.7f, 0.7f);
        EXPECT_DOUBLE_EQ(p.X, i % 5 ? -1 / q : 1 / q) << i;
    }
}

TEST(IfsNãoAfins, PrimeiroPassoDasEstrelas) {
    EstrelaJulia a;
    a.Passo1(0.7f);
    EXPECT_EQ(std::make_pair(a.x, a.y), std::make_pair(-1.0, -1.0));
    EstrelaJulia b;
    b.Passo1(0.5f);  // a draw of exactly 1/2 moves nothing: the point becomes (0, 0)
    EXPECT_EQ(std::make_pair(b.x, b.y), std::make_pair(0.0, 0.0));
    EstrelaJulia c;
    c.Passo2(0.7f, 0.9f);
    EXPECT_EQ(std::make_pair(c.x, c.y), std::make_pair(-1.0, 1.0));
    EstrelaJulia d;
    d.Passo2(0.7f, 0.2f);
    EXPECT_EQ(std::make_pair(d.x, d.y), std::make_pair(1.0, 1.0));
    // Once moved, a draw at or below 1/2 leaves the point in place.
    a.Passo1(0.2f);
    EXPECT_EQ(std::make_pair(a.x, a.y), std::make_pair(-1.0, -1.0));
}

TEST(IfsNãoAfins, DesdeODécimoPrimeiroPontoENaJanela) {
    const Janela janelas[3] = {JanelaMandelCincoPontos, JanelaStarJulia1, JanelaStarJulia2};
    for (int qual = 0; qual < 3; ++qual) {
        std::vector<Ponto> v;
        const auto marcar = [&](float X, float Y) { v.push_back({X, Y}); };
        Gerador g;
        if (qual == 0)
            IterarMandelCincoPontos(10, g, marcar);
        else
            IterarStarJulia(qual, 10, g, marcar);
        EXPECT_TRUE(v.empty());
        if (qual == 0)
            IterarMandelCincoPontos(50000, g, marcar);
        else
            IterarStarJulia(qual, 50000, g, marcar);
        ASSERT_EQ(v.size(), 49990u);
        const Janela& j = janelas[qual];
        for (const Ponto& p : v) {
            ASSERT_TRUE(p.X >= j.X1 && p.X <= j.X2 && p.Y <= j.Y1 && p.Y >= j.Y2)
                << qual << ": " << p.X << ", " << p.Y;
        }
    }
}

// A `marcar` that answers false stops the iteration at that point: no further
// draw is taken and no further point is given, in every kind of preset.
TEST(IfsIteração, MarcarQueRespondeFalsoPára) {
    struct Contador {
        int sorteios = 0;
        Gerador g;
        float operator()() {
            ++sorteios;
            return g();
        }
    };
    struct Caso {
        const char* nome;
        int ignorados, sorteiosPorPasso;
        std::function<void(Contador&, std::function<bool(float, float)>)> iterar;
    };
    const Caso casos[] = {
        {"FetoBarnsley", 100, 1,
         [](Contador& c, auto m) { IterarExemplo(Ex("FetoBarnsley"), 100000, c, m); }},
        {"Folha1 deitada", 100, 1,
         [](Contador& c, auto m) { IterarExemplo(Ex("Folha1"), 100000, c, m, true); }},
        {"MandelCincoPontos", 10, 2,
         [](Contador& c, auto m) { IterarMandelCincoPontos(100000, c, m); }},
        {"StarJulia1", 10, 1, [](Contador& c, auto m) { IterarStarJulia(1, 100000, c, m); }},
        {"StarJulia2", 10, 2, [](Contador& c, auto m) { IterarStarJulia(2, 100000, c, m); }},
    };
    for (const Caso& c : casos) {
        Contador contador;
        int pontos = 0;
        c.iterar(contador, [&](float, float) { return ++pontos < 37; });
        EXPECT_EQ(pontos, 37) << c.nome;
        EXPECT_EQ(contador.sorteios, (c.ignorados + 37) * c.sorteiosPorPasso) << c.nome;
    }
}

// The reseed with the time of day: the same number reseeds the same way, and
// given twice in a row it still moves the sequence on.
TEST(IfsSemente, ReseedComOTempo) {
    tk::FixarSemente(77);
    tk::Randomize(3600.25);
    const float a = tk::Rnd();
    tk::FixarSemente(77);
    tk::Randomize(3600.25);
    EXPECT_EQ(tk::Rnd(), a);
    tk::FixarSemente(77);
    tk::Randomize(3600.25);
    tk::Randomize(3600.25);
    EXPECT_NE(tk::Rnd(), a);
    const float s = SegundosDesdeMeiaNoite();
    EXPECT_GE(s, 0.0f);
    EXPECT_LT(s, 86401.0f);
}
