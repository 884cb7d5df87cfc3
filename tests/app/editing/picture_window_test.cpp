// "Palette from picture" on the real window: the grid's menu item and Ctrl+Shift+P, the open
// dialog (image formats, the folder last used for pictures), the selection rules, one undo
// step and the status bar.

#include "editing_fixtures.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QUndoStack>

#include <cmath>
#include <set>

using namespace swatchcraft;
using namespace swatchcraft::editing;

namespace {

const Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Extra bytes everywhere, so that the written entries' 0 and the kept entries show.
SlotEntries Tagged() {
  SlotEntries entries;
  for (int n = 0; n < PaletteSize; ++n) entries[n] = 0xA5000000u | static_cast<PaletteEntry>(n * 0x010101);
  return entries;
}

Palette KnownSizePalette(const SlotEntries& entries) {
  Palette palette{};
  for (const auto& [index, entry] : entries) palette[static_cast<std::size_t>(index)] = entry;
  return palette;
}

PaletteEntry Entry(int r, int g, int b) {
  return static_cast<PaletteEntry>(r) | static_cast<PaletteEntry>(g) << 8 | static_cast<PaletteEntry>(b) << 16;
}

// White, grey, dark red and black; a half-transparent blue that does not count.
QString FourColours(Harness& h, const QString& folder = {}) {
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(qRgba(0, 0, 255, 100));
  image.setPixel(0, 0, qRgb(255, 255, 255));
  image.setPixel(1, 0, qRgb(128, 128, 128));
  image.setPixel(2, 0, qRgb(120, 0, 0));
  image.setPixel(0, 1, qRgb(0, 0, 0));
  const QString dir = folder.isEmpty() ? h.Folder.path() : folder;
  QDir().mkpath(dir);
  const QString path = QDir(dir).filePath(QStringLiteral("four.png"));
  if (!image.save(path)) qFatal("cannot save picture");
  return path;
}
const std::vector<PaletteEntry> FourDarkToLight{Entry(0, 0, 0), Entry(120, 0, 0), Entry(128, 128, 128),
                                                Entry(255, 255, 255)};

// 4096 colours: more than any selection takes.
QString Gradient(Harness& h) {
  QImage image(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, 255 - x * 2));
  const QString path = h.Path(QStringLiteral("gradient.jpg.png"));
  if (!image.save(path, "png")) qFatal("cannot save picture");
  return path;
}

// The picture is read off the window's thread: wait until its result is in.
void WaitForPicture(Harness& h) {
  QTRY_VERIFY_WITH_TIMEOUT(!h.Form->findChild<QObject*>(QStringLiteral("pictureReading")), 60000);
}

void PressCtrlShiftP(Harness& h) {
  h.Grid().setFocus();
  QTest::keyClick(&h.Grid(), Qt::Key_P, CtrlShift);
  WaitForPicture(h);
}

double Lightness(PaletteEntry c) {
  // Enough of OKLab to check the order: L from the cube roots of the LMS responses.
  auto lin = [](int v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  const double r = lin(c & 0xFF), g = lin((c >> 8) & 0xFF), b = lin((c >> 16) & 0xFF);
  return 0.2104542553 * std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b) +
         0.7936177850 * std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b) -
         0.0040720468 * std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
}

}  // namespace

class PictureWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void menuItemAndKey();
  void fewColoursGoIntoTheSelectionAsOneStep();
  void aRunTakesAsManyColoursAsItHasCells();
  void aSingleCellTakesTheWholeSlot();
  void dialogListsPicturesAndStartsWhereTheLastOneWas();
  void unreadablePictureChangesNothing();
  void cancelLeavesEverythingAsItWas();
  void signatureIsKeptWhereThePatchNeedsIt_data();
  void signatureIsKeptWhereThePatchNeedsIt();
};

void PictureWindowTest::menuItemAndKey() {
  Harness h;
  MainWindow& form = h.Start();
  QAction* item = child<QMenu>(form, "gridMenu")->findChild<QAction*>(QStringLiteral("paletteFromPictureAction"));
  QVERIFY(item);
  QVERIFY(child<QMenu>(form, "gridMenu")->actions().contains(item));
  QCOMPARE(item->text(), QStringLiteral("Palette from picture\u2026"));
  QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  // The menu item runs the command: the dialog is asked for (and cancelled here).
  item->trigger();
  QCOMPARE(h.Dialogs.Log.size(), 1);
  QVERIFY(h.Dialogs.Log.front().startsWith(QStringLiteral("open:Pictures (")));
  QCOMPARE(h.Dialogs.LastOpenRequest->Title, QStringLiteral("Palette from picture"));
  QCOMPARE(form.document().undoStack()->count(), 0);
}

void PictureWindowTest::fewColoursGoIntoTheSelectionAsOneStep() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Tagged()});
  const Palette before = h.Slot(1);
  const int stepsBefore = form.document().undoStack()->count();
  Drag(h, 0x20, 0x2F);
  h.Dialogs.OpenAnswers.push_back(FourColours(h));
  // From the menu: the keys' Shift release would move the selection, as it does after any key.
  child<QMenu>(form, "gridMenu")->findChild<QAction*>(QStringLiteral("paletteFromPictureAction"))->trigger();
  WaitForPicture(h);

  for (int k = 0; k < 4; ++k)
    QCOMPARE(h.Slot(1)[static_cast<std::size_t>(0x20 + k)], FourDarkToLight[static_cast<std::size_t>(k)]);
  for (int n = 0; n < PaletteSize; ++n)
    if (n < 0x20 || n > 0x23) QCOMPARE(h.Slot(1)[static_cast<std::size_t>(n)], before[static_cast<std::size_t>(n)]);
  QCOMPARE(form.statusBarText(), QStringLiteral("Took 4 colours from four.png (it has only 4 distinct colours)"));
  QCOMPARE(form.document().undoStack()->count(), stepsBefore + 1);
  QCOMPARE(form.document().undoStack()->undoText(), QStringLiteral("Palette from picture"));
  QCOMPARE(form.document().workspace().Sel, Run(0x20, 0x2F));
  form.document().undoStack()->undo();
  QCOMPARE(h.Slot(1), before);  // the extra bytes too
  form.document().undoStack()->redo();
  QCOMPARE(h.Slot(1)[0x21], FourDarkToLight[1]);
}

void PictureWindowTest::aRunTakesAsManyColoursAsItHasCells() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Tagged()});
  const Palette before = h.Slot(1);
  Drag(h, 0x35, 0x44);  // 16 cells
  h.Dialogs.OpenAnswers.push_back(Gradient(h));
  PressCtrlShiftP(h);
  QCOMPARE(form.statusBarText(), QStringLiteral("Took 16 colours from gradient.jpg.png"));
  std::set<PaletteEntry> distinct;
  for (int k = 0x35; k <= 0x44; ++k) {
    const PaletteEntry e = h.Slot(1)[static_cast<std::size_t>(k)];
    QCOMPARE(e >> 24, 0u);
    distinct.insert(e);
    if (k > 0x35) QVERIFY(Lightness(h.Slot(1)[static_cast<std::size_t>(k - 1)]) <= Lightness(e));
  }
  QCOMPARE(distinct.size(), std::size_t{16});
  QCOMPARE(h.Slot(1)[0x34], before[0x34]);
  QCOMPARE(h.Slot(1)[0x45], before[0x45]);
}

void PictureWindowTest::aSingleCellTakesTheWholeSlot() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Tagged()});
  form.showSlot(2);  // the active slot, not slot 1
  h.ClickCell(5, 7);
  h.Dialogs.OpenAnswers.push_back(Gradient(h));
  h.Dialogs.OptionAnswers.push_back(false);  // entries 00 and 01 not kept
  PressCtrlShiftP(h);
  QCOMPARE(form.statusBarText(), QStringLiteral("Took 256 colours from gradient.jpg.png"));
  const std::set<PaletteEntry> distinct(h.Slot(2).begin(), h.Slot(2).end());
  QCOMPARE(distinct.size(), std::size_t{256});
  QCOMPARE(h.Slot(1), KnownSizePalette(Tagged()));

  // The four-colour picture on a single cell: entries 0 to 3, the rest kept.
  Harness g;
  MainWindow& other = g.Start();
  OpenDll(g, {Tagged()});
  g.ClickCell(9, 9);
  g.Dialogs.OpenAnswers.push_back(FourColours(g));
  PressCtrlShiftP(g);
  for (int k = 0; k < 4; ++k)
    QCOMPARE(g.Slot(1)[static_cast<std::size_t>(k)], FourDarkToLight[static_cast<std::size_t>(k)]);
  QCOMPARE(g.Slot(1)[4], KnownSizePalette(Tagged())[4]);
  QCOMPARE(other.statusBarText(), QStringLiteral("Took 4 colours from four.png (it has only 4 distinct colours)"));
}

void PictureWindowTest::signatureIsKeptWhereThePatchNeedsIt_data() {
  // "known": a 21256-byte DLL; "searched": one of another size; "pal": a palette file.
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("slot");
  QTest::addColumn<int>("from");  // the selection; from == to: one cell, the whole slot
  QTest::addColumn<int>("to");
  QTest::addColumn<QString>("option");  // the tick box's text; empty: none offered
  QTest::addColumn<bool>("ticked");     // as preset
  QTest::addColumn<bool>("untick");     // the user takes the tick away
  const QString keepFor = QStringLiteral(
      "Keep entries 00 and 01: they are the palette signature that finds slot %1 in %2 when it is patched");
  const QString keep = QStringLiteral("Keep entries 00 and 01 (the palette signature)");
  QTest::newRow("slot 2 of a known-size file")
      << "known" << 2 << 0x57 << 0x57 << keepFor.arg(2).arg("pal.dll") << true << false;
  QTest::newRow("ticked, then unticked") << "known" << 2 << 0x57 << 0x57 << keepFor.arg(2).arg("pal.dll") << true
                                         << true;
  QTest::newRow("slot 1 of a known-size file: found by its offset")
      << "known" << 1 << 0x57 << 0x57 << keep << false << false;
  QTest::newRow("slot 1 of a searched file")
      << "searched" << 1 << 0x57 << 0x57 << keepFor.arg(1).arg("searched.dll") << true << false;
  QTest::newRow("a run over 00 and 01") << "known" << 3 << 0x00 << 0x0F << keepFor.arg(3).arg("pal.dll") << true
                                        << false;
  QTest::newRow("a run from 01") << "known" << 3 << 0x01 << 0x0F << keepFor.arg(3).arg("pal.dll") << true << false;
  QTest::newRow("a run after them: no box") << "known" << 2 << 0x10 << 0x1F << "" << false << false;
  QTest::newRow("no palette DLL held") << "pal" << 1 << 0x57 << 0x57 << keep << false << false;
}

void PictureWindowTest::signatureIsKeptWhereThePatchNeedsIt() {
  QFETCH(QString, file);
  QFETCH(int, slot);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(QString, option);
  QFETCH(bool, ticked);
  QFETCH(bool, untick);
  Harness h;
  MainWindow& form = h.Start();
  if (file == QLatin1String("known")) {
    OpenDll(h, {Tagged(), Tagged(), Tagged()});
  } else if (file == QLatin1String("searched")) {
    Harness::WriteFile(h.Path(QStringLiteral("searched.dll")),
                       AsQBytes(testdll::DllBytes::Junk(30000, 7).Signatures(3, 1000).Get()));
    h.Dialogs.YesNoAnswers.push_back(true);
    OpenThroughDialog(h, h.Path(QStringLiteral("searched.dll")));
  } else {
    OpenThroughDialog(h, h.PalFile(QStringLiteral("colours.pal"), {0x000000, 0xCCFFFF, 0x123456}));
  }
  form.showSlot(slot);
  Drag(h, from, to);
  const Palette before = h.Slot(slot);
  h.Dialogs.OpenAnswers.push_back(Gradient(h));
  if (untick) h.Dialogs.OptionAnswers.push_back(false);
  PressCtrlShiftP(h);

  const auto& request = h.Dialogs.LastOpenRequest;
  QVERIFY(request);
  QCOMPARE(request->Option ? request->Option->Text : QString(), option);
  if (request->Option) QCOMPARE(request->Option->Checked, ticked);
  const bool kept = ticked && !untick;
  const int first = from == to ? 0 : from, last = from == to ? 0xFF : to;
  for (int n = 0; n < PaletteSize; ++n) {
    const auto k = static_cast<std::size_t>(n);
    const bool written = n >= first && n <= last && !(kept && n < 2);
    QVERIFY2((h.Slot(slot)[k] == before[k]) != written, qPrintable(QString::number(n, 16)));
  }
  if (kept)
    QCOMPARE(
        form.statusBarText(),
        QStringLiteral("Took %1 colours from gradient.jpg.png into 02\u2013%2, keeping the palette signature in 00 "
                       "and 01")
            .arg(last - 1)
            .arg(QString::number(last, 16).toUpper().rightJustified(2, QLatin1Char('0'))));
}

void PictureWindowTest::dialogListsPicturesAndStartsWhereTheLastOneWas() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Tagged()});
  // No picture chosen yet: the palette files' folder, here none known beyond the DLL's.
  h.Dialogs.OpenAnswers.push_back(FourColours(h, h.Path(QStringLiteral("pictures"))));
  PressCtrlShiftP(h);
  const QString filter = h.Dialogs.LastOpenRequest->Filter;
  for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif", "*.webp", "*.tiff"})
    QVERIFY2(filter.section(QStringLiteral(";;"), 0, 0).contains(QLatin1String(pattern)), pattern);
  QVERIFY(filter.endsWith(QStringLiteral(";;All files (*)")));
  h.Dialogs.OpenAnswers.push_back(std::nullopt);
  PressCtrlShiftP(h);
  QCOMPARE(QDir(h.Dialogs.LastOpenRequest->Folder), QDir(h.Path(QStringLiteral("pictures"))));
  // The palette DLL dialog keeps its own folder.
  h.Dialogs.OpenAnswers.push_back(std::nullopt);
  QTest::mouseClick(child<QToolButton>(form, "openButton"), Qt::LeftButton);
  QCOMPARE(QDir(h.Dialogs.LastOpenRequest->Folder), QDir(h.Folder.path()));
}

void PictureWindowTest::unreadablePictureChangesNothing() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Tagged()});
  const Palette before = h.Slot(1);
  const int steps = form.document().undoStack()->count();
  Harness::WriteFile(h.Path(QStringLiteral("notes.png")), "not a picture");
  QImage clear(4, 4, QImage::Format_ARGB32);
  clear.fill(qRgba(10, 200, 10, 127));
  QVERIFY(clear.save(h.Path(QStringLiteral("clear.png"))));
  const struct {
    const char* Name;
    const char* Part;
  } cases[] = {
      {"notes.png", "is not a picture in a format"}, {"clear.png", "no opaque pixel"}, {"missing.png", "missing.png"}};
  for (const auto& c : cases) {
    h.Dialogs.Log.clear();
    h.Dialogs.OpenAnswers.push_back(h.Path(QLatin1String(c.Name)));
    PressCtrlShiftP(h);
    QCOMPARE(h.Dialogs.Log.size(), 2);
    QVERIFY2(h.Dialogs.Log[1].startsWith(QStringLiteral("error:")), qPrintable(h.Dialogs.Log[1]));
    QVERIFY2(h.Dialogs.Log[1].contains(QLatin1String(c.Name)), qPrintable(h.Dialogs.Log[1]));
    QVERIFY2(h.Dialogs.Log[1].contains(QLatin1String(c.Part)), qPrintable(h.Dialogs.Log[1]));
  }
  QCOMPARE(h.Slot(1), before);
  QCOMPARE(form.document().undoStack()->count(), steps);
}

void PictureWindowTest::cancelLeavesEverythingAsItWas() {
  // The reading runs on its own thread; its result comes back through the window's event loop,
  // so a Cancel given before that loop runs again always comes first, however fast the reading.
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Tagged()});
  const Palette before = h.Slot(1);
  const int steps = form.document().undoStack()->count();
  const QString status = form.statusBarText();
  Drag(h, 0x10, 0x1F);
  QAction* item = child<QMenu>(form, "gridMenu")->findChild<QAction*>(QStringLiteral("paletteFromPictureAction"));
  h.Dialogs.OpenAnswers.push_back(Gradient(h));
  const qsizetype dialogsBefore = h.Dialogs.Log.size();
  item->trigger();
  auto* progress = form.findChild<QProgressDialog*>(QStringLiteral("pictureProgress"));
  QVERIFY(progress);
  QCOMPARE(progress->labelText(), QStringLiteral("Reading gradient.jpg.png\u2026"));
  QCOMPARE(progress->windowModality(), Qt::WindowModal);
  const QPointer<QObject> reading = form.findChild<QObject*>(QStringLiteral("pictureReading"));
  QVERIFY(reading);
  QPushButton* cancel = progress->findChild<QPushButton*>();
  QVERIFY(cancel);
  QCOMPARE(cancel->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
  cancel->click();
  // A new picture may be chosen at once, while the abandoned reading ends unseen: once its
  // thread is done it goes, its result dropped.
  QVERIFY(!form.findChild<QObject*>(QStringLiteral("pictureReading")));
  QTRY_VERIFY_WITH_TIMEOUT(reading.isNull(), 60000);
  QVERIFY(!form.findChild<QProgressDialog*>(QStringLiteral("pictureProgress")));
  QCOMPARE(h.Slot(1), before);
  QCOMPARE(form.document().undoStack()->count(), steps);
  QCOMPARE(h.Dialogs.Log.size(), dialogsBefore + 1);  // the open dialog only: no message
  // The next picture goes in as usual.
  h.Dialogs.OpenAnswers.push_back(FourColours(h));
  item->trigger();
  WaitForPicture(h);
  QCOMPARE(h.Slot(1)[0x10], FourDarkToLight[0]);
  QCOMPARE(form.document().undoStack()->count(), steps + 1);
  QVERIFY(form.statusBarText() != status);
}

QTEST_MAIN(PictureWindowTest)
#include "picture_window_test.moc"
