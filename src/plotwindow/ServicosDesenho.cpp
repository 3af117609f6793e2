/*
 * Holds the per-window configurations and the services every drawing window shares. A window fills
 * in Controlos each time it builds its design and passes them to Ligar; after that its handlers
 * call these methods. The limits, the flags and the zoom corners live in the window's
 * CamposDesenho, which the services read and write directly. A Desenho counts the drawings under
 * way together with the window generation they started in. Through EmDesenho, a live drawing makes
 * zoom presses and size changes do nothing. The controls are held as QPointers and tested before
 * use, because a modal dialog can outlive the window.
 */
#include "plotwindow/ServicosDesenho.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include "plotwindow/Dimensao.h"
#include "plotwindow/Zoom.h"
#include "toolkit/Clipboard.h"
#include "toolkit/Mensagens.h"
#include "toolkit/Twips.h"
#include "toolkit/core/Numeros.h"

namespace plot {

using Esvaziar = ConfiguraçãoJanela::Esvaziar;

//                                 título, limites, esvaziar, desarma, gémea, +1, limites, zoom
const ConfiguraçãoJanela ConfigMandelbrot = {"Conjunto de Mandelbrot",
                                             &RegrasMandelbrot,
                                             Esvaziar::ImagemVazia,
                                             true,
                                             false,
                                             true,
                                             true,
                                             true};
const ConfiguraçãoJanela ConfigJulia = {
    "Conjuntos de Julia", &RegrasJulia, Esvaziar::ImagemVazia, true, false, true, true, true};
// Newton's "Apagar" leaves GráficoDesenhado set, so its zoom stays armed over an erased area.
const ConfiguraçãoJanela ConfigNewton = {
    "Método de Newton", &RegrasNewton, Esvaziar::ImagemVazia, false, false, true, true, true};
// IFS has no limits reader, and Picture2 is erased and resized with Picture1. It has no zoom.
const ConfiguraçãoJanela ConfigIFS = {
    "Sistemas de função iterada", nullptr, Esvaziar::ImagemVazia, false, true, false, false, false};
// The chaos game draws with the persistent image off: its copy and save take
// what the area shows.
const ConfiguraçãoJanela ConfigJogoCaos = {"Sistemas de função iterada",
                                           nullptr,
                                           Esvaziar::Limpar,
                                           false,
                                           false,
                                           false,
                                           false,
                                           false,
                                           true};
const ConfiguraçãoJanela ConfigTransformações = {
    "Quivanel", nullptr, Esvaziar::Limpar, false, false, false, false, false};
// Attractors read and check their limits, but they have no zoom and a size change keeps the area's
// units.
const ConfiguraçãoJanela ConfigAtractores = {
    "Atractores", &RegrasAtractores, Esvaziar::ImagemVazia, false, false, false, false, false};
const ConfiguraçãoJanela ConfigLSistemas = {
    "Quivanel", nullptr, Esvaziar::Limpar, false, false, false, false, false};
// The relation window uses only the copy and the colour buttons.
const ConfiguraçãoJanela ConfigRelação = {
    "Órbitas", nullptr, Esvaziar::ImagemVazia, false, false, false, false, false};

namespace {

// Guardar sets these again before each showing. The dialog leaves its own flags in Flags, and the
// loop reads cdlOFNExtensionDifferent from there.
constexpr long FlagsGuardar = tk::CommonDialog::cdlOFNOverwritePrompt |
                              tk::CommonDialog::cdlOFNPathMustExist |
                              tk::CommonDialog::cdlOFNLongNames;

// A missing field reads as empty, which the limits reader refuses as blank.
std::string Texto(const QLineEdit* campo) {
    return campo ? campo->text().toStdString() : std::string();
}

void Escrever(QLineEdit* campo, const std::string& texto) {
    if (!campo) return;
    campo->setText(QString::fromStdString(texto));
    // Moving the cursor to the start shows the first digits of a long number.
    campo->setCursorPosition(0);
}

}  // namespace

QString PastaPrograma() {
    return QCoreApplication::applicationDirPath();
}

void PintarAmostra(QLabel* amostra, CorRGB cor) {
    if (!amostra) return;
    // In Qt a QLabel paints its palette's Window colour only with autoFillBackground on.
    amostra->setAutoFillBackground(true);
    QPalette p = amostra->palette();
    p.setColor(QPalette::Window, QColor(Vermelho(cor), Verde(cor), Azul(cor)));
    amostra->setPalette(p);
}

CorRGB CorDaAmostra(const QLabel* amostra) {
    const QColor c = amostra->palette().color(QPalette::Window);
    return RGB(c.red(), c.green(), c.blue());
}

ServiçosDesenho::ServiçosDesenho(tk::Form& janela, CamposDesenho& campos,
                                 const ConfiguraçãoJanela& config)
    : janela_(janela), campos_(campos), config_(config) {}

// The applied sizes start from the bars' values, or DimensãoMáxima without bars. A change refused
// during a drawing returns the bar to these values.
void ServiçosDesenho::Ligar(Controlos controlos) {
    c_ = std::move(controlos);
    arrastando_ = false;
    larguraAplicada_ = c_.HScroll1 ? c_.HScroll1->value() : DimensãoMáxima;
    alturaAplicada_ = c_.VScroll1 ? c_.VScroll1->value() : DimensãoMáxima;
}

// ---------------------------------------------------------------- limits

void ServiçosDesenho::LerLimites(double* iteraçõesMáx) {
    // A window without a reader leaves LimitesVálidos as it was.
    if (!config_.limites) return;
    const EntradaLimites entrada{
        Texto(c_.Xmínimo), Texto(c_.Xmáximo), Texto(c_.Ymínimo),
        Texto(c_.Ymáximo), Texto(c_.Extra),   c_.IteraçãoInversa && c_.IteraçãoInversa->isChecked(),
    };
    // campos_ is passed as its LimitesJanela base, so the reader writes straight into the window's
    // limits, even when the reading is refused.
    const ResultadoLimites r = plot::LerLimites(*config_.limites, entrada, campos_, iteraçõesMáx);
    campos_.LimitesVálidos = r.válidos ? tk::True : tk::False;
    if (r.aviso)
        tk::MsgBox(QString::fromStdString(r.aviso->texto), tk::Ícone::Informação,
                   QString::fromStdString(r.aviso->título));
    // The pointer returns to the arrow only when the rules ask it to, after an order message.
    if (r.ponteiroNormal) tk::Ampulheta(false);
}

void ServiçosDesenho::LimitesDosCampos() {
    const QLineEdit* campos[4] = {c_.Xmínimo, c_.Xmáximo, c_.Ymínimo, c_.Ymáximo};
    double* destinos[4] = {&campos_.LimiteXmín, &campos_.LimiteXmáx, &campos_.LimiteYmín,
                           &campos_.LimiteYmáx};
    for (int i = 0; i < 4; ++i) {
        // This is a plain numeric reading without the evaluator; it is rounded by the window's
        // precision only where a reader exists.
        const double v = tk::Val(Texto(campos[i]));
        *destinos[i] = config_.limites ? NaPrecisão(*config_.limites, i, v) : v;
    }
}

bool ServiçosDesenho::SistemaDosLimites() {
    if (!c_.Picture1) return false;
    // Ymáx at the top and Ymín at the bottom make y grow upward. The result is whatever Scale
    // returns.
    return c_.Picture1->Scale(campos_.LimiteXmín, campos_.LimiteYmáx, campos_.LimiteXmáx,
                              campos_.LimiteYmín);
}

// ---------------------------------------------------------------- lock

void ServiçosDesenho::DesactivarBotões() {
    for (const auto& b : c_.BotõesDesenho)
        if (b) b->setEnabled(false);
}

void ServiçosDesenho::ActivarBotões() {
    for (const auto& b : c_.BotõesDesenho)
        if (b) b->setEnabled(true);
}

bool ServiçosDesenho::EmDesenho() const {
    // All three must hold. A drawing started before the window was unloaded and loaded again
    // carries an older generation and does not count.
    return desenhos_ > 0 && janela_.Loaded() && geraçãoDesenho_ == janela_.Geração();
}

Desenho::Desenho(ServiçosDesenho& serviços) : tk::Desenho(serviços.janela_), s_(serviços) {
    // The first drawing, or one in a new generation, records the current generation. For example,
    // with desenhos_ at 0 and generation 5, 5 is taken; a second drawing started while generation
    // is still 5 leaves it unchanged.
    if (s_.desenhos_++ == 0 || s_.geraçãoDesenho_ != s_.janela_.Geração())
        s_.geraçãoDesenho_ = s_.janela_.Geração();
}

Desenho::~Desenho() {
    --s_.desenhos_;
    // A drawing told to stop returns at once: the hourglass must not outlive it.
    if (Parar()) tk::Ampulheta(false);
}

// ---------------------------------------------------------------- zoom

bool ServiçosDesenho::ZoomArmado() const {
    // Only over a finished picture whose area still holds the coordinates of
    // its limits: in pixel units a drag would write pixel positions.
    return config_.zoom && c_.Picture1 && campos_.GráficoDesenhado == tk::True && !EmDesenho() &&
           c_.Picture1->ScaleMode() == tk::EscalaUtilizador;
}

void ServiçosDesenho::ZoomMouseDown(int botão, int, float x, float y) {
    // During a drawing the press returns before Refresh, which leaves the drawing's image
    // untouched.
    if (!config_.zoom || !c_.Picture1 || EmDesenho()) return;
    tk::PictureBox& área = *c_.Picture1;
    // Every press shows the persistent image again, without an earlier rectangle.
    área.Refresh();
    // Any other press still refreshes; only a left press over an armed zoom starts a drag.
    if (botão != tk::BotãoEsquerdo || !ZoomArmado()) return;
    // With AutoRedraw off the rectangle stays on the screen layer only. In invert mode, drawing
    // the same box a second time removes it.
    área.AutoRedraw(false);
    área.DrawStyle(tk::TraçoPontilhado);
    área.DrawMode(tk::ModoInverter);
    campos_.CantoInicialX = x;
    campos_.CantoInicialY = y;
    campos_.CantoActualX = campos_.CantoInicialX;
    campos_.CantoActualY = campos_.CantoInicialY;
    arrastando_ = true;
}

void ServiçosDesenho::ZoomMouseMove(int botão, int, float x, float y) {
    if (botão != tk::BotãoEsquerdo || !arrastando_ || !c_.Picture1 ||
        campos_.GráficoDesenhado != tk::True)
        return;
    tk::PictureBox& área = *c_.Picture1;
    // This first Box inverts the last rectangle away; the next Box draws the new one.
    área.Box(campos_.CantoInicialX, campos_.CantoInicialY, campos_.CantoActualX,
             campos_.CantoActualY);
    área.Box(campos_.CantoInicialX, campos_.CantoInicialY, x, y);
    campos_.CantoActualX = x;
    campos_.CantoActualY = y;
}

void ServiçosDesenho::ZoomMouseUp(int botão, int, float x, float y) {
    if (botão != tk::BotãoEsquerdo || !c_.Picture1) return;
    tk::PictureBox& área = *c_.Picture1;
    // The rectangle sets only the four fields. Nothing is redrawn until the user draws again with
    // them.
    if (arrastando_ && campos_.GráficoDesenhado == tk::True) {
        área.Box(campos_.CantoInicialX, campos_.CantoInicialY, campos_.CantoActualX,
                 campos_.CantoActualY);
        área.Box(campos_.CantoInicialX, campos_.CantoInicialY, x, y);
        // These are user coordinates of the area, since ZoomArmado requires EscalaUtilizador.
        const CamposZoom z = CamposDoRectângulo(campos_.CantoInicialX, campos_.CantoInicialY, x, y);
        Escrever(c_.Xmínimo, z.xmín);
        Escrever(c_.Xmáximo, z.xmáx);
        Escrever(c_.Ymínimo, z.ymín);
        Escrever(c_.Ymáximo, z.ymáx);
    }
    arrastando_ = false;
    // Every left release restores copy mode, whether or not a drag was under way.
    área.DrawMode(tk::ModoCopiar);
}

// ---------------------------------------------------------------- size bars

void ServiçosDesenho::LarguraMudou() {
    if (!c_.HScroll1 || !c_.Picture1) return;
    if (EmDesenho()) {
        // The drawing keeps its area: the bar goes back to the size in force.
        const QSignalBlocker bloqueio(c_.HScroll1);
        c_.HScroll1->setValue(larguraAplicada_);
        return;
    }
    const int v = c_.HScroll1->value();
    larguraAplicada_ = v;
    // The sizes are in twips, turned into pixels by tk::Px. A twin area takes the same width.
    for (tk::PictureBox* área :
         {c_.Picture1.data(), config_.áreaGémea ? c_.Picture2.data() : nullptr})
        if (área) área->resize(tk::Px(v), área->height());
    // The vertical bar follows the width: 9465 puts it at 9565 twips.
    if (c_.VScroll1) c_.VScroll1->move(tk::Px(v + 100), c_.VScroll1->y());
    c_.HScroll1->resize(tk::Px(v), c_.HScroll1->height());
    CaudaDimensão();
}

void ServiçosDesenho::AlturaMudou() {
    if (!c_.VScroll1 || !c_.Picture1) return;
    if (EmDesenho()) {
        const QSignalBlocker bloqueio(c_.VScroll1);
        c_.VScroll1->setValue(alturaAplicada_);
        return;
    }
    const int v = c_.VScroll1->value();
    alturaAplicada_ = v;
    for (tk::PictureBox* área :
         {c_.Picture1.data(), config_.áreaGémea ? c_.Picture2.data() : nullptr})
        if (área) área->resize(área->width(), tk::Px(v));
    // The horizontal bar follows the height plus 900: 9465 puts it at 10365 twips.
    if (c_.HScroll1) c_.HScroll1->move(c_.HScroll1->x(), tk::Px(v + 900));
    c_.VScroll1->resize(c_.VScroll1->width(), tk::Px(v));
    CaudaDimensão();
}

void ServiçosDesenho::CaudaDimensão() {
    tk::PictureBox& área = *c_.Picture1;
    // Pixel mode gives ScaleWidth and ScaleHeight in pixels. It also drops the user coordinates,
    // which disarms the zoom until SistemaDosLimites runs.
    área.ScaleMode(tk::EscalaPixels);
    // With rótuloMaisUm an inner width of 630 pixels shows as 631.
    const int mais = config_.rótuloMaisUm ? 1 : 0;
    if (c_.LabelDimensãoJanela) {
        c_.LabelDimensãoJanela->repaint();
        c_.LabelDimensãoJanela->setText(QString::fromStdString(
            TextoDimensão(área.ScaleWidth() + mais, área.ScaleHeight() + mais)));
    }
    if (config_.barrasDãoLimites) SistemaDosLimites();
}

// ---------------------------------------------------------------- erase, copy, save

void ServiçosDesenho::Apagar() {
    for (tk::PictureBox* área :
         {c_.Picture1.data(), config_.áreaGémea ? c_.Picture2.data() : nullptr}) {
        if (!área) continue;
        // ImagemVazia removes the persistent picture; Limpar clears with Cls.
        if (config_.esvaziar == Esvaziar::ImagemVazia)
            área->Picture(QImage());
        else
            área->Cls();
    }
    if (config_.apagarDesarmaZoom) campos_.GráficoDesenhado = tk::False;
    if (AoApagar) AoApagar();
}

QImage ServiçosDesenho::ImagemParaCopiar(const tk::PictureBox& área) const {
    // copiaOQueMostra takes the screen with its drawn layer; otherwise the persistent image is
    // taken.
    return config_.copiaOQueMostra ? área.Ecrã() : área.Image();
}

void ServiçosDesenho::Copiar(tk::PictureBox* área) {
    if (!área) área = c_.Picture1;
    if (!área) return;
    tk::Clipboard::Clear();
    tk::Clipboard::SetData(ImagemParaCopiar(*área));
}

void ServiçosDesenho::Guardar() {
    const QPointer<tk::CommonDialog> diálogo = c_.DiálogoGuardar;
    if (!diálogo || !c_.Picture1) return;
    // The dialog is shown again, with an emptied name, for as long as the chosen extension differs
    // from the default one.
    for (;;) {
        diálogo->Flags = FlagsGuardar;
        diálogo->InitDir = PastaPrograma();
        diálogo->Filter = QStringLiteral("Mapa de bits (*.bmp)|*.bmp");
        diálogo->DefaultExt = QStringLiteral("bmp");
        diálogo->ShowSave();
        // ShowSave is modal, and the window may be unloaded meanwhile.
        if (!diálogo) return;  // the window went while the dialog was open
        if ((diálogo->Flags & tk::CommonDialog::cdlOFNExtensionDifferent) !=
            tk::CommonDialog::cdlOFNExtensionDifferent)
            break;
        tk::MsgBox(QStringLiteral("Essa extensão não é permitida."));
        if (!diálogo) return;
        diálogo->FileName.clear();
    }
    // An empty name ends here and nothing is saved.
    if (diálogo->FileName.isEmpty()) return;
    const QString nome = diálogo->FileName;
    // The name is cleared so that the next save opens with no name.
    diálogo->FileName.clear();
    // Picture1 is tested again because the modal dialog may have let the window go.
    if (!c_.Picture1 || !ImagemParaCopiar(*c_.Picture1).save(nome, "BMP"))
        tk::MsgBox(QStringLiteral("Não foi possível guardar o ficheiro."), tk::Ícone::Informação,
                   config_.título);
}

// ---------------------------------------------------------------- colours

bool ServiçosDesenho::EscolherCor(tk::CommonDialog* diálogo, QLabel* amostra,
                                  std::initializer_list<tk::PictureBox*> fundos) {
    // The window may go while the dialog is open, and everything of its
    // design with it: only what is still there is read or painted.
    const QPointer<tk::CommonDialog> d = diálogo;
    if (!d) return false;
    const QPointer<QLabel> a = amostra;
    // The areas are taken into QPointers before the modal dialog, so that areas destroyed
    // meanwhile are skipped.
    std::vector<QPointer<tk::PictureBox>> áreas(fundos.begin(), fundos.end());
    // A false from ShowColor, or a dialog that is gone, returns false and paints nothing.
    if (!d->ShowColor() || !d) return false;
    const CorRGB cor = d->Color;
    PintarAmostra(a, cor);
    for (const auto& área : áreas)
        if (área) área->BackColor(cor);
    return true;
}

}  // namespace plot
