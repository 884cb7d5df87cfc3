// The window's screens: an own screen picture added with "Screens…", shown in the slot's
// colours, picked by a click, judged by the Readability window, remembered for the next run and
// removed again; "Save picture…" writes the preview as the tool's render does.

#include "form_harness.h"

#include "app/readability_window.h"
#include "user_pictures/png_file.h"
#include "tests/support/dll_bytes.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

using namespace swatchcraft;

namespace {

// 40 x 30: background 20, a box of 30 with a word in 10 on it.
QString WriteScreen(Harness& h, const QString& name) {
  QImage image(40, 30, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 256; ++i) table << qRgb(i, 0, 255 - i);
  image.setColorTable(table);
  image.fill(0x20);
  for (int y = 5; y < 25; ++y)
    for (int x = 4; x < 36; ++x) image.setPixel(x, y, 0x30);
  const char* word[] = {"1 1 111", "1 1  1 ", "111  1 ", "1 1  1 ", "1 1 111"};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      if (word[y][x] == '1')
        for (int k = 0; k < 2; ++k) image.setPixel(10 + 2 * x + k, 10 + y, 0x10);
  const QString path = h.Path(name);
  if (!image.save(path)) qFatal("cannot write the screen picture");
  return path;
}

QString OpenDemoDll(Harness& h, MainWindow& form) {
  const auto bytes = testdll::FileWithPalettes(21256, 280, {1, 2, 3, 4});
  const QString dll = h.Path(QStringLiteral("theme.dll"));
  Harness::WriteFile(dll,
                     QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  form.openPalette(dll);
  return dll;
}

// Where pixel (x, y) of the shown picture lies on the preview label.
QPoint OnPreview(const QLabel& preview, int x, int y) {
  const QSize shown = preview.pixmap().deviceIndependentSize().toSize();
  const QRect place =
      QStyle::alignedRect(preview.layoutDirection(), preview.alignment(), shown, preview.contentsRect());
  return place.topLeft() + QPoint(x, y);
}

}  // namespace

class ScreensWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void anOwnScreenIsShownPickedJudgedAndRemembered();
  void savePictureWritesThePreview();
  void aPictureThatIsNoScreenIsRefusedSayingWhy();
};

void ScreensWindowTest::anOwnScreenIsShownPickedJudgedAndRemembered() {
  Harness h;
  const QString screen = WriteScreen(h, QStringLiteral("calls.png"));
  {
    MainWindow& form = h.Start();
    OpenDemoDll(h, form);
    QCOMPARE(form.screens().size(), 1u);
    h.Dialogs.OpenAnswers.push_back(screen);
    child<QToolButton>(form, "screensButton")->click();
    QCOMPARE(form.screens().size(), 2u);
    QCOMPARE(child<QComboBox>(form, "screenChoice")->currentText(), QStringLiteral("calls.png"));
    // Shown in the slot's colours, pixel for pixel.
    const RgbImage expected = RenderScreen(form.screens()[1], form.document().activePalette());
    QCOMPARE(form.previewPixels().Pixels, expected.Pixels);
    const QImage shown = child<QLabel>(form, "preview")->pixmap().toImage().convertToFormat(QImage::Format_RGB888);
    QCOMPARE(shown.size(), QSize(40, 30));
    QCOMPARE(QColor(shown.pixel(20, 7)).red(), RedOf(form.document().activePalette()[0x30]));

    // A click on the box makes entry 30 current, one on the background entry 20.
    QLabel& preview = *child<QLabel>(form, "preview");
    QTest::mouseClick(&preview, Qt::LeftButton, {}, OnPreview(preview, 20, 7));
    QCOMPARE(h.Grid().Row() * 16 + h.Grid().Col(), 0x30);
    QTest::mouseClick(&preview, Qt::LeftButton, {}, OnPreview(preview, 1, 1));
    QCOMPARE(h.Grid().Row() * 16 + h.Grid().Col(), 0x20);

    // Readability judges the built-in picture's eight pairs and the two of this one.
    form.findChild<QAction*>(QStringLiteral("readabilityAction"))->trigger();
    auto* readability = form.findChild<ReadabilityWindow*>();
    QVERIFY(readability);
    QTRY_VERIFY(readability->isVisible());
    QCOMPARE(child<QTableWidget>(*readability, "pairTable")->rowCount(), 8 + 2);
    QCOMPARE(child<QTableWidget>(*readability, "pairTable")->item(8, 2)->text(),
             QStringLiteral("10 on 30, screen calls.png"));
    h.Form.reset();
  }
  // The next run shows it again.
  MainWindow& again = h.Start();
  QCOMPARE(again.screens().size(), 2u);
  QCOMPARE(child<QComboBox>(again, "screenChoice")->currentIndex(), 1);
  // Removed, it is gone for the next run too; the built-in picture stays.
  child<QToolButton>(again, "removeScreenButton")->click();
  QCOMPARE(again.screens().size(), 1u);
  child<QToolButton>(again, "removeScreenButton")->click();
  QCOMPARE(again.screens().size(), 1u);
  h.Form.reset();
  QCOMPARE(h.Start().screens().size(), 1u);
}

void ScreensWindowTest::savePictureWritesThePreview() {
  Harness h;
  MainWindow& form = h.Start();
  OpenDemoDll(h, form);
  const QString out = h.Path(QStringLiteral("slot1.png"));
  h.Dialogs.SaveAnswers.push_back(out);
  child<QToolButton>(form, "savePictureButton")->click();
  QCOMPARE(h.Dialogs.LastSaveRequest->FileName, QStringLiteral("theme-slot1.png"));
  // The built-in picture in slot 1's colours: the bytes the tool's render writes.
  const QByteArray written = Harness::ReadFile(out);
  const auto expected = EncodePng(RenderScreen(form.screens()[0], form.document().activePalette()));
  QCOMPARE(written,
           QByteArray(reinterpret_cast<const char*>(expected.data()), static_cast<qsizetype>(expected.size())));
  // The tool has no screen: the resolution written must not be this one's (96 dpi offscreen).
  const qsizetype phys = written.indexOf("pHYs");
  QVERIFY(phys > 0);
  QCOMPARE(written.mid(phys + 4, 9), QByteArray("\0\0\x0f\x61\0\0\x0f\x61\x01", 9));

  // Over an existing file it asks first, No preset; No keeps the file.
  Harness::WriteFile(out, QByteArray("kept"));
  h.Dialogs.SaveAnswers.push_back(out);
  h.Dialogs.YesNoAnswers.push_back(false);
  child<QToolButton>(form, "savePictureButton")->click();
  QCOMPARE(h.Dialogs.Log.last(), QStringLiteral("question:slot1.png already exists.\nDo you want to replace it? [No]"));
  QCOMPARE(Harness::ReadFile(out), QByteArray("kept"));
  h.Dialogs.SaveAnswers.push_back(out);
  h.Dialogs.YesNoAnswers.push_back(true);
  child<QToolButton>(form, "savePictureButton")->click();
  QCOMPARE(Harness::ReadFile(out), written);
}

void ScreensWindowTest::aPictureThatIsNoScreenIsRefusedSayingWhy() {
  Harness h;
  MainWindow& form = h.Start();
  QImage photo(8, 8, QImage::Format_RGB32);
  photo.fill(qRgb(1, 2, 3));
  const QString path = h.Path(QStringLiteral("photo.png"));
  QVERIFY(photo.save(path));
  h.Dialogs.OpenAnswers.push_back(path);
  child<QToolButton>(form, "screensButton")->click();
  QCOMPARE(form.screens().size(), 1u);
  QVERIFY2(h.Dialogs.Log.last().startsWith(QStringLiteral("error:")) &&
               h.Dialogs.Log.last().contains(QStringLiteral("no colour table")),
           qPrintable(h.Dialogs.Log.join('\n')));
}

QTEST_MAIN(ScreensWindowTest)
#include "screens_window_test.moc"
