#include "app/palette_document.h"

#include "app/palette_step.h"
#include "app/settings_file.h"
#include "colour/clipboard_record.h"
#include "colour/colour_text.h"
#include "colour/gradient.h"
#include "colour/gradient_modes.h"
#include "grid/selection.h"
#include "palette_dll_files/dll_file.h"
#include "palette_formats/palette_file.h"

#include <QUndoStack>

#include <utility>

namespace swatchcraft {
namespace {

constexpr int UndoLimit = 1000;

}  // namespace

PaletteDocument::PaletteDocument(QString settingsPath, QObject* parent)
    : QObject(parent),
      settingsFile_(std::make_unique<SettingsFile>(std::move(settingsPath))),
      undoStack_(new QUndoStack(this)) {
  undoStack_->setUndoLimit(UndoLimit);
  workspace_.Comments = settingsFile_->ReadComments();
}

PaletteDocument::~PaletteDocument() = default;

const QString& PaletteDocument::settingsPath() const { return settingsFile_->Path(); }

void PaletteDocument::setActiveSlot(int slot) {
  activeSlot_ = slot;
  emit changed(Part::ActiveSlot);
}

void PaletteDocument::anchorSelection(int row, int col) { workspace_.Sel = SingleCellSelection(row, col); }

void PaletteDocument::extendSelection(int row, int col) {
  ExtendSelection(workspace_.Sel, row, col);
  emit changed(Part::Selection);
}

void PaletteDocument::selectAll() {
  workspace_.Sel = WholeSlotSelection();
  emit changed(Part::Selection);
}

void PaletteDocument::selectCell(int row, int col) {
  workspace_.Sel = SingleCellSelection(row, col);
  emit changed(Part::Selection);
}

void PaletteDocument::changeColour(const QString& stepName, int index, PaletteEntry colour) {
  edit(stepName, [&] {
    PaletteEntry& entry = activeSlotEntries()[static_cast<std::size_t>(index)];
    entry = WithRgb(entry, colour);
  });
  emit changed(Part::Entries);
}

void PaletteDocument::tryColour(int index, PaletteEntry colour) {
  PaletteEntry& entry = activeSlotEntries()[static_cast<std::size_t>(index)];
  if (!trialOriginal_) trialOriginal_ = entry;
  entry = WithRgb(*trialOriginal_, colour);
  emit changed(Part::Entries);
}

void PaletteDocument::endColourTrial(const QString& stepName, int index, std::optional<PaletteEntry> chosen) {
  const std::optional<PaletteEntry> original = std::exchange(trialOriginal_, std::nullopt);
  if (original) activeSlotEntries()[static_cast<std::size_t>(index)] = *original;
  if (chosen) return changeColour(stepName, index, *chosen);
  if (original) emit changed(Part::Entries);  // cancelled: the entry's own colour, exactly, on screen again
}

void PaletteDocument::gradient(const QString& stepName, GradientMode mode) {
  edit(stepName, [&] {
    switch (mode) {
      case GradientMode::Rgb:
        return GradientFill(activeSlotEntries(), workspace_.Sel);
      case GradientMode::Hue:
        return GradientFillByHue(activeSlotEntries(), workspace_.Sel);
      case GradientMode::Oklab:
        return GradientFillOklab(activeSlotEntries(), workspace_.Sel);
    }
  });
  emit changed(Part::Entries);
}

const std::vector<PaletteEntry>& PaletteDocument::copySelection() {
  workspace_.CopyBuffer = CopySelection(activeSlotEntries(), workspace_.Sel);
  return workspace_.CopyBuffer;
}

PaletteDocument::Pasted PaletteDocument::paste(const QString& stepName,
                                               const std::function<std::vector<PaletteEntry>()>& fromClipboard) {
  Pasted pasted;
  if (workspace_.CopyBuffer.empty()) {
    workspace_.CopyBuffer = fromClipboard();
    pasted.FromClipboard = true;
  }
  if (workspace_.CopyBuffer.empty()) return {};
  pasted.Count = static_cast<int>(PastedCount(workspace_.Sel, workspace_.CopyBuffer.size()));
  edit(stepName, [&] { PasteBuffer(activeSlotEntries(), workspace_.Sel, workspace_.CopyBuffer); });
  emit changed(Part::Entries);
  return pasted;
}

void PaletteDocument::pasteColours(const QString& stepName, const ColourText& colours) {
  edit(stepName, [&] { PasteColours(activeSlotEntries(), workspace_.Sel, colours); });
  emit changed(Part::Entries);
}

void PaletteDocument::applyFileColours(const QString& stepName, const FileColours& colours) {
  edit(stepName, [&] { ApplyColours(colours, activeSlotEntries()); });
  emit changed(Part::Entries);
}

void PaletteDocument::writeColours(const QString& stepName, int start, const std::vector<PaletteEntry>& colours) {
  edit(stepName, [&] {
    Palette& slot = activeSlotEntries();
    for (std::size_t k = 0; k < colours.size(); ++k) slot[static_cast<std::size_t>(start) + k] = RgbOf(colours[k]);
  });
  emit changed(Part::Entries);
}

bool PaletteDocument::replaceActiveSlot(const QString& stepName, const Palette& slot) {
  const bool changedEntries = edit(stepName, [&] { activeSlotEntries() = slot; });
  emit changed(Part::Entries);
  return changedEntries;
}

void PaletteDocument::recordDllPath(std::string path) {
  workspace_.LastDllPath = std::move(path);
  emit changed(Part::DllPath);
}

void PaletteDocument::readDll(const QString& stepName, std::string path, const QString& fileName, const DllFile& dll) {
  if (!dll.Located()) return recordDllPath(std::move(path));
  workspace_.LastDllPath = std::move(path);
  edit(stepName, [&] {
    const DllReading reading = dll.ReadSlots(workspace_.Palettes);
    workspace_.ShownSlotCount = reading.ShownSlotCount;
    slotsAsAtStart_ = false;
    markSaved(reading.FilledSlotCount);
  });
  heldDll_ = fileName;
  heldLayout_ = dll.Layout;
  emit changed(Part::Entries | Part::DllPath | Part::ShownSlots);
}

void PaletteDocument::showSlots(int count) {
  workspace_.ShownSlotCount = count;
  slotsAsAtStart_ = false;
  emit changed(Part::ShownSlots);
}

void PaletteDocument::markSaved(int count) {
  for (int n = 1; n <= count && n <= SlotCount; ++n)
    workspace_.Saved[static_cast<std::size_t>(n - 1)] = workspace_.Palettes[static_cast<std::size_t>(n - 1)];
}

void PaletteDocument::notePatched(int count, const QString& dll, const DllLayoutInfo& layout) {
  markSaved(count);
  heldDll_ = dll;
  heldLayout_ = layout;
}

void PaletteDocument::noteActiveSlotSaved() {
  // While the slots belong to a palette DLL, only a patch into it saves them.
  if (heldDll_.isEmpty())
    NoteSavedColours(workspace_.Saved[static_cast<std::size_t>(activeSlot_ - 1)], activeSlotEntries());
}

bool PaletteDocument::setComment(int index, const std::string& text, QString& reason) {
  if (!settingsFile_->WriteComment(index, text, reason)) return false;
  workspace_.Comments[static_cast<std::size_t>(index)] = text;
  emit changed(Part::Comments);
  return true;
}

bool PaletteDocument::edit(const QString& stepName, const std::function<void()>& edit) {
  const PaletteSlots before = workspace_.Palettes;
  const PaletteSlots savedBefore = workspace_.Saved;
  const bool asAtStartBefore = slotsAsAtStart_;
  PaletteChange change;
  change.ShownBefore = workspace_.ShownSlotCount;
  change.ActiveBefore = activeSlot_;
  change.Given = workspace_.Sel;
  edit();
  change.Runs = ChangedRuns(before, workspace_.Palettes);
  change.ShownAfter = workspace_.ShownSlotCount;
  change.ActiveAfter = activeSlot_;
  if (change.ChangesNothing()) return false;
  change.SavedRuns = ChangedRuns(savedBefore, workspace_.Saved);
  undoStack_->push(new PaletteStep(stepName, std::move(change), *this, asAtStartBefore, slotsAsAtStart_));
  return true;
}

void PaletteDocument::restore(const PaletteChange& change, bool toBefore, bool asAtStart) {
  ApplyRuns(workspace_.Palettes, change.Runs, toBefore);
  ApplySavedRuns(workspace_.Saved, change.SavedRuns, toBefore);
  workspace_.ShownSlotCount = asAtStart ? SlotCount : toBefore ? change.ShownBefore : change.ShownAfter;
  slotsAsAtStart_ = asAtStart;
  activeSlot_ = SlotToShow(change, toBefore, activeSlot_);
  if (RunOfSlot(change, activeSlot_)) workspace_.Sel = change.Given;
  emit changed(Part::Entries | Part::ActiveSlot | Part::ShownSlots | Part::Selection);
}

}  // namespace swatchcraft
