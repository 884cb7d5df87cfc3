#pragma once
// Range selection on the 16 x 16 swatch grid: pointer-to-cell mapping and the moves that
// the mouse, the Shift key and "Select all" make. The selection is a run of indices.

#include "model/workspace.h"

namespace swatchcraft {

// Grid geometry in client pixels; the line below or right of a cell counts with that cell.
inline constexpr int DefaultRowHeight = 24;
inline constexpr int DefaultColWidth = 24;
inline constexpr int GridLineWidth = 1;

struct GridCell {
  int Row;
  int Col;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The cell under a client-area point. A point left of or above the grid gives row or column 0,
// one right of or below it gives 15 (the pointer is captured, so releases can lie outside).
GridCell CellFromPoint(int x, int y);

// Moves one end of the selection to (row, col): the end when the cell lies beyond the end
// index, otherwise the start. Only the end index is compared, so the end cell itself collapses
// the selection. Row and column are clamped to 0..15 so the selection stays valid.
void ExtendSelection(Selection& sel, int row, int col);

// The selection a left press sets: the pressed cell alone (clamped to the grid).
Selection SingleCellSelection(int row, int col);

// "Select all": every cell of the slot, 0x00 to 0xFF.
Selection WholeSlotSelection();

// True when all four integers lie in 0..15 and the start index does not exceed the end index.
bool IsValidSelection(const Selection& sel);

}  // namespace swatchcraft
