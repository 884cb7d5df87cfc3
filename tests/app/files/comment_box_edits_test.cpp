// Edits of the comment box that end in no key release of their own (the box's context menu,
// drag and drop, middle-click paste): each is stored once, in the settings file and in memory,
// by the rules of the key-release write.

#include "file_fixtures.h"

#include "comments/comments.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

using namespace swatchcraft;
using namespace swatchcraft::filetest;

namespace {

QString SettingsOf(Harness& h) { return h.Path(QStringLiteral("swatchcraft.ini")); }

std::array<std::string, 256> CommentsIn(const QString& settings) {
  const QByteArray text = Harness::ReadFile(settings);
  return LoadComments(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// Opens the box's own context menu, as a right click does, and chooses one of its items by its
// caption; false when there is no such item or it is greyed out.
bool ChooseFromContextMenu(QLineEdit* box, const QString& item) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
  QCoreApplication::sendEvent(box, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  QAction* action = nullptr;
  for (QAction* a : menu->actions())
    if (a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == item) action = a;
  if (action && action->isEnabled()) action->trigger();
  menu->close();
  return action && action->isEnabled();
}

// Text dragged from another program and dropped behind the box's text.
void DropText(QLineEdit* box, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at(box->width() - 4, box->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(box, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(box, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(box, &drop);
}

// Makes the edit of the row on a box holding "sky" with the cursor at its end.
void Edit(Harness& h, const QString& way) {
  QLineEdit* box = child<QLineEdit>(*h.Form, "commentEdit");
  if (way == QLatin1String("menu Paste")) {
    QGuiApplication::clipboard()->setText(QStringLiteral(" blue"));
    QVERIFY(ChooseFromContextMenu(box, QStringLiteral("Paste")));
  } else if (way == QLatin1String("menu Delete")) {
    box->setSelection(0, 1);  // as a drag over the first letter selects it
    QVERIFY(ChooseFromContextMenu(box, QStringLiteral("Delete")));
  } else if (way == QLatin1String("menu Undo")) {
    QVERIFY(ChooseFromContextMenu(box, QStringLiteral("Undo")));
  } else if (way == QLatin1String("drop")) {
    DropText(box, QStringLiteral(" sea"));
  } else if (way == QLatin1String("middle click")) {
    QGuiApplication::clipboard()->setText(QStringLiteral(" red"), QClipboard::Selection);
    QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 4, box->height() / 2));
  }
}

// The box holds "sky" for cell 0A, the cursor at its end; for the undo row "skyx", typed.
void StartOnSky(Harness& h, const QString& way) {
  Harness::WriteFile(SettingsOf(h), "[Comments]\r\n0A=sky\r\n");
  MainWindow& form = h.Start();
  h.ClickCell(10, 0);
  QTest::mouseClick(child<QLineEdit>(form, "commentEdit"), Qt::LeftButton);
  child<QLineEdit>(form, "commentEdit")->end(false);
  if (way == QLatin1String("menu Undo")) {
    QTest::keyClick(child<QLineEdit>(form, "commentEdit"), 'x');
    QCOMPARE(CommentsIn(SettingsOf(h))[10], std::string("skyx"));
  }
}

void MakeSettingsUnwritable(Harness& h) {
  QVERIFY(QFile::remove(SettingsOf(h)));
  QVERIFY(QDir(h.Folder.path()).mkdir(QStringLiteral("swatchcraft.ini")));  // the path is now a folder
}

}  // namespace

class CommentBoxEditsTest : public QObject {
  Q_OBJECT

 private slots:
  void editsWithoutAKeyAreStoredOnce_data();
  void editsWithoutAKeyAreStoredOnce();
  void anEditThatChangesNothingWritesNothing();
};

void CommentBoxEditsTest::editsWithoutAKeyAreStoredOnce_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<bool>("writable");
  const std::pair<const char*, const char*> ways[] = {{"menu Paste", "sky blue"},
                                                      {"menu Delete", "ky"},
                                                      {"menu Undo", "sky"} /* of the "x" typed before */,
                                                      {"drop", "sky sea"},
                                                      {"middle click", "sky red"}};
  for (bool writable : {true, false})
    for (const auto& [way, expected] : ways)
      QTest::newRow(qPrintable(
          QStringLiteral("%1%2").arg(QLatin1String(way), writable ? QString() : QStringLiteral(", unwritable"))))
          << QString::fromLatin1(way) << QString::fromLatin1(expected) << writable;
}

void CommentBoxEditsTest::editsWithoutAKeyAreStoredOnce() {
  QFETCH(QString, way);
  QFETCH(QString, expected);
  QFETCH(bool, writable);
  if (way == QLatin1String("middle click") && !QGuiApplication::clipboard()->supportsSelection())
    QSKIP("this platform has no selection to paste with the middle button");
  Harness h;
  StartOnSky(h, way);
  MainWindow& form = *h.Form;
  const std::string stored = form.document().workspace().Comments[10];
  if (!writable) MakeSettingsUnwritable(h);
  h.Dialogs.Log.clear();

  Edit(h, way);

  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), expected);
  if (!writable) {
    // One box for the one edit; the old comment stays in memory.
    // The box names the file and the system's reason (the settings file is a folder here).
    QCOMPARE(h.Dialogs.Log, QStringList{QStringLiteral("error:Unable to write to ") + SettingsOf(h) +
                                        QStringLiteral(": Is a directory")});
    QCOMPARE(form.document().workspace().Comments[10], stored);
    // Enter closed the box; its release comes up in the comment box and is no new edit.
    QTest::keyRelease(child<QLineEdit>(form, "commentEdit"), Qt::Key_Return);
    QCOMPARE(h.Dialogs.Log.size(), 1);
    return;
  }
  QVERIFY(h.Dialogs.Log.isEmpty());
  QCOMPARE(QString::fromStdString(CommentsIn(SettingsOf(h))[10]), expected);
  QCOMPARE(QString::fromStdString(form.document().workspace().Comments[10]), expected);
  // The next start reads it back and shows it in the box.
  Harness restarted;
  Harness::WriteFile(SettingsOf(restarted), Harness::ReadFile(SettingsOf(h)));
  MainWindow& again = restarted.Start();
  restarted.ClickCell(10, 0);
  QCOMPARE(child<QLineEdit>(again, "commentEdit")->text(), expected);
}

void CommentBoxEditsTest::anEditThatChangesNothingWritesNothing() {
  Harness h;
  StartOnSky(h, QString());
  MainWindow& form = *h.Form;
  MakeSettingsUnwritable(h);  // a write would fail loudly
  h.Dialogs.Log.clear();
  // "sky" pasted over itself is no change: no write, so no box.
  child<QLineEdit>(form, "commentEdit")->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("sky"));
  QVERIFY(ChooseFromContextMenu(child<QLineEdit>(form, "commentEdit"), QStringLiteral("Paste")));
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("sky"));
  QVERIFY(h.Dialogs.Log.isEmpty());
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), 'x');
  QCOMPARE(h.Dialogs.Log.size(), 1);  // a typed key: one write for its press and release together
}

QTEST_MAIN(CommentBoxEditsTest)
#include "comment_box_edits_test.moc"
