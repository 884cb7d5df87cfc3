// Copy and paste on the real window with the real clipboard: the record's text, repetition,
// nothing to paste, the comment box's own Ctrl+C / Ctrl+V, and two windows sharing the clipboard
// as two running copies of the program do.

#include "editing_fixtures.h"

#include "app/colour_panel.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace swatchcraft;
using namespace swatchcraft::editing;

namespace {

// Drives copy and paste through whole windows and checks four places after each command: the
// slot's entries, the form's CopyBuffer, the clipboard text and the grid's paint count. Copy fills
// both the buffer and a text record on the clipboard. Paste uses the buffer when it holds
// something and reads the record only when it is empty, so what a window pastes depends on what it
// copied or pasted before. The tests build a fresh Harness for an empty buffer, but the clipboard
// is shared by the whole process and keeps its text from one test to the next.
const SlotEntries Entries{
    {0x10, 0x000000FF}, {0x11, 0xFFFF0000}, {0x12, 0x7F112233}, {0x13, 0x01020304},
    {0x30, 0x00ABCDEF}, {0x47, 0x00777777}, {0x48, 0x0000FF00},
};

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

// Runs Copy or Paste through the grid's shortcut or the tool button.
void Command(Harness& h, Qt::Key key, bool byShortcut) {
  if (byShortcut) {
    h.Grid().setFocus();
    QTest::keyClick(&h.Grid(), key, Qt::ControlModifier);
  } else {
    QTest::mouseClick(
        key == Qt::Key_C ? child<QToolButton>(*h.Form, "copyButton") : child<QToolButton>(*h.Form, "pasteButton"),
        Qt::LeftButton);
  }
}

}  // namespace

class CopyPasteWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void copyWritesTheRecord_data();
  void copyWritesTheRecord();
  void pasteRepeatsTheBuffer_data();
  void pasteRepeatsTheBuffer();
  void nothingToPaste_data();
  void nothingToPaste();
  void commentBoxKeepsItsOwnCopyAndPaste();
  void twoWindowsShareTheClipboard();
  void pasteSaysWhatItPasted_data();
  void pasteSaysWhatItPasted();
  void newMessageReplacesTheOld();
  void hugeClipboardRecord();
};

void CopyPasteWindowTest::copyWritesTheRecord_data() {
  QTest::addColumn<bool>("byShortcut");
  QTest::newRow("Ctrl+C") << true;
  QTest::newRow("copyButton") << false;
}

void CopyPasteWindowTest::copyWritesTheRecord() {
  QFETCH(bool, byShortcut);
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Entries});
  Clipboard()->setText(QStringLiteral("before"));
  Drag(h, 0x10, 0x13);
  const int paints = SettledCornerPaints(h);
  Command(h, Qt::Key_C, byShortcut);
  QCOMPARE(Clipboard()->text(), QStringLiteral("Swatchcraft data:255:4294901760:2131829299:16909060"));
  QCOMPARE(form.document().workspace().CopyBuffer,
           (std::vector<PaletteEntry>{0x000000FF, 0xFFFF0000, 0x7F112233, 0x01020304}));
  QCOMPARE(SettledCornerPaints(h), paints);  // copying changes nothing on screen
  QCOMPARE(h.Slot(1)[0x12], 0x7F112233u);
}

void CopyPasteWindowTest::pasteRepeatsTheBuffer_data() {
  QTest::addColumn<bool>("byShortcut");
  QTest::newRow("Ctrl+V") << true;
  QTest::newRow("pasteButton") << false;
}

void CopyPasteWindowTest::pasteRepeatsTheBuffer() {
  QFETCH(bool, byShortcut);
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Entries});
  Drag(h, 0x10, 0x12);
  Command(h, Qt::Key_C, byShortcut);
  Drag(h, 0x40, 0x47);  // eight cells; the current cell ends on 0x47
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), QStringLiteral("777777"));
  const int paints = SettledCornerPaints(h);
  Command(h, Qt::Key_V, byShortcut);
  const PaletteEntry a = 0x000000FF, b = 0xFFFF0000, c = 0x7F112233;
  const PaletteEntry expected[] = {a, b, c, a, b, c, a, b};
  for (int k = 0; k < 8; ++k) QCOMPARE(h.Slot(1)[static_cast<std::size_t>(0x40 + k)], expected[k]);
  QCOMPARE(h.Slot(1)[0x48], 0x0000FF00u);
  QCOMPARE(h.Slot(1)[0x3F], 0u);
  QCOMPARE(form.document().workspace().Sel, Run(0x40, 0x47));
  QVERIFY(h.Grid().CornerPaintCount() > paints);
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), QStringLiteral("0000FF"));  // the current cell, 0x47, now b
  QCOMPARE(child<QLabel>(form, "colourPanel")->palette().color(QPalette::Window), QColor(0, 0, 255));
  QVERIFY(InkInCell(h.GridImage(), 0x44, QColor(0, 0, 255)) > 300);  // b again

  // The buffer outlives a slot switch: slot 2 takes the same run at 0xFE, cut off at 0xFF.
  QTest::mouseClick(SlotButtons(form)[1], Qt::LeftButton);
  h.ClickCell(14, 15);
  Command(h, Qt::Key_V, byShortcut);
  QCOMPARE(h.Slot(2)[0xFE], a);
  QCOMPARE(h.Slot(2)[0xFF], b);
  QCOMPARE(h.Slot(2)[0xFD], 0u);
}

void CopyPasteWindowTest::nothingToPaste_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::newRow("other text") << "hello: 255";
  QTest::newRow("empty") << "";
  // The tag has to be followed by at least one entry, and it must match exactly from the first
  // character, letter case included.
  QTest::newRow("the tag without entries") << "Swatchcraft data";
  QTest::newRow("the tag in other letter case") << "swatchcraft data:255";
  QTest::newRow("the tag with a blank before it") << " Swatchcraft data:255";
}

void CopyPasteWindowTest::nothingToPaste() {
  QFETCH(QString, clipboard);
  Harness h;
  MainWindow& form = h.Start();
  OpenThroughDialog(h, h.PalFile(QStringLiteral("p.pal"), {0x112233, 0x445566, 0x778899}));
  Drag(h, 0x00, 0x02);
  Clipboard()->setText(clipboard);
  const Palette before = h.Slot(1);
  const QString panel = child<QLabel>(form, "colourPanel")->text();
  for (bool byShortcut : {true, false}) {
    const int paints = SettledCornerPaints(h);
    Command(h, Qt::Key_V, byShortcut);
    QCOMPARE(h.Slot(1), before);
    QVERIFY(form.document().workspace().CopyBuffer.empty());
    QCOMPARE(SettledCornerPaints(h), paints);
    QCOMPARE(child<QLabel>(form, "colourPanel")->text(), panel);
  }
  QCOMPARE(Clipboard()->text(), clipboard);
}

void CopyPasteWindowTest::commentBoxKeepsItsOwnCopyAndPaste() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Entries});
  Drag(h, 0x10, 0x12);
  const Palette before = h.Slot(1);
  child<QLineEdit>(form, "commentEdit")->setFocus();
  child<QLineEdit>(form, "commentEdit")->setText(QStringLiteral("warm"));
  child<QLineEdit>(form, "commentEdit")->selectAll();
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(Clipboard()->text(), QStringLiteral("warm"));
  QVERIFY(form.document().workspace().CopyBuffer.empty());

  Clipboard()->setText(QStringLiteral("Swatchcraft data:255"));
  child<QLineEdit>(form, "commentEdit")->end(false);
  const int paints = SettledCornerPaints(h);
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("warmSwatchcraft data:255"));
  QCOMPARE(h.Slot(1), before);
  QVERIFY(form.document().workspace().CopyBuffer.empty());  // the record was not read
  QCOMPARE(SettledCornerPaints(h), paints);
}

void CopyPasteWindowTest::twoWindowsShareTheClipboard() {
  Harness a;
  MainWindow& formA = a.Start();
  OpenDll(a, {Entries});
  Harness b;
  MainWindow& formB = b.Start();
  QVERIFY(b.Grid().hasFocus());

  QVERIFY(Activate(a));
  Drag(a, 0x10, 0x12);
  QTest::keyClick(&a.Grid(), Qt::Key_C, Qt::ControlModifier);

  // B has never copied: its first paste reads A's record, extra bytes included.
  QVERIFY(Activate(b));
  b.ClickCell(0, 2);
  QTest::keyClick(&b.Grid(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(formB.document().workspace().CopyBuffer, (std::vector<PaletteEntry>{0x000000FF, 0xFFFF0000, 0x7F112233}));
  QCOMPARE(b.Slot(1)[0x20], 0x000000FFu);
  QCOMPARE(b.Slot(1)[0x21], 0xFFFF0000u);
  QCOMPARE(b.Slot(1)[0x22], 0x7F112233u);
  QCOMPARE(child<QLabel>(formB, "colourPanel")->text(), QStringLiteral("FF0000"));
  QCOMPARE(formB.statusBarText(), QStringLiteral("Pasted 3 colours into 20\u201322 (from the clipboard)"));

  // A copies something else; B keeps pasting the run it read first.
  QVERIFY(Activate(a));
  a.ClickCell(0, 3);
  QTest::keyClick(&a.Grid(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(Clipboard()->text(), QStringLiteral("Swatchcraft data:11259375"));
  QCOMPARE(formA.document().workspace().CopyBuffer, (std::vector<PaletteEntry>{0x00ABCDEF}));
  QVERIFY(Activate(b));
  b.ClickCell(0, 5);
  QTest::mouseClick(child<QToolButton>(formB, "pasteButton"), Qt::LeftButton);
  QCOMPARE(b.Slot(1)[0x50], 0x000000FFu);
  QCOMPARE(b.Slot(1)[0x51], 0xFFFF0000u);
  QCOMPARE(b.Slot(1)[0x52], 0x7F112233u);
  // ... and says so, and how to take the clipboard's colours instead.
  QCOMPARE(formB.statusBarText(), QStringLiteral("Pasted 3 colours into 50\u201352 (this window's copy). The clipboard "
                                                 "holds other colours: Ctrl+Shift+V pastes them."));
  b.ClickCell(0, 6);
  QTest::keyClick(&b.Grid(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(b.Slot(1)[0x60], 0x00ABCDEFu);
  QCOMPARE(formB.statusBarText(), QStringLiteral("Pasted 1 colour into 60 (from the clipboard's text)"));
  QCOMPARE(formB.document().workspace().CopyBuffer.size(), 3u);  // Ctrl+V still pastes B's own copy
  // And A pastes its own new buffer, which the clipboard holds too.
  QVERIFY(Activate(a));
  a.ClickCell(15, 15);
  QTest::keyClick(&a.Grid(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(a.Slot(1)[0xFF], 0x00ABCDEFu);
  QCOMPARE(formA.statusBarText(), QStringLiteral("Pasted 1 colour into FF (this window's copy)"));
}

void CopyPasteWindowTest::pasteSaysWhatItPasted_data() {
  QTest::addColumn<int>("copyFrom");  // -1: nothing copied in this window
  QTest::addColumn<int>("copyTo");
  QTest::addColumn<QString>("clipboard");  // set after the copy
  QTest::addColumn<int>("pasteFrom");
  QTest::addColumn<int>("pasteTo");
  QTest::addColumn<QString>("said");
  const QString ownCopy = QStringLiteral("Swatchcraft data:255:4294901760:2131829299");
  QTest::newRow("repeated over a longer run")
      << 0x10 << 0x12 << ownCopy << 0x20 << 0x27 << "Pasted 8 colours into 20\u201327 (this window's copy)";
  QTest::newRow("cut at the end of the slot")
      << 0x10 << 0x12 << ownCopy << 0xFE << 0xFE << "Pasted 2 colours into FE\u2013FF (this window's copy)";
  QTest::newRow("plain text on the clipboard")
      << 0x10 << 0x10 << "#123456" << 0x40 << 0x40 << "Pasted 1 colour into 40 (this window's copy)";
  QTest::newRow("another copy's record")
      << 0x10 << 0x10 << "Swatchcraft data:1:2" << 0x40 << 0x41
      << "Pasted 2 colours into 40\u201341 (this window's copy). The clipboard holds other colours: Ctrl+Shift+V "
         "pastes them.";
  QTest::newRow("nothing copied: the clipboard's record") << -1 << -1 << "Swatchcraft data:1:2:3" << 0x40 << 0x40
                                                          << "Pasted 3 colours into 40\u201342 (from the clipboard)";
}

void CopyPasteWindowTest::pasteSaysWhatItPasted() {
  QFETCH(int, copyFrom);
  QFETCH(int, copyTo);
  QFETCH(QString, clipboard);
  QFETCH(int, pasteFrom);
  QFETCH(int, pasteTo);
  QFETCH(QString, said);
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Entries});
  if (copyFrom >= 0) {
    Drag(h, copyFrom, copyTo);
    QTest::keyClick(&h.Grid(), Qt::Key_C, Qt::ControlModifier);
  }
  Clipboard()->setText(clipboard);
  Drag(h, pasteFrom, pasteTo);
  QTest::keyClick(&h.Grid(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(form.statusBarText(), said);
}

// A message stays only until the next: a failed paste of text gives way to a paste that worked,
// or to any other change of the palettes.
void CopyPasteWindowTest::newMessageReplacesTheOld() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Entries});
  const QString path = child<QLabel>(form, "statusPath")->text();
  const QString failed = QStringLiteral("No colours found in the clipboard text");
  Clipboard()->setText(QStringLiteral("no colour here"));
  QTest::keyClick(&h.Grid(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(form.statusBarText(), failed);
  Clipboard()->setText(QStringLiteral("Swatchcraft data:5"));
  QTest::keyClick(&h.Grid(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(form.statusBarText(), QStringLiteral("Pasted 1 colour into 00 (from the clipboard)"));

  Clipboard()->setText(QStringLiteral("no colour here"));
  QTest::keyClick(&h.Grid(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(form.statusBarText(), failed);
  Drag(h, 0x10, 0x13);
  QTest::keyClick(&h.Grid(), Qt::Key_G, Qt::ControlModifier);
  QCOMPARE(form.statusBarText(), path);
}

void CopyPasteWindowTest::hugeClipboardRecord() {
  // About 10 MB: the tag, then ten-digit numbers with every extra byte value.
  constexpr int count = 1'000'000;
  auto value = [](std::uint32_t k) { return k * 2654435761u + 1000000000u; };
  QByteArray text = "Swatchcraft data";
  text.reserve(count * 11 + 32);
  for (std::uint32_t k = 0; k < count; ++k) text += ':' + QByteArray::number(value(k));
  QVERIFY(text.size() > 10'000'000);
  Clipboard()->setText(QString::fromLatin1(text));

  Harness h;
  MainWindow& form = h.Start();
  QTest::keyClick(&h.Grid(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&h.Grid(), Qt::Key_V, Qt::ControlModifier);
  for (std::uint32_t k = 0; k < 256; ++k) QCOMPARE(h.Slot(1)[k], value(k));
  QVERIFY(!form.document().workspace().CopyBuffer.empty());
  QVERIFY(form.document().workspace().CopyBuffer.size() <= 256);
  QCOMPARE(form.document().workspace().CopyBuffer[0], value(0));
}

QTEST_MAIN(CopyPasteWindowTest)
#include "copy_paste_window_test.moc"
