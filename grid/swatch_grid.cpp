#include "grid/swatch_grid.h"

#include "grid/swatch_grid_accessible.h"

#include <QAccessible>

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>

namespace swatchcraft {
namespace {

constexpr Qt::KeyboardModifiers HeldMask = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The modifiers still held once `key` is up: a released modifier key no longer counts.
Qt::KeyboardModifiers HeldAfterRelease(int key, Qt::KeyboardModifiers modifiers) {
  modifiers &= HeldMask;
  switch (key) {
    case Qt::Key_Shift:
      return modifiers & ~Qt::ShiftModifier;
    case Qt::Key_Control:
      return modifiers & ~Qt::ControlModifier;
    case Qt::Key_Alt:
      return modifiers & ~Qt::AltModifier;
    case Qt::Key_Meta:
      return modifiers & ~Qt::MetaModifier;
    default:
      return modifiers;
  }
}

}  // namespace

SwatchGrid::SwatchGrid(QWidget* parent) : QWidget(parent) {
  InstallSwatchGridAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(OuterSize, OuterSize);
}

QRect SwatchGrid::CellRect(int col, int row) {
  const CellBox box = CellBoxAt(col, row);
  return {FrameWidth + box.X, FrameWidth + box.Y, box.Width, box.Height};
}

bool SwatchGrid::IsInsideClient(QPoint p) { return IsInsideGrid(p.x(), p.y()); }

bool SwatchGrid::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QPoint p = ToClient(help->pos());
  const GridCell cell = CellFromPoint(p.x(), p.y());
  const QString text = IsInsideClient(p) && OnToolTip ? OnToolTip(cell.Col, cell.Row) : QString();
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    // The tip belongs to its cell: it goes when the pointer leaves the cell.
    QToolTip::showText(help->globalPos(), text, this, CellRect(cell.Col, cell.Row));
  }
  return true;
}

void SwatchGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  // Frame and grid lines first; cells cover everything else.
  const QPalette& pal = palette();
  painter.fillRect(dirty, pal.color(QPalette::Button));
  // The sunken frame, two pixels deep, as one-pixel fills (cheaper than stroking lines).
  const int last = OuterSize - 1;
  painter.fillRect(0, 0, OuterSize, 1, pal.color(QPalette::Dark));
  painter.fillRect(0, 0, 1, OuterSize, pal.color(QPalette::Dark));
  painter.fillRect(1, 1, OuterSize - 2, 1, pal.color(QPalette::Shadow));
  painter.fillRect(1, 1, 1, OuterSize - 2, pal.color(QPalette::Shadow));
  painter.fillRect(0, last, OuterSize, 1, pal.color(QPalette::Light));
  painter.fillRect(last, 0, 1, OuterSize, pal.color(QPalette::Light));
  painter.fillRect(1, last - 1, OuterSize - 2, 1, pal.color(QPalette::Midlight));
  painter.fillRect(last - 1, 1, 1, OuterSize - 2, pal.color(QPalette::Midlight));

  for (int row = 0; row < GridSide; ++row) {
    for (int col = 0; col < GridSide; ++col) {
      const QRect rect = CellRect(col, row);
      if (!rect.intersects(dirty)) continue;
      if (col == 0 && row == 0) ++cornerPaints_;
      // Cells never overlap and each sets its own clip, font and pen: no save/restore per cell.
      if (OnDrawCell) OnDrawCell(painter, col, row, rect);
    }
  }
  painter.setClipping(false);
  if (CellRect(current_.Col, current_.Row).intersects(dirty)) PaintFocusFrame(painter);
}

void SwatchGrid::PaintFocusFrame(QPainter& painter) {
  QWidget* focus = window() ? window()->focusWidget() : nullptr;
  if (focus != this) return;
  // A dotted frame that inverts what lies under it, so it shows on every colour.
  painter.save();
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  QPen pen(Qt::white, 1, Qt::DotLine);
  painter.setPen(pen);
  painter.drawRect(CellRect(current_.Col, current_.Row).adjusted(0, 0, -1, -1));
  painter.restore();
}

void SwatchGrid::MoveCurrent(GridCell cell) {
  if (OnSelectCell) OnSelectCell(cell.Col, cell.Row);
  const GridCell old = current_;
  current_ = cell;
  update(CellRect(old.Col, old.Row));
  update(CellRect(cell.Col, cell.Row));
  // A screen reader follows the focused cell: it says the new one.
  if (hasFocus() && old != cell) AnnounceCurrentCell(QAccessible::Focus);
}

void SwatchGrid::RepaintAll() {
  repaint();
  AnnounceSelection();
  if (hasFocus()) AnnounceCurrentCell(QAccessible::NameChanged);
}

void SwatchGrid::AnnounceSelection() {
  if (!QAccessible::isActive() || !OnCellInSelection) return;
  std::bitset<256> now;
  for (int index = 0; index < GridSide * GridSide; ++index)
    now[static_cast<std::size_t>(index)] = OnCellInSelection(index % GridSide, index / GridSide);
  const std::bitset<256> changed = now ^ announcedSelection_;
  announcedSelection_ = now;
  if (changed.none()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  if (!table) return;
  // Each cell that joined or left, then the table once: a reader that caches names hears
  // "selected" and drops what it held.
  for (int index = 0; index < GridSide * GridSide; ++index) {
    if (!changed[static_cast<std::size_t>(index)]) continue;
    QAccessibleInterface* cell = table->child(index);
    if (!cell) continue;
    QAccessibleEvent event(
        cell, now[static_cast<std::size_t>(index)] ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&event);
  }
  QAccessibleEvent within(table, QAccessible::SelectionWithin);
  QAccessible::updateAccessibility(&within);
}

void SwatchGrid::AnnounceCurrentCell(int eventType) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  QAccessibleInterface* cell = table ? table->child(current_.Row * GridSide + current_.Col) : nullptr;
  if (!cell) return;
  QAccessibleEvent event(cell, static_cast<QAccessible::Event>(eventType));
  QAccessible::updateAccessibility(&event);
}

void SwatchGrid::FollowPointer(QPoint widgetPos) {
  const QPoint p = ToClient(widgetPos);
  if (!IsInsideClient(p)) return;  // outside, the current cell stays on the last one reached
  const GridCell cell = CellFromPoint(p.x(), p.y());
  if (cell != current_) MoveCurrent(cell);
}

void SwatchGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint p = ToClient(event->position().toPoint());
  // The frame is not part of the grid: a press there, and the release that ends it, are not
  // the grid's.
  pressedInside_.setFlag(event->button(), IsInsideClient(p));
  if (!IsInsideClient(p)) return;
  if (event->button() == Qt::LeftButton) {
    tracking_ = true;
    MoveCurrent(CellFromPoint(p.x(), p.y()));
  }
  if (OnMouseDown) OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void SwatchGrid::mouseMoveEvent(QMouseEvent* event) {
  if (tracking_ && (event->buttons() & Qt::LeftButton)) FollowPointer(event->position().toPoint());
}

void SwatchGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (!(pressedInside_ & event->button())) return;
  pressedInside_ &= ~event->button();
  if (event->button() == Qt::LeftButton && tracking_) {
    tracking_ = false;
    FollowPointer(event->position().toPoint());
  }
  const QPoint p = ToClient(event->position().toPoint());
  if (OnMouseUp) OnMouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void SwatchGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    mousePressEvent(event);
    return;
  }
  const QPoint p = ToClient(event->position().toPoint());
  pressedInside_.setFlag(Qt::LeftButton, IsInsideClient(p));
  if (!IsInsideClient(p)) return;
  // The second press opens the colour dialog first; the press is handled once it has closed.
  tracking_ = false;
  if (OnDoubleClick) OnDoubleClick();
  if (OnMouseDown) OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void SwatchGrid::keyPressEvent(QKeyEvent* event) {
  GridCell next = current_;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Left:
      next.Col = std::max(0, next.Col - 1);
      break;
    case Qt::Key_Right:
      next.Col = std::min(GridSide - 1, next.Col + 1);
      break;
    case Qt::Key_Up:
      next.Row = std::max(0, next.Row - 1);
      break;
    case Qt::Key_Down:
      next.Row = std::min(GridSide - 1, next.Row + 1);
      break;
    case Qt::Key_Home:
      next.Col = 0;
      if (ctrl) next.Row = 0;
      break;
    case Qt::Key_End:
      next.Col = GridSide - 1;
      if (ctrl) next.Row = GridSide - 1;
      break;
    case Qt::Key_PageUp:
      next.Row = 0;
      break;  // every row is visible: a page is the whole grid
    case Qt::Key_PageDown:
      next.Row = GridSide - 1;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  if (next != current_) MoveCurrent(next);
}

void SwatchGrid::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;  // one release per key, however long it was held
  if (OnKeyUp) OnKeyUp(event->key(), HeldAfterRelease(event->key(), event->modifiers()));
}

void SwatchGrid::contextMenuEvent(QContextMenuEvent* event) {
  if (!OnContextMenu) return;
  // From the keyboard (the Menu key, Shift+F10) the menu opens at the current cell, below its label.
  if (event->reason() == QContextMenuEvent::Keyboard)
    OnContextMenu(mapToGlobal(CellRect(current_.Col, current_.Row).center()));
  else
    OnContextMenu(event->globalPos());
}

// Only the focus frame changes. QWidget's own handlers would repaint the whole grid, and with it
// rebuild the preview, at every focus change.
void SwatchGrid::focusInEvent(QFocusEvent*) {
  update(CellRect(current_.Col, current_.Row));
  // The grid's own focus event, which names the table, is sent after this handler; the cell in
  // it, what the user is on, is said after that.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (hasFocus()) AnnounceCurrentCell(QAccessible::Focus);
      },
      Qt::QueuedConnection);
}

void SwatchGrid::focusOutEvent(QFocusEvent*) { update(CellRect(current_.Col, current_.Row)); }

}  // namespace swatchcraft
