// Painting: the swatch cells, the colour panel and the preview picture.

#include "app/colour_panel.h"
#include "app/entry_colour.h"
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

QImage ToQImage(const RgbImage& image) {
  QImage out(image.Width, image.Height, QImage::Format_RGB888);
  const auto rowBytes = static_cast<std::size_t>(image.Width) * 3;
  for (int y = 0; y < image.Height; ++y)
    std::memcpy(out.scanLine(y), image.Pixels.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
  return out;
}

}  // namespace

void MainWindow::drawCell(QPainter& painter, int col, int row, const QRect& rect) {
  const int i = row * GridSide + col;
  const Workspace& workspace = document_->workspace();
  const PaletteEntry e = document_->activePalette()[static_cast<std::size_t>(i)];
  const bool selected = workspace.Sel.Contains(i);

  // The label: two hexadecimal digits, and "." when the index has a comment.
  const bool commented = !workspace.Comments[static_cast<std::size_t>(i)].empty();
  painter.setClipRect(rect);
  painter.fillRect(rect, ColourOf(e));
  painter.setPen(ColourOf(InverseRgb(e)));
  // The label's top-left corner lies 6 right of and 4 below the cell's.
  (selected ? selectedLabels_ : plainLabels_)
      ->DrawLabel(painter, QPoint(rect.left() + 6, rect.top() + 4), i, commented);
}

void MainWindow::cellSelected(int col, int row) {
  const int index = row * GridSide + col;
  updateColourPanel(index);
  commentEdit_->setText(QString::fromStdString(document_->workspace().Comments[static_cast<std::size_t>(index)]));
}

void MainWindow::updateColourPanel(int index) {
  const PaletteEntry e = document_->activePalette()[static_cast<std::size_t>(index)];
  QPalette pal = colourPanel_->palette();
  pal.setColor(QPalette::Window, ColourOf(e));
  pal.setColor(QPalette::WindowText, ColourOf(InverseRgb(e)));
  colourPanel_->setPalette(pal);
  colourPanel_->setText(SixHexText(e));
  nameCurrentEntry(index);
}

void MainWindow::recolourPicture(const RgbImage& source, QImage& destination) const {
  destination = ToQImage(Recolour(source, document_->activePalette()));
}

void MainWindow::loadBuiltInPicture() {
  // Our own uncompressed BMP, read in place from the program: no file to open and no image
  // plugins to look through at start-up.
  const QResource resource(QStringLiteral(":/phone_screen.bmp"));
  const QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
                               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                         static_cast<qsizetype>(resource.size()))
                               : resource.uncompressedData();
  if (auto image = DecodeBmp24(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())))) {
    builtInPixels_ = std::move(*image);
    builtInPicture_ = ToQImage(builtInPixels_);
  }
}

void MainWindow::rebuildPreview() {
  // A fresh picture from the untouched original, unless the one on show was built from the same
  // inputs: it would come out the same, pixel for pixel. The document says only what an
  // operation may have changed; an edit that left the key entries alone keeps the picture.
  const PreviewInputs inputs =
      PreviewInputsOf(!document_->workspace().LastDllPath.empty(), document_->activeSlot(), document_->activePalette());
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
