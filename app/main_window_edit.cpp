// Editing commands: range selection, colour picking, gradient fill, copy and paste.

#include "app/dialogs.h"
#include "app/main_window.h"
#include "grid/clipboard_record.h"
#include "grid/gradient.h"
#include "grid/selection.h"
#include "grid/swatch_grid.h"

#include <QClipboard>
#include <QLabel>
#include <QGuiApplication>

namespace swatchcraft {

void MainWindow::gridMousePressed(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (button != Qt::LeftButton) return;
  const GridCell cell = CellFromPoint(x, y);
  workspace_.Sel = SingleCellSelection(cell.Row, cell.Col);
}

void MainWindow::gridMouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (button != Qt::LeftButton || !grid_->hasFocus()) return;
  const GridCell cell = CellFromPoint(x, y);
  ExtendSelection(workspace_.Sel, cell.Row, cell.Col);
  repaintGrid();
}

void MainWindow::gridKeyReleased(int, Qt::KeyboardModifiers modifiers) {
  if (modifiers != Qt::ShiftModifier) return;
  ExtendSelection(workspace_.Sel, grid_->Row(), grid_->Col());
  repaintGrid();
}

void MainWindow::selectAll() {
  workspace_.Sel = WholeSlotSelection();
  repaintGrid();
}

void MainWindow::chooseColour() {
  const auto i = static_cast<std::size_t>(grid_->Row() * GridSide + grid_->Col());
  const PaletteEntry old = activePalette()[i];
  ColourRequest request;
  request.Initial = old & 0xFFFFFFu;
  // While the dialog is open the cell, the colour panel and the preview show its colour; the
  // entry goes back to its old bytes before the chosen colour is recorded as one step.
  bool showed = false;
  request.Showing = [this, i, old, &showed](std::uint32_t colour) {
    activePalette()[i] = (old & 0xFF000000u) | (colour & 0xFFFFFFu);
    showed = true;
    repaintGrid();
  };
  request.Window = frameGeometry();
  const QRect cell = SwatchGrid::CellRect(grid_->Col(), grid_->Row());
  request.KeepInView = {QRect(grid_->mapToGlobal(cell.topLeft()), cell.size()), QRect(preview_->mapToGlobal(QPoint()), preview_->size())};
  const auto chosen = dialogs_.PickColourLive(request);
  activePalette()[i] = old;
  if (!chosen) {
    if (showed) repaintGrid();  // cancelled: the old colour, exactly, on screen again
    return;
  }
  editPalettes(tr("Change colour"), [&] { activePalette()[i] = (old & 0xFF000000u) + (*chosen & 0xFFFFFFu); });
  repaintGrid();
}

void MainWindow::gradientFill() {
  editPalettes(tr("Gradient"), [&] { GradientFill(activePalette(), workspace_.Sel); });
  repaintGrid();
}

void MainWindow::copyColours() {
  workspace_.CopyBuffer = CopySelection(activePalette(), workspace_.Sel);
  const QString record = QString::fromStdString(ClipboardRecord(workspace_.CopyBuffer));
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(record);
  if (clipboard->text() != record)
    dialogs_.Error(tr("Cannot open the clipboard: the copied colours did not reach it."));
}

void MainWindow::pasteColours() {
  if (workspace_.CopyBuffer.empty()) workspace_.CopyBuffer = ParseClipboardRecord(QGuiApplication::clipboard()->text().toStdString());
  if (workspace_.CopyBuffer.empty()) return;
  editPalettes(tr("Paste"), [&] { PasteBuffer(activePalette(), workspace_.Sel, workspace_.CopyBuffer); });
  repaintGrid();
}

}  // namespace swatchcraft
