#include "grid/swatch_grid_accessible.h"

#include "grid/swatch_grid.h"

#include <QAccessibleActionInterface>

namespace swatchcraft {
namespace {

QString HexDigit(int value) { return QString::number(value & 15, 16).toUpper(); }

// A cell or header of the grid's table: a leaf without an object of its own, kept by the table.
class TablePart : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  explicit TablePart(SwatchGridAccessible* table) : table_(table) {}

  bool isValid() const override { return table_->grid() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->window(); }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return table_; }

 protected:
  SwatchGridAccessible* table_;
};

// A header cell: the hexadecimal digit its row or column stands for.
class HeaderAccessible final : public TablePart {
 public:
  HeaderAccessible(SwatchGridAccessible* table, Qt::Orientation orientation, int section)
      : TablePart(table), orientation_(orientation), section_(section) {}

  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? HexDigit(section_) : QString(); }
  QAccessible::Role role() const override {
    return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
  }
  QAccessible::State state() const override { return {}; }
  QRect rect() const override {
    // Headers are not drawn: each stands over its first cell's edge.
    const QRect cell =
        table_->cellAt(orientation_ == Qt::Horizontal ? 0 : section_, orientation_ == Qt::Horizontal ? section_ : 0)
            ->rect();
    return orientation_ == Qt::Horizontal ? QRect(cell.left(), cell.top(), cell.width(), 0)
                                          : QRect(cell.left(), cell.top(), 0, cell.height());
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return orientation_ == Qt::Horizontal ? section_ : -1; }
  int rowIndex() const override { return orientation_ == Qt::Vertical ? section_ : -1; }

 private:
  Qt::Orientation orientation_;
  int section_;
};

// One palette entry: named by the window ("Index 1F, #RRGGBB, comment: ..., selected"),
// focused while it is the grid's current cell and the grid has the focus.
class CellAccessible final : public TablePart, public QAccessibleActionInterface {
 public:
  CellAccessible(SwatchGridAccessible* table, int index)
      : TablePart(table), row_(index / GridSide), col_(index % GridSide) {}

  QAccessible::Role role() const override { return QAccessible::Cell; }

  QString text(QAccessible::Text t) const override {
    const SwatchGrid* grid = table_->grid();
    if (t != QAccessible::Name || !grid || !grid->OnCellName) return {};
    return grid->OnCellName(col_, row_);
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    const SwatchGrid* grid = table_->grid();
    if (!grid) return s;
    s.focusable = true;
    s.selectable = true;
    s.multiSelectable = true;
    s.extSelectable = true;
    s.focused = grid->hasFocus() && grid->Row() == row_ && grid->Col() == col_;
    s.active = s.focused;
    s.selected = isSelected();
    s.invisible = !grid->isVisible();
    return s;
  }

  QRect rect() const override {
    const SwatchGrid* grid = table_->grid();
    if (!grid) return {};
    const QRect local = SwatchGrid::CellRect(col_, row_);
    return QRect(grid->mapToGlobal(local.topLeft()), local.size());
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override {
    const SwatchGrid* grid = table_->grid();
    return grid && grid->OnCellInSelection && grid->OnCellInSelection(col_, row_);
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {table_->header(Qt::Horizontal, col_)}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {table_->header(Qt::Vertical, row_)}; }
  int columnIndex() const override { return col_; }
  int rowIndex() const override { return row_; }

  // Focusing a cell makes it current, as a click on it does.
  QStringList actionNames() const override { return {setFocusAction()}; }
  void doAction(const QString& name) override {
    SwatchGrid* grid = table_->grid();
    if (!grid || name != setFocusAction()) return;
    grid->setFocus(Qt::OtherFocusReason);
    grid->SetCurrentCell(col_, row_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  int row_;
  int col_;
};

QAccessibleInterface* GridFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("swatchcraft::SwatchGrid") && object && object->isWidgetType())
    return new SwatchGridAccessible(static_cast<SwatchGrid*>(object));
  return nullptr;
}

}  // namespace

SwatchGridAccessible::SwatchGridAccessible(SwatchGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

SwatchGridAccessible::~SwatchGridAccessible() {
  for (const QAccessible::Id id : std::as_const(children_)) QAccessible::deleteAccessibleInterface(id);
}

SwatchGrid* SwatchGridAccessible::grid() const { return static_cast<SwatchGrid*>(object()); }

void* SwatchGridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* SwatchGridAccessible::cached(int index) const {
  if (const auto found = children_.constFind(index); found != children_.cend())
    return QAccessible::accessibleInterface(*found);
  QAccessibleInterface* made = nullptr;
  auto* self = const_cast<SwatchGridAccessible*>(this);
  if (index < CellCount)
    made = new CellAccessible(self, index);
  else if (index < CellCount + HeaderCount)
    made = new HeaderAccessible(self, Qt::Horizontal, index - CellCount);
  else
    made = new HeaderAccessible(self, Qt::Vertical, index - CellCount - HeaderCount);
  children_.insert(index, QAccessible::registerAccessibleInterface(made));
  return made;
}

QAccessibleInterface* SwatchGridAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return cached(index);
}

int SwatchGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
  for (auto it = children_.cbegin(); it != children_.cend(); ++it)
    if (it.value() == id) return it.key();
  return -1;
}

QAccessibleInterface* SwatchGridAccessible::childAt(int x, int y) const {
  const QPoint p = SwatchGrid::ToClient(grid()->mapFromGlobal(QPoint(x, y)));
  if (!SwatchGrid::IsInsideClient(p)) return nullptr;
  const GridCell cell = CellFromPoint(p.x(), p.y());
  return cellAt(cell.Row, cell.Col);
}

QAccessibleInterface* SwatchGridAccessible::focusChild() const {
  const SwatchGrid* g = grid();
  return g && g->hasFocus() ? cellAt(g->Row(), g->Col()) : nullptr;
}

QAccessibleInterface* SwatchGridAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= GridSide || column < 0 || column >= GridSide) return nullptr;
  return cached(row * GridSide + column);
}

QAccessibleInterface* SwatchGridAccessible::header(Qt::Orientation orientation, int section) const {
  if (section < 0 || section >= HeaderCount) return nullptr;
  return cached(CellCount + (orientation == Qt::Horizontal ? 0 : HeaderCount) + section);
}

int SwatchGridAccessible::selectedCellCount() const {
  const SwatchGrid* g = grid();
  if (!g || !g->OnCellInSelection) return 0;
  int count = 0;
  for (int i = 0; i < CellCount; ++i) count += g->OnCellInSelection(i % GridSide, i / GridSide);
  return count;
}

QList<QAccessibleInterface*> SwatchGridAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  const SwatchGrid* g = grid();
  if (!g || !g->OnCellInSelection) return cells;
  for (int i = 0; i < CellCount; ++i)
    if (g->OnCellInSelection(i % GridSide, i / GridSide)) cells.append(cached(i));
  return cells;
}

QString SwatchGridAccessible::columnDescription(int column) const { return HexDigit(column); }
QString SwatchGridAccessible::rowDescription(int row) const { return HexDigit(row); }
int SwatchGridAccessible::columnCount() const { return GridSide; }
int SwatchGridAccessible::rowCount() const { return GridSide; }

void InstallSwatchGridAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(GridFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace swatchcraft
