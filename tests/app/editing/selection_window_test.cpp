// Range selection on the real grid: mouse drags with the pointer captured, Shift with the
// keyboard, key releases with other modifiers, focus, and "Select all" from the comment box.

#include "editing_fixtures.h"

#include <QLabel>
#include <QStatusBar>

using namespace swatchcraft;
using namespace swatchcraft::editing;

Q_DECLARE_METATYPE(swatchcraft::Selection)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace QTest {
template <>
inline char* toString(const swatchcraft::Selection& s) {
  return qstrdup(qPrintable(QStringLiteral("0x%1..0x%2 (%3,%4)-(%5,%6)")
                                .arg(s.StartIndex(), 2, 16, QLatin1Char('0'))
                                .arg(s.EndIndex(), 2, 16, QLatin1Char('0'))
                                .arg(s.SelStartRow)
                                .arg(s.SelStartCol)
                                .arg(s.SelEndRow)
                                .arg(s.SelEndCol)));
}
}  // namespace QTest

namespace {

// White pixels per pixel row of a black cell's interior: the label's ink, row by row.
std::vector<int> InkRows(const QImage& grid, int index) {
  const QRect r = SwatchGrid::CellRect(index % 16, index / 16).adjusted(1, 1, -1, -1);
  std::vector<int> rows;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x) n += grid.pixelColor(x, y) == QColor(Qt::white);
    rows.push_back(n);
  }
  return rows;
}

}  // namespace

class SelectionWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void statusFieldSaysTheSelection_data();
  void statusFieldSaysTheSelection();
  void pressAndReleaseSelectARun_data();
  void pressAndReleaseSelectARun();
  void selectedLabelsPaintBoldAndUnderlined();
  void shiftArrowsExtendAndShrinkFromTheFront();
  void shiftWithAKeyThatDoesNotMoveCollapsesToTheEnd();
  void keyReleaseActsOnlyWithShiftAlone_data();
  void keyReleaseActsOnlyWithShiftAlone();
  void releasingShiftItselfChangesNothing();
  void shiftClickStartsANewSelection();
  void rightPressTakesTheFocusButKeepsTheSelection();
  void releaseWithoutTheFocusChangesNothing();
  void pressOnTheFrameIsNotAPressOnTheGrid();
  void selectAllFromTheCommentBox();
};

void SelectionWindowTest::statusFieldSaysTheSelection_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("said");
  QTest::newRow("at start") << "start" << QStringLiteral("00 \u00B7 1 colour");
  QTest::newRow("mouse drag 40-7F") << "drag" << QStringLiteral("40\u20137F \u00B7 64 colours");
  QTest::newRow("one cell clicked") << "click" << QStringLiteral("40 \u00B7 1 colour");
  QTest::newRow("Shift+Right three times from 10") << "shift" << QStringLiteral("10\u201313 \u00B7 4 colours");
  QTest::newRow("Ctrl+A") << "all" << QStringLiteral("00\u2013FF \u00B7 256 colours");
  QTest::newRow("Ctrl+A in the comment box") << "all-comment" << QStringLiteral("00\u2013FF \u00B7 256 colours");
}

void SelectionWindowTest::statusFieldSaysTheSelection() {
  QFETCH(QString, how);
  QFETCH(QString, said);
  Harness h;
  MainWindow& form = h.Start();
  if (how == QLatin1String("drag")) {
    Drag(h, 0x40, 0x7F);
  } else if (how == QLatin1String("click")) {
    Drag(h, 0x10, 0x20);
    h.ClickCell(0, 4);
  } else if (how == QLatin1String("shift")) {
    h.ClickCell(0, 1);
    for (int i = 0; i < 3; ++i) QTest::keyClick(&h.Grid(), Qt::Key_Right, Qt::ShiftModifier);
  } else if (how == QLatin1String("all")) {
    QTest::keyClick(&h.Grid(), Qt::Key_A, Qt::ControlModifier);
  } else if (how == QLatin1String("all-comment")) {
    child<QLineEdit>(form, "commentEdit")->setFocus();
    QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_A, Qt::ControlModifier);
  }
  QCOMPARE(child<QLabel>(form, "statusSelection")->text(), said);
  // A permanent field at the bar's right: it stays while a message shows, and never covers it.
  form.showFeedback(QStringLiteral("Read 4 palettes from theme.dll"));
  QVERIFY(child<QLabel>(form, "statusSelection")->isVisible());
  const QRect field = child<QLabel>(form, "statusSelection")->geometry();
  QVERIFY(field.right() >= child<QStatusBar>(form, "statusBar")->width() - 30);
  QVERIFY(!field.intersects(child<QLabel>(form, "statusFeedback")->geometry()));
  QCOMPARE(child<QLabel>(form, "statusSelection")->text(), said);
}

void SelectionWindowTest::pressAndReleaseSelectARun_data() {
  QTest::addColumn<int>("pressIndex");
  QTest::addColumn<QPoint>("release");  // widget pixels; may lie outside the grid
  QTest::addColumn<Selection>("expected");
  QTest::addColumn<int>("current");  // the last cell the pointer reached inside the grid
  const int below = SwatchGrid::OuterSize + 40;
  QTest::newRow("drag up onto 0x10") << 0x20 << CellCentreOf(0x10) << Run(0x10, 0x20) << 0x10;
  QTest::newRow("release below the grid") << 0x13 << QPoint(CellCentreOf(0x13).x(), below) << Run(0x13, 0xF3) << 0x13;
  QTest::newRow("release right of the grid")
      << 0x13 << QPoint(below, CellCentreOf(0x13).y()) << Run(0x13, 0x1F) << 0x13;
  QTest::newRow("release above the grid") << 0x35 << QPoint(CellCentreOf(0x02).x(), -30) << Run(0x02, 0x35) << 0x35;
  QTest::newRow("release left of the grid") << 0x35 << QPoint(-30, CellCentreOf(0x35).y()) << Run(0x30, 0x35) << 0x35;
  QTest::newRow("click without moving") << 0x47 << CellCentreOf(0x47) << Run(0x47, 0x47) << 0x47;
  // The grid line below a cell counts with that cell.
  QTest::newRow("release on a grid line")
      << 0x00 << SwatchGrid::CellRect(3, 0).bottomLeft() + QPoint(0, 1) << Run(0x00, 0x03) << 0x03;
}

void SelectionWindowTest::pressAndReleaseSelectARun() {
  QFETCH(int, pressIndex);
  QFETCH(QPoint, release);
  QFETCH(Selection, expected);
  QFETCH(int, current);
  Harness h;
  MainWindow& form = h.Start();
  QTest::mousePress(&h.Grid(), Qt::LeftButton, {}, CellCentreOf(pressIndex));
  QCOMPARE(form.document().workspace().Sel, Run(pressIndex, pressIndex));  // the press anchors the run
  const int before = SettledCornerPaints(h);
  QTest::mouseMove(&h.Grid(), release);
  QTest::mouseRelease(&h.Grid(), Qt::LeftButton, {}, release);
  QCOMPARE(form.document().workspace().Sel, expected);
  QVERIFY(h.Grid().CornerPaintCount() > before);  // the release repaints
  QCOMPARE(h.Grid().Row() * 16 + h.Grid().Col(), current);
}

void SelectionWindowTest::selectedLabelsPaintBoldAndUnderlined() {
  Harness h;
  h.Start();
  const QImage before = h.GridImage();
  Drag(h, 0x20, 0x10);
  const QImage after = h.GridImage();
  // Black cells with white labels, the same label plain before and selected after.
  int plainGlyphInk = 0;
  int selectedGlyphInk = 0;
  for (int i : {0x10, 0x17, 0x1F, 0x20}) {
    const std::vector<int> plain = InkRows(before, i);
    const std::vector<int> selected = InkRows(after, i);
    bool underlined = false;
    for (std::size_t y = 0; y < plain.size(); ++y) {
      if (plain[y] == 0 && selected[y] >= 8) underlined = true;  // a line below the digits
      if (plain[y] > 0) {
        plainGlyphInk += plain[y];
        selectedGlyphInk += selected[y];
      }
    }
    QVERIFY2(underlined, qPrintable(QString::number(i, 16)));
  }
  QVERIFY2(selectedGlyphInk > plainGlyphInk,
           qPrintable(QStringLiteral("bold %1 vs plain %2").arg(selectedGlyphInk).arg(plainGlyphInk)));
  for (int i : {0x0F, 0x21, 0x30}) QCOMPARE(InkRows(after, i), InkRows(before, i));
  // Cell 0, selected at start, is plain again.
  QVERIFY(InkInCell(after, 0x00, Qt::white) < InkInCell(before, 0x00, Qt::white));
}

void SelectionWindowTest::shiftArrowsExtendAndShrinkFromTheFront() {
  Harness h;
  MainWindow& form = h.Start();
  h.ClickCell(0, 1);
  QCOMPARE(form.document().workspace().Sel, Run(0x10, 0x10));
  for (int end : {0x11, 0x12, 0x13}) {
    QTest::keyClick(&h.Grid(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(form.document().workspace().Sel, Run(0x10, end));
  }
  QTest::keyClick(&h.Grid(), Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(h.Grid().Col(), 2);
  QCOMPARE(form.document().workspace().Sel, Run(0x12, 0x13));
  // Shift+Down from 0x12 lands on 0x22, beyond the end: the end moves.
  QTest::keyClick(&h.Grid(), Qt::Key_Down, Qt::ShiftModifier);
  QCOMPARE(form.document().workspace().Sel, Run(0x12, 0x22));
}

void SelectionWindowTest::shiftWithAKeyThatDoesNotMoveCollapsesToTheEnd() {
  Harness h;
  MainWindow& form = h.Start();
  Drag(h, 0x10, 0x20);
  QCOMPARE(form.document().workspace().Sel, Run(0x10, 0x20));
  QCOMPARE(h.Grid().Row() * 16 + h.Grid().Col(), 0x20);
  const int before = SettledCornerPaints(h);
  QTest::keyClick(&h.Grid(), Qt::Key_F, Qt::ShiftModifier);
  QCOMPARE(form.document().workspace().Sel, Run(0x20, 0x20));
  QVERIFY(h.Grid().CornerPaintCount() > before);
}

void SelectionWindowTest::keyReleaseActsOnlyWithShiftAlone_data() {
  QTest::addColumn<Qt::KeyboardModifiers>("held");
  QTest::addColumn<Selection>("expected");
  QTest::newRow("Shift alone") << Qt::KeyboardModifiers(Qt::ShiftModifier) << Run(0x10, 0x12);
  QTest::newRow("no modifier") << Qt::KeyboardModifiers() << Run(0x10, 0x10);
  QTest::newRow("Ctrl+Shift") << (Qt::ControlModifier | Qt::ShiftModifier) << Run(0x10, 0x10);
  QTest::newRow("Alt+Shift") << (Qt::AltModifier | Qt::ShiftModifier) << Run(0x10, 0x10);
  QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << Run(0x10, 0x10);
}

void SelectionWindowTest::keyReleaseActsOnlyWithShiftAlone() {
  QFETCH(Qt::KeyboardModifiers, held);
  QFETCH(Selection, expected);
  Harness h;
  MainWindow& form = h.Start();
  h.ClickCell(0, 1);
  QTest::keyClick(&h.Grid(), Qt::Key_Right);  // plain moves: the selection stays 0x10
  QTest::keyClick(&h.Grid(), Qt::Key_Right);
  QCOMPARE(form.document().workspace().Sel, Run(0x10, 0x10));
  QCOMPARE(h.Grid().Col(), 2);
  const int before = SettledCornerPaints(h);
  // Only the key's release, with exactly these modifiers still down.
  SendKey(&h.Grid(), QEvent::KeyRelease, Qt::Key_Right, held);
  QCOMPARE(form.document().workspace().Sel, expected);
  const bool acted = expected != Run(0x10, 0x10);
  QCOMPARE(h.Grid().CornerPaintCount() > before, acted);
}

void SelectionWindowTest::releasingShiftItselfChangesNothing() {
  Harness h;
  MainWindow& form = h.Start();
  Drag(h, 0x10, 0x20);
  QTest::keyClick(&h.Grid(), Qt::Key_Right);  // current cell 0x21, beyond the end
  const int before = SettledCornerPaints(h);
  // A Shift release reports Shift among its modifiers; once it is up, Shift is no longer held.
  SendKey(&h.Grid(), QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  SendKey(&h.Grid(), QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
  QCOMPARE(form.document().workspace().Sel, Run(0x10, 0x20));
  QCOMPARE(SettledCornerPaints(h), before);
  // Ctrl released while Shift stays down leaves Shift alone held: that release extends.
  SendKey(&h.Grid(), QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(form.document().workspace().Sel, Run(0x10, 0x21));
}

void SelectionWindowTest::shiftClickStartsANewSelection() {
  Harness h;
  MainWindow& form = h.Start();
  Drag(h, 0x10, 0x20);
  h.ClickCell(0, 4, Qt::ShiftModifier);
  QCOMPARE(form.document().workspace().Sel, Run(0x40, 0x40));
  Drag(h, 0x10, 0x20);
  h.ClickCell(5, 1, Qt::ControlModifier | Qt::AltModifier);  // inside the run: still a new one
  QCOMPARE(form.document().workspace().Sel, Run(0x15, 0x15));
}

void SelectionWindowTest::rightPressTakesTheFocusButKeepsTheSelection() {
  Harness h;
  MainWindow& form = h.Start();
  Drag(h, 0x10, 0x20);
  child<QLineEdit>(form, "commentEdit")->setFocus();
  QVERIFY(child<QLineEdit>(form, "commentEdit")->hasFocus());
  const int before = SettledCornerPaints(h);
  QTest::mousePress(&h.Grid(), Qt::RightButton, {}, CellCentreOf(0x55));
  QVERIFY(h.Grid().hasFocus());
  QTest::mouseRelease(&h.Grid(), Qt::RightButton, {}, CellCentreOf(0x66));
  QCOMPARE(form.document().workspace().Sel, Run(0x10, 0x20));
  QCOMPARE(h.Grid().Row() * 16 + h.Grid().Col(), 0x20);  // only a left press moves the current cell
  QCOMPARE(SettledCornerPaints(h), before);              // the focus frame moved; cell (0,0) was not repainted
}

void SelectionWindowTest::releaseWithoutTheFocusChangesNothing() {
  Harness h;
  MainWindow& form = h.Start();
  QTest::mousePress(&h.Grid(), Qt::LeftButton, {}, CellCentreOf(0x10));
  child<QLineEdit>(form, "commentEdit")->setFocus();  // the focus leaves the grid while the button is down
  const int before = SettledCornerPaints(h);
  QTest::mouseRelease(&h.Grid(), Qt::LeftButton, {}, CellCentreOf(0x30));
  QCOMPARE(form.document().workspace().Sel, Run(0x10, 0x10));
  QCOMPARE(SettledCornerPaints(h), before);
}

void SelectionWindowTest::pressOnTheFrameIsNotAPressOnTheGrid() {
  Harness h;
  MainWindow& form = h.Start();
  Drag(h, 0x10, 0x20);
  const QPoint leftFrame(1, CellCentreOf(0x50).y());
  const QPoint bottomFrame(CellCentreOf(0x35).x(), h.Grid().height() - 1);
  for (const QPoint& frame : {leftFrame, bottomFrame}) {
    QTest::mousePress(&h.Grid(), Qt::LeftButton, {}, frame);
    QTest::mouseRelease(&h.Grid(), Qt::LeftButton, {}, frame);
    QCOMPARE(form.document().workspace().Sel, Run(0x10, 0x20));
    QCOMPARE(h.Grid().Row() * 16 + h.Grid().Col(), 0x20);
  }
  // The release that ends a press on the frame is not the grid's either, wherever it lands.
  QTest::mousePress(&h.Grid(), Qt::LeftButton, {}, leftFrame);
  QTest::mouseRelease(&h.Grid(), Qt::LeftButton, {}, CellCentreOf(0x33));
  QCOMPARE(form.document().workspace().Sel, Run(0x10, 0x20));
  QTest::mouseDClick(&h.Grid(), Qt::LeftButton, {}, leftFrame);
  QCOMPARE(form.document().workspace().Sel, Run(0x10, 0x20));
  // A press on the cells still anchors a new run.
  QTest::mousePress(&h.Grid(), Qt::LeftButton, {}, CellCentreOf(0x44));
  QTest::mouseRelease(&h.Grid(), Qt::LeftButton, {}, CellCentreOf(0x44));
  QCOMPARE(form.document().workspace().Sel, Run(0x44, 0x44));
}

void SelectionWindowTest::selectAllFromTheCommentBox() {
  Harness h;
  MainWindow& form = h.Start();
  Drag(h, 0x10, 0x20);
  const QImage before = h.GridImage();
  child<QLineEdit>(form, "commentEdit")->setFocus();
  child<QLineEdit>(form, "commentEdit")->setText(QStringLiteral("teal"));
  const int paints = SettledCornerPaints(h);
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(form.document().workspace().Sel, Run(0x00, 0xFF));
  QVERIFY(h.Grid().CornerPaintCount() > paints);
  QVERIFY(!child<QLineEdit>(form, "commentEdit")->hasSelectedText());  // the box's own select-all did not run
  const QImage after = h.GridImage();
  for (int i : {0x00, 0x0F, 0x80, 0xFF}) QVERIFY(InkInCell(after, i, Qt::white) > InkInCell(before, i, Qt::white));
}

QTEST_MAIN(SelectionWindowTest)
#include "selection_window_test.moc"
