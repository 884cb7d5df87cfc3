#pragma once
// The comment box: one line under the colour panel holding the current entry's comment. It
// stores the comment at every edit (each key, a middle-button paste, a drop, its own menu),
// reports a failed write once in a box and then in the status bar, keeps its own undo keys
// and Ctrl+A for the window, and passes dropped files on to the window.

#include <QKeySequence>
#include <QLineEdit>

#include <functional>
#include <vector>

namespace swatchcraft {

class PaletteDocument;

class CommentBox final : public QLineEdit {
  Q_OBJECT

 public:
  struct Hooks {
    std::function<int()> CurrentEntry;                 // the entry whose comment the box edits
    std::function<void(const QString&)> ShowError;     // a failure, in a box
    std::function<void(const QString&)> ShowFeedback;  // a failure again, in the status bar
    std::function<QList<QKeySequence>()> UndoKeys;     // the palette steps' keys, which the box
    std::function<QList<QKeySequence>()> RedoKeys;     // takes for its own text
  };
  CommentBox(PaletteDocument& document, Hooks hooks, QWidget* parent);

  void showComment(int index);  // the stored comment of entry `index`

 protected:
  bool event(QEvent* event) override;

 private:
  void store();                 // the text as the current entry's comment, if it changed
  bool undoKey(QEvent* event);  // Ctrl+Z and the like undo the text, not a palette step
  bool passesFileDrop(QEvent* event);

  PaletteDocument& document_;
  Hooks hooks_;
  // Keys pressed in the box and not yet released: the release of a key pressed elsewhere (the
  // one that closed a box, or a shortcut's) is no edit of the box.
  std::vector<int> keysDown_;
  QString writeFailure_;              // the failure last shown in a box, until a write succeeds
  bool editedSinceKeyPress_ = false;  // the pressed key's edit is stored; its release is not another
};

}  // namespace swatchcraft
