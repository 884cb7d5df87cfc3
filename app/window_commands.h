#pragma once
// A row of the main window's command table (MainWindow::commandTable, main_window_commands.cpp):
// everything the menus, the tool buttons, their hints and the "Keys" window show of one command.

#include <QKeySequence>
#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>

class QAction;
class QToolButton;

namespace swatchcraft {

// Where a command's keys work.
enum class KeysWork {
  Anywhere,  // from every control of the window, the comment box included
  OnGrid,    // only while the grid has the focus (in the comment box those keys edit text)
};

// Where a command's item stands. Within a menu, items keep the table's order.
enum class CommandMenu {
  None,
  WindowMenu,  // the window's own menu, which never pops up: its items act through their keys
  GridMenu,    // the grid's right-click menu
  GridSteps,   // the same, after a separator: the undo steps
};

struct WindowCommand {
  const char* Name = nullptr;  // the action's object name ("gradientAction")
  QString Text = {};           // the action's text, as a menu shows it
  QList<QKeySequence> Keys = {};
  KeysWork Where = KeysWork::Anywhere;
  CommandMenu Menu = CommandMenu::None;
  QToolButton* Button = nullptr;   // the tool button that runs it, if any
  std::function<void()> Run = {};  // the handler; empty for an action made elsewhere
  QString Listed = {};             // its name in the "Keys" window and the hints, where it is not Text
  QString HintName = {};           // the button's hint before its keys, where it is not the listed name
  QString WholeHint = {};          // the button's whole hint, where it names the keys otherwise
  QPixmap Picture = {};            // the menu item's picture
  // An action made elsewhere, in place of a plain one: the undo stack's name the step they take
  // back or do again, and are greyed while there is none. Its button shows the action itself.
  QAction* Made = nullptr;
  bool Shared = false;        // its keys work in the Readability and Keys windows too (undo, redo, Keys)
  QString Describes = {};     // for a Made action: what its button does, said before its keys
  QAction* Action = nullptr;  // the action made from this row, once the window has made it

  // The name the "Keys" window lists: Listed, or else Text without its ellipsis.
  QString listedName() const {
    if (!Listed.isEmpty()) return Listed;
    return Text.endsWith(QChar(0x2026)) ? Text.chopped(1) : Text;
  }
};

}  // namespace swatchcraft
