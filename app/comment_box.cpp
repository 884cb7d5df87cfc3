#include "app/comment_box.h"

#include "app/palette_document.h"
#include "files/native_path.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <limits>
#include <utility>

namespace swatchcraft {
namespace {

bool Matches(const QKeyEvent* key, const QList<QKeySequence>& keys) {
  const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key->key())));
  return keys.contains(pressed);
}

}  // namespace

CommentBox::CommentBox(PaletteDocument& document, Hooks hooks, QWidget* parent)
    : QLineEdit(parent), document_(document), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("commentEdit"));
  setFocusPolicy(Qt::StrongFocus);
  setMaxLength(std::numeric_limits<int>::max());  // a long comment must not be cut on its next save
  // Any edit by the user: typing, pasting, dropping, the box's own menu. Stored as a key release
  // would store it; the release of the key that made this edit then writes nothing more.
  connect(this, &QLineEdit::textEdited, this, [this] {
    editedSinceKeyPress_ = true;
    store();
  });
}

void CommentBox::showComment(int index) {
  setText(QString::fromStdString(document_.workspace().Comments[static_cast<std::size_t>(index)]));
}

bool CommentBox::event(QEvent* event) {
  if (passesFileDrop(event)) return true;
  if (event->type() == QEvent::ShortcutOverride) {
    if (undoKey(event)) return true;
    // "Select all" wins over the edit box's own Ctrl+A.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_A && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
      event->ignore();
      return true;
    }
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (std::find(keysDown_.begin(), keysDown_.end(), key) == keysDown_.end()) keysDown_.push_back(key);
    editedSinceKeyPress_ = false;
    if (undoKey(event)) return true;
  } else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
    const auto down = std::find(keysDown_.begin(), keysDown_.end(), static_cast<QKeyEvent*>(event)->key());
    // A key pressed elsewhere: the one that closed a box, or a shortcut's, which the box never got;
    // or the release of a key whose edit was already stored (or refused).
    if (down != keysDown_.end()) {
      keysDown_.erase(down);
      if (!std::exchange(editedSinceKeyPress_, false)) store();
    }
  }
  return QLineEdit::event(event);
}

void CommentBox::store() {
  const int index = hooks_.CurrentEntry();
  // One line of text: a line break would split the settings line in two. (Checked first: a
  // replace would copy a long comment at every key.)
  QString value = text();
  if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  const std::string comment = value.toStdString();
  // A key that changed nothing (an arrow, Shift, End) writes nothing: writing this copy's old
  // text would wipe what a second running copy stored meanwhile.
  if (comment == document_.workspace().Comments[static_cast<std::size_t>(index)]) return;
  QString reason;
  if (document_.setComment(index, comment, reason)) {
    writeFailure_.clear();
    return;
  }
  // The main window's text, translated where it always was.
  const QString failure = QCoreApplication::translate("swatchcraft::MainWindow", "Unable to write to %1: %2")
                              .arg(DisplayPath(document_.settingsPath()), reason);
  // One box per failure: the same one again, at every key that follows, only in the status bar.
  if (failure == writeFailure_) return hooks_.ShowFeedback(failure);
  writeFailure_ = failure;
  hooks_.ShowError(failure);
  // The keys held while the box was up were released on it.
  keysDown_.clear();
}

bool CommentBox::undoKey(QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  const bool undo = Matches(key, hooks_.UndoKeys());
  const bool redo = Matches(key, hooks_.RedoKeys());
  if (!undo && !redo) return false;
  // The palette steps stay where they are: the key goes to the box, as its own undo of its text.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // Keys that are not the platform's own undo or redo would do nothing in the box.
  if (undo && !key->matches(QKeySequence::Undo)) {
    this->undo();
    return true;
  }
  if (redo && !key->matches(QKeySequence::Redo)) {
    this->redo();
    return true;
  }
  return false;
}

bool CommentBox::passesFileDrop(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  if (!static_cast<QDropEvent*>(event)->mimeData()->hasUrls()) return false;
  // Left unaccepted, the drag goes on to the window, which opens a local file: the box would
  // only type the file's name into the comment.
  event->ignore();
  return true;
}

}  // namespace swatchcraft
