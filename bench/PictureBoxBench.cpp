// Plotting a full picture into a drawing area, the way the escape-time
// drawings do: 628 x 628 points in pixel units, yielding once per column.
// This must stay well under the cost of computing the picture itself.

#include <benchmark/benchmark.h>

#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Programa.h"
#include "toolkit/Twips.h"

namespace {

// Picture1 stays null until ConstruirDesenho has built the design, so it may only be used after
// the form is shown.
class FormBancada : public tk::Form {
  public:
    FormBancada() : tk::Form("FormBancada") {}
    tk::PictureBox* Picture1 = nullptr;

  protected:
    void ConstruirDesenho(tk::JanelaForm& janela) override {
        janela.resize(700, 700);
        Picture1 = new tk::PictureBox(&janela, "Picture1");
        tk::Colocar(Picture1, 120, 900, 9465, 9465);
    }
};

// One form serves both benchmarks through this function-local static; it is shown only when not
// loaded, so settings a benchmark gives the area remain for the next.
FormBancada& Forma() {
    static FormBancada forma;
    if (!forma.Loaded()) forma.Show();
    return forma;
}

void PontosPorColuna(benchmark::State& state) {
    FormBancada& f = Forma();
    tk::PictureBox& área = *f.Picture1;
    área.ScaleMode(tk::EscalaPixels);
    área.AutoRedraw(true);
    int passagem = 0;
    for (auto _ : state) {
        // A Desenho per pass brackets one drawing; DoEvents yields once per column, and a true
        // result ends the pass early, which the item count does not subtract.
        tk::Desenho desenho(f);
        ++passagem;
        for (int x = 0; x <= 627; ++x) {
            // The blue part changes with each pass, so no pass writes exactly the colours of the
            // one before; the & 255 keeps every part within 0 to 255.
            for (int y = 0; y <= 627; ++y) área.Ponto(x, y, RGB(x & 255, y & 255, passagem & 255));
            if (desenho.DoEvents()) break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 628 * 628);
}
BENCHMARK(PontosPorColuna)->Unit(benchmark::kMillisecond);

void PSetPorColunaComEscala(benchmark::State& state) {
    FormBancada& f = Forma();
    tk::PictureBox& área = *f.Picture1;
    área.AutoRedraw(true);
    área.Scale(-1.6, 1.3, 0.6, -1.3);
    // These steps make the points span the scale's corners: i = 0 gives -1.6 and i = 627 gives
    // -1.6 + 2.2 = 0.6; j = 627 gives 1.3 - 2.6 = -1.3.
    const double dx = 2.2 / 627, dy = 2.6 / 627;
    for (auto _ : state) {
        tk::Desenho desenho(f);
        for (int i = 0; i <= 627; ++i) {
            for (int j = 0; j <= 627; ++j)
                área.PSet(-1.6 + i * dx, 1.3 - j * dy, RGB(i & 255, j & 255, 0));
            if (desenho.DoEvents()) break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 628 * 628);
}
BENCHMARK(PSetPorColunaComEscala)->Unit(benchmark::kMillisecond);

}  // namespace
