#include "app/window_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace swatchcraft {
namespace {

// Makes the first row current when the table takes the focus with none.
class FirstRowOnFocus final : public QObject {
 public:
  explicit FirstRowOnFocus(QTableWidget* table) : QObject(table), table_(table) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && !table_->currentIndex().isValid() && table_->rowCount() > 0 &&
        table_->columnCount() > 0)
      table_->setCurrentCell(0, 0);
    return false;
  }

 private:
  QTableWidget* table_;
};

// A control's text, and how to set it.
struct Labelled {
  QWidget* Widget;
  QString Text;
};

QString TextOf(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return {};
}

void SetTextOf(QWidget* widget, const QString& text) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->setText(text);
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->setTitle(text);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->setText(text);
}

// The controls that take an access key, in Tab order: buttons, group boxes, labels of a control.
QList<QWidget*> KeyedControls(QWidget* window) {
  QList<QWidget*> found;
  const auto takes = [window](QWidget* w) {
    if (w->window() != window || TextOf(w).isEmpty()) return false;
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w)) return true;
    auto* label = qobject_cast<QLabel*>(w);
    return label && label->buddy() && label->textFormat() != Qt::RichText;
  };
  // Labels and group boxes first where they stand in the focus chain: before what they name.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!takes(w)) continue;
    found << w;
  }
  const auto order = [window](QWidget* w) {
    QWidget* stop = w;
    if (auto* label = qobject_cast<QLabel*>(w)) stop = label->buddy();
    int n = 0;
    for (QWidget* next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain(), ++n)
      if (next == stop || (qobject_cast<QGroupBox*>(w) && w->isAncestorOf(next))) return n;
    return n;
  };
  std::stable_sort(found.begin(), found.end(), [&](QWidget* a, QWidget* b) { return order(a) < order(b); });
  return found;
}

// Where "&x" marks a key in `text`, or -1.
qsizetype MarkAt(const QString& text) {
  for (qsizetype k = 0; k + 1 < text.size(); ++k) {
    if (text[k] != QLatin1Char('&')) continue;
    if (text[k + 1] == QLatin1Char('&')) {
      ++k;
      continue;
    }
    return k;
  }
  return -1;
}

QString WithoutMark(const QString& text) {
  const qsizetype at = MarkAt(text);
  return at < 0 ? text : text.left(at) + text.mid(at + 1);
}

}  // namespace

QChar AccessKeyOf(const QString& text) {
  const qsizetype at = MarkAt(text);
  return at < 0 ? QChar() : text[at + 1].toLower();
}

void GiveAccessKeys(QWidget* window) {
  const QList<QWidget*> controls = KeyedControls(window);
  // Each control's candidates in order: the key its text marks, the letters and digits that
  // start a word, the others.
  std::vector<QString> texts;
  std::vector<std::vector<qsizetype>> candidates;
  for (QWidget* w : controls) {
    const QString text = WithoutMark(TextOf(w));
    const qsizetype marked = MarkAt(TextOf(w));
    std::vector<qsizetype> places;
    if (marked >= 0) places.push_back(marked);
    for (const bool wordStart : {true, false})
      for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        if (!c.isLetterOrNumber() || (k > 0 && text[k - 1] == QLatin1Char('&'))) continue;
        if (wordStart != (k == 0 || !text[k - 1].isLetterOrNumber())) continue;
        if (std::find(places.begin(), places.end(), k) == places.end()) places.push_back(k);
      }
    texts.push_back(text);
    candidates.push_back(std::move(places));
  }
  // As many controls keyed as can be: each in Tab order takes its first free candidate, or one
  // an earlier control can give up for another of its own (augmenting paths).
  std::vector<qsizetype> chosen(static_cast<std::size_t>(controls.size()), -1);
  std::map<QChar, std::size_t> owner;
  const std::function<bool(std::size_t, std::vector<bool>&)> place = [&](std::size_t k, std::vector<bool>& tried) {
    for (const qsizetype at : candidates[k]) {
      const QChar key = texts[k][at].toLower();
      const auto held = owner.find(key);
      if (held != owner.end()) {
        if (tried[held->second]) continue;
        tried[held->second] = true;
        if (!place(held->second, tried)) continue;
      }
      owner[key] = k;
      chosen[k] = at;
      return true;
    }
    return false;
  };
  for (std::size_t k = 0; k < static_cast<std::size_t>(controls.size()); ++k) {
    std::vector<bool> tried(static_cast<std::size_t>(controls.size()), false);
    tried[k] = true;
    place(k, tried);
  }
  for (std::size_t k = 0; k < static_cast<std::size_t>(controls.size()); ++k) {
    const QString& text = texts[k];
    SetTextOf(controls[static_cast<qsizetype>(k)],
              chosen[k] < 0 ? text : text.left(chosen[k]) + QLatin1Char('&') + text.mid(chosen[k]));
  }
}

void LeaveByTab(QTableWidget* table) {
  table->setTabKeyNavigation(false);
  table->setFocusPolicy(Qt::StrongFocus);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->installEventFilter(new FirstRowOnFocus(table));
}

void CloseByKeys(QWidget* window, const QList<QAction*>& shared) {
  // A dialog handles Esc itself (a progress dialog cancels); Ctrl+W does what Esc does there.
  const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
  QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_W)};
  if (!dialog) keys << QKeySequence(Qt::Key_Escape);
  for (const QKeySequence& key : keys) {
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [window, dialog] {
      if (!dialog) return void(window->close());
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(window, &escape);
    });
  }
  window->addActions(shared);
}

}  // namespace swatchcraft
