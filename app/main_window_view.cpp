// Painting: the swatch cells, the colour panel and the preview picture.

#include "app/colour_panel.h"
#include "app/glyph_run_painter.h"
#include "app/main_window.h"
#include "grid/swatch_grid.h"
#include "preview/bmp_image.h"
#include "preview/recolour.h"

#include <QResource>
#include <QLabel>
#include <QLineEdit>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace swatchcraft {
namespace {

// An entry's low 24 bits as a colour: byte 0 red, byte 1 green, byte 2 blue.
QColor EntryColour(PaletteEntry e) { return QColor(e & 0xFF, (e >> 8) & 0xFF, (e >> 16) & 0xFF); }

QString TwoHex(unsigned value) { return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); }

QImage ToQImage(const RgbImage& image) {
  QImage out(image.Width, image.Height, QImage::Format_RGB888);
  const auto rowBytes = static_cast<std::size_t>(image.Width) * 3;
  for (int y = 0; y < image.Height; ++y) std::memcpy(out.scanLine(y), image.Pixels.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
  return out;
}

}  // namespace

void MainWindow::drawCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (col == 0 && row == 0) rebuildPreview();
  const int i = row * GridSide + col;
  const PaletteEntry e = activePalette()[static_cast<std::size_t>(i)];
  const bool selected = workspace_.Sel.Contains(i);

  // The label: two hexadecimal digits, and "." when the index has a comment.
  const bool commented = !workspace_.Comments[static_cast<std::size_t>(i)].empty();
  painter.setClipRect(rect);
  painter.fillRect(rect, EntryColour(e));
  painter.setPen(EntryColour(e ^ 0xFFFFFFu));
  // The label's top-left corner lies 6 right of and 4 below the cell's.
  (selected ? selectedLabels_ : plainLabels_)->DrawLabel(painter, QPoint(rect.left() + 6, rect.top() + 4), i, commented);
}

void MainWindow::cellSelected(int col, int row) {
  const int index = row * GridSide + col;
  updateColourPanel(index);
  commentEdit_->setText(QString::fromStdString(workspace_.Comments[static_cast<std::size_t>(index)]));
}

void MainWindow::updateColourPanel(int index) {
  const PaletteEntry e = activePalette()[static_cast<std::size_t>(index)];
  const PaletteEntry colour = e & 0xFFFFFFu;
  QPalette pal = colourPanel_->palette();
  pal.setColor(QPalette::Window, EntryColour(colour));
  pal.setColor(QPalette::WindowText, EntryColour(colour ^ 0xFFFFFFu));
  colourPanel_->setPalette(pal);
  colourPanel_->setText(TwoHex(e) + TwoHex(e >> 8) + TwoHex(e >> 16));
  nameCurrentEntry(index);
}

void MainWindow::recolourPicture(const RgbImage& source, QImage& destination) const {
  const Palette& slot = workspace_.Palettes[static_cast<std::size_t>(activeSlot() - 1)];
  destination = ToQImage(Recolour(source, slot));
}

void MainWindow::loadBuiltInPicture() {
  // Our own uncompressed BMP, read in place from the program: no file to open and no image
  // plugins to look through at start-up.
  const QResource resource(QStringLiteral(":/phone_screen.bmp"));
  const QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
                               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size()))
                               : resource.uncompressedData();
  if (auto image = DecodeBmp24(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())))) {
    builtInPixels_ = std::move(*image);
    builtInPicture_ = ToQImage(builtInPixels_);
  }
}

void MainWindow::rebuildPreview() {
  // A fresh picture from the untouched original, unless the one on show was built from the same
  // inputs: it would come out the same, pixel for pixel. Comparing the inputs themselves keeps
  // this right whatever command changed the palettes.
  const PreviewInputs inputs = PreviewInputsOf(!workspace_.LastDllPath.empty(), activeSlot(), activePalette());
  if (shownPreview_ == inputs) return;
  QImage fresh;
  if (inputs.Recoloured)
    recolourPicture(builtInPixels_, fresh);
  else
    fresh = builtInPicture_.copy();
  preview_->setPixmap(QPixmap::fromImage(fresh));
  shownPreview_ = inputs;
  ++previewRebuilds_;
}

}  // namespace swatchcraft
