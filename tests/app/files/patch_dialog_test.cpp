// Patching as a user meets it: the question before a patch that would leave a slot without its
// palette signature, what the status bar says after a patch that wrote fewer slots than shown,
// and where the patch dialog starts.

#include "file_fixtures.h"

#include <QLabel>
#include <QToolButton>

using namespace swatchcraft;
using namespace swatchcraft::filetest;

namespace {

// A palette DLL that is read by search: four palettes from offset 1000, each with its signature,
// and room after the fourth for the patch loop's trailing bytes.
QByteArray SearchedFourSlotDll(quint32 seed) {
  QByteArray bytes = JunkBytes(1000 + 4 * PaletteStride + 100, seed);
  for (int k = 0; k < 4; ++k) PutSignature(bytes, 1000 + k * PaletteStride);
  return bytes;
}

void PressCtrlS(Harness& h) { QTest::keyClick(&h.Grid(), Qt::Key_S, Qt::ControlModifier); }

// Opens `path` through the open dialog, answering Yes to the search where it is asked.
void Open(Harness& h, const QString& path) {
  h.Dialogs.OpenAnswers.push_back(path);
  h.Dialogs.YesNoAnswers.push_back(true);
  QTest::mouseClick(child<QToolButton>(*h.Form, "openButton"), Qt::LeftButton);
  h.Dialogs.YesNoAnswers.clear();
  h.Grid().setFocus();
}

// Patches `path` through Ctrl+S; `answers` go to the questions in the order they come.
void Patch(Harness& h, const QString& path, std::deque<bool> answers) {
  h.Dialogs.OpenAnswers.push_back(path);
  h.Dialogs.YesNoAnswers = std::move(answers);
  PressCtrlS(h);
  h.Dialogs.YesNoAnswers.clear();
}

}  // namespace

class PatchDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void patchAsksBeforeTheSignatureIsLost_data();
  void patchAsksBeforeTheSignatureIsLost();
  void newTargetIsAskedAboutBeforeItIsMade_data();
  void newTargetIsAskedAboutBeforeItIsMade();
  void patchDialogOffersTheDllAgain();
  void patchNameWithoutExtensionGetsDll();
};

void PatchDialogTest::patchAsksBeforeTheSignatureIsLost_data() {
  QTest::addColumn<bool>("searched");
  QTest::addColumn<int>("slot");  // the slot made a whole-slot gradient; 0: none
  QTest::addColumn<bool>("answer");
  QTest::addColumn<QString>("question");  // after "Slot N no longer ... (entries 00 and 01): after this patch, "
  QTest::addColumn<QString>("shown");     // the status bar afterwards; empty: the patch did nothing
  QTest::addColumn<QString>("again");     // the status bar after the next patch; empty: not tried

  QTest::newRow("searched, slot 2, No") << true << 2 << false << QStringLiteral("slots 2 to 4") << QString()
                                        << QString();
  QTest::newRow("searched, slot 2, Yes, then the loop stops")
      << true << 2 << true << QStringLiteral("slots 2 to 4") << QStringLiteral("Patched 4 palettes into p.dll")
      << QStringLiteral("Patched 1 of 4 palettes into p.dll: slots 2\u20134 not found in the file");
  QTest::newRow("searched, slot 1") << true << 1 << false << QStringLiteral("slots 1 to 4") << QString() << QString();
  QTest::newRow("searched, last slot, Yes")
      << true << 4 << true << QStringLiteral("slot 4") << QStringLiteral("Patched 4 palettes into p.dll")
      << QStringLiteral("Patched 3 of 4 palettes into p.dll: slot 4 not found in the file");
  QTest::newRow("searched, unchanged") << true << 0 << false << QString()
                                       << QStringLiteral("Patched 4 palettes into p.dll")
                                       << QStringLiteral("Patched 4 palettes into p.dll");
  // Palette 1 of a known-size file is found by its offset; the others by their signature.
  QTest::newRow("known size, slot 1") << false << 1 << false << QString()
                                      << QStringLiteral("Patched 4 palettes into p.dll")
                                      << QStringLiteral("Patched 4 palettes into p.dll");
  QTest::newRow("known size, slot 3, Yes")
      << false << 3 << true << QStringLiteral("slots 3 to 4") << QStringLiteral("Patched 4 palettes into p.dll")
      << QStringLiteral("Patched 2 of 4 palettes into p.dll: slots 3\u20134 not found in the file");
}

void PatchDialogTest::patchAsksBeforeTheSignatureIsLost() {
  QFETCH(bool, searched);
  QFETCH(int, slot);
  QFETCH(bool, answer);
  QFETCH(QString, question);
  QFETCH(QString, shown);
  QFETCH(QString, again);

  Harness h;
  MainWindow& form = h.Start();
  const QString dll = h.Path(QStringLiteral("p.dll"));
  Harness::WriteFile(dll, searched ? SearchedFourSlotDll(40) : KnownSizeDll(40));
  Open(h, dll);
  QCOMPARE(form.document().workspace().ShownSlotCount, 4);
  if (slot > 0) {
    form.showSlot(slot);
    QTest::keyClick(&h.Grid(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&h.Grid(), Qt::Key_G, Qt::ControlModifier);
  }
  const QByteArray before = Harness::ReadFile(dll);

  h.Dialogs.Log.clear();
  std::deque<bool> answers{answer};
  if (searched) answers.push_front(true);  // the search
  Patch(h, dll, answers);
  const QStringList asked = h.Dialogs.Log.filter(QStringLiteral("question:Slot"));
  if (question.isEmpty()) {
    QVERIFY2(asked.isEmpty(), qPrintable(asked.join(QLatin1Char('\n'))));
  } else {
    QCOMPARE(asked, QStringList{QStringLiteral(
                                    "question:Slot %1 no longer starts with the palette signature (entries 00 and 01): "
                                    "after this patch, %2 of p.dll cannot be found again. Patch anyway? [No]")
                                    .arg(slot)
                                    .arg(question)});
  }
  if (shown.isEmpty()) {
    QCOMPARE(Harness::ReadFile(dll), before);  // No writes nothing
    QVERIFY(!form.statusBarText().startsWith(QStringLiteral("Patched")));
    return;
  }
  QVERIFY(Harness::ReadFile(dll) != before || slot == 0);
  QCOMPARE(form.statusBarText(), shown);

  h.Dialogs.Log.clear();
  Patch(h, dll, searched ? std::deque<bool>{true} : std::deque<bool>{});
  QVERIFY(h.Dialogs.Log.filter(QStringLiteral("question:Slot")).isEmpty());  // nothing more is lost
  QCOMPARE(form.statusBarText(), again);
}

void PatchDialogTest::newTargetIsAskedAboutBeforeItIsMade_data() {
  QTest::addColumn<bool>("answer");
  QTest::newRow("No: no file is made") << false;
  QTest::newRow("Yes: the copy is patched") << true;
}

void PatchDialogTest::newTargetIsAskedAboutBeforeItIsMade() {
  // A new target becomes a copy of the palette DLL opened last: the search and the signature
  // are asked about once each, before the copy is made.
  QFETCH(bool, answer);
  Harness h;
  MainWindow& form = h.Start();
  const QString dll = h.Path(QStringLiteral("p.dll"));
  Harness::WriteFile(dll, SearchedFourSlotDll(44));
  Open(h, dll);
  form.showSlot(2);
  QTest::keyClick(&h.Grid(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&h.Grid(), Qt::Key_G, Qt::ControlModifier);
  const QString target = h.Path(QStringLiteral("new.dll"));
  h.Dialogs.Log.clear();

  Patch(h, target, {true, answer});

  QCOMPARE(h.Dialogs.Log.filter(QStringLiteral("question:")),
           (QStringList{
               WrongSize(QStringLiteral("p.dll"), QFileInfo(dll).size()),
               QStringLiteral("question:Slot 2 no longer starts with the palette signature (entries 00 and 01): "
                              "after this patch, slots 2 to 4 of new.dll cannot be found again. Patch anyway? [No]")}));
  QCOMPARE(QFileInfo::exists(target), answer);
  if (!answer) {
    QCOMPARE(form.statusBarText(), QStringLiteral("Nothing patched"));
    return;
  }
  QByteArray expected = Harness::ReadFile(dll);
  for (int n = 1; n <= 4; ++n) PutEntries(expected, 1000 + (n - 1) * PaletteStride, h.Slot(n));
  QCOMPARE(Harness::ReadFile(target), expected);
  QCOMPARE(form.statusBarText(), QStringLiteral("Patched 4 palettes into new.dll"));
}

void PatchDialogTest::patchDialogOffersTheDllAgain() {
  // The DLL given on the command line, one opened later, one patched: the dialog starts in that
  // file's folder with its name, so Ctrl+S then Enter patches it again.
  Harness h;
  QDir(h.Folder.path()).mkpath(QStringLiteral("a"));
  QDir(h.Folder.path()).mkpath(QStringLiteral("b"));
  QDir(h.Folder.path()).mkpath(QStringLiteral("c"));
  const QString first = h.Path(QStringLiteral("a/first.dll"));
  const QString second = h.Path(QStringLiteral("b/second.dll"));
  const QString third = h.Path(QStringLiteral("c/third.dll"));
  Harness::WriteFile(first, KnownSizeDll(41));
  Harness::WriteFile(second, KnownSizeDll(42));
  MainWindow& form = h.Start({first});

  const auto offered = [&] {
    h.Dialogs.LastOpenRequest.reset();
    PressCtrlS(h);  // cancelled
    return h.Dialogs.LastOpenRequest
               ? h.Dialogs.LastOpenRequest->Folder + QLatin1Char('|') + h.Dialogs.LastOpenRequest->FileName
               : QStringLiteral("<no dialog>");
  };
  QCOMPARE(offered(), h.Path(QStringLiteral("a")) + QStringLiteral("|first.dll"));
  Open(h, second);
  QCOMPARE(offered(), h.Path(QStringLiteral("b")) + QStringLiteral("|second.dll"));
  Patch(h, third, {});
  QCOMPARE(form.statusBarText(), QStringLiteral("Patched 4 palettes into third.dll"));
  QCOMPARE(offered(), h.Path(QStringLiteral("c")) + QStringLiteral("|third.dll"));
  // "Open file" keeps its own start.
  QTest::mouseClick(child<QToolButton>(form, "openButton"), Qt::LeftButton);
  QVERIFY(h.Dialogs.LastOpenRequest->FileName.isEmpty());
}

void PatchDialogTest::patchNameWithoutExtensionGetsDll() {
  Harness h;
  MainWindow& form = h.Start();
  const QString dll = h.Path(QStringLiteral("theme.dll"));
  Harness::WriteFile(dll, KnownSizeDll(43));
  Open(h, dll);
  Patch(h, h.Path(QStringLiteral("copy")), {});
  QVERIFY(!QFileInfo::exists(h.Path(QStringLiteral("copy"))));
  QCOMPARE(Harness::ReadFile(h.Path(QStringLiteral("copy.dll"))), Harness::ReadFile(dll));
  QCOMPARE(form.statusBarText(), QStringLiteral("Patched 4 palettes into copy.dll"));
  // The new file opens as a palette DLL.
  Open(h, h.Path(QStringLiteral("copy.dll")));
  QCOMPARE(form.statusBarText(), QStringLiteral("Read 4 palettes from copy.dll"));
}

QTEST_MAIN(PatchDialogTest)
#include "patch_dialog_test.moc"
