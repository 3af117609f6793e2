/*
 * Computes Newton's method for z^n - 1 = 0 point by point and turns each point's step count into a
 * colour. PassosNoPonto sets a start value, plainly or by inversion, and ContarPassos then calls
 * PassoNewton::calc until z settles. calc is built from PotênciaComplexos and DivisãoComplexos.
 * The PassoNewton and EstadoDesenho records are passed by reference and keep their values from
 * step to step and point to point, because Atribuir drops any non-finite result. EncherTabela must
 * fill the palette table before CorDoPonto reads it, and CalcularDesenho runs that whole sequence
 * over a scan without a window.
 */
#include "newton/Newton.h"

#include <cmath>

#include "toolkit/core/Numeros.h"

namespace newton {

namespace {

// An assignment that a failed computation skips: the variable keeps its value.
inline void Atribuir(double& variável, double valor) {
    // Non-finite covers both NaN and infinity, so 1e308 * 10 leaves the variable with its previous
    // value.
    if (std::isfinite(valor)) variável = valor;
}

// a mod m for a positive m, never negative.
inline int Resto(long long a, int m) {
    // The % operator truncates toward zero, so -7 % 5 is -2; adding m turns it into 3.
    const long long r = a % m;
    return static_cast<int>(r < 0 ? r + m : r);
}

}  // namespace

void DivisãoComplexos(double a, double b, double& c, double& d, double& outRe, double& outIm) {
    // c and d are references, so a caller passing its own fields (as calc passes DenominadorReal
    // and DenominadorImag) sees them changed. For example, c = 0 and d = 2 becomes c = 0.001,
    // giving a divisor of 4.000001.
    if (c == 0) c = 0.001;
    if (d == 0) d = 0.001;
    // A divisor whose square overflows fails the whole quotient, as does one
    // whose square vanishes, rather than giving a quiet 0.
    const double divisor = c * c + d * d;
    // On this return outRe and outIm keep whatever they held before.
    if (!std::isfinite(divisor) || divisor == 0) return;
    Atribuir(outRe, (a * c + b * d) / divisor);
    Atribuir(outIm, (b * c - a * d) / divisor);
}

void PotênciaComplexos(double a, double b, double n, double& outRe, double& outIm) {
    // n = 0 gives 1 even at z = 0.
    if (n == 0) {
        outRe = 1;
        outIm = 0;
        return;
    }
    if (n == 1) {
        outRe = a;
        outIm = b;
        return;
    }
    // For n = 3 the loop runs twice, with p starting as z: the first pass writes z^2 and the
    // second z^3. At i = 0 the outputs still hold the caller's old values rather than a product,
    // which is why the check below skips that pass.
    if (n > 1 && n == std::floor(n) && n <= MultiplicaçõesMáximas) {
        // n - 1 multiplications of p by z, in this order of operands.
        double pRe = a, pIm = b;
        const long long vezes = static_cast<long long>(n) - 1;
        for (long long i = 0; i < vezes; ++i) {
            Atribuir(outRe, pRe * a - pIm * b);
            Atribuir(outIm, pIm * a + pRe * b);
            // Once p no longer changes (both products failed, or p fell to
            // 0), every later multiplication repeats this one.
            if (i > 0 && outRe == pRe && outIm == pIm) break;
            pRe = outRe;
            pIm = outIm;
        }
        return;
    }
    // For n = 5: e = 5 is odd, so r = z and q = z^2. e = 2 only squares q to z^4. e = 1 gives r =
    // z * z^4 = z^5, and then e = 0 ends the loop.
    if (n > 1 && n == std::floor(n) && std::isfinite(n)) {
        // A huge degree: repeated squaring, the result only if it is finite.
        double rRe = 1, rIm = 0, qRe = a, qIm = b;
        for (double e = n; e >= 1; e = std::floor(e / 2)) {
            if (std::fmod(e, 2) == 1) {
                const double t = rRe * qRe - rIm * qIm;
                rIm = rRe * qIm + rIm * qRe;
                rRe = t;
            }
            const double t = qRe * qRe - qIm * qIm;
            qIm = 2 * qRe * qIm;
            qRe = t;
        }
        if (std::isfinite(rRe) && std::isfinite(rIm)) {
            outRe = rRe;
            outIm = rIm;
        }
        return;
    }
    // Negative or fractional n: the principal value |z|^n e^(i n arg z).
    const double módulo = std::pow(std::hypot(a, b), n);
    const double ângulo = n * std::atan2(b, a);
    Atribuir(outRe, módulo * std::cos(ângulo));
    Atribuir(outIm, módulo * std::sin(ângulo));
}

// For example, "4" gives 4, while "2.5" and "1" give nullopt.
std::optional<double> ExpoenteVálido(std::string_view texto) {
    const double n = tk::Val(texto);
    if (!std::isfinite(n) || n < 2 || n != std::floor(n)) return std::nullopt;
    return n;
}

void PassoNewton::calc(double zx, double zy, double n, double& outX, double& outY) {
    // The z^(n-1) call below writes into the same two fields as this one. If either of its parts
    // fails, that part keeps the value it had from z^n.
    PotênciaComplexos(zx, zy, n, PotênciaReal, PotênciaImag);
    Atribuir(NumeradorReal, (n - 1) * PotênciaReal + 1);
    Atribuir(NumeradorImag, (n - 1) * PotênciaImag);
    PotênciaComplexos(zx, zy, n - 1, PotênciaReal, PotênciaImag);
    Atribuir(DenominadorReal, n * PotênciaReal);
    Atribuir(DenominadorImag, n * PotênciaImag);
    // Every zero part of the denominator becomes 0.001 here. For n = 3 at z = 1, the numerator is
    // (3, 0) and the denominator becomes (3, 0.001), so the step gives about (0.9999999,
    // -0.000333) rather than exactly 1.
    DivisãoComplexos(NumeradorReal, NumeradorImag, DenominadorReal, DenominadorImag, outX, outY);
}

void InícioNormal(EstadoDesenho& e, double x, double y) {
    e.zx = x;
    e.zy = y;
}

void InícioInversão(EstadoDesenho& e, double x, double y, const Inversão& inv) {
    // s is the squared distance from the centre. For K = 1, centre (0, 0) and point (2, 0), s = 4
    // and z = (0.5, 0).
    Atribuir(e.s, (x - inv.X0) * (x - inv.X0) + (y - inv.Y0) * (y - inv.Y0));
    // At the centre s is 0: both quotients fail and z stays as it was.
    Atribuir(e.zx, inv.K * (x - inv.X0) / e.s);
    Atribuir(e.zy, inv.K * (y - inv.Y0) / e.s);
}

int ContarPassos(PassoNewton& p, EstadoDesenho& e, double n) {
    int j = 0;
    // The loop is a do-while, so at least one step always runs and the count lies between 1 and
    // MáximoPassos. Starting at z = 1 with n = 3, the first change is about (1e-7, 0.000333), so
    // the function returns 1.
    do {
        p.calc(e.zx, e.zy, n, p.NovoX, p.NovoY);
        Atribuir(e.Δx, e.zx - p.NovoX);
        Atribuir(e.Δy, e.zy - p.NovoY);
        e.zx = p.NovoX;
        e.zy = p.NovoY;
        ++j;
    } while (
        !((std::abs(e.Δx) <= Tolerância && std::abs(e.Δy) <= Tolerância) || j == MáximoPassos));
    return j;
}

int PassosNoPonto(PassoNewton& p, EstadoDesenho& e, double x, double y, double n,
                  const Inversão* inv) {
    // A null inv selects the plain start value.
    if (inv)
        InícioInversão(e, x, y, *inv);
    else
        InícioNormal(e, x, y);
    return ContarPassos(p, e, n);
}

// The window indexes its option buttons by enum value, so these entries must stay in the enum's
// order.
const std::array<OpçãoCor, 20> OpçõesCor = {{
    {"CorFogo", "Fogo", ModoCor::CorFogo},
    {"CorAzul", "Azul", ModoCor::CorAzul},
    {"CorVermelho", "Vermelho", ModoCor::CorVermelho},
    {"CorRoxo", "Roxo", ModoCor::CorRoxo},
    {"CorMulticor", "Multicor", ModoCor::CorMulticor},
    {"CorFogo1", "Fogo 1", ModoCor::CorFogo1},
    {"CorAzul1", "Azul 1", ModoCor::CorAzul1},
    {"CorVermelho1", "Vermelho 1", ModoCor::CorVermelho1},
    {"CorRoxo1", "Roxo 1", ModoCor::CorRoxo1},
    {"CorMulticolor1", "Multicolor 1", ModoCor::CorMulticolor1},
    {"CorFogo2", "Fogo2", ModoCor::CorFogo2},
    {"CorAzul2", "Azul 2", ModoCor::CorAzul2},
    {"CorVermelho2", "Vermelho 2", ModoCor::CorVermelho2},
    {"CorRoxo2", "Roxo 2", ModoCor::CorRoxo2},
    {"CorMulticolor2", "Multicolor 2", ModoCor::CorMulticolor2},
    {"Cor1", "Cor 1", ModoCor::Cor1},
    {"Cor2", "Cor 2", ModoCor::Cor2},
    {"Cor3", "Cor 3", ModoCor::Cor3},
    {"Cor4", "Cor 4", ModoCor::Cor4},
    {"Cor5", "Cor 5", ModoCor::Cor5},
}};

Esquema EsquemaDoModo(ModoCor m) {
    switch (m) {
        case ModoCor::CorFogo:
        case ModoCor::CorFogo1:
        case ModoCor::CorFogo2:
            return Esquema::Fogo;
        case ModoCor::CorAzul:
        case ModoCor::CorAzul1:
        case ModoCor::CorAzul2:
            return Esquema::Azul;
        case ModoCor::CorVermelho:
        case ModoCor::CorVermelho1:
        case ModoCor::CorVermelho2:
            return Esquema::Vermelho;
        case ModoCor::CorRoxo:
        case ModoCor::CorRoxo1:
        case ModoCor::CorRoxo2:
            return Esquema::Roxo;
        case ModoCor::CorMulticor:
        case ModoCor::CorMulticolor1:
        case ModoCor::CorMulticolor2:
            return Esquema::Multicor;
        // This covers Cor1 to Cor5, which read no table.
        default:
            return Esquema::Nenhum;
    }
}

int DesvioDoModo(ModoCor m) {
    switch (m) {
        case ModoCor::CorFogo1:
        case ModoCor::CorAzul1:
        case ModoCor::CorVermelho1:
        case ModoCor::CorRoxo1:
        case ModoCor::CorMulticolor1:
            // This offset reaches the table only through LinhaNewton, together with the step
            // count.
            return 20;
        case ModoCor::CorFogo2:
        case ModoCor::CorAzul2:
        case ModoCor::CorVermelho2:
        case ModoCor::CorRoxo2:
        case ModoCor::CorMulticolor2:
            return 40;
        default:
            return 0;
    }
}

void EncherTabela(Esquema e, TabelaCores& t) {
    switch (e) {
        case Esquema::Azul:
            PaletaAzul(t);
            break;
        case Esquema::Fogo:
            PaletaFogo(t);
            break;
        case Esquema::Vermelho:
            PaletaVermelho(t);
            break;
        case Esquema::Multicor:
            PaletaMulticor(t);
            break;
        case Esquema::Roxo:
            PaletaRoxo(t);
            break;
        // The table is left as it was; the Cor1 to Cor5 modes never read it.
        case Esquema::Nenhum:
            break;
    }
}

CorRGB CorDoPonto(ModoCor m, int k, const TabelaCores& t) {
    // The step count is widened to 64 bits before multiplying. Each part lies in 0 to 254; for
    // Cor1 with k = 10 that gives RGB(45, 100, 245).
    const long long j = k;
    switch (m) {
        case ModoCor::Cor1:
            return RGB(Resto(30 * j, 255), Resto(10 * j, 255), Resto(50 * j, 255));
        case ModoCor::Cor2:
            return RGB(Resto(20 * j, 255), Resto(20 * j, 255), Resto(20 * j, 255));
        case ModoCor::Cor3:
            return RGB(Resto(100 * j, 255), Resto(150 * j, 255), Resto(200 * j, 255));
        case ModoCor::Cor4:
            return RGB(Resto(50 * j, 255), Resto(100 * j, 255), Resto(150 * j, 255));
        case ModoCor::Cor5:
            // This cycles through the sixteen colours; k = 20 picks Cores16[4].
            return Cores16[Resto(j, 16)];
        default:
            return CorDaLinha(t, LinhaNewton(k, DesvioDoModo(m)));
    }
}

std::vector<CorRGB> CalcularDesenho(const Desenho& d) {
    if (d.W < 1 || d.H < 1) return {};
    // A scan of W steps across visits up to W + 1 columns and H + 1 rows, so the buffer gets one
    // extra of each.
    const int largura = d.W + 1, altura = d.H + 1;
    std::vector<CorRGB> cores(static_cast<size_t>(largura) * altura, d.fundo);
    TabelaCores tabela{};
    EncherTabela(EsquemaDoModo(d.modo), tabela);
    PassoNewton passo;
    EstadoDesenho estado;
    // The step record and the state are created once and shared by every point of this drawing, as
    // in the window. The column callback always returns true, so this scan never stops early.
    VarrerÁrea(
        d.limites, d.W, d.H,
        [&](double x, double y, int coluna, int i) {
            const int k = PassosNoPonto(passo, estado, x, y, d.n, d.inversão);
            // Index i = 0 is the bottom point (y = Ymín) and lands on row H; the check drops any
            // index past H.
            const int linha = d.H - i;
            if (coluna < largura && linha >= 0)
                cores[static_cast<size_t>(linha) * largura + coluna] =
                    CorDoPonto(d.modo, k, tabela);
        },
        [] { return true; });
    return cores;
}

}  // namespace newton
