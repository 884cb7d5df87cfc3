// Finding the commands: tool-button hints that name the command and its keys, Shift+F10 for the
// grid's menu as the Menu key, and F1 for the "Keys" window listing every command.

#include "app/keys_window.h"
#include "app/main_window.h"
#include "grid/swatch_grid.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>
#include <QUndoStack>

namespace swatchcraft {
namespace {

QAction* Named(const QWidget* owner, const char* name) {
  for (QAction* action : owner->actions())
    if (action->objectName() == QLatin1String(name)) return action;
  return nullptr;
}

// "Gradient for colors (Ctrl+G on the grid)": the command and the keys that run it.
QString HintWithKeys(const QString& command, const QAction* action) {
  if (action == nullptr || action->shortcuts().isEmpty()) return command;
  const QString keys = KeysWindow::keysOf(action);
  return action->shortcutContext() == Qt::WidgetShortcut
             ? QCoreApplication::translate("swatchcraft::MainWindow", "%1 (%2 on the grid)").arg(command, keys)
             : QCoreApplication::translate("swatchcraft::MainWindow", "%1 (%2)").arg(command, keys);
}

}  // namespace

void MainWindow::createFindingCommands() {
  auto* keys = new QAction(tr("Keys"), this);
  keys->setObjectName(QStringLiteral("keysAction"));
  keys->setShortcut(QKeySequence(Qt::Key_F1));
  keys->setShortcutContext(Qt::WindowShortcut);
  connect(keys, &QAction::triggered, this, [this] { showKeys(); });
  addAction(keys);

  // The grid's menu from the keyboard, where it opens for the Menu key: at the current cell.
  auto* menu = new QAction(tr("Grid menu"), grid_);
  menu->setObjectName(QStringLiteral("gridMenuAction"));
  menu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));  // the Menu key opens it by itself
  menu->setProperty("command", tr("The grid's menu (also the Menu key)"));
  menu->setShortcutContext(Qt::WidgetShortcut);
  connect(menu, &QAction::triggered, this, [this] {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), grid_->mapToGlobal(QPoint()));
    QCoreApplication::sendEvent(grid_, &event);
  });
  grid_->addAction(menu);

  // Names for the keys list where an action's own text is not the command's.
  Named(this, "patchDllAction")->setProperty("command", tr("Patch palette dll"));
  for (int n = 1; n <= SlotCount; ++n)
    Named(this, QStringLiteral("showSlot%1Action").arg(n).toLatin1().constData())
        ->setProperty("command", tr("Slot %1").arg(n));
  undoAction_->setProperty("command", tr("Undo"));
  redoAction_->setProperty("command", tr("Redo"));

  openButton_->setToolTip(HintWithKeys(openButton_->toolTip(), Named(this, "openFileAction")));
  patchButton_->setToolTip(HintWithKeys(patchButton_->toolTip(), Named(this, "patchDllAction")));
  gradientButton_->setToolTip(HintWithKeys(gradientButton_->toolTip(), Named(grid_, "gradientAction")));
  copyButton_->setToolTip(HintWithKeys(tr("Copy"), Named(grid_, "copyAction")));
  pasteButton_->setToolTip(HintWithKeys(tr("Paste"), Named(grid_, "pasteAction")));
  for (int n = 1; n <= SlotCount; ++n)
    slotButtons_[static_cast<std::size_t>(n - 1)]->setToolTip(HintWithKeys(
        tr("Slot %1").arg(n), Named(this, QStringLiteral("showSlot%1Action").arg(n).toLatin1().constData())));
  // The undo buttons show their action's hint: the step's name, then the keys.
  // Each connection lives as long as its action: the stack still reports while it is destroyed.
  for (QAction* step : {undoAction_, redoAction_}) {
    const auto hint = [step] { step->setToolTip(HintWithKeys(step->text(), step)); };
    connect(document_->undoStack(), step == undoAction_ ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged,
            step, hint);
    hint();
  }
}

QList<QAction*> MainWindow::commandActions() const {
  // The window's own, then the grid's in the order of its menu, then the grid's others.
  QList<QAction*> all;
  const auto add = [&all](QAction* action) {
    if (!action->isSeparator() && !all.contains(action)) all << action;
  };
  for (QAction* action : actions()) add(action);
  // The three file commands together, as their buttons stand.
  if (QAction* saveAs = Named(this, "savePaletteFileAction"))
    all.move(all.indexOf(saveAs), all.indexOf(Named(this, "patchDllAction")) + 1);
  for (QAction* action : gridMenu_->actions())
    if (grid_->actions().contains(action)) add(action);
  for (QAction* action : grid_->actions()) add(action);
  return all;
}

void MainWindow::showKeys() {
  if (!keysWindow_) keysWindow_ = new KeysWindow(this, [this] { return commandActions(); });
  keysWindow_->show();
  keysWindow_->raise();
  keysWindow_->activateWindow();
}

}  // namespace swatchcraft
