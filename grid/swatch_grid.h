#pragma once
// The 16 x 16 swatch grid: a fixed, never scrolling cell grid with a current cell. It holds no
// palette data; the window paints every cell and hears about selection, mouse and key events.

#include "grid/selection.h"

#include <QWidget>

#include <bitset>
#include <functional>

namespace swatchcraft {

class SwatchGrid final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int FrameWidth = 2;  // sunken border around the 399 x 399 client area
  static constexpr int OuterSize = GridClientSize + 2 * FrameWidth;

  explicit SwatchGrid(QWidget* parent = nullptr);

  QSize sizeHint() const override { return {OuterSize, OuterSize}; }

  int Row() const { return current_.Row; }
  int Col() const { return current_.Col; }
  // The cell's rectangle in widget pixels.
  static QRect CellRect(int col, int row);
  // Widget pixels to client pixels, the coordinates the handlers work in.
  static QPoint ToClient(QPoint widgetPos) { return widgetPos - QPoint(FrameWidth, FrameWidth); }
  static bool IsInsideClient(QPoint clientPos);

  // Makes a cell current as the pointer or a key would, reporting select-cell first.
  void SetCurrentCell(int col, int row) { MoveCurrent({row, col}); }
  // Paints every cell again before returning, and tells assistive technology that cell names
  // may have changed.
  void RepaintAll();
  int CornerPaintCount() const { return cornerPaints_; }

  // Notifications, named after the events they stand for.
  std::function<void(QPainter&, int col, int row, const QRect& rect)> OnDrawCell;
  std::function<void(int col, int row)> OnSelectCell;  // before the cell becomes current
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseDown;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseUp;
  std::function<void(int key, Qt::KeyboardModifiers)> OnKeyUp;
  std::function<void()> OnDoubleClick;
  std::function<void(QPoint globalPos)> OnContextMenu;
  std::function<QString(int col, int row)> OnToolTip;  // the hovered cell's tip; empty: none
  // What assistive technology reads for a cell, and whether it lies in the selection.
  std::function<QString(int col, int row)> OnCellName;
  std::function<bool(int col, int row)> OnCellInSelection;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void MoveCurrent(GridCell cell);
  void FollowPointer(QPoint widgetPos);
  void PaintFocusFrame(QPainter& painter);
  void AnnounceCurrentCell(int eventType);  // a QAccessible::Event for the current cell
  // Tells assistive technology of every cell that joined or left the selection since last told.
  void AnnounceSelection();

  GridCell current_{0, 0};
  bool tracking_ = false;           // left button held since a press on the grid
  Qt::MouseButtons pressedInside_;  // buttons whose press fell on the cells, not the frame
  int cornerPaints_ = 0;
  std::bitset<256> announcedSelection_;  // the selection as assistive technology last heard it
};

}  // namespace swatchcraft
