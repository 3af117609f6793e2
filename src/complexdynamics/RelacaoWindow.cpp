/*
 * Builds and drives the Mandelbrot/Julia window. ConstruirControlos lays out the three kept
 * pictures, the hidden live views placed exactly over them and the clean copy Picture7; Form_Load
 * sets their sizes, the default colours and the drawn flag. DesenharMandelbrot_Click paints
 * Picture1, Picture4 and Picture7 column by column from escape counts, then gives Picture1 and
 * Picture7 the complex window, so that a click arrives in complex coordinates and is written to
 * Label4 and Label5 as c. Both Julia drawings first pass PodeDesenharJulia and then read c back
 * from those labels. While a drawing runs its live view is shown, and the kept picture is shown
 * again at the end.
 */
#include "complexdynamics/RelacaoWindow.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <vector>

#include "complexdynamics/EscapeTime.h"
#include "complexdynamics/Julia.h"
#include "palettes/Cores.h"
#include "plotwindow/ControlosDesenho.h"
#include "toolkit/Mensagens.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Programa.h"
#include "toolkit/Twips.h"
#include "toolkit/core/Numeros.h"

namespace {

// Title of the two messages that PodeDesenharJulia can show.
const QString TítuloMensagens = QStringLiteral("Órbitas");

// The Mandelbrot picture's window and the Julia pictures' square.
constexpr double MandelXMín = -1.6, MandelXMáx = 0.6, MandelYMín = -1.3, MandelYMáx = 1.3;
// The same square is used on both axes: the escape-time drawing maps it through its grid, and the
// inverse drawing through Scale.
constexpr double JuliaMín = -1.7, JuliaMáx = 1.7;

// ---------------------------------------------------------------- controls

// A picture's title, centred over the drawing area.
QLabel* TítuloImagem(QWidget* pai, const char* nome, const char* texto, int left, int top,
                     int width) {
    QLabel* l = plot::NovoRótulo(pai, nome, texto, left, top, width, 300);
    plot::Fonte(l, "Comic Sans MS", 9.75, true);
    // The label is as wide as its picture, so horizontal centring puts the title over the middle
    // of the drawing.
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

// A cell that shows one part of c: light grey, framed, centred.
QLabel* Célula(QWidget* pai, const char* nome, int left, int top) {
    QLabel* l = plot::NovoRótuloComBorda(pai, nome, "", left, top, 855, 255);
    // Without auto-fill, Qt does not paint the palette's Window colour behind a label, so the grey
    // set below would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    l->setPalette(p);
    return l;
}

// ---------------------------------------------------------------- drawing

// The drawings do not yield, so nothing repaints a live view by itself while
// they run: this repaints it now and then, straight from the drawing.
class VistaViva {
  public:
    // The clock starts at construction, so the first repaint comes no earlier than one interval
    // into the drawing.
    explicit VistaViva(tk::PictureBox& vista) : vista_(vista) { relógio_.start(); }
    void Talvez() {
        // With IntervaloVistas at 20, calls at 5 ms and 12 ms return at once; a call at 21 ms
        // repaints and restarts the clock.
        if (relógio_.elapsed() < Form4::IntervaloVistas) return;
        // Repaint rather than update: an update only queues a paint event, and the busy drawing
        // never lets that event run.
        vista_.repaint();
        relógio_.restart();
    }

  private:
    tk::PictureBox& vista_;
    QElapsedTimer relógio_;
};

// A point of a drawing in pixel units: the fast path for a one-pixel pen,
// the area's own pen width otherwise.
inline void Marcar(tk::PictureBox& p, int x, int y, CorRGB cor) {
    if (p.DrawWidth() <= 1)
        p.Ponto(x, y, cor);
    else
        p.PSet(x, y, cor);
}

QString Texto(double x) {
    return QString::fromStdString(tk::TextoNúmero(x));
}

}  // namespace

// ---------------------------------------------------------------- design

Form4::Form4() : shell::JanelaTopico(NomeJanela), Serviços(*this, campos_, plot::ConfigRelação) {}

void Form4::ConstruirControlos(QWidget& área) {
    using plot::Ícone;
    QLabel* título = plot::NovoRótulo(&área, "Label13", "RELAÇÃO MANDELBROT / JULIA", 7260, 120);
    plot::Fonte(título, "Comic Sans MS", 18, true);
    plot::CorTexto(título, RGB(255, 0, 0));
    título->adjustSize();

    TítuloImagem(&área, "Label1", "Conjunto de Mandelbrot", 0, 0, 5055);
    TítuloImagem(&área, "Label2", "Conjunto de Julia - iteração normal", 1560, 5340, 5000);
    TítuloImagem(&área, "Label3", "Conjunto de Julia - iteração inversa", 8640, 5340, 5000);

    // Each kept picture before its live view, so that the view lies over it.
    auto pintura = [&](const char* nome, bool persistente, int left, int top) {
        auto* p = new tk::PictureBox(&área, QString::fromUtf8(nome));
        tk::Colocar(p, left, top, 5000, 5000);
        // Kept pictures hold what is drawn on them; the live views do not keep their drawing,
        // because they are hidden again when it ends.
        p->AutoRedraw(persistente);
        p->ScaleMode(tk::EscalaPixels);
        return p;
    };
    Picture1 = pintura("Picture1", true, 60, 300);
    Picture4 = pintura("Picture4", false, 60, 300);
    // Picture7 shares Picture1's place but is hidden from the start. It serves only as the image
    // source for restoring a pick.
    Picture7 = pintura("Picture7", true, 60, 300);
    Picture2 = pintura("Picture2", true, 1560, 5640);
    Picture5 = pintura("Picture5", false, 1560, 5640);
    Picture3 = pintura("Picture3", true, 8640, 5640);
    Picture6 = pintura("Picture6", false, 8640, 5640);
    // Only Picture1, Picture2 and Picture3 are visible at first.
    for (tk::PictureBox* p : {Picture4.data(), Picture5.data(), Picture6.data(), Picture7.data()})
        p->hide();
    QObject::connect(Picture1, &tk::PictureBox::MouseDown, Picture1,
                     [this](int b, int s, double x, double y) {
                         // The area reports double coordinates but the handler takes float, so a
                         // picked c carries single precision before it is rounded to three
                         // decimals.
                         Picture1_MouseDown(b, s, static_cast<float>(x), static_cast<float>(y));
                     });

    auto ligar = [this](QToolButton* b, void (Form4::*handler)()) {
        // The button is the connection's context, so Qt drops the connection when the button is
        // destroyed.
        QObject::connect(b, &QToolButton::clicked, b, [this, handler] { (this->*handler)(); });
    };
    auto botão = [&](QWidget* pai, const char* nome, const char* legenda, Ícone ícone, int left,
                     int top, void (Form4::*handler)(), const char* dica = nullptr) {
        ligar(plot::NovoBotão(pai, nome, legenda, ícone, left, top, 675, 675, dica), handler);
    };
    const char* dicaCopiar = "Copiar o gráfico da segunda derivada.";

    QGroupBox* f1 =
        plot::NovaMoldura(&área, "Frame1", "Conjunto de Mandelbrot", 5700, 1080, 2655, 3495);
    botão(f1, "DesenharMandelbrot", "Desenhar", Ícone::Desenhar, 360, 420,
          &Form4::DesenharMandelbrot_Click);
    botão(f1, "CopiarMandelbrot", "Copiar", Ícone::Copiar, 1620, 420,
          &Form4::CopiarMandelbrot_Click, dicaCopiar);
    botão(f1, "Command8", "Cor int", Ícone::Cor, 360, 1440, &Form4::Command8_Click);
    // Label6 shows CommonDialog1's colour, which is used for points whose count reached the limit.
    // Label8 shows CommonDialog2's colour, which is used for all other points.
    Label6 = plot::NovaAmostra(f1, "Label6", Cores16[9], 1500, 1680, 855, 255);
    botão(f1, "Command9", "Cor ext", Ícone::Cor, 360, 2520, &Form4::Command9_Click);
    Label8 = plot::NovaAmostra(f1, "Label8", Cores16[15], 1500, 2760, 855, 255);

    QGroupBox* f5 =
        plot::NovaMoldura(&área, "Frame5", "Conjunto de Julia (N)", 8940, 1080, 2655, 3495);
    botão(f5, "DesenharJuliaIteraçãoNormal", "Desenhar", Ícone::Desenhar, 360, 420,
          &Form4::DesenharJuliaIteraçãoNormal_Click);
    botão(f5, "CopiarJuliaNormal", "Copiar", Ícone::Copiar, 1620, 420,
          &Form4::CopiarJuliaNormal_Click, dicaCopiar);
    botão(f5, "Command1", "Cor int", Ícone::Cor, 360, 1440, &Form4::Command1_Click);
    // The Julia swatches follow the same pairing: Label11 shows CommonDialog3 (interior) and
    // Label12 shows CommonDialog4 (exterior). The inverse drawing uses only CommonDialog3.
    Label11 = plot::NovaAmostra(f5, "Label11", Cores16[9], 1500, 1680, 855, 255);
    botão(f5, "Command2", "Cor ext", Ícone::Cor, 360, 2520, &Form4::Command2_Click);
    Label12 = plot::NovaAmostra(f5, "Label12", Cores16[15], 1500, 2760, 855, 255);

    QGroupBox* f4 =
        plot::NovaMoldura(&área, "Frame4", "Conjunto de Julia (I)", 12180, 1080, 2655, 1335);
    botão(f4, "DesenharJuliaIteraçãoInversa", "Desenhar", Ícone::Desenhar, 360, 420,
          &Form4::DesenharJuliaIteraçãoInversa_Click);
    botão(f4, "CopiarJuliaInversa", "Copiar", Ícone::Copiar, 1680, 420,
          &Form4::CopiarJuliaInversa_Click, dicaCopiar);

    QGroupBox* f3 = plot::NovaMoldura(&área, "Frame3", "Número complexo", 12180, 3600, 2715, 975);
    plot::NovoRótulo(f3, "Label7", "z =", 120, 480);
    // Label4 and Label5 start out empty and are filled only by a click on Picture1;
    // PodeDesenharJulia treats an empty Label4 as "no pick yet".
    Label4 = Célula(f3, "Label4", 480, 480);
    plot::NovoRótulo(f3, "Label10", "+", 1380, 480);
    Label5 = Célula(f3, "Label5", 1560, 480);
    plot::NovoRótulo(f3, "Label9", "i", 2520, 480);

    // The dialogs hold the four colours. 1 and 2 are the Mandelbrot interior and exterior; 3 and 4
    // are the Julia interior and exterior.
    CommonDialog1 = new tk::CommonDialog(&área, "CommonDialog1");
    CommonDialog2 = new tk::CommonDialog(&área, "CommonDialog2");
    CommonDialog3 = new tk::CommonDialog(&área, "CommonDialog3");
    CommonDialog4 = new tk::CommonDialog(&área, "CommonDialog4");
    Serviços.Ligar({.Picture1 = Picture1});
}

void Form4::Form_Load() {
    tk::Colocar(Picture1, 60, 300, 5000, 5000);
    tk::Colocar(Picture4, 60, 300, 5000, 5000);
    // Picture7 is only resized and not placed, because it is never shown.
    Picture7->resize(tk::Px(5000), tk::Px(5000));
    tk::Colocar(Picture2, 1560, 5640, 5000, 5000);
    tk::Colocar(Picture5, 1560, 5640, 5000, 5000);
    tk::Colocar(Picture3, 8640, 5640, 5000, 5000);
    tk::Colocar(Picture6, 8640, 5640, 5000, 5000);

    // Each load brings the colours and swatches back to the defaults used at construction.
    CommonDialog1->Color = Cores16[9];
    CommonDialog2->Color = Cores16[15];
    CommonDialog3->Color = Cores16[9];
    CommonDialog4->Color = Cores16[15];
    plot::PintarAmostra(Label6, Cores16[9]);
    plot::PintarAmostra(Label8, Cores16[15]);
    plot::PintarAmostra(Label11, Cores16[9]);
    plot::PintarAmostra(Label12, Cores16[15]);

    // After a reload the Julia drawings refuse to run until a new Mandelbrot picture is drawn.
    MandelbrotDesenhado = tk::False;
}

// ---------------------------------------------------------------- Mandelbrot picture

void Form4::DesenharMandelbrot_Click() {
    // Picture1 keeps its last drawing hidden underneath while the live view shows the new one
    // growing.
    Picture4->show();
    Picture1->hide();

    // A finished drawing leaves Picture1 and Picture7 in the complex scale, so pixel units must be
    // restored before the loop indexes them by pixel.
    for (tk::PictureBox* p : {Picture1.data(), Picture4.data(), Picture7.data()})
        p->ScaleMode(tk::EscalaPixels);
    const double W = Picture1->ScaleWidth();
    const int H = static_cast<int>(tk::Arredondar(Picture1->ScaleHeight()));

    tk::Ampulheta(true);
    Picture4->AutoRedraw(false);
    Picture1->AutoRedraw(true);

    // Every pixel is painted again, so the pictures are not emptied first.
    // The pen width a pick leaves on Picture1 stays: its points are then
    // 3 x 3 pixels, while the live view and the clean copy get single pixels.
    const dinamica::Grelha grelha(MandelXMín, MandelXMáx, MandelYMín, MandelYMáx, W, H);
    const int limite = dinamica::LimiteMandelRelação;
    std::vector<int> contagens(static_cast<size_t>(grelha.ÚltimaLinha()) + 1);
    VistaViva vista(*Picture4);
    for (int x = 0; x <= grelha.ÚltimaColuna(); ++x) {
        // Fills contagens with the escape count of every row of column x.
        dinamica::ColunaMandelbrot(dinamica::VarianteMandel::Normal, grelha, x, limite, contagens);
        for (int y = 0; y <= grelha.ÚltimaLinha(); ++y) {
            // A count equal to the limit means the point never escaped within the limit, so it
            // gets the interior colour.
            const CorRGB cor = contagens[static_cast<size_t>(y)] == limite ? CommonDialog1->Color
                                                                           : CommonDialog2->Color;
            // Grid rows count upward and pixel rows count downward; with H = 333, grid row 0 is
            // drawn at pixel row 333 and row 333 at pixel row 0.
            Marcar(*Picture1, x, H - y, cor);
            Picture4->Ponto(x, H - y, cor);
            Picture7->Ponto(x, H - y, cor);
        }
        vista.Talvez();
    }

    tk::Ampulheta(false);
    Picture4->hide();
    Picture1->show();
    // Scale takes left, top, right and bottom, so y grows upward. A click then gives c directly:
    // the upper-left corner reads as -1.6 + 1.3i.
    Picture1->Scale(MandelXMín, MandelYMáx, MandelXMáx, MandelYMín);
    // Picture7 gets the same window so that, in Picture1_MouseDown, pasting its image at
    // (MandelXMín, MandelYMáx) lands on the top-left corner.
    Picture7->Scale(MandelXMín, MandelYMáx, MandelXMáx, MandelYMín);
    MandelbrotDesenhado = tk::True;
}

// ---------------------------------------------------------------- pick of c

void Form4::Picture1_MouseDown(int, int, float X, float Y) {
    // The clean picture goes back over the mark of an earlier pick.
    Picture1->PaintPicture(Picture7->Image(), MandelXMín, MandelYMáx);
    // This pen width stays on Picture1 after the pick.
    Picture1->DrawWidth(3);
    Picture1->PSet(X, Y, Cores16[12]);
    // For example, X = -0.74561 is shown as -0.746. The Julia drawings parse these texts back, so
    // they use the rounded c.
    Label4->setText(Texto(tk::ArredondarCasas(X, 3)));
    Label5->setText(Texto(tk::ArredondarCasas(Y, 3)));
}

// ---------------------------------------------------------------- Julia pictures

bool Form4::PodeDesenharJulia() {
    if (!MandelbrotDesenhado) {
        tk::MsgBox(QStringLiteral("Desenhe primeiro o conjunto de Mandelbrot.\r\n\r\n"
                                  "Seguidamente marque um ponto sobre o conjunto.     "),
                   tk::Ícone::Informação, TítuloMensagens);
        return false;
    }
    // The labels are set only by a click, so blank text means no point has been picked.
    if (Label4->text().trimmed().isEmpty()) {
        tk::MsgBox(QStringLiteral("Faça click sobre o conjunto de Mandelbrt para ser indicado o "
                                  "número complexo.     "),
                   tk::Ícone::Informação, TítuloMensagens);
        return false;
    }
    return true;
}

void Form4::DesenharJuliaIteraçãoNormal_Click() {
    if (!PodeDesenharJulia()) return;

    Picture2->hide();
    Picture5->show();
    // The previous Julia picture is removed from both areas before the new one is drawn.
    Picture2->Picture(QImage());
    Picture5->Picture(QImage());
    tk::Ampulheta(true);
    Picture2->ScaleMode(tk::EscalaPixels);
    Picture5->ScaleMode(tk::EscalaPixels);
    Picture2->AutoRedraw(true);
    Picture5->AutoRedraw(false);

    const double W = Picture2->ScaleWidth();
    const int H = static_cast<int>(tk::Arredondar(Picture2->ScaleHeight()));
    // c is parsed from the label texts with tk::Val, so it is the three-decimal value that the
    // pick displayed.
    const double cr = tk::Val(Label4->text().toStdString());
    const double ci = tk::Val(Label5->text().toStdString());
    const int limite = dinamica::LimiteJuliaRelação;

    const dinamica::Grelha grelha(JuliaMín, JuliaMáx, JuliaMín, JuliaMáx, W, H);
    std::vector<int> contagens(static_cast<size_t>(grelha.ÚltimaLinha()) + 1);
    VistaViva vista(*Picture5);
    for (int x = 0; x <= grelha.ÚltimaColuna(); ++x) {
        // Fills contagens with the escape count of every row of column x, for the point c.
        dinamica::ColunaJulia(grelha, x, cr, ci, limite, contagens);
        for (int y = 0; y <= grelha.ÚltimaLinha(); ++y) {
            const CorRGB cor = contagens[static_cast<size_t>(y)] == limite ? CommonDialog3->Color
                                                                           : CommonDialog4->Color;
            // Picture2's pen width is never changed here, so Marcar normally takes its one-pixel
            // path.
            Marcar(*Picture2, x, H - y, cor);
            Picture5->Ponto(x, H - y, cor);
        }
        vista.Talvez();
    }

    tk::Ampulheta(false);
    Picture2->show();
    Picture5->hide();
}

void Form4::DesenharJuliaIteraçãoInversa_Click() {
    if (!PodeDesenharJulia()) return;

    Picture3->hide();
    Picture6->show();
    tk::Ampulheta(true);
    Picture3->Picture(QImage());
    Picture6->Picture(QImage());
    Picture3->ScaleMode(tk::EscalaPixels);
    Picture6->ScaleMode(tk::EscalaPixels);
    Picture3->AutoRedraw(true);
    Picture6->AutoRedraw(false);
    // With this window, each point of the backward orbit is plotted at its own complex value.
    Picture3->Scale(JuliaMín, JuliaMáx, JuliaMáx, JuliaMín);
    Picture6->Scale(JuliaMín, JuliaMáx, JuliaMáx, JuliaMín);

    const double cr = tk::Val(Label4->text().toStdString());
    const double ci = tk::Val(Label5->text().toStdString());

    // The backward orbit from 1 + i, its branches drawn from the program's
    // random source; the first positions, still on their way to the set, are
    // not plotted.
    PontosMarcados = 0;
    VistaViva vista(*Picture6);
    dinamica::OrbitaInversa(cr, ci, dinamica::ÚltimoPassoRelação, dinamica::OmitidosRelação,
                            [&](double zr, double zi) {
                                const CorRGB cor = CommonDialog3->Color;
                                Picture3->PSet(zr, zi, cor);
                                Picture6->PSet(zr, zi, cor);
                                // The clock is consulted only every 1024 points; for example, the
                                // 2048th point checks it, while the 2049th does not.
                                if (++PontosMarcados % 1024 == 0) vista.Talvez();
                            });

    tk::Ampulheta(false);
    Picture3->show();
    Picture6->hide();
}
