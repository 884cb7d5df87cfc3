// Patching palette DLLs and exchanging JASC-PAL files through the real window.

#include "file_fixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace swatchcraft;
using namespace swatchcraft::filetest;

namespace {

const QString PatchFilter = QStringLiteral("Dll palette files (*.dll);;All files (*)");

// The opened palette DLL with slots 1 and 3 edited, extra bytes included. Entries 0 and 1 keep
// the palette signature, so that the patch asks nothing.
QString OpenEditedKnownDll(Harness& h, const QByteArray& bytes) {
  const QString path = h.Path(QStringLiteral("opened.dll"));
  Harness::WriteFile(path, bytes);
  h.Form->openPalette(path);
  for (int n : {1, 3}) {
    h.Form->showSlot(n);
    std::vector<std::uint32_t> entries = SomeEntries(40 + static_cast<quint32>(n));
    entries[0] = 0x00000000;
    entries[1] = 0x00CCFFFF;
    h.Form->openPalette(PalWithExtras(h, QStringLiteral("edit%1.pal").arg(n), entries));
  }
  h.Form->showSlot(1);
  return path;
}

// From the grid: in the comment box every key release also writes the settings file.
void PressCtrlS(Harness& h) {
  h.Grid().setFocus();
  QTest::keyClick(&h.Grid(), Qt::Key_S, Qt::ControlModifier);
}

QByteArray ExpectedJascText(const Palette& p) { return QByteArray::fromStdString(testjasc::JascPalText(p)); }

}  // namespace

// Qt Test runs the private slots in this order and repeats a test for each row that its namesake
// ending in _data supplies.
class PatchAndPalTest : public QObject {
  Q_OBJECT

 private slots:
  void patchIntoANewFileCopiesTheOpenedDll_data();
  void patchIntoANewFileCopiesTheOpenedDll();
  void patchWithoutAnOpenedDll_data();
  void patchWithoutAnOpenedDll();
  void patchTheOpenedFileInPlace();
  void failedPatchLeavesTheTargetAlone_data();
  void failedPatchLeavesTheTargetAlone();
  void patchThenReopenGivesBackEveryEntry();
  void saveWritesTheActiveSlot();
  void failedSaveKeepsWhatIsOnDisk_data();
  void failedSaveKeepsWhatIsOnDisk();
  void palFileFillsOnlyTheActiveSlot();
};

// The second column is how many palettes, counted from slot 1, the patch is expected to write.
// With 1, 2 and 4 signed it is 2: writing stops at the gap, so slot 4 stays out although its
// palette is signed.
void PatchAndPalTest::patchIntoANewFileCopiesTheOpenedDll_data() {
  QTest::addColumn<QList<int>>("signedPalettes");
  QTest::addColumn<int>("written");
  QTest::newRow("all four signed") << QList<int>{1, 2, 3, 4} << 4;
  QTest::newRow("palette 3 unsigned") << QList<int>{1, 2, 4} << 2;
  QTest::newRow("none signed: slot 1 all the same") << QList<int>{} << 1;
}

void PatchAndPalTest::patchIntoANewFileCopiesTheOpenedDll() {
  QFETCH(QList<int>, signedPalettes);
  QFETCH(int, written);
  Harness h;
  MainWindow& form = h.Start();
  const QByteArray original = KnownSizeDll(20, std::vector<int>(signedPalettes.begin(), signedPalettes.end()));
  const QString opened = OpenEditedKnownDll(h, original);
  const QString target = h.Path(QStringLiteral("new.dll"));
  const Workspace before = form.document().workspace();
  const int paints = h.Grid().CornerPaintCount();
  h.Dialogs.Log.clear();
  h.Dialogs.OpenAnswers.push_back(target);

  PressCtrlS(h);

  QByteArray expected = original;
  for (int n = 1; n <= written; ++n) PutEntries(expected, FirstPaletteOffset + (n - 1) * PaletteStride, h.Slot(n));
  QCOMPARE(Harness::ReadFile(target), expected);
  QCOMPARE(Harness::ReadFile(opened), original);
  QCOMPARE(h.Dialogs.Log, QStringList{QStringLiteral("open:") + PatchFilter});  // no success message
  QVERIFY(SameWorkspace(form.document().workspace(), before));
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), opened);
  QCOMPARE(h.Grid().CornerPaintCount(), paints);
}

void PatchAndPalTest::patchWithoutAnOpenedDll_data() {
  QTest::addColumn<bool>("yes");
  QTest::addColumn<QStringList>("dialogs");
  QTest::newRow("Yes") << true
                       << QStringList{QStringLiteral("open:") + PatchFilter, WrongSize(QStringLiteral("new.dll"), 0),
                                      QStringLiteral("warning:Not found!")};
  QTest::newRow("No") << false
                      << QStringList{QStringLiteral("open:") + PatchFilter, WrongSize(QStringLiteral("new.dll"), 0)};
}

void PatchAndPalTest::patchWithoutAnOpenedDll() {
  QFETCH(bool, yes);
  QFETCH(QStringList, dialogs);
  Harness h;
  MainWindow& form = h.Start();
  const QString target = h.Path(QStringLiteral("new.dll"));
  h.Dialogs.OpenAnswers.push_back(target);
  h.Dialogs.YesNoAnswers.push_back(yes);

  QTest::mouseClick(child<QToolButton>(form, "patchButton"), Qt::LeftButton);

  QCOMPARE(h.Dialogs.Log, dialogs);
  QVERIFY(QFileInfo(target).isFile());
  QCOMPARE(QFileInfo(target).size(), 0);
  QVERIFY(SameWorkspace(form.document().workspace(), Workspace{}));
  if (!yes) QCOMPARE(form.statusBarText(), QStringLiteral("Nothing patched"));
}

void PatchAndPalTest::patchTheOpenedFileInPlace() {
  Harness h;
  MainWindow& form = h.Start();
  const QByteArray original = KnownSizeDll(21);
  const QString opened = OpenEditedKnownDll(h, original);
  h.Dialogs.Log.clear();
  h.Dialogs.OpenAnswers.push_back(opened);

  QTest::mouseClick(child<QToolButton>(form, "patchButton"), Qt::LeftButton);

  QByteArray expected = original;
  for (int n = 1; n <= 4; ++n) PutEntries(expected, FirstPaletteOffset + (n - 1) * PaletteStride, h.Slot(n));
  QCOMPARE(Harness::ReadFile(opened), expected);
  QCOMPARE(h.Dialogs.Log.size(), 1);
  QCOMPARE(QDir(h.Folder.path()).entryList(QDir::Files).filter(QStringLiteral(".dll")),
           QStringList{QStringLiteral("opened.dll")});
}

void PatchAndPalTest::failedPatchLeavesTheTargetAlone_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("write fails as on a full disk") << "full";
  QTest::newRow("folder of the target is a file") << "blocked";
  QTest::newRow("target is a folder") << "folder";
  QTest::newRow("read-only folder") << "read-only";
}

void PatchAndPalTest::failedPatchLeavesTheTargetAlone() {
  QFETCH(QString, kind);
  if (kind == QLatin1String("read-only") && RunningAsRoot())
    QSKIP("running as root: folder permissions do not stop writing (the full-disk row covers a failing write)");
  Harness h;
  MainWindow& form = h.Start();
  OpenEditedKnownDll(h, KnownSizeDll(22));
  QString target = h.Path(QStringLiteral("target.dll"));
  if (kind == QLatin1String("full")) {
    Harness::WriteFile(target, KnownSizeDll(23));
  } else if (kind == QLatin1String("blocked")) {
    Harness::WriteFile(h.Path(QStringLiteral("blocker")), "a file, not a folder");
    target = h.Path(QStringLiteral("blocker/target.dll"));
  } else if (kind == QLatin1String("folder")) {
    QDir(h.Folder.path()).mkdir(QStringLiteral("target.dll"));
  } else {
    QDir(h.Folder.path()).mkdir(QStringLiteral("locked"));
    target = h.Path(QStringLiteral("locked/target.dll"));
    Harness::WriteFile(target, KnownSizeDll(24));
    QFile::setPermissions(h.Path(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
  }
  const auto filesBefore = Snapshot(h.Folder.path());
  const Workspace before = form.document().workspace();
  h.Dialogs.Log.clear();
  h.Dialogs.OpenAnswers.push_back(target);
  {
    std::optional<FileSizeLimit> limit;
    if (kind == QLatin1String("full")) limit.emplace(4096);
    PressCtrlS(h);
  }
  if (kind == QLatin1String("read-only"))
    QFile::setPermissions(h.Path(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  QCOMPARE(h.Dialogs.Log.size(), 2);
  QVERIFY2(h.Dialogs.Log[1].startsWith(QStringLiteral("error:")) && h.Dialogs.Log[1].contains(target),
           qPrintable(h.Dialogs.Log[1]));
  // A write cut off part way gives the system's reason, not "Unknown error".
  if (kind == QLatin1String("full"))
    QVERIFY2(h.Dialogs.Log[1].endsWith(QStringLiteral("File too large")), qPrintable(h.Dialogs.Log[1]));
  QCOMPARE(SnapshotDifference(filesBefore, Snapshot(h.Folder.path())),
           QString());  // target intact, no temporary file left behind
  QVERIFY(SameWorkspace(form.document().workspace(), before));

  // The next patch, to a place that can be written, works.
  const QString good = h.Path(QStringLiteral("good.dll"));
  h.Dialogs.OpenAnswers.push_back(good);
  PressCtrlS(h);
  QCOMPARE(EntriesAt(Harness::ReadFile(good), FirstPaletteOffset), h.Slot(1));
}

void PatchAndPalTest::patchThenReopenGivesBackEveryEntry() {
  Harness h;
  MainWindow& form = h.Start();
  OpenEditedKnownDll(h, KnownSizeDll(25));
  const PaletteSlots patched = form.document().workspace().Palettes;
  const QString target = h.Path(QStringLiteral("round.dll"));
  h.Dialogs.OpenAnswers.push_back(target);
  PressCtrlS(h);
  const QString black = h.PalFile(QStringLiteral("black.pal"), {});
  for (int n = 1; n <= 4; ++n) {
    form.showSlot(n);
    form.openPalette(black);
  }
  form.showSlot(1);

  form.openPalette(target);

  for (int n = 1; n <= 4; ++n) QCOMPARE(h.Slot(n), patched[static_cast<std::size_t>(n - 1)]);
  bool extraBytes = false;
  for (PaletteEntry e : h.Slot(1)) extraBytes |= (e >> 24) != 0;
  QVERIFY(extraBytes);  // the round trip really carried extra bytes
}

void PatchAndPalTest::saveWritesTheActiveSlot() {
  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h, 50);  // entries with extra bytes in every slot
  QTest::mouseClick(SlotButtons(form)[2], Qt::LeftButton);
  const QString path = h.Path(QStringLiteral("saved.pal"));
  Harness::WriteFile(path, QByteArray(10000, 'x'));  // replaced after a Yes
  h.Dialogs.Log.clear();
  h.Dialogs.SaveAnswers.push_back(path);
  h.Dialogs.YesNoAnswers.push_back(true);

  QTest::mouseClick(child<QToolButton>(form, "savePaletteFileButton"), Qt::LeftButton);

  // One filter per format, JASC-PAL first and preset; the chosen one decides the format.
  QCOMPARE(
      h.Dialogs.Log,
      (QStringList{QStringLiteral(
                       "save:JASC-PAL files (*.pal *.psppalette);;GIMP palettes (*.gpl);;RIFF palettes (*.pal);;"
                       "Adobe Color Tables (*.act);;Adobe Swatch Exchange files (*.ase);;Adobe Color Swatches (*.aco);;"
                       "Paint.NET palettes (*.txt);;Hex lists (*.hex *.txt);;PNG palette strips (*.png):"),
                   QStringLiteral("question:saved.pal already exists.\nDo you want to replace it? [No]")}));
  QCOMPARE(h.Dialogs.LastSaveRequest->SelectedFilter, QStringLiteral("JASC-PAL files (*.pal *.psppalette)"));
  const QByteArray text = Harness::ReadFile(path);
  QCOMPARE(text, ExpectedJascText(h.Slot(3)));
  QCOMPARE(text.count("\r\n"), 259);
  QCOMPARE(text.count('\n'), 259);

  // Read back into another slot: the same colours, extra bytes 0.
  form.showSlot(5);
  form.openPalette(path);
  for (int i = 0; i < PaletteSize; ++i)
    QCOMPARE(h.Slot(5)[static_cast<std::size_t>(i)], h.Slot(3)[static_cast<std::size_t>(i)] & 0xFFFFFFu);
}

void PatchAndPalTest::failedSaveKeepsWhatIsOnDisk_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("path is a folder") << "folder";
  QTest::newRow("write fails as on a full disk") << "full";
}

void PatchAndPalTest::failedSaveKeepsWhatIsOnDisk() {
  QFETCH(QString, kind);
  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h, 60);
  const QString path = h.Path(QStringLiteral("old.pal"));
  if (kind == QLatin1String("folder")) {
    QDir(h.Folder.path()).mkdir(QStringLiteral("old.pal"));
    Harness::WriteFile(h.Path(QStringLiteral("old.pal/inside.pal")), "JASC-PAL\r\n");
  } else {
    Harness::WriteFile(path, "JASC-PAL\r\n0100\r\n256\r\n1 2 3\r\n");
  }
  const auto filesBefore = Snapshot(h.Folder.path());
  h.Dialogs.Log.clear();
  h.Dialogs.SaveAnswers.push_back(path);
  h.Dialogs.YesNoAnswers.push_back(true);
  {
    std::optional<FileSizeLimit> limit;
    if (kind == QLatin1String("full")) limit.emplace(1024);
    form.savePaletteFile();
  }
  QCOMPARE(h.Dialogs.Log.size(), kind == QLatin1String("full") ? 3 : 2);  // the full disk's file is asked about
  QVERIFY2(h.Dialogs.Log.last().startsWith(QStringLiteral("error:")) && h.Dialogs.Log.last().contains(path),
           qPrintable(h.Dialogs.Log.last()));
  QCOMPARE(SnapshotDifference(filesBefore, Snapshot(h.Folder.path())), QString());
}

void PatchAndPalTest::palFileFillsOnlyTheActiveSlot() {
  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h, 70);
  const QString dll = h.Path(QStringLiteral("opened.dll"));
  Harness::WriteFile(dll, KnownSizeDll(26));
  form.openPalette(dll);
  QTest::mouseClick(SlotButtons(form)[1], Qt::LeftButton);
  const Workspace before = form.document().workspace();
  h.Dialogs.OpenAnswers.push_back(h.PalFile(QStringLiteral("ten.pal"), {0x0000FF, 0x00FF00, 0xFF0000}));

  QTest::mouseClick(child<QToolButton>(form, "openButton"), Qt::LeftButton);

  Palette expected = before.Palettes[1];
  for (int i = 0; i < PaletteSize; ++i)
    expected[static_cast<std::size_t>(i)] = i == 0 ? 0x0000FF : i == 1 ? 0x00FF00 : i == 2 ? 0xFF0000 : 0;
  QCOMPARE(h.Slot(2), expected);
  for (int n : {1, 3, 4, 5, 6, 7, 8, 9}) QCOMPARE(h.Slot(n), before.Palettes[static_cast<std::size_t>(n - 1)]);
  QCOMPARE(form.document().workspace().LastDllPath, before.LastDllPath);
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), dll);
  QCOMPARE(form.document().workspace().ShownSlotCount, 4);
  for (int n = 1; n <= SlotCount; ++n)
    QCOMPARE(SlotButtons(form)[static_cast<std::size_t>(n - 1)]->isVisible(), n <= 4);
}

QTEST_MAIN(PatchAndPalTest)
#include "patch_and_pal_test.moc"
