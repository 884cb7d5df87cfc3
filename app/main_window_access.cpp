// The window for assistive technology and the keyboard: every control's accessible name and
// description (those that show the current entry follow it), the grid's cell names, and the
// Tab order through every control.

#include "app/colour_panel.h"
#include "app/comment_box.h"
#include "app/glyph_run_painter.h"
#include "app/entry_colour.h"
#include "app/main_window.h"
#include "grid/swatch_grid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace swatchcraft {
namespace {

// The slot buttons are one choice of nine, as radio buttons are: said as such ("Slot 2, radio
// button, checked"), pressed from assistive technology as by a click.
class SlotButtonAccessible final : public QAccessibleWidget {
 public:
  explicit SlotButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = button()->isChecked();
    return s;
  }
  // QAccessibleWidget is its own action interface: the press is added to its actions.
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      if (button()->isEnabled()) button()->click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* AccessibleKinds(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("swatchcraft::SlotButton"))
    return new SlotButtonAccessible(static_cast<QAbstractButton*>(object));
  // The Readability and Keys windows are windows of their own (plain widgets would be "fillers"
  // of the application), so a screen reader says their title when they open.
  if (className == QLatin1String("swatchcraft::ReadabilityWindow") ||
      className == QLatin1String("swatchcraft::KeysWindow"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

// Only a real change: each new name is an event a screen reader may speak.
void Rename(QWidget* widget, const QString& name) {
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

}  // namespace

void MainWindow::installAccessibleKinds() {
  // Before any button is made: an object's interface is made once, when first asked for.
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleKinds);
    return true;
  }();
  (void)installed;
}

void MainWindow::nameControls() {
  const auto name = [](QWidget* widget, const QString& text, const QString& description) {
    widget->setAccessibleName(text);
    widget->setAccessibleDescription(description);
  };
  name(openButton_, tr("Open file"), tr("Opens a palette DLL or a palette file (Ctrl+O)"));
  name(patchButton_, tr("Patch palette dll"), tr("Writes the palettes into a palette DLL (Ctrl+S)"));
  name(savePaletteFileButton_, tr("Save as palette file"),
       tr("Saves the active slot as a palette file (Ctrl+Shift+S)"));
  // The hint's own name for it first, so a screen reader hears what the hint says.
  name(gradientButton_, tr("Gradient"),
       tr("Gradient for colors") + QStringLiteral(". ") +
           tr("Blends the selection from its first to its last colour (Ctrl+G on the grid)"));
  name(copyButton_, tr("Copy"), tr("Copies the selected colours (Ctrl+C on the grid)"));
  name(pasteButton_, tr("Paste"), tr("Pastes the copied colours into the selection (Ctrl+V on the grid)"));
  // The undo and redo buttons are named by their actions, which name the step ("Undo Gradient");
  // their descriptions, with the keys, come from the command table.
  for (int n = 1; n <= SlotCount; ++n)
    name(slotButtons_[static_cast<std::size_t>(n - 1)], tr("Slot %1").arg(n),
         tr("Shows palette slot %1 (Ctrl+F%1)").arg(n));
  name(colourButton_, tr("Change colour"),
       tr("Opens the colour dialog for the current entry (Enter or F2 on the grid)"));
  name(preview_, tr("Phone-screen preview"), tr("The phone screen in the active slot's colours"));
  colourPanel_->setAccessibleDescription(tr("Click to change the colour"));
  commentEdit_->setAccessibleDescription(tr("Stored as it is typed"));
  grid_->setAccessibleDescription(tr(
      "16 by 16 palette entries. Arrow keys move, Shift with arrows selects, Enter changes the colour, the menu key opens the commands"));
  grid_->OnCellName = [this](int col, int row) { return cellAccessibleName(col, row); };
  grid_->OnCellInSelection = [this](int col, int row) {
    return document_->workspace().Sel.Contains(row * GridSide + col);
  };
  nameCurrentEntry(0);
}

void MainWindow::nameCurrentEntry(int index) {
  Rename(grid_, tr("Palette of slot %1").arg(document_->activeSlot()));
  Rename(colourPanel_, tr("Colour of entry %1: #%2").arg(TwoHexText(index), colourPanel_->text()));
  Rename(commentEdit_, tr("Comment for entry %1").arg(TwoHexText(index)));
}

QString MainWindow::cellAccessibleName(int col, int row) const {
  const int i = row * GridSide + col;
  const Workspace& workspace = document_->workspace();
  const PaletteEntry e = document_->activePalette()[static_cast<std::size_t>(i)];
  QString text = tr("Index %1, #%2").arg(TwoHexText(i), SixHexText(e));
  const std::string& comment = workspace.Comments[static_cast<std::size_t>(i)];
  if (!comment.empty()) text = tr("%1, comment: %2").arg(text, QString::fromStdString(comment));
  if (workspace.Sel.Contains(i)) text = tr("%1, selected").arg(text);
  return text;
}

void MainWindow::arrangeKeyboardFocus() {
  // Grid, comment box, colour button, slot buttons, tool buttons, and round again. The buttons
  // take the focus from Tab only: a click leaves it where it was (the grid, mostly).
  QList<QWidget*> order{grid_, commentEdit_, colourButton_};
  for (QToolButton* button : slotButtons_) order << button;
  order << openButton_ << patchButton_ << savePaletteFileButton_ << gradientButton_ << copyButton_ << pasteButton_
        << undoButton_ << redoButton_ << screenChoice_ << screensButton_ << removeScreenButton_ << savePictureButton_;
  // A flat button with the focus looks as one under the pointer does: a focus frame around the
  // focused one tells them apart.
  focusFrame_ = new QFocusFrame(this);
  focusFrame_->setObjectName(QStringLiteral("focusFrame"));
  focusFrame_->hide();  // until a button has the focus
  for (QWidget* widget : order) {
    if (widget == grid_ || widget == commentEdit_ || widget == screenChoice_) continue;
    widget->setFocusPolicy(Qt::TabFocus);
    widget->installEventFilter(this);
  }
  for (qsizetype k = 0; k + 1 < order.size(); ++k) setTabOrder(order[k], order[k + 1]);
}

void MainWindow::followFocus(QObject* watched, QEvent* event) {
  if (!qobject_cast<QToolButton*>(watched)) return;  // the grid and the comment box show their own
  if (event->type() == QEvent::FocusIn)
    focusFrame_->setWidget(static_cast<QWidget*>(watched));
  else if (event->type() == QEvent::FocusOut && focusFrame_->widget() == watched)
    focusFrame_->setWidget(nullptr);
}

}  // namespace swatchcraft
