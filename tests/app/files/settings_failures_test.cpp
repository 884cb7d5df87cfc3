// A settings file that cannot be written, met from the keyboard in the real window with its
// real error boxes: one box per failure, the same failure again only in the status bar, and
// the comment box goes on taking keys and shortcuts.

#include "file_fixtures.h"

#include "../dialog_answer.h"
#include "app/qt_dialogs.h"
#include "comments/comments.h"

#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace swatchcraft;
using namespace swatchcraft::filetest;

namespace {

const QByteArray SkySettings = "[Comments]\r\n0A=sky\r\n";

// Makes the settings path fail one way. Gives what must stay alive while it fails (a held
// lock, a lowered file size limit); sets `skip` when this system does not allow it.
using MakeFailure = std::function<std::shared_ptr<void>(const QString& settings, QString& skip)>;

void MakeFifo(const QString& path, QString& skip) {
  if (::mkfifo(QFile::encodeName(path).constData(), 0666) != 0)
    skip = QStringLiteral("mkfifo failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

bool MakeDevice(const QString& path, QString& skip) {
  if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0) return true;  // as /dev/zero
  skip = QStringLiteral("mknod is not allowed here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
  return false;
}

struct FailureRow {
  const char* Name;
  const char* Reason;  // the end of the box's text
  MakeFailure Make;
};

const std::vector<FailureRow>& FailureRows() {
  static const std::vector<FailureRow> rows = {
      {"FIFO", "it is not a regular file but a FIFO",
       [](const QString& settings, QString& skip) {
         QFile::remove(settings);
         MakeFifo(settings, skip);
         return std::shared_ptr<void>();
       }},
      {"link to a FIFO", "it is not a regular file but a FIFO",
       [](const QString& settings, QString& skip) {
         QFile::remove(settings);
         const QString fifo = settings + QStringLiteral(".fifo");
         MakeFifo(fifo, skip);
         QFile::link(fifo, settings);
         return std::shared_ptr<void>();
       }},
      {"device", "it is not a regular file but a character device",
       [](const QString& settings, QString& skip) {
         QFile::remove(settings);
         MakeDevice(settings, skip);
         return std::shared_ptr<void>();
       }},
      {"link to a device", "it is not a regular file but a character device",
       [](const QString& settings, QString& skip) {
         QFile::remove(settings);
         const QString device = settings + QStringLiteral(".device");
         if (MakeDevice(device, skip)) QFile::link(device, settings);
         return std::shared_ptr<void>();
       }},
      {"read-only", "Permission denied",
       [](const QString& settings, QString& skip) {
         if (RunningAsRoot()) skip = QStringLiteral("root may write a read-only file");
         QFile::setPermissions(settings, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         return std::shared_ptr<void>();
       }},
      {"folder missing", "No such file or directory",
       [](const QString& settings, QString&) {
         QDir(QFileInfo(settings).path()).removeRecursively();
         return std::shared_ptr<void>();
       }},
      {"full disk", "File too large",
       [](const QString& settings, QString&) {
         return std::shared_ptr<void>(std::make_shared<FileSizeLimit>(QFileInfo(settings).size()));
       }},
      // The lock file beside the settings file is the first thing written: the system's reason is
      // the settings file's, not a word about the lock.
      {"full disk already at the lock file", "File too large",
       [](const QString&, QString&) { return std::shared_ptr<void>(std::make_shared<FileSizeLimit>(1)); }},
      {"read-only folder", "Permission denied",
       [](const QString& settings, QString& skip) {
         if (RunningAsRoot()) skip = QStringLiteral("root may write in a read-only folder");
         QFile::setPermissions(QFileInfo(settings).path(), QFile::ReadOwner | QFile::ExeOwner);
         return std::shared_ptr<void>(nullptr, [settings](void*) {
           QFile::setPermissions(QFileInfo(settings).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         });
       }},
      {"another copy holds it", "another copy of Swatchcraft holds the settings file",
       [](const QString& settings, QString& skip) {
         auto lock = std::make_shared<QLockFile>(settings + QStringLiteral(".lock"));
         if (!lock->tryLock(0)) skip = QStringLiteral("the lock could not be taken");
         return std::shared_ptr<void>(lock);
       }},
  };
  return rows;
}

// Once a box is closed the window system makes the window active again (the offscreen one
// leaves that to us), and the release of the key whose press closed the box comes up in the
// comment box.
bool ReleaseOfTheClosingKey(MainWindow& form) {
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) return false;
  QTest::keyRelease(child<QLineEdit>(form, "commentEdit"), Qt::Key_Return);
  return true;
}

}  // namespace

class SettingsFailuresTest : public QObject {
  Q_OBJECT

 private slots:
  void oneBoxPerFailureAndTheKeyboardGoesOn_data();
  void oneBoxPerFailureAndTheKeyboardGoesOn();
};

void SettingsFailuresTest::oneBoxPerFailureAndTheKeyboardGoesOn_data() {
  QTest::addColumn<int>("row");
  for (int i = 0; i < static_cast<int>(FailureRows().size()); ++i)
    QTest::newRow(FailureRows()[static_cast<std::size_t>(i)].Name) << i;
}

void SettingsFailuresTest::oneBoxPerFailureAndTheKeyboardGoesOn() {
  QFETCH(int, row);
  const FailureRow& failure = FailureRows()[static_cast<std::size_t>(row)];
  QTemporaryDir folder, config;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("settings")));
  const QString settings = folder.filePath(QStringLiteral("settings/swatchcraft.ini"));
  // Long enough that a file size limit at its size still lets the lock file be written.
  Harness::WriteFile(settings, SkySettings + "[Other]\r\nKey=" + QByteArray(2000, 'v') + "\r\n");

  QtDialogs dialogs;
  MainWindow form(dialogs, settings, {});
  dialogs.SetParent(&form);
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QTest::mouseClick(child<SwatchGrid>(form, "grid"), Qt::LeftButton, {}, SwatchGrid::CellRect(10, 0).center());
  QTest::mouseClick(child<QLineEdit>(form, "commentEdit"), Qt::LeftButton);
  child<QLineEdit>(form, "commentEdit")->end(false);
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("sky"));

  QStringList boxes;  // the text of every error box, closed with OK as soon as it is up
  DialogAnswer<QMessageBox> errorBoxes(
      [&](QMessageBox* box) {
        boxes << box->text();
        box->button(QMessageBox::Ok)->click();
      },
      {}, true);
  const auto shownInTheBar = [&] {
    return child<QLabel>(form, "statusFeedback")->isVisible() ? child<QLabel>(form, "statusFeedback")->text()
                                                              : QString();
  };
  const QString unable = QStringLiteral("Unable to write to ") + settings + QStringLiteral(": ");

  QString skip;
  std::shared_ptr<void> failing = failure.Make(settings, skip);
  if (!skip.isEmpty()) QSKIP(qPrintable(skip));

  // The first failure: one box.
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), 'x');
  QCOMPARE(boxes.size(), 1);
  QVERIFY2(boxes[0].startsWith(unable) && boxes[0].endsWith(QLatin1String(failure.Reason)), qPrintable(boxes[0]));
  QCOMPARE(shownInTheBar(), QString());
  // The key that closed it writes nothing.
  QVERIFY(ReleaseOfTheClosingKey(form));
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(shownInTheBar(), QString());

  // Ctrl+F2 from the comment box switches slot; the same failure, met at the release of Ctrl,
  // is told in the status bar only.
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_F2, Qt::ControlModifier);
  QCOMPARE(form.document().activeSlot(), 2);
  QVERIFY(child<QLineEdit>(form, "commentEdit")->hasFocus());
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(shownInTheBar(), boxes[0]);
  // Typing goes on.
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), 'y');
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("skyxy"));
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(form.document().workspace().Comments[10], std::string("sky"));

  // Another reason is another failure: one box more.
  failing.reset();
  QDir().mkpath(QFileInfo(settings).path());
  QFile::remove(settings);
  QVERIFY(QDir().mkdir(settings));
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), 'z');
  QCOMPARE(boxes.size(), 2);
  QCOMPARE(boxes[1], unable + QStringLiteral("Is a directory"));
  QVERIFY(ReleaseOfTheClosingKey(form));
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_F1, Qt::ControlModifier);
  QCOMPARE(form.document().activeSlot(), 1);
  QCOMPARE(boxes.size(), 2);

  // A write that succeeds stores the whole text and ends the failure: the next one has its box.
  QVERIFY(QDir().rmdir(settings));
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), '!');
  QCOMPARE(boxes.size(), 2);
  const QByteArray written = Harness::ReadFile(settings);
  QCOMPARE(LoadComments(std::string_view(written.constData(), static_cast<std::size_t>(written.size())))[10],
           std::string("skyxyz!"));
  QCOMPARE(form.document().workspace().Comments[10], std::string("skyxyz!"));
  QVERIFY(QFile::remove(settings));
  QVERIFY(QDir().mkdir(settings));
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_Backspace);
  QCOMPARE(boxes.size(), 3);
  QCOMPARE(boxes[2], boxes[1]);
  QVERIFY(ReleaseOfTheClosingKey(form));
  QCOMPARE(boxes.size(), 3);
}

QTEST_MAIN(SettingsFailuresTest)
#include "settings_failures_test.moc"
