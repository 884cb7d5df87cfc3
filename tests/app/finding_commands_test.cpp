// Finding the commands: the command table makes the actions, menus, buttons and hints it says,
// every tool button's hint names its command and keys, Shift+F10 opens the grid's menu as the
// Menu key does, F1 lists every command of the window, and the program's --help and --version.

#include "form_harness.h"

#include "app/command_line.h"
#include "app/keys_window.h"
#include "version/version.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>

using namespace swatchcraft;

namespace {

// Where the grid's menu popped up after `open` ran, or a null point when it did not. The menu is
// closed from its own event loop the moment it is shown.
class MenuWatch final : public QObject {
 public:
  explicit MenuWatch(QMenu* menu) : menu_(menu) { menu->installEventFilter(this); }
  QPoint Place;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      Place = menu_->pos();
      QMetaObject::invokeMethod(
          menu_, [m = menu_] { m->close(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QMenu* menu_;
};

QPoint MenuPlace(MainWindow& form, const std::function<void()>& open) {
  MenuWatch watch(child<QMenu>(form, "gridMenu"));
  open();
  return watch.Place;
}

// The rows of the "Keys" window: "command | keys | where".
QStringList KeyRows(const KeysWindow& keys) {
  QStringList rows;
  const QTableWidget* table = child<QTableWidget>(keys, "keyTable");
  for (int r = 0; r < table->rowCount(); ++r)
    rows << table->item(r, 0)->text() + QStringLiteral(" | ") + table->item(r, 1)->text() + QStringLiteral(" | ") +
                table->item(r, 2)->text();
  return rows;
}

}  // namespace

class FindingCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCommandIsMadeAsItsRowSays();
  void everyToolButtonNamesItsCommandAndKeys();
  void shiftF10OpensTheGridMenuAsTheMenuKey();
  void f1ListsEveryCommandWithItsKeys();
  void keysListAndHintsFollowTheKeys();
  void commandLineTakesHelpVersionAndDashDash_data();
  void commandLineTakesHelpVersionAndDashDash();
  void programPrintsHelpAndVersion_data();
  void programPrintsHelpAndVersion();
};

void FindingCommandsTest::everyCommandIsMadeAsItsRowSays() {
  Harness h;
  MainWindow& form = h.Start();
  const std::vector<WindowCommand>& commands = form.commands();
  form.showKeys();
  const QStringList keyRows = KeyRows(*form.findChild<KeysWindow*>());
  QStringList listed;
  QList<QAction*> gridItems, stepItems, windowItems;
  for (const WindowCommand& command : commands) {
    const QString name = QLatin1String(command.Name);
    QAction* action = form.findChild<QAction*>(name);
    QVERIFY2(action && action == command.Action, qPrintable(name));
    QCOMPARE(action->shortcuts(), command.Keys);
    // Its keys work where the row says: from the whole window, or from the grid alone.
    QWidget* owner = command.Where == KeysWork::OnGrid ? static_cast<QWidget*>(&h.Grid()) : &form;
    QVERIFY2(owner->actions().contains(action), qPrintable(name));
    QCOMPARE(action->shortcutContext(), command.Where == KeysWork::OnGrid ? Qt::WidgetShortcut : Qt::WindowShortcut);
    if (command.Menu == CommandMenu::GridMenu) gridItems << action;
    if (command.Menu == CommandMenu::GridSteps) stepItems << action;
    if (command.Menu == CommandMenu::WindowMenu) windowItems << action;
    if (!command.Keys.isEmpty()) {
      const QString row =
          command.listedName() + QStringLiteral(" | ") + KeysWindow::keysText(command.Keys) +
          (command.Where == KeysWork::OnGrid ? QStringLiteral(" | grid") : QStringLiteral(" | anywhere"));
      QVERIFY2(keyRows.contains(row), qPrintable(row));
      listed << row;
    }
    if (command.Button && !command.Made) {
      // Its button runs it, and its hint begins with the command's name.
      QSignalSpy triggered(action, &QAction::triggered);
      disconnect(action, &QAction::triggered, &form, nullptr);  // the spy is enough: nothing opens
      command.Button->click();
      QCOMPARE(triggered.count(), 1);
      const QString hintName = command.HintName.isEmpty() ? command.listedName() : command.HintName;
      QVERIFY2(command.Button->toolTip().startsWith(command.WholeHint.isEmpty() ? hintName : command.WholeHint),
               qPrintable(command.Button->toolTip()));
    }
    if (command.Made) QCOMPARE(command.Button->defaultAction(), action);  // the undo steps show their action
  }
  QCOMPARE(keyRows, listed);  // in the table's order, nothing else
  // The grid's menu: its commands in the table's order, a separator, then the undo steps.
  QList<QAction*> menu = child<QMenu>(form, "gridMenu")->actions();
  QVERIFY(menu.size() == gridItems.size() + 1 + stepItems.size());
  QVERIFY(menu[gridItems.size()]->isSeparator());
  menu.removeAt(gridItems.size());
  QCOMPARE(menu, gridItems + stepItems);
  QCOMPARE(child<QMenu>(form, "windowMenu")->actions(), windowItems);
}

void FindingCommandsTest::everyToolButtonNamesItsCommandAndKeys() {
  Harness h;
  MainWindow& form = h.Start();
  const QList<QToolButton*> buttons = form.findChildren<QToolButton*>();
  QVERIFY(buttons.size() >= 9 + 9);  // three file buttons, five under the grid, the colour button, nine slots
  static const QRegularExpression named(QStringLiteral("^[A-Z][^()]+ \\((Ctrl|Shift|Alt|Enter|F[0-9])[^()]*\\)$"));
  for (const QToolButton* button : buttons)
    QVERIFY2(named.match(button->toolTip()).hasMatch(),
             qPrintable(button->objectName() + QLatin1String(": ") + button->toolTip()));
  QCOMPARE(SlotButtons(form)[2]->toolTip(), QStringLiteral("Slot 3 (Ctrl+F3)"));
}

void FindingCommandsTest::shiftF10OpensTheGridMenuAsTheMenuKey() {
  Harness h;
  MainWindow& form = h.Start();
  h.ClickCell(5, 2);
  const QPoint byShiftF10 = MenuPlace(form, [&] { QTest::keyClick(&h.Grid(), Qt::Key_F10, Qt::ShiftModifier); });
  QVERIFY(!byShiftF10.isNull());
  // What the platform sends for the Menu key: a keyboard menu request, wherever the pointer is.
  const QPoint byMenuKey = MenuPlace(form, [&] {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(400, 5), h.Grid().mapToGlobal(QPoint(400, 5)));
    QApplication::sendEvent(&h.Grid(), &event);
  });
  QCOMPARE(byMenuKey, byShiftF10);
  // Both at the current cell.
  const QRect cell(h.Grid().mapToGlobal(SwatchGrid::CellRect(5, 2).topLeft()), SwatchGrid::CellRect(5, 2).size());
  QVERIFY2(cell.contains(byShiftF10), qPrintable(QStringLiteral("%1,%2").arg(byShiftF10.x()).arg(byShiftF10.y())));
  // A right click still opens it where the pointer is.
  const QPoint byMouse = MenuPlace(form, [&] {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 200), h.Grid().mapToGlobal(QPoint(300, 200)));
    QApplication::sendEvent(&h.Grid(), &event);
  });
  QCOMPARE(byMouse, h.Grid().mapToGlobal(QPoint(300, 200)));
}

void FindingCommandsTest::f1ListsEveryCommandWithItsKeys() {
  Harness h;
  MainWindow& form = h.Start();
  child<QLineEdit>(form, "commentEdit")->setFocus();
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_F1);  // anywhere in the window
  QVERIFY(form.findChild<KeysWindow*>() && form.findChild<KeysWindow*>()->isVisible());
  QVERIFY(!form.findChild<KeysWindow*>()->isModal());
  QCOMPARE(form.findChild<KeysWindow*>()->windowTitle(), QStringLiteral("Keys"));
  QVERIFY(QApplication::activeModalWidget() == nullptr);

  const QStringList rows = KeyRows(*form.findChild<KeysWindow*>());
  for (const char* row : {"Open file | Ctrl+O | anywhere", "Patch palette dll | Ctrl+S | anywhere",
                          "Save as palette file | Ctrl+Shift+S | anywhere", "Select all | Ctrl+A | anywhere",
                          "Slot 9 | Ctrl+F9 | anywhere", "Keys | F1 | anywhere", "Gradient | Ctrl+G | grid",
                          "Gradient by hue | Ctrl+Shift+G | grid", "Gradient in OKLab | Ctrl+Alt+G | grid",
                          "Copy as text | Ctrl+Shift+C | grid", "Paste colours from text | Ctrl+Shift+V | grid",
                          "Readability | Ctrl+R | grid", "Change colour | Enter or F2 | grid",
                          "The grid's menu (also the Menu key) | Shift+F10 | grid"})
    QVERIFY2(rows.contains(QLatin1String(row)),
             qPrintable(QLatin1String(row) + QLatin1String("\n  in\n") + rows.join(QLatin1Char('\n'))));
  QVERIFY(rows.filter(QRegularExpression(QStringLiteral("^Undo \\| Ctrl\\+Z"))).size() == 1);
  QVERIFY(rows.filter(QRegularExpression(QStringLiteral("^Redo \\| .*Ctrl\\+Y"))).size() == 1);
  // Every action with keys is listed once, none twice.
  int withKeys = 0;
  for (const WindowCommand& command : form.commands()) withKeys += command.Keys.isEmpty() ? 0 : 1;
  QCOMPARE(rows.size(), withKeys);
  QCOMPARE(QSet<QString>(rows.begin(), rows.end()).size(), rows.size());

  // The main window goes on taking input while it is open.
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  h.ClickCell(2, 0);
  QCOMPARE(h.Grid().Col(), 2);
  QVERIFY(form.findChild<KeysWindow*>()->isVisible());
}

void FindingCommandsTest::keysListAndHintsFollowTheKeys() {
  Harness h;
  MainWindow& form = h.Start();
  form.showKeys();
  QVERIFY(KeyRows(*form.findChild<KeysWindow*>()).contains(QStringLiteral("Gradient | Ctrl+G | grid")));
  form.findChild<KeysWindow*>()->hide();
  // Made from the actions each time it opens: keys given at run time show there and in the hint.
  child<QMenu>(form, "gridMenu")
      ->findChild<QAction*>(QStringLiteral("gradientAction"))
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  form.showKeys();
  QVERIFY(KeyRows(*form.findChild<KeysWindow*>()).contains(QStringLiteral("Gradient | Ctrl+J | grid")));
  QCOMPARE(child<QToolButton>(form, "gradientButton")->toolTip(),
           QStringLiteral("Gradient for colors (Ctrl+J on the grid)"));
}

void FindingCommandsTest::commandLineTakesHelpVersionAndDashDash_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("asked");  // CommandLine::Request
  QTest::addColumn<QStringList>("files");
  QTest::newRow("nothing") << QStringList{} << 0 << QStringList{};
  QTest::newRow("a file") << QStringList{"theme.dll"} << 0 << QStringList{"theme.dll"};
  QTest::newRow("--help") << QStringList{"--help"} << 1 << QStringList{};
  QTest::newRow("-h after a file") << QStringList{"theme.dll", "-h"} << 1 << QStringList{};
  QTest::newRow("--version") << QStringList{"--version"} << 2 << QStringList{};
  QTest::newRow("a file named --help") << QStringList{"--", "--help"} << 0 << QStringList{"--help"};
  QTest::newRow("a file named --") << QStringList{"--", "--"} << 0 << QStringList{"--"};
}

void FindingCommandsTest::commandLineTakesHelpVersionAndDashDash() {
  QFETCH(QStringList, arguments);
  QFETCH(int, asked);
  QFETCH(QStringList, files);
  const CommandLine line = ParseCommandLine(arguments);
  QCOMPARE(static_cast<int>(line.Asked), asked);
  if (line.Asked == CommandLine::Request::Window) QCOMPARE(line.Files, files);  // help and version open nothing
}

void FindingCommandsTest::programPrintsHelpAndVersion_data() {
  QTest::addColumn<QString>("option");
  QTest::addColumn<QString>("start");
  QTest::newRow("--help") << "--help"
                          << "Usage: swatchcraft [--] [FILE]\n";
  QTest::newRow("--version") << "--version"
                             << "swatchcraft " SWATCHCRAFT_VERSION "\n";
}

void FindingCommandsTest::programPrintsHelpAndVersion() {
  QFETCH(QString, option);
  QFETCH(QString, start);
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));  // no window can open: the text comes first
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(SWATCHCRAFT_PROGRAM), {option});
  QVERIFY(program.waitForFinished(30000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 0);
  QVERIFY2(QString::fromLocal8Bit(program.readAllStandardOutput()).startsWith(start), qPrintable(start));
}

QTEST_MAIN(FindingCommandsTest)
#include "finding_commands_test.moc"
