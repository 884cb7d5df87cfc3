// Undo and redo on the real window: every palette command is one step, taken back and done again
// byte for byte from the keys, the buttons under the grid and the grid's menu.

#include "editing_fixtures.h"

#include "app/colour_panel.h"
#include "app/palette_step.h"
#include "colour/gradient_modes.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QUndoStack>

#include <functional>

using namespace swatchcraft;
using namespace swatchcraft::editing;

namespace {

// Each value names one way to change palettes. Run carries it out through the window's own
// controls, and Step then takes it back or repeats it by the route that Via names. A new value
// needs a case in Run and a row in everyCommandIsOneStep_data.
enum class Command { Colour, Gradient, Paste, PasteFromClipboard, PalFile, KnownDll, SearchedDll };
enum class Via { Keys, ShiftKeys, Buttons, Menu };
using Story = std::function<void(Harness&)>;

// Distinct entries with extra bytes for every slot, so a restore to the wrong slot or without the
// extra byte shows.
PaletteEntry Entry(int slot, int index) {
  return static_cast<PaletteEntry>(static_cast<unsigned>(slot) * 0x1F000000u +
                                   static_cast<unsigned>(index) * 0x010307u + 0x00406080u);
}

// A JASC-PAL line carries only 24 bits; a blue above 255 carries into the extra byte.
QString PalOf(Harness& h, const QString& name, int slot) {
  Palette entries{};
  for (int i = 0; i < PaletteSize; ++i) entries[static_cast<std::size_t>(i)] = Entry(slot, i);
  Harness::WriteFile(h.Path(name),
                     QByteArray::fromStdString(testjasc::JascPalText(entries, testjasc::Blue::WithExtraByte)));
  return h.Path(name);
}

// Every slot loaded with its own entries, slot 1 active again.
void FillAllSlots(Harness& h) {
  for (int n = 1; n <= SlotCount; ++n) {
    h.Form->showSlot(n);
    h.Form->openPalette(PalOf(h, QStringLiteral("slot%1.pal").arg(n), n));
  }
  h.Form->showSlot(1);
  h.Grid().setFocus();
}

// 8000 bytes with the signature at 1000 only: the search reads slots 1 and 2 and shows one.
QString SearchedDll(Harness& h) {
  QByteArray bytes(8000, '\0');
  for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 37 + 11) | 1);
  for (std::size_t k = 0; k < PaletteSignature.size(); ++k)
    bytes[1000 + static_cast<int>(k)] = static_cast<char>(PaletteSignature[k]);
  Harness::WriteFile(h.Path(QStringLiteral("searched.dll")), bytes);
  return h.Path(QStringLiteral("searched.dll"));
}

QString KnownDll(Harness& h) {
  std::vector<SlotEntries> entries(4);
  for (int s = 0; s < 4; ++s)
    for (int i = 0x20; i < 0x30; ++i)
      entries[static_cast<std::size_t>(s)][i] = 0xA0000000u + static_cast<PaletteEntry>(s * 256 + i);
  Harness::WriteFile(h.Path(QStringLiteral("known.dll")), KnownSizeDll(entries));
  return h.Path(QStringLiteral("known.dll"));
}

void Run(Harness& h, Command command) {
  MainWindow& form = *h.Form;
  switch (command) {
    case Command::Colour:
      h.ClickCell(5, 3);
      h.Dialogs.ColourAnswers.push_back(0x0000FF);
      QTest::mouseClick(child<QToolButton>(form, "colourButton"), Qt::LeftButton);
      break;
    case Command::Gradient:
      Drag(h, 0x0A, 0x12);
      QTest::keyClick(&h.Grid(), Qt::Key_G, Qt::ControlModifier);
      break;
    case Command::Paste:  // a run of slot 1, pasted into the active slot
    {
      const int active = form.document().activeSlot();
      form.showSlot(1);
      Drag(h, 0x09, 0x0B);
      QTest::mouseClick(child<QToolButton>(form, "copyButton"), Qt::LeftButton);
      form.showSlot(active);
      Drag(h, 0x40, 0x44);
      QTest::mouseClick(child<QToolButton>(form, "pasteButton"), Qt::LeftButton);
      break;
    }
    case Command::PasteFromClipboard:  // another running copy's record, cut short at 0xFF
      QGuiApplication::clipboard()->setText(QStringLiteral("Swatchcraft data:4294967295:1:2:3"));
      h.ClickCell(14, 15);
      QTest::keyClick(&h.Grid(), Qt::Key_V, Qt::ControlModifier);
      break;
    case Command::PalFile:
      OpenThroughDialog(h, PalOf(h, QStringLiteral("other.pal"), 7));
      break;
    case Command::KnownDll:
      OpenThroughDialog(h, KnownDll(h));
      break;
    case Command::SearchedDll:
      h.Dialogs.YesNoAnswers.push_back(true);
      OpenThroughDialog(h, SearchedDll(h));
      break;
  }
  h.Grid().setFocus();  // opening a file moves the focus to the comment box
}

void Step(Harness& h, Via via, bool undo) {
  MainWindow& form = *h.Form;
  switch (via) {
    case Via::Keys:
      QTest::keyClick(&h.Grid(), undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
      break;
    case Via::ShiftKeys:
      QTest::keyClick(&h.Grid(), Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
      break;
    case Via::Buttons:
      QTest::mouseClick(undo ? child<QToolButton>(form, "undoButton") : child<QToolButton>(form, "redoButton"),
                        Qt::LeftButton);
      break;
    case Via::Menu:
      for (QAction* a : child<QMenu>(form, "gridMenu")->actions())
        if (a->objectName() == (undo ? QLatin1String("undoAction") : QLatin1String("redoAction"))) a->trigger();
      break;
  }
}

// What undo and redo must put back: every entry of every slot, the slots shown and where their
// buttons stand.
struct Screen {
  PaletteSlots Palettes;
  int Shown;
  std::vector<QRect> Buttons;  // empty rectangle: hidden

  static Screen Of(const MainWindow& form) {
    Screen s{form.document().workspace().Palettes, form.document().workspace().ShownSlotCount, {}};
    for (const QToolButton* b : SlotButtons(form)) s.Buttons.push_back(b->isHidden() ? QRect() : b->geometry());
    return s;
  }
  bool operator==(const Screen&) const = default;
};

// Adds up both sides of every run in the newest step, so a change of one cell counts 2. The stack
// must not be empty and its last command must be a PaletteStep, as the cast does not check. It
// goes by count and not by index, so it is meant for a step that was just added.
std::size_t StoredEntries(const QUndoStack& stack) {
  const auto* step = static_cast<const PaletteStep*>(stack.command(stack.count() - 1));
  std::size_t n = 0;
  for (const SlotRun& run : step->Change().Runs) n += run.Before.size() + run.After.size();
  return n;
}

}  // namespace

// QTest keeps table values in QVariant, which has to know these types. The macro must stand
// outside any namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Via)
Q_DECLARE_METATYPE(Story)

class UndoWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCommandIsOneStep_data();
  void everyCommandIsOneStep();
  void noChangeAddsNoStep_data();
  void noChangeAddsNoStep();
  void buttonsAndMenuNameTheStep();
  void commentBoxKeepsItsOwnUndo();
  void aNewStepDropsTheRedo();
  void closingAsksOnlyForWorkNotInAFile_data();
  void closingAsksOnlyForWorkNotInAFile();
  void keepsTheLast1000Steps();
  void undoKeepsTheSelectionTheCommandWasGiven_data();
  void undoKeepsTheSelectionTheCommandWasGiven();
  void startFileIsTheBottomOfTheHistory_data();
  void startFileIsTheBottomOfTheHistory();
};

void UndoWindowTest::everyCommandIsOneStep_data() {
  QTest::addColumn<Command>("command");
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("slot");         // active while the command runs
  QTest::addColumn<int>("shownBefore");  // slots shown before it: 4 after a palette DLL
  QTest::addColumn<int>("undoFrom");     // active when undo is asked for
  QTest::addColumn<int>("shownSlot");    // active after the undo
  QTest::addColumn<Via>("via");
  QTest::addColumn<int>("stored");  // entries the step keeps, before and after together
  QTest::newRow("colour dialog") << Command::Colour << "Change colour" << 1 << 9 << 1 << 1 << Via::Keys << 2;
  QTest::newRow("colour dialog in slot 3, undone from slot 1")
      << Command::Colour << "Change colour" << 3 << 9 << 1 << 3 << Via::Buttons << 2;
  QTest::newRow("gradient") << Command::Gradient << "Gradient" << 1 << 9 << 1 << 1 << Via::ShiftKeys << 2 * 9;
  QTest::newRow("paste into slot 2, undone from slot 4")
      << Command::Paste << "Paste" << 2 << 9 << 4 << 2 << Via::Menu << 2 * 5;
  QTest::newRow("paste from another copy")
      << Command::PasteFromClipboard << "Paste" << 5 << 9 << 5 << 5 << Via::Keys << 2 * 2;
  QTest::newRow("palette file into slot 6, undone from slot 2")
      << Command::PalFile << "Open palette file" << 6 << 9 << 2 << 6 << Via::Keys << 2 * 256;
  QTest::newRow("palette DLL of the known size")
      << Command::KnownDll << "Open palette DLL" << 2 << 9 << 2 << 2 << Via::Buttons << 2 * 4 * 256;
  QTest::newRow("palette DLL, slot 7 hidden and active")
      << Command::KnownDll << "Open palette DLL" << 7 << 9 << 7 << 1 << Via::Menu << 2 * 4 * 256;
  QTest::newRow("searched palette DLL, one slot shown of four")
      << Command::SearchedDll << "Open palette DLL" << 1 << 4 << 1 << 1 << Via::Keys << 2 * 2 * 256;
}

void UndoWindowTest::everyCommandIsOneStep() {
  QFETCH(Command, command);
  QFETCH(QString, name);
  QFETCH(int, slot);
  QFETCH(int, shownBefore);
  QFETCH(int, undoFrom);
  QFETCH(int, shownSlot);
  QFETCH(Via, via);
  QFETCH(int, stored);
  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h);
  if (shownBefore != SlotCount) form.document().showSlots(shownBefore);
  form.showSlot(slot);
  const Screen before = Screen::Of(form);
  const int steps = form.document().undoStack()->count();

  Run(h, command);
  const Selection given = form.document().workspace().Sel;  // what the command ran on
  const Screen after = Screen::Of(form);
  QVERIFY(after.Palettes != before.Palettes);
  QCOMPARE(form.document().undoStack()->count(), steps + 1);
  QCOMPARE(form.document().undoStack()->undoText(), name);
  QCOMPARE(StoredEntries(*form.document().undoStack()), std::size_t(stored));  // only what changed

  form.showSlot(undoFrom);
  h.ClickCell(3, 0);  // the colour panel must follow the current cell's restored colour
  const int paints = SettledCornerPaints(h);
  Step(h, via, true);
  QVERIFY(Screen::Of(form) == before);
  QCOMPARE(form.document().activeSlot(), shownSlot);
  const auto k = static_cast<std::size_t>(shownSlot - 1);
  // The selection comes back as the command was given it, not as the run it changed.
  if (before.Palettes[k] != after.Palettes[k]) QCOMPARE(form.document().workspace().Sel, given);
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), HexRgb(before.Palettes[k][3]));
  QVERIFY(SettledCornerPaints(h) > paints);  // grid and preview repainted
  QCOMPARE(form.document().undoStack()->redoText(), name);

  h.ClickCell(3, 0);
  Step(h, via, false);
  QVERIFY(Screen::Of(form) == after);
  QCOMPARE(form.document().activeSlot(), shownSlot);
  // (Ctrl let go before Shift after Ctrl+Shift+Z extends the selection, as any release under Shift alone does.)
  if (before.Palettes[k] != after.Palettes[k] && via != Via::ShiftKeys)
    QCOMPARE(form.document().workspace().Sel, given);
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), HexRgb(after.Palettes[k][3]));
  QCOMPARE(form.document().undoStack()->count(), steps + 1);
  QCOMPARE(form.document().undoStack()->index(), steps + 1);
}

void UndoWindowTest::noChangeAddsNoStep_data() {
  QTest::addColumn<Story>("story");
  auto gradient = [](int first, int last) {
    return Story([first, last](Harness& h) {
      Drag(h, first, last);
      QTest::mouseClick(child<QToolButton>(*h.Form, "gradientButton"), Qt::LeftButton);
    });
  };
  auto openOddSize = [](char fill, bool search) {
    return Story([fill, search](Harness& h) {
      Harness::WriteFile(h.Path(QStringLiteral("odd.dll")), QByteArray(9000, fill));
      h.Dialogs.YesNoAnswers.push_back(search);
      OpenThroughDialog(h, h.Path(QStringLiteral("odd.dll")));
    });
  };
  QTest::newRow("gradient over one cell") << gradient(0, 0);
  QTest::newRow("gradient over two cells") << gradient(0, 1);
  QTest::newRow("gradient over a run that is already a blend") << gradient(3, 40);  // all black
  QTest::newRow("colour dialog cancelled")
      << Story([](Harness& h) { QTest::mouseClick(child<QToolButton>(*h.Form, "colourButton"), Qt::LeftButton); });
  QTest::newRow("colour dialog closed on the same colour") << Story([](Harness& h) {
    h.Dialogs.ColourAnswers.push_back(0x102030);
    QTest::mouseClick(child<QLabel>(*h.Form, "colourPanel"), Qt::LeftButton);
  });
  QTest::newRow("paste with nothing to paste") << Story([](Harness& h) {
    QGuiApplication::clipboard()->setText(QStringLiteral("swatchcraft data:1"));
    QTest::mouseClick(child<QToolButton>(*h.Form, "pasteButton"), Qt::LeftButton);
  });
  QTest::newRow("No to the size question") << openOddSize('\0', false);
  QTest::newRow("a search that finds nothing") << openOddSize('\x01', true);
  QTest::newRow("a palette DLL that holds what the slots hold") << Story([](Harness& h) {
    std::vector<SlotEntries> same(4);
    same[0] = {{0, 0x102030}, {1, 0x405060}, {2, 0x708090}};
    h.Form->document().showSlots(4);
    Harness::WriteFile(h.Path(QStringLiteral("same.dll")), KnownSizeDll(same));
    OpenThroughDialog(h, h.Path(QStringLiteral("same.dll")));
  });
  QTest::newRow("copy, slot switches, select all") << Story([](Harness& h) {
    Drag(h, 0, 2);
    QTest::keyClick(&h.Grid(), Qt::Key_C, Qt::ControlModifier);
    QTest::mouseClick(SlotButtons(*h.Form)[1], Qt::LeftButton);
    QTest::keyClick(&h.Grid(), Qt::Key_F3, Qt::ControlModifier);
    QTest::keyClick(&h.Grid(), Qt::Key_A, Qt::ControlModifier);
  });
}

void UndoWindowTest::noChangeAddsNoStep() {
  QFETCH(Story, story);
  Harness h;
  MainWindow& form = h.Start();
  OpenThroughDialog(h, h.PalFile(QStringLiteral("p.pal"), {0x102030, 0x405060, 0x708090}));
  form.document().undoStack()->clear();
  const PaletteSlots before = form.document().workspace().Palettes;
  story(h);
  QCOMPARE(form.document().workspace().Palettes, before);
  QCOMPARE(form.document().undoStack()->count(), 0);
  QVERIFY(!child<QAction>(form, "undoAction")->isEnabled());
  QVERIFY(!child<QToolButton>(form, "undoButton")->isEnabled());
}

void UndoWindowTest::buttonsAndMenuNameTheStep() {
  Harness h;
  MainWindow& form = h.Start();
  // The buttons' hints name the step, then the keys: "Undo Gradient (Ctrl+Z or …)".
  auto hinted = [](const QToolButton* button) {
    const QString hint = button->toolTip();
    const qsizetype open = hint.lastIndexOf(QStringLiteral(" (Ctrl+"));
    return open > 0 && hint.endsWith(QLatin1Char(')')) ? hint.left(open) : QStringLiteral("<no keys: %1>").arg(hint);
  };
  auto texts = [&] {
    return QStringList{child<QAction>(form, "undoAction")->text(), child<QAction>(form, "redoAction")->text(),
                       hinted(child<QToolButton>(form, "undoButton")), hinted(child<QToolButton>(form, "redoButton"))};
  };
  auto enabled = [&] {
    return QList<bool>{child<QAction>(form, "undoAction")->isEnabled(), child<QAction>(form, "redoAction")->isEnabled(),
                       child<QToolButton>(form, "undoButton")->isEnabled(),
                       child<QToolButton>(form, "redoButton")->isEnabled()};
  };
  QCOMPARE(texts(), (QStringList{"Undo", "Redo", "Undo", "Redo"}));
  QVERIFY(child<QToolButton>(form, "undoButton")->toolTip().contains(QStringLiteral("Ctrl+Z")));
  QVERIFY(child<QToolButton>(form, "redoButton")->toolTip().contains(QStringLiteral("Ctrl+Shift+Z")) &&
          child<QToolButton>(form, "redoButton")->toolTip().contains(QStringLiteral("Ctrl+Y")));
  QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));
  QVERIFY(!child<QToolButton>(form, "undoButton")->icon().isNull() &&
          !child<QToolButton>(form, "redoButton")->icon().isNull());
  QCOMPARE(child<QToolButton>(form, "undoButton")->iconSize(), QSize(16, 16));
  QVERIFY(child<QToolButton>(form, "undoButton")->autoRaise());

  Drag(h, 0, 5);
  h.Dialogs.ColourAnswers.push_back(0xFFFFFF);
  QTest::mouseClick(child<QToolButton>(form, "colourButton"), Qt::LeftButton);  // cell 5 white
  QTest::mouseClick(child<QToolButton>(form, "gradientButton"), Qt::LeftButton);
  QCOMPARE(texts(), (QStringList{"Undo Gradient", "Redo", "Undo Gradient", "Redo"}));
  QCOMPARE(enabled(), (QList<bool>{true, false, true, false}));

  QTest::mouseClick(child<QToolButton>(form, "undoButton"), Qt::LeftButton);
  QCOMPARE(texts(), (QStringList{"Undo Change colour", "Redo Gradient", "Undo Change colour", "Redo Gradient"}));
  QCOMPARE(enabled(), (QList<bool>{true, true, true, true}));
  QTest::mouseClick(child<QToolButton>(form, "undoButton"), Qt::LeftButton);
  QCOMPARE(texts(), (QStringList{"Undo", "Redo Change colour", "Undo", "Redo Change colour"}));
  QCOMPARE(enabled(), (QList<bool>{false, true, false, true}));
  QCOMPARE(h.Slot(1), Palette{});
}

void UndoWindowTest::commentBoxKeepsItsOwnUndo() {
  Harness h;
  MainWindow& form = h.Start();
  Drag(h, 0, 0);
  h.Dialogs.ColourAnswers.push_back(0x123456);
  QTest::mouseClick(child<QToolButton>(form, "colourButton"), Qt::LeftButton);
  const Palette changed = h.Slot(1);

  child<QLineEdit>(form, "commentEdit")->setFocus();
  QTest::keyClicks(child<QLineEdit>(form, "commentEdit"), QStringLiteral("warm"));
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QString());  // the box took back its text...
  QCOMPARE(h.Slot(1), changed);                                        // ...and nothing of the palettes
  QCOMPARE(form.document().undoStack()->index(), 1);
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("warm"));
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("warm"));
  QCOMPARE(form.document().undoStack()->index(), 1);
  QCOMPARE(h.Slot(1), changed);

  // From the grid the same key takes the colour back.
  h.ClickCell(0, 0);
  QTest::keyClick(&h.Grid(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(h.Slot(1), Palette{});
  QCOMPARE(child<QLineEdit>(form, "commentEdit")->text(), QStringLiteral("warm"));
}

void UndoWindowTest::aNewStepDropsTheRedo() {
  Harness h;
  MainWindow& form = h.Start();
  h.Dialogs.ColourAnswers = {0x0000FF, 0x00FF00, 0xFF0000};
  for (int i = 0; i < 2; ++i) QTest::mouseClick(child<QToolButton>(form, "colourButton"), Qt::LeftButton);
  QTest::keyClick(&h.Grid(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(child<QAction>(form, "redoAction")->isEnabled());
  QTest::mouseClick(child<QToolButton>(form, "colourButton"), Qt::LeftButton);
  QCOMPARE(form.document().undoStack()->count(), 2);
  QVERIFY(!child<QAction>(form, "redoAction")->isEnabled());
  QTest::keyClick(&h.Grid(), Qt::Key_Y, Qt::ControlModifier);  // nothing to redo
  QCOMPARE(h.Slot(1)[0], 0xFF0000u);
  QTest::keyClick(&h.Grid(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(h.Slot(1)[0], 0x0000FFu);  // the first colour, not the dropped second one
  QTest::keyClick(&h.Grid(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(h.Slot(1)[0], 0u);
}

void UndoWindowTest::closingAsksOnlyForWorkNotInAFile_data() {
  QTest::addColumn<Story>("story");
  QTest::addColumn<bool>("asks");
  auto pick = [](Harness& h) {
    h.Dialogs.ColourAnswers.push_back(0x123456);
    h.Form->chooseColour();
  };
  auto patch = [](Harness& h) {
    const QString target = h.Path(QStringLiteral("target.dll"));
    Harness::WriteFile(target, Harness::ReadFile(KnownDll(h)));
    h.Dialogs.OpenAnswers.push_back(target);
    h.Form->patchDll();
  };
  auto open = [](Harness& h) { h.Form->openPalette(KnownDll(h)); };
  auto undo = [](Harness& h) { h.Form->document().undoStack()->undo(); };
  auto redo = [](Harness& h) { h.Form->document().undoStack()->redo(); };
  QTest::newRow("undo back to the opened palette DLL") << Story([=](Harness& h) {
    open(h);
    pick(h);
    undo(h);
  }) << false;
  QTest::newRow("then redo away from it") << Story([=](Harness& h) {
    open(h);
    pick(h);
    undo(h);
    redo(h);
  }) << true;
  QTest::newRow("undo past a patch") << Story([=](Harness& h) {
    open(h);
    pick(h);
    patch(h);
    undo(h);
  }) << true;
  QTest::newRow("undo past a patch, then redo back to it") << Story([=](Harness& h) {
    open(h);
    pick(h);
    patch(h);
    undo(h);
    redo(h);
  }) << false;
  QTest::newRow("undo of the only open, back to the start") << Story([=](Harness& h) {
    open(h);
    undo(h);
  }) << false;
  QTest::newRow("undo of the only open, then redo it") << Story([=](Harness& h) {
    open(h);
    undo(h);
    redo(h);
  }) << false;
  QTest::newRow("undo of an open over unsaved work") << Story([=](Harness& h) {
    pick(h);
    open(h);
    undo(h);
  }) << true;
  QTest::newRow("undo past a saved palette file") << Story([=](Harness& h) {
    pick(h);
    h.Dialogs.SaveAnswers.push_back(h.Path(QStringLiteral("one.pal")));
    h.Form->savePaletteFile();
    undo(h);
  }) << true;
}

void UndoWindowTest::closingAsksOnlyForWorkNotInAFile() {
  QFETCH(Story, story);
  QFETCH(bool, asks);
  Harness h;
  h.Start();
  story(h);
  // The answer No keeps the window open, so it may close only if it did not ask.
  const auto [asked, closed] = h.CloseAnsweringNo();
  QCOMPARE(asked, asks);
  QCOMPARE(closed, !asks);
}

void UndoWindowTest::keepsTheLast1000Steps() {
  Harness h;
  MainWindow& form = h.Start();
  for (std::uint32_t colour = 1; colour <= 1001; ++colour) {
    h.Dialogs.ColourAnswers.push_back(colour);
    form.chooseColour();
  }
  QCOMPARE(form.document().undoStack()->count(), 1000);
  while (form.document().undoStack()->canUndo()) form.document().undoStack()->undo();
  QCOMPARE(h.Slot(1)[0], 1u);  // the first step was dropped: its colour stays
  while (form.document().undoStack()->canRedo()) form.document().undoStack()->redo();
  QCOMPARE(h.Slot(1)[0], 1001u);
}

void UndoWindowTest::undoKeepsTheSelectionTheCommandWasGiven_data() {
  QTest::addColumn<int>("first");
  QTest::addColumn<int>("last");
  QTest::addColumn<QString>("select");  // "drag", "shift" (Shift+arrows from the first cell) or "all" (Ctrl+A)
  QTest::newRow("40-7F dragged") << 0x40 << 0x7F << "drag";
  QTest::newRow("10-13 by Shift+Right") << 0x10 << 0x13 << "shift";
  QTest::newRow("all by Ctrl+A") << 0x00 << 0xFF << "all";
}

void UndoWindowTest::undoKeepsTheSelectionTheCommandWasGiven() {
  QFETCH(int, first);
  QFETCH(int, last);
  QFETCH(QString, select);
  Harness h;
  MainWindow& form = h.Start();
  FillAllSlots(h);
  if (select == QLatin1String("drag")) {
    Drag(h, first, last);
  } else if (select == QLatin1String("shift")) {
    h.ClickCell(first % GridSide, first / GridSide);
    for (int i = first; i < last; ++i) QTest::keyClick(&h.Grid(), Qt::Key_Right, Qt::ShiftModifier);
  } else {
    QTest::keyClick(&h.Grid(), Qt::Key_A, Qt::ControlModifier);
  }
  QCOMPARE(form.document().workspace().Sel, Run(first, last));
  const Palette start = h.Slot(1);
  QTest::keyClick(&h.Grid(), Qt::Key_G, Qt::ControlModifier);
  QTest::keyClick(&h.Grid(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(h.Slot(1), start);
  QCOMPARE(form.document().workspace().Sel, Run(first, last));  // not the shorter run the gradient changed
  // The next command blends the same ends the user chose.
  QTest::keyClick(&h.Grid(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
  Palette byHue = start;
  GradientFillByHue(byHue, Run(first, last));
  QCOMPARE(h.Slot(1), byHue);
  h.ClickCell(0, 15);
  QTest::keyClick(&h.Grid(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&h.Grid(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(form.document().workspace().Sel, Run(first, last));
}

void UndoWindowTest::startFileIsTheBottomOfTheHistory_data() {
  QTest::addColumn<QString>("file");
  QTest::newRow("palette DLL") << "known.dll";
  QTest::newRow("palette file") << "p.pal";
  QTest::newRow("missing file") << "missing.dll";
}

void UndoWindowTest::startFileIsTheBottomOfTheHistory() {
  QFETCH(QString, file);
  Harness h;
  if (file == QLatin1String("known.dll")) KnownDll(h);
  if (file == QLatin1String("p.pal")) PalOf(h, file, 3);
  MainWindow& form = h.Start({h.Path(file)});
  QVERIFY(!child<QAction>(form, "undoAction")->isEnabled());
  QVERIFY(!child<QToolButton>(form, "undoButton")->isEnabled());
  const Palette opened = h.Slot(1);
  QTest::keyClick(&h.Grid(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(h.Slot(1), opened);  // nothing undoes the opening
  // The first edit is the first step.
  h.Dialogs.ColourAnswers.push_back(0x0000FF);
  QTest::mouseClick(child<QToolButton>(form, "colourButton"), Qt::LeftButton);
  QCOMPARE(form.document().undoStack()->count(), 1);
  QTest::keyClick(&h.Grid(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(h.Slot(1), opened);
  QVERIFY(!child<QAction>(form, "undoAction")->isEnabled());
}

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(UndoWindowTest)
#include "undo_window_test.moc"
