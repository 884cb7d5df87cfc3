// Editing commands: range selection and the colour dialog.

#include "app/dialogs.h"
#include "app/main_window.h"
#include "grid/selection.h"
#include "grid/swatch_grid.h"

#include <QLabel>

namespace swatchcraft {

void MainWindow::gridMousePressed(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (button != Qt::LeftButton) return;
  const GridCell cell = CellFromPoint(x, y);
  document_->anchorSelection(cell.Row, cell.Col);
}

void MainWindow::gridMouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (button != Qt::LeftButton || !grid_->hasFocus()) return;
  const GridCell cell = CellFromPoint(x, y);
  document_->extendSelection(cell.Row, cell.Col);
}

void MainWindow::gridKeyReleased(int, Qt::KeyboardModifiers modifiers) {
  if (modifiers != Qt::ShiftModifier) return;
  document_->extendSelection(grid_->Row(), grid_->Col());
}

void MainWindow::selectAll() { document_->selectAll(); }

void MainWindow::chooseColour() {
  const int index = grid_->Row() * GridSide + grid_->Col();
  ColourRequest request;
  request.Initial = RgbOf(document_->activePalette()[static_cast<std::size_t>(index)]);
  // While the dialog is open the cell, the colour panel and the preview show its colour; the
  // chosen one is recorded as one step when it closes.
  request.Showing = [this, index](std::uint32_t colour) { document_->tryColour(index, colour); };
  request.Window = frameGeometry();
  const QRect cell = SwatchGrid::CellRect(grid_->Col(), grid_->Row());
  request.KeepInView = {QRect(grid_->mapToGlobal(cell.topLeft()), cell.size()),
                        QRect(preview_->mapToGlobal(QPoint()), preview_->size())};
  document_->endColourTrial(tr("Change colour"), index, dialogs_.PickColourLive(request));
}

}  // namespace swatchcraft
