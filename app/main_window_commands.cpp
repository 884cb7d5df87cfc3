// The window's commands: one table, from which the actions, both menus, the tool buttons' clicks
// and hints and the "Keys" window (F1) are made.

#include "app/keys_window.h"
#include "app/main_window.h"
#include "app/icons.h"
#include "app/ui_language.h"
#include "grid/swatch_grid.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>
#include <QUndoStack>

namespace swatchcraft {
namespace {

// The platform's own keys for `standard`, and `extra` where the platform lacks them: Ctrl+Z to
// undo, Ctrl+Shift+Z and Ctrl+Y to redo work everywhere.
QList<QKeySequence> PlatformKeys(QKeySequence::StandardKey standard, const QList<QKeySequence>& extra) {
  QList<QKeySequence> keys;
  // Not the keys past F12 some platforms add (F14 for undo): no PC keyboard has them.
  for (const QKeySequence& key : QKeySequence::keyBindings(standard))
    if (const int code = key[0].key(); code < Qt::Key_F13 || code > Qt::Key_F35) keys.append(key);
  for (const QKeySequence& key : extra)
    if (!keys.contains(key)) keys.append(key);
  return keys;
}

// "Gradient for colors (Ctrl+G on the grid)": the command and the keys that run it.
QString HintWithKeys(const QString& command, const QList<QKeySequence>& keys, KeysWork where) {
  if (keys.isEmpty()) return command;
  const QString named = KeysWindow::keysText(keys);
  return where == KeysWork::OnGrid
             ? QCoreApplication::translate("swatchcraft::MainWindow", "%1 (%2 on the grid)").arg(command, named)
             : QCoreApplication::translate("swatchcraft::MainWindow", "%1 (%2)").arg(command, named);
}

}  // namespace

// A new command is one row here and one handler (a MainWindow function, in the file of its
// concern); its texts are translated as every tr() text is (update_translations). The row's
// order is the "Keys" window's, and each menu's within it; a button named in the row runs the
// command and takes its hint from the row.
std::vector<WindowCommand> MainWindow::commandTable() {
  using enum KeysWork;
  using enum CommandMenu;
  const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };
  const auto slot = [this, ctrl](int n) {
    static const char* const names[] = {"showSlot1Action", "showSlot2Action", "showSlot3Action",
                                        "showSlot4Action", "showSlot5Action", "showSlot6Action",
                                        "showSlot7Action", "showSlot8Action", "showSlot9Action"};
    return WindowCommand{.Name = names[n - 1],
                         .Text = QString::number(n),
                         .Keys = {ctrl(Qt::Key_F1 + n - 1)},
                         .Menu = WindowMenu,
                         .Button = slotButtons_[static_cast<std::size_t>(n - 1)],
                         .Run = [this, n] { showSlot(n); },
                         .Listed = tr("Slot %1").arg(n)};
  };
  static_assert(SlotCount == 9, "a slot row for each slot");
  // clang-format off
  return {
    {.Name = "openFileAction", .Text = tr("Open file"), .Keys = {ctrl(Qt::Key_O)}, .Menu = WindowMenu,
     .Button = openButton_, .Run = [this] { openFile(); }},
    {.Name = "patchDllAction", .Text = tr("Save file"), .Keys = {ctrl(Qt::Key_S)}, .Menu = WindowMenu,
     .Button = patchButton_, .Run = [this] { patchDll(); }, .Listed = tr("Patch palette dll")},
    {.Name = "savePaletteFileAction", .Text = tr("Save as palette file"), .Keys = {ctrl(Qt::SHIFT | Qt::Key_S)},
     .Menu = WindowMenu, .Button = savePaletteFileButton_, .Run = [this] { savePaletteFile(); }},
    {.Name = "selectAllAction", .Text = tr("Select all"), .Keys = {ctrl(Qt::Key_A)}, .Menu = WindowMenu,
     .Run = [this] { selectAll(); }},
    slot(1), slot(2), slot(3), slot(4), slot(5), slot(6), slot(7), slot(8), slot(9),
    {.Name = "undoAction", .Text = tr("Undo"), .Keys = PlatformKeys(QKeySequence::Undo, {ctrl(Qt::Key_Z)}),
     .Menu = GridSteps, .Button = undoButton_, .Picture = UndoPicture(), .Made = undoAction_, .Shared = true,
     .Describes = tr("Takes back the last palette change")},
    {.Name = "redoAction", .Text = tr("Redo"),
     .Keys = PlatformKeys(QKeySequence::Redo, {ctrl(Qt::SHIFT | Qt::Key_Z), ctrl(Qt::Key_Y)}),
     .Menu = GridSteps, .Button = redoButton_, .Picture = RedoPicture(), .Made = redoAction_, .Shared = true,
     .Describes = tr("Does the change taken back again")},
    {.Name = "keysAction", .Text = tr("Keys"), .Keys = {QKeySequence(Qt::Key_F1)}, .Run = [this] { showKeys(); },
     .Shared = true},
    {.Name = "gradientAction", .Text = tr("Gradient"), .Keys = {ctrl(Qt::Key_G)}, .Where = OnGrid,
     .Menu = GridMenu, .Button = gradientButton_, .Run = [this] { gradientFill(); },
     .HintName = tr("Gradient for colors"), .Picture = GradientPicture()},
    {.Name = "gradientByHueAction", .Text = tr("Gradient by hue"), .Keys = {ctrl(Qt::SHIFT | Qt::Key_G)},
     .Where = OnGrid, .Menu = GridMenu, .Run = [this] { gradientByHue(); }},
    {.Name = "gradientInOklabAction", .Text = tr("Gradient in OKLab"), .Keys = {ctrl(Qt::ALT | Qt::Key_G)},
     .Where = OnGrid, .Menu = GridMenu, .Run = [this] { gradientInOklab(); }},
    {.Name = "copyAction", .Text = tr("Copy"), .Keys = {ctrl(Qt::Key_C)}, .Where = OnGrid, .Menu = GridMenu,
     .Button = copyButton_, .Run = [this] { copyColours(); }, .Picture = CopyPicture()},
    {.Name = "copyAsTextAction", .Text = tr("Copy as text"), .Keys = {ctrl(Qt::SHIFT | Qt::Key_C)},
     .Where = OnGrid, .Menu = GridMenu, .Run = [this] { copyAsText(); }},
    {.Name = "pasteAction", .Text = tr("Paste"), .Keys = {ctrl(Qt::Key_V)}, .Where = OnGrid, .Menu = GridMenu,
     .Button = pasteButton_, .Run = [this] { pasteColours(); }, .Picture = PastePicture()},
    {.Name = "pasteColoursFromTextAction", .Text = tr("Paste colours from text"),
     .Keys = {ctrl(Qt::SHIFT | Qt::Key_V)}, .Where = OnGrid, .Menu = GridMenu,
     .Run = [this] { pasteColoursFromText(); }},
    {.Name = "paletteFromPictureAction", .Text = tr("Palette from picture\u2026"),
     .Keys = {ctrl(Qt::SHIFT | Qt::Key_P)}, .Where = OnGrid, .Menu = GridMenu,
     .Run = [this] { paletteFromPicture(); }},
    {.Name = "themeFromPictureAction", .Text = tr("Theme from picture\u2026"),
     .Keys = {ctrl(Qt::SHIFT | Qt::Key_T)}, .Where = OnGrid, .Menu = GridMenu, .Run = [this] { themeFromPicture(); }},
    {.Name = "readabilityAction", .Text = tr("Readability…"), .Keys = {ctrl(Qt::Key_R)}, .Where = OnGrid,
     .Menu = GridMenu, .Run = [this] { showReadability(); }},
    {.Name = "screensAction", .Text = tr("Screens…"), .Keys = {ctrl(Qt::SHIFT | Qt::Key_N)}, .Menu = WindowMenu,
     .Button = screensButton_, .Run = [this] { chooseScreens(); },
     .HintName = tr("Add a screen picture of your own, an indexed PNG, BMP or GIF")},
    {.Name = "removeScreenAction", .Text = tr("Remove screen"), .Keys = {ctrl(Qt::SHIFT | Qt::Key_Delete)},
     .Menu = WindowMenu, .Button = removeScreenButton_, .Run = [this] { removeScreen(); },
     .HintName = tr("Remove the screen picture shown")},
    {.Name = "savePictureAction", .Text = tr("Save picture…"), .Keys = {ctrl(Qt::SHIFT | Qt::Key_E)},
     .Menu = WindowMenu, .Button = savePictureButton_, .Run = [this] { savePicture(); },
     .HintName = tr("Save the preview as a PNG picture")},
    // Enter and F2 do what a double click does; not in the grid's menu, which stays as designed.
    {.Name = "changeColourAction", .Text = tr("Change colour"),
     .Keys = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_F2)},
     .Where = OnGrid, .Button = colourButton_, .Run = [this] { chooseColour(); },
     .WholeHint = tr("Change colour (Enter or F2 on the grid)")},
    // The Menu key opens the grid's menu by itself.
    {.Name = "gridMenuAction", .Text = tr("Grid menu"), .Keys = {QKeySequence(Qt::SHIFT | Qt::Key_F10)},
     .Where = OnGrid, .Run = [this] { popUpGridMenu(); }, .Listed = tr("The grid's menu (also the Menu key)")},
  };
  // clang-format on
}

void MainWindow::createCommands() {
  windowMenu_ = new QMenu(this);
  windowMenu_->setObjectName(QStringLiteral("windowMenu"));
  gridMenu_ = new QMenu(this);
  gridMenu_->setObjectName(QStringLiteral("gridMenu"));
  // Qt's own: their text names the step ("Undo Gradient"), and they are greyed while there is none.
  undoAction_ = document_->undoStack()->createUndoAction(gridMenu_);
  redoAction_ = document_->undoStack()->createRedoAction(gridMenu_);
  // In French and Spanish the step's name is a common noun in the sentence: "Deshacer
  // degradado", not "Deshacer Degradado". Run after Qt's own renaming, on the same signals.
  if (const QString language = InstalledLanguage();
      language == QLatin1String("fr") || language == QLatin1String("es")) {
    const auto lowerStep = [](QAction* action, const QString& step) {
      if (step.isEmpty()) return;
      QString named = step;
      named[0] = named[0].toLower();
      action->setText(action->text().replace(step, named));
    };
    QUndoStack* stack = document_->undoStack();
    connect(stack, &QUndoStack::undoTextChanged, undoAction_,
            [this, lowerStep](const QString& step) { lowerStep(undoAction_, step); });
    connect(stack, &QUndoStack::redoTextChanged, redoAction_,
            [this, lowerStep](const QString& step) { lowerStep(redoAction_, step); });
  }
  commands_ = commandTable();
  QList<QAction*> steps;  // after the grid menu's separator
  for (WindowCommand& command : commands_) {
    QWidget* owner = command.Where == KeysWork::OnGrid ? static_cast<QWidget*>(grid_) : this;
    QMenu* menu = command.Menu == CommandMenu::WindowMenu ? windowMenu_
                  : command.Menu == CommandMenu::None     ? nullptr
                                                          : gridMenu_;
    QAction* action =
        command.Made ? command.Made : new QAction(command.Text, menu ? menu : static_cast<QObject*>(owner));
    command.Action = action;
    action->setObjectName(QLatin1String(command.Name));
    action->setShortcuts(command.Keys);
    // Window-wide keys work in the comment box too, but for its own undo keys (CommentBox).
    action->setShortcutContext(command.Where == KeysWork::OnGrid ? Qt::WidgetShortcut : Qt::WindowShortcut);
    if (!command.Picture.isNull()) action->setIcon(QIcon(command.Picture));
    if (command.Run) connect(action, &QAction::triggered, this, command.Run);
    owner->addAction(action);  // shortcuts act through a visible owner
    if (command.Menu == CommandMenu::GridSteps)
      steps << action;
    else if (menu)
      menu->addAction(action);
    if (command.Button) showOnButton(command);
  }
  gridMenu_->addSeparator();
  gridMenu_->addActions(steps);
}

void MainWindow::showOnButton(const WindowCommand& command) {
  QToolButton* button = command.Button;
  QAction* action = command.Action;
  const KeysWork where = command.Where;
  if (command.Made) {
    // The button shows the action: its picture, its hint naming the step, its greying.
    button->setDefaultAction(action);
    // Each connection lives as long as its action: the stack still reports while it is destroyed.
    // Its description says the keys the hint names, to a screen reader.
    const auto hint = [action, button, where, describes = command.Describes] {
      action->setToolTip(HintWithKeys(action->text(), action->shortcuts(), where));
      button->setAccessibleDescription(HintWithKeys(describes, action->shortcuts(), where));
    };
    connect(action, &QAction::changed, action, hint);
    return hint();
  }
  connect(button, &QToolButton::clicked, action, &QAction::trigger);
  const QString name = command.HintName.isEmpty() ? command.listedName() : command.HintName;
  const QString whole = command.WholeHint;
  // The hint follows the keys, should they change.
  const auto hint = [button, action, name, whole, where] {
    button->setToolTip(whole.isEmpty() ? HintWithKeys(name, action->shortcuts(), where) : whole);
  };
  connect(action, &QAction::changed, button, hint);
  hint();
}

void MainWindow::popUpGridMenu() {
  // Where it opens for the Menu key: at the current cell.
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), grid_->mapToGlobal(QPoint()));
  QCoreApplication::sendEvent(grid_, &event);
}

QList<QAction*> MainWindow::sharedCommands() const {
  QList<QAction*> shared;
  for (const WindowCommand& command : commands_)
    if (command.Shared) shared << command.Action;
  return shared;
}

void MainWindow::showKeys() {
  if (!keysWindow_)
    keysWindow_ = new KeysWindow(
        this,
        [this] {
          // Every command with keys, as its action has them now.
          QList<KeysWindow::Row> rows;
          for (const WindowCommand& command : commands_)
            if (!command.Action->shortcuts().isEmpty())
              rows.push_back({command.listedName(), command.Action->shortcuts(), command.Where == KeysWork::OnGrid});
          return rows;
        },
        sharedCommands());
  keysWindow_->show();
  keysWindow_->raise();
  keysWindow_->activateWindow();
}

}  // namespace swatchcraft
