// Palette files of every format through the real window and its dialogs: opening one of each
// (real files of other programs), saving one of each and reading it back, and files no reader
// takes.

#include "file_fixtures.h"

#include "comments/comments.h"
#include "palette_formats/palette_file.h"
#include "tests/support/corpus.h"
#include "tests/support/no_colour_files.h"

#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QUndoStack>

using namespace swatchcraft;
using namespace swatchcraft::filetest;

namespace {

const QString FixtureFolder = QString::fromStdString((testcorpus::Folder() / "formats").string());

// The core works on std::uint8_t, while QByteArray holds char; the conversion keeps the bit
// pattern of bytes above 127.
std::vector<std::uint8_t> Bytes(const QString& path) {
  const QByteArray b = Harness::ReadFile(path);
  return {b.begin(), b.end()};
}

// The slot as the core's reader leaves it: the window must put exactly this on the grid.
Palette AfterReading(const QString& path, Palette slot) {
  // The path goes along with the bytes because its extension decides how content that no format
  // recognises is read.
  const PaletteFileRead read = ReadPaletteFile(Bytes(path), path.toStdString());
  ApplyColours(read.Colours, slot);
  return slot;
}

// The order is a rule too: the save test takes a filter from this list and a format from
// PaletteFormats() by the same index, so the two must run alike.
const QString SaveFilters = QStringLiteral(
    "JASC-PAL files (*.pal *.psppalette);;GIMP palettes (*.gpl);;RIFF palettes (*.pal);;Adobe Color Tables (*.act);;"
    "Adobe Swatch Exchange files (*.ase);;Adobe Color Swatches (*.aco);;Paint.NET palettes (*.txt);;"
    "Hex lists (*.hex *.txt);;PNG palette strips (*.png)");

}  // namespace

class PaletteFormatsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void openOneFileOfEachFormat_data();
  void openOneFileOfEachFormat();
  void saveInEachFormatAndReadBack_data();
  void saveInEachFormatAndReadBack();
  void typedExtensionPicksTheFormat_data();
  void typedExtensionPicksTheFormat();
  void replacingAFileIsAskedFirst_data();
  void replacingAFileIsAskedFirst();
  void fileNoReaderTakesChangesNothing_data();
  void fileNoReaderTakesChangesNothing();
  void fileWithoutColoursChangesNothing_data();
  void fileWithoutColoursChangesNothing();
  void commandLineGimpPaletteOpens();
};

void PaletteFormatsWindowTest::openOneFileOfEachFormat_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("count");         // colours that reach the slot
  QTest::addColumn<QString>("feedback");  // what the status bar adds to the count read, if anything
  QTest::newRow("JASC-PAL after a byte-order mark") << "cpc_paintshoppro_atari-800xl-palette.psppalette" << 256 << "";
  QTest::newRow("GIMP") << "cpc_gimp_Default.gpl" << 23 << "";
  QTest::newRow("RIFF named .pal") << "cpc_riff_arne-v20-16.pal" << 16 << "";
  QTest::newRow("ACT") << "cpc_act_iconworkshop.act" << 48 << "";
  QTest::newRow("ASE, more than 256") << "cpc_ase_color-cubes.ase" << 256
                                      << "The file holds 329 colours: the first 256 were read.";
  QTest::newRow("ASE in CMYK") << "cpc_ase_ADG3-CMYK.ase" << 61 << "";
  QTest::newRow("ACO") << "cpc_aco_davis-colors-concrete-pigments.aco" << 59 << "";
  QTest::newRow("Paint.NET") << "cpc_paintnet_lospec500.txt" << 42 << "";
  QTest::newRow("hex list, more than 256")
      << "cpc_hex_behr.hex" << 256 << "The file holds 4696 colours: the first 256 were read.";
  QTest::newRow("PNG, indexed") << "cpc_image_sweetie-16-32x.png" << 16 << "";
  QTest::newRow("PNG, truecolour") << "cpc_image_sunnyswamp-1x.png" << 5 << "";
}

void PaletteFormatsWindowTest::openOneFileOfEachFormat() {
  QFETCH(QString, file);
  QFETCH(int, count);
  QFETCH(QString, feedback);
  if (!QDir(FixtureFolder).exists()) QSKIP(testcorpus::SkipNote(FixtureFolder.toStdString()).c_str());
  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h, 70);  // every entry with an extra byte
  form.showSlot(4);
  const Workspace before = form.document().workspace();
  const QString path = FixtureFolder + QLatin1Char('/') + file;
  const int steps = form.document().undoStack()->count();
  h.Dialogs.Log.clear();
  h.Dialogs.OpenAnswers.push_back(path);
  h.Grid().setFocus();
  const int paints = h.Grid().CornerPaintCount();

  QTest::keyClick(&h.Grid(), Qt::Key_O, Qt::ControlModifier);

  QCOMPARE(h.Dialogs.Log.size(), 1);  // the open dialog, no question, no error
  QCOMPARE(h.Slot(4), AfterReading(path, before.Palettes[3]));
  for (int i = 0; i < PaletteSize; ++i) {
    const PaletteEntry was = before.Palettes[3][static_cast<std::size_t>(i)],
                       now = h.Slot(4)[static_cast<std::size_t>(i)];
    if (i >= count)
      QCOMPARE(now, was);  // not reached: as it was
    else if (!file.endsWith(QLatin1String(".psppalette")))
      QCOMPARE(now >> 24, was >> 24);  // the extra byte kept
  }
  for (int n : {1, 2, 3, 5, 6, 7, 8, 9}) QCOMPARE(h.Slot(n), before.Palettes[static_cast<std::size_t>(n - 1)]);
  QCOMPARE(form.document().workspace().Comments, before.Comments);
  QCOMPARE(form.document().workspace().LastDllPath, before.LastDllPath);
  const QString read = QStringLiteral("Read %1 colours from %2 into slot 4").arg(count).arg(file);
  QCOMPARE(form.statusBarText(), feedback.isEmpty() ? read : read + QStringLiteral(". ") + feedback);
  QCOMPARE(child<QLabel>(form, "statusPath")->text(), QString());  // under it, the path as before: none
  QVERIFY(h.Grid().CornerPaintCount() > paints);

  // One undo step, and undo gives the slot back.
  QCOMPARE(form.document().undoStack()->count(), steps + 1);
  QCOMPARE(form.document().undoStack()->undoText(), QStringLiteral("Open palette file"));
  form.document().undoStack()->undo();
  QCOMPARE(h.Slot(4), before.Palettes[3]);
}

void PaletteFormatsWindowTest::saveInEachFormatAndReadBack_data() {
  QTest::addColumn<int>("index");  // of the filter chosen
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("written");  // the file that appears
  QTest::newRow("JASC-PAL") << 0 << "out"
                            << "out.pal";
  QTest::newRow("GIMP") << 1 << "out"
                        << "out.gpl";
  QTest::newRow("RIFF") << 2 << "out"
                        << "out.pal";
  QTest::newRow("ACT") << 3 << "out"
                       << "out.act";
  QTest::newRow("ASE") << 4 << "out"
                       << "out.ase";
  QTest::newRow("ACO") << 5 << "out"
                       << "out.aco";
  QTest::newRow("Paint.NET") << 6 << "out"
                             << "out.txt";
  QTest::newRow("hex list") << 7 << "out"
                            << "out.hex";
  QTest::newRow("PNG") << 8 << "out"
                       << "out.png";
  QTest::newRow("GIMP, own extension kept") << 1 << "sea.palette"
                                            << "sea.palette";
}

void PaletteFormatsWindowTest::saveInEachFormatAndReadBack() {
  QFETCH(int, index);
  QFETCH(QString, typed);
  QFETCH(QString, written);
  Harness h;
  const QString ini = h.Path(QStringLiteral("swatchcraft.ini"));
  Harness::WriteFile(ini, "[Comments]\n00=night sky\nFF=foam\n");
  MainWindow& form = h.Start({}, ini);
  FillAllSlots(h, 90);
  form.showSlot(2);
  const QString filter = SaveFilters.split(QStringLiteral(";;"))[index];
  h.Dialogs.Log.clear();
  h.Dialogs.SaveAnswers.push_back(h.Path(typed));
  h.Dialogs.SaveFilterAnswers.push_back(filter);

  QTest::mouseClick(child<QToolButton>(form, "savePaletteFileButton"), Qt::LeftButton);

  QCOMPARE(h.Dialogs.Log, QStringList{QStringLiteral("save:") + SaveFilters + QLatin1Char(':')});
  QCOMPARE(h.Dialogs.LastSaveRequest->SelectedFilter, SaveFilters.section(QStringLiteral(";;"), 0, 0));
  const PaletteFormat format = PaletteFormats()[static_cast<std::size_t>(index)].Format;
  const std::vector<std::uint8_t> expected =
      WritePaletteFile(format, h.Slot(2), LoadComments("[Comments]\n00=night sky\nFF=foam\n"),
                       QFileInfo(written).completeBaseName().toStdString());
  QCOMPARE(Bytes(h.Path(written)), expected);
  for (std::size_t i = 0; i < PaletteSize; ++i)  // what the file holds counts as saved
    QCOMPARE(form.document().workspace().Saved[1][i] & 0xFFFFFFu, h.Slot(2)[i] & 0xFFFFFFu);

  // Read back into another slot: the same colours, the extra bytes of that slot kept.
  form.showSlot(6);
  const Palette other = h.Slot(6);
  h.Dialogs.OpenAnswers.push_back(h.Path(written));
  QTest::mouseClick(child<QToolButton>(form, "openButton"), Qt::LeftButton);
  for (std::size_t i = 0; i < other.size(); ++i)
    QCOMPARE(h.Slot(6)[i],
             (h.Slot(2)[i] & 0xFFFFFFu) | (format == PaletteFormat::JascPal ? 0 : other[i] & 0xFF000000u));
}

void PaletteFormatsWindowTest::typedExtensionPicksTheFormat_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("filter");  // index into SaveFilters
  QTest::addColumn<QString>("written");
  QTest::addColumn<int>("format");  // index into PaletteFormats()
  QTest::newRow(".gpl, JASC-PAL filter") << "typed_name.gpl" << 0 << "typed_name.gpl" << 1;
  QTest::newRow(".act, GIMP filter") << "a.act" << 1 << "a.act" << 3;
  QTest::newRow(".PNG in capitals") << "a.PNG" << 0 << "a.PNG" << 8;
  QTest::newRow(".txt, Paint.NET by default") << "a.txt" << 0 << "a.txt" << 6;
  QTest::newRow(".txt, hex list filter") << "a.txt" << 7 << "a.txt" << 7;
  QTest::newRow(".pal, RIFF filter") << "a.pal" << 2 << "a.pal" << 2;
  QTest::newRow(".pal, GIMP filter: JASC-PAL") << "a.pal" << 1 << "a.pal" << 0;
  QTest::newRow(".psppalette, ACO filter") << "a.psppalette" << 5 << "a.psppalette" << 0;
  QTest::newRow("no extension: the filter's") << "a" << 4 << "a.ase" << 4;
  QTest::newRow("other extension: the filter's") << "a.bak" << 1 << "a.bak" << 1;
}

void PaletteFormatsWindowTest::typedExtensionPicksTheFormat() {
  QFETCH(QString, typed);
  QFETCH(int, filter);
  QFETCH(QString, written);
  QFETCH(int, format);
  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h, 91);
  // An existing file of another format is replaced after a Yes.
  Harness::WriteFile(h.Path(written), "GIMP Palette\nName: old\n0 0 0\n");
  h.Dialogs.Log.clear();
  h.Dialogs.SaveAnswers.push_back(h.Path(typed));
  h.Dialogs.SaveFilterAnswers.push_back(SaveFilters.split(QStringLiteral(";;"))[filter]);
  h.Dialogs.YesNoAnswers.push_back(true);

  QTest::mouseClick(child<QToolButton>(form, "savePaletteFileButton"), Qt::LeftButton);

  QCOMPARE(h.Dialogs.Log.size(), 2);  // the dialog, then the question about the file the name became
  QVERIFY2(h.Dialogs.Log[1].contains(written + QStringLiteral(" already exists")), qPrintable(h.Dialogs.Log[1]));
  const PaletteFormat expected = PaletteFormats()[static_cast<std::size_t>(format)].Format;
  QCOMPARE(Bytes(h.Path(written)), WritePaletteFile(expected, h.Slot(1), form.document().workspace().Comments,
                                                    QFileInfo(written).completeBaseName().toStdString()));
  QCOMPARE(form.statusBarText(), QStringLiteral("Saved slot 1 to ") + written);
}

void PaletteFormatsWindowTest::replacingAFileIsAskedFirst_data() {
  QTest::addColumn<QString>("existing");  // empty: none
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("filter");
  QTest::addColumn<bool>("yes");
  QTest::addColumn<bool>("replaced");
  QTest::newRow("new name: no question") << ""
                                         << "new.gpl" << 1 << false << true;
  QTest::newRow("same name, No") << "slot2.gpl"
                                 << "slot2.gpl" << 1 << false << false;
  QTest::newRow("same name, Yes") << "slot2.gpl"
                                  << "slot2.gpl" << 1 << true << true;
  QTest::newRow("name without extension becomes the file, No") << "slot2.gpl"
                                                               << "slot2" << 1 << false << false;
  QTest::newRow("other letter case is another file") << "SLOT2.GPL"
                                                     << "slot2.gpl" << 1 << false << true;
}

void PaletteFormatsWindowTest::replacingAFileIsAskedFirst() {
  QFETCH(QString, existing);
  QFETCH(QString, typed);
  QFETCH(int, filter);
  QFETCH(bool, yes);
  QFETCH(bool, replaced);
  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h, 17);
  const QByteArray old = "GIMP Palette\nName: slot 2\n1 2 3\n";
  if (!existing.isEmpty()) Harness::WriteFile(h.Path(existing), old);
  const QString target = h.Path(QFileInfo(typed).suffix().isEmpty() ? typed + QStringLiteral(".gpl") : typed);
  h.Dialogs.Log.clear();
  h.Dialogs.SaveAnswers.push_back(h.Path(typed));
  h.Dialogs.SaveFilterAnswers.push_back(SaveFilters.split(QStringLiteral(";;"))[filter]);
  h.Dialogs.YesNoAnswers.push_back(yes);

  QTest::mouseClick(child<QToolButton>(form, "savePaletteFileButton"), Qt::LeftButton);

  const bool asked = existing == QFileInfo(target).fileName();
  QCOMPARE(h.Dialogs.Log.size(), asked ? 2 : 1);
  if (asked)
    QCOMPARE(h.Dialogs.Log[1], QStringLiteral("question:%1 already exists.\nDo you want to replace it? [No]")
                                   .arg(QFileInfo(target).fileName()));
  QCOMPARE(Harness::ReadFile(target) != old, replaced);
  if (!existing.isEmpty() && existing != QFileInfo(target).fileName())
    QCOMPARE(Harness::ReadFile(h.Path(existing)), old);
  QCOMPARE(form.statusBarText().startsWith(QStringLiteral("Saved slot 1")), replaced);
}

void PaletteFormatsWindowTest::fileNoReaderTakesChangesNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("message");  // the error box after 'Cannot read "PATH"'
  QTest::newRow("junk named .gpl")
      << "junk.gpl" << QByteArray("nothing here\n")
      << ": its content is none of the palette formats read here (JASC-PAL file, GIMP palette, "
         "RIFF palette, Adobe Color Table, Adobe Swatch Exchange file, Adobe Color Swatch file, "
         "Paint.NET palette, hex list, PNG image), and read as a GIMP palette by its extension, "
         "the first line is not \"GIMP Palette\".";
  QTest::newRow("cut PNG named .pal") << "cut.pal" << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16)
                                      << " as a PNG image: chunk 1 (at byte 8) runs past the end of the file.";
  QTest::newRow("GIMP with a broken line")
      << "broken.gpl" << QByteArray("GIMP Palette\n1 2 3\nR G B\n")
      << " as a GIMP palette: line 3 is neither a colour (R G B [name]) nor a comment.";
}

void PaletteFormatsWindowTest::fileNoReaderTakesChangesNothing() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, message);
  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h, 110);
  const Workspace before = form.document().workspace();
  const int steps = form.document().undoStack()->count();
  const QString path = h.Path(name);
  Harness::WriteFile(path, bytes);
  h.Dialogs.Log.clear();
  h.Dialogs.OpenAnswers.push_back(path);
  const int paints = h.Grid().CornerPaintCount();

  QTest::mouseClick(child<QToolButton>(form, "openButton"), Qt::LeftButton);

  QCOMPARE(h.Dialogs.Log.size(), 2);
  QCOMPARE(h.Dialogs.Log[1], QStringLiteral("error:Cannot read \"%1\"").arg(path) + message);
  QVERIFY(SameWorkspace(form.document().workspace(), before));
  QCOMPARE(form.document().undoStack()->count(), steps);
  QCOMPARE(h.Grid().CornerPaintCount(), paints);
}

void PaletteFormatsWindowTest::fileWithoutColoursChangesNothing_data() {
  QTest::addColumn<int>("file");
  const auto files = testfiles::NoColourFiles();
  for (std::size_t k = 0; k < files.size(); ++k) QTest::newRow(files[k].What) << static_cast<int>(k);
}

// A palette file that holds no colour is no palette: one error box naming it, nothing changes,
// no undo step, as for a file no reader takes.
void PaletteFormatsWindowTest::fileWithoutColoursChangesNothing() {
  QFETCH(int, file);
  const testfiles::NoColourFile c = testfiles::NoColourFiles()[static_cast<std::size_t>(file)];
  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h, 120);
  const Workspace before = form.document().workspace();
  const int steps = form.document().undoStack()->count();
  const QString path = h.Path(QString::fromUtf8(c.Name));
  Harness::WriteFile(path, AsQBytes(c.Bytes));
  h.Dialogs.Log.clear();
  h.Dialogs.OpenAnswers.push_back(path);

  QTest::mouseClick(child<QToolButton>(form, "openButton"), Qt::LeftButton);

  QCOMPARE(h.Dialogs.Log.size(), 2);
  QCOMPARE(h.Dialogs.Log[1],
           QStringLiteral("error:") + QString::fromStdString(testfiles::NoColourMessage(path.toStdString(), c)));
  QVERIFY(SameWorkspace(form.document().workspace(), before));
  QCOMPARE(form.document().undoStack()->count(), steps);
  QVERIFY(!form.statusBarText().contains(QStringLiteral("Read 0 colours")));
}

void PaletteFormatsWindowTest::commandLineGimpPaletteOpens() {
  Harness h;
  const QString path = h.Path(QStringLiteral("start.pal"));  // a GIMP palette under a JASC-PAL name
  Harness::WriteFile(path, "GIMP Palette\nName: start\n 18  52  86\tfirst\n171 205 239 second\n");
  MainWindow& form = h.Start(QStringList{path});
  QCOMPARE(h.Slot(1)[0], 0x563412u);
  QCOMPARE(h.Slot(1)[1], 0xEFCDABu);
  QCOMPARE(h.Slot(1)[2], 0u);
  QCOMPARE(form.document().workspace().Comments[0], std::string());  // names in a file are not comments
}

// Supplies main with the application object the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(PaletteFormatsWindowTest)
#include "palette_formats_window_test.moc"
