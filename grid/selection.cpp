#include "grid/selection.h"

#include <algorithm>

namespace swatchcraft {
namespace {

constexpr int LastCell = GridSide - 1;

int ClampToGrid(int v) { return std::clamp(v, 0, LastCell); }

}  // namespace

void ExtendSelection(Selection& sel, int row, int col) {
  row = ClampToGrid(row);
  col = ClampToGrid(col);
  if (row * GridSide + col > sel.EndIndex()) {
    sel.SelEndRow = row;
    sel.SelEndCol = col;
  } else {
    sel.SelStartRow = row;
    sel.SelStartCol = col;
  }
}

Selection SingleCellSelection(int row, int col) {
  row = ClampToGrid(row);
  col = ClampToGrid(col);
  return Selection{row, col, row, col};
}

Selection WholeSlotSelection() { return Selection{0, 0, LastCell, LastCell}; }

}  // namespace swatchcraft
