#pragma once
// The swatch grid's geometry in client pixels, stated once: the widget paints with it and the
// pointer handlers map points with it.

#include "model/workspace.h"

#include <algorithm>

namespace swatchcraft {

inline constexpr int CellSize = 24;      // a cell's width and height
inline constexpr int GridLineWidth = 1;  // the line below or right of a cell counts with that cell
inline constexpr int CellPitch = CellSize + GridLineWidth;
inline constexpr int GridClientSize = GridSide * CellSize + (GridSide - 1) * GridLineWidth;  // 399

struct GridCell {
  int Row;
  int Col;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

struct CellBox {
  int X, Y, Width, Height;
};

// The cell's own pixels, without the line after it.
constexpr CellBox CellBoxAt(int col, int row) { return {col * CellPitch, row * CellPitch, CellSize, CellSize}; }

constexpr bool IsInsideGrid(int x, int y) { return x >= 0 && y >= 0 && x < GridClientSize && y < GridClientSize; }

// The cell under a client-area point. A point left of or above the grid gives row or column 0,
// one right of or below it gives 15 (the pointer is captured, so releases can lie outside).
constexpr GridCell CellFromPoint(int x, int y) {
  auto band = [](int v) { return v < 0 ? 0 : std::min(v / CellPitch, GridSide - 1); };
  return GridCell{band(y), band(x)};
}

}  // namespace swatchcraft
