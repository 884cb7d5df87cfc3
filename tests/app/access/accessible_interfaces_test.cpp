// Qt's accessible interfaces of the main window: control names that follow the state, the grid
// as a 16 x 16 table of named cells, the focus event for the current cell, and the keyboard:
// the Tab order through every control with its focus shown.

#include "form_harness.h"

#include "app/colour_panel.h"
#include "app/keys_window.h"
#include "app/readability_window.h"
#include "grid/swatch_grid_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusFrame>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

using namespace swatchcraft;

namespace {

QAccessibleInterface* Access(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
QString NameOf(QAccessibleInterface* iface) {
  return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}
QString NameOf(QObject* object) { return NameOf(Access(object)); }

// Every accessibility event the program sends while one lives, as (event, name of its object).
struct EventLog {
  static inline QList<std::pair<QAccessible::Event, QString>> Events;
  static inline QList<QAccessibleInterface*> Targets;
  EventLog() {
    Events.clear();
    Targets.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      QAccessibleInterface* target = event->accessibleInterface();
      Events.append({event->type(), NameOf(target)});
      Targets.append(target);
    });
    QAccessible::setActive(true);
  }
  ~EventLog() { QAccessible::installUpdateHandler(nullptr); }
  static qsizetype Count(QAccessible::Event type, QAccessibleInterface* target) {
    qsizetype n = 0;
    for (qsizetype k = 0; k < Events.size(); ++k) n += Events[k].first == type && Targets[k] == target;
    return n;
  }
};

}  // namespace

class AccessibleInterfacesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void everyControlHasANameAndRole();
  void namesFollowTheCurrentEntry();
  void gridIsASixteenBySixteenTable();
  void cellNamesSayColourCommentAndSelection();
  void movingTheCurrentCellSendsTheFocusEvent();
  void extendingTheSelectionSendsSelectionEvents();
  void tabWalksEveryControlInOrderWithVisibleFocus();
  void menuKeyOpensTheGridMenuAtTheCurrentCell();
};

void AccessibleInterfacesTest::initTestCase() {
  // Under with_accessibility_bus.sh the bridge to the accessibility bus comes up with the first
  // turn of the event loop; events reach the handler only once it has.
  QWidget probe;
  probe.show();
  QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 60000),
           "accessibility is not active: run under with_accessibility_bus.sh (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)");
}

void AccessibleInterfacesTest::everyControlHasANameAndRole() {
  Harness h;
  MainWindow& form = h.Start();
  struct Case {
    QWidget* Widget;
    QString Name;
    QAccessible::Role Role;
  };
  const QList<Case> cases{
      {child<QToolButton>(form, "openButton"), QStringLiteral("Open file"), QAccessible::Button},
      {child<QToolButton>(form, "patchButton"), QStringLiteral("Patch palette dll"), QAccessible::Button},
      {child<QToolButton>(form, "savePaletteFileButton"), QStringLiteral("Save as palette file"), QAccessible::Button},
      {child<QToolButton>(form, "gradientButton"), QStringLiteral("Gradient"), QAccessible::Button},
      {child<QToolButton>(form, "copyButton"), QStringLiteral("Copy"), QAccessible::Button},
      {child<QToolButton>(form, "pasteButton"), QStringLiteral("Paste"), QAccessible::Button},
      {child<QToolButton>(form, "undoButton"), QStringLiteral("Undo"), QAccessible::Button},
      {child<QToolButton>(form, "redoButton"), QStringLiteral("Redo"), QAccessible::Button},
      {SlotButtons(form)[0], QStringLiteral("Slot 1"), QAccessible::RadioButton},
      {SlotButtons(form)[8], QStringLiteral("Slot 9"), QAccessible::RadioButton},
      {child<QToolButton>(form, "colourButton"), QStringLiteral("Change colour"), QAccessible::Button},
      {child<QLabel>(form, "colourPanel"), QStringLiteral("Colour of entry 00: #000000"), QAccessible::StaticText},
      {child<QLineEdit>(form, "commentEdit"), QStringLiteral("Comment for entry 00"), QAccessible::EditableText},
      {child<QLabel>(form, "preview"), QStringLiteral("Phone-screen preview"), QAccessible::Graphic},
      {child<SwatchGrid>(form, "grid"), QStringLiteral("Palette of slot 1"), QAccessible::Table},
  };
  for (const Case& c : cases) {
    QAccessibleInterface* iface = Access(c.Widget);
    QVERIFY2(iface, qPrintable(c.Widget->objectName()));
    QCOMPARE(NameOf(iface), c.Name);
    QCOMPARE(iface->role(), c.Role);
  }
  // No control is left for a screen reader to call "button": every focusable one has a name.
  for (QWidget* w : form.findChildren<QWidget*>())
    if (w->focusPolicy() != Qt::NoFocus) QVERIFY2(!NameOf(w).isEmpty(), qPrintable(w->objectName()));
  form.showReadability();
  // On Linux a choice box is named by its chosen item and labelled by its label (a relation).
  QCOMPARE(Access(form.findChild<ReadabilityWindow*>())->role(), QAccessible::Window);
  QCOMPARE(NameOf(form.findChild<ReadabilityWindow*>()), QStringLiteral("Readability"));
  QAccessibleInterface* vision = Access(child<QComboBox>(*form.findChild<ReadabilityWindow*>(), "visionChoice"));
  QCOMPARE(vision->role(), QAccessible::ComboBox);
  QCOMPARE(vision->text(QAccessible::Value), QStringLiteral("Normal"));
  const auto labels = vision->relations(QAccessible::Label);
  QCOMPARE(labels.size(), 1);
  QCOMPARE(NameOf(labels.first().first), QStringLiteral("Vision"));
  QCOMPARE(NameOf(child<QTableWidget>(*form.findChild<ReadabilityWindow*>(), "pairTable")),
           QStringLiteral("Contrast of the screen's entry pairs"));
  QCOMPARE(Access(child<QTableWidget>(*form.findChild<ReadabilityWindow*>(), "pairTable"))->role(), QAccessible::Table);
  QCOMPARE(NameOf(child<QLabel>(*form.findChild<ReadabilityWindow*>(), "screenPreview")),
           QStringLiteral("Phone screen as this vision sees it"));
  // From the keyboard: Tab from the choice to the table, Down to a row, Enter picks its entry.
  QTableWidget* table = child<QTableWidget>(*form.findChild<ReadabilityWindow*>(), "pairTable");
  form.findChild<ReadabilityWindow*>()->activateWindow();
  QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), form.findChild<ReadabilityWindow*>(), 60000);
  child<QComboBox>(*form.findChild<ReadabilityWindow*>(), "visionChoice")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(child<QComboBox>(*form.findChild<ReadabilityWindow*>(), "visionChoice"), Qt::Key_Tab);
  QVERIFY2(table->hasFocus(),
           qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() + QLatin1Char(' ') +
                                                        QApplication::focusWidget()->metaObject()->className()
                                                  : QStringLiteral("none")));
  table->setCurrentCell(0, 2);
  QTest::keyClick(table, Qt::Key_Down);
  QTest::keyClick(table, Qt::Key_Down);
  QTest::keyClick(table, Qt::Key_Down);  // row 3: the up arrow, entry E9
  QTest::keyClick(table, Qt::Key_Return);
  QCOMPARE(child<SwatchGrid>(form, "grid")->Row() * 16 + child<SwatchGrid>(form, "grid")->Col(), 0xE9);
  form.findChild<ReadabilityWindow*>()->close();
  // The Keys window too is a window of its own, its table named.
  form.showKeys();
  QCOMPARE(Access(form.findChild<KeysWindow*>())->role(), QAccessible::Window);
  QCOMPARE(NameOf(form.findChild<KeysWindow*>()), QStringLiteral("Keys"));
  QCOMPARE(NameOf(child<QTableWidget>(*form.findChild<KeysWindow*>(), "keyTable")),
           QStringLiteral("Every command and its keys"));
  form.findChild<KeysWindow*>()->close();
  // The slot buttons say which one is on, and press as a click does.
  QVERIFY(Access(SlotButtons(form)[0])->state().checked);
  QVERIFY(!Access(SlotButtons(form)[2])->state().checked);
  Access(SlotButtons(form)[2])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(form.document().activeSlot(), 3);
  QVERIFY(Access(SlotButtons(form)[2])->state().checked);
  QVERIFY(!Access(SlotButtons(form)[0])->state().checked);
  QTest::keyClick(&h.Grid(), Qt::Key_F1, Qt::ControlModifier);
  // The step buttons name the step they take back.
  form.openPalette(h.PalFile(QStringLiteral("p.pal"), {0x112233}));
  QCOMPARE(NameOf(child<QToolButton>(form, "undoButton")), QStringLiteral("Undo Open palette file"));
}

void AccessibleInterfacesTest::namesFollowTheCurrentEntry() {
  Harness h;
  MainWindow& form = h.Start();
  form.openPalette(h.PalFile(QStringLiteral("p.pal"), std::vector<std::uint32_t>(32, 0x00C08040)));
  h.ClickCell(15, 1);
  QCOMPARE(NameOf(child<QLabel>(form, "colourPanel")), QStringLiteral("Colour of entry 1F: #4080C0"));
  QCOMPARE(NameOf(child<QLineEdit>(form, "commentEdit")), QStringLiteral("Comment for entry 1F"));
  QTest::keyClick(&h.Grid(), Qt::Key_Down);  // 2F lies beyond the file's 32 colours: black
  QCOMPARE(NameOf(child<QLabel>(form, "colourPanel")), QStringLiteral("Colour of entry 2F: #000000"));
  QTest::keyClick(&h.Grid(), Qt::Key_F2, Qt::ControlModifier);
  QCOMPARE(NameOf(child<SwatchGrid>(form, "grid")), QStringLiteral("Palette of slot 2"));
}

void AccessibleInterfacesTest::gridIsASixteenBySixteenTable() {
  Harness h;
  MainWindow& form = h.Start();
  QAccessibleInterface* grid = Access(child<SwatchGrid>(form, "grid"));
  QAccessibleTableInterface* table = grid->tableInterface();
  QVERIFY(table);
  QCOMPARE(table->rowCount(), 16);
  QCOMPARE(table->columnCount(), 16);
  QCOMPARE(grid->childCount(), 256 + 32);
  QCOMPARE(grid->window(), form.windowHandle());
  // Child i is entry i; each cell knows its place, its table and its headers, the hex digits.
  for (const auto& [row, col] : {std::pair{0, 0}, std::pair{1, 15}, std::pair{10, 3}, std::pair{15, 15}}) {
    QAccessibleInterface* cell = table->cellAt(row, col);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(grid->child(row * 16 + col), cell);
    QCOMPARE(grid->indexOfChild(cell), row * 16 + col);
    QCOMPARE(cell->parent(), grid);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    QVERIFY(place);
    QCOMPARE(place->rowIndex(), row);
    QCOMPARE(place->columnIndex(), col);
    QCOMPARE(place->table(), grid);
    QCOMPARE(NameOf(place->rowHeaderCells().value(0)), QString::number(row, 16).toUpper());
    QCOMPARE(NameOf(place->columnHeaderCells().value(0)), QString::number(col, 16).toUpper());
    QCOMPARE(place->rowHeaderCells().value(0)->role(), QAccessible::RowHeader);
    QCOMPARE(table->rowDescription(row), QString::number(row, 16).toUpper());
    QCOMPARE(table->columnDescription(col), QString::number(col, 16).toUpper());
    // Where the cell is drawn on screen, and the cell found there.
    const QRect onScreen = cell->rect();
    QCOMPARE(onScreen, QRect(child<SwatchGrid>(form, "grid")->mapToGlobal(SwatchGrid::CellRect(col, row).topLeft()),
                             QSize(24, 24)));
    QCOMPARE(grid->childAt(onScreen.center().x(), onScreen.center().y()), cell);
  }
  QCOMPARE(table->cellAt(16, 0), nullptr);
  QCOMPARE(grid->child(-1), nullptr);
  QCOMPARE(grid->child(288), nullptr);
  // The same object every time it is asked for.
  QCOMPARE(table->cellAt(3, 4), table->cellAt(3, 4));
}

void AccessibleInterfacesTest::cellNamesSayColourCommentAndSelection() {
  Harness h;
  MainWindow& form = h.Start();
  form.openPalette(h.PalFile(QStringLiteral("p.pal"), std::vector<std::uint32_t>(32, 0x00C08040)));
  h.ClickCell(15, 1);
  QTest::keyClicks(child<QLineEdit>(form, "commentEdit"), QStringLiteral("sky"));
  QTRY_COMPARE_WITH_TIMEOUT(form.document().workspace().Comments[0x1F], std::string("sky"), 60000);
  QAccessibleTableInterface* table = Access(child<SwatchGrid>(form, "grid"))->tableInterface();
  QAccessibleInterface* cell = table->cellAt(1, 15);
  QCOMPARE(NameOf(cell), QStringLiteral("Index 1F, #4080C0, comment: sky, selected"));
  QVERIFY(cell->state().selected);
  QCOMPARE(NameOf(table->cellAt(1, 14)), QStringLiteral("Index 1E, #4080C0"));
  QVERIFY(!table->cellAt(1, 14)->state().selected);
  // A drag selects a run: every cell of it says so, the others not.
  QTest::mousePress(&h.Grid(), Qt::LeftButton, {}, h.CellCentre(14, 1));
  QTest::mouseMove(&h.Grid(), h.CellCentre(1, 2));
  QTest::mouseRelease(&h.Grid(), Qt::LeftButton, {}, h.CellCentre(1, 2));
  QCOMPARE(table->selectedCellCount(), 4);
  QCOMPARE(table->selectedCells().value(0), table->cellAt(1, 14));
  QCOMPARE(NameOf(table->cellAt(2, 1)), QStringLiteral("Index 21, #000000, selected"));
  QCOMPARE(NameOf(table->cellAt(2, 2)), QStringLiteral("Index 22, #000000"));
  QVERIFY(table->cellAt(2, 1)->tableCellInterface()->isSelected());
  // The current cell is the focused one while the grid has the focus.
  QCOMPARE(Access(child<SwatchGrid>(form, "grid"))->focusChild(), table->cellAt(2, 1));
  QVERIFY(table->cellAt(2, 1)->state().focused);
  QVERIFY(!table->cellAt(1, 14)->state().focused);
  child<QLineEdit>(form, "commentEdit")->setFocus();
  QVERIFY(!table->cellAt(2, 1)->state().focused);
  QCOMPARE(Access(child<SwatchGrid>(form, "grid"))->focusChild(), nullptr);
  // Focusing a cell from assistive technology makes it current, as a click does.
  table->cellAt(5, 6)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  QVERIFY(h.Grid().hasFocus());
  QCOMPARE(std::pair(h.Grid().Row(), h.Grid().Col()), std::pair(5, 6));
  QCOMPARE(NameOf(child<QLabel>(form, "colourPanel")), QStringLiteral("Colour of entry 56: #000000"));
}

void AccessibleInterfacesTest::movingTheCurrentCellSendsTheFocusEvent() {
  Harness h;
  MainWindow& form = h.Start();
  QAccessibleTableInterface* table = Access(child<SwatchGrid>(form, "grid"))->tableInterface();
  EventLog log;
  QTest::keyClick(&h.Grid(), Qt::Key_Right);
  QCOMPARE(EventLog::Count(QAccessible::Focus, table->cellAt(0, 1)), 1);
  QTest::keyClick(&h.Grid(), Qt::Key_Down);
  QCOMPARE(EventLog::Count(QAccessible::Focus, table->cellAt(1, 1)), 1);
  h.ClickCell(7, 3);
  QCOMPARE(EventLog::Count(QAccessible::Focus, table->cellAt(3, 7)), 1);
  // A key that does not move it says nothing new.
  QTest::keyClick(&h.Grid(), Qt::Key_Home, Qt::ControlModifier);
  const qsizetype before = EventLog::Events.size();
  QTest::keyClick(&h.Grid(), Qt::Key_Up);
  QTest::keyClick(&h.Grid(), Qt::Key_Left);
  QCOMPARE(EventLog::Count(QAccessible::Focus, table->cellAt(0, 0)), 1);
  for (qsizetype k = before; k < EventLog::Events.size(); ++k) QVERIFY(EventLog::Events[k].first != QAccessible::Focus);
  // Coming back to the grid, the cell is the last focus said: a reader lands on the entry.
  child<QLineEdit>(form, "commentEdit")->setFocus();
  h.Grid().setFocus(Qt::TabFocusReason);
  QTRY_VERIFY_WITH_TIMEOUT(EventLog::Targets.lastIndexOf(table->cellAt(0, 0)) >
                               EventLog::Targets.lastIndexOf(Access(child<SwatchGrid>(form, "grid"))),
                           60000);
  QCOMPARE(EventLog::Events.last().first, QAccessible::Focus);
  // A colour change renames the current cell.
  h.Dialogs.ColourAnswers.push_back(0x00FFFFFF);
  QTest::keyClick(&h.Grid(), Qt::Key_Return);
  QCOMPARE(NameOf(table->cellAt(0, 0)), QStringLiteral("Index 00, #FFFFFF"));  // keys alone move, they do not select
  QVERIFY(EventLog::Count(QAccessible::NameChanged, table->cellAt(0, 0)) >= 1);
}

void AccessibleInterfacesTest::extendingTheSelectionSendsSelectionEvents() {
  Harness h;
  MainWindow& form = h.Start();
  QAccessibleInterface* grid = Access(child<SwatchGrid>(form, "grid"));
  QAccessibleTableInterface* table = grid->tableInterface();
  h.ClickCell(2, 0);
  EventLog log;
  // Shift+Right twice: cells 03 and 04 join, each heard once, the table told of each change.
  QTest::keyClick(&h.Grid(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&h.Grid(), Qt::Key_Right, Qt::ShiftModifier);
  QCOMPARE(EventLog::Count(QAccessible::SelectionAdd, table->cellAt(0, 3)), 1);
  QCOMPARE(EventLog::Count(QAccessible::SelectionAdd, table->cellAt(0, 4)), 1);
  QCOMPARE(EventLog::Count(QAccessible::SelectionAdd, table->cellAt(0, 2)), 0);  // selected before
  QVERIFY(EventLog::Count(QAccessible::SelectionWithin, grid) >= 2);
  QVERIFY(table->cellAt(0, 4)->state().selected);
  // A click elsewhere: the three leave, the new cell joins.
  h.ClickCell(9, 5);
  for (int col : {2, 3, 4}) QCOMPARE(EventLog::Count(QAccessible::SelectionRemove, table->cellAt(0, col)), 1);
  QCOMPARE(EventLog::Count(QAccessible::SelectionAdd, table->cellAt(5, 9)), 1);
}

void AccessibleInterfacesTest::tabWalksEveryControlInOrderWithVisibleFocus() {
  Harness h;
  MainWindow& form = h.Start();
  form.openPalette(h.PalFile(QStringLiteral("p.pal"), {0x112233}));  // Undo has a step to take back
  h.Grid().setFocus();
  // The slot buttons are one stop, as a group of radio buttons: the active slot's button.
  QList<QWidget*> expected{child<QLineEdit>(form, "commentEdit"), child<QToolButton>(form, "colourButton"),
                           SlotButtons(form)[0]};
  expected << child<QToolButton>(form, "openButton") << child<QToolButton>(form, "patchButton")
           << child<QToolButton>(form, "savePaletteFileButton") << child<QToolButton>(form, "gradientButton")
           << child<QToolButton>(form, "copyButton") << child<QToolButton>(form, "pasteButton")
           << child<QToolButton>(form, "undoButton");  // Redo has nothing: disabled, skipped
  expected << child<QComboBox>(form, "screenChoice") << child<QToolButton>(form, "screensButton")
           << child<QToolButton>(form, "removeScreenButton") << child<QToolButton>(form, "savePictureButton");
  expected << child<SwatchGrid>(form, "grid");
  for (QWidget* next : expected) {
    QWidget* from = QApplication::focusWidget();
    // Each focused button looks different from itself unfocused: the focus is always visible.
    const QImage unfocused = next->grab().toImage();
    QTest::keyClick(from, Qt::Key_Tab);
    QVERIFY2(
        next->hasFocus(),
        qPrintable(QStringLiteral("after %1: %2").arg(from->objectName(), QApplication::focusWidget()->objectName())));
    if (qobject_cast<QToolButton*>(next)) QVERIFY2(next->grab().toImage() != unfocused, qPrintable(next->objectName()));
    // and a frame stands around the focused button, never around one the focus has left.
    auto* frame = form.findChild<QFocusFrame*>(QStringLiteral("focusFrame"));
    const bool button = qobject_cast<QToolButton*>(next) != nullptr;
    QCOMPARE(frame->widget(), button ? next : nullptr);
    QCOMPARE(frame->isVisible(), button);
  }
  // Backwards the same way round.
  QTest::keyClick(&h.Grid(), Qt::Key_Backtab);
  QVERIFY(child<QToolButton>(form, "savePictureButton")->hasFocus());
  // Inside it the arrow keys move to the next slot and show it, as a click would.
  SlotButtons(form)[0]->setFocus(Qt::TabFocusReason);
  QTest::keyClick(SlotButtons(form)[0], Qt::Key_Right);
  QVERIFY(SlotButtons(form)[1]->hasFocus());
  QCOMPARE(form.document().activeSlot(), 2);
  QCOMPARE(NameOf(child<SwatchGrid>(form, "grid")), QStringLiteral("Palette of slot 2"));
  QTest::keyClick(SlotButtons(form)[1], Qt::Key_Tab);
  QVERIFY(child<QToolButton>(form, "openButton")->hasFocus());
  QTest::keyClick(child<QToolButton>(form, "openButton"), Qt::Key_Backtab);
  QVERIFY(SlotButtons(form)[1]->hasFocus());  // back on the active slot's button
  // A focused tool button works from the keyboard: Space on Undo takes the open back.
  child<QToolButton>(form, "undoButton")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(child<QToolButton>(form, "undoButton"), Qt::Key_Space);
  QCOMPARE(h.Slot(1)[0], 0u);  // the open is taken back: entry 0 black again
  // A click on a button leaves the focus where it was.
  h.Grid().setFocus();
  QTest::mouseClick(SlotButtons(form)[0], Qt::LeftButton);
  QVERIFY(h.Grid().hasFocus());
}

void AccessibleInterfacesTest::menuKeyOpensTheGridMenuAtTheCurrentCell() {
  Harness h;
  MainWindow& form = h.Start();
  h.ClickCell(10, 12);
  // Each way opens the menu once, where the current cell is; the menu closes itself.
  const auto shownAt = [&](const std::function<void()>& open) {
    QPoint at;
    QTimer closer;  // goes with this call: a menu that never opened leaves no timer behind
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        at = menu->pos();
        menu->close();
      }
    });
    closer.start(0);
    open();
    return at;
  };
  const QPoint cell = child<SwatchGrid>(form, "grid")->mapToGlobal(SwatchGrid::CellRect(10, 12).center());
  // The menu key reaches the widget as a context-menu request from the keyboard.
  QCOMPARE(shownAt([&] {
             QContextMenuEvent request(QContextMenuEvent::Keyboard, h.Grid().rect().center(),
                                       h.Grid().mapToGlobal(h.Grid().rect().center()));
             QCoreApplication::sendEvent(&h.Grid(), &request);
           }),
           cell);
  QCOMPARE(shownAt([&] { QTest::keyClick(&h.Grid(), Qt::Key_F10, Qt::ShiftModifier); }), cell);
  // F10 alone is not the menu.
  QCOMPARE(shownAt([&] { QTest::keyClick(&h.Grid(), Qt::Key_F10); }), QPoint());
}

QTEST_MAIN(AccessibleInterfacesTest)
#include "accessible_interfaces_test.moc"
