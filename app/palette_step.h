#pragma once
// One undo step: the palette change a command made, undone and redone on the document.

#include "app/palette_document.h"
#include "model/palette_change.h"

#include <QUndoCommand>

namespace swatchcraft {

class PaletteStep final : public QUndoCommand {
 public:
  // `asAtStartBefore` / `asAtStartAfter`: whether the nine slots of the start were shown (no
  // palette DLL had set their number) on each side.
  PaletteStep(const QString& name, PaletteChange change, PaletteDocument& document, bool asAtStartBefore,
              bool asAtStartAfter)
      : QUndoCommand(name),
        change_(std::move(change)),
        document_(document),
        asAtStartBefore_(asAtStartBefore),
        asAtStartAfter_(asAtStartAfter) {}

  // The command has already made the change when it is pushed: the first redo does nothing.
  void redo() override {
    if (pushed_) document_.restore(change_, false, asAtStartAfter_);
    pushed_ = true;
  }
  void undo() override { document_.restore(change_, true, asAtStartBefore_); }

  const PaletteChange& Change() const { return change_; }

 private:
  PaletteChange change_;
  PaletteDocument& document_;
  bool asAtStartBefore_;
  bool asAtStartAfter_;
  bool pushed_ = false;
};

}  // namespace swatchcraft
