// Undo and redo: every command that changes palettes runs through EditPalettes, which records
// what it changed as one step on the form's QUndoStack. The steps are taken back and done again
// from the keyboard, two buttons under the grid and the grid's menu.

#include "app/fmain.h"
#include "app/palette_step.h"
#include "app/pictures.h"
#include "app/slot_buttons.h"
#include "grid/swatch_grid.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QUndoStack>

namespace swatchcraft {
namespace {

constexpr int UndoLimit = 1000;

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

void TFormMain::CreateUndoCommands() {
  UndoStack = new QUndoStack(this);
  UndoStack->setUndoLimit(UndoLimit);

  // Qt's own actions: their text names the step ("Undo Gradient") and they are enabled only
  // while there is something to undo or redo.
  Undo1 = UndoStack->createUndoAction(PopupMenu1);
  Undo1->setObjectName(QStringLiteral("Undo1"));
  Undo1->setIcon(QIcon(UndoPicture()));
  Undo1->setShortcuts(Keys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
  Redo1 = UndoStack->createRedoAction(PopupMenu1);
  Redo1->setObjectName(QStringLiteral("Redo1"));
  Redo1->setIcon(QIcon(RedoPicture()));
  Redo1->setShortcuts(Keys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  for (QAction* action : {Undo1, Redo1}) {
    action->setShortcutContext(Qt::WindowShortcut);  // the comment box keeps its own: see Edit1UndoKey
    addAction(action);
  }
  PopupMenu1->addSeparator();
  PopupMenu1->addActions({Undo1, Redo1});

  ToolButton6 = MakeStepButton(ToolBar5, "ToolButton6", Undo1, 69);
  ToolButton7 = MakeStepButton(ToolBar5, "ToolButton7", Redo1, 92);
}

bool TFormMain::Edit1UndoKey(QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  const bool undo = Matches(key, Undo1->shortcuts());
  const bool redo = Matches(key, Redo1->shortcuts());
  if (!undo && !redo) return false;
  // The palette steps stay where they are: the key goes to the box, as its own undo of its text.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // Keys that are not the platform's own undo or redo would do nothing in the box.
  if (undo && !key->matches(QKeySequence::Undo)) {
    Edit1->undo();
    return true;
  }
  if (redo && !key->matches(QKeySequence::Redo)) {
    Edit1->redo();
    return true;
  }
  return false;
}

void PaletteStep::redo() {
  if (pushed_) form_.ShowChange(change_, false, designedAfter_);
  pushed_ = true;
}

void PaletteStep::undo() { form_.ShowChange(change_, true, designedBefore_); }

bool TFormMain::EditPalettes(const QString& stepName, const std::function<void()>& edit) {
  const PaletteSlots before = Ws.Palettes;
  const PaletteSlots savedBefore = Ws.Saved;
  const bool designedBefore = slotButtonsDesigned_;
  PaletteChange change;
  change.ShownBefore = Ws.ShownSlotCount;
  change.ActiveBefore = CurrPal();
  edit();
  change.Runs = ChangedRuns(before, Ws.Palettes);
  change.ShownAfter = Ws.ShownSlotCount;
  change.ActiveAfter = CurrPal();
  if (change.ChangesNothing()) return false;
  change.SavedRuns = ChangedRuns(savedBefore, Ws.Saved);
  UndoStack->push(new PaletteStep(stepName, std::move(change), *this, designedBefore, slotButtonsDesigned_));
  return true;
}

void TFormMain::ShowChange(const PaletteChange& change, bool toBefore, bool designedButtons) {
  ApplyRuns(Ws.Palettes, change.Runs, toBefore);
  ApplySavedRuns(Ws.Saved, change.SavedRuns, toBefore);
  if (designedButtons)
    ShowDesignedSlotButtons();
  else
    SetButtons(toBefore ? change.ShownBefore : change.ShownAfter);
  const int active = SlotToShow(change, toBefore, CurrPal());
  SpeedButtons[static_cast<std::size_t>(active - 1)]->setChecked(true);
  if (const SlotRun* run = RunOfSlot(change, active)) Ws.Sel = RunSelection(*run);
  RepaintGrid();
}

void TFormMain::ShowDesignedSlotButtons() {
  for (int n = 1; n <= SlotCount; ++n) {
    QToolButton* button = SpeedButtons[static_cast<std::size_t>(n - 1)];
    button->move(DesignedSlotButtonLeft(n), button->y());
    button->show();
  }
  Ws.ShownSlotCount = SlotCount;
  slotButtonsDesigned_ = true;
}

}  // namespace swatchcraft
