#include "complexdynamics/RelacaoWindow.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <initializer_list>
#include <span>
#include <vector>

#include "complexdynamics/EscapeTime.h"
#include "complexdynamics/Julia.h"
#include "palettes/Cores.h"
#include "toolkit/Mensagens.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Programa.h"
#include "toolkit/Twips.h"
#include "toolkit/core/Numeros.h"

namespace {

const QString TítuloMensagens = QStringLiteral("Órbitas");
const CorRGB AzulTexto = RGB(0, 0, 255);

// The Mandelbrot picture's window and the Julia pictures' square.
constexpr double MandelXMín = -1.6, MandelXMáx = 0.6, MandelYMín = -1.3, MandelYMáx = 1.3;
constexpr double JuliaMín = -1.7, JuliaMáx = 1.7;

// ---------------------------------------------------------------- controls

void Fonte(QWidget* w, const char* família, double pontos, bool negrito) {
    QFont f(QString::fromUtf8(família));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    w->setFont(f);
}

void CorTexto(QWidget* w, CorRGB cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(Vermelho(cor), Verde(cor), Azul(cor)));
    w->setPalette(p);
}

QLabel* Rótulo(QWidget* pai, const char* nome, const char* texto, int left, int top) {
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    l->setObjectName(QString::fromUtf8(nome));
    l->move(tk::Px(left), tk::Px(top));
    Fonte(l, "MS Sans Serif", 8.25, false);
    CorTexto(l, AzulTexto);
    l->adjustSize();
    return l;
}

// A picture title above a drawing area: centred over the given width.
QLabel* TítuloImagem(QWidget* pai, const char* nome, const char* texto, int left, int top,
                     int width) {
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    l->setObjectName(QString::fromUtf8(nome));
    Fonte(l, "Comic Sans MS", 9.75, true);
    CorTexto(l, AzulTexto);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tk::Colocar(l, left, top, width, 300);
    return l;
}

// A bordered label that shows a colour.
QLabel* Amostra(QWidget* pai, const char* nome, int left, int top) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromUtf8(nome));
    tk::Colocar(l, left, top, 855, 255);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAutoFillBackground(true);
    return l;
}

void PintarAmostra(QLabel* l, CorRGB cor) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(Vermelho(cor), Verde(cor), Azul(cor)));
    l->setPalette(p);
}

// A cell that shows one part of c: light grey, framed, centred.
QLabel* Célula(QWidget* pai, const char* nome, int left, int top) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromUtf8(nome));
    tk::Colocar(l, left, top, 855, 255);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(p);
    Fonte(l, "MS Sans Serif", 8.25, false);
    return l;
}

QGroupBox* Moldura(QWidget* pai, const char* nome, const char* legenda, int left, int top,
                   int width, int height) {
    auto* g = new QGroupBox(QString::fromUtf8(legenda), pai);
    g->setObjectName(QString::fromUtf8(nome));
    tk::Colocar(g, left, top, width, height);
    Fonte(g, "MS Sans Serif", 8.25, true);
    CorTexto(g, AzulTexto);
    return g;
}

// ---------------------------------------------------------------- button pictures

enum class Figura { Mandelbrot, Julia, Nuvem, Copiar, Cor };

QPixmap Imagem(Figura qual) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    switch (qual) {
        case Figura::Mandelbrot:
        case Figura::Julia: {
            // A small picture of the set, drawn with the shared loops.
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x) {
                    int n, limite = 30;
                    if (qual == Figura::Mandelbrot) {
                        n = dinamica::ContagemMandelbrot(dinamica::VarianteMandel::Normal,
                                                         -2.1 + x * 2.8 / 23, 1.3 - y * 2.6 / 23,
                                                         limite);
                    } else {
                        n = dinamica::ContagemJulia(-1.6 + x * 3.2 / 23, 1.6 - y * 3.2 / 23, -0.12,
                                                    0.75, limite);
                    }
                    if (n == limite)
                        p.setPen(QColor(0, 0, 255));
                    else if (n > 3)
                        p.setPen(QColor(128, 200, 255));
                    else
                        continue;
                    p.drawPoint(x, y);
                }
            break;
        }
        case Figura::Nuvem: {
            // A few hundred points of the backward orbit of c = -1.
            p.setPen(QColor(0, 0, 255));
            double zr = 1, zi = 1;
            unsigned semente = 12345;
            for (int i = 0; i < 600; ++i) {
                semente = semente * 1103515245u + 12345u;
                dinamica::PassoInverso(zr, zi, -1.0, 0.0, ((semente >> 16) & 0x7FFF) / 32768.0f);
                if (i > 20) p.drawPoint(QPointF(12 + zr * 6.5, 12 - zi * 6.5));
            }
            break;
        }
        case Figura::Copiar: {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3.5, 2.5, 11, 14));
            p.setBrush(QColor(255, 255, 200));
            p.drawRect(QRectF(9.5, 7.5, 11, 14));
            p.setPen(QPen(QColor(0, 0, 128), 1));
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(11.5, 11 + 3 * i), QPointF(18.5, 11 + 3 * i));
            break;
        }
        case Figura::Cor: {
            // A palette of four colours.
            const QColor cores[] = {QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255),
                                    QColor(255, 255, 0)};
            p.setPen(QPen(Qt::black, 1));
            for (int i = 0; i < 4; ++i) {
                p.setBrush(cores[i]);
                p.drawRect(2 + (i % 2) * 10, 2 + (i / 2) * 10, 9, 9);
            }
            break;
        }
    }
    return pm;
}

// A button with a small picture above its caption in MS Serif 6.
QToolButton* BotãoImagem(QWidget* pai, const char* nome, const char* legenda, Figura figura,
                         int left, int top) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromUtf8(nome));
    b->setText(QString::fromUtf8(legenda));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(QIcon(Imagem(figura)));
    b->setIconSize(QSize(24, 24));
    Fonte(b, "MS Serif", 6, false);
    tk::Colocar(b, left, top, 675, 675);
    return b;
}

// ---------------------------------------------------------------- drawing

// The drawings do not yield, so nothing repaints a live view by itself while
// they run: this repaints it now and then, straight from the drawing.
class VistaViva {
  public:
    explicit VistaViva(tk::PictureBox& vista) : vista_(vista) { relógio_.start(); }
    void Talvez() {
        if (relógio_.elapsed() < Form4::IntervaloVistas) return;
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

void Form4::ConstruirControlos(QWidget& área) {
    auto* título = new QLabel(QStringLiteral("RELAÇÃO MANDELBROT / JULIA"), &área);
    título->setObjectName("Label13");
    Fonte(título, "Comic Sans MS", 18, true);
    CorTexto(título, RGB(255, 0, 0));
    título->move(tk::Px(7260), tk::Px(120));
    título->adjustSize();

    TítuloImagem(&área, "Label1", "Conjunto de Mandelbrot", 0, 0, 5055);
    TítuloImagem(&área, "Label2", "Conjunto de Julia - iteração normal", 1560, 5340, 5000);
    TítuloImagem(&área, "Label3", "Conjunto de Julia - iteração inversa", 8640, 5340, 5000);

    // Each kept picture before its live view, so that the view lies over it.
    auto pintura = [&](const char* nome, bool persistente) {
        auto* p = new tk::PictureBox(&área, QString::fromUtf8(nome));
        p->AutoRedraw(persistente);
        p->ScaleMode(tk::EscalaPixels);
        return p;
    };
    Picture1 = pintura("Picture1", true);
    Picture4 = pintura("Picture4", false);
    Picture7 = pintura("Picture7", true);
    Picture2 = pintura("Picture2", true);
    Picture5 = pintura("Picture5", false);
    Picture3 = pintura("Picture3", true);
    Picture6 = pintura("Picture6", false);
    tk::Colocar(Picture1, 60, 300, 5000, 5000);
    tk::Colocar(Picture4, 60, 300, 5000, 5000);
    tk::Colocar(Picture7, 60, 300, 5000, 5000);
    tk::Colocar(Picture2, 1560, 5640, 5000, 5000);
    tk::Colocar(Picture5, 1560, 5640, 5000, 5000);
    tk::Colocar(Picture3, 8640, 5640, 5000, 5000);
    tk::Colocar(Picture6, 8640, 5640, 5000, 5000);
    for (tk::PictureBox* vista : {Picture4.data(), Picture5.data(), Picture6.data()}) vista->hide();
    Picture7->hide();
    QObject::connect(Picture1, &tk::PictureBox::MouseDown, Picture1,
                     [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); });

    auto ligar = [this](QToolButton* b, void (Form4::*handler)()) {
        QObject::connect(b, &QToolButton::clicked, b, [this, handler] { (this->*handler)(); });
        return b;
    };
    auto copiar = [&](QWidget* pai, const char* nome, int left, void (Form4::*handler)()) {
        ligar(BotãoImagem(pai, nome, "Copiar", Figura::Copiar, left, 420), handler)
            ->setToolTip(QStringLiteral("Copiar o gráfico da segunda derivada."));
    };

    QGroupBox* f1 = Moldura(&área, "Frame1", "Conjunto de Mandelbrot", 5700, 1080, 2655, 3495);
    ligar(BotãoImagem(f1, "DesenharMandelbrot", "Desenhar", Figura::Mandelbrot, 360, 420),
          &Form4::DesenharMandelbrot_Click);
    copiar(f1, "CopiarMandelbrot", 1620, &Form4::CopiarMandelbrot_Click);
    ligar(BotãoImagem(f1, "Command8", "Cor int", Figura::Cor, 360, 1440), &Form4::Command8_Click);
    Label6 = Amostra(f1, "Label6", 1500, 1680);
    ligar(BotãoImagem(f1, "Command9", "Cor ext", Figura::Cor, 360, 2520), &Form4::Command9_Click);
    Label8 = Amostra(f1, "Label8", 1500, 2760);

    QGroupBox* f5 = Moldura(&área, "Frame5", "Conjunto de Julia (N)", 8940, 1080, 2655, 3495);
    ligar(BotãoImagem(f5, "DesenharJuliaIteraçãoNormal", "Desenhar", Figura::Julia, 360, 420),
          &Form4::DesenharJuliaIteraçãoNormal_Click);
    copiar(f5, "CopiarJuliaNormal", 1620, &Form4::CopiarJuliaNormal_Click);
    ligar(BotãoImagem(f5, "Command1", "Cor int", Figura::Cor, 360, 1440), &Form4::Command1_Click);
    Label11 = Amostra(f5, "Label11", 1500, 1680);
    ligar(BotãoImagem(f5, "Command2", "Cor ext", Figura::Cor, 360, 2520), &Form4::Command2_Click);
    Label12 = Amostra(f5, "Label12", 1500, 2760);

    QGroupBox* f4 = Moldura(&área, "Frame4", "Conjunto de Julia (I)", 12180, 1080, 2655, 1335);
    ligar(BotãoImagem(f4, "DesenharJuliaIteraçãoInversa", "Desenhar", Figura::Nuvem, 360, 420),
          &Form4::DesenharJuliaIteraçãoInversa_Click);
    copiar(f4, "CopiarJuliaInversa", 1680, &Form4::CopiarJuliaInversa_Click);

    QGroupBox* f3 = Moldura(&área, "Frame3", "Número complexo", 12180, 3600, 2715, 975);
    Rótulo(f3, "Label7", "z =", 120, 480);
    Label4 = Célula(f3, "Label4", 480, 480);
    Rótulo(f3, "Label10", "+", 1380, 480);
    Label5 = Célula(f3, "Label5", 1560, 480);
    Rótulo(f3, "Label9", "i", 2520, 480);

    CommonDialog1 = new tk::CommonDialog(&área, "CommonDialog1");
    CommonDialog2 = new tk::CommonDialog(&área, "CommonDialog2");
    CommonDialog3 = new tk::CommonDialog(&área, "CommonDialog3");
    CommonDialog4 = new tk::CommonDialog(&área, "CommonDialog4");
}

void Form4::Form_Load() {
    tk::Colocar(Picture1, 60, 300, 5000, 5000);
    tk::Colocar(Picture4, 60, 300, 5000, 5000);
    Picture7->resize(tk::Px(5000), tk::Px(5000));
    tk::Colocar(Picture2, 1560, 5640, 5000, 5000);
    tk::Colocar(Picture5, 1560, 5640, 5000, 5000);
    tk::Colocar(Picture3, 8640, 5640, 5000, 5000);
    tk::Colocar(Picture6, 8640, 5640, 5000, 5000);

    CommonDialog1->Color = Cores16[9];
    CommonDialog2->Color = Cores16[15];
    CommonDialog3->Color = Cores16[9];
    CommonDialog4->Color = Cores16[15];
    PintarAmostra(Label6, Cores16[9]);
    PintarAmostra(Label8, Cores16[15]);
    PintarAmostra(Label11, Cores16[9]);
    PintarAmostra(Label12, Cores16[15]);

    MandelbrotDesenhado = tk::False;
}

// ---------------------------------------------------------------- Mandelbrot picture

void Form4::DesenharMandelbrot_Click() {
    Picture4->show();
    Picture1->hide();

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
        dinamica::ColunaMandelbrot(dinamica::VarianteMandel::Normal, grelha, x, limite, contagens);
        for (int y = 0; y <= grelha.ÚltimaLinha(); ++y) {
            const CorRGB cor = contagens[static_cast<size_t>(y)] == limite ? CommonDialog1->Color
                                                                           : CommonDialog2->Color;
            Marcar(*Picture1, x, H - y, cor);
            Picture4->Ponto(x, H - y, cor);
            Picture7->Ponto(x, H - y, cor);
        }
        vista.Talvez();
    }

    tk::Ampulheta(false);
    Picture4->hide();
    Picture1->show();
    Picture1->Scale(MandelXMín, MandelYMáx, MandelXMáx, MandelYMín);
    Picture7->Scale(MandelXMín, MandelYMáx, MandelXMáx, MandelYMín);
    MandelbrotDesenhado = tk::True;
}

// ---------------------------------------------------------------- pick of c

void Form4::Picture1_MouseDown(int, int, double X, double Y) {
    // The clean picture goes back over the mark of an earlier pick.
    Picture1->PaintPicture(Picture7->Image(), MandelXMín, MandelYMáx);
    Picture1->DrawWidth(3);
    Picture1->PSet(X, Y, Cores16[12]);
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
    Picture2->Picture(QImage());
    Picture5->Picture(QImage());
    tk::Ampulheta(true);
    Picture2->ScaleMode(tk::EscalaPixels);
    Picture5->ScaleMode(tk::EscalaPixels);
    Picture2->AutoRedraw(true);
    Picture5->AutoRedraw(false);

    const double W = Picture2->ScaleWidth();
    const int H = static_cast<int>(tk::Arredondar(Picture2->ScaleHeight()));
    const double cr = tk::Val(Label4->text().toStdString());
    const double ci = tk::Val(Label5->text().toStdString());
    const int limite = dinamica::LimiteJuliaRelação;

    const dinamica::Grelha grelha(JuliaMín, JuliaMáx, JuliaMín, JuliaMáx, W, H);
    std::vector<int> contagens(static_cast<size_t>(grelha.ÚltimaLinha()) + 1);
    VistaViva vista(*Picture5);
    for (int x = 0; x <= grelha.ÚltimaColuna(); ++x) {
        dinamica::ColunaJulia(grelha, x, cr, ci, limite, contagens);
        for (int y = 0; y <= grelha.ÚltimaLinha(); ++y) {
            const CorRGB cor = contagens[static_cast<size_t>(y)] == limite ? CommonDialog3->Color
                                                                           : CommonDialog4->Color;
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
                                if (++PontosMarcados % 1024 == 0) vista.Talvez();
                            });

    tk::Ampulheta(false);
    Picture3->show();
    Picture6->hide();
}

// ---------------------------------------------------------------- colours and copies

void Form4::Command8_Click() {}
void Form4::Command9_Click() {}
void Form4::Command1_Click() {}
void Form4::Command2_Click() {}
void Form4::CopiarMandelbrot_Click() {}
void Form4::CopiarJuliaNormal_Click() {}
void Form4::CopiarJuliaInversa_Click() {}
