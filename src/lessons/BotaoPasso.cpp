#include "lessons/BotaoPasso.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

#include "lessons/FigurasLicoes.h"

namespace licoes {

namespace {

// The least number of pixels between the picture and the caption's ink.
constexpr int Intervalo = 1;

QRect PartePintada(const QImage& imagem) {
    const QImage img = imagem.convertToFormat(QImage::Format_ARGB32);
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) r |= QRect(x, y, 1, 1);
    return r.isNull() ? img.rect() : r;
}

}  // namespace

BotãoPasso::BotãoPasso(const QImage& imagem, const QString& legenda, QWidget* pai)
    : QToolButton(pai) {
    setText(legenda);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIcon(ÍconeDe(imagem));
    setIconSize(imagem.size());
    figura_ = icon().pixmap(imagem.size(), 1.0);
    tinta_ = PartePintada(figura_.toImage());
}

void BotãoPasso::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionToolButton opção;
    initStyleOption(&opção);
    // The style draws the button itself; the picture and the caption are
    // laid out here, since the style would shrink the picture to make room
    // for the caption.
    opção.text.clear();
    opção.icon = QIcon();
    p.drawComplexControl(QStyle::CC_ToolButton, opção);

    const int moldura = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opção, this);
    QRect dentro = rect().adjusted(moldura, moldura, -moldura, -moldura);
    if (opção.state & (QStyle::State_Sunken | QStyle::State_On))
        dentro.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opção, this),
                         style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opção, this));

    // The caption's ink at the foot, with a free pixel under it, and the
    // picture above it, a pixel or two apart. Where they do not fit, the
    // picture gives up blank rows, those under its drawing first.
    const QRect letras = fontMetrics().tightBoundingRect(text());
    const int espaço = dentro.height() - letras.height() - 1;
    int cima = 0, baixo = figura_.height();
    int excesso = baixo + Intervalo - espaço;
    const int vazioEmBaixo = std::clamp(excesso, 0, figura_.height() - 1 - tinta_.bottom());
    baixo -= vazioEmBaixo;
    excesso -= vazioEmBaixo;
    cima += std::clamp(excesso, 0, tinta_.top());
    const int livre = espaço - (baixo - cima) - Intervalo;
    const int intervalo = livre >= 2 ? Intervalo + 1 : Intervalo;
    const int topo = dentro.top() + std::max(0, (livre - (intervalo - Intervalo) + 1) / 2);

    const QPixmap figura =
        isEnabled() ? figura_ : style()->generatedIconPixmap(QIcon::Disabled, figura_, &opção);
    p.drawPixmap(dentro.left() + (dentro.width() - figura_.width()) / 2, topo - cima, figura);

    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(dentro.left() + (dentro.width() - letras.width()) / 2 - letras.left(),
               topo + baixo - cima + intervalo - letras.top(), text());
}

}  // namespace licoes
