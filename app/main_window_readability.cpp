// The Readability window's commands: showing it, and a row that picks its entry on the grid.

#include "app/main_window.h"
#include "app/readability_window.h"
#include "grid/selection.h"
#include "grid/swatch_grid.h"

namespace swatchcraft {

void MainWindow::showReadability() {
  if (!readabilityWindow_) readabilityWindow_ = new ReadabilityWindow(*this);
  readabilityWindow_->show();
  readabilityWindow_->raise();
  readabilityWindow_->activateWindow();
}

void MainWindow::selectEntry(int index) {
  const int row = index / GridSide;
  const int col = index % GridSide;
  grid_->SetCurrentCell(col, row);
  workspace_.Sel = SingleCellSelection(row, col);
  repaintGrid();
}

}  // namespace swatchcraft
