#pragma once
// Helpers for the editing tests: palette DLL fixtures with exact entries (extra bytes included),
// opening them as a user does, driving the grid, and reading what it paints.

#include "../form_harness.h"

#include "palette_dll/dll_layout.h"
#include "tests/support/dll_bytes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include <map>

namespace swatchcraft::editing {

// Entries to place in one slot: index -> full 32-bit entry; all others stay 0.
using SlotEntries = std::map<int, PaletteEntry>;

// A palette DLL of the known size, slot n taken from entries[n - 1] (at most four are read).
inline QByteArray KnownSizeDll(const std::vector<SlotEntries>& entries) {
  testdll::DllBytes file = testdll::DllBytes::KnownSize();
  for (std::size_t s = 0; s < entries.size() && s < 4; ++s)
    for (const auto& [index, entry] : entries[s])
      file.Entry(testdll::PlaceOffset(static_cast<int>(s) + 1) + 4 * index, entry);
  return AsQBytes(file.Get());
}

// Writes the file into the harness folder and opens it through "Open file", as a user would;
// then gives the grid the focus back (opening moves it to the comment box).
inline void OpenThroughDialog(Harness& h, const QString& path) {
  h.Dialogs.OpenAnswers.push_back(path);
  QTest::mouseClick(child<QToolButton>(*h.Form, "openButton"), Qt::LeftButton);
  h.Grid().setFocus();
}

inline void OpenDll(Harness& h, const std::vector<SlotEntries>& entries,
                    const QString& name = QStringLiteral("pal.dll")) {
  Harness::WriteFile(h.Path(name), KnownSizeDll(entries));
  OpenThroughDialog(h, h.Path(name));
}

inline QPoint CellCentreOf(int index) { return SwatchGrid::CellRect(index % 16, index / 16).center(); }

// A left press on one cell, the pointer dragged to another and released there.
inline void Drag(Harness& h, int fromIndex, int toIndex) {
  QTest::mousePress(&h.Grid(), Qt::LeftButton, {}, CellCentreOf(fromIndex));
  QTest::mouseMove(&h.Grid(), CellCentreOf(toIndex));
  QTest::mouseRelease(&h.Grid(), Qt::LeftButton, {}, CellCentreOf(toIndex));
}

// One key event as the window system delivers it, without QTest's extra modifier presses.
inline void SendKey(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers mods) {
  QKeyEvent event(type, key, mods);
  QCoreApplication::sendEvent(w, &event);
}

// An entry's colour as the window writes it: RRGGBB in capitals, the extra byte left out.
inline QString HexRgb(PaletteEntry e) {
  return QStringLiteral("%1%2%3")
      .arg(e & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((e >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((e >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
      .toUpper();
}

inline Selection Run(int startIndex, int endIndex) {
  return {startIndex / 16, startIndex % 16, endIndex / 16, endIndex % 16};
}

// Pixels of `colour` inside a cell, its one-pixel rim left out so the focus frame never counts.
inline int InkInCell(const QImage& grid, int index, QColor colour) {
  const QRect r = SwatchGrid::CellRect(index % 16, index / 16).adjusted(1, 1, -1, -1);
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += grid.pixelColor(x, y) == colour;
  return n;
}

// Makes this harness's window the active one, as a click on it would.
inline bool Activate(Harness& h) {
  h.Form->raise();
  h.Form->activateWindow();
  return QTest::qWaitForWindowActive(h.Form.get());
}

// Paints handled so far; pending updates are delivered first so that a later count only
// grows through what the test does next.
inline int SettledCornerPaints(Harness& h) {
  QCoreApplication::processEvents();
  return h.Grid().CornerPaintCount();
}

}  // namespace swatchcraft::editing
