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
  // With indices 16 to 32 selected, cell 40 moves the end, while cell 24 moves the start.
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

unsigned OutlineSides(const Selection& sel, int index) {
  if (!sel.Contains(index)) return 0;
  const int row = index / GridSide, col = index % GridSide;
  const auto outside = [&](int r, int c) {
    return r < 0 || r >= GridSide || c < 0 || c >= GridSide || !sel.Contains(r * GridSide + c);
  };
  unsigned sides = 0;
  if (outside(row - 1, col)) sides |= TopSide;
  if (outside(row, col + 1)) sides |= RightSide;
  if (outside(row + 1, col)) sides |= BottomSide;
  if (outside(row, col - 1)) sides |= LeftSide;
  return sides;
}

}  // namespace swatchcraft
