#pragma once
// Range selection on the 16 x 16 swatch grid: the moves that the mouse, the Shift key and
// "Select all" make. The selection is a run of indices.

#include "grid/geometry.h"
#include "model/workspace.h"

namespace swatchcraft {

// Moves one end of the selection to (row, col): the end when the cell lies beyond the end
// index, otherwise the start. Only the end index is compared, so the end cell itself collapses
// the selection. Row and column are clamped to 0..15 so the selection stays valid.
void ExtendSelection(Selection& sel, int row, int col);

// The selection a left press sets: the pressed cell alone (clamped to the grid).
Selection SingleCellSelection(int row, int col);

// "Select all": every cell of the slot, 0x00 to 0xFF.
Selection WholeSlotSelection();

// The sides of cell `index` that lie on the outline of the selected run: those whose neighbour
// across them is outside the run or the grid. None for a cell outside the run.
enum OutlineSide : unsigned { TopSide = 1u, RightSide = 2u, BottomSide = 4u, LeftSide = 8u };
unsigned OutlineSides(const Selection& sel, int index);

}  // namespace swatchcraft
