#pragma once
// The palette document: the workspace of one window (nine slots, the selection, the comments,
// what files hold), the active slot, the undo stack and the settings file. Its operations are
// the edits the window offers; each palette edit is one undo step. After every operation it
// says what may have changed, and the views (grid, colour panel, slot buttons, preview,
// Readability window) show it. It knows no widget.

#include "model/palette_change.h"
#include "model/workspace.h"
#include "palette_dll/dll_layout.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QUndoStack;

namespace swatchcraft {

struct ColourText;
struct DllFile;
struct FileColours;
class SettingsFile;

enum class GradientMode { Rgb, Hue, Oklab };

class PaletteDocument final : public QObject {
  Q_OBJECT

 public:
  // What an operation may have changed. An operation that came out changing nothing still
  // reports what it could have changed: the window repaints after every command, as it always has.
  enum class Part : unsigned {
    Entries = 1u << 0,     // entries of any slot
    ActiveSlot = 1u << 1,  // which slot is shown (also written again unchanged)
    ShownSlots = 1u << 2,  // how many slots are shown, and whether as at start
    Selection = 1u << 3,
    Comments = 1u << 4,
    DllPath = 1u << 5,  // the palette DLL opened last: the preview is recoloured from then on
  };
  Q_DECLARE_FLAGS(Parts, Part)

  // Comments are read from `settingsPath` at once.
  explicit PaletteDocument(QString settingsPath, QObject* parent = nullptr);
  ~PaletteDocument() override;

  const Workspace& workspace() const { return workspace_; }
  int activeSlot() const { return activeSlot_; }
  const Palette& activePalette() const { return workspace_.Palettes[static_cast<std::size_t>(activeSlot_ - 1)]; }
  // True until a palette DLL sets how many slots are shown: the nine of the start.
  bool slotsAsAtStart() const { return slotsAsAtStart_; }
  bool hasUnsavedWork() const { return HasUnsavedWork(workspace_, activeSlot_); }
  std::vector<int> unsavedSlots() const { return UnsavedSlots(workspace_, activeSlot_); }
  // The palette DLL the slots were last read from or patched into; empty until then. While there
  // is one, only a patch counts as saving a slot.
  const QString& heldDll() const { return heldDll_; }
  // Where the palettes of heldDll() lie, as it was read or patched; None while none is held.
  const DllLayoutInfo& heldLayout() const { return heldLayout_; }
  QUndoStack* undoStack() const { return undoStack_; }
  const QString& settingsPath() const;

  // Slots and selection. Switching to the slot shown is a switch too: the views show it again.
  void setActiveSlot(int slot);
  // A pointer press: the selection starts at one cell, shown when the release extends it.
  void anchorSelection(int row, int col);
  void extendSelection(int row, int col);
  void selectAll();
  void selectCell(int row, int col);

  // Palette edits on the active slot, each one undo step named `stepName` (the window names
  // them in the user's language) when it changes something.
  void changeColour(const QString& stepName, int index, PaletteEntry colour);  // the entry's extra byte stays
  // The colour dialog shows each colour it offers on the entry while it is open, as no undo
  // step. Ending the trial puts the entry's own bytes back, then records the chosen colour, if
  // any, as one step.
  void tryColour(int index, PaletteEntry colour);
  void endColourTrial(const QString& stepName, int index, std::optional<PaletteEntry> chosen);
  void gradient(const QString& stepName, GradientMode mode);  // over the selection
  // The selection's colours, kept for a later paste in this window.
  const std::vector<PaletteEntry>& copySelection();
  // What a paste wrote: that many entries from the selection start (none when there was nothing
  // to paste), taken from this window's copy or from the clipboard's record.
  struct Pasted {
    int Count = 0;
    bool FromClipboard = false;
  };
  // Pastes what was copied here, or else what `fromClipboard` gives; nothing happens when
  // neither holds a colour.
  Pasted paste(const QString& stepName, const std::function<std::vector<PaletteEntry>()>& fromClipboard);
  void pasteColours(const QString& stepName, const ColourText& colours);  // colours found in a text
  // A palette file opened into the active slot.
  void applyFileColours(const QString& stepName, const FileColours& colours);
  // Writes `colours` into the active slot from entry `start`, each with extra byte 0 as a
  // palette file's colours (a palette from a picture).
  void writeColours(const QString& stepName, int start, const std::vector<PaletteEntry>& colours);
  // The active slot becomes `slot` (a proposal of Make legible); returns whether it changed.
  bool replaceActiveSlot(const QString& stepName, const Palette& slot);

  // Palette DLLs and files. The path of a palette DLL is recorded even when nothing was read
  // from it: a later patch copies it over an empty target.
  void recordDllPath(std::string path);
  // Records the path (`path` as the file library gives it, `fileName` as the user chose it) and
  // reads the palettes of a palette DLL whose layout was found; one that was not is only
  // recorded.
  void readDll(const QString& stepName, std::string path, const QString& fileName, const DllFile& dll);
  // Shows slots 1 to `count`, as a palette DLL of that many slots does, without reading one:
  // no undo step.
  void showSlots(int count);
  void notePatched(int count, const QString& dll, const DllLayoutInfo& layout);  // slots 1 to `count` now match `dll`
  // The active slot's colours are in a palette file: saved, unless the slots hold a palette DLL.
  void noteActiveSlotSaved();

  // Stores the comment of `index` in the settings file, then in the document; false leaves both
  // as they were and gives the reason.
  bool setComment(int index, const std::string& text, QString& reason);

  // Puts one side of an undo step back (the step's own work).
  void restore(const PaletteChange& change, bool toBefore, bool asAtStart);

 signals:
  void changed(swatchcraft::PaletteDocument::Parts what);

 private:
  // Runs `edit` on the workspace and records what it changed as one undo step; a change of
  // nothing records nothing. Returns whether anything changed.
  bool edit(const QString& stepName, const std::function<void()>& edit);
  Palette& activeSlotEntries() { return workspace_.Palettes[static_cast<std::size_t>(activeSlot_ - 1)]; }
  void markSaved(int count);  // slots 1 to `count` now match a file

  Workspace workspace_;
  int activeSlot_ = 1;
  bool slotsAsAtStart_ = true;
  QString heldDll_;
  DllLayoutInfo heldLayout_;
  std::optional<PaletteEntry> trialOriginal_;  // the entry's bytes while the colour dialog tries colours on it
  std::unique_ptr<SettingsFile> settingsFile_;
  QUndoStack* undoStack_ = nullptr;  // at most 1,000 steps; the oldest go first
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PaletteDocument::Parts)

}  // namespace swatchcraft
