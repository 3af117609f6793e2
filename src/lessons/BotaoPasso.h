#pragma once
// A step button of the dimension lessons: its small picture drawn at the
// picture's own size, never scaled, with the step number under it, the two
// laid out together inside the button.

#include <QImage>
#include <QPixmap>
#include <QToolButton>

namespace licoes {

class BotãoPasso : public QToolButton {
  public:
    // The picture's white becomes transparent; the caption is the step number.
    BotãoPasso(const QImage& imagem, const QString& legenda, QWidget* pai);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QPixmap figura_;
    // The part of the picture that is drawn on (not transparent).
    QRect tinta_;
};

}  // namespace licoes
