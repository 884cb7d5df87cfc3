// The phone-screen preview in preview_ against the built-in picture: untouched until a palette
// DLL has been opened, then recoloured from the active slot at every repaint of the grid.

#include "editing_fixtures.h"

#include <QLabel>
#include <QPixmap>
#include <QUndoStack>

#include <functional>

using namespace swatchcraft;
using namespace swatchcraft::editing;

namespace {

struct Key {
  QRgb Colour;
  int Index;
};
// The seven key colours of the picture and the slot entries that replace them.
const Key Keys[] = {{qRgb(56, 20, 136), 239},   {qRgb(144, 120, 200), 233}, {qRgb(96, 40, 216), 237},
                    {qRgb(254, 255, 255), 255}, {qRgb(208, 184, 254), 229}, {qRgb(255, 255, 1), 244},
                    {qRgb(0, 0, 49), 214}};

PaletteEntry AsEntry(QRgb c) { return static_cast<PaletteEntry>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)); }
QRgb AsRgb(PaletteEntry e) { return qRgb(e & 0xFF, (e >> 8) & 0xFF, (e >> 16) & 0xFF); }

QImage Original() { return QImage(QStringLiteral(":/phone_screen.bmp")).convertToFormat(QImage::Format_RGB32); }
QImage Preview(const MainWindow& form) {
  return child<QLabel>(form, "preview")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture as the slot must show it: key pixels take their entry's colour, the rest stays.
QImage Expected(const Palette& slot) {
  QImage image = Original();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      for (const Key& k : Keys)
        if ((image.pixel(x, y) & 0xFFFFFF) == (k.Colour & 0xFFFFFF)) {
          image.setPixel(x, y, AsRgb(slot[static_cast<std::size_t>(k.Index)]));
          break;
        }
  return image;
}

int Differing(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

int PixelsOf(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

// Distinct colours with extra bytes for the seven key entries, plus a neighbour that is no key.
SlotEntries KeyEntries(PaletteEntry base) {
  SlotEntries e;
  PaletteEntry c = base;
  for (const Key& k : Keys) e[k.Index] = (c += 0x00132B47u) | 0xA5000000u;
  e[0xFE] = 0x00FFFFFE;  // the key colour of entry 255, sitting one entry off
  return e;
}

}  // namespace

class PreviewWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void unchangedUntilADllIsOpened();
  void recolouredFromTheActiveSlot();
  void keyColoursInTheirEntriesGiveThePictureBack();
  void recolouredEvenWithoutAPalette();
  void followsSlotSwitchesAndColourChanges();
  void repaintsThatChangeNothingShownKeepThePicture();
  void everyCommandThatChangesWhatItShowsRecolours();
};

void PreviewWindowTest::initTestCase() {
  const QImage original = Original();
  QCOMPARE(original.size(), QSize(176, 220));
  for (const Key& k : Keys) QVERIFY2(PixelsOf(original, k.Colour) > 0, qPrintable(QString::number(k.Index)));
}

void PreviewWindowTest::unchangedUntilADllIsOpened() {
  Harness h;
  MainWindow& form = h.Start();
  QCOMPARE(Preview(form), Original());
  std::vector<std::uint32_t> reds(256, 0x0000FF);
  OpenThroughDialog(h, h.PalFile(QStringLiteral("red.pal"), reds));
  QCOMPARE(h.Slot(1)[255], 0x000000FFu);
  QVERIFY(form.document().workspace().LastDllPath.empty());
  QCOMPARE(Preview(form), Original());
  // A colour change repaints, and the picture still stays as built in.
  h.ClickCell(15, 15);
  h.Dialogs.ColourAnswers.push_back(0x00FF00);
  QTest::mouseClick(child<QToolButton>(form, "colourButton"), Qt::LeftButton);
  QCOMPARE(h.Slot(1)[255], 0x0000FF00u);
  QCOMPARE(Preview(form), Original());
}

void PreviewWindowTest::recolouredFromTheActiveSlot() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {KeyEntries(0x00102030)});
  const QImage preview = Preview(form);
  QCOMPARE(preview, Expected(h.Slot(1)));
  // Every key pixel changed, nothing else did; the extra bytes show nowhere.
  int keyPixels = 0;
  for (const Key& k : Keys) keyPixels += PixelsOf(Original(), k.Colour);
  QCOMPARE(Differing(preview, Original()), keyPixels);
}

void PreviewWindowTest::keyColoursInTheirEntriesGiveThePictureBack() {
  Harness h;
  MainWindow& form = h.Start();
  SlotEntries identity;
  for (const Key& k : Keys) identity[k.Index] = AsEntry(k.Colour) | 0x7F000000u;
  OpenDll(h, {identity});
  QVERIFY(!form.document().workspace().LastDllPath.empty());
  QCOMPARE(Preview(form), Original());
}

void PreviewWindowTest::recolouredEvenWithoutAPalette() {
  Harness h;
  MainWindow& form = h.Start();
  Harness::WriteFile(h.Path(QStringLiteral("odd.dll")), QByteArray(100, '\x11'));
  h.Dialogs.YesNoAnswers.push_back(false);
  OpenThroughDialog(h, h.Path(QStringLiteral("odd.dll")));
  QVERIFY(!h.Dialogs.Log.filter(QStringLiteral("question:Wrong file size! Try find palette?\n")).isEmpty());
  QVERIFY(h.Slot(1) == Palette{});
  const QImage black = Preview(form);
  QCOMPARE(black, Expected(Palette{}));
  QCOMPARE(black.pixel(88, 55), qRgb(0, 0, 0));  // the separator line
  // A JASC-PAL file opened afterwards shows in the preview: a DLL has been opened in this run.
  std::vector<std::uint32_t> colours(256, 0x0000FF);
  OpenThroughDialog(h, h.PalFile(QStringLiteral("red.pal"), colours));
  QCOMPARE(Preview(form), Expected(h.Slot(1)));
  QCOMPARE(Preview(form).pixel(88, 55), qRgb(255, 0, 0));
}

void PreviewWindowTest::followsSlotSwitchesAndColourChanges() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {KeyEntries(0x00102030), KeyEntries(0x00605040)});
  QCOMPARE(Preview(form), Expected(h.Slot(1)));

  QTest::mouseClick(SlotButtons(form)[1], Qt::LeftButton);
  QCOMPARE(Preview(form), Expected(h.Slot(2)));
  QVERIFY(Preview(form) != Expected(h.Slot(1)));
  QTest::keyClick(&h.Grid(), Qt::Key_F1, Qt::ControlModifier);
  QCOMPARE(Preview(form), Expected(h.Slot(1)));

  // A new colour for entry 255 recolours exactly the pixels of the menu background.
  const QImage before = Preview(form);
  h.ClickCell(15, 15);
  h.Dialogs.ColourAnswers.push_back(0x0000FF);
  QTest::mouseDClick(&h.Grid(), Qt::LeftButton, {}, CellCentreOf(0xFF));
  QTest::mouseRelease(&h.Grid(), Qt::LeftButton, {}, CellCentreOf(0xFF));
  const QImage after = Preview(form);
  QCOMPARE(after, Expected(h.Slot(1)));
  QCOMPARE(Differing(before, after), PixelsOf(Original(), qRgb(254, 255, 255)));

  // A colour change outside the seven entries repaints but leaves the picture as it was.
  h.ClickCell(14, 15);
  const int paints = SettledCornerPaints(h);
  h.Dialogs.ColourAnswers.push_back(0x123456);
  QTest::mouseClick(child<QToolButton>(form, "colourButton"), Qt::LeftButton);
  QVERIFY(h.Grid().CornerPaintCount() > paints);
  QCOMPARE(Preview(form), after);
}

struct Step {
  const char* What;
  std::function<void(Harness&)> Act;
};

// Each step repaints cell (0, 0) and changes nothing the preview shows: the picture is not
// built again, and what is on show is still what a rebuild would give.
void PreviewWindowTest::repaintsThatChangeNothingShownKeepThePicture() {
  Harness h;
  MainWindow& form = h.Start();
  QCOMPARE(form.previewRebuildCount(), 1);  // the first paint
  OpenDll(h, {KeyEntries(0x00102030), KeyEntries(0x00102030)});
  QCOMPARE(form.previewRebuildCount(), 2);
  const Step steps[] = {
      {"full repaint", [](Harness& on) { on.Grid().RepaintAll(); }},
      {"click on cell (0, 0)", [](Harness& on) { on.ClickCell(0, 0); }},
      {"drag over cell (0, 0)", [](Harness& on) { Drag(on, 0x21, 0x00); }},
      {"select all", [](Harness& on) { QTest::keyClick(&on.Grid(), Qt::Key_A, Qt::ControlModifier); }},
      {"shift+arrow selection", [](Harness& on) { QTest::keyClick(&on.Grid(), Qt::Key_Right, Qt::ShiftModifier); }},
      {"the active slot's button again",
       [](Harness& on) { QTest::mouseClick(SlotButtons(*on.Form)[0], Qt::LeftButton); }},
      {"new colour for an entry outside the keys",
       [](Harness& on) {
         on.ClickCell(14, 15);
         on.Dialogs.ColourAnswers.push_back(0x123456);
         QTest::mouseClick(child<QToolButton>(*on.Form, "colourButton"), Qt::LeftButton);
       }},
      {"new colour equal to the key entry's own",
       [](Harness& on) {
         on.ClickCell(15, 15);
         on.Dialogs.ColourAnswers.push_back(on.Slot(1)[255] & 0xFFFFFF);
         QTest::mouseClick(child<QToolButton>(*on.Form, "colourButton"), Qt::LeftButton);
       }},
      {"focus to the comment box and back",
       [](Harness& on) {
         child<QLineEdit>(*on.Form, "commentEdit")->setFocus();
         on.Grid().setFocus();
         on.Grid().update();
       }},
  };
  for (const Step& step : steps) {
    const int paints = SettledCornerPaints(h);
    const int rebuilds = form.previewRebuildCount();
    step.Act(h);
    QCoreApplication::processEvents();
    QVERIFY2(h.Grid().CornerPaintCount() > paints, step.What);
    QVERIFY2(form.previewRebuildCount() == rebuilds, step.What);
    QVERIFY2(Preview(form) == Expected(h.Slot(form.document().activeSlot())), step.What);
  }
}

// Each step changes a key entry of the active slot, the active slot, or whether the picture is
// recoloured: the picture is built once more and shows the new state.
void PreviewWindowTest::everyCommandThatChangesWhatItShowsRecolours() {
  Harness h;
  MainWindow& form = h.Start();
  SlotEntries first = KeyEntries(0x00102030);
  first[0xD0] = 0x00FFFFFF;  // gradient ends around key entry 214 (0xD6)
  first[0xDF] = 0x00000010;
  first[0x10] = 0x00ABCDEF;  // copied onto key entry 229 (0xE5)
  auto pickColour = [](int index, std::uint32_t colour) {
    return [index, colour](Harness& on) {
      on.ClickCell(index % 16, index / 16);  // the double-click's first click
      on.Dialogs.ColourAnswers.push_back(colour);
      QTest::mouseDClick(&on.Grid(), Qt::LeftButton, {}, CellCentreOf(index));
      QTest::mouseRelease(&on.Grid(), Qt::LeftButton, {}, CellCentreOf(index));
    };
  };
  const Step steps[] = {
      {"opening a palette DLL",
       [&](Harness& on) {
         OpenDll(on, {first, KeyEntries(0x00605040)});
       }},
      {"colour dialog on entry 255", pickColour(0xFF, 0x0000FF)},
      {"colour dialog on entry 239", pickColour(0xEF, 0x00FF00)},
      {"undo", [](Harness& on) { on.Form->document().undoStack()->undo(); }},
      {"redo", [](Harness& on) { on.Form->document().undoStack()->redo(); }},
      {"gradient over entry 214",
       [](Harness& on) {
         Drag(on, 0xD0, 0xDF);
         QTest::keyClick(&on.Grid(), Qt::Key_G, Qt::ControlModifier);
       }},
      {"paste onto entry 229",
       [](Harness& on) {
         on.ClickCell(0, 1);
         QTest::keyClick(&on.Grid(), Qt::Key_C, Qt::ControlModifier);
         on.ClickCell(5, 14);
         QTest::keyClick(&on.Grid(), Qt::Key_V, Qt::ControlModifier);
       }},
      {"slot button 2", [](Harness& on) { QTest::mouseClick(SlotButtons(*on.Form)[1], Qt::LeftButton); }},
      {"Ctrl+F1", [](Harness& on) { QTest::keyClick(&on.Grid(), Qt::Key_F1, Qt::ControlModifier); }},
      {"a JASC-PAL file into the active slot",
       [](Harness& on) {
         OpenThroughDialog(on, on.PalFile(QStringLiteral("sea.pal"), std::vector<std::uint32_t>(256, 0x804020)));
       }},
  };
  for (const Step& step : steps) {
    const int rebuilds = form.previewRebuildCount();
    step.Act(h);
    QCoreApplication::processEvents();
    QVERIFY2(form.previewRebuildCount() == rebuilds + 1, step.What);
    QVERIFY2(Preview(form) == Expected(h.Slot(form.document().activeSlot())), step.What);
  }
}

QTEST_MAIN(PreviewWindowTest)
#include "preview_window_test.moc"
