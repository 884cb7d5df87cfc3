// The Readability window's commands: showing it, a row that picks its entry on the grid, and
// applying a proposal of "Make legible".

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

bool MainWindow::replaceActiveSlot(const QString& stepName, const Palette& slot) {
  const bool changed = editPalettes(stepName, [&] { activePalette() = slot; });
  repaintGrid();
  return changed;
}

void MainWindow::selectEntry(int index) {
  const int row = index / GridSide;
  const int col = index % GridSide;
  grid_->SetCurrentCell(col, row);
  workspace_.Sel = SingleCellSelection(row, col);
  repaintGrid();
}

}  // namespace swatchcraft
