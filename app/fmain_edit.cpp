// Editing commands: range selection, colour picking, gradient fill, copy and paste.

#include "app/dialogs.h"
#include "app/fmain.h"
#include "grid/clipboard_record.h"
#include "grid/gradient.h"
#include "grid/selection.h"
#include "grid/swatch_grid.h"

#include <QClipboard>
#include <QGuiApplication>

namespace swatchcraft {

// Turns grid input and button clicks into selections and colour changes in the active slot. A left
// press sets Ws.Sel to one cell, and a release or a key-up with Shift extends it; gradient, copy
// and paste work on that selection, while colour picking uses the grid's current cell. Commands
// that change colours do so inside EditPalettes, which makes each one undo step, and repaint
// afterwards.
void TFormMain::RxDrawGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (button != Qt::LeftButton) return;
  const GridCell cell = CellFromPoint(x, y);
  Ws.Sel = SingleCellSelection(cell.Row, cell.Col);
}

void TFormMain::RxDrawGrid1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (button != Qt::LeftButton || !RxDrawGrid1->hasFocus()) return;
  const GridCell cell = CellFromPoint(x, y);
  ExtendSelection(Ws.Sel, cell.Row, cell.Col);
  RepaintGrid();
}

void TFormMain::RxDrawGrid1KeyUp(int, Qt::KeyboardModifiers modifiers) {
  // An exact match: with Ctrl held as well as Shift, the selection stays as it is.
  if (modifiers != Qt::ShiftModifier) return;
  ExtendSelection(Ws.Sel, RxDrawGrid1->Row(), RxDrawGrid1->Col());
  RepaintGrid();
}

void TFormMain::Selectall1Click() {
  Ws.Sel = WholeSlotSelection();
  RepaintGrid();
}

void TFormMain::SpeedButtonColClick() {
  const auto i = static_cast<std::size_t>(RxDrawGrid1->Row() * GridSide + RxDrawGrid1->Col());
  const auto chosen = dialogs_.PickColour(ActiveSlot()[i] & 0xFFFFFFu);
  if (!chosen) return;
  EditPalettes(QStringLiteral("Change colour"), [&] {
    ColorEntry& entry = ActiveSlot()[i];
    // The top byte is kept and the low 24 bits are replaced: 0x05112233 with 0xAABBCC chosen
    // becomes 0x05AABBCC. The masks share no bit, so the sum cannot carry.
    entry = (entry & 0xFF000000u) + (*chosen & 0xFFFFFFu);
  });
  RepaintGrid();
}

void TFormMain::ToolButton16Click() {
  EditPalettes(QStringLiteral("Gradient"), [&] { GradientFill(ActiveSlot(), Ws.Sel); });
  RepaintGrid();
}

void TFormMain::ToolButton3Click() {
  Ws.CopyBuffer = CopySelection(ActiveSlot(), Ws.Sel);
  const QString record = QString::fromStdString(ClipboardRecord(Ws.CopyBuffer));
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(record);
  // Read back because setText reports no failure. Ws.CopyBuffer is already filled, so pasting here
  // works even then.
  if (clipboard->text() != record)
    dialogs_.Error(QStringLiteral("Cannot open the clipboard: the copied colours did not reach it."));
}

void TFormMain::ToolButton4Click() {
  // The clipboard is read only while nothing is in the buffer; colours copied here come first.
  if (Ws.CopyBuffer.empty()) Ws.CopyBuffer = ParseClipboardRecord(QGuiApplication::clipboard()->text().toStdString());
  if (Ws.CopyBuffer.empty()) return;
  EditPalettes(QStringLiteral("Paste"), [&] { PasteBuffer(ActiveSlot(), Ws.Sel, Ws.CopyBuffer); });
  RepaintGrid();
}

}  // namespace swatchcraft
