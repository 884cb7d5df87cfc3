// The Readability window's commands: showing it, and a row that picks its entry on the grid.
// A proposal of "Make legible" is applied to the document by its dialog.

#include "app/main_window.h"
#include "app/readability_window.h"
#include "grid/swatch_grid.h"

namespace swatchcraft {

void MainWindow::showReadability() {
  if (!readabilityWindow_) {
    readabilityWindow_ = new ReadabilityWindow(*document_, shownScreen(), screenPairs(), this, sharedCommands());
    connect(readabilityWindow_, &ReadabilityWindow::entryPicked, this, &MainWindow::selectEntry);
  }
  readabilityWindow_->show();
  readabilityWindow_->raise();
  readabilityWindow_->activateWindow();
}

void MainWindow::selectEntry(int index) {
  const int row = index / GridSide;
  const int col = index % GridSide;
  grid_->SetCurrentCell(col, row);
  document_->selectCell(row, col);
}

}  // namespace swatchcraft
