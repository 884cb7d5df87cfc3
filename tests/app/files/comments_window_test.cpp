// Colour comments through the real window and the real settings file: loading at start-up,
// the mark behind a label, writing at every key release, failures, and where the file lives.

#include "file_fixtures.h"

#include "comments/comments.h"
#include "app/settings_location.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <cstring>

using namespace swatchcraft;
using namespace swatchcraft::filetest;

namespace {

QString SettingsOf(Harness& h) { return h.Path(QStringLiteral("swatchcraft.ini")); }

MainWindow& StartWithSettings(Harness& h, const QByteArray& text) {
  Harness::WriteFile(SettingsOf(h), text);
  return h.Start();
}

// The comments the settings file holds now.
std::array<std::string, 256> CommentsOnDisk(Harness& h) {
  const QByteArray text = Harness::ReadFile(SettingsOf(h));
  return LoadComments(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// Label pixels of a black cell: its white ink.
int InkIn(const QImage& grid, int col, int row) {
  int n = 0;
  const QRect r = SwatchGrid::CellRect(col, row);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += grid.pixelColor(x, y) == QColor(Qt::white);
  return n;
}

int InkOfUncommentedCell(int col, int row) {
  Harness plain;
  plain.Start();
  return InkIn(plain.GridImage(), col, row);
}

void TypeInCommentBox(Harness& h, int col, int row) {
  h.ClickCell(col, row);
  QTest::mouseClick(child<QLineEdit>(*h.Form, "commentEdit"), Qt::LeftButton);
  QVERIFY(child<QLineEdit>(*h.Form, "commentEdit")->hasFocus());
}

}  // namespace

class CommentsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpMarksCommentedCells();
  void laterKeyForAnIndexWins_data();
  void laterKeyForAnIndexWins();
  void everyKeyReleaseWritesTheFile();
  void clearingACommentKeepsItsKeyAndDropsTheMark();
  void commentZeroIsShownFromTheStart();
  void unwritableSettingsFileKeepsTheOldComment();
  void keysThatChangeNothingKeepASecondCopysComment();
  void otherContentOfTheSettingsFileSurvives();
  void badSettingsFilesStartAndKeepTheirBytes_data();
  void badSettingsFilesStartAndKeepTheirBytes();
  void settingsFileLocation_data();
  void settingsFileLocation();
};

void CommentsWindowTest::startUpMarksCommentedCells() {
  const int plainInk = InkOfUncommentedCell(10, 0);
  Harness h;
  MainWindow& form = StartWithSettings(h, "[Comments]\r\n0a=sky\r\n");
  QCOMPARE(form.document().workspace().Comments[10], std::string("sky"));
  const QImage grid = h.GridImage();
  QVERIFY2(InkIn(grid, 10, 0) > plainInk, qPrintable(QStringLiteral("%1 vs %2").arg(InkIn(grid, 10, 0)).arg(plainInk)));
  QCOMPARE(InkIn(grid, 11, 0), InkOfUncommentedCell(11, 0));
  // Comments belong to indices: another slot carries the same mark.
  QTest::mouseClick(SlotButtons(form)[1], Qt::LeftButton);
  QCOMPARE(InkIn(h.GridImage(), 10, 0), InkIn(grid, 10, 0));
  // The comment shows in the box when its cell is selected, and leaves with the next one.
  h.ClickCell(10, 0);
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("sky"));
  h.ClickCell(11, 0);
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QString());
}

void CommentsWindowTest::laterKeyForAnIndexWins_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<QString>("comment0");
  QTest::newRow("00 then xyz") << QByteArray("[Comments]\n00=first\nxyz=second\n") << "second";
  QTest::newRow("xyz then 00") << QByteArray("[Comments]\nxyz=first\n00=second\n") << "second";
  QTest::newRow("key outside 0..255 is passed over") << QByteArray("[Comments]\n00=kept\n100=outside\n") << "kept";
}

void CommentsWindowTest::laterKeyForAnIndexWins() {
  QFETCH(QByteArray, settings);
  QFETCH(QString, comment0);
  Harness h;
  MainWindow& form = StartWithSettings(h, settings);
  QCOMPARE(QString::fromStdString(form.document().workspace().Comments[0]), comment0);
  int set = 0;
  for (const auto& c : form.document().workspace().Comments) set += !c.empty();
  QCOMPARE(set, 1);
}

void CommentsWindowTest::everyKeyReleaseWritesTheFile() {
  Harness h;
  MainWindow& form = h.Start();
  QVERIFY(!QFileInfo::exists(SettingsOf(h)));
  TypeInCommentBox(h, 5, 2);
  for (const char* expected : {"w", "wa", "war"}) {
    QTest::keyClick(child<QLineEdit>(form, "commentEdit"), expected[std::strlen(expected) - 1]);
    QCOMPARE(CommentsOnDisk(h)[0x25], std::string(expected));
  }
  QCOMPARE(form.document().workspace().Comments[0x25], std::string("war"));
  QVERIFY(Harness::ReadFile(SettingsOf(h)).contains("25=war"));
  TypeInCommentBox(h, 15, 15);
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), 'x');
  QVERIFY(Harness::ReadFile(SettingsOf(h)).contains("FF=x"));
  QCOMPARE(CommentsOnDisk(h)[0x25], std::string("war"));
}

void CommentsWindowTest::clearingACommentKeepsItsKeyAndDropsTheMark() {
  const int plainInk = InkOfUncommentedCell(10, 0);
  Harness h;
  MainWindow& form = StartWithSettings(h, "[Comments]\r\n0A=sky\r\n");
  TypeInCommentBox(h, 10, 0);
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("sky"));
  child<QLineEdit>(form, "commentEdit")->end(false);
  for (const char* left : {"sk", "s", ""}) {
    QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_Backspace);
    QCOMPARE(CommentsOnDisk(h)[10], std::string(left));
  }
  QVERIFY(Harness::ReadFile(SettingsOf(h)).contains("0A="));
  QVERIFY(form.document().workspace().Comments[10].empty());
  h.ClickCell(11, 0);  // the next repaint, with cell 0A no longer selected
  QCOMPARE(InkIn(h.GridImage(), 10, 0), plainInk);

  Harness restarted;  // at the next start the index has no comment
  Harness::WriteFile(SettingsOf(restarted), Harness::ReadFile(SettingsOf(h)));
  QVERIFY(restarted.Start().document().workspace().Comments[10].empty());
}

void CommentsWindowTest::commentZeroIsShownFromTheStart() {
  Harness h;
  MainWindow& form = StartWithSettings(h, "[Comments]\r\n00=first\r\n");
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("first"));
  // Tab's release arrives in the box before any cell was selected: comment 00 stays.
  QTest::keyClick(&h.Grid(), Qt::Key_Tab);
  QVERIFY(child<QLineEdit>(form, "commentEdit")->hasFocus());
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_Shift);
  QCOMPARE(form.document().workspace().Comments[0], std::string("first"));
  QCOMPARE(CommentsOnDisk(h)[0], std::string("first"));
}

void CommentsWindowTest::keysThatChangeNothingKeepASecondCopysComment() {
  Harness first;
  StartWithSettings(first, "[Comments]\r\n");
  Harness second;
  MainWindow& other = second.Start({}, SettingsOf(first));  // started before the first one typed
  first.Form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(first.Form.get()));
  TypeInCommentBox(first, 10, 0);
  for (const char c : {'a', 'l', 'p', 'h', 'a'}) QTest::keyClick(child<QLineEdit>(*first.Form, "commentEdit"), c);
  QCOMPARE(CommentsOnDisk(first)[10], std::string("alpha"));
  // The second copy moves to the cell and presses keys that edit nothing.
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  TypeInCommentBox(second, 10, 0);
  for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Shift})
    QTest::keyClick(child<QLineEdit>(other, "commentEdit"), key);
  QCOMPARE(CommentsOnDisk(first)[10], std::string("alpha"));
  // What it types is its own edit, and is stored.
  QTest::keyClick(child<QLineEdit>(other, "commentEdit"), 'b');
  QCOMPARE(CommentsOnDisk(first)[10], std::string("b"));
}

void CommentsWindowTest::unwritableSettingsFileKeepsTheOldComment() {
  Harness h;
  MainWindow& form = StartWithSettings(h, "[Comments]\r\n0A=sky\r\n");
  TypeInCommentBox(h, 10, 0);
  QVERIFY(QFile::remove(SettingsOf(h)));
  QVERIFY(QDir(h.Folder.path()).mkdir(QStringLiteral("swatchcraft.ini")));  // the path is now a folder
  h.Dialogs.Log.clear();

  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), 'x');
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), 'y');

  // One box for the failure; the same failure at the next key shows in the status bar only.
  const QString failure = QStringLiteral("Unable to write to ") + SettingsOf(h) + QStringLiteral(": Is a directory");
  QCOMPARE(h.Dialogs.Log, QStringList{QStringLiteral("error:") + failure});
  QCOMPARE(child<QLabel>(form, "statusFeedback")->text(), failure);
  QVERIFY(child<QLabel>(form, "statusFeedback")->isVisible());
  // The key that closed the error box comes up in the comment box: not a new edit, no new box.
  QTest::keyRelease(child<QLineEdit>(form, "commentEdit"), Qt::Key_Return);
  QCOMPARE(h.Dialogs.Log, QStringList{QStringLiteral("error:") + failure});
  QCOMPARE(form.document().workspace().Comments[10], std::string("sky"));
  h.ClickCell(11, 0);
  h.ClickCell(10, 0);
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("sky"));

  // Writable again: the next key release stores the box's text.
  QVERIFY(QDir(h.Folder.path()).rmdir(QStringLiteral("swatchcraft.ini")));
  QTest::mouseClick(child<QLineEdit>(form, "commentEdit"), Qt::LeftButton);
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), 'z');
  QCOMPARE(CommentsOnDisk(h)[10], std::string("skyz"));

  // A settings path that is a folder from the start reads as no comments, without a message.
  Harness folder;
  QVERIFY(QDir(folder.Folder.path()).mkdir(QStringLiteral("swatchcraft.ini")));
  MainWindow& other = folder.Start();
  QVERIFY(folder.Dialogs.Log.isEmpty());
  QVERIFY(other.document().workspace().Comments[0].empty());
}

void CommentsWindowTest::otherContentOfTheSettingsFileSurvives() {
  const QList<QByteArray> kept = {
      "; written by hand", "[General]", "Name=Value", "; about the colours", "[Comments]", "0A=sky",
      "FF=white",          "[Later]",   "Key=1"};
  QByteArray text;
  for (const QByteArray& line : kept) text += line + "\r\n";
  Harness h;
  MainWindow& form = StartWithSettings(h, text);
  TypeInCommentBox(h, 5, 2);
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), 'w');

  const QByteArray after = Harness::ReadFile(SettingsOf(h));
  QList<QByteArray> lines = after.split('\n');
  for (auto& l : lines) l = l.trimmed();
  qsizetype last = -1;
  for (const QByteArray& line : kept) {
    const qsizetype at = lines.indexOf(line);
    QVERIFY2(at > last, line.constData());  // still there, in the same order
    last = at;
  }
  const auto comments = CommentsOnDisk(h);
  QCOMPARE(comments[10], std::string("sky"));
  QCOMPARE(comments[255], std::string("white"));
  QCOMPARE(comments[0x25], std::string("w"));
}

void CommentsWindowTest::badSettingsFilesStartAndKeepTheirBytes_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<bool>("writable");
  QTest::addColumn<QString>("comment10");  // what index 0A shows as loaded
  QTest::newRow("not UTF-8") << QByteArray("[Other]\r\nName=caf\xe9 \xff\xfe\r\n[Comments]\r\n0A=caf\xe9\r\n") << true
                             << QStringLiteral("caf\u00e9");
  QTest::newRow("1 MB value") << QByteArray("[Other]\r\nName=Value\r\n[Comments]\r\n0A=" + QByteArray(1 << 20, 'v') +
                                            "\r\n")
                              << true << QString(1 << 20, QLatin1Char('v'));
  QTest::newRow("lines the reader passes over")
      << QByteArray(
             "words before any section\r\n[Other]\r\nA=1\r\nA=2\r\nno equals sign\r\n  spaced = x  \r\n"
             "[Comments]\r\n0A=sky\r\n; a note after the last key\r\n\r\n")
      << true << QStringLiteral("sky");
  QTest::newRow("LF only, no final line break") << QByteArray("[Comments]\n0A=sky") << true << QStringLiteral("sky");
  QTest::newRow("a zero byte") << QByteArray("[Other]\r\nA=1\0B\r\n[Comments]\r\n0A=sky\r\n", 36) << false << QString();
}

void CommentsWindowTest::badSettingsFilesStartAndKeepTheirBytes() {
  QFETCH(QByteArray, settings);
  QFETCH(bool, writable);
  QFETCH(QString, comment10);
  Harness h;
  MainWindow& form = StartWithSettings(h, settings);
  QVERIFY(h.Dialogs.Log.isEmpty());
  QCOMPARE(QString::fromStdString(form.document().workspace().Comments[10]), comment10);

  TypeInCommentBox(h, 5, 2);
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), 'w');
  const QByteArray after = Harness::ReadFile(SettingsOf(h));
  if (writable) {
    QVERIFY(h.Dialogs.Log.isEmpty());
    // Only the new key's line was added: every other byte is where it was.
    const QByteArray eol = settings.contains("\r\n") ? "\r\n" : "\n";
    QByteArray without = after;
    without.replace("25=w" + eol, "");
    if (!settings.endsWith('\n')) without.chop(eol.size());
    QCOMPARE(without, settings);
    QCOMPARE(CommentsOnDisk(h)[0x25], std::string("w"));
    // A key release that edits nothing writes nothing: the comment keeps its bytes, whatever
    // their encoding.
    TypeInCommentBox(h, 10, 0);
    const QByteArray beforeEnd = Harness::ReadFile(SettingsOf(h));
    QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_End);
    QCOMPARE(Harness::ReadFile(SettingsOf(h)), beforeEnd);
    QCOMPARE(QString::fromStdString(form.document().workspace().Comments[10]), comment10);
  } else {
    QCOMPARE(h.Dialogs.Log,
             QStringList{QStringLiteral("error:Unable to write to ") + SettingsOf(h) +
                         QStringLiteral(": its text would not read back the same with this comment in it")});
    QCOMPARE(after, settings);
  }

  // The window goes on working.
  form.openPalette(h.PalFile(QStringLiteral("after.pal"), {0x0000FF}));
  QCOMPARE(h.Slot(1)[0], 0x0000FFu);
}

void CommentsWindowTest::settingsFileLocation_data() {
  QTest::addColumn<QString>("executable");  // relative to a temporary folder
  QTest::addColumn<bool>("fileExists");
  QTest::addColumn<bool>("folderWritable");
  QTest::addColumn<QString>("expected");  // relative to the same folder
  QTest::newRow("beside, writable") << "bin/swatchcraft" << false << true << "bin/swatchcraft.ini";
  QTest::newRow("extension replaced") << "bin/swatchcraft.exe" << false << true << "bin/swatchcraft.ini";
  QTest::newRow("dot in the folder only") << "bin.d/swatchcraft" << false << true << "bin.d/swatchcraft.ini";
  QTest::newRow("not writable, missing: config folder")
      << "bin/swatchcraft" << false << false << "config/swatchcraft.ini";
  QTest::newRow("not writable, existing: kept") << "bin/swatchcraft" << true << false << "bin/swatchcraft.ini";
}

void CommentsWindowTest::settingsFileLocation() {
  QFETCH(QString, executable);
  QFETCH(bool, fileExists);
  QFETCH(bool, folderWritable);
  QFETCH(QString, expected);
  QTemporaryDir root;
  const QDir dir(root.path());
  dir.mkpath(QFileInfo(executable).path());
  if (fileExists)
    Harness::WriteFile(dir.filePath(QFileInfo(executable).path() + QStringLiteral("/swatchcraft.ini")), "[Comments]\n");
  QStringList asked;
  const QString resolved =
      ResolveSettingsPath(dir.filePath(executable), dir.filePath(QStringLiteral("config")), [&](const QString& folder) {
        asked << folder;
        return folderWritable;
      });
  QCOMPARE(resolved, dir.filePath(expected));
  if (!fileExists) QCOMPARE(asked, QStringList{dir.filePath(QFileInfo(executable).path())});
  // The fallback folder exists, so the first comment can create the file there.
  if (expected.startsWith(QLatin1String("config/"))) QVERIFY(QFileInfo(dir.filePath(QStringLiteral("config"))).isDir());
}

QTEST_MAIN(CommentsWindowTest)
#include "comments_window_test.moc"
