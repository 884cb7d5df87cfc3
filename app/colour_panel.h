#pragma once
// colourPanel_: the current cell's colour with its six hexadecimal digits; a click opens the
// colour dialog.

#include "app/glyph_run_painter.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace swatchcraft {

class ColourPanel final : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
  }

  // The caption as a centred plain label paints it, through prepared glyphs: it changes with
  // every cell the user moves to.
  void paintEvent(QPaintEvent* event) override {
    if (frameWidth() != 0 || margin() != 0 || indent() > 0 || alignment() != Qt::AlignCenter ||
        textFormat() == Qt::RichText) {
      QLabel::paintEvent(event);
      return;
    }
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    if (!caption_.Get(font()).DrawCentred(painter, contentsRect(), text())) {
      painter.end();
      QLabel::paintEvent(event);
    }
  }

 private:
  CaptionFor caption_;
};

}  // namespace swatchcraft
