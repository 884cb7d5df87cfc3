#pragma once
// Where the colour dialog opens: beside the main window when the screen has room, so it covers
// nothing the user watches; else wherever it covers least of that.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace swatchcraft {

// The top-left corner for a dialog frame of `size` on `screen` (the available area): right of
// `window`, then left of it, below, above, each taken only when the frame lies wholly on the
// screen and covers none of `keep`; otherwise the place on the screen that covers the least
// area of `keep`, the nearest to the window's right side among equals.
QPoint PlaceBeside(QSize size, const QRect& screen, const QRect& window, const QList<QRect>& keep);

// The top-left corner that puts `frame` wholly on `screen`, moved as little as can be; a frame
// larger than the screen keeps its top-left corner on it.
QPoint KeepOnScreen(const QRect& frame, const QRect& screen);

}  // namespace swatchcraft
