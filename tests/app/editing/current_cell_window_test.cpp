// The current cell as the window shows it: the colour panel after every command that changes
// the cell's colour or the active slot, the keys that open the colour dialog on it, and the
// tip over a swatch.

#include "app/entry_colour.h"
#include "readability/contrast.h"
#include "editing_fixtures.h"

#include "app/colour_panel.h"
#include "colour/gradient.h"

#include <QHelpEvent>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QUndoStack>

using namespace swatchcraft;
using namespace swatchcraft::editing;

namespace {

constexpr int Current = 0x18;  // the cell every row looks at

const SlotEntries SlotOne{{0x10, 0x000000FF}, {0x18, 0x7F0000FF}, {0x20, 0x0000FF00}};
const SlotEntries SlotTwo{{0x18, 0x00FF0000}};

// The panel's caption, background and caption colour all stand for `e`.
void CheckPanelShows(MainWindow& form, PaletteEntry e) {
  const QColor colour(e & 0xFF, (e >> 8) & 0xFF, (e >> 16) & 0xFF);
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), HexRgb(e));
  QCOMPARE(child<QLabel>(form, "colourPanel")->palette().color(QPalette::Window), colour);
  // The grid labels' rule (tested with the contrast functions); on a mid-grey, whose inverse is a
  // mid-grey too, that is black.
  const QColor label = e == 0x00808080 ? QColor(Qt::black) : ColourOf(LabelColour(e));
  QCOMPARE(child<QLabel>(form, "colourPanel")->palette().color(QPalette::WindowText), label);
}

// The tip the grid shows for a point, as plain text; empty when it shows none.
QString TipAt(Harness& h, QPoint at) {
  QHelpEvent event(QEvent::ToolTip, at, h.Grid().mapToGlobal(at));
  QCoreApplication::sendEvent(&h.Grid(), &event);
  return QToolTip::isVisible() ? QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText() : QString();
}

// After a drag over 0x10 to 0x20, the arrow keys take the current cell to 0x18 and leave the
// selection as it is.
void MoveInsideTheRun(Harness& h) {
  QTest::keyClick(&h.Grid(), Qt::Key_Up);
  for (int k = 0; k < 8; ++k) QTest::keyClick(&h.Grid(), Qt::Key_Right);
  QCOMPARE(h.Grid().Row() * 16 + h.Grid().Col(), Current);
  QCOMPARE(h.Form->document().workspace().Sel, Run(0x10, 0x20));
}

}  // namespace

class CurrentCellWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void colourPanelShowsTheCurrentCellAfter_data();
  void colourPanelShowsTheCurrentCellAfter();
  void enterAndF2OpenTheColourDialog_data();
  void enterAndF2OpenTheColourDialog();
  void ctrlShiftSSavesThePaletteFile_data();
  void ctrlShiftSSavesThePaletteFile();
  void swatchTipShowsIndexColourAndComment();
};

void CurrentCellWindowTest::colourPanelShowsTheCurrentCellAfter_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<int>("slot");          // the active slot afterwards
  QTest::addColumn<quint32>("expected");  // the current cell's entry in it
  QTest::newRow("slot button") << "slot button" << 2 << 0x00FF0000u;
  QTest::newRow("Ctrl+F2") << "Ctrl+F2" << 2 << 0x00FF0000u;
  QTest::newRow("gradient over it") << "gradient" << 1 << 0u;  // the gradient's value, worked out below
  QTest::newRow("paste over it") << "paste" << 1 << 0x0000FF00u;
  QTest::newRow("open a palette file") << "open pal" << 1 << 0x00563412u;
  QTest::newRow("open a palette DLL") << "open dll" << 1 << 0x00ABCDEFu;
  QTest::newRow("open a mid-grey") << "open grey" << 1 << 0x00808080u;
  QTest::newRow("undo") << "undo" << 1 << 0x7F0000FFu;
  QTest::newRow("redo") << "redo" << 1 << 0x00563412u;
}

void CurrentCellWindowTest::colourPanelShowsTheCurrentCellAfter() {
  QFETCH(QString, command);
  QFETCH(int, slot);
  QFETCH(quint32, expected);
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {SlotOne, SlotTwo});
  h.ClickCell(Current % 16, Current / 16);
  CheckPanelShows(form, SlotOne.at(Current));
  std::vector<std::uint32_t> pal(256, 0);
  pal[Current] = 0x563412;

  if (command == QLatin1String("slot button")) {
    QTest::mouseClick(SlotButtons(form)[1], Qt::LeftButton);
  } else if (command == QLatin1String("Ctrl+F2")) {
    QTest::keyClick(&h.Grid(), Qt::Key_F2, Qt::ControlModifier);
  } else if (command == QLatin1String("gradient")) {
    Drag(h, 0x10, 0x20);
    MoveInsideTheRun(h);
    QTest::keyClick(&h.Grid(), Qt::Key_G, Qt::ControlModifier);
    Palette filled = {};
    for (const auto& [i, e] : SlotOne) filled[static_cast<std::size_t>(i)] = e;
    GradientFill(filled, Run(0x10, 0x20));
    expected = filled[Current];
    QVERIFY(expected != SlotOne.at(Current));
  } else if (command == QLatin1String("paste")) {
    h.ClickCell(0x20 % 16, 0x20 / 16);
    QTest::keyClick(&h.Grid(), Qt::Key_C, Qt::ControlModifier);
    h.ClickCell(Current % 16, Current / 16);
    QTest::keyClick(&h.Grid(), Qt::Key_V, Qt::ControlModifier);
  } else if (command == QLatin1String("open pal")) {
    OpenThroughDialog(h, h.PalFile(QStringLiteral("p.pal"), pal));
  } else if (command == QLatin1String("open dll")) {
    OpenDll(h, {{{Current, 0x00ABCDEF}}}, QStringLiteral("other.dll"));
  } else if (command == QLatin1String("open grey")) {
    OpenDll(h, {{{Current, 0x00808080}}}, QStringLiteral("grey.dll"));
  } else {
    OpenThroughDialog(h, h.PalFile(QStringLiteral("p.pal"), pal));
    form.document().undoStack()->undo();
    if (command == QLatin1String("redo")) form.document().undoStack()->redo();
  }

  QCOMPARE(form.document().activeSlot(), slot);
  QCOMPARE(h.Slot(slot)[Current], static_cast<PaletteEntry>(expected));
  QCOMPARE(h.Grid().Row() * 16 + h.Grid().Col(), Current);
  CheckPanelShows(form, expected);
}

void CurrentCellWindowTest::enterAndF2OpenTheColourDialog_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  QTest::newRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier);
}

void CurrentCellWindowTest::enterAndF2OpenTheColourDialog() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {SlotOne});
  Drag(h, 0x10, 0x20);
  MoveInsideTheRun(h);
  h.Dialogs.Log.clear();
  h.Dialogs.ColourAnswers.push_back(0x00FF00);

  QTest::keyClick(&h.Grid(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

  QCOMPARE(h.Dialogs.Log, QStringList{QStringLiteral("colour:0000ff")});  // red: the current cell's colour
  QCOMPARE(h.Slot(1)[Current], 0x7F00FF00u);                              // its extra byte kept
  CheckPanelShows(form, 0x0000FF00);
  QCOMPARE(form.document().workspace().Sel, Run(0x10, 0x20));  // keys leave the selection alone
  // In the comment box the keys are the box's own.
  child<QLineEdit>(form, "commentEdit")->setFocus();
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(h.Dialogs.Log.size(), 1);
  // Tooltips say so.
  QVERIFY(child<QToolButton>(form, "colourButton")->toolTip().contains(QStringLiteral("Enter")) &&
          child<QToolButton>(form, "colourButton")->toolTip().contains(QStringLiteral("F2")));
}

void CurrentCellWindowTest::ctrlShiftSSavesThePaletteFile_data() {
  QTest::addColumn<bool>("fromCommentBox");
  QTest::newRow("from the grid") << false;
  QTest::newRow("from the comment box") << true;
}

void CurrentCellWindowTest::ctrlShiftSSavesThePaletteFile() {
  QFETCH(bool, fromCommentBox);
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {SlotOne, SlotTwo});
  form.showSlot(2);
  QWidget* focus = fromCommentBox ? static_cast<QWidget*>(child<QLineEdit>(form, "commentEdit")) : &h.Grid();
  focus->setFocus();
  const QString target = h.Path(QStringLiteral("slot2.pal"));
  h.Dialogs.Log.clear();
  h.Dialogs.SaveAnswers.push_back(target);

  QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

  QCOMPARE(h.Dialogs.Log.size(), 1);
  QVERIFY(h.Dialogs.Log.constFirst().startsWith(QStringLiteral("save:JASC-PAL files")));
  const QByteArray text = Harness::ReadFile(target);
  QVERIFY(text.startsWith("JASC-PAL\r\n0100\r\n256\r\n"));
  QCOMPARE(text.split('\n').value(3 + Current), QByteArray("0 0 255\r"));  // slot 2's blue
  QCOMPARE(child<QLabel>(form, "statusFeedback")->text(), QStringLiteral("Saved slot 2 to slot2.pal"));
  QVERIFY(child<QToolButton>(form, "savePaletteFileButton")->toolTip().contains(QStringLiteral("Ctrl+Shift+S")));
}

void CurrentCellWindowTest::swatchTipShowsIndexColourAndComment() {
  Harness h;
  Harness::WriteFile(h.Path(QStringLiteral("swatchcraft.ini")), "[Comments]\r\n18=<b>sky</b> & sea\r\n");
  MainWindow& form = h.Start();
  OpenDll(h, {SlotOne, SlotTwo});

  // The comment comes as typed, markup and all; the extra byte is not part of the colour.
  QCOMPARE(TipAt(h, CellCentreOf(Current)), QStringLiteral("Index 18 (24), #FF0000\n<b>sky</b> & sea"));
  QCOMPARE(TipAt(h, CellCentreOf(0xFF)), QStringLiteral("Index FF (255), #000000"));
  form.showSlot(2);
  QCOMPARE(TipAt(h, CellCentreOf(Current)), QStringLiteral("Index 18 (24), #0000FF\n<b>sky</b> & sea"));
  // The frame around the cells is no cell: no tip.
  QHelpEvent onFrame(QEvent::ToolTip, QPoint(1, 1), h.Grid().mapToGlobal(QPoint(1, 1)));
  QCoreApplication::sendEvent(&h.Grid(), &onFrame);
  QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(CurrentCellWindowTest)
#include "current_cell_window_test.moc"
