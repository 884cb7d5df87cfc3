#pragma once
// What the window benchmarks share: the real window with a palette DLL open, and the baselines
// the window figures are divided by: a bare widget painting 256 filled cells with labels, and a
// bare window holding one label.

#include "app/bench/bench_dialogs.h"
#include "app/main_window.h"
#include "grid/swatch_grid.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>
#include <random>

namespace swatchcraft::bench {

// The baseline: the same cell rectangles, filled, each with its two-digit label in the inverse
// colour, laid out as text.
class PlainCells final : public QWidget {
 public:
  explicit PlainCells(const QFont& font) {
    setFont(font);
    setFixedSize(SwatchGrid::OuterSize, SwatchGrid::OuterSize);
  }
  int Paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QFont labelFont = font();
    labelFont.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(labelFont);
    for (int i = 0; i < 256; ++i) {
      const QRect rect = SwatchGrid::CellRect(i % 16, i / 16);
      const QColor colour = QColor::fromRgb(static_cast<QRgb>(i * 0x010305u));
      painter.fillRect(rect, colour);
      painter.setPen(QColor::fromRgb(colour.rgb() ^ 0xFFFFFFu));
      painter.drawText(rect, Qt::AlignCenter, QString::asprintf("%02X", i));
    }
    ++Paints;
  }
};

// The real window, shown and painted, with a palette DLL of the known size open (random bytes,
// so that the four slots differ and the preview is recoloured).
struct OpenedWindow {
  QTemporaryDir Folder;
  YesDialogs Dialogs;
  std::unique_ptr<MainWindow> Form;

  OpenedWindow() {
    Form = std::make_unique<MainWindow>(Dialogs, Folder.filePath(QStringLiteral("bench.ini")), QStringList{});
    Form->show();
    while (Form->grid_->CornerPaintCount() == 0) QApplication::processEvents();
    QByteArray bytes(21256, '\0');
    std::mt19937 random(7);
    for (auto& b : bytes) b = static_cast<char>(random());
    const QString path = Folder.filePath(QStringLiteral("bench.dll"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    file.close();
    Form->openPalette(path);
    QApplication::processEvents();
  }
  bool Opened() const { return !Form->workspace().LastDllPath.empty(); }
};

// A label that notes its first paint.
class PaintedLabel final : public QLabel {
 public:
  using QLabel::QLabel;
  bool Painted = false;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    Painted = true;
  }
};

// The bare window: one label, at the designed window's size; not yet shown.
struct BareWindow {
  QWidget Window;
  PaintedLabel* Label = new PaintedLabel(QStringLiteral("Swatchcraft"), &Window);
  BareWindow() {
    (new QVBoxLayout(&Window))->addWidget(Label);
    Window.resize(647, 536);
  }
};

}  // namespace swatchcraft::bench
