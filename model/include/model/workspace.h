#pragma once
// The palette workspace: the whole in-memory state of one editing window.
// Plain values only; the window owns exactly one Workspace.

#include "model/palette_entry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace swatchcraft {

constexpr int PaletteSize = 256;
using Palette = std::array<PaletteEntry, PaletteSize>;

constexpr int SlotCount = 9;
// Slot n (1..9) lives at index n - 1.
using PaletteSlots = std::array<Palette, SlotCount>;

constexpr int GridSide = 16;

// The range selection: a run of indices in row-major order, from start to end, both included.
// Rows and columns stay within 0..15 and the start index never exceeds the end index.
struct Selection {
  std::int32_t SelStartRow = 0;
  std::int32_t SelStartCol = 0;
  std::int32_t SelEndRow = 0;
  std::int32_t SelEndCol = 0;

  constexpr std::int32_t StartIndex() const { return SelStartRow * GridSide + SelStartCol; }
  constexpr std::int32_t EndIndex() const { return SelEndRow * GridSide + SelEndCol; }
  constexpr std::int32_t Count() const { return EndIndex() - StartIndex() + 1; }
  constexpr bool Contains(std::int32_t index) const { return StartIndex() <= index && index <= EndIndex(); }
  friend constexpr bool operator==(const Selection&, const Selection&) = default;
};

// True when all four integers lie in 0..15 and the start index does not exceed the end index.
constexpr bool IsValidSelection(const Selection& sel) {
  const auto inGrid = [](std::int32_t v) { return v >= 0 && v < GridSide; };
  return inGrid(sel.SelStartRow) && inGrid(sel.SelStartCol) && inGrid(sel.SelEndRow) && inGrid(sel.SelEndCol) &&
         sel.StartIndex() <= sel.EndIndex();
}

struct Workspace {
  PaletteSlots Palettes{};  // every entry 0 at start: black, extra byte 0
  int ShownSlotCount = SlotCount;
  Selection Sel;
  std::array<std::string, PaletteSize> Comments;  // UTF-8, one per colour index, shared by all slots
  std::vector<PaletteEntry> CopyBuffer;
  std::string LastDllPath;  // UTF-8 path of the last ".dll" opened; never cleared
  PaletteSlots Saved{};     // each slot as a file last held it (read, patched or saved); black at start
};

// Work that closing the window would lose: a shown slot, or the active one (it stays on screen
// when its button is hidden, and can still be saved), that differs from what a file holds. Other
// hidden slots can be neither reached nor patched, so nothing of them could be kept.
inline bool HasUnsavedWork(const Workspace& ws, int activeSlot) {
  for (int n = 1; n <= SlotCount; ++n) {
    const auto k = static_cast<std::size_t>(n - 1);
    if ((n <= ws.ShownSlotCount || n == activeSlot) && ws.Palettes[k] != ws.Saved[k]) return true;
  }
  return false;
}

// The slots HasUnsavedWork looks at that differ from what a file holds, in order.
inline std::vector<int> UnsavedSlots(const Workspace& ws, int activeSlot) {
  std::vector<int> unsaved;
  for (int n = 1; n <= SlotCount; ++n) {
    const auto k = static_cast<std::size_t>(n - 1);
    if ((n <= ws.ShownSlotCount || n == activeSlot) && ws.Palettes[k] != ws.Saved[k]) unsaved.push_back(n);
  }
  return unsaved;
}

// A palette file keeps red, green and blue only: the extra bytes stay as unsaved as they were.
inline void NoteSavedColours(Palette& saved, const Palette& current) {
  for (std::size_t i = 0; i < saved.size(); ++i) saved[i] = WithRgb(saved[i], current[i]);
}

}  // namespace swatchcraft
