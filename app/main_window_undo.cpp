// Undo and redo: every palette edit of the document is one step on its QUndoStack. The steps
// are taken back and done again from the keyboard, two buttons under the grid and the grid's
// menu.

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

// The platform's own keys for `standard`, and `extra` where the platform lacks them: Ctrl+Z to
// undo, Ctrl+Shift+Z and Ctrl+Y to redo work everywhere.
QList<QKeySequence> Keys(QKeySequence::StandardKey standard, const QList<QKeySequence>& extra) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  for (const QKeySequence& key : extra)
    if (!keys.contains(key)) keys.append(key);
  return keys;
}

QToolButton* MakeStepButton(QWidget* bar, const char* name, QAction* action, int left) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QLatin1String(name));
  button->setDefaultAction(action);  // picture, tooltip naming the step, enabled state
  button->setIconSize(QSize(16, 16));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(left, 0, 23, 22);
  return button;
}

bool Matches(const QKeyEvent* key, const QList<QKeySequence>& keys) {
  const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key->key())));
  return keys.contains(pressed);
}

}  // namespace

void MainWindow::createUndoCommands() {
  QUndoStack* undoStack = document_->undoStack();
  // Qt's own actions: their text names the step ("Undo Gradient") and they are enabled only
  // while there is something to undo or redo.
  undoAction_ = undoStack->createUndoAction(gridMenu_);
  undoAction_->setObjectName(QStringLiteral("undoAction"));
  undoAction_->setIcon(QIcon(UndoPicture()));
  undoAction_->setShortcuts(Keys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
  redoAction_ = undoStack->createRedoAction(gridMenu_);
  redoAction_->setObjectName(QStringLiteral("redoAction"));
  redoAction_->setIcon(QIcon(RedoPicture()));
  redoAction_->setShortcuts(
      Keys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  for (QAction* action : {undoAction_, redoAction_}) {
    action->setShortcutContext(Qt::WindowShortcut);  // the comment box keeps its own: see commentEditUndoKey
    addAction(action);
  }
  gridMenu_->addSeparator();
  gridMenu_->addActions({undoAction_, redoAction_});

  undoButton_ = MakeStepButton(editToolBar_, "undoButton", undoAction_, 69);
  redoButton_ = MakeStepButton(editToolBar_, "redoButton", redoAction_, 92);
}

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
