// Closing the window asks first when palettes were changed and neither patched nor saved.

#include "../form_harness.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

using namespace swatchcraft;

namespace {

const QString Question =
    QStringLiteral("question:Palettes were changed and not patched or saved. Close and lose the changes? [No]");

// Colour 0x123456 for the current cell of the active slot, through the colour dialog.
void PickColour(Harness& h) {
  h.Dialogs.ColourAnswers.push_back(0x123456);
  h.Form->SpeedButtonColClick();
}

// Closes the window, answering No to a question: whether it asked, and whether it closed.
std::pair<bool, bool> CloseAnsweringNo(Harness& h) {
  h.Dialogs.Log.clear();
  h.Dialogs.YesNoAnswers.push_back(false);
  const bool closed = h.Form->close();
  h.Dialogs.YesNoAnswers.clear();
  return {h.Dialogs.Log.contains(Question), closed};
}

}  // namespace

class ClosingTest : public QObject {
  Q_OBJECT

 private slots:
  void asksOnlyWhileChangesWouldBeLost_data() {
    QTest::addColumn<int>("story");
    QTest::addColumn<bool>("asks");
    QTest::newRow("nothing changed") << 0 << false;
    QTest::newRow("a colour picked") << 1 << true;
    QTest::newRow("a gradient that changes nothing") << 2 << false;
    QTest::newRow("a colour picked, then patched") << 3 << false;
    QTest::newRow("a colour picked, then saved as a palette file") << 4 << false;
    QTest::newRow("slot 2 changed, slot 1 saved") << 5 << true;
    QTest::newRow("a colour picked, then a palette DLL opened") << 6 << false;
    QTest::newRow("a palette file opened into the slot") << 7 << true;
    QTest::newRow("slot 2 changed, the patch stopped after slot 1") << 8 << true;
    QTest::newRow("a colour picked, the patch failed") << 9 << true;
    QTest::newRow("slot 7 active with its button hidden, then changed") << 10 << true;
    QTest::newRow("a palette file in slot 7, then a four-slot DLL opened") << 11 << true;
    QTest::newRow("a colour picked, then picked back") << 12 << false;
    QTest::newRow("only extra bytes pasted, then saved as a palette file") << 13 << true;
  }
  void asksOnlyWhileChangesWouldBeLost() {
    QFETCH(int, story);
    QFETCH(bool, asks);
    Harness h;
    TFormMain& form = h.Start();
    // A known-size DLL: four palettes, signatures only at palette 1.
    QByteArray dll(21256, '\0');
    dll.replace(280, 8, QByteArray::fromHex("00000000FFFFCC00"));
    const QString dllPath = h.Path(QStringLiteral("theme.dll"));
    Harness::WriteFile(dllPath, dll);
    const QString target = h.Path(QStringLiteral("target.dll"));
    Harness::WriteFile(target, dll);
    switch (story) {
      case 1: PickColour(h); break;
      case 2: form.Selectall1Click(); form.ToolButton16Click(); break;  // all black: nothing to blend
      case 3:
        PickColour(h);
        h.Dialogs.OpenAnswers.push_back(target);
        form.ToolButton2Click();
        break;
      case 4:
        PickColour(h);
        h.Dialogs.SaveAnswers.push_back(h.Path(QStringLiteral("one.pal")));
        form.ToolButton5Click();
        break;
      case 5:
        form.N11Click(2);
        PickColour(h);
        form.N11Click(1);
        h.Dialogs.SaveAnswers.push_back(h.Path(QStringLiteral("one.pal")));
        form.ToolButton5Click();
        break;
      case 6: PickColour(h); form.OpenPalette(dllPath); break;
      case 7: form.OpenPalette(h.PalFile(QStringLiteral("p.pal"), {0x0000FF})); break;
      case 8:
        form.OpenPalette(dllPath);
        form.N11Click(2);
        PickColour(h);
        h.Dialogs.OpenAnswers.push_back(target);  // no signature at palette 2: slot 2 is not written
        form.ToolButton2Click();
        break;
      case 9:
        PickColour(h);
        h.Dialogs.OpenAnswers.push_back(h.Folder.path());  // a folder cannot be patched
        form.ToolButton2Click();
        QVERIFY(h.Dialogs.Log.last().startsWith(QStringLiteral("error:")));
        break;
      case 10:
        form.N11Click(7);
        form.OpenPalette(dllPath);  // shows slots 1-4; slot 7 stays on screen
        QCOMPARE(form.CurrPal(), 7);
        PickColour(h);
        break;
      case 11:
        form.N11Click(7);
        form.OpenPalette(h.PalFile(QStringLiteral("p.pal"), {0x0000FF}));
        form.OpenPalette(dllPath);  // reads slots 1-4 only
        break;
      case 12:
        PickColour(h);
        h.Dialogs.ColourAnswers.push_back(0x000000);
        form.SpeedButtonColClick();
        break;
      case 13:
        QGuiApplication::clipboard()->setText(QStringLiteral("Swatchcraft data:4278190080"));  // black, extra byte FF
        form.ToolButton4Click();
        QCOMPARE(h.Slot(1)[0], 0xFF000000u);
        h.Dialogs.SaveAnswers.push_back(h.Path(QStringLiteral("one.pal")));  // keeps no extra byte
        form.ToolButton5Click();
        break;
    }
    const auto [asked, closed] = CloseAnsweringNo(h);
    QCOMPARE(asked, asks);
    QCOMPARE(closed, !asks);
    // Answered Yes, the window closes.
    h.Dialogs.YesNoAnswers.push_back(true);
    QVERIFY(form.close());
  }
};

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
