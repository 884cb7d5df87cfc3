// Colour picking and the gradient fill on the real window: the three ways to open the colour
// dialog, the double click's order of dialog and selection, and Ctrl+G / gradientButton_.

#include "app/entry_colour.h"
#include "readability/contrast.h"
#include "editing_fixtures.h"

#include "app/colour_panel.h"
#include "colour/gradient.h"

using namespace swatchcraft;
using namespace swatchcraft::editing;

// Lets QtTest carry a Selection in a data column. The macro specialises a Qt template, so it
// stands outside any namespace.
Q_DECLARE_METATYPE(swatchcraft::Selection)

namespace {

// The values below carry extra bytes on purpose: picking keeps them, the gradient clears them.
const SlotEntries Entries{
    {0x09, 0x5A123456}, {0x0A, 0x11000000}, {0x0B, 0x80102030}, {0x0C, 0x80405060}, {0x0D, 0x807F8F9F},
    {0x0E, 0x80010203}, {0x0F, 0x80FFFFFF}, {0x10, 0x80AA0055}, {0x11, 0x80000001}, {0x12, 0x330000DC},
    {0x13, 0x44ABCDEF}, {0x20, 0x0A0B0C0D}, {0x34, 0x00112233}, {0x35, 0x7F112233}, {0x36, 0xC0445566},
    {0x40, 0x22FF8000}, {0x41, 0x0100FF00}, {0x50, 0x99887766}, {0xFF, 0x55FFFFFF},
};

enum class Trigger { DoubleClick, ColourButton, ColourPanel };

}  // namespace

Q_DECLARE_METATYPE(Trigger)

class ColourGradientWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs each test slot once per row that the slot of the same name plus _data has added.
  void pickColour_data();
  void pickColour();
  void doubleClickOpensTheDialogBeforeSelecting_data();
  void doubleClickOpensTheDialogBeforeSelecting();
  void gradient_data();
  void gradient();
};

void ColourGradientWindowTest::pickColour_data() {
  QTest::addColumn<Trigger>("trigger");
  QTest::addColumn<int>("index");
  QTest::addColumn<qint64>("answer");  // -1: cancelled
  QTest::addColumn<quint32>("expected");
  QTest::addColumn<QString>("panelText");
  QTest::newRow("double click, pure blue keeps extra 127")
      << Trigger::DoubleClick << 0x35 << qint64{0xFF0000} << 0x7FFF0000u << "0000FF";
  QTest::newRow("colour button, pure blue")
      << Trigger::ColourButton << 0x35 << qint64{0xFF0000} << 0x7FFF0000u << "0000FF";
  QTest::newRow("colour panel, pure blue")
      << Trigger::ColourPanel << 0x35 << qint64{0xFF0000} << 0x7FFF0000u << "0000FF";
  QTest::newRow("OK on the preset changes nothing")
      << Trigger::ColourButton << 0x35 << qint64{0x112233} << 0x7F112233u << "332211";
  QTest::newRow("extra 0xC0, new colour")
      << Trigger::ColourPanel << 0x36 << qint64{0x0080FF} << 0xC00080FFu << "FF8000";
  QTest::newRow("double click cancelled") << Trigger::DoubleClick << 0x35 << qint64{-1} << 0x7F112233u << "332211";
  QTest::newRow("colour button cancelled") << Trigger::ColourButton << 0x36 << qint64{-1} << 0xC0445566u << "665544";
  QTest::newRow("colour panel cancelled") << Trigger::ColourPanel << 0x35 << qint64{-1} << 0x7F112233u << "332211";
}

void ColourGradientWindowTest::pickColour() {
  QFETCH(Trigger, trigger);
  QFETCH(int, index);
  QFETCH(qint64, answer);
  QFETCH(quint32, expected);
  QFETCH(QString, panelText);
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Entries});
  h.ClickCell(index % 16, index / 16);
  child<QLineEdit>(form, "commentEdit")->setText(QStringLiteral("left alone"));
  if (answer >= 0) h.Dialogs.ColourAnswers.push_back(static_cast<std::uint32_t>(answer));
  const QStringList logBefore = h.Dialogs.Log;
  const int paints = SettledCornerPaints(h);

  switch (trigger) {
    case Trigger::DoubleClick:
      QTest::mouseDClick(&h.Grid(), Qt::LeftButton, {}, CellCentreOf(index));
      break;
    case Trigger::ColourButton:
      QTest::mouseClick(child<QToolButton>(form, "colourButton"), Qt::LeftButton);
      break;
    case Trigger::ColourPanel:
      QTest::mouseClick(child<QLabel>(form, "colourPanel"), Qt::LeftButton);
      break;
  }
  const bool cancelled = answer < 0;
  // The dialog opens once, on the entry's colour without its extra byte.
  QCOMPARE(h.Dialogs.Log.size(), logBefore.size() + 1);
  QVERIFY(h.Dialogs.Log.constLast().startsWith(QStringLiteral("colour:")));
  QCOMPARE(h.Dialogs.LastColourPreset, Entries.at(index) & 0xFFFFFFu);
  QCOMPARE(h.Slot(1)[static_cast<std::size_t>(index)], expected);
  QCOMPARE(h.Grid().CornerPaintCount() > paints, !cancelled);
  if (trigger == Trigger::DoubleClick) QTest::mouseRelease(&h.Grid(), Qt::LeftButton, {}, CellCentreOf(index));

  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), panelText);
  const QColor shown(expected & 0xFF, (expected >> 8) & 0xFF, (expected >> 16) & 0xFF);
  QCOMPARE(child<QLabel>(form, "colourPanel")->palette().color(QPalette::Window), shown);
  QCOMPARE(child<QLabel>(form, "colourPanel")->palette().color(QPalette::WindowText),
           ColourOf(LabelColour(expected & 0xFFFFFFu)));
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("left alone"));
  // The swatch shows the new colour.
  const QImage grid = h.GridImage();
  QVERIFY(InkInCell(grid, index, shown) > 300);
}

void ColourGradientWindowTest::doubleClickOpensTheDialogBeforeSelecting_data() {
  QTest::addColumn<QPoint>("firstPress");
  QTest::addColumn<QPoint>("firstRelease");
  QTest::addColumn<QPoint>("second");  // the press that makes it a double click
  QTest::addColumn<bool>("ok");
  QTest::addColumn<Selection>("whileShowing");
  QTest::addColumn<Selection>("after");
  QTest::addColumn<int>("picked");  // the current cell the dialog acts on
  // Within the double-click distance, but across the line between 0x34 and 0x35.
  const QPoint edge34 = SwatchGrid::CellRect(4, 3).topRight() + QPoint(0, 10);
  const QPoint edge35 = edge34 + QPoint(2, 0);
  QTest::newRow("across a cell border, OK")
      << edge34 << edge34 << edge35 << true << Run(0x34, 0x34) << Run(0x35, 0x35) << 0x34;
  QTest::newRow("across a cell border, cancelled")
      << edge34 << edge34 << edge35 << false << Run(0x34, 0x34) << Run(0x35, 0x35) << 0x34;
  QTest::newRow("on the end of a dragged run") << CellCentreOf(0x10) << CellCentreOf(0x20) << CellCentreOf(0x20) << true
                                               << Run(0x10, 0x20) << Run(0x20, 0x20) << 0x20;
}

void ColourGradientWindowTest::doubleClickOpensTheDialogBeforeSelecting() {
  QFETCH(QPoint, firstPress);
  QFETCH(QPoint, firstRelease);
  QFETCH(QPoint, second);
  QFETCH(bool, ok);
  QFETCH(Selection, whileShowing);
  QFETCH(Selection, after);
  QFETCH(int, picked);
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Entries});
  QTest::mousePress(&h.Grid(), Qt::LeftButton, {}, firstPress);
  QTest::mouseMove(&h.Grid(), firstRelease);
  QTest::mouseRelease(&h.Grid(), Qt::LeftButton, {}, firstRelease);
  if (ok) h.Dialogs.ColourAnswers.push_back(0x00FF00);
  std::optional<Selection> seen;
  h.Dialogs.DuringColourDialog = [&] { seen = form.document().workspace().Sel; };

  QTest::mouseDClick(&h.Grid(), Qt::LeftButton, {}, second);
  QTest::mouseRelease(&h.Grid(), Qt::LeftButton, {}, second);
  QVERIFY(seen.has_value());  // the dialog did open, once
  QCOMPARE(h.Dialogs.Log.filter(QStringLiteral("colour:")).size(), 1);
  QCOMPARE(*seen, whileShowing);
  QCOMPARE(form.document().workspace().Sel, after);
  QCOMPARE(h.Dialogs.LastColourPreset, Entries.at(picked) & 0xFFFFFFu);
  const PaletteEntry old = Entries.at(picked);
  QCOMPARE(h.Slot(1)[static_cast<std::size_t>(picked)], ok ? (old & 0xFF000000u) | 0x00FF00u : old);
}

void ColourGradientWindowTest::gradient_data() {
  QTest::addColumn<QString>("trigger");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<bool>("fills");
  QTest::newRow("Ctrl+G over two rows") << "Ctrl+G" << 0x0A << 0x12 << true;
  QTest::newRow("gradientButton_ over two rows") << "gradientButton" << 0x0A << 0x12 << true;
  QTest::newRow("Ctrl+G over the whole slot") << "Ctrl+G" << 0x00 << 0xFF << true;
  QTest::newRow("two cells") << "gradientButton" << 0x40 << 0x41 << false;
  QTest::newRow("one cell") << "Ctrl+G" << 0x50 << 0x50 << false;
  QTest::newRow("Ctrl+G from the comment box") << "comment box" << 0x0A << 0x12 << false;
}

void ColourGradientWindowTest::gradient() {
  QFETCH(QString, trigger);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(bool, fills);
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Entries});
  Drag(h, from, to);
  QCOMPARE(form.document().workspace().Sel, Run(from, to));
  const Palette before = h.Slot(1);
  const QString panel = child<QLabel>(form, "colourPanel")->text();
  const int paints = SettledCornerPaints(h);

  if (trigger == QLatin1String("Ctrl+G")) {
    QTest::keyClick(&h.Grid(), Qt::Key_G, Qt::ControlModifier);
  } else if (trigger == QLatin1String("gradientButton")) {
    QTest::mouseClick(child<QToolButton>(form, "gradientButton"), Qt::LeftButton);
  } else {
    child<QLineEdit>(form, "commentEdit")->setFocus();
    QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_G, Qt::ControlModifier);
  }

  Palette expected = before;
  if (fills) GradientFill(expected, Run(from, to));
  QCOMPARE(h.Slot(1), expected);
  QCOMPARE(form.document().workspace().Sel, Run(from, to));
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(),
           panel);  // the current cell is the run's end, whose colour a gradient keeps
  const bool viaGrid = trigger != QLatin1String("comment box");
  QCOMPARE(h.Grid().CornerPaintCount() > paints, viaGrid);  // repainted even when nothing changed
  if (from == 0x0A && fills) {
    const int reds[] = {0, 28, 55, 82, 110, 138, 165, 192, 220};
    for (int k = 0; k < 9; ++k)
      QCOMPARE(h.Slot(1)[static_cast<std::size_t>(0x0A + k)], static_cast<PaletteEntry>(reds[k]));
    QCOMPARE(h.Slot(1)[0x09], 0x5A123456u);
    QCOMPARE(h.Slot(1)[0x13], 0x44ABCDEFu);
  }
  if (from == 0x00 && to == 0xFF) {
    QCOMPARE(h.Slot(1)[0x00], 0x00000000u);
    QCOMPARE(h.Slot(1)[0xFF], 0x00FFFFFFu);  // the end keeps its colour, its extra byte is cleared
  }
}

QTEST_MAIN(ColourGradientWindowTest)
#include "colour_gradient_window_test.moc"
