// Painting: the swatch cells and the colour panel; the comment box follows the current cell.

#include "app/colour_panel.h"
#include "app/comment_box.h"
#include "app/entry_colour.h"
#include "app/glyph_run_painter.h"
#include "app/main_window.h"
#include "grid/swatch_grid.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace swatchcraft {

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
  commentEdit_->showComment(index);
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

}  // namespace swatchcraft
