#pragma once
// What one palette command changed: per slot the smallest run of entries that differs, with its
// values before and after, plus the slots shown and the active slot on both sides. An undo step
// keeps only this, so an edit of a few entries costs a few bytes.

#include "model/workspace.h"

#include <vector>

namespace swatchcraft {

struct SlotRun {
  int Slot = 1;   // 1..9
  int First = 0;  // index of the first entry of the run
  std::vector<ColorEntry> Before;
  std::vector<ColorEntry> After;
};

struct PaletteChange {
  std::vector<SlotRun> Runs;  // in slot order
  int ShownBefore = SlotCount;
  int ShownAfter = SlotCount;
  int ActiveBefore = 1;
  int ActiveAfter = 1;

  bool ChangesNothing() const { return Runs.empty() && ShownBefore == ShownAfter; }
};

// The changed run of each slot whose entries differ between `before` and `after`.
inline std::vector<SlotRun> ChangedRuns(const PaletteSlots& before, const PaletteSlots& after) {
  std::vector<SlotRun> runs;
  for (std::size_t s = 0; s < before.size(); ++s) {
    int first = 0;
    while (first < PaletteSize && before[s][static_cast<std::size_t>(first)] == after[s][static_cast<std::size_t>(first)]) ++first;
    if (first == PaletteSize) continue;
    int last = PaletteSize - 1;
    while (before[s][static_cast<std::size_t>(last)] == after[s][static_cast<std::size_t>(last)]) --last;
    SlotRun run{static_cast<int>(s) + 1, first, {}, {}};
    run.Before.assign(before[s].begin() + first, before[s].begin() + last + 1);
    run.After.assign(after[s].begin() + first, after[s].begin() + last + 1);
    runs.push_back(std::move(run));
  }
  return runs;
}

// Puts one side of the change back into `palettes`.
inline void ApplyRuns(PaletteSlots& palettes, const std::vector<SlotRun>& runs, bool before) {
  for (const SlotRun& run : runs) {
    const auto& values = before ? run.Before : run.After;
    auto& slot = palettes[static_cast<std::size_t>(run.Slot - 1)];
    std::copy(values.begin(), values.end(), slot.begin() + run.First);
  }
}

}  // namespace swatchcraft
