#pragma once
// The "Keys" window (F1): every command of the main window with its keys, read from the
// window's command table each time it is shown, so that it cannot go stale. Non-modal.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QTableWidget;

namespace swatchcraft {

class KeysWindow final : public QWidget {
  Q_OBJECT

 public:
  struct Row {
    QString Command;
    QList<QKeySequence> Keys;
    bool OnGrid = false;  // the keys work on the grid only, else anywhere in the window
  };
  // `rows` gives the commands in the order they are listed; `shared` are the main window's
  // commands whose keys work here too.
  KeysWindow(QWidget* owner, std::function<QList<Row>()> rows, const QList<QAction*>& shared = {});

  // "Ctrl+Shift+Z or Ctrl+Y".
  static QString keysText(const QList<QKeySequence>& keys);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void fill();
  QTableWidget* keyTable_ = nullptr;
  std::function<QList<Row>()> rows_;
  bool placed_ = false;
};

}  // namespace swatchcraft
