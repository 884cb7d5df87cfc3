// Undo and redo in the comment box: its own undo of its text, not the palette steps, which the
// command table (main_window_commands.cpp) gives the keyboard, two buttons and the grid's menu.

#include "app/main_window.h"
#include "app/pictures.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QUndoStack>

namespace swatchcraft {
namespace {

bool Matches(const QKeyEvent* key, const QList<QKeySequence>& keys) {
  const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key->key())));
  return keys.contains(pressed);
}

}  // namespace

bool MainWindow::commentEditUndoKey(QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  const bool undo = Matches(key, undoAction_->shortcuts());
  const bool redo = Matches(key, redoAction_->shortcuts());
  if (!undo && !redo) return false;
  // The palette steps stay where they are: the key goes to the box, as its own undo of its text.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // Keys that are not the platform's own undo or redo would do nothing in the box.
  if (undo && !key->matches(QKeySequence::Undo)) {
    commentEdit_->undo();
    return true;
  }
  if (redo && !key->matches(QKeySequence::Redo)) {
    commentEdit_->redo();
    return true;
  }
  return false;
}

}  // namespace swatchcraft
