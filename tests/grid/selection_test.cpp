#include "grid/selection.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace swatchcraft {
namespace {

TEST(CellFromPointTest, MapsPixelsToCappedBands) {
  struct Case {
    int pixel;
    int band;
  };
  const Case cases[] = {
      {0, 0},    {23, 0},   {24, 0},  // the line right of / below a cell counts with it
      {25, 1},   {49, 1},   {50, 2},      {374, 14},     {375, 15},
      {399, 15}, {400, 15}, {10000, 15},  {INT_MAX, 15},  // beyond the grid: last row / column
      {-1, 0},   {-25, 0},  {INT_MIN, 0},                 // before the grid: first row / column
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixel);
    EXPECT_EQ(CellFromPoint(c.pixel, 30), (GridCell{1, c.band}));  // x gives the column
    EXPECT_EQ(CellFromPoint(30, c.pixel), (GridCell{c.band, 1}));  // y gives the row
  }
}

// One user action on the grid, reduced to what the window hands the core.
struct Action {
  // The kind decides how a and b are read: as pixels for Press and Release, as a cell for
  // ShiftKeyUp, and not at all for SelectAll.
  enum Kind { Press, Release, ShiftKeyUp, SelectAll } kind;
  int a = 0;  // Press/Release: x pixel; ShiftKeyUp: current cell's row
  int b = 0;  // Press/Release: y pixel; ShiftKeyUp: current cell's column
};

// The centre of the cell showing colour index i.
int CentreX(int i) { return (i % 16) * 25 + 12; }
// For index 0x13 the centre is x = 3 * 25 + 12 = 87 and y = 1 * 25 + 12 = 37.
int CentreY(int i) { return (i / 16) * 25 + 12; }
Action PressOn(int i) { return {Action::Press, CentreX(i), CentreY(i)}; }
Action ReleaseOn(int i) { return {Action::Release, CentreX(i), CentreY(i)}; }
Action ReleaseAt(int x, int y) { return {Action::Release, x, y}; }
Action ShiftKeyUpWithCurrent(int i) { return {Action::ShiftKeyUp, i / 16, i % 16}; }

// Applies the actions in order to one selection. Press and SelectAll replace it, while Release and
// ShiftKeyUp extend what is already there, so the outcome depends on the whole sequence.
Selection Replay(const std::vector<Action>& actions) {
  Selection sel;
  for (const Action& action : actions) {
    switch (action.kind) {
      case Action::Press: {
        const GridCell cell = CellFromPoint(action.a, action.b);
        sel = SingleCellSelection(cell.Row, cell.Col);
        break;
      }
      case Action::Release: {
        const GridCell cell = CellFromPoint(action.a, action.b);
        // The expected results follow one rule: a cell after the current end becomes the new end,
        // and a cell at or before the end becomes the new start. With 0x10 to 0x13 selected, 0x12
        // therefore gives 0x12 to 0x13.
        ExtendSelection(sel, cell.Row, cell.Col);
        break;
      }
      case Action::ShiftKeyUp:
        ExtendSelection(sel, action.a, action.b);
        break;
      case Action::SelectAll:
        sel = WholeSlotSelection();
        break;
    }
  }
  return sel;
}

Selection Indices(int start, int end) { return {start / 16, start % 16, end / 16, end % 16}; }

TEST(SelectionTest, ActionSequences) {
  struct Case {
    std::string name;
    std::vector<Action> actions;
    Selection expected;
  };
  const Case cases[] = {
      {"click selects the cell alone", {PressOn(0x37), ReleaseOn(0x37)}, Indices(0x37, 0x37)},
      {"drag backwards", {PressOn(0x20), ReleaseOn(0x10)}, Selection{1, 0, 2, 0}},
      {"drag forwards", {PressOn(0x10), ReleaseOn(0x20)}, Indices(0x10, 0x20)},
      {"release below the grid", {PressOn(0x13), ReleaseAt(CentreX(0x13), 900)}, Indices(0x13, 0xF3)},
      {"release right of the grid", {PressOn(0x13), ReleaseAt(600, CentreY(0x13))}, Indices(0x13, 0x1F)},
      {"release above the grid", {PressOn(0x35), ReleaseAt(CentreX(0x02), -40)}, Indices(0x02, 0x35)},
      {"release left of and below the grid", {PressOn(0x35), ReleaseAt(-3, 410)}, Indices(0x35, 0xF0)},
      {"shift+right grows the end",
       {PressOn(0x10), ReleaseOn(0x10), ShiftKeyUpWithCurrent(0x11), ShiftKeyUpWithCurrent(0x12),
        ShiftKeyUpWithCurrent(0x13)},
       Indices(0x10, 0x13)},
      {"shift+left inside the run moves the start",
       {PressOn(0x10), ReleaseOn(0x10), ShiftKeyUpWithCurrent(0x11), ShiftKeyUpWithCurrent(0x12),
        ShiftKeyUpWithCurrent(0x13), ShiftKeyUpWithCurrent(0x12)},
       Indices(0x12, 0x13)},
      {"shift on the end cell collapses",
       {PressOn(0x10), ReleaseOn(0x20), ShiftKeyUpWithCurrent(0x20)},
       Indices(0x20, 0x20)},
      {"shift before the start moves the start",
       {PressOn(0x10), ReleaseOn(0x20), ShiftKeyUpWithCurrent(0x05)},
       Indices(0x05, 0x20)},
      {"shift+click never extends",
       {PressOn(0x10), ReleaseOn(0x20), PressOn(0x40), ReleaseOn(0x40)},
       Indices(0x40, 0x40)},
      {"select all", {PressOn(0x10), ReleaseOn(0x20), {Action::SelectAll}}, Indices(0x00, 0xFF)},
      {"release after select all moves the start", {{Action::SelectAll}, ReleaseOn(0x80)}, Indices(0x80, 0xFF)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Selection sel = Replay(c.actions);
    EXPECT_EQ(sel, c.expected);
    EXPECT_TRUE(IsValidSelection(sel));
  }
}

// Row and column are clamped separately, with no wrap into the next row: (-1, 16) becomes (0, 15),
// and (20, -4) becomes (15, 0), which lies after (3, 3) and so moves the end.
TEST(SelectionTest, OutOfGridCellsAreClampedSoTheSelectionStaysValid) {
  EXPECT_EQ(SingleCellSelection(-1, 16), (Selection{0, 15, 0, 15}));
  Selection sel = SingleCellSelection(3, 3);
  ExtendSelection(sel, 20, -4);
  EXPECT_EQ(sel, (Selection{3, 3, 15, 0}));
  ExtendSelection(sel, -1, -1);
  EXPECT_EQ(sel, (Selection{0, 0, 15, 0}));
}

TEST(SelectionTest, ValidityChecksRangeAndOrder) {
  EXPECT_TRUE(IsValidSelection(Selection{}));
  EXPECT_TRUE(IsValidSelection(WholeSlotSelection()));
  EXPECT_TRUE(IsValidSelection(Selection{0, 15, 1, 0}));  // a run, not a rectangle
  EXPECT_FALSE(IsValidSelection(Selection{1, 0, 0, 15}));
  // Column 16 of row 0 would have index 16, the same as the end cell, so an order check alone
  // would accept this; the column range has to be tested separately.
  EXPECT_FALSE(IsValidSelection(Selection{0, 16, 1, 0}));
  EXPECT_FALSE(IsValidSelection(Selection{-1, 0, 0, 0}));
  EXPECT_FALSE(IsValidSelection(Selection{0, 0, 15, 16}));
}

// The outline of a run across rows: 0x1C-0x23 is four cells at the end of row 1 and four at the
// start of row 2; the sides between them and between the two rows' overlap are inside.
TEST(SelectionTest, OutlineSidesFollowTheRun) {
  const Selection run{1, 12, 2, 3};
  struct Case {
    int Index;
    unsigned Sides;
  };
  const Case cases[] = {
      {0x1C, TopSide | LeftSide | BottomSide},  // row 2 does not reach under it
      {0x1D, TopSide | BottomSide},
      {0x1F, TopSide | RightSide | BottomSide},  // the grid's right edge
      {0x20, TopSide | LeftSide | BottomSide},   // the grid's left edge
      {0x23, TopSide | RightSide | BottomSide},
      {0x1B, 0},  // before the run
      {0x24, 0},  // after it
  };
  for (const Case& c : cases) EXPECT_EQ(OutlineSides(run, c.Index), c.Sides) << c.Index;
  // Two whole rows: only the outer sides; the slot's corners touch the grid's edges.
  const Selection rows{3, 0, 4, 15};
  EXPECT_EQ(OutlineSides(rows, 0x30), TopSide | LeftSide);
  EXPECT_EQ(OutlineSides(rows, 0x35), TopSide);
  EXPECT_EQ(OutlineSides(rows, 0x4F), RightSide | BottomSide);
  EXPECT_EQ(OutlineSides(WholeSlotSelection(), 0xFF), RightSide | BottomSide);
  EXPECT_EQ(OutlineSides(Selection{7, 7, 7, 7}, 0x77), TopSide | RightSide | BottomSide | LeftSide);
}

}  // namespace
}  // namespace swatchcraft
