#pragma once
// One undo step of the window: the palette change a command made, undone and redone on the form.

#include "model/palette_change.h"

#include <QUndoCommand>

#include <functional>

namespace swatchcraft {

class PaletteStep final : public QUndoCommand {
 public:
  // `apply(change, before)` puts one side of the change on screen.
  PaletteStep(const QString& name, PaletteChange change, std::function<void(const PaletteChange&, bool before)> apply)
      : QUndoCommand(name), change_(std::move(change)), apply_(std::move(apply)) {}

  // The command has already made the change when it is pushed: the first redo does nothing.
  void redo() override {
    if (pushed_) apply_(change_, false);
    pushed_ = true;
  }
  void undo() override { apply_(change_, true); }

  const PaletteChange& Change() const { return change_; }

 private:
  PaletteChange change_;
  std::function<void(const PaletteChange&, bool)> apply_;
  bool pushed_ = false;
};

}  // namespace swatchcraft
