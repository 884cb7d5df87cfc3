// The colour dialog, live: while it is open the current cell, the colour panel and the phone
// preview show the colour being chosen; Cancel puts the old entry back byte for byte, OK is one
// undo step; the dialog is told what to leave in view.

#include "editing_fixtures.h"

#include "app/colour_panel.h"

#include <QLabel>
#include <QUndoStack>

using namespace swatchcraft;
using namespace swatchcraft::editing;

namespace {

constexpr int Cell = 0xFF;                 // the menu background: most of the phone screen
constexpr PaletteEntry Old = 0xAB102030u;  // extra byte AB

QColor ColourOf(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

int PreviewPixelsOf(const MainWindow& form, std::uint32_t c) {
  const QImage image = child<QLabel>(form, "preview")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == ColourOf(c);
  return n;
}

// What the user sees of one colour: the entry, the colour panel, the cell's swatch, the preview.
struct Seen {
  PaletteEntry Entry;
  QString Panel;
  bool CellShows;
  bool PreviewShows;
};

Seen Look(Harness& h, std::uint32_t c) {
  return {h.Slot(1)[Cell], child<QLabel>(*h.Form, "colourPanel")->text(),
          InkInCell(h.GridImage(), Cell, ColourOf(c)) > 100, PreviewPixelsOf(*h.Form, c) > 1000};
}

}  // namespace

class LiveColourTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogShowsTheColourAsItIsChosen_data();
  void dialogShowsTheColourAsItIsChosen();
  void dialogIsToldWhatToLeaveInView();
};

void LiveColourTest::dialogShowsTheColourAsItIsChosen_data() {
  QTest::addColumn<QList<uint>>("passedOver");  // the colours shown while the dialog is open
  QTest::addColumn<bool>("ok");
  QTest::newRow("one colour, Cancel") << QList<uint>{0x0000FF} << false;
  QTest::newRow("three colours, Cancel") << QList<uint>{0x0000FF, 0x00FF00, 0xFF8000} << false;
  QTest::newRow("three colours, OK") << QList<uint>{0x0000FF, 0x00FF00, 0xFF8000} << true;
  QTest::newRow("OK on the old colour") << QList<uint>{0x0000FF, Old & 0xFFFFFFu} << true;
}

void LiveColourTest::dialogShowsTheColourAsItIsChosen() {
  QFETCH(QList<uint>, passedOver);
  QFETCH(bool, ok);
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {{{Cell, Old}}});
  form.document().undoStack()->clear();
  h.ClickCell(Cell % 16, Cell / 16);
  const QString oldPanel = child<QLabel>(form, "colourPanel")->text();
  QCOMPARE(oldPanel, QStringLiteral("302010"));

  QList<Seen> seen;
  h.Dialogs.DuringColourDialog = [&] {
    for (uint c : passedOver) {
      h.Dialogs.LastColourRequest->Showing(c);
      seen << Look(h, c);
    }
  };
  const std::uint32_t chosen = passedOver.last();
  h.Dialogs.ColourAnswers.push_back(ok ? std::optional<std::uint32_t>(chosen) : std::nullopt);
  QTest::keyClick(&h.Grid(), Qt::Key_F2);

  QCOMPARE(h.Dialogs.LastColourPreset, Old & 0xFFFFFFu);
  for (qsizetype k = 0; k < seen.size(); ++k) {
    const uint c = passedOver[k];
    QCOMPARE(seen[k].Entry, (Old & 0xFF000000u) | c);  // the extra byte is kept
    QCOMPARE(seen[k].Panel, ColourOf(c).name().mid(1).toUpper());
    QVERIFY(seen[k].CellShows);
    QVERIFY(seen[k].PreviewShows);
  }
  const bool changes = ok && chosen != (Old & 0xFFFFFFu);
  QCOMPARE(form.document().undoStack()->count(), changes ? 1 : 0);
  if (!ok) {
    QCOMPARE(h.Slot(1)[Cell], Old);  // all four bytes
    QCOMPARE(child<QLabel>(form, "colourPanel")->text(), oldPanel);
    QVERIFY(Look(h, Old).CellShows && Look(h, Old).PreviewShows);
    return;
  }
  QCOMPARE(h.Slot(1)[Cell], (Old & 0xFF000000u) | chosen);
  if (!changes) return;
  QCOMPARE(form.document().undoStack()->undoText(), QStringLiteral("Change colour"));
  QTest::keyClick(&h.Grid(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(h.Slot(1)[Cell], Old);
  QVERIFY(Look(h, Old).PreviewShows);
}

void LiveColourTest::dialogIsToldWhatToLeaveInView() {
  Harness h;
  MainWindow& form = h.Start();
  h.ClickCell(3, 9);
  QTest::mouseClick(child<QToolButton>(form, "colourButton"), Qt::LeftButton);  // cancelled
  QVERIFY(h.Dialogs.LastColourRequest);
  const ColourRequest& asked = *h.Dialogs.LastColourRequest;
  QCOMPARE(asked.Window, form.frameGeometry());
  const QRect cell = SwatchGrid::CellRect(3, 9);
  QCOMPARE(asked.KeepInView.size(), 2);
  QCOMPARE(asked.KeepInView[0], QRect(h.Grid().mapToGlobal(cell.topLeft()), cell.size()));
  QCOMPARE(asked.KeepInView[1],
           QRect(child<QLabel>(form, "preview")->mapToGlobal(QPoint()), child<QLabel>(form, "preview")->size()));
}

QTEST_MAIN(LiveColourTest)
#include "live_colour_test.moc"
