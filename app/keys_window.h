#pragma once
// The "Keys" window (F1): every command of the main window with its keys, read from the
// window's own actions each time it is shown, so that it cannot go stale. Non-modal.

#include <QList>
#include <functional>
#include <QWidget>

class QAction;
class QTableWidget;

namespace swatchcraft {

class KeysWindow final : public QWidget {
  Q_OBJECT

 public:
  // `actions` gives the commands in the order they are listed.
  KeysWindow(QWidget* owner, std::function<QList<QAction*>()> actions);

  // The name a command is listed and hinted by: its "command" property where the action's text
  // is not (the undo step's name, a slot number), else its text.
  static QString commandName(const QAction* action);
  // "Ctrl+Shift+Z or Ctrl+Y"; empty for an action without keys.
  static QString keysOf(const QAction* action);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void fill();
  QTableWidget* keyTable_ = nullptr;
  std::function<QList<QAction*>()> actions_;
  bool placed_ = false;
};

}  // namespace swatchcraft
