#pragma once
// What one palette command changed: per slot the smallest run of entries that differs, with its
// values before and after, plus the slots shown and the active slot on both sides. An undo step
// keeps only this, so an edit of a few entries costs a few bytes.

#include "model/workspace.h"

#include <algorithm>
#include <vector>

namespace swatchcraft {

struct SlotRun {
  int Slot = 1;   // 1..9
  int First = 0;  // index of the first entry of the run
  std::vector<PaletteEntry> Before;
  std::vector<PaletteEntry> After;
};

struct PaletteChange {
  std::vector<SlotRun> Runs;  // in slot order
  // What a file holds, where reading a palette DLL changed that record: undoing the read puts the
  // earlier record back, so closing after the undo asks only when the earlier state would.
  std::vector<SlotRun> SavedRuns;
  int ShownBefore = SlotCount;
  int ShownAfter = SlotCount;
  int ActiveBefore = 1;
  int ActiveAfter = 1;
  // The selection the command was given: undo and redo put it back, as the user chose it (the
  // run a command changed may be shorter, a gradient keeping its ends).
  Selection Given;

  // A slot switch or a changed record alone is no step: no palette came or went.
  bool ChangesNothing() const { return Runs.empty() && ShownBefore == ShownAfter; }
};

// The changed run of each slot whose entries differ between `before` and `after`.
inline std::vector<SlotRun> ChangedRuns(const PaletteSlots& before, const PaletteSlots& after) {
  std::vector<SlotRun> runs;
  for (std::size_t s = 0; s < before.size(); ++s) {
    int first = 0;
    while (first < PaletteSize &&
           before[s][static_cast<std::size_t>(first)] == after[s][static_cast<std::size_t>(first)])
      ++first;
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

// Puts one side of the record of what a file holds back, run by run, but only where the record
// still is the other side: a patch or save since then wrote a newer record, which stays.
inline void ApplySavedRuns(PaletteSlots& saved, const std::vector<SlotRun>& runs, bool before) {
  for (const SlotRun& run : runs) {
    const auto& now = before ? run.After : run.Before;
    const auto& values = before ? run.Before : run.After;
    auto& slot = saved[static_cast<std::size_t>(run.Slot - 1)];
    if (std::equal(now.begin(), now.end(), slot.begin() + run.First))
      std::copy(values.begin(), values.end(), slot.begin() + run.First);
  }
}

// The run the change made in one slot, or none.
inline const SlotRun* RunOfSlot(const PaletteChange& change, int slot) {
  for (const SlotRun& run : change.Runs)
    if (run.Slot == slot) return &run;
  return nullptr;
}

// The slot to show after putting one side of the change back, `active` being the slot shown
// now: the step's own choice where it switched slots; else the active slot when the step touched
// it (or touched none); else the first slot it touched, so the user sees what came back.
inline int SlotToShow(const PaletteChange& change, bool before, int active) {
  if (change.ActiveBefore != change.ActiveAfter) return before ? change.ActiveBefore : change.ActiveAfter;
  if (change.Runs.empty() || RunOfSlot(change, active)) return active;
  return change.Runs.front().Slot;
}

// The run as a range selection.
inline Selection RunSelection(const SlotRun& run) {
  const int last = run.First + static_cast<int>(run.Before.size()) - 1;
  return {run.First / GridSide, run.First % GridSide, last / GridSide, last % GridSide};
}

}  // namespace swatchcraft
