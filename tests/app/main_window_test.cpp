// The main window on real widgets: designed layout, start-up state, slots, shortcuts, painting.

#include "form_harness.h"

#include "app/colour_panel.h"
#include "app/designed_places.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>

using namespace swatchcraft;

namespace {

// Drives the main window with mouse clicks and key presses and reads back what the user would see:
// geometry, the active slot, the colour panel's text and the pixels of the grid. Each test starts
// a fresh window through Harness, which waits for it to become active, since focus and shortcuts
// depend on that. The grid's paint counter, read before and after an action, tells whether the
// action repainted. Expected rectangles are compared with geometry(), so they count from the
// widget's own parent, not from the window.
QRect InParent(QWidget* w) { return w->geometry(); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void designedLayout_data();
  void designedLayout();
  void startsEmptyWithTheGridFocused();
  void onlyTheWorkAreaFollowsTheWindow();
  void neverSmallerThanTheDesignedSize();
  void aLongPathKeepsTheWindowsSize();
  void slotButtonsSwitchAndRepaint();
  void hiddenSlotsIgnoreTheirShortcut();
  void colourPanelFollowsTheActiveSlot();
  void shortcutsFollowTheFocus();
  void onlyGridAndCommentBoxTakeTheFocus();
  void paintsColoursLabelsAndSelection();
  void selectedRunIsOutlined();
  void arrowKeysSelectCellsLikeAClick();
  void hintsOnTheRightButtons();
};

void MainWindowTest::designedLayout_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("expected");
  // The docked panels, at the designed size.
  QTest::newRow("toolColumn") << "toolColumn" << QRect(0, 0, 36, 498);
  QTest::newRow("fileToolBar") << "fileToolBar" << QRect(1, 1, 33, 496);
  QTest::newRow("workArea") << "workArea" << QRect(36, 0, 611, 498);
  QTest::newRow("gridFrame") << "gridFrame" << QRect(0, 0, 423, 498);
  QTest::newRow("slotPanel") << "slotPanel" << QRect(1, 423, 421, 74);
  // Every control of the table of designed places stands at its place.
  for (const DesignedPlace& place : DesignedPlaces)
    QTest::newRow(place.Name) << QString::fromLatin1(place.Name) << place.Place;
}

void MainWindowTest::designedLayout() {
  QFETCH(QString, name);
  QFETCH(QRect, expected);
  Harness h;
  MainWindow& form = h.Start();
  QCOMPARE(form.centralWidget()->size() + QSize(0, form.statusBar()->height()), QSize(647, 517));
  auto* widget = form.findChild<QWidget*>(name);
  QVERIFY2(widget, qPrintable(name));
  QCOMPARE(InParent(widget), expected);
}

void MainWindowTest::aLongPathKeepsTheWindowsSize() {
  Harness h;
  MainWindow& form = h.Start();
  const QSize designed = form.size();
  QDir().mkpath(h.Path(QString(150, QLatin1Char('d'))));
  const QString dll = h.Path(QString(150, QLatin1Char('d')) + QStringLiteral("/theme.dll"));
  Harness::WriteFile(dll, QByteArray(21256, '\0'));
  form.openPalette(dll);
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), dll);
  QCoreApplication::processEvents();
  QCOMPARE(form.size(), designed);
  QVERIFY(form.minimumSizeHint().width() <= designed.width());
}

void MainWindowTest::startsEmptyWithTheGridFocused() {
  Harness h;
  MainWindow& form = h.Start();
  QCOMPARE(form.windowTitle(), QStringLiteral("Swatchcraft"));
  QCOMPARE(form.document().activeSlot(), 1);
  for (auto* b : SlotButtons(form)) QVERIFY(b->isVisible());
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), QStringLiteral("000000"));
  QCOMPARE(child<QLabel>(form, "colourPanel")->palette().color(QPalette::Window), QColor(Qt::black));
  QVERIFY(h.Grid().hasFocus());
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), QString());
  const QImage grid = h.GridImage();
  for (int i = 0; i < 256; ++i)
    QCOMPARE(grid.pixelColor(SwatchGrid::CellRect(i % 16, i / 16).topLeft() + QPoint(1, 20)), QColor(Qt::black));
}

void MainWindowTest::onlyTheWorkAreaFollowsTheWindow() {
  Harness h;
  MainWindow& form = h.Start();
  form.resize(800, 600);
  QTRY_COMPARE(child<QWidget>(form, "workArea")->size(), QSize(800 - 36, 600 - 19));
  QCOMPARE(child<QFrame>(form, "gridFrame")->width(), 423);
  QCOMPARE(child<SwatchGrid>(form, "grid")->geometry(), QRect(9, 18, 403, 403));
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->geometry(), QRect(433, 52, 169, 21));
  QCOMPARE(child<QWidget>(form, "slotPanel")->geometry(), QRect(1, 600 - 19 - 1 - 74, 421, 74));
}

void MainWindowTest::neverSmallerThanTheDesignedSize() {
  Harness h;
  MainWindow& form = h.Start();
  QCOMPARE(form.minimumSize(), QSize(647, 517));
  form.resize(300, 200);
  QCoreApplication::processEvents();
  QCOMPARE(form.size(), QSize(647, 517));
  // The slot buttons and the small tool bar stay below the grid.
  QVERIFY(child<QWidget>(form, "slotPanel")->geometry().top() > child<SwatchGrid>(form, "grid")->geometry().bottom());
  QCOMPARE(child<QWidget>(form, "workArea")->size(), QSize(611, 498));
}

void MainWindowTest::slotButtonsSwitchAndRepaint() {
  Harness h;
  MainWindow& form = h.Start();
  const int before = h.Grid().CornerPaintCount();
  QTest::mouseClick(SlotButtons(form)[2], Qt::LeftButton);
  QCOMPARE(form.document().activeSlot(), 3);
  QVERIFY(h.Grid().CornerPaintCount() > before);
  // Pressing the button that is down keeps it down and still repaints.
  const int again = h.Grid().CornerPaintCount();
  QTest::mouseClick(SlotButtons(form)[2], Qt::LeftButton);
  QCOMPARE(form.document().activeSlot(), 3);
  QVERIFY(h.Grid().CornerPaintCount() > again);
  for (int n = 1; n <= 9; ++n) {
    QTest::keyClick(&h.Grid(), static_cast<Qt::Key>(Qt::Key_F1 + n - 1), Qt::ControlModifier);
    QCOMPARE(form.document().activeSlot(), n);
    int down = 0;
    for (auto* b : SlotButtons(form)) down += b->isChecked();
    QCOMPARE(down, 1);
  }
}

void MainWindowTest::hiddenSlotsIgnoreTheirShortcut() {
  Harness h;
  MainWindow& form = h.Start();
  QTest::keyClick(&h.Grid(), Qt::Key_F7, Qt::ControlModifier);
  form.document().showSlots(4);
  QCOMPARE(form.document().workspace().ShownSlotCount, 4);
  QCOMPARE(form.document().activeSlot(), 7);  // its hidden button stays down
  const int before = h.Grid().CornerPaintCount();
  for (Qt::Key k : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9})
    QTest::keyClick(&h.Grid(), k, Qt::ControlModifier);
  QCOMPARE(form.document().activeSlot(), 7);
  QCOMPARE(h.Grid().CornerPaintCount(), before);
  const int lefts[] = {138, 174, 210, 246};
  for (int n = 1; n <= 9; ++n) {
    QCOMPARE(SlotButtons(form)[static_cast<std::size_t>(n - 1)]->isVisible(), n <= 4);
    if (n <= 4) QCOMPARE(SlotButtons(form)[static_cast<std::size_t>(n - 1)]->x(), lefts[n - 1]);
  }
  QTest::mouseClick(SlotButtons(form)[1], Qt::LeftButton);
  QCOMPARE(form.document().activeSlot(), 2);
}

void MainWindowTest::colourPanelFollowsTheActiveSlot() {
  Harness h;
  MainWindow& form = h.Start();
  form.openPalette(h.PalFile(QStringLiteral("one.pal"), {0x0000FF, 0x00FF00}));  // slot 1
  h.Grid().setFocus();
  h.ClickCell(1, 0);
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), QStringLiteral("00FF00"));
  // The switch shows the same cell in slot 2 at once, not slot 1's colour.
  QTest::mouseClick(SlotButtons(form)[1], Qt::LeftButton);
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), QStringLiteral("000000"));
  QCOMPARE(child<QLabel>(form, "colourPanel")->palette().color(QPalette::Window), QColor(Qt::black));
  QTest::keyClick(&h.Grid(), Qt::Key_F1, Qt::ControlModifier);
  QCOMPARE(form.document().activeSlot(), 1);
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), QStringLiteral("00FF00"));
  QCOMPARE(child<QLabel>(form, "colourPanel")->palette().color(QPalette::Window), QColor(0, 255, 0));
}

void MainWindowTest::shortcutsFollowTheFocus() {
  Harness h;
  MainWindow& form = h.Start();
  child<QLineEdit>(form, "commentEdit")->setFocus();
  child<QLineEdit>(form, "commentEdit")->setText(QStringLiteral("warm"));
  child<QLineEdit>(form, "commentEdit")->selectAll();
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_C, Qt::ControlModifier);
  QVERIFY(form.document().workspace().CopyBuffer.empty());  // the box copied its text, not the swatches
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("warm"));
  const int before = h.Grid().CornerPaintCount();
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_G, Qt::ControlModifier);
  QCOMPARE(h.Grid().CornerPaintCount(), before);  // no gradient from the comment box
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(form.document().workspace().Sel, (Selection{0, 0, 15, 15}));  // "Select all" wins over the box's own
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_F3, Qt::ControlModifier);
  QCOMPARE(form.document().activeSlot(), 3);

  h.ClickCell(0, 0);
  QVERIFY(h.Grid().hasFocus());
  QTest::keyClick(&h.Grid(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(form.document().workspace().CopyBuffer.size(), std::size_t{1});
  QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Swatchcraft data:")));
}

void MainWindowTest::onlyGridAndCommentBoxTakeTheFocus() {
  // By click, that is: the buttons are reached with Tab (the whole order is in the
  // accessibility tests), and a click on one leaves the focus where it was.
  Harness h;
  MainWindow& form = h.Start();
  QVERIFY(h.Grid().hasFocus());
  QTest::keyClick(&h.Grid(), Qt::Key_Tab);
  QVERIFY(child<QLineEdit>(form, "commentEdit")->hasFocus());
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_Tab);
  QVERIFY(child<QToolButton>(form, "colourButton")->hasFocus());
  int takers = 0;
  for (QWidget* w : form.findChildren<QWidget*>())
    if ((w->focusPolicy() & Qt::ClickFocus) && w->isVisible()) ++takers;
  QCOMPARE(takers, 2);
}

void MainWindowTest::paintsColoursLabelsAndSelection() {
  Harness h;
  MainWindow& form = h.Start();
  // Entry 1 white, entry 2 grey 128, entry 3 pure red.
  form.openPalette(h.PalFile(QStringLiteral("p.pal"), {0x000000, 0xFFFFFF, 0x808080, 0x0000FF}));
  h.Grid().setFocus();
  const QImage grid = h.GridImage();
  auto countIn = [&](int col, QColor colour) {
    int n = 0;
    const QRect r = SwatchGrid::CellRect(col, 0);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += grid.pixelColor(x, y) == colour;
    return n;
  };
  QVERIFY(countIn(1, Qt::white) > 300);
  QVERIFY(countIn(1, Qt::black) > 10);  // black label on white
  // Grey 128's inverse (grey 127) would not read: its label is black, the better of black and white.
  QVERIFY(countIn(2, Qt::black) > 10);
  QCOMPARE(countIn(2, QColor(127, 127, 127)), 0);
  QVERIFY(countIn(3, QColor(0, 255, 255)) > 10);  // cyan label on red
  // Cell 0 is the selection at start: bold and underlined, so more label pixels than cell 4's.
  const int selectedInk = countIn(0, Qt::white);
  const int plainInk = countIn(4, Qt::white);
  QVERIFY2(selectedInk > plainInk, qPrintable(QStringLiteral("%1 vs %2").arg(selectedInk).arg(plainInk)));
  // Nothing of a label leaves its cell: the grid line right of cell 1 keeps the line colour.
  const QColor line = grid.pixelColor(SwatchGrid::CellRect(1, 0).right() + 1, SwatchGrid::CellRect(1, 0).top() + 8);
  QCOMPARE(line, h.Grid().palette().color(QPalette::Button));
}

void MainWindowTest::selectedRunIsOutlined() {
  Harness h;
  MainWindow& form = h.Start();
  form.openPalette(h.PalFile(QStringLiteral("grey.pal"), std::vector<std::uint32_t>(256, 0x808080)));
  h.Grid().setFocus();
  auto at = [](const QImage& image, int index, int dx, int dy) {
    const QRect r = SwatchGrid::CellRect(index % 16, index / 16);
    return image.pixelColor(r.left() + dx, r.top() + dy);
  };
  const QColor grey(128, 128, 128);
  // One cell selected (the start): no outline.
  const QImage one = h.GridImage();
  QCOMPARE(at(one, 0x37, 12, 0), grey);
  // 1C-23: four cells at the end of row 1, four at the start of row 2.
  QTest::mousePress(&h.Grid(), Qt::LeftButton, {}, SwatchGrid::CellRect(12, 1).center());
  QTest::mouseMove(&h.Grid(), SwatchGrid::CellRect(3, 2).center());
  QTest::mouseRelease(&h.Grid(), Qt::LeftButton, {}, SwatchGrid::CellRect(3, 2).center());
  QCOMPARE(form.document().workspace().Sel.Count(), 8);
  const QImage run = h.GridImage();
  const int last = SwatchGrid::CellRect(0, 0).width() - 1;
  struct Probe {
    int Index, Dx, Dy;
    QColor Colour;
  };
  const Probe probes[] = {
      {0x1D, 12, 0, Qt::black},    {0x1D, 12, 1, Qt::white},        {0x1D, 12, 2, grey},  // top: black, then white
      {0x1D, 12, last, Qt::black}, {0x1D, 12, last - 1, Qt::white},  // bottom: row 2 is not under it
      {0x1C, 0, 12, Qt::black},    {0x1F, last, 12, Qt::black},      // the run's ends
      {0x20, 0, 12, Qt::black},    {0x23, last, 12, Qt::black},     {0x1D, 0, 12, grey},
      {0x21, last, 12, grey},                               // inside the run: no line
      {0x1B, 12, 0, grey},         {0x24, 12, last, grey},  // outside it: none
  };
  for (const Probe& p : probes)
    QVERIFY2(at(run, p.Index, p.Dx, p.Dy) == p.Colour, qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                                                      .arg(p.Index, 0, 16)
                                                                      .arg(p.Dx)
                                                                      .arg(p.Dy)
                                                                      .arg(at(run, p.Index, p.Dx, p.Dy).name())));
  // The grid keeps its designed size and cells.
  QCOMPARE(h.Grid().size(), QSize(403, 403));
}

void MainWindowTest::arrowKeysSelectCellsLikeAClick() {
  Harness h;
  MainWindow& form = h.Start();
  form.openPalette(
      h.PalFile(QStringLiteral("p.pal"), {0x000000, 0x112233, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x445566}));
  h.Grid().setFocus();
  QTest::keyClick(&h.Grid(), Qt::Key_Right);
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), QStringLiteral("332211"));
  QTest::keyClick(&h.Grid(), Qt::Key_Down);
  QCOMPARE(h.Grid().Row(), 1);
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), QStringLiteral("665544"));
  QTest::keyClick(&h.Grid(), Qt::Key_End);
  QCOMPARE(h.Grid().Col(), 15);
  QTest::keyClick(&h.Grid(), Qt::Key_PageDown);
  QCOMPARE(h.Grid().Row(), 15);
  QTest::keyClick(&h.Grid(), Qt::Key_Home);
  QTest::keyClick(&h.Grid(), Qt::Key_PageUp);
  QCOMPARE(h.Grid().Row(), 0);
  QCOMPARE(h.Grid().Col(), 0);
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), QStringLiteral("000000"));
}

void MainWindowTest::hintsOnTheRightButtons() {
  Harness h;
  MainWindow& form = h.Start();
  // Each names its command and the keys that run it.
  QCOMPARE(child<QToolButton>(form, "openButton")->toolTip(), QStringLiteral("Open file (Ctrl+O)"));
  QCOMPARE(child<QToolButton>(form, "patchButton")->toolTip(), QStringLiteral("Patch palette dll (Ctrl+S)"));
  QCOMPARE(child<QToolButton>(form, "savePaletteFileButton")->toolTip(),
           QStringLiteral("Save as palette file (Ctrl+Shift+S)"));
  QCOMPARE(child<QToolButton>(form, "gradientButton")->toolTip(),
           QStringLiteral("Gradient for colors (Ctrl+G on the grid)"));
  QCOMPARE(child<QToolButton>(form, "copyButton")->toolTip(), QStringLiteral("Copy (Ctrl+C on the grid)"));
  QCOMPARE(child<QToolButton>(form, "pasteButton")->toolTip(), QStringLiteral("Paste (Ctrl+V on the grid)"));
  QCOMPARE(child<QToolButton>(form, "patchButton")->geometry().top() -
               child<QToolButton>(form, "openButton")->geometry().top(),
           33);
  QCOMPARE(child<QToolButton>(form, "copyButton")->x() - child<QToolButton>(form, "gradientButton")->x(), 23);
  QStringList popup;
  for (QAction* a : child<QMenu>(form, "gridMenu")->actions()) popup << a->text();
  QCOMPARE(popup, (QStringList{QStringLiteral("Gradient"), QStringLiteral("Gradient by hue"),
                               QStringLiteral("Gradient in OKLab"), QStringLiteral("Copy"),
                               QStringLiteral("Copy as text"), QStringLiteral("Paste"),
                               QStringLiteral("Paste colours from text"), QStringLiteral("Palette from picture\u2026"),
                               QStringLiteral("Theme from picture\u2026"), QStringLiteral("Readability\u2026"),
                               QString(), QStringLiteral("Undo"), QStringLiteral("Redo")}));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
