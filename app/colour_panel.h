#pragma once
// PanelColor: the current cell's colour with its six hexadecimal digits; a click opens the
// colour dialog.

#include <QLabel>
#include <QMouseEvent>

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
};

}  // namespace swatchcraft
