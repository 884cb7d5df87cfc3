// Undo and redo: every command that changes palettes runs through EditPalettes, which records
// what it changed as one step on the form's QUndoStack.

#include "app/fmain.h"
#include "app/palette_step.h"
#include "grid/swatch_grid.h"

#include <QToolButton>
#include <QUndoStack>

namespace swatchcraft {

bool TFormMain::EditPalettes(const QString& stepName, const std::function<void()>& edit) {
  const PaletteSlots before = Ws.Palettes;
  PaletteChange change;
  change.ShownBefore = Ws.ShownSlotCount;
  change.ActiveBefore = CurrPal();
  edit();
  change.Runs = ChangedRuns(before, Ws.Palettes);
  change.ShownAfter = Ws.ShownSlotCount;
  change.ActiveAfter = CurrPal();
  if (change.ChangesNothing()) return false;
  UndoStack->push(new PaletteStep(stepName, std::move(change),
                                  [this](const PaletteChange& c, bool toBefore) { ShowChange(c, toBefore); }));
  return true;
}

void TFormMain::ShowChange(const PaletteChange& change, bool toBefore) {
  ApplyRuns(Ws.Palettes, change.Runs, toBefore);
  SetButtons(toBefore ? change.ShownBefore : change.ShownAfter);
  // The user sees what came back: a step in another slot makes that slot active first.
  int active = toBefore ? change.ActiveBefore : change.ActiveAfter;
  if (change.Runs.size() == 1) active = change.Runs.front().Slot;
  SpeedButtons[static_cast<std::size_t>(active - 1)]->setChecked(true);
  if (change.Runs.size() == 1) {
    const SlotRun& run = change.Runs.front();
    Ws.Sel = Selection{run.First / GridSide, run.First % GridSide,
                       (run.First + static_cast<int>(run.Before.size()) - 1) / GridSide,
                       (run.First + static_cast<int>(run.Before.size()) - 1) % GridSide};
  }
  UpdateColorPanel(RxDrawGrid1->Row() * GridSide + RxDrawGrid1->Col());
  RepaintGrid();
}

}  // namespace swatchcraft
