// The window on the desktop: files dropped onto it open as "Open file" opens them, and the file
// dialogs start in the folder last used for their kind of file, also in a later run.

#include "file_fixtures.h"

#include "app/remembered_folders.h"

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>

using namespace swatchcraft;
using namespace swatchcraft::filetest;

namespace {

// The parts of a window's state that opening a file changes.
struct Opened {
  Workspace State;
  QStringList Dialogs;
  QString Status;
};

Opened Look(Harness& h) {
  return {h.Form->document().workspace(), h.Dialogs.Log, child<QLabel>(*h.Form, "statusPath")->text()};
}

// Where a drop lands: the window's own area, the grid, or the comment box.
QWidget* DropTarget(Harness& h, const QString& where) {
  if (where == QLatin1String("grid")) return &h.Grid();
  if (where == QLatin1String("comment box")) return child<QLineEdit>(*h.Form, "commentEdit");
  return h.Form->centralWidget();
}

// Drags `data` over `target` and drops it there, as the window system delivers a drop.
// Gives whether the window took the drag.
bool DragAndDrop(QWidget* target, const QMimeData& data) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  QCoreApplication::processEvents();  // the opening runs once the drop is over
  return enter.isAccepted() && drop.isAccepted();
}

}  // namespace

class DesktopWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void dropOpensTheFirstLocalFileAsOpenFileDoes_data();
  void dropOpensTheFirstLocalFileAsOpenFileDoes();
  void dropOfWhatIsNotALocalFileDoesNothing_data();
  void dropOfWhatIsNotALocalFileDoesNothing();
  void dialogsStartInTheFolderLastUsedForTheirKind();
  void foldersOutliveTheRunAndStayOutOfTheCommentsFile();
  void vanishedOrUnknownFoldersLeaveTheDialogItsDefault();
};

void DesktopWindowTest::dropOpensTheFirstLocalFileAsOpenFileDoes_data() {
  QTest::addColumn<QStringList>("files");  // made in the temporary folder; the first is opened
  QTest::addColumn<QString>("where");
  QTest::addColumn<QList<bool>>("answers");  // to the questions the opening asks
  QTest::newRow("palette DLL on the window") << QStringList{"theme.dll"} << "window" << QList<bool>{};
  QTest::newRow("palette DLL on the grid") << QStringList{"theme.dll"} << "grid" << QList<bool>{};
  QTest::newRow("palette DLL on the comment box") << QStringList{"theme.dll"} << "comment box" << QList<bool>{};
  QTest::newRow("palette file into the active slot") << QStringList{"sea.pal"} << "grid" << QList<bool>{};
  QTest::newRow("first of two files") << QStringList{"theme.dll", "sea.pal"} << "window" << QList<bool>{};
  QTest::newRow("DLL of another size, searched") << QStringList{"odd.dll"} << "window" << QList<bool>{true};
  QTest::newRow("DLL of another size, not searched") << QStringList{"odd.dll"} << "window" << QList<bool>{false};
  QTest::newRow("extension the window does not read") << QStringList{"theme.DLL"} << "window" << QList<bool>{};
}

// Every drop is compared with "Open file" on the same file in a second window: same palettes,
// slot buttons, path, questions and status bar.
void DesktopWindowTest::dropOpensTheFirstLocalFileAsOpenFileDoes() {
  QFETCH(QStringList, files);
  QFETCH(QString, where);
  QFETCH(QList<bool>, answers);
  Harness dropped, opened;
  for (Harness* h : {&dropped, &opened}) {
    Harness::WriteFile(h->Path("theme.dll"), KnownSizeDll(7));
    Harness::WriteFile(h->Path("theme.DLL"), KnownSizeDll(8));
    QByteArray odd = JunkBytes(3 * PaletteStride + 700, 9);
    PutSignature(odd, 300);
    PutSignature(odd, 300 + PaletteStride);
    Harness::WriteFile(h->Path("odd.dll"), odd);
    h->PalFile("sea.pal", {0x102030, 0x405060, 0x708090});
    h->Start();
    SlotButtons(*h->Form)[1]->click();  // slot 2 active: a palette file goes there
    h->Dialogs.YesNoAnswers.assign(answers.begin(), answers.end());
  }
  child<QLineEdit>(*dropped.Form, "commentEdit")->setText(QStringLiteral("typed"));

  QMimeData data;
  QList<QUrl> urls;
  for (const QString& name : files) urls << QUrl::fromLocalFile(dropped.Path(name));
  data.setUrls(urls);
  data.setText(dropped.Path(files.first()));  // file managers offer the path as text too
  QVERIFY(DragAndDrop(DropTarget(dropped, where), data));

  opened.Dialogs.OpenAnswers.push_back(opened.Path(files.first()));
  child<QToolButton>(*opened.Form, "openButton")->click();

  const Opened a = Look(dropped), b = Look(opened);
  QCOMPARE(a.State.Palettes, b.State.Palettes);
  QCOMPARE(a.State.ShownSlotCount, b.State.ShownSlotCount);
  QCOMPARE(QFileInfo(QString::fromStdString(a.State.LastDllPath)).fileName(),
           QFileInfo(QString::fromStdString(b.State.LastDllPath)).fileName());
  QCOMPARE(a.Dialogs.filter(QStringLiteral("question:")), b.Dialogs.filter(QStringLiteral("question:")));
  QCOMPARE(QFileInfo(a.Status).fileName(), QFileInfo(b.Status).fileName());
  QCOMPARE(dropped.Form->document().activeSlot(), opened.Form->document().activeSlot());
  // No dialog of its own: the drop is the choice.
  QVERIFY(a.Dialogs.filter(QStringLiteral("open:")).isEmpty());
  QCOMPARE(child<QLineEdit>(*dropped.Form, "commentEdit")->text(),
           QStringLiteral("typed"));  // no file name typed into the box
  // The file really was read (or, for the name the window does not read, really was not).
  const bool read = files.first() != QLatin1String("theme.DLL") && !(answers == QList<bool>{false});
  QCOMPARE(a.State.Palettes != Workspace{}.Palettes, read);
}

void DesktopWindowTest::dropOfWhatIsNotALocalFileDoesNothing_data() {
  QTest::addColumn<QList<QUrl>>("urls");
  QTest::addColumn<QString>("text");
  const QString folder = QDir::tempPath();
  QTest::newRow("a folder") << QList<QUrl>{QUrl::fromLocalFile(folder)} << QString();
  QTest::newRow("a folder, then a file") << QList<QUrl>{QUrl::fromLocalFile(folder), QUrl::fromLocalFile("THEME")}
                                         << QString();
  QTest::newRow("a web address") << QList<QUrl>{QUrl("https://example.org/theme.dll")} << QString();
  QTest::newRow("a web address, then a file")
      << QList<QUrl>{QUrl("sftp://host/theme.dll"), QUrl::fromLocalFile("THEME")} << QString();
  QTest::newRow("a file that is gone") << QList<QUrl>{QUrl::fromLocalFile("/nonexistent/theme.dll")} << QString();
  QTest::newRow("text naming a file") << QList<QUrl>{} << "THEME";
}

void DesktopWindowTest::dropOfWhatIsNotALocalFileDoesNothing() {
  QFETCH(QList<QUrl>, urls);
  QFETCH(QString, text);
  Harness h;
  const QString theme = h.Path("theme.dll");
  Harness::WriteFile(theme, KnownSizeDll(3));
  h.Start();
  // "THEME" stands for a real palette DLL: it must not be reached through what comes first.
  for (QUrl& url : urls)
    if (url.toLocalFile() == QLatin1String("THEME")) url = QUrl::fromLocalFile(theme);
  QMimeData data;
  if (!urls.isEmpty()) data.setUrls(urls);
  if (!text.isEmpty()) data.setText(text == QLatin1String("THEME") ? theme : text);
  const Workspace before = h.Form->document().workspace();
  const QString status = child<QLabel>(*h.Form, "statusPath")->text();

  for (const QString& where : {QStringLiteral("window"), QStringLiteral("comment box")}) {
    // Text alone dropped onto the comment box is an edit of the comment (comment_box_edits_test).
    if (urls.isEmpty() && where == QLatin1String("comment box")) continue;
    QVERIFY(!DragAndDrop(DropTarget(h, where), data));
  }
  QCOMPARE(h.Form->document().workspace().Palettes, before.Palettes);
  QCOMPARE(h.Form->document().workspace().LastDllPath, before.LastDllPath);
  QCOMPARE(child<QLabel>(*h.Form, "statusPath")->text(), status);
  QCOMPARE(child<QLineEdit>(*h.Form, "commentEdit")->text(), QString());
  QVERIFY(h.Dialogs.Log.isEmpty());
}

void DesktopWindowTest::dialogsStartInTheFolderLastUsedForTheirKind() {
  Harness h;
  for (const char* name : {"themes", "palettes", "more"}) QVERIFY(QDir(h.Folder.path()).mkdir(name));
  Harness::WriteFile(h.Path("themes/a.dll"), KnownSizeDll(1));
  h.PalFile("more/b.pal", {0x010203});
  h.Start();

  // Nothing known yet: every dialog starts where the platform puts it.
  child<QToolButton>(*h.Form, "openButton")->click();
  QCOMPARE(h.Dialogs.LastOpenRequest->Folder, QString());

  h.Dialogs.OpenAnswers.push_back(h.Path("themes/a.dll"));
  child<QToolButton>(*h.Form, "openButton")->click();
  // Only palette DLLs known: saving a palette file starts there too, the closest guess.
  child<QToolButton>(*h.Form, "savePaletteFileButton")->click();
  QCOMPARE(h.Dialogs.LastSaveRequest->Folder, h.Path("themes"));

  h.Dialogs.SaveAnswers.push_back(h.Path("palettes/c.pal"));
  child<QToolButton>(*h.Form, "savePaletteFileButton")->click();
  QVERIFY(QFileInfo::exists(h.Path("palettes/c.pal")));

  child<QToolButton>(*h.Form, "openButton")->click();
  QCOMPARE(h.Dialogs.LastOpenRequest->Folder, h.Path("themes"));
  child<QToolButton>(*h.Form, "patchButton")->click();
  QCOMPARE(h.Dialogs.LastOpenRequest->Folder, h.Path("themes"));
  child<QToolButton>(*h.Form, "savePaletteFileButton")->click();
  QCOMPARE(h.Dialogs.LastSaveRequest->Folder, h.Path("palettes"));

  // A palette file chosen in the open dialog moves the palette-file folder, not the DLL one.
  h.Dialogs.OpenAnswers.push_back(h.Path("more/b.pal"));
  child<QToolButton>(*h.Form, "openButton")->click();
  child<QToolButton>(*h.Form, "savePaletteFileButton")->click();
  QCOMPARE(h.Dialogs.LastSaveRequest->Folder, h.Path("more"));
  child<QToolButton>(*h.Form, "openButton")->click();
  QCOMPARE(h.Dialogs.LastOpenRequest->Folder, h.Path("themes"));

  // The patch target's folder is a palette DLL folder, even for a new file of any name.
  h.Dialogs.OpenAnswers.push_back(h.Path("palettes/new-target"));
  child<QToolButton>(*h.Form, "patchButton")->click();
  child<QToolButton>(*h.Form, "openButton")->click();
  QCOMPARE(h.Dialogs.LastOpenRequest->Folder, h.Path("palettes"));
}

void DesktopWindowTest::foldersOutliveTheRunAndStayOutOfTheCommentsFile() {
  Harness h;
  QVERIFY(QDir(h.Folder.path()).mkdir("themes"));
  Harness::WriteFile(h.Path("themes/a.dll"), KnownSizeDll(1));
  h.Start();
  h.Dialogs.OpenAnswers.push_back(h.Path("themes/a.dll"));
  child<QToolButton>(*h.Form, "openButton")->click();
  child<QLineEdit>(*h.Form, "commentEdit")->setText(QStringLiteral("note"));
  QTest::keyClick(child<QLineEdit>(*h.Form, "commentEdit"), Qt::Key_E);  // a comment: the comments file exists
  h.Form.reset();

  // A new run finds the folder where the platform keeps the program's configuration.
  h.Start();
  child<QToolButton>(*h.Form, "openButton")->click();
  QCOMPARE(h.Dialogs.LastOpenRequest->Folder, h.Path("themes"));
  const QString store = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/folders.ini";
  QVERIFY2(store.startsWith(h.Config.path() + '/'), qPrintable(store));
  QCOMPARE(RememberedFolders::DefaultPath(), store);
  QCOMPARE(QSettings(store, QSettings::IniFormat).value("Folders/PaletteDll").toString(), h.Path("themes"));

  const QByteArray comments = Harness::ReadFile(h.Path("swatchcraft.ini"));  // where Start() keeps them
  QVERIFY(comments.contains("note"));
  QVERIFY(!comments.contains("themes"));
  QVERIFY(!comments.contains("Folders"));
}

void DesktopWindowTest::vanishedOrUnknownFoldersLeaveTheDialogItsDefault() {
  Harness h;
  QVERIFY(QDir(h.Folder.path()).mkdir("themes"));
  Harness::WriteFile(h.Path("themes/a.dll"), KnownSizeDll(1));
  h.Start();
  // A cancelled dialog remembers nothing.
  child<QToolButton>(*h.Form, "patchButton")->click();
  child<QToolButton>(*h.Form, "savePaletteFileButton")->click();
  QCOMPARE(h.Dialogs.LastOpenRequest->Folder, QString());
  QCOMPARE(h.Dialogs.LastSaveRequest->Folder, QString());
  QVERIFY(!QFileInfo::exists(RememberedFolders::DefaultPath()));

  h.Dialogs.OpenAnswers.push_back(h.Path("themes/a.dll"));
  child<QToolButton>(*h.Form, "openButton")->click();
  QVERIFY(QDir(h.Path("themes")).removeRecursively());
  child<QToolButton>(*h.Form, "openButton")->click();
  QCOMPARE(h.Dialogs.LastOpenRequest->Folder, QString());

  // A chosen name in a folder that does not exist is not a folder to start in.
  h.Dialogs.SaveAnswers.push_back(h.Path("nowhere/c.pal"));
  child<QToolButton>(*h.Form, "savePaletteFileButton")->click();
  child<QToolButton>(*h.Form, "savePaletteFileButton")->click();
  QCOMPARE(h.Dialogs.LastSaveRequest->Folder, QString());
}

QTEST_MAIN(DesktopWindowTest)
#include "desktop_window_test.moc"
