#pragma once
// One undo step of the window: the palette change a command made, undone and redone on the form.

#include "model/palette_change.h"

#include <QUndoCommand>

namespace swatchcraft {

class MainWindow;

class PaletteStep final : public QUndoCommand {
 public:
  // `designedBefore` / `designedAfter`: whether the slot buttons stood at their designed places
  // (as at start, before any palette DLL was read) on each side.
  PaletteStep(const QString& name, PaletteChange change, MainWindow& form, bool designedBefore, bool designedAfter)
      : QUndoCommand(name), change_(std::move(change)), form_(form), designedBefore_(designedBefore), designedAfter_(designedAfter) {}

  // The command has already made the change when it is pushed: the first redo does nothing.
  void redo() override;
  void undo() override;

  const PaletteChange& Change() const { return change_; }

 private:
  PaletteChange change_;
  MainWindow& form_;
  bool designedBefore_;
  bool designedAfter_;
  bool pushed_ = false;
};

}  // namespace swatchcraft
