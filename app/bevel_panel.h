#pragma once
// A raised or sunken panel with a one-pixel bevel: the same pixels as the style's shaded panel,
// drawn as four one-pixel fills. Stroking the lines through the style costs more than everything
// else on these panels, and the window paints five of them at start-up.

#include <QFrame>
#include <QPainter>
#include <QStyleOption>

namespace swatchcraft {

class BevelPanel final : public QFrame {
 public:
  BevelPanel(QWidget* parent, QFrame::Shadow shadow) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | shadow);
    setLineWidth(1);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QRect r = frameRect();
    if (r.width() <= 0 || r.height() <= 0) return;
    QStyleOption option;
    option.initFrom(this);  // the colour group (active, inactive, disabled) the style would use
    const bool sunken = frameShadow() == QFrame::Sunken;
    const QColor light = option.palette.light().color();
    const QColor dark = option.palette.dark().color();
    const QColor& topLeft = sunken ? dark : light;
    const QColor& bottomRight = sunken ? light : dark;
    QPainter painter(this);
    painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
    painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    painter.fillRect(r.right(), r.top(), 1, r.height() - 1, bottomRight);
  }
};

}  // namespace swatchcraft
