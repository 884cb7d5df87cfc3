// Opening palette files in the real window: the known-size and searched layouts, other
// extensions, the command-line file, and bad input that must end quietly or in an error box.

#include "file_fixtures.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>
#include <QToolButton>

#include <functional>

using namespace swatchcraft;
using namespace swatchcraft::filetest;

namespace {

const QString OpenFilter = QStringLiteral(
    "All palette files (*.dll *.pal *.gpl *.act *.ase *.aco *.txt *.hex *.png *.psppalette);;Dll palette files (*.dll);;"
    "Pal files (*.pal);;Palette files (*.pal *.gpl *.act *.ase *.aco *.txt *.hex *.png *.psppalette);;"
    "JASC-PAL files (*.pal *.psppalette);;GIMP palettes (*.gpl);;RIFF palettes (*.pal);;Adobe Color Tables (*.act);;"
    "Adobe Swatch Exchange files (*.ase);;Adobe Color Swatches (*.aco);;Paint.NET palettes (*.txt);;"
    "Hex lists (*.hex *.txt);;PNG palette strips (*.png);;All files (*)");

QString WriteKnownDll(Harness& h, const QString& name, quint32 seed) {
  Harness::WriteFile(h.Path(name), KnownSizeDll(seed));
  return h.Path(name);
}

// Slots 1..4 hold the file's four blocks, buttons 1..4 stand at their known-size places.
void CheckKnownSizeRead(Harness& h, const QByteArray& bytes) {
  for (int n = 1; n <= 4; ++n) QCOMPARE(h.Slot(n), EntriesAt(bytes, FirstPaletteOffset + (n - 1) * PaletteStride));
  const int lefts[] = {138, 174, 210, 246};
  for (int n = 1; n <= SlotCount; ++n) {
    QToolButton* b = SlotButtons(*h.Form)[static_cast<std::size_t>(n - 1)];
    QCOMPARE(b->isVisible(), n <= 4);
    if (n <= 4) QCOMPARE(b->x(), lefts[n - 1]);
  }
  QCOMPARE(h.Form->document().workspace().ShownSlotCount, 4);
}

}  // namespace

class OpenFileTest : public QObject {
  Q_OBJECT

 private slots:
  void knownSizeDllFillsSlotsOneToFour();
  void activeSlotBeyondTheFoundOnesStaysActive();
  void otherExtensionsGoThroughDetection_data();
  void otherExtensionsGoThroughDetection();
  void searchedDllShowsButtonsByTheCountingRead_data();
  void searchedDllShowsButtonsByTheCountingRead();
  void badInputEndsQuietlyOrInAnErrorBox_data();
  void badInputEndsQuietlyOrInAnErrorBox();
  void commandLineFileOpensAtFirstActivation_data();
  void commandLineFileOpensAtFirstActivation();
  void commandLineIgnoresWhatIsNotAFile_data();
  void commandLineIgnoresWhatIsNotAFile();
  void commandLineFileWithoutPalettesIsSaid_data();
  void commandLineFileWithoutPalettesIsSaid();
  void commandLineFileOpensOnlyOnce();
};

void OpenFileTest::knownSizeDllFillsSlotsOneToFour() {
  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h, 100);
  const Workspace before = form.document().workspace();
  const QString path = WriteKnownDll(h, QStringLiteral("known.dll"), 1);
  const QByteArray bytes = Harness::ReadFile(path);
  h.Dialogs.Log.clear();
  h.Dialogs.OpenAnswers.push_back(path);
  h.Grid().setFocus();
  const int paints = h.Grid().CornerPaintCount();

  QTest::mouseClick(child<QToolButton>(form, "openButton"), Qt::LeftButton);

  QCOMPARE(h.Dialogs.Log, QStringList{QStringLiteral("open:") + OpenFilter});  // no question for the known size
  CheckKnownSizeRead(h, bytes);
  for (int n = 5; n <= SlotCount; ++n) QCOMPARE(h.Slot(n), before.Palettes[static_cast<std::size_t>(n - 1)]);
  QCOMPARE(QString::fromStdString(form.document().workspace().LastDllPath), path);
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), path);
  QVERIFY(child<QLineEdit>(form, "commentEdit")->hasFocus());
  QVERIFY(h.Grid().CornerPaintCount() > paints);
  QCOMPARE(Harness::ReadFile(path), bytes);  // the reader never writes

  // A cancelled dialog does nothing at all.
  const int again = h.Grid().CornerPaintCount();
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(h.Grid().CornerPaintCount(), again);
  QCOMPARE(h.Dialogs.Log.size(), 2);
}

void OpenFileTest::activeSlotBeyondTheFoundOnesStaysActive() {
  Harness h;
  MainWindow& form = h.Start();
  QTest::keyClick(&h.Grid(), Qt::Key_F7, Qt::ControlModifier);
  form.openPalette(h.PalFile(QStringLiteral("red.pal"), {0x0000FF}));  // slot 7, entry 0 red
  h.Grid().setFocus();
  h.Dialogs.OpenAnswers.push_back(WriteKnownDll(h, QStringLiteral("known.dll"), 2));
  QTest::keyClick(&h.Grid(), Qt::Key_O, Qt::ControlModifier);

  QCOMPARE(form.document().workspace().ShownSlotCount, 4);
  QCOMPARE(form.document().activeSlot(), 7);
  QVERIFY(SlotButtons(form)[6]->isChecked());
  QVERIFY(SlotButtons(form)[6]->isHidden());
  QCOMPARE(h.GridImage().pixelColor(SwatchGrid::CellRect(0, 0).topLeft() + QPoint(1, 20)), QColor(Qt::red));
  const int paints = h.Grid().CornerPaintCount();
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_F7, Qt::ControlModifier);
  QCOMPARE(h.Grid().CornerPaintCount(), paints);
  QCOMPARE(form.document().activeSlot(), 7);
}

// Only ".dll", exactly, is read as a palette DLL. Every other name goes through the palette file
// detection: a JASC-PAL file opens by its content whatever its name, and palette DLL bytes under
// another name are no palette file (an error box, nothing changes). These rows read nothing at
// all before detection replaced the extension rule.
void OpenFileTest::otherExtensionsGoThroughDetection_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("palText");
  QTest::newRow("upper-case DLL") << "PALETTE.DLL" << false;
  QTest::newRow("mixed-case Dll") << "palette.Dll" << false;
  QTest::newRow("upper-case PAL") << "colours.PAL" << true;
  QTest::newRow("dll then another") << "palette.dll.bak" << false;
  QTest::newRow("no extension") << "palette" << false;
  // The only dot is in the folder's name, so a search for the last dot in the whole path would
  // take "dll/palette" for the extension.
  QTest::newRow("dot only in the folder") << "in.dll/palette" << false;
  QTest::newRow("pal dot only in the folder") << "in.pal/colours" << true;
}

void OpenFileTest::otherExtensionsGoThroughDetection() {
  QFETCH(QString, name);
  QFETCH(bool, palText);
  Harness h;
  MainWindow& form = h.Start();
  const QString opened = WriteKnownDll(h, QStringLiteral("opened.dll"), 3);
  form.openPalette(opened);
  QDir(h.Folder.path()).mkpath(QFileInfo(h.Path(name)).path());
  if (palText) {
    h.PalFile(name, {0x0000FF, 0x00FF00, 0xFF0000});
  } else {
    Harness::WriteFile(h.Path(name), KnownSizeDll(4));
  }
  const Workspace before = form.document().workspace();
  h.Grid().setFocus();
  const int paints = h.Grid().CornerPaintCount();
  h.Dialogs.Log.clear();

  form.openPalette(h.Path(name));

  Workspace expected = before;
  if (palText) {
    expected.Palettes[0].fill(0);
    expected.Palettes[0][0] = 0x0000FF;
    expected.Palettes[0][1] = 0x00FF00;
    expected.Palettes[0][2] = 0xFF0000;
    QVERIFY(h.Dialogs.Log.isEmpty());
  } else {
    QCOMPARE(h.Dialogs.Log.size(), 1);
    QVERIFY2(h.Dialogs.Log[0].startsWith(QStringLiteral("error:Cannot read \"") + h.Path(name) +
                                         QStringLiteral("\": its content")),
             qPrintable(h.Dialogs.Log[0]));
  }
  QVERIFY(SameWorkspace(form.document().workspace(), expected));
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), opened);
  QVERIFY(child<QLineEdit>(form, "commentEdit")->hasFocus());
  QCOMPARE(h.Grid().CornerPaintCount() > paints, palText);  // a refused file repaints nothing
}

void OpenFileTest::searchedDllShowsButtonsByTheCountingRead_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("base");
  QTest::addColumn<QList<int>>("signedPlaces");  // palettes j = 1.. whose place has the signature
  QTest::addColumn<int>("slotsRead");
  QTest::addColumn<int>("buttons");
  QTest::newRow("8000 bytes, palette 2 signed") << 8000 << 1000 << QList<int>{1, 2} << 2 << 2;
  QTest::newRow("8000 bytes, palette 2 unsigned") << 8000 << 1000 << QList<int>{1} << 2 << 1;
  QTest::newRow("palettes 1, 2 and 4 signed") << 20000 << 600 << QList<int>{1, 2, 4} << 4 << 3;
  QTest::newRow("ten signed places") << 100 + 9 * 5120 + 1024 << 100 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 9
                                     << 9;
  QTest::newRow("ends inside palette 2") << 500 + 5120 + 1023 << 500 << QList<int>{1, 2} << 1 << 1;
  QTest::newRow("ends inside palette 1") << 3000 << 3000 - 18 << QList<int>{1} << 1 << 1;
}

void OpenFileTest::searchedDllShowsButtonsByTheCountingRead() {
  QFETCH(int, size);
  QFETCH(int, base);
  QFETCH(QList<int>, signedPlaces);
  QFETCH(int, slotsRead);
  QFETCH(int, buttons);
  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h, 200);
  const Workspace before = form.document().workspace();
  QByteArray bytes = JunkBytes(size, 5);
  for (int j : signedPlaces)
    if (base + (j - 1) * 5120 + 8 <= size) PutSignature(bytes, base + (j - 1) * 5120);
  Harness::WriteFile(h.Path(QStringLiteral("searched.dll")), bytes);
  h.Dialogs.Log.clear();
  h.Dialogs.YesNoAnswers.push_back(true);

  form.openPalette(h.Path(QStringLiteral("searched.dll")));

  QCOMPARE(h.Dialogs.Log, QStringList{WrongSize(QStringLiteral("searched.dll"), size)});
  for (int n = 1; n <= SlotCount; ++n) {
    Palette expected = before.Palettes[static_cast<std::size_t>(n - 1)];
    if (n <= slotsRead) {
      // Whole entries in the file are read; one cut by the end takes the bytes that are there.
      for (int i = 0; i < PaletteSize; ++i)
        for (int k = 0; k < 4; ++k) {
          const qint64 at = base + qint64(n - 1) * 5120 + 4 * i + k;
          if (at >= size) continue;
          auto& e = expected[static_cast<std::size_t>(i)];
          e = (e & ~(0xFFu << (8 * k))) | std::uint32_t(static_cast<std::uint8_t>(bytes[at])) << (8 * k);
        }
    }
    QCOMPARE(h.Slot(n), expected);
    QCOMPARE(SlotButtons(form)[static_cast<std::size_t>(n - 1)]->isVisible(), n <= buttons);
  }
  QCOMPARE(form.document().workspace().ShownSlotCount, buttons);
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), h.Path(QStringLiteral("searched.dll")));
}

namespace {

// One bad input: how to make it in the test's folder, and what opening it must do.
struct BadInput {
  std::function<QString(Harness&)> Make;  // writes the file (or not) and returns the path to open
  bool Question = false;                  // the wrong-size question is asked
  bool AnswerYes = true;                  // ...and answered so
  bool Error = false;                     // an error box naming the file
  bool Opened = false;                    // focus moved to the comment box
  bool Repainted = false;
  bool Recorded = false;      // LastDllPath and the status bar name the file
  QList<quint32> SlotOne;     // the entries a JASC-PAL file sets from index 0
  bool NeedsNonRoot = false;  // file permissions must stop reading
  qint64 Size = -1;           // the size the made file must have, when it matters
};

QString Written(Harness& h, const QString& name, const QByteArray& bytes) {
  Harness::WriteFile(h.Path(name), bytes);
  return h.Path(name);
}

// A file of `size` junk bytes: no palette DLL of the known size, no signature to find.
BadInput Junk(int size) {
  BadInput in;
  in.Make = [size](Harness& h) { return Written(h, QStringLiteral("junk%1.dll").arg(size), JunkBytes(size, 12)); };
  // These are the marks of a DLL searched without result: still recorded and repainted, with the
  // slots as they were. Cases that need other bytes or another answer start from Junk and replace
  // Make or AnswerYes.
  in.Question = in.Opened = in.Repainted = in.Recorded = true;
  return in;
}

}  // namespace

// Lets addColumn and QFETCH carry a BadInput through the row table. The macro has to stand at
// global scope, outside the unnamed namespace, and after the struct is complete.
Q_DECLARE_METATYPE(BadInput)

void OpenFileTest::badInputEndsQuietlyOrInAnErrorBox_data() {
  QTest::addColumn<BadInput>("input");
  // With the flags at their defaults, opening the folder must leave no trace in the window. The
  // DLL inside would fill the slots if the folder were searched for one.
  BadInput folder;
  folder.Make = [](Harness& h) {
    QDir(h.Folder.path()).mkdir(QStringLiteral("folder.dll"));
    Harness::WriteFile(h.Path(QStringLiteral("folder.dll/inside.dll")), KnownSizeDll(7));
    return h.Path(QStringLiteral("folder.dll"));
  };
  QTest::newRow("folder named .dll") << folder;

  BadInput missing;
  missing.Make = [](Harness& h) { return h.Path(QStringLiteral("missing.dll")); };
  QTest::newRow("missing file") << missing;

  BadInput unreadable;
  unreadable.Make = [](Harness& h) {
    const QString path = Written(h, QStringLiteral("unreadable.dll"), KnownSizeDll(8));
    QFile::setPermissions(path, {});
    return path;
  };
  // The path is recorded and focus moves although reading fails; only the repaint is left out.
  unreadable.Error = unreadable.Opened = unreadable.Recorded = unreadable.NeedsNonRoot = true;
  QTest::newRow("no read permission") << unreadable;

  BadInput sparse;
  sparse.Make = [](Harness& h) {
    QFile big(h.Path(QStringLiteral("sparse.dll")));
    // Growing a file by resize writes no data, so it takes little room where sparse files are
    // supported. The size is 2147483648, one more than a signed 32-bit int holds, hence the qint64
    // shift.
    if (big.open(QIODevice::WriteOnly)) big.resize(qint64{1} << 31);
    return big.fileName();
  };
  sparse.Size = qint64{1} << 31;
  sparse.Error = sparse.Opened = sparse.Recorded = true;
  QTest::newRow("sparse 2 GiB") << sparse;

  // A signature must begin at least 16 bytes before the end to be found, so 16 is the shortest
  // file with a place to look at, and 0 and 1 leave the search none.
  for (int size : {0, 1, 16}) QTest::newRow(qPrintable(QStringLiteral("%1 junk bytes").arg(size))) << Junk(size);

  BadInput shortTail = Junk(15);
  shortTail.Make = [](Harness& h) {
    QByteArray bytes = JunkBytes(15, 9);
    PutSignature(bytes, 0);  // it begins fewer than 16 bytes before the end: never found
    return Written(h, QStringLiteral("15.dll"), bytes);
  };
  QTest::newRow("15 bytes from a signature") << shortTail;

  BadInput answeredNo = Junk(8000);
  // The signature at 1000 is one that a Yes would find, as in the 8000-byte rows of the searched
  // test, so the slots stay unchanged because of the answer alone.
  answeredNo.Make = [](Harness& h) {
    QByteArray bytes = JunkBytes(8000, 10);
    PutSignature(bytes, 1000);
    return Written(h, QStringLiteral("no.dll"), bytes);
  };
  answeredNo.AnswerYes = false;
  QTest::newRow("wrong size, answered No") << answeredNo;

  BadInput junkPal;
  junkPal.Make = [](Harness& h) {
    QByteArray junk = JunkBytes(300, 11);
    junk.replace(' ', 'x').replace('\r', 'y').replace('\n', 'z');  // one long line without fields
    // After this line come two that set entries. 7 8 9 gives 0x090807, and the lone carriage
    // return ends it. In the next, the two high bytes count as 0, x10 and $1F are read as 0x10 and
    // 0x1F, and the fourth field is not used, which gives 0x1F1000.
    junk += "\n7 8 9\r\x80\x81 x10 $1F 0x2\n";
    junk += QByteArray(1, '\0') + "1 2 3\r\n4 5 6\r\n";  // a zero byte ends the text
    return Written(h, QStringLiteral("junk.pal"), junk);
  };
  junkPal.Opened = junkPal.Repainted = true;
  junkPal.SlotOne = {0x090807, 0x1F1000};
  QTest::newRow("binary junk named .pal") << junkPal;
}

void OpenFileTest::badInputEndsQuietlyOrInAnErrorBox() {
  QFETCH(BadInput, input);
  if (input.NeedsNonRoot && RunningAsRoot()) QSKIP("running as root: file permissions do not stop reading");

  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h, 300);
  const QString good = WriteKnownDll(h, QStringLiteral("good.dll"), 6);
  const QString path = input.Make(h);
  if (input.Size >= 0) QVERIFY2(QFileInfo(path).size() == input.Size, "cannot make the file here");
  if (input.Question) h.Dialogs.YesNoAnswers.push_back(input.AnswerYes);
  const auto filesBefore = Snapshot(h.Folder.path());
  const Workspace before = form.document().workspace();
  h.Grid().setFocus();
  const int paints = h.Grid().CornerPaintCount();
  h.Dialogs.Log.clear();

  form.openPalette(path);

  QStringList expectedLog;
  if (input.Question) expectedLog << WrongSize(QFileInfo(path).fileName(), QFileInfo(path).size());
  if (input.Error) {
    QCOMPARE(h.Dialogs.Log.size(), 1);
    QVERIFY2(h.Dialogs.Log[0].startsWith(QStringLiteral("error:")) && h.Dialogs.Log[0].contains(path),
             qPrintable(h.Dialogs.Log[0]));
  } else {
    QCOMPARE(h.Dialogs.Log, expectedLog);
  }
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->hasFocus(), input.Opened);
  QCOMPARE(h.Grid().CornerPaintCount() > paints, input.Repainted);
  QCOMPARE(QString::fromStdString(form.document().workspace().LastDllPath), input.Recorded ? path : QString());
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), input.Recorded ? path : QString());
  Palette expectedSlot = before.Palettes[0];
  for (qsizetype i = 0; i < input.SlotOne.size(); ++i) expectedSlot[static_cast<std::size_t>(i)] = input.SlotOne[i];
  QCOMPARE(h.Slot(1), expectedSlot);
  for (int n = 2; n <= SlotCount; ++n) QCOMPARE(h.Slot(n), before.Palettes[static_cast<std::size_t>(n - 1)]);
  QCOMPARE(form.document().workspace().ShownSlotCount, before.ShownSlotCount);
  for (auto* b : SlotButtons(form)) QVERIFY(b->isVisible());
  QCOMPARE(SnapshotDifference(filesBefore, Snapshot(h.Folder.path())), QString());

  // The window goes on working.
  form.openPalette(good);
  CheckKnownSizeRead(h, Harness::ReadFile(good));
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), good);
  if (input.NeedsNonRoot) QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void OpenFileTest::commandLineFileOpensAtFirstActivation_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("known-size dll") << "dll";
  QTest::newRow("searched dll, answered Yes") << "searched";
  QTest::newRow("JASC-PAL") << "pal";
}

void OpenFileTest::commandLineFileOpensAtFirstActivation() {
  QFETCH(QString, kind);
  Harness h;
  QString path;
  QByteArray bytes;
  if (kind == QLatin1String("dll")) {
    path = WriteKnownDll(h, QStringLiteral("start.dll"), 13);
  } else if (kind == QLatin1String("searched")) {
    bytes = JunkBytes(8000, 14);
    PutSignature(bytes, 1000);
    PutSignature(bytes, 6120);
    path = h.Path(QStringLiteral("searched.dll"));
    Harness::WriteFile(path, bytes);
    h.Dialogs.YesNoAnswers.push_back(true);
  } else {
    path = h.PalFile(QStringLiteral("start.pal"), {0x123456, 0xABCDEF});
  }
  MainWindow& form = h.Start(QStringList{path});

  QVERIFY(child<QLineEdit>(form, "commentEdit")->hasFocus());
  if (kind == QLatin1String("dll")) {
    CheckKnownSizeRead(h, Harness::ReadFile(path));
    QVERIFY(h.Dialogs.Log.isEmpty());
  } else if (kind == QLatin1String("searched")) {
    QCOMPARE(h.Dialogs.Log, QStringList{WrongSize(QStringLiteral("searched.dll"), 8000)});
    QCOMPARE(h.Slot(1), EntriesAt(bytes, 1000));
    QCOMPARE(h.Slot(2), EntriesAt(bytes, 6120));
    QCOMPARE(form.document().workspace().ShownSlotCount, 2);
    QVERIFY(SlotButtons(form)[1]->isVisible() && !SlotButtons(form)[2]->isVisible());
  } else {
    QCOMPARE(h.Slot(1)[0], 0x123456u);
    QCOMPARE(h.Slot(1)[1], 0xABCDEFu);
    QCOMPARE(form.document().workspace().ShownSlotCount, 9);
  }
  const bool isDll = kind != QLatin1String("pal");
  QCOMPARE(QString::fromStdString(form.document().workspace().LastDllPath), isDll ? path : QString());
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), isDll ? path : QString());
}

void OpenFileTest::commandLineIgnoresWhatIsNotAFile_data() {
  QTest::addColumn<QString>("argument");
  QTest::addColumn<QString>("said");  // in the status bar
  QTest::newRow("missing file") << "missing.dll"
                                << "Cannot open missing.dll: no such file";
  QTest::newRow("folder") << "folder"
                          << "Cannot open folder: it is a folder";
  QTest::newRow("folder named .pal") << "folder.pal"
                                     << "Cannot open folder.pal: it is a folder";
}

void OpenFileTest::commandLineIgnoresWhatIsNotAFile() {
  QFETCH(QString, argument);
  QFETCH(QString, said);
  Harness h;
  QDir(h.Folder.path()).mkdir(QStringLiteral("folder"));
  QDir(h.Folder.path()).mkdir(QStringLiteral("folder.pal"));
  MainWindow& form = h.Start(QStringList{h.Path(argument)});

  QVERIFY(h.Grid().hasFocus());
  QVERIFY(h.Dialogs.Log.isEmpty());
  QVERIFY(SameWorkspace(form.document().workspace(), Workspace{}));
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), QString());
  QCOMPARE(form.statusBarText(), said);
  QVERIFY(child<QLabel>(form, "statusFeedback")->isVisible());
  for (auto* b : SlotButtons(form)) QVERIFY(b->isVisible());
}

void OpenFileTest::commandLineFileWithoutPalettesIsSaid_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("said");  // what the status bar says
  QTest::newRow("dll without signature, searched")
      << "junk.dll" << JunkBytes(3000, 15) << "No palettes found in junk.dll";
  QTest::newRow("text no format reads") << "notes.txt" << QByteArray("shopping list\n")
                                        << "Cannot open notes.txt: it holds no palette in a format read here";
  QTest::newRow("PNG cut short") << "cut.png" << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16)
                                 << "Cannot open cut.png: it holds no palette in a format read here";
  QTest::newRow("unreadable") << "locked.pal" << QByteArray("JASC-PAL\r\n0100\r\n1\r\n1 2 3\r\n")
                              << "Cannot open locked.pal: Permission denied";
}

void OpenFileTest::commandLineFileWithoutPalettesIsSaid() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, said);
  Harness h;
  const QString path = h.Path(name);
  Harness::WriteFile(path, bytes);
  if (name == QLatin1String("locked.pal")) {
    if (RunningAsRoot()) QSKIP("running as root: file permissions do not stop reading");
    QFile::setPermissions(path, QFileDevice::WriteOwner);
  }
  h.Dialogs.YesNoAnswers.push_back(true);  // the search, where it is asked
  MainWindow& form = h.Start(QStringList{path});

  QCOMPARE(form.statusBarText(), said);
  QVERIFY(h.Dialogs.Log.filter(QStringLiteral("error:")).isEmpty());  // no box
  QCOMPARE(form.document().workspace().Palettes, PaletteSlots{});
  for (auto* b : SlotButtons(form)) QVERIFY(b->isVisible());
  // Later, the same failure through "Open file" has its box as ever.
  h.Dialogs.Log.clear();
  h.Dialogs.OpenAnswers.push_back(path);
  h.Dialogs.YesNoAnswers.push_back(true);
  QTest::mouseClick(child<QToolButton>(form, "openButton"), Qt::LeftButton);
  QCOMPARE(h.Dialogs.Log.filter(QStringLiteral("error:")).size(), name == QLatin1String("junk.dll") ? 0 : 1);
}

void OpenFileTest::commandLineFileOpensOnlyOnce() {
  Harness h;
  const QString start = h.PalFile(QStringLiteral("start.pal"), {0x0000FF});
  MainWindow& form = h.Start(QStringList{start});
  QCOMPARE(h.Slot(1)[0], 0x0000FFu);
  form.openPalette(h.PalFile(QStringLiteral("later.pal"), {0x00FF00}));
  QCOMPARE(h.Slot(1)[0], 0x00FF00u);

  QWidget other;
  other.resize(100, 100);
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  QTRY_VERIFY(!form.isActiveWindow());
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCoreApplication::processEvents();

  QCOMPARE(h.Slot(1)[0], 0x00FF00u);  // not read again
}

QTEST_MAIN(OpenFileTest)
#include "open_file_test.moc"
