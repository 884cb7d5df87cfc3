#include "app/dialog_place.h"

#include <algorithm>
#include <limits>

namespace swatchcraft {
namespace {

constexpr int Gap = 8;  // between the window's frame and the dialog's

qint64 Covered(const QRect& frame, const QList<QRect>& keep) {
  qint64 area = 0;
  for (const QRect& r : keep) {
    const QRect both = frame.intersected(r);
    if (!both.isEmpty()) area += static_cast<qint64>(both.width()) * both.height();
  }
  return area;
}

int Clamp(int value, int low, int high) { return high < low ? low : std::clamp(value, low, high); }

}  // namespace

QPoint PlaceBeside(QSize size, const QRect& screen, const QRect& window, const QList<QRect>& keep) {
  const int top = Clamp(window.top(), screen.top(), screen.bottom() + 1 - size.height());
  const int left = Clamp(window.left(), screen.left(), screen.right() + 1 - size.width());
  const QPoint beside[] = {
      {window.right() + 1 + Gap, top},
      {window.left() - Gap - size.width(), top},
      {left, window.bottom() + 1 + Gap},
      {left, window.top() - Gap - size.height()},
  };
  for (const QPoint& at : beside) {
    const QRect frame(at, size);
    if (screen.contains(frame) && Covered(frame, keep) == 0) return at;
  }
  // No room beside the window: the least covered place on the screen, in steps of a few pixels.
  const QPoint wanted(window.right() + 1 + Gap, top);
  QPoint best = screen.topLeft();
  qint64 bestCovered = std::numeric_limits<qint64>::max();
  qint64 bestDistance = std::numeric_limits<qint64>::max();
  const int lastX = std::max(screen.left(), screen.right() + 1 - size.width());
  const int lastY = std::max(screen.top(), screen.bottom() + 1 - size.height());
  constexpr int Step = 8;
  for (int y = screen.top();; y = std::min(y + Step, lastY)) {
    for (int x = screen.left();; x = std::min(x + Step, lastX)) {
      const qint64 covered = Covered(QRect(QPoint(x, y), size), keep);
      const qint64 dx = x - wanted.x(), dy = y - wanted.y();
      const qint64 distance = dx * dx + dy * dy;
      if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
        best = {x, y};
        bestCovered = covered;
        bestDistance = distance;
      }
      if (x == lastX) break;
    }
    if (y == lastY) break;
  }
  return best;
}

QPoint KeepOnScreen(const QRect& frame, const QRect& screen) {
  return {Clamp(frame.left(), screen.left(), screen.right() + 1 - frame.width()),
          Clamp(frame.top(), screen.top(), screen.bottom() + 1 - frame.height())};
}

}  // namespace swatchcraft
