// What the file commands say in the status bar, how the bar gives way to the palette DLL's path,
// and the patch command's own dialog (through the dialog seam and as Qt shows it).

#include "file_fixtures.h"

#include "../dialog_answer.h"
#include "app/qt_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

using namespace swatchcraft;
using namespace swatchcraft::filetest;

namespace {

// What the bar shows: the feedback while it is up, and then the panel with the path; never both.
QString ShownInTheBar(const MainWindow& form) {
  const bool feedback = child<QLabel>(form, "statusFeedback")->isVisible();
  const bool path = child<QLabel>(form, "statusPath")->isVisible();
  if (feedback == path) return QStringLiteral("<%1 labels>").arg(feedback ? 2 : 0);
  return feedback ? child<QLabel>(form, "statusFeedback")->text() : child<QLabel>(form, "statusPath")->text();
}

void Open(Harness& h, const QString& path, std::optional<bool> answer = std::nullopt) {
  h.Dialogs.OpenAnswers.push_back(path);
  if (answer) h.Dialogs.YesNoAnswers.push_back(*answer);
  QTest::mouseClick(child<QToolButton>(*h.Form, "openButton"), Qt::LeftButton);
}

// A JASC-PAL file with `count` colour lines.
QString PalWithLines(Harness& h, const QString& name, int count) {
  std::vector<std::uint32_t> reds(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) reds[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i);
  Harness::WriteFile(h.Path(name), QByteArray::fromStdString(testjasc::JascPalText(reds, testjasc::Blue::Byte, count)));
  return h.Path(name);
}

QString SearchedDll(Harness& h, const QString& name) {
  QByteArray bytes = JunkBytes(8000, 31);
  PutSignature(bytes, 1000);
  PutSignature(bytes, 6120);
  Harness::WriteFile(h.Path(name), bytes);
  return h.Path(name);
}

// When a widget was hidden, on a clock started by the test.
struct WhenHidden final : QObject {
  WhenHidden(QWidget* widget, const QElapsedTimer& clock) : Clock(clock) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && At < 0) At = Clock.elapsed();
    return false;
  }
  const QElapsedTimer& Clock;
  qint64 At = -1;
};

}  // namespace

class FeedbackTest : public QObject {
  Q_OBJECT

 private slots:
  void everyFileCommandSaysWhatItDid();
  void failedOrDeclinedCommandsSayNothing();
  void messageGivesWayToThePathAfterFiveSeconds();
  void patchDialogIsTitledForPatching();
  void qtShowsThePatchTitleAndButtonAndTakesANewName();
};

void FeedbackTest::everyFileCommandSaysWhatItDid() {
  Harness h;
  MainWindow& form = h.Start();
  const QString dll = h.Path(QStringLiteral("theme.dll"));
  Harness::WriteFile(dll, KnownSizeDll(30));

  Open(h, dll);
  QCOMPARE(ShownInTheBar(form), QStringLiteral("Read 4 palettes from theme.dll"));
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), dll);  // the path is under the message

  form.showSlot(2);
  Open(h, PalWithLines(h, QStringLiteral("sixteen.pal"), 16));
  QCOMPARE(ShownInTheBar(form), QStringLiteral("Read 16 colours from sixteen.pal into slot 2"));
  Open(h, PalWithLines(h, QStringLiteral("one.pal"), 1));
  QCOMPARE(ShownInTheBar(form), QStringLiteral("Read 1 colour from one.pal into slot 2"));

  h.Dialogs.SaveAnswers.push_back(h.Path(QStringLiteral("sea.pal")));
  QTest::mouseClick(child<QToolButton>(form, "savePaletteFileButton"), Qt::LeftButton);
  QVERIFY(QFileInfo::exists(h.Path(QStringLiteral("sea.pal"))));
  QCOMPARE(ShownInTheBar(form), QStringLiteral("Saved slot 2 to sea.pal"));

  h.Dialogs.OpenAnswers.push_back(h.Path(QStringLiteral("new.dll")));
  h.Dialogs.YesNoAnswers.push_back(true);  // slot 2 lost its signature to sixteen.pal: patch anyway
  QTest::mouseClick(child<QToolButton>(form, "patchButton"), Qt::LeftButton);
  QCOMPARE(Harness::ReadFile(h.Path(QStringLiteral("new.dll"))).size(), qsizetype{KnownDllSize});
  QCOMPARE(ShownInTheBar(form), QStringLiteral("Patched 4 palettes into new.dll"));

  // A search counts the palettes it finds; one that finds none says so and changes nothing else.
  Open(h, SearchedDll(h, QStringLiteral("searched.dll")), true);
  QCOMPARE(ShownInTheBar(form), QStringLiteral("Read 2 palettes from searched.dll"));
  const Workspace before = form.document().workspace();
  const QString junk = h.Path(QStringLiteral("junk.dll"));
  Harness::WriteFile(junk, JunkBytes(3000, 32));
  Open(h, junk, true);
  QCOMPARE(ShownInTheBar(form), QStringLiteral("No palettes found in junk.dll"));
  QCOMPARE(form.document().workspace().Palettes, before.Palettes);
  QCOMPARE(form.document().workspace().ShownSlotCount, 2);
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), junk);  // as ever, the path of the DLL opened last
  QVERIFY(!h.Dialogs.Log.filter(QStringLiteral("warning:")).size() &&
          !h.Dialogs.Log.filter(QStringLiteral("error:")).size());
}

void FeedbackTest::failedOrDeclinedCommandsSayNothing() {
  Harness h;
  MainWindow& form = h.Start();
  const QString junk = h.Path(QStringLiteral("junk.dll"));
  Harness::WriteFile(junk, JunkBytes(3000, 33));

  Open(h, junk, false);  // the search declined
  QCOMPARE(ShownInTheBar(form), junk);
  QDir(h.Folder.path()).mkdir(QStringLiteral("folder.pal"));
  h.Dialogs.SaveAnswers.push_back(h.Path(QStringLiteral("folder.pal")));
  QTest::mouseClick(child<QToolButton>(form, "savePaletteFileButton"),
                    Qt::LeftButton);  // a folder: the error box says why
  QCOMPARE(h.Dialogs.Log.filter(QStringLiteral("error:")).size(), 1);
  QCOMPARE(ShownInTheBar(form), junk);
  h.Dialogs.OpenAnswers.push_back(h.Path(QStringLiteral("target.dll")));
  h.Dialogs.YesNoAnswers.push_back(true);
  QTest::mouseClick(child<QToolButton>(form, "patchButton"), Qt::LeftButton);  // "Not found!" in an empty new target
  QVERIFY(h.Dialogs.Log.contains(QStringLiteral("warning:Not found!")));
  QCOMPARE(ShownInTheBar(form), junk);
}

void FeedbackTest::messageGivesWayToThePathAfterFiveSeconds() {
  Harness h;
  MainWindow& form = h.Start();
  const QString dll = h.Path(QStringLiteral("theme.dll"));
  Harness::WriteFile(dll, KnownSizeDll(34));
  const QString message = QStringLiteral("Read 4 palettes from theme.dll");
  QElapsedTimer clock;
  clock.start();  // before the command starts the bar's timer: the time measured is never too long
  Open(h, dll);
  QCOMPARE(ShownInTheBar(form), message);
  WhenHidden hidden(child<QLabel>(form, "statusFeedback"), clock);
  // Until it gives way the bar shows the message, and only then the path.
  QStringList seen;
  QTRY_VERIFY_WITH_TIMEOUT(([&] {
                             const QString shown = ShownInTheBar(form);
                             if (seen.isEmpty() || seen.constLast() != shown) seen << shown;
                             return shown == dll;
                           }()),
                           60000);
  QCOMPARE(seen, (QStringList{message, dll}));
  QVERIFY2(hidden.At >= 5000, qPrintable(QString::number(hidden.At)));
}

void FeedbackTest::patchDialogIsTitledForPatching() {
  Harness h;
  MainWindow& form = h.Start();
  QTest::keyClick(&h.Grid(), Qt::Key_S, Qt::ControlModifier);  // cancelled
  QVERIFY(h.Dialogs.LastOpenRequest);
  QCOMPARE(h.Dialogs.LastOpenRequest->Title, QStringLiteral("Patch palette dll"));
  QCOMPARE(h.Dialogs.LastOpenRequest->AcceptLabel, QStringLiteral("Patch"));
  QCOMPARE(h.Dialogs.LastOpenRequest->Filter, QStringLiteral("Dll palette files (*.dll);;All files (*)"));
  // "Open file" keeps the platform's own title and button.
  QTest::mouseClick(child<QToolButton>(form, "openButton"), Qt::LeftButton);
  QVERIFY(h.Dialogs.LastOpenRequest->Title.isEmpty());
  QVERIFY(h.Dialogs.LastOpenRequest->AcceptLabel.isEmpty());
}

void FeedbackTest::qtShowsThePatchTitleAndButtonAndTakesANewName() {
  QTemporaryDir folder, config;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));  // no folder remembered from elsewhere
  const QString target = folder.filePath(QStringLiteral("new.dll"));
  QtDialogs dialogs;
  MainWindow form(dialogs, folder.filePath(QStringLiteral("swatchcraft.ini")), {});
  dialogs.SetParent(&form);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));

  QString title, button;
  // The name is typed into the name field, as a user does: selectFile() leaves a field that has
  // the focus alone, and the dialog then takes its folder for the answer.
  DialogAnswer<QFileDialog> fileDialog([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    QPushButton* accept = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
    button = accept->text();
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(target);
    accept->click();
  });
  // The new, empty target has no palette: the wrong-size question follows; No ends it.
  DialogAnswer<QMessageBox> question(
      [](QMessageBox* box) { box->button(QMessageBox::No)->click(); },
      [](QMessageBox* box) { return box->text().startsWith(QStringLiteral("Wrong file size! Try find palette?\n")); });
  form.patchDll();

  QVERIFY(fileDialog.Answered());
  QCOMPARE(title, QStringLiteral("Patch palette dll"));
  QCOMPARE(button, QStringLiteral("Patch"));
  QVERIFY(question.Answered());
  QVERIFY(QFileInfo(target).isFile());  // the name that did not exist was taken, and created
  QCOMPARE(QFileInfo(target).size(), 0);
}

QTEST_MAIN(FeedbackTest)
#include "feedback_test.moc"
