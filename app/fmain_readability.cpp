// The Readability window's commands: showing it, and a row that picks its entry on the grid.

#include "app/fmain.h"
#include "app/readability_window.h"
#include "grid/selection.h"
#include "grid/swatch_grid.h"

namespace swatchcraft {

void TFormMain::Readability1Click() {
  if (!Readability) Readability = new ReadabilityWindow(*this);
  Readability->show();
  Readability->raise();
  Readability->activateWindow();
}

void TFormMain::SelectEntry(int index) {
  const int row = index / GridSide;
  const int col = index % GridSide;
  RxDrawGrid1->SetCurrentCell(col, row);
  Ws.Sel = SingleCellSelection(row, col);
  RepaintGrid();
}

}  // namespace swatchcraft
