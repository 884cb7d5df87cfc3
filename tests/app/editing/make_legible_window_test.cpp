// "Make legible…" in the real Readability window: the proposal dialog for the active slot (each
// changed entry and the pair table after the change under each chosen vision), its choices, Apply
// as one undo step that the grid, the preview and the Readability window follow, and Cancel.

#include "editing_fixtures.h"

#include "app/make_legible_dialog.h"
#include "app/readability_window.h"
#include "readability/contrast.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QUndoStack>

using namespace swatchcraft;
using namespace swatchcraft::editing;

namespace {

constexpr PaletteEntry Grey(unsigned v) { return v | v << 8 | v << 16; }
constexpr PaletteEntry Extra = 0x5A000000u;

// Black text and arrows on white; the highlight is too dark for the text on it (3.34).
std::vector<SlotEntries> Theme() {
  return {{{0xD6, Extra | Grey(0)},
           {0xFF, Extra | Grey(255)},
           {0xF4, Extra | Grey(0x60)},
           {0xE5, Extra | Grey(255)},
           {0xE9, Extra | Grey(0)},
           {0xEF, Extra | Grey(0)},
           {0xED, Extra | Grey(0)}},
          {{0xD6, Grey(255)}, {0xFF, Grey(255)}},
          // Slot 3: the text must be dark on the white menu and light on the dark bar, never both.
          {{0xD6, Extra | Grey(0)},
           {0xFF, Extra | Grey(255)},
           {0xF4, Extra | Grey(0x80)},
           {0xE5, Extra | Grey(0x40)},
           {0xE9, Extra | Grey(255)},
           {0xEF, Extra | Grey(0)},
           {0xED, Extra | Grey(0)}}};
}

ReadabilityWindow& OpenReadability(Harness& h) {
  h.Grid().setFocus();
  QTest::keyClick(&h.Grid(), Qt::Key_R, Qt::ControlModifier);
  if (!h.Form->findChild<ReadabilityWindow*>()) qFatal("Ctrl+R made no Readability window");
  return *h.Form->findChild<ReadabilityWindow*>();
}

MakeLegibleDialog* OpenProposal(ReadabilityWindow& w) {
  QTest::mouseClick(child<QPushButton>(w, "makeLegibleButton"), Qt::LeftButton);
  return w.findChild<MakeLegibleDialog*>();
}

QString Text(const QTableWidget* table, int row, int column) {
  return table->item(row, column) ? table->item(row, column)->text() : QString();
}

// The dialog's boxes of one group ("vision", "pair", "entry"), in the order they are shown.
QList<QCheckBox*> Boxes(const MakeLegibleDialog& d, const char* group) {
  return d.findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^%1[A-Z0-9]").arg(QLatin1String(group))));
}

}  // namespace

class MakeLegibleWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheProposalAndCancelChangesNothing();
  void applyIsOneUndoStepThatEveryViewFollows();
  void choicesChangeTheProposalAtOnce();
  void theBestPartialResultOnlyWhenAskedFor();
};

void MakeLegibleWindowTest::showsTheProposalAndCancelChangesNothing() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, Theme());
  ReadabilityWindow& w = OpenReadability(h);
  QCOMPARE(child<QPushButton>(w, "makeLegibleButton")->text().remove(QLatin1Char('&')),
           QStringLiteral("Make legible…"));
  // The level's heading says AAA for all seven pairs cannot be done.
  QVERIFY(child<QTableWidget>(w, "pairTable")
              ->horizontalHeaderItem(4)
              ->toolTip()
              .contains(QStringLiteral("AAA for all seven pairs at once cannot be done")));
  MakeLegibleDialog* d = OpenProposal(w);
  QVERIFY(d && d->isVisible());
  QCOMPARE(d->windowTitle(), QStringLiteral("Make legible"));
  QVERIFY(d->isModal());

  // The library's proposal for the slot, shown entry by entry.
  const LegibilityProposal expected = MakeLegible(h.Slot(1), LegibilityRequest{});
  QVERIFY(expected.Solved);
  QCOMPARE(expected.Changes.size(), std::size_t{1});
  QCOMPARE(child<QTableWidget>(*d, "changeTable")->rowCount(), 1);
  QCOMPARE(Text(child<QTableWidget>(*d, "changeTable"), 0, 0), QStringLiteral("F4"));
  QCOMPARE(Text(child<QTableWidget>(*d, "changeTable"), 0, 1), QStringLiteral("606060"));
  QCOMPARE(Text(child<QTableWidget>(*d, "changeTable"), 0, 2), HexRgb(expected.Changes[0].To));
  QCOMPARE(Text(child<QTableWidget>(*d, "changeTable"), 0, 3), QString::number(expected.Changes[0].DeltaE, 'f', 4));
  QCOMPARE(child<QTableWidget>(*d, "changeTable")->item(0, 2)->icon().pixmap(28, 16).toImage().pixelColor(14, 8),
           QColor(expected.Changes[0].To & 0xFF, (expected.Changes[0].To >> 8) & 0xFF,
                  (expected.Changes[0].To >> 16) & 0xFF));
  // The pair table after the change: a column per vision, every pair passing, ratios as check gives them.
  QCOMPARE(child<QTableWidget>(*d, "resultTable")->columnCount(), 2 + 5);
  QCOMPARE(child<QTableWidget>(*d, "resultTable")->horizontalHeaderItem(2 + 4)->text(),
           QStringLiteral("Achromatopsia"));
  for (int v = 0; v < 5; ++v) {
    const auto results = CheckReadability(expected.Slot, Visions[static_cast<std::size_t>(v)]);
    for (int row = 0; row < 7; ++row)
      QCOMPARE(
          Text(child<QTableWidget>(*d, "resultTable"), row, 2 + v),
          QString::fromStdString(FormatRatio(results[static_cast<std::size_t>(row)].Ratio)) + QStringLiteral(" pass"));
  }
  QCOMPARE(Text(child<QTableWidget>(*d, "resultTable"), 1, 0), QStringLiteral("D6 on F4"));
  QVERIFY(child<QPushButton>(*d, "applyButton")->isEnabled());

  const Palette before = h.Slot(1);
  const int steps = form.document().undoStack()->count();
  QTest::mouseClick(child<QPushButton>(*d, "cancelButton"), Qt::LeftButton);
  QTRY_VERIFY(!w.findChild<MakeLegibleDialog*>());
  QCOMPARE(h.Slot(1), before);
  QCOMPARE(form.document().undoStack()->count(), steps);
}

void MakeLegibleWindowTest::applyIsOneUndoStepThatEveryViewFollows() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, Theme());
  ReadabilityWindow& w = OpenReadability(h);
  const Palette before = h.Slot(1);
  QCOMPARE(child<QTableWidget>(w, "pairTable")->item(1, 4)->text(), QStringLiteral("fails"));
  MakeLegibleDialog* d = OpenProposal(w);
  QVERIFY(d);
  const LegibilityProposal proposal = d->proposal();
  const int steps = form.document().undoStack()->count();
  const int rebuilds = form.previewRebuildCount();
  QTest::mouseClick(child<QPushButton>(*d, "applyButton"), Qt::LeftButton);
  QTRY_VERIFY(!w.findChild<MakeLegibleDialog*>());

  // The slot is the proposal, the extra byte of the changed entry kept; the rest byte for byte.
  QCOMPARE(h.Slot(1), proposal.Slot);
  QCOMPARE(h.Slot(1)[0xF4] & 0xFF000000u, Extra);
  for (int n = 0; n < 256; ++n)
    if (n != 0xF4) QCOMPARE(h.Slot(1)[static_cast<std::size_t>(n)], before[static_cast<std::size_t>(n)]);
  QCOMPARE(form.document().undoStack()->count(), steps + 1);
  QCOMPARE(form.document().undoStack()->undoText(), QStringLiteral("Make legible"));
  // The Readability window and the grid follow at once.
  QCOMPARE(child<QTableWidget>(w, "pairTable")->item(1, 3)->text(),
           QString::fromStdString(FormatRatio(CheckReadability(proposal.Slot, Vision::Normal)[1].Ratio)));
  QVERIFY(child<QTableWidget>(w, "pairTable")->item(1, 4)->text() != QStringLiteral("fails"));
  h.ClickCell(0xF4 % 16, 0xF4 / 16);
  const QColor proposed(proposal.Slot[0xF4] & 0xFF, (proposal.Slot[0xF4] >> 8) & 0xFF,
                        (proposal.Slot[0xF4] >> 16) & 0xFF);
  QVERIFY(InkInCell(h.Grid().grab().toImage(), 0xF4, proposed) > 0);
  QVERIFY(form.previewRebuildCount() > rebuilds);
  QCOMPARE(child<QLabel>(w, "screenPreview")->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
           child<QLabel>(form, "preview")->pixmap().toImage().convertToFormat(QImage::Format_RGB32));

  // One step back gives the slot as it was, and the window follows again.
  form.document().undoStack()->undo();
  QCOMPARE(h.Slot(1), before);
  QCOMPARE(child<QTableWidget>(w, "pairTable")->item(1, 4)->text(), QStringLiteral("fails"));
}

void MakeLegibleWindowTest::choicesChangeTheProposalAtOnce() {
  Harness h;
  h.Start();
  OpenDll(h, Theme());
  ReadabilityWindow& w = OpenReadability(h);
  MakeLegibleDialog* d = OpenProposal(w);
  QVERIFY(d);

  // AAA with all seven pairs: never possible, and the dialog says why.
  child<QComboBox>(*d, "levelChoice")
      ->setCurrentIndex(child<QComboBox>(*d, "levelChoice")->findText(QStringLiteral("AAA")));
  QVERIFY(!d->proposal().Solved);
  QVERIFY(!child<QPushButton>(*d, "applyButton")->isEnabled());
  QCOMPARE(child<QTableWidget>(*d, "changeTable")->rowCount(), 0);
  QVERIFY2(child<QLabel>(*d, "summary")->text().contains(QStringLiteral("can never pass: 7 × 3 = 21")),
           qPrintable(child<QLabel>(*d, "summary")->text()));
  QVERIFY(child<QLabel>(*d, "summary")->text().contains(QStringLiteral("cannot pass while the others do: at best ")));
  // AAA for the text on the menu and on the bar only: done, with nothing to change.
  for (const int pair : {1, 3, 4, 5, 6})
    child<QCheckBox>(*d, qPrintable(QStringLiteral("pair%1").arg(pair + 1)))->setChecked(false);
  QVERIFY(d->proposal().Solved);
  QVERIFY(child<QLabel>(*d, "summary")->text().contains(QStringLiteral("nothing to change")));
  QVERIFY(Text(child<QTableWidget>(*d, "resultTable"), 1, 1).endsWith(QStringLiteral("(not counted)")));

  // Back to AA for all pairs, but the highlight may not change: black text cannot help.
  child<QComboBox>(*d, "levelChoice")->setCurrentIndex(0);
  for (QCheckBox* box : Boxes(*d, "pair")) box->setChecked(true);
  child<QCheckBox>(*d, "entryF4")->setChecked(false);
  QVERIFY(!d->proposal().Solved);
  QVERIFY2(child<QLabel>(*d, "summary")
               ->text()
               .contains(QStringLiteral("D6 on F4 cannot pass while the others do: at best 3.34, 4.5 needed.")),
           qPrintable(child<QLabel>(*d, "summary")->text()));
  child<QCheckBox>(*d, "entryF4")->setChecked(true);
  QVERIFY(d->proposal().Solved);

  // No vision chosen: nothing to judge by.
  for (QCheckBox* box : Boxes(*d, "vision")) box->setChecked(false);
  QCOMPARE(child<QLabel>(*d, "summary")->text(), QStringLiteral("Choose at least one vision."));
  QVERIFY(!child<QPushButton>(*d, "applyButton")->isEnabled());
  for (QCheckBox* box : Boxes(*d, "vision")) box->setChecked(true);

  // Two visions chosen: two columns of results.
  for (qsizetype v = 1; v < 4; ++v) Boxes(*d, "vision")[v]->setChecked(false);
  QCOMPARE(child<QTableWidget>(*d, "resultTable")->columnCount(), 2 + 2);
  QCOMPARE(child<QTableWidget>(*d, "resultTable")->horizontalHeaderItem(3)->text(), QStringLiteral("Achromatopsia"));
  QTest::mouseClick(child<QPushButton>(*d, "cancelButton"), Qt::LeftButton);
  QTRY_VERIFY(!w.findChild<MakeLegibleDialog*>());
}

void MakeLegibleWindowTest::theBestPartialResultOnlyWhenAskedFor() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, Theme());
  QTest::keyClick(&h.Grid(), Qt::Key_F3, Qt::ControlModifier);
  QCOMPARE(form.document().activeSlot(), 3);
  ReadabilityWindow& w = OpenReadability(h);
  MakeLegibleDialog* d = OpenProposal(w);
  QVERIFY(d);
  QVERIFY(!d->proposal().Solved);
  QCOMPARE(child<QTableWidget>(*d, "changeTable")->rowCount(), 0);
  QVERIFY(!child<QPushButton>(*d, "applyButton")->isEnabled());
  QVERIFY(child<QLabel>(*d, "summary")->text().contains(QStringLiteral("nothing would change")));

  child<QCheckBox>(*d, "partialBox")->setChecked(true);
  QVERIFY(!d->proposal().Solved);
  QCOMPARE(d->proposal().PairsPassing, 7);  // of the seven named pairs and the title
  QVERIFY2(child<QLabel>(*d, "summary")
               ->text()
               .contains(QStringLiteral("The best partial result makes 7 of the 8 counted pairs pass")),
           qPrintable(child<QLabel>(*d, "summary")->text()));
  QVERIFY(child<QTableWidget>(*d, "changeTable")->rowCount() > 0);
  QVERIFY(child<QPushButton>(*d, "applyButton")->isEnabled());
  const Palette partial = d->proposal().Slot;
  const int steps = form.document().undoStack()->count();
  QTest::mouseClick(child<QPushButton>(*d, "applyButton"), Qt::LeftButton);
  QTRY_VERIFY(!w.findChild<MakeLegibleDialog*>());
  QCOMPARE(h.Slot(3), partial);
  QCOMPARE(form.document().undoStack()->count(), steps + 1);
  QCOMPARE(form.document().undoStack()->undoText(), QStringLiteral("Make legible"));
}

QTEST_MAIN(MakeLegibleWindowTest)
#include "make_legible_window_test.moc"
