#pragma once
// The swatch grid as assistive technology sees it: a 16 x 16 table whose cells are the palette
// entries, named by the window, with the current cell as the focused one. Row and column
// headers are the index's high and low hexadecimal digits.

#include <QAccessibleWidget>

#include <QHash>

namespace swatchcraft {

class SwatchGrid;

class SwatchGridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit SwatchGridAccessible(SwatchGrid* grid);
  ~SwatchGridAccessible() override;

  // Children: the 256 cells first (child i is entry i), then 16 column and 16 row headers.
  static constexpr int CellCount = 256;
  static constexpr int HeaderCount = 16;

  SwatchGrid* grid() const;
  QAccessibleInterface* header(Qt::Orientation orientation, int section) const;

  // QAccessibleInterface
  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::Role role() const override { return QAccessible::Table; }
  int childCount() const override { return CellCount + 2 * HeaderCount; }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // The selection is a run of indices made on the grid itself; rows and columns are not chosen.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Made when first asked for and kept, so every client sees one object per cell.
  QAccessibleInterface* cached(int index) const;
  mutable QHash<int, QAccessible::Id> children_;
};

// Makes the grid's accessible interface the one Qt hands out; once per program.
void InstallSwatchGridAccessibility();

}  // namespace swatchcraft
