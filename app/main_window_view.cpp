// Painting: the swatch cells and the colour panel; the comment box follows the current cell.

#include "app/colour_panel.h"
#include "app/comment_box.h"
#include "app/entry_colour.h"
#include "app/glyph_run_painter.h"
#include "app/main_window.h"
#include "grid/selection.h"
#include "grid/swatch_grid.h"
#include "readability/contrast.h"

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
  painter.setPen(ColourOf(LabelColour(e)));
  // The label's top-left corner lies 6 right of and 4 below the cell's.
  (selected ? selectedLabels_ : plainLabels_)
      ->DrawLabel(painter, QPoint(rect.left() + 6, rect.top() + 4), i, commented);
  // A run of two or more cells is outlined (one cell is the current cell, which has its focus frame).
  if (selected && workspace.Sel.Count() > 1) drawOutline(painter, rect, OutlineSides(workspace.Sel, i));
}

void MainWindow::drawOutline(QPainter& painter, const QRect& rect, unsigned sides) {
  // Black along the cell's edge and white inside it: one of the two stands out on any colour.
  // A line runs the cell's whole side but where it meets another side of the outline.
  const auto edge = [&](int inset, const QColor& colour) {
    const int left = rect.left() + (sides & LeftSide ? inset : 0);
    const int right = rect.right() - (sides & RightSide ? inset : 0);
    const int top = rect.top() + (sides & TopSide ? inset : 0);
    const int bottom = rect.bottom() - (sides & BottomSide ? inset : 0);
    if (sides & TopSide)
      painter.fillRect(QRect(QPoint(left, rect.top() + inset), QPoint(right, rect.top() + inset)), colour);
    if (sides & BottomSide)
      painter.fillRect(QRect(QPoint(left, rect.bottom() - inset), QPoint(right, rect.bottom() - inset)), colour);
    if (sides & LeftSide)
      painter.fillRect(QRect(QPoint(rect.left() + inset, top), QPoint(rect.left() + inset, bottom)), colour);
    if (sides & RightSide)
      painter.fillRect(QRect(QPoint(rect.right() - inset, top), QPoint(rect.right() - inset, bottom)), colour);
  };
  edge(0, Qt::black);
  edge(1, Qt::white);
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
  // The grid labels' rule: the inverse colour, or black or white where the inverse would not read.
  pal.setColor(QPalette::WindowText, ColourOf(LabelColour(e)));
  colourPanel_->setPalette(pal);
  colourPanel_->setText(SixHexText(e));
  nameCurrentEntry(index);
}

}  // namespace swatchcraft
