// The Readability window on the real main window: opened by Ctrl+R on the grid, it shows the
// contrast of the active slot's screen pairs and follows every change of that slot; a row picks
// its entry on the grid; the vision choice changes its own preview and nothing in the main window.

#include "editing_fixtures.h"

#include "app/colour_panel.h"
#include "app/palette_document.h"
#include "app/readability_window.h"
#include "readability/pairs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>

using namespace swatchcraft;
using namespace swatchcraft::editing;

namespace {

enum Column { ForegroundColumn, BackgroundColumn, RoleColumn, RatioColumn, LevelColumn };

constexpr PaletteEntry Rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }
constexpr PaletteEntry Extra = 0x5A000000u;  // never counts

// Slot 1: greys of published contrasts and a red separator; D5 and D7 frame D6 for a gradient.
// Slot 2: another theme. Ratios worked out independently.
std::vector<SlotEntries> Theme() {
  return {{{0xD6, Extra | Rgb(0, 0, 0)},
           {0xFF, Extra | Rgb(255, 255, 255)},
           {0xF4, Extra | Rgb(0x77, 0x77, 0x77)},
           {0xE5, Extra | Rgb(0x76, 0x76, 0x76)},
           {0xE9, Extra | Rgb(255, 255, 255)},
           {0xEF, Extra | Rgb(0, 0, 0)},
           {0xED, Extra | Rgb(220, 30, 30)},
           {0xD5, Rgb(0, 0, 0)},
           {0xD7, Rgb(255, 255, 255)}},
          {{0xD6, Rgb(255, 255, 255)},
           {0xFF, Rgb(0, 0, 128)},
           {0xF4, Rgb(200, 0, 0)},
           {0xE5, Rgb(0, 100, 0)},
           {0xE9, Rgb(255, 255, 0)},
           {0xEF, Rgb(0, 255, 255)},
           {0xED, Rgb(128, 128, 128)}}};
}

const QStringList SlotOneRatios{"21.00", "4.69", "4.62", "4.54", "4.62", "4.94", "4.48"};

// The built-in picture's eighth row: the text on its title gradient.
constexpr int TitleRow = 7;

QString TitleCell(const ReadabilityWindow& w, int column) {
  const QTableWidgetItem* item = child<QTableWidget>(w, "pairTable")->item(TitleRow, column);
  return item ? item->text() : QString();
}

// The seven named pairs' rows (the title has its own checks).
QStringList Column(const ReadabilityWindow& w, int column) {
  QStringList texts;
  for (int row = 0; row < std::min(TitleRow, child<QTableWidget>(w, "pairTable")->rowCount()); ++row)
    texts << (child<QTableWidget>(w, "pairTable")->item(row, column)
                  ? child<QTableWidget>(w, "pairTable")->item(row, column)->text()
                  : QString());
  return texts;
}

QImage Pixels(const QLabel* label) { return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

ReadabilityWindow& OpenByShortcut(Harness& h) {
  h.Grid().setFocus();
  QTest::keyClick(&h.Grid(), Qt::Key_R, Qt::ControlModifier);
  if (!h.Form->findChild<ReadabilityWindow*>()) qFatal("Ctrl+R made no Readability window");
  return *h.Form->findChild<ReadabilityWindow*>();
}

void PickColour(Harness& h, int index, PaletteEntry colour) {
  QVERIFY(Activate(h));
  h.ClickCell(index % 16, index / 16);
  h.Dialogs.ColourAnswers.push_back(colour);
  QTest::mouseClick(child<QToolButton>(*h.Form, "colourButton"), Qt::LeftButton);
}

}  // namespace

class ReadabilityWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void ctrlROnTheGridOpensOneNonModalWindow();
  void showsTheSevenPairsOfTheActiveSlot();
  void followsEveryChangeOfTheShownPalette();
  void aRowClickSelectsItsForegroundEntry();
  void visionChangesTheTableAndItsOwnPreviewOnly();
  void levelWordsAndTheFailMark_data();
  void levelWordsAndTheFailMark();
  void selectedRowKeepsTheSwatchColours();
  void followsTheDocumentAlone();
};

void ReadabilityWindowTest::ctrlROnTheGridOpensOneNonModalWindow() {
  Harness h;
  MainWindow& form = h.Start();
  QVERIFY(!form.findChild<ReadabilityWindow*>());
  ReadabilityWindow& w = OpenByShortcut(h);
  QVERIFY(w.isVisible());
  QVERIFY(w.isWindow());
  QCOMPARE(w.windowTitle(), QStringLiteral("Readability"));
  QCOMPARE(w.windowModality(), Qt::NonModal);
  QCOMPARE(child<QComboBox>(w, "visionChoice")->count(), 5);
  QCOMPARE(child<QComboBox>(w, "visionChoice")->currentText(), QStringLiteral("Normal"));
  // The grid's menu item and a second Ctrl+R bring back the same window.
  w.close();
  form.findChild<QAction*>(QStringLiteral("readabilityAction"))->trigger();
  QVERIFY(w.isVisible());
  QCOMPARE(&OpenByShortcut(h), &w);
  QCOMPARE(form.findChildren<ReadabilityWindow*>().size(), 1);
  // Ctrl+R belongs to the grid: typing it in the comment box opens nothing.
  w.close();
  QVERIFY(Activate(h));
  child<QLineEdit>(form, "commentEdit")->setFocus();
  QTest::keyClick(child<QLineEdit>(form, "commentEdit"), Qt::Key_R, Qt::ControlModifier);
  QVERIFY(!w.isVisible());
}

void ReadabilityWindowTest::showsTheSevenPairsOfTheActiveSlot() {
  Harness h;
  MainWindow& form = h.Start();
  ReadabilityWindow& w = OpenByShortcut(h);
  QCOMPARE(child<QTableWidget>(w, "pairTable")->rowCount(), 8);
  // A fresh workspace is black: nothing stands out, but black on the light title gradient.
  QCOMPARE(Column(w, RatioColumn), QStringList(7, QStringLiteral("1.00")));
  QCOMPARE(TitleCell(w, ForegroundColumn), QStringLiteral("D6"));
  QCOMPARE(TitleCell(w, BackgroundColumn), QStringLiteral("the title gradient"));
  QCOMPARE(TitleCell(w, RoleColumn), QStringLiteral("D6 on the title gradient"));
  const QString blackOnTitle = TitleCell(w, RatioColumn);
  QVERIFY2(blackOnTitle.toDouble() > 11 && blackOnTitle.toDouble() < 13, qPrintable(blackOnTitle));
  OpenDll(h, Theme());
  QCOMPARE(TitleCell(w, RatioColumn), blackOnTitle);  // D6 is black in slot 1 too
  QCOMPARE(Column(w, RatioColumn), SlotOneRatios);
  QCOMPARE(Column(w, LevelColumn), (QStringList{"AAA", "AA", "AA", "AA", "AA", "AA", "AA"}));  // graphics: AA at most
  QCOMPARE(Column(w, ForegroundColumn), (QStringList{"D6", "D6", "D6", "E9", "EF", "ED", "F4"}));
  QCOMPARE(Column(w, BackgroundColumn), (QStringList{"FF", "F4", "E5", "E5", "E5", "FF", "FF"}));
  QCOMPARE(Column(w, RoleColumn),
           (QStringList{"Text on the menu", "Text on the highlighted item", "Soft-key labels on the bar",
                        "Up arrow on the bar", "Down arrow on the bar", "Separator line on the menu",
                        "Highlight on the menu"}));
  // The swatches show the entries' colours.
  const QImage separator =
      child<QTableWidget>(w, "pairTable")->item(5, ForegroundColumn)->icon().pixmap(28, 16).toImage();
  QCOMPARE(separator.pixelColor(14, 8), QColor(220, 30, 30));
  // Under Normal the preview is the main window's.
  QCOMPARE(Pixels(child<QLabel>(w, "screenPreview")), Pixels(child<QLabel>(form, "preview")));
}

void ReadabilityWindowTest::followsEveryChangeOfTheShownPalette() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, Theme());
  ReadabilityWindow& w = OpenByShortcut(h);
  QCOMPARE(Column(w, RatioColumn), SlotOneRatios);

  PickColour(h, 0xFF, Rgb(0, 0, 0));  // the menu turns black under black text
  QCOMPARE(Column(w, RatioColumn), (QStringList{"1.00", "4.69", "4.62", "4.54", "4.62", "4.25", "4.69"}));
  QCOMPARE(child<QTableWidget>(w, "pairTable")->item(0, LevelColumn)->text(), QStringLiteral("fails"));
  form.document().undoStack()->undo();
  QCOMPARE(Column(w, RatioColumn), SlotOneRatios);

  // A gradient over D5..D7 makes the text mid grey (128).
  QVERIFY(Activate(h));
  Drag(h, 0xD5, 0xD7);
  QTest::keyClick(&h.Grid(), Qt::Key_G, Qt::ControlModifier);
  QCOMPARE(Column(w, RatioColumn), (QStringList{"3.95", "1.13", "1.15", "4.54", "4.62", "4.94", "4.48"}));
  form.document().undoStack()->undo();
  QCOMPARE(Column(w, RatioColumn), SlotOneRatios);

  // The menu's white pasted onto the text.
  h.ClickCell(0xFF % 16, 0xFF / 16);
  QTest::keyClick(&h.Grid(), Qt::Key_C, Qt::ControlModifier);
  h.ClickCell(0xD6 % 16, 0xD6 / 16);
  QTest::keyClick(&h.Grid(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(child<QTableWidget>(w, "pairTable")->item(0, RatioColumn)->text(), QStringLiteral("1.00"));
  form.document().undoStack()->undo();

  QTest::mouseClick(SlotButtons(form)[1], Qt::LeftButton);
  QCOMPARE(Column(w, RatioColumn), (QStringList{"16.01", "6.08", "7.44", "6.93", "5.93", "4.05", "2.63"}));
  QCOMPARE(Pixels(child<QLabel>(w, "screenPreview")), Pixels(child<QLabel>(form, "preview")));
  QTest::keyClick(&h.Grid(), Qt::Key_F1, Qt::ControlModifier);
  QCOMPARE(Column(w, RatioColumn), SlotOneRatios);

  // Hidden, it leaves its table alone; shown again, it catches up at once.
  w.close();
  PickColour(h, 0xFF, Rgb(0, 0, 0));
  QCOMPARE(Column(w, RatioColumn), SlotOneRatios);
  form.showReadability();
  QCOMPARE(child<QTableWidget>(w, "pairTable")->item(0, RatioColumn)->text(), QStringLiteral("1.00"));
}

void ReadabilityWindowTest::aRowClickSelectsItsForegroundEntry() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, Theme());
  ReadabilityWindow& w = OpenByShortcut(h);
  struct Case {
    int Row;
    int Entry;
    const char* Panel;
  };
  for (const Case& c : {Case{5, 0xED, "DC1E1E"}, Case{3, 0xE9, "FFFFFF"}, Case{1, 0xD6, "000000"}}) {
    const QRect place = child<QTableWidget>(w, "pairTable")
                            ->visualItemRect(child<QTableWidget>(w, "pairTable")->item(c.Row, RoleColumn));
    QTest::mouseClick(child<QTableWidget>(w, "pairTable")->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(h.Grid().Row() * 16 + h.Grid().Col(), c.Entry);
    QCOMPARE(child<QLabel>(form, "colourPanel")->text(), QLatin1String(c.Panel));
    QCOMPARE(form.document().workspace().Sel, Run(c.Entry, c.Entry));
  }
  // The entry is the current cell now: the colour dialog works on it.
  h.Dialogs.ColourAnswers.push_back(Rgb(255, 255, 255));
  QTest::mouseClick(child<QToolButton>(form, "colourButton"), Qt::LeftButton);
  QCOMPARE(h.Slot(1)[0xD6], Extra | Rgb(255, 255, 255));
  QCOMPARE(child<QTableWidget>(w, "pairTable")->item(0, RatioColumn)->text(), QStringLiteral("1.00"));
}

void ReadabilityWindowTest::levelWordsAndTheFailMark_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<PaletteEntry>("foreground");  // of the row's pair, on the theme's background
  QTest::addColumn<QString>("word");
  // Text on white (FF): 7 for AAA, 4.5 for AA. The separator line (ED) on white: 3 for AA.
  QTest::newRow("text, 21:1") << 0 << Rgb(0, 0, 0) << "AAA";
  QTest::newRow("text, 4.54:1") << 0 << Rgb(0x76, 0x76, 0x76) << "AA";
  QTest::newRow("text, 4.48:1") << 0 << Rgb(0x77, 0x77, 0x77) << "fails";
  QTest::newRow("graphic, 21:1") << 5 << Rgb(0, 0, 0) << "AA";
  QTest::newRow("graphic, 3.03:1") << 5 << Rgb(0x94, 0x94, 0x94) << "AA";
  QTest::newRow("graphic, 2.96:1") << 5 << Rgb(0x96, 0x96, 0x96) << "fails";
}

void ReadabilityWindowTest::levelWordsAndTheFailMark() {
  QFETCH(int, row);
  QFETCH(PaletteEntry, foreground);
  QFETCH(QString, word);
  Harness h;
  h.Start();
  OpenDll(h, Theme());
  ReadabilityWindow& w = OpenByShortcut(h);
  PickColour(h, row == 0 ? 0xD6 : 0xED, foreground);
  const QTableWidgetItem* level = child<QTableWidget>(w, "pairTable")->item(row, LevelColumn);
  QCOMPARE(level->text(), word);
  const bool fails = word == QLatin1String("fails");
  // A failing row carries a mark of its own shape, and bold words: not colour alone.
  QCOMPARE(!level->icon().isNull(), fails);
  QCOMPARE(level->font().bold(), fails);
  if (fails) {
    const QImage mark = level->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    int light = 0, dark = 0;
    for (int y = 0; y < mark.height(); ++y)
      for (int x = 0; x < mark.width(); ++x) {
        const QColor c = mark.pixelColor(x, y);
        if (c.alpha() < 200) continue;
        (c.lightness() > 200 ? light : dark) += 1;
      }
    QVERIFY2(light > 10 && dark > 50,
             qPrintable(QStringLiteral("%1 light, %2 dark").arg(light).arg(dark)));  // a cross on a disc
  }
  // The words fit their column.
  const QFontMetrics metrics(level->font());
  QVERIFY(metrics.horizontalAdvance(level->text()) + (fails ? 16 : 0) <
          child<QTableWidget>(w, "pairTable")->columnWidth(LevelColumn));
}

void ReadabilityWindowTest::selectedRowKeepsTheSwatchColours() {
  Harness h;
  h.Start();
  OpenDll(h, Theme());
  ReadabilityWindow& w = OpenByShortcut(h);
  PickColour(h, 0xD6, Rgb(0xD6, 0xD6, 0x00));  // a yellow that a tint would turn olive
  const QColor yellow(0xD6, 0xD6, 0x00);
  const auto swatchPixels = [&] {
    const QImage table = child<QTableWidget>(w, "pairTable")->viewport()->grab().toImage();
    const QRect cell = child<QTableWidget>(w, "pairTable")
                           ->visualItemRect(child<QTableWidget>(w, "pairTable")->item(0, ForegroundColumn));
    int n = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) n += table.pixelColor(x, y) == yellow;
    return n;
  };
  child<QTableWidget>(w, "pairTable")->clearSelection();
  const int unselected = swatchPixels();
  QVERIFY(unselected >= 26 * 14);  // the swatch inside its frame
  child<QTableWidget>(w, "pairTable")->selectRow(0);
  child<QTableWidget>(w, "pairTable")->setFocus();
  QVERIFY(child<QTableWidget>(w, "pairTable")->selectionModel()->isRowSelected(0, QModelIndex()));
  QCOMPARE(swatchPixels(), unselected);
}

void ReadabilityWindowTest::visionChangesTheTableAndItsOwnPreviewOnly() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, Theme());
  ReadabilityWindow& w = OpenByShortcut(h);
  const QImage mainBefore = Pixels(child<QLabel>(form, "preview"));
  const QImage normal = Pixels(child<QLabel>(w, "screenPreview"));
  QCOMPARE(normal, mainBefore);

  child<QComboBox>(w, "visionChoice")
      ->setCurrentIndex(child<QComboBox>(w, "visionChoice")->findText(QStringLiteral("Achromatopsia")));
  const QImage grey = Pixels(child<QLabel>(w, "screenPreview"));
  QVERIFY(grey != normal);
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x) {
      const QRgb p = grey.pixel(x, y);
      QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

  // To a protanope the red separator is darker: it stands out more from the white menu.
  child<QComboBox>(w, "visionChoice")
      ->setCurrentIndex(child<QComboBox>(w, "visionChoice")->findText(QStringLiteral("Protanopia")));
  QCOMPARE(Column(w, RatioColumn), (QStringList{"21.00", "4.69", "4.62", "4.54", "4.62", "7.36", "4.48"}));
  const QImage protan = Pixels(child<QLabel>(w, "screenPreview"));
  QVERIFY(protan != normal && protan != grey);
  // The separator row (y 55) shows the simulated red, the rest of the picture its own simulation.
  QCOMPARE(QColor(protan.pixel(10, 55)), QColor(child<QTableWidget>(w, "pairTable")
                                                    ->item(5, ForegroundColumn)
                                                    ->icon()
                                                    .pixmap(28, 16)
                                                    .toImage()
                                                    .pixel(14, 8)));

  // The main window shows the slot as it is, whatever the vision.
  QCOMPARE(Pixels(child<QLabel>(form, "preview")), mainBefore);
  QCOMPARE(child<QLabel>(form, "colourPanel")->text(), QStringLiteral("000000"));
  QCOMPARE(h.Slot(1)[0xED], Extra | Rgb(220, 30, 30));
}

// No main window: the Readability window shows the document and asks for an entry by signal.
void ReadabilityWindowTest::followsTheDocumentAlone() {
  QTemporaryDir folder;
  PaletteDocument document(folder.filePath(QStringLiteral("swatchcraft.ini")));
  const ScreenPicture picture = *IndexedScreen("two.png", 2, 1, {0xD6, 0xFF}, {});
  const ReadabilityPair& first = ReadabilityPairs[0];
  ReadabilityWindow window(document, picture, {first.AsScreenPair()}, nullptr);
  window.show();
  QTableWidget* table = child<QTableWidget>(window, "pairTable");
  constexpr int RatioColumn = 3;
  QCOMPARE(table->rowCount(), 1);
  QCOMPARE(table->item(0, RatioColumn)->text(), QStringLiteral("1.00"));  // black on black

  document.changeColour(QStringLiteral("Change colour"), first.Foreground, 0xFFFFFFu);
  QCOMPARE(table->item(0, RatioColumn)->text(), QStringLiteral("21.00"));
  document.setActiveSlot(2);  // still black there
  QCOMPARE(table->item(0, RatioColumn)->text(), QStringLiteral("1.00"));

  QSignalSpy picked(&window, &ReadabilityWindow::entryPicked);
  const QRect place = table->visualItemRect(table->item(0, RatioColumn));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, place.center());
  QCOMPARE(picked.size(), 1);
  QCOMPARE(picked.at(0).at(0).toInt(), first.Foreground);
}

QTEST_MAIN(ReadabilityWindowTest)
#include "readability_window_test.moc"
