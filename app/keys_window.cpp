#include "app/keys_window.h"

#include "app/dialog_place.h"
#include "app/window_keys.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace swatchcraft {

KeysWindow::KeysWindow(QWidget* owner, std::function<QList<Row>()> rows, const QList<QAction*>& shared)
    : QWidget(owner, Qt::Window), rows_(std::move(rows)) {
  setObjectName(QStringLiteral("KeysWindow"));
  setWindowTitle(tr("Keys"));
  keyTable_ = new QTableWidget(0, 3, this);
  keyTable_->setObjectName(QStringLiteral("keyTable"));
  keyTable_->setHorizontalHeaderLabels({tr("Command"), tr("Keys"), tr("Where")});
  keyTable_->setAccessibleName(tr("Every command and its keys"));
  keyTable_->verticalHeader()->hide();
  keyTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LeaveByTab(keyTable_);
  keyTable_->setWordWrap(false);
  keyTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  keyTable_->horizontalHeader()->setStretchLastSection(true);
  keyTable_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* moves =
      new QLabel(tr("On the grid, the arrows, Home, End, Page Up and Page Down move the current swatch;\n"
                    "with Shift they extend the selection. Tab and Shift+Tab go through the grid, the comment box,\n"
                    "the colour button, the slot buttons (the arrows move between them), the tool buttons\n"
                    "and the screen chooser with its buttons."),
                 this);
  moves->setObjectName(QStringLiteral("KeyMoves"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(keyTable_, 1);
  layout->addWidget(moves);
  CloseByKeys(this, shared);
}

QString KeysWindow::keysText(const QList<QKeySequence>& keys) {
  // Return and the keypad's Enter are one key to the user, named as the desktop names it.
  const bool enter = keys.contains(QKeySequence(Qt::Key_Enter));
  QStringList names;
  for (const QKeySequence& key : keys) {
    if (enter && key == QKeySequence(Qt::Key_Return)) continue;
    const QString name = key.toString(QKeySequence::NativeText);
    if (!names.contains(name)) names << name;
  }
  return names.join(tr(" or "));
}

void KeysWindow::showEvent(QShowEvent* event) {
  fill();
  if (!placed_) {
    // Every row in view where the screen allows, beside the main window the first time; later
    // where it was left.
    placed_ = true;
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int rows =
        keyTable_->horizontalHeader()->height() + keyTable_->verticalHeader()->length() + 2 * keyTable_->frameWidth();
    const QSize wanted(keyTable_->horizontalHeader()->length() + 2 * keyTable_->frameWidth() + 40, rows + 80);
    resize(wanted.boundedTo(screen.size() - QSize(40, 80)));
    if (parentWidget())
      move(PlaceBeside(frameGeometry().size(), screen, parentWidget()->window()->frameGeometry(), {}));
  }
  QWidget::showEvent(event);
}

void KeysWindow::fill() {
  const QList<Row> rows = rows_();
  keyTable_->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const Row& listed = rows[row];
    const QStringList texts{listed.Command, keysText(listed.Keys), listed.OnGrid ? tr("grid") : tr("anywhere")};
    for (int column = 0; column < 3; ++column) keyTable_->setItem(row, column, new QTableWidgetItem(texts[column]));
  }
}

}  // namespace swatchcraft
