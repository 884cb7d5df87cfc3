// Every window and dialog as a keyboard and screen-reader user meets it: Tab and Shift+Tab go
// round every control and come back (no table keeps the focus), the focused row is in view,
// Esc and Ctrl+W close every window beside the main one, every hint is also said to a screen
// reader, and every button and label has an access key no other control of its window has, in
// every language. A new window is one line of Windows.

#include "form_harness.h"

#include "app/keys_window.h"
#include "app/make_legible_dialog.h"
#include "app/qt_dialogs.h"
#include "app/readability_window.h"
#include "app/theme_dialog.h"
#include "app/ui_language.h"
#include "app/window_keys.h"
#include "dialog_answer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <functional>
#include <map>

using namespace swatchcraft;

namespace {

// Runs the check on the window once it is open, then leaves it as it is.
using Check = std::function<void(QWidget* window)>;
using Opener = std::function<void(Harness& h, const Check& check)>;

template <class W>
W* Only(Harness& h) {
  const QList<W*> found = h.Form->findChildren<W*>();
  if (found.size() != 1) qFatal("expected one window of the kind, found %d", static_cast<int>(found.size()));
  return found.front();
}

void ShowAndCheck(QWidget* window, const Check& check) {
  window->show();
  QApplication::setActiveWindow(window);
  check(window);
}

const QList<std::pair<const char*, Opener>> Windows{
    {"main", [](Harness& h, const Check& check) { check(h.Form.get()); }},
    {"Readability",
     [](Harness& h, const Check& check) {
       h.Form->showReadability();
       ShowAndCheck(Only<ReadabilityWindow>(h), check);
     }},
    {"Make legible",
     [](Harness& h, const Check& check) {
       h.Form->showReadability();
       ShowAndCheck(Only<ReadabilityWindow>(h), [&](QWidget* readability) {
         child<QPushButton>(*readability, "makeLegibleButton")->click();
         ShowAndCheck(Only<MakeLegibleDialog>(h), check);
       });
     }},
    {"Keys",
     [](Harness& h, const Check& check) {
       h.Form->showKeys();
       ShowAndCheck(Only<KeysWindow>(h), check);
     }},
    {"Palette from picture",
     [](Harness& h, const Check& check) {
       QImage picture(64, 64, QImage::Format_RGB32);
       picture.fill(Qt::darkCyan);
       if (!picture.save(h.Path(QStringLiteral("p.png")), "png")) qFatal("cannot save picture");
       h.Dialogs.OpenAnswers.push_back(h.Path(QStringLiteral("p.png")));
       h.Form->paletteFromPicture();
       // Its reading dialog, shown as after half a second; the reading's end cannot come before
       // the events are run again.
       ShowAndCheck(h.Form->findChild<QProgressDialog*>(QStringLiteral("pictureProgress")), check);
     }},
    {"Theme from picture",
     [](Harness& h, const Check& check) {
       QImage picture(64, 64, QImage::Format_RGB32);
       picture.fill(QColor(40, 90, 160));
       if (!picture.save(h.Path(QStringLiteral("t.png")), "png")) qFatal("cannot save picture");
       h.Dialogs.OpenAnswers.push_back(h.Path(QStringLiteral("t.png")));
       h.Form->themeFromPicture();
       QTRY_VERIFY_WITH_TIMEOUT(h.Form->findChild<ThemeFromPictureDialog*>(), 60000);
       ShowAndCheck(Only<ThemeFromPictureDialog>(h), check);
     }},
    {"colour dialog",
     [](Harness& h, const Check& check) {
       QtDialogs dialogs;
       dialogs.SetParent(h.Form.get());
       DialogAnswer<QColorDialog> answer([&](QColorDialog* dialog) {
         QApplication::setActiveWindow(dialog);
         check(dialog);
         if (dialog->isVisible()) dialog->reject();
       });
       dialogs.PickColour(0x00336699);
       QVERIFY(answer.Answered());
     }},
};

// The controls Tab stops at: those that take the focus by Tab, shown and enabled, but for the
// buttons of an exclusive group other than the checked one (the arrows move between those).
QList<QWidget*> FocusStops(QWidget* window) {
  QList<QWidget*> stops;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled() || w->focusProxy()) continue;
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w);
        button && button->isCheckable() && !button->isChecked() && (button->autoExclusive() || button->group()))
      continue;
    stops << w;
  }
  return stops;
}

QString Name(QWidget* w) {
  return w ? QStringLiteral("%1(%2)").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
           : QStringLiteral("<none>");
}

// Presses `key` n times from where the focus is; the focused control after each press.
QList<QWidget*> Walk(QWidget* window, Qt::Key key, int n) {
  QList<QWidget*> trace;
  for (int k = 0; k < n; ++k) {
    QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(from, key);
    trace << QApplication::focusWidget();
  }
  return trace;
}

void CheckTabCycle(QWidget* window) {
  const QList<QWidget*> stops = FocusStops(window);
  QVERIFY(!stops.isEmpty());
  if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window) stops.front()->setFocus();
  QWidget* start = QApplication::focusWidget();
  QVERIFY2(start && start->window() == window, qPrintable(Name(start)));
  const int count = static_cast<int>(stops.size());
  const QList<QWidget*> forward = Walk(window, Qt::Key_Tab, 2 * count);
  QStringList seen;
  for (QWidget* w : forward) seen << Name(w);
  // Every stop once in each round, the second round the first again, ending where it began.
  for (QWidget* stop : stops)
    QVERIFY2(forward.mid(0, count).count(stop) == 1, qPrintable(QStringLiteral("%1 reached %2 times by Tab: %3")
                                                                    .arg(Name(stop))
                                                                    .arg(forward.mid(0, count).count(stop))
                                                                    .arg(seen.join(QStringLiteral(", ")))));
  QCOMPARE(forward.mid(count), forward.mid(0, count));
  QCOMPARE(forward.last(), start);
  // Shift+Tab goes the same round the other way.
  const QList<QWidget*> backward = Walk(window, Qt::Key_Backtab, 2 * count);
  for (int k = 0; k < 2 * count; ++k)
    QCOMPARE(Name(backward[k]), Name(k + 1 < 2 * count ? forward[2 * count - 2 - k] : start));
  // A table shows where its focus is: a current row, selected.
  for (QWidget* stop : stops) {
    auto* table = qobject_cast<QTableWidget*>(stop);
    if (!table || table->rowCount() == 0) continue;
    table->setFocus(Qt::TabFocusReason);
    QVERIFY2(table->currentIndex().isValid(), qPrintable(Name(table)));
    QVERIFY2(table->selectionModel()->isRowSelected(table->currentRow(), {}), qPrintable(Name(table)));
  }
}

// Whatever a hint says, a screen reader hears too: the hint is within the control's name or
// description, a table item's within its accessible text or description.
void CheckHintsAreSaid(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || w->toolTip().isEmpty()) continue;
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(w);
    QVERIFY(access);
    const QString heard = access->text(QAccessible::Name) + QLatin1Char('\n') + access->text(QAccessible::Description);
    // "Open file (Ctrl+O)": the command and its keys may be said apart.
    const QRegularExpression withKeys(QStringLiteral("^(.*) \\((.*)\\)$"));
    const QRegularExpressionMatch parts = withKeys.match(w->toolTip());
    const bool said = heard.contains(w->toolTip()) ||
                      (parts.hasMatch() && heard.contains(parts.captured(1)) && heard.contains(parts.captured(2)));
    QVERIFY2(said, qPrintable(Name(w) + QStringLiteral(": ") + w->toolTip() + QStringLiteral(" / ") + heard));
  }
  for (QTableWidget* table : window->findChildren<QTableWidget*>()) {
    const auto heard = [](const QTableWidgetItem* item) {
      return item->data(Qt::AccessibleTextRole).toString() + QLatin1Char('\n') +
             item->data(Qt::AccessibleDescriptionRole).toString();
    };
    for (int column = 0; column < table->columnCount(); ++column) {
      const QTableWidgetItem* header = table->horizontalHeaderItem(column);
      if (header && !header->toolTip().isEmpty())
        QVERIFY2(heard(header).contains(header->toolTip()), qPrintable(header->text()));
      for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, column);
        if (item && !item->toolTip().isEmpty())
          QVERIFY2(heard(item).contains(item->toolTip()), qPrintable(item->text()));
      }
    }
  }
}

// Every button, group box and label of a control has an access key, and no two the same.
void CheckAccessKeys(QWidget* window) {
  std::map<QChar, QString> taken;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisibleTo(window)) continue;
    QString text;
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      text = button->text();
    else if (auto* box = qobject_cast<QGroupBox*>(w))
      text = box->title();
    else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
      text = label->text();
    if (text.isEmpty()) continue;
    const QChar key = AccessKeyOf(text);
    QVERIFY2(!key.isNull(), qPrintable(Name(w) + QStringLiteral(" has no access key: ") + text));
    QVERIFY2(!taken.contains(key), qPrintable(QStringLiteral("Alt+%1 on both %2 and %3").arg(key, taken[key], text)));
    taken[key] = text;
  }
}

}  // namespace

class KeyboardTrapTest : public QObject {
  Q_OBJECT

 private slots:
  void everyWindow_data();
  void everyWindow();
  void closesByKeys_data();
  void closesByKeys();
  void sharedKeysWorkBesideTheMainWindow();
  void cleanup() { RemoveTranslations(*qApp); }
};

void KeyboardTrapTest::everyWindow_data() {
  QTest::addColumn<int>("window");
  QTest::addColumn<QString>("language");
  for (const QString& language : {QString(), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")})
    for (int k = 0; k < Windows.size(); ++k)
      QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(Windows[k].first),
                                                           language.isEmpty() ? QStringLiteral("en") : language)))
          << k << language;
}

void KeyboardTrapTest::everyWindow() {
  QFETCH(int, window);
  QFETCH(QString, language);
  QVERIFY(InstallTranslations(*qApp, language, QStringLiteral(SWATCHCRAFT_TRANSLATIONS_FOLDER)));
  Harness h;
  h.Start();
  bool checked = false;
  Windows[window].second(h, [&](QWidget* opened) {
    CheckTabCycle(opened);
    if (QTest::currentTestFailed()) return;
    CheckHintsAreSaid(opened);
    if (QTest::currentTestFailed()) return;
    if (opened != h.Form.get()) CheckAccessKeys(opened);
    checked = true;
  });
  QVERIFY(checked);
}

void KeyboardTrapTest::closesByKeys_data() {
  QTest::addColumn<int>("window");
  QTest::addColumn<QKeySequence>("key");
  for (int k = 1; k < Windows.size(); ++k)  // every window but the main one
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
      QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(Windows[k].first), key.toString())))
          << k << key;
}

void KeyboardTrapTest::closesByKeys() {
  QFETCH(int, window);
  QFETCH(QKeySequence, key);
  Harness h;
  h.Start();
  bool closed = false;
  Windows[window].second(h, [&](QWidget* opened) {
    QWidget* focus = opened->focusWidget() ? opened->focusWidget() : opened;
    QTest::keySequence(focus, key);
    closed = !opened->isVisible();
  });
  QVERIFY(closed);
  QVERIFY(h.Form->isVisible());
}

void KeyboardTrapTest::sharedKeysWorkBesideTheMainWindow() {
  // Ctrl+Z, Ctrl+Shift+Z and F1 work in the Readability and Keys windows as in the main one.
  Harness h;
  MainWindow& form = h.Start();
  form.openPalette(h.PalFile(QStringLiteral("p.pal"), {0x112233}));
  const std::uint32_t opened = h.Slot(1)[0];
  form.showReadability();
  auto* readability = Only<ReadabilityWindow>(h);
  QApplication::setActiveWindow(readability);
  QTest::keySequence(readability, QKeySequence(Qt::CTRL | Qt::Key_Z));
  QCOMPARE(h.Slot(1)[0], 0u);
  QTest::keySequence(readability, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  QCOMPARE(h.Slot(1)[0], opened);
  QTest::keyClick(readability, Qt::Key_F1);
  auto* keys = Only<KeysWindow>(h);
  QVERIFY(keys->isVisible());
  QApplication::setActiveWindow(keys);
  QTest::keySequence(keys, QKeySequence(Qt::CTRL | Qt::Key_Z));
  QCOMPARE(h.Slot(1)[0], 0u);
}

QTEST_MAIN(KeyboardTrapTest)
#include "keyboard_trap_test.moc"
