// Edits of the comment box by any means, and files dropped onto it.

#include "app/main_window.h"
#include "grid/swatch_grid.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QMenu>
#include <QToolButton>

namespace swatchcraft {

bool MainWindow::commentEditPassesFileDrop(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  if (!static_cast<QDropEvent*>(event)->mimeData()->hasUrls()) return false;
  // Left unaccepted, the drag goes on to the window, which opens a local file: the box would
  // only type the file's name into the comment.
  event->ignore();
  return true;
}

void MainWindow::commentEdited() {
  // Stored as a key release would store it; the release of the key that made this edit then
  // writes nothing more.
  editedSinceKeyPress_ = true;
  commentKeyReleased();
}

}  // namespace swatchcraft
