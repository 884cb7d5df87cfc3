// Keyboard commands beyond the designed menus, and edits of the comment box by any means.

#include "app/main_window.h"
#include "grid/swatch_grid.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QMenu>
#include <QToolButton>

namespace swatchcraft {

void MainWindow::createKeyboardCommands() {
  // Enter and F2 on the grid do what a double click does. Not in the grid's menu, which stays
  // as designed.
  auto* changeColour = new QAction(tr("Change colour"), grid_);
  changeColour->setObjectName(QStringLiteral("changeColourAction"));
  changeColour->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_F2)});
  changeColour->setShortcutContext(Qt::WidgetShortcut);
  connect(changeColour, &QAction::triggered, this, [this] { chooseColour(); });
  grid_->addAction(changeColour);
  colourButton_->setToolTip(tr("Change colour (Enter or F2 on the grid)"));

  // From the grid and the comment box alike, as the window's other shortcuts.
  auto* saveAs = new QAction(tr("Save as palette file"), windowMenu_);
  saveAs->setObjectName(QStringLiteral("savePaletteFileAction"));
  saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  saveAs->setShortcutContext(Qt::WindowShortcut);
  connect(saveAs, &QAction::triggered, this, [this] { savePaletteFile(); });
  windowMenu_->addAction(saveAs);
  addAction(saveAs);
  savePaletteFileButton_->setToolTip(tr("Save as palette file (Ctrl+Shift+S)"));
}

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
