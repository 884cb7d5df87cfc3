// Closing the window asks first when palettes were changed and neither patched nor saved.

#include "../form_harness.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>
#include <utility>

using namespace swatchcraft;

namespace {

// Colour 0x123456 for the current cell of the active slot, through the colour dialog.
void PickColour(Harness& h) {
  h.Dialogs.ColourAnswers.push_back(0x123456);
  h.Form->chooseColour();
}

// The files a story works on: a known-size DLL with four palettes, signatures only at
// palette 1, opened as `Dll`, and a copy to patch, `Target`.
struct Files {
  QString Dll;
  QString Target;
};

using Story = std::function<void(Harness&, const Files&)>;

}  // namespace

Q_DECLARE_METATYPE(Story)

class ClosingTest : public QObject {
  Q_OBJECT

 private slots:
  void asksOnlyWhileChangesWouldBeLost_data() {
    QTest::addColumn<Story>("story");
    QTest::addColumn<bool>("asks");
    auto saveAsPal = [](Harness& h) {
      h.Dialogs.SaveAnswers.push_back(h.Path(QStringLiteral("one.pal")));
      h.Form->savePaletteFile();
    };
    auto patch = [](Harness& h, const QString& target) {
      h.Dialogs.OpenAnswers.push_back(target);
      h.Form->patchDll();
    };
    QTest::newRow("nothing changed") << Story([](Harness&, const Files&) {}) << false;
    QTest::newRow("a colour picked") << Story([](Harness& h, const Files&) { PickColour(h); }) << true;
    QTest::newRow("a gradient that changes nothing") << Story([](Harness& h, const Files&) {
      h.Form->selectAll();
      h.Form->gradientFill();  // all black: nothing to blend
    }) << false;
    QTest::newRow("a colour picked, then patched") << Story([patch](Harness& h, const Files& f) {
      PickColour(h);
      patch(h, f.Target);
    }) << false;
    QTest::newRow("a colour picked, then saved as a palette file") << Story([saveAsPal](Harness& h, const Files&) {
      PickColour(h);
      saveAsPal(h);
    }) << false;
    QTest::newRow("slot 2 changed, slot 1 saved") << Story([saveAsPal](Harness& h, const Files&) {
      h.Form->showSlot(2);
      PickColour(h);
      h.Form->showSlot(1);
      saveAsPal(h);
    }) << true;
    QTest::newRow("a colour picked, then a palette DLL opened") << Story([](Harness& h, const Files& f) {
      PickColour(h);
      h.Form->openPalette(f.Dll);
    }) << false;
    QTest::newRow("a palette file opened into the slot")
        << Story([](Harness& h, const Files&) { h.Form->openPalette(h.PalFile(QStringLiteral("p.pal"), {0x0000FF})); })
        << true;
    QTest::newRow("slot 2 changed, the patch stopped after slot 1") << Story([patch](Harness& h, const Files& f) {
      h.Form->openPalette(f.Dll);
      h.Form->showSlot(2);
      PickColour(h);
      patch(h, f.Target);  // no signature at palette 2: slot 2 is not written
    }) << true;
    QTest::newRow("a colour picked, the patch failed") << Story([patch](Harness& h, const Files&) {
      PickColour(h);
      patch(h, h.Folder.path());  // a folder cannot be patched
      QVERIFY(h.Dialogs.Log.last().startsWith(QStringLiteral("error:")));
    }) << true;
    QTest::newRow("slot 7 active with its button hidden, then changed") << Story([](Harness& h, const Files& f) {
      h.Form->showSlot(7);
      h.Form->openPalette(f.Dll);  // shows slots 1-4; slot 7 stays on screen
      QCOMPARE(h.Form->document().activeSlot(), 7);
      PickColour(h);
    }) << true;
    QTest::newRow("a palette file in slot 7, then a four-slot DLL opened") << Story([](Harness& h, const Files& f) {
      h.Form->showSlot(7);
      h.Form->openPalette(h.PalFile(QStringLiteral("p.pal"), {0x0000FF}));
      h.Form->openPalette(f.Dll);  // reads slots 1-4 only
    }) << true;
    QTest::newRow("a colour picked, then picked back") << Story([](Harness& h, const Files&) {
      PickColour(h);
      h.Dialogs.ColourAnswers.push_back(0x000000);
      h.Form->chooseColour();
    }) << false;
    QTest::newRow("only extra bytes pasted, then saved as a palette file") << Story([saveAsPal](Harness& h,
                                                                                                const Files&) {
      QGuiApplication::clipboard()->setText(QStringLiteral("Swatchcraft data:4278190080"));  // black, extra byte FF
      h.Form->pasteColours();
      QCOMPARE(h.Slot(1)[0], 0xFF000000u);
      saveAsPal(h);  // keeps no extra byte
    }) << true;
  }
  void asksOnlyWhileChangesWouldBeLost() {
    QFETCH(Story, story);
    QFETCH(bool, asks);
    Harness h;
    MainWindow& form = h.Start();
    QByteArray dll(21256, '\0');
    dll.replace(280, 8, QByteArray::fromHex("00000000FFFFCC00"));
    const Files files{h.Path(QStringLiteral("theme.dll")), h.Path(QStringLiteral("target.dll"))};
    Harness::WriteFile(files.Dll, dll);
    Harness::WriteFile(files.Target, dll);
    story(h, files);
    QVERIFY(!QTest::currentTestFailed());
    // The title's mark says what closing would ask, once a file is named there.
    QCOMPARE(form.isWindowModified(), asks && form.windowTitle() != QLatin1String("Swatchcraft"));
    const auto [asked, closed] = h.CloseAnsweringNo();
    QCOMPARE(asked, asks);
    QCOMPARE(closed, !asks);
    // Answered Yes, the window closes.
    h.Dialogs.YesNoAnswers.push_back(true);
    QVERIFY(form.close());
  }

  // The title names the palette DLL the slots hold, else the palette file last opened or saved.
  void titleNamesTheFile_data() {
    QTest::addColumn<Story>("story");
    QTest::addColumn<QString>("title");  // as set, "[*]" where the mark goes
    const QString mark = QStringLiteral("[*] \u2013 Swatchcraft");
    QTest::newRow("nothing read") << Story([](Harness&, const Files&) {}) << "Swatchcraft";
    QTest::newRow("a palette DLL that holds no palette") << Story([](Harness& h, const Files&) {
      Harness::WriteFile(h.Path(QStringLiteral("odd.dll")), QByteArray(100, 'x'));
      h.Dialogs.YesNoAnswers.push_back(false);
      h.Form->openPalette(h.Path(QStringLiteral("odd.dll")));
    }) << "Swatchcraft";
    QTest::newRow("a palette DLL opened")
        << Story([](Harness& h, const Files& f) { h.Form->openPalette(f.Dll); }) << "theme.dll" + mark;
    QTest::newRow("patched into another") << Story([](Harness& h, const Files& f) {
      h.Form->openPalette(f.Dll);
      PickColour(h);
      h.Dialogs.OpenAnswers.push_back(f.Target);
      h.Form->patchDll();
    }) << "target.dll" + mark;
    QTest::newRow("a palette file opened") << Story([](Harness& h, const Files&) {
      h.Form->openPalette(h.PalFile(QStringLiteral("slot2.pal"), {0x102030}));
    }) << "slot2.pal" + mark;
    QTest::newRow("a palette file into a slot of the DLL") << Story([](Harness& h, const Files& f) {
      h.Form->openPalette(f.Dll);
      h.Form->openPalette(h.PalFile(QStringLiteral("slot2.pal"), {0x102030}));
    }) << "theme.dll" + mark;
    QTest::newRow("saved as a palette file") << Story([](Harness& h, const Files&) {
      PickColour(h);
      h.Dialogs.SaveAnswers.push_back(h.Path(QStringLiteral("one.pal")));
      h.Form->savePaletteFile();
    }) << "one.pal" + mark;
    QTest::newRow("a name holding the mark itself") << Story([](Harness& h, const Files& f) {
      const QString odd = h.Path(QStringLiteral("a[*]b.dll"));
      QFile::copy(f.Dll, odd);
      h.Form->openPalette(odd);
    }) << "a[*][*]b.dll" + mark;
  }
  void titleNamesTheFile() {
    QFETCH(Story, story);
    QFETCH(QString, title);
    Harness h;
    MainWindow& form = h.Start();
    QByteArray dll(21256, '\0');
    dll.replace(280, 8, QByteArray::fromHex("00000000FFFFCC00"));
    const Files files{h.Path(QStringLiteral("theme.dll")), h.Path(QStringLiteral("target.dll"))};
    Harness::WriteFile(files.Dll, dll);
    Harness::WriteFile(files.Target, dll);
    story(h, files);
    QCOMPARE(form.windowTitle(), title);
    if (title == QLatin1String("Swatchcraft")) QVERIFY(!form.isWindowModified());
  }

  // With a palette DLL held, only a patch into a palette DLL counts: the question names the DLL
  // and every slot whose change it does not hold.
  void questionNamesTheDllAndTheSlots_data() {
    QTest::addColumn<QList<int>>("changed");  // slots given a whole-slot gradient, in this order
    QTest::addColumn<QString>("then");        // "save": saved as a palette file; "patch": patched into the DLL
    QTest::addColumn<QString>("question");    // empty: none
    QTest::newRow("slot 1, saved as a palette file")
        << QList<int>{1} << "save"
        << "Slot 1 has changes that are not patched into theme.dll. Close anyway?";
    QTest::newRow("slots 3 and 1, each saved")
        << QList<int>{3, 1} << "save"
        << "Slots 1 and 3 have changes that are not patched into theme.dll. Close anyway?";
    QTest::newRow("slots 1, 2 and 4")
        << QList<int>{1, 2, 4} << QString()
        << "Slots 1, 2 and 4 have changes that are not patched into theme.dll. Close anyway?";
    QTest::newRow("slot 1, patched") << QList<int>{1} << "patch" << QString();
  }
  void questionNamesTheDllAndTheSlots() {
    QFETCH(QList<int>, changed);
    QFETCH(QString, then);
    QFETCH(QString, question);
    Harness h;
    MainWindow& form = h.Start();
    QByteArray dll(21256, '\0');
    for (int p = 0; p < 4; ++p) {
      dll.replace(280 + p * 5120, 8, QByteArray::fromHex("00000000FFFFCC00"));
      dll[280 + p * 5120 + 255 * 4] = static_cast<char>(0x80 + p);  // entry FF: something to blend to
    }
    const QString theme = h.Path(QStringLiteral("theme.dll"));
    Harness::WriteFile(theme, dll);
    form.openPalette(theme);
    for (int n : changed) {
      form.showSlot(n);
      form.selectAll();
      form.gradientFill();
      if (then == QLatin1String("save")) {
        h.Dialogs.SaveAnswers.push_back(h.Path(QStringLiteral("slot%1.pal").arg(n)));
        form.savePaletteFile();
        QVERIFY(QFileInfo::exists(h.Path(QStringLiteral("slot%1.pal").arg(n))));
      }
    }
    if (then == QLatin1String("patch")) {
      h.Dialogs.OpenAnswers.push_back(theme);
      h.Dialogs.YesNoAnswers.push_back(true);  // entry 01 is no longer the signature: patch anyway
      form.patchDll();
    }
    h.Dialogs.Log.clear();
    h.Dialogs.YesNoAnswers.push_back(false);
    QCOMPARE(form.close(), question.isEmpty());
    QCOMPARE(h.Dialogs.Log, question.isEmpty()
                                ? QStringList{}
                                : QStringList{QStringLiteral("question:") + question + QStringLiteral(" [No]")});
    h.Dialogs.YesNoAnswers.push_back(true);
    QVERIFY(form.close());
  }
};

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
