// "Theme from picture…" on the real window: the grid's menu item, the dialog's previews for the
// first three source colours dark and light, Apply as one undo step that changes only the role
// entries and that the Readability window follows at once, Undo, and Cancel.

#include "editing_fixtures.h"

#include "app/readability_window.h"
#include "app/theme_dialog.h"
#include "legibility/make_legible.h"
#include "readability/screen_pairs.h"
#include "tests/support/drawn_pictures.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>

using namespace swatchcraft;
using namespace swatchcraft::editing;

namespace {

// Extra bytes everywhere, so that a lost byte or a stray write shows.
SlotEntries Tagged() {
  SlotEntries entries;
  for (int n = 0; n < PaletteSize; ++n) entries[n] = 0xA5000000u | static_cast<PaletteEntry>(n * 0x010305);
  return entries;
}

QString Save(Harness& h, const test::DrawnPicture& picture, const QString& name) {
  QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
  for (int y = 0; y < picture.Height; ++y)
    for (int x = 0; x < picture.Width; ++x) {
      const PaletteEntry c = picture.Pixels[static_cast<std::size_t>(y * picture.Width + x)];
      image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    }
  const QString path = h.Path(name);
  if (!image.save(path, "png")) qFatal("cannot save picture");
  return path;
}

// Runs the command from the grid's menu on `picture` and waits for the dialog.
ThemeFromPictureDialog* OpenTheme(Harness& h, const QString& picture) {
  h.Dialogs.OpenAnswers.push_back(picture);
  child<QMenu>(*h.Form, "gridMenu")->findChild<QAction*>(QStringLiteral("themeFromPictureAction"))->trigger();
  [&] { QTRY_VERIFY_WITH_TIMEOUT(!h.Form->findChild<QObject*>(QStringLiteral("pictureReading")), 600000); }();
  return h.Form->findChild<ThemeFromPictureDialog*>();
}

}  // namespace

class ThemeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void menuItemBesidePaletteFromPicture();
  void applyIsOneUndoStepOfTheRoleEntriesThatTheReadabilityWindowFollows();
  void cancelAndAnUnreadablePictureChangeNothing();
  void anOwnScreenCountsAndIsShown();
};

void ThemeWindowTest::menuItemBesidePaletteFromPicture() {
  Harness h;
  MainWindow& form = h.Start();
  const QList<QAction*> items = child<QMenu>(form, "gridMenu")->actions();
  const auto at = [&](const char* name) {
    for (qsizetype k = 0; k < items.size(); ++k)
      if (items[k]->objectName() == QLatin1String(name)) return k;
    return qsizetype{-1};
  };
  QVERIFY(at("themeFromPictureAction") >= 0);
  QCOMPARE(at("themeFromPictureAction"), at("paletteFromPictureAction") + 1);
  QCOMPARE(items[at("themeFromPictureAction")]->text(), QStringLiteral("Theme from picture\u2026"));
  items[at("themeFromPictureAction")]->trigger();
  QCOMPARE(h.Dialogs.LastOpenRequest->Title, QStringLiteral("Theme from picture"));
  QCOMPARE(form.document().undoStack()->count(), 0);
}

void ThemeWindowTest::applyIsOneUndoStepOfTheRoleEntriesThatTheReadabilityWindowFollows() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Tagged()});
  h.Grid().setFocus();
  QTest::keyClick(&h.Grid(), Qt::Key_R, Qt::ControlModifier);
  auto* readability = form.findChild<ReadabilityWindow*>();
  QVERIFY(readability);
  const Palette before = h.Slot(1);
  const int steps = form.document().undoStack()->count();

  ThemeFromPictureDialog* dialog = OpenTheme(h, Save(h, test::DuskSky(), QStringLiteral("dusk.png")));
  QVERIFY(dialog);
  // Three source colours, dark and light: six previews. On the built-in screen the text is also
  // drawn on the light title gradient, so the dark ones cannot pass and cannot be picked.
  for (int c = 1; c <= ThemeFromPictureDialog::ShownCandidates; ++c) {
    auto* dark = child<QToolButton>(*dialog, QStringLiteral("themeChoice%1Dark").arg(c).toLatin1().constData());
    auto* light = child<QToolButton>(*dialog, QStringLiteral("themeChoice%1Light").arg(c).toLatin1().constData());
    QVERIFY(!dark->isEnabled());
    QVERIFY(dark->text().endsWith(QStringLiteral("cannot pass")));
    QVERIFY(light->isEnabled());
    QVERIFY(!light->icon().isNull());
  }
  auto* first = child<QToolButton>(*dialog, "themeChoice1Light");
  QVERIFY(first->isChecked());
  auto* second = child<QToolButton>(*dialog, "themeChoice2Light");
  QTest::mouseClick(second, Qt::LeftButton);
  QVERIFY(second->isChecked());
  const Palette chosen = dialog->chosen()->Slot;
  QTest::mouseClick(child<QPushButton>(*dialog, "applyButton"), Qt::LeftButton);

  QCOMPARE(h.Slot(1), chosen);
  QCOMPARE(form.document().undoStack()->count(), steps + 1);
  QCOMPARE(form.document().undoStack()->undoText(), QStringLiteral("Theme from picture"));
  for (int n = 0; n < PaletteSize; ++n) {
    const auto e = static_cast<std::size_t>(n);
    const bool role = std::find(RoleEntries.begin(), RoleEntries.end(), n) != RoleEntries.end();
    if (!role) {
      QCOMPARE(h.Slot(1)[e], before[e]);
    }
    QCOMPARE(ExtraOf(h.Slot(1)[e]), ExtraOf(before[e]));
  }
  // Every pair of the built-in screen passes for every vision, and the Readability window,
  // open all along, says so at once.
  for (const ScreenPair& pair : FindScreenPairs(BuiltInScreen(form.builtInPicture())))
    for (const Vision v : Visions) QVERIFY(CheckPair(h.Slot(1), pair, v).Passes(Level::AA));
  auto* table = child<QTableWidget>(*readability, "pairTable");
  for (int row = 0; row < table->rowCount(); ++row)
    for (int column = 0; column < table->columnCount(); ++column)
      if (table->item(row, column)) QVERIFY(!table->item(row, column)->text().contains(QStringLiteral("fails")));

  form.document().undoStack()->undo();
  QCOMPARE(h.Slot(1), before);
  form.document().undoStack()->redo();
  QCOMPARE(h.Slot(1), chosen);
}

void ThemeWindowTest::cancelAndAnUnreadablePictureChangeNothing() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Tagged()});
  const Palette before = h.Slot(1);
  const int steps = form.document().undoStack()->count();
  ThemeFromPictureDialog* dialog = OpenTheme(h, Save(h, test::Forest(), QStringLiteral("forest.png")));
  QVERIFY(dialog);
  QTest::mouseClick(child<QPushButton>(*dialog, "cancelButton"), Qt::LeftButton);
  QCOMPARE(h.Slot(1), before);
  QCOMPARE(form.document().undoStack()->count(), steps);

  const QString junk = h.Path(QStringLiteral("junk.png"));
  Harness::WriteFile(junk, QByteArray("not a picture"));
  OpenTheme(h, junk);
  QVERIFY(h.Dialogs.Log.last().startsWith(QStringLiteral("error:")));
  QVERIFY(h.Dialogs.Log.last().contains(QStringLiteral("junk.png")));
  QTRY_VERIFY(!form.findChild<ThemeFromPictureDialog*>());
  QCOMPARE(h.Slot(1), before);
}

void ThemeWindowTest::anOwnScreenCountsAndIsShown() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDll(h, {Tagged()});
  // 40 x 30: a page of 20, a box of 30 on it with a word in 10.
  QImage screen(40, 30, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 256; ++i) table << qRgb(i, 0, 255 - i);
  screen.setColorTable(table);
  screen.fill(0x20);
  for (int y = 5; y < 25; ++y)
    for (int x = 4; x < 36; ++x) screen.setPixel(x, y, 0x30);
  const char* word[] = {"1 1 111", "1 1  1 ", "111  1 ", "1 1  1 ", "1 1 111"};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      if (word[y][x] == '1')
        for (int k = 0; k < 2; ++k) screen.setPixel(10 + 2 * x + k, 10 + y, 0x10);
  const QString path = h.Path(QStringLiteral("calls.png"));
  QVERIFY(screen.save(path));
  h.Dialogs.OpenAnswers.push_back(path);
  child<QToolButton>(form, "screensButton")->click();
  QCOMPARE(form.screens().size(), 2u);
  const Palette before = h.Slot(1);

  ThemeFromPictureDialog* dialog =
      OpenTheme(h, Save(h, test::OneColour(test::DrawnRgb(80, 160, 200)), QStringLiteral("sea.png")));
  QVERIFY(dialog);
  // One colour, one source: two previews (the solver on both screens' pairs takes a while), of the
  // screen on show, at half its size.
  QVERIFY(!dialog->findChild<QToolButton*>(QStringLiteral("themeChoice2Light")));
  QCOMPARE(child<QToolButton>(*dialog, "themeChoice1Light")->iconSize(), QSize(20, 15));
  QTest::mouseClick(child<QPushButton>(*dialog, "applyButton"), Qt::LeftButton);
  // Every pair of both screens passes; only the entries they are made of changed.
  const std::vector<ScreenPair> pairs = form.screenPairs();
  for (const ScreenPair& pair : pairs)
    for (const Vision v : Visions) QVERIFY(CheckPair(h.Slot(1), pair, v).Passes(Level::AA));
  const std::vector<int> entries = PairEntries(pairs);
  QVERIFY(std::find(entries.begin(), entries.end(), 0x30) != entries.end());
  QVERIFY(h.Slot(1)[0x30] != before[0x30]);
  for (int n = 0; n < PaletteSize; ++n)
    if (std::find(entries.begin(), entries.end(), n) == entries.end()) {
      QCOMPARE(h.Slot(1)[static_cast<std::size_t>(n)], before[static_cast<std::size_t>(n)]);
    }
}

QTEST_MAIN(ThemeWindowTest)
#include "theme_window_test.moc"
