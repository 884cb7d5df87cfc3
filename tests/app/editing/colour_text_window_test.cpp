// Colours as text through the real clipboard, the hue and OKLab gradients from the grid, and
// picking an entry by clicking the phone screen.

#include "editing_fixtures.h"

#include "app/colour_panel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolTip>
#include <QUndoStack>

using namespace swatchcraft;
using namespace swatchcraft::editing;

namespace {

// Extra bytes everywhere, so keeping or clearing them shows.
const SlotEntries Entries{
    {0x10, 0x110000FF}, {0x11, 0x2200FF00}, {0x12, 0x33FF0000}, {0x13, 0x44ABCDEF},
    {0x20, 0x5A000000}, {0x21, 0x6B000000}, {0x22, 0x7C000000}, {0x23, 0x8D000000},
    {0x24, 0x9E000000}, {0x30, 0x010000FF}, {0x34, 0x02FF0000}, {0xE5, 0x0A102030},
};

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

void GridKey(Harness& h, Qt::Key key, Qt::KeyboardModifiers mods) {
  h.Grid().setFocus();
  QTest::keyClick(&h.Grid(), key, mods);
}

const Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// The first pixel of the built-in picture in `rrggbb`, as a point in the label when the picture
// sits at `place` inside it.
QPoint PixelOf(const MainWindow& form, std::uint32_t rrggbb, QRect place = {}) {
  const RgbImage& picture = form.builtInPicture();
  for (int y = 0; y < picture.Height; ++y)
    for (int x = 0; x < picture.Width; ++x) {
      const std::uint8_t* p = &picture.Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width) +
                                               static_cast<std::size_t>(x)) *
                                              3];
      if ((std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]) != rrggbb) continue;
      if (place.isNull()) return {x, y};
      return {place.left() + x * place.width() / picture.Width + place.width() / picture.Width / 2,
              place.top() + y * place.height() / picture.Height + place.height() / picture.Height / 2};
    }
  qFatal("no such pixel");
}

// The hint a resting pointer brings up at `pos`; empty when none shows.
QString HintShownAt(MainWindow& form, QPoint pos) {
  QToolTip::hideText();  // hides after a short delay
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("stuck");
  QHelpEvent help(QEvent::ToolTip, pos, child<QLabel>(form, "preview")->mapToGlobal(pos));
  QApplication::sendEvent(child<QLabel>(form, "preview"), &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<PaletteEntry>)

class ColourTextWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void copyAsTextThenPasteInAnotherWindow();
  void pastesTextFromAnotherProgram_data();
  void pastesTextFromAnotherProgram();
  void textWithoutColoursChangesNothing();
  void gradientModes_data();
  void gradientModes();
  void pickingOnThePhoneScreen_data();
  void pickingOnThePhoneScreen();
  void clickOffTheKeyPixelsChangesNothing();
};

void ColourTextWindowTest::copyAsTextThenPasteInAnotherWindow() {
  Harness a;
  MainWindow& formA = a.Start();
  OpenDll(a, {Entries});
  Harness b;
  MainWindow& formB = b.Start();
  OpenDll(b, {Entries}, QStringLiteral("b.dll"));
  Drag(b, 0x20, 0x24);
  GridKey(b, Qt::Key_C, Qt::ControlModifier);  // B has a buffer; the text paste must not use it

  QVERIFY(Activate(a));
  Drag(a, 0x10, 0x13);
  GridKey(a, Qt::Key_C, CtrlShift);
  QCOMPARE(Clipboard()->text(), QStringLiteral("#FF0000\n#00FF00\n#0000FF\n#EFCDAB"));
  QVERIFY(formA.document().workspace().CopyBuffer.empty());  // the plain copy's buffer is not touched

  // B pastes onto eight cells: the four repeat, each target keeps its own extra byte.
  QVERIFY(Activate(b));
  GridKey(b, Qt::Key_V, CtrlShift);
  const PaletteEntry expected[] = {0x5A0000FF, 0x6B00FF00, 0x7CFF0000, 0x8DABCDEF, 0x9E0000FF};
  for (int k = 0; k < 5; ++k) QCOMPARE(b.Slot(1)[static_cast<std::size_t>(0x20 + k)], expected[k]);
  QCOMPARE(b.Slot(1)[0x25], 0u);
  QCOMPARE(formB.document().workspace().CopyBuffer.size(), 5u);  // still B's own copy of 0x20..0x24
  QCOMPARE(formB.document().workspace().CopyBuffer[0], 0x5A000000u);
  QCOMPARE(child<QLabel>(formB, "colourPanel")->text(), QStringLiteral("FF0000"));  // the current cell, 0x24
  QCOMPARE(formB.document().undoStack()->undoText(), QStringLiteral("Paste colours"));
  formB.document().undoStack()->undo();
  QCOMPARE(b.Slot(1)[0x20], 0x5A000000u);
  QCOMPARE(b.Slot(1)[0x24], 0x9E000000u);
}

void ColourTextWindowTest::pastesTextFromAnotherProgram_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("start");
  QTest::addColumn<std::vector<PaletteEntry>>("expected");  // entries from `start` on
  QTest::newRow("hex list from a web page")
      << "Palette: #ff0000, #0F0 and 0x0000FFcc." << 0x30
      << std::vector<PaletteEntry>{0x010000FF, 0x0000FF00, 0x00FF0000, 0x00000000};
  QTest::newRow("CSS") << "a { color: rgb(1, 2, 3) } b { color: rgba(4 5 6 / 0.5) }" << 0x33
                       << std::vector<PaletteEntry>{0x00030201, 0x02060504};
  QTest::newRow("GIMP palette") << "GIMP Palette\nName: warm\n#\n255 128 0\tOrange\n"
                                << 0x34 << std::vector<PaletteEntry>{0x020080FF, 0x00000000};
  QTest::newRow("the record carries the extra bytes")
      << "Swatchcraft data:4294967295:5" << 0x30 << std::vector<PaletteEntry>{0xFFFFFFFF, 0x00000005};
}

void ColourTextWindowTest::pastesTextFromAnotherProgram() {
  QFETCH(QString, text);
  QFETCH(int, start);
  QFETCH(std::vector<PaletteEntry>, expected);
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Entries});
  h.ClickCell(start % 16, start / 16);
  Clipboard()->setText(text);
  const int paints = SettledCornerPaints(h);
  GridKey(h, Qt::Key_V, CtrlShift);
  for (std::size_t k = 0; k < expected.size(); ++k)
    QCOMPARE(h.Slot(1)[static_cast<std::size_t>(start) + k], expected[k]);
  QVERIFY(h.Grid().CornerPaintCount() > paints);
  QVERIFY(form.document().workspace().CopyBuffer.empty());
  QCOMPARE(Clipboard()->text(), text);
}

void ColourTextWindowTest::textWithoutColoursChangesNothing() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Entries});
  Drag(h, 0x10, 0x13);
  const Palette before = h.Slot(1);
  const int steps = form.document().undoStack()->count();
  for (const QString& text : {QStringLiteral("no colours here, just words"), QString()}) {
    Clipboard()->setText(text);
    // Only the press: releasing Ctrl while Shift is held is a Shift release, which repaints.
    h.Grid().setFocus();
    const int paints = SettledCornerPaints(h);
    QTest::keyPress(&h.Grid(), Qt::Key_V, CtrlShift);
    QCOMPARE(h.Slot(1), before);
    QCOMPARE(SettledCornerPaints(h), paints);
    QTest::keyRelease(&h.Grid(), Qt::Key_V, CtrlShift);
    QCOMPARE(form.document().undoStack()->count(), steps);
    QCOMPARE(form.statusBarText(), QStringLiteral("No colours found in the clipboard text"));
  }
  // In the comment box the keys belong to the box: the grid's command does not run.
  Clipboard()->setText(QStringLiteral("#123456"));
  child<QLineEdit>(form, "commentEdit")->setFocus();
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_V, CtrlShift);
  QCOMPARE(h.Slot(1), before);
}

void ColourTextWindowTest::gradientModes_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("step");
  QTest::addColumn<PaletteEntry>("second");  // the cell after the first of 0x30..0x34 (red to blue)
  const int ctrlAlt = int(Qt::ControlModifier | Qt::AltModifier);
  QTest::newRow("by hue, Ctrl+Shift+G") << "gradientByHueAction" << int(Qt::Key_G) << int(CtrlShift)
                                        << "Gradient by hue" << PaletteEntry{0x008000FF};
  QTest::newRow("in OKLab, Ctrl+Alt+G") << "gradientInOklabAction" << int(Qt::Key_G) << ctrlAlt << "Gradient in OKLab"
                                        << PaletteEntry{0x006D49C6};
  QTest::newRow("plain, Ctrl+G") << "gradientAction" << int(Qt::Key_G) << int(Qt::ControlModifier) << "Gradient"
                                 << PaletteEntry{0x004000BF};
}

void ColourTextWindowTest::gradientModes() {
  QFETCH(QString, item);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, step);
  QFETCH(PaletteEntry, second);
  for (bool byMenuItem : {false, true}) {
    Harness h;
    MainWindow& form = h.Start();
    OpenDll(h, {Entries});
    Drag(h, 0x30, 0x34);
    const int paints = SettledCornerPaints(h);
    if (byMenuItem)
      child<QMenu>(form, "gridMenu")->findChild<QAction*>(item)->trigger();
    else
      GridKey(h, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(h.Slot(1)[0x30], 0x000000FFu);  // the ends keep their colours, their extra bytes go
    QCOMPARE(h.Slot(1)[0x34], 0x00FF0000u);
    QCOMPARE(h.Slot(1)[0x31], second);
    QCOMPARE(h.Slot(1)[0x35], 0u);
    QVERIFY(h.Grid().CornerPaintCount() > paints);
    QCOMPARE(form.document().undoStack()->undoText(), step);
    // Releasing Ctrl while Shift is still down is a Shift key release, which moves the selection.
    if (byMenuItem) QCOMPARE(form.document().workspace().Sel, Run(0x30, 0x34));
  }
}

void ColourTextWindowTest::pickingOnThePhoneScreen_data() {
  QTest::addColumn<QRect>("labelGeometry");  // none: as designed
  QTest::addColumn<bool>("scaled");
  QTest::addColumn<int>("alignment");
  QTest::newRow("as designed") << QRect() << false << 0;
  QTest::newRow("centred in a larger label") << QRect(420, 60, 260, 300) << false << int(Qt::AlignCenter);
  QTest::newRow("stretched to twice the size") << QRect(420, 0, 352, 440) << true << 0;
}

void ColourTextWindowTest::pickingOnThePhoneScreen() {
  QFETCH(QRect, labelGeometry);
  QFETCH(bool, scaled);
  QFETCH(int, alignment);
  Harness h;
  Harness::WriteFile(h.Path(QStringLiteral("swatchcraft.ini")), "[Comments]\r\nE5=soft keys\r\n");
  MainWindow& form = h.Start();
  OpenDll(h, {Entries});
  QRect place(0, 0, 176, 220);
  if (!labelGeometry.isNull()) {
    child<QLabel>(form, "preview")->setGeometry(labelGeometry);
    child<QLabel>(form, "preview")->setScaledContents(scaled);
    if (alignment) child<QLabel>(form, "preview")->setAlignment(Qt::Alignment(alignment));
    place = scaled ? QRect(QPoint(), labelGeometry.size())
                   : QRect((labelGeometry.width() - 176) / 2, (labelGeometry.height() - 220) / 2, 176, 220);
  }
  h.ClickCell(0, 1);
  child<QLineEdit>(form, "commentEdit")->setFocus();

  const QPoint softKeys = PixelOf(form, 0xD0B8FE, place);
  QCOMPARE(form.previewHint(softKeys), QStringLiteral("E5 soft-key bar"));
  QCOMPARE(HintShownAt(form, softKeys), QStringLiteral("E5 soft-key bar"));
  QCOMPARE(HintShownAt(form, PixelOf(form, 0x000031, place)), QStringLiteral("D6 text"));
  QCOMPARE(HintShownAt(form, place.topLeft()), QString());  // the title background is no key colour
  QVERIFY(HintShownAt(form, QPoint(-5, -5)).isEmpty());
  // A showing hint follows the pointer off the key pixels.
  QCOMPARE(HintShownAt(form, softKeys), QStringLiteral("E5 soft-key bar"));
  QTest::mouseMove(child<QLabel>(form, "preview"), place.topLeft());
  QTRY_VERIFY(!QToolTip::isVisible());

  const int paints = SettledCornerPaints(h);
  QTest::mouseClick(child<QLabel>(form, "preview"), Qt::LeftButton, {}, softKeys);
  QCOMPARE(h.Grid().Row(), 0xE);
  QCOMPARE(h.Grid().Col(), 0x5);
  QCOMPARE(form.document().workspace().Sel, Run(0xE5, 0xE5));
  QVERIFY(h.Grid().hasFocus());
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), QStringLiteral("302010"));
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("soft keys"));
  QVERIFY(h.Grid().CornerPaintCount() > paints);
  QCOMPARE(h.Slot(1)[0xE5], 0x0A102030u);  // picking changes no colour
}

void ColourTextWindowTest::clickOffTheKeyPixelsChangesNothing() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Entries});
  Drag(h, 0x10, 0x13);
  child<QLineEdit>(form, "commentEdit")->setFocus();
  const QString panel = child<QLabel>(form, "colourPanel")->text();
  const int paints = SettledCornerPaints(h);
  for (QPoint at : {QPoint(0, 0), QPoint(175, 0), PixelOf(form, 0xFFFFFF)}) {
    QTest::mouseClick(child<QLabel>(form, "preview"), Qt::LeftButton, {}, at);
    QCOMPARE(form.previewHint(at), QString());
  }
  QCOMPARE(form.document().workspace().Sel, Run(0x10, 0x13));
  QCOMPARE(h.Grid().Row(), 1);
  QCOMPARE(h.Grid().Col(), 3);
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), panel);
  QVERIFY(child<QLineEdit>(form, "commentEdit")->hasFocus());
  QCOMPARE(SettledCornerPaints(h), paints);
}

QTEST_MAIN(ColourTextWindowTest)
#include "colour_text_window_test.moc"
