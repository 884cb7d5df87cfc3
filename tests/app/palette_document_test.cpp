// The palette document alone, without widgets or a display (it links Qt Gui, not Qt Widgets):
// its edits are undo steps that act on it alone, and every operation reports what it may have
// changed.

#include "app/palette_document.h"
#include "colour/colour_text.h"
#include "palette_dll_files/dll_file.h"
#include "tests/support/dll_bytes.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <map>
#include <vector>

using namespace swatchcraft;
using Part = PaletteDocument::Part;
using Parts = PaletteDocument::Parts;

Q_DECLARE_METATYPE(Parts)

class PaletteDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void editsAreStepsThatUndoAndRedoOnTheDocument();
  void everyOperationSaysWhatItMayHaveChanged();
};

namespace {

// A palette DLL of the known size in `folder`, slot n from entries[n - 1], opened as the window
// opens one.
DllFile OpenedDll(const QTemporaryDir& folder, const std::vector<std::map<int, PaletteEntry>>& entries) {
  testdll::DllBytes file = testdll::DllBytes::KnownSize();
  for (std::size_t s = 0; s < entries.size(); ++s)
    for (const auto& [index, entry] : entries[s])
      file.Entry(testdll::PlaceOffset(static_cast<int>(s) + 1) + 4 * index, entry);
  const QString path = folder.filePath(QStringLiteral("in.dll"));
  const std::vector<std::uint8_t>& bytes = file.Get();
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()))
    qFatal("cannot write %s", qPrintable(path));
  out.close();
  return OpenDllFile(path, [] { return false; });
}

}  // namespace

void PaletteDocumentTest::editsAreStepsThatUndoAndRedoOnTheDocument() {
  QTemporaryDir folder;
  PaletteDocument document(folder.filePath(QStringLiteral("swatchcraft.ini")));
  QUndoStack& steps = *document.undoStack();
  const Workspace start = document.workspace();

  // Four slots read: the shown number and the record of what the file holds come with the step.
  document.readDll(QStringLiteral("Open palette DLL"), "in.dll", QStringLiteral("in.dll"),
                   OpenedDll(folder, {{{0, 0x11223344u}}, {{1, 0x55667788u}}, {{2, 0x01020304u}}, {{3, 0x0A0B0C0Du}}}));
  QCOMPARE(document.workspace().ShownSlotCount, 4);
  QVERIFY(!document.slotsAsAtStart());
  QVERIFY(!document.hasUnsavedWork());
  const Workspace read = document.workspace();

  document.setActiveSlot(2);
  document.selectCell(0, 1);
  document.changeColour(QStringLiteral("Change colour"), 1, 0xFFABCDEFu);  // the extra byte stays the entry's own
  QCOMPARE(document.workspace().Palettes[1][1], 0x55ABCDEFu);
  QVERIFY(document.hasUnsavedWork());
  QCOMPARE(steps.count(), 2);
  QCOMPARE(steps.undoText(), QStringLiteral("Change colour"));

  // A switch of slot between steps: undoing the colour shows the slot it changed again.
  document.setActiveSlot(3);
  steps.undo();
  QCOMPARE(document.activeSlot(), 2);
  QCOMPARE(document.workspace().Palettes, read.Palettes);
  QCOMPARE(document.workspace().Sel, (Selection{0, 1, 0, 1}));
  QVERIFY(!document.hasUnsavedWork());

  steps.undo();
  QCOMPARE(document.workspace().Palettes, start.Palettes);
  QCOMPARE(document.workspace().Saved, start.Saved);
  QCOMPARE(document.workspace().ShownSlotCount, SlotCount);
  QVERIFY(document.slotsAsAtStart());

  steps.redo();
  steps.redo();
  QCOMPARE(document.workspace().Palettes[1][1], 0x55ABCDEFu);
  QCOMPARE(document.workspace().ShownSlotCount, 4);
  QVERIFY(!document.slotsAsAtStart());

  // An edit that changes nothing is no step.
  document.changeColour(QStringLiteral("Change colour"), 1, 0x00ABCDEFu);
  QCOMPARE(steps.count(), 2);

  // Colours on trial are no steps; the one chosen is one, from the entry's own bytes.
  document.tryColour(1, 0x00112233u);
  document.tryColour(1, 0x00445566u);
  QCOMPARE(document.workspace().Palettes[1][1], 0x55445566u);
  QCOMPARE(steps.count(), 2);
  document.endColourTrial(QStringLiteral("Change colour"), 1, std::nullopt);
  QCOMPARE(document.workspace().Palettes[1][1], 0x55ABCDEFu);
  document.tryColour(1, 0x00112233u);
  document.endColourTrial(QStringLiteral("Change colour"), 1, 0x00778899u);
  QCOMPARE(steps.count(), 3);
  steps.undo();
  QCOMPARE(document.workspace().Palettes[1][1], 0x55ABCDEFu);
}

void PaletteDocumentTest::everyOperationSaysWhatItMayHaveChanged() {
  QTemporaryDir folder;
  PaletteDocument document(folder.filePath(QStringLiteral("swatchcraft.ini")));
  QSignalSpy spy(&document, &PaletteDocument::changed);
  const DllFile dll = OpenedDll(folder, {{{0, 0x00102030u}}});
  QString reason;
  struct Operation {
    const char* what;
    std::function<void()> run;
    std::optional<Parts> reported;  // none: no signal
  };
  const Operation operations[] = {
      {"slot switch", [&] { document.setActiveSlot(4); }, Part::ActiveSlot},
      {"the same slot again", [&] { document.setActiveSlot(4); }, Part::ActiveSlot},
      {"press on a cell", [&] { document.anchorSelection(1, 2); }, std::nullopt},
      {"release elsewhere", [&] { document.extendSelection(3, 4); }, Part::Selection},
      {"select all", [&] { document.selectAll(); }, Part::Selection},
      {"a colour that changes nothing", [&] { document.changeColour(QStringLiteral("Change colour"), 5, 0); },
       Part::Entries},
      {"gradient", [&] { document.gradient(QStringLiteral("Gradient in OKLab"), GradientMode::Oklab); }, Part::Entries},
      {"a colour on trial", [&] { document.tryColour(5, 0x102030u); }, Part::Entries},
      {"the trial cancelled", [&] { document.endColourTrial(QStringLiteral("Change colour"), 5, std::nullopt); },
       Part::Entries},
      {"a dialog cancelled before any trial",
       [&] { document.endColourTrial(QStringLiteral("Change colour"), 5, std::nullopt); }, std::nullopt},
      {"paste with nothing to paste",
       [&] { QCOMPARE(document.paste(QStringLiteral("Paste"), [] { return std::vector<PaletteEntry>{}; }).Count, 0); },
       std::nullopt},
      {"paste from the clipboard",
       [&] {
         const auto pasted =
             document.paste(QStringLiteral("Paste"), [] { return std::vector<PaletteEntry>{0x123456u}; });
         QVERIFY(pasted.FromClipboard);
         QCOMPARE(pasted.Count, document.workspace().Sel.Count());
       },
       Part::Entries},
      {"colours from a picture",
       [&] { document.writeColours(QStringLiteral("Palette from picture"), 8, {0xFF010203u}); }, Part::Entries},
      {"comment", [&] { QVERIFY(document.setComment(7, "sky", reason)); }, Part::Comments},
      {"a palette DLL that cannot be read", [&] { document.recordDllPath("gone.dll"); }, Part::DllPath},
      {"a palette DLL read",
       [&] { document.readDll(QStringLiteral("Open palette DLL"), "in.dll", QStringLiteral("in.dll"), dll); },
       Part::Entries | Part::DllPath | Part::ShownSlots},
      {"undo", [&] { document.undoStack()->undo(); },
       Part::Entries | Part::ActiveSlot | Part::ShownSlots | Part::Selection},
      {"patched",
       [&] {
         document.notePatched(4, QStringLiteral("out.dll"), DllLayoutInfo{DllLayout::KnownSize, 280});
       },
       std::nullopt},
  };
  for (const Operation& operation : operations) {
    spy.clear();
    operation.run();
    if (!operation.reported) {
      QVERIFY2(spy.isEmpty(), operation.what);
      continue;
    }
    QVERIFY2(spy.size() == 1, operation.what);
    QVERIFY2(spy.at(0).at(0).value<Parts>() == *operation.reported, operation.what);
  }
  QCOMPARE(document.workspace().Comments[7], std::string("sky"));
  QCOMPARE(document.workspace().Palettes[3][8], 0x00010203u);  // slot 4 active: the extra byte 0
  QCOMPARE(document.workspace().LastDllPath, std::string("in.dll"));
}

QTEST_GUILESS_MAIN(PaletteDocumentTest)
#include "palette_document_test.moc"
