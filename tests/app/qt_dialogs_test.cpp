// The real colour dialog: the custom colours a user adds are kept only when OK closes it.

#include "app/dialog_place.h"
#include "app/qt_dialogs.h"
#include "app/settings_location.h"
#include "dialog_answer.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace swatchcraft;

namespace {

std::vector<QColor> CustomColours() {
  std::vector<QColor> colours;
  for (int i = 0; i < QColorDialog::customCount(); ++i) colours.push_back(QColorDialog::customColor(i));
  return colours;
}

// Once the dialog is up: pick blue, add it to the custom colours as its "Add to Custom Colors"
// button does, then close the dialog. Whether the dialog was answered is checked afterwards.
std::unique_ptr<DialogAnswer<QColorDialog>> AddBlueThenClose(bool accept) {
  return std::make_unique<DialogAnswer<QColorDialog>>([accept](QColorDialog* dialog) {
    dialog->setCurrentColor(QColor(0, 0, 255));
    QColorDialog::setCustomColor(0, QColor(0, 0, 255));
    if (accept)
      dialog->accept();
    else
      dialog->reject();
  });
}

}  // namespace

class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // As main() does: Qt's own settings (the custom colours) go to a folder of ours, here the
  // test's, never to the user's QtProject.conf.
  void initTestCase() {
    QVERIFY(qtSettings_.isValid());
    KeepQtSettingsIn(qtSettings_.path());
  }

  void cancelKeepsTheOldCustomColours() {
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, QColor(i, 2 * i, 3 * i));
    const std::vector<QColor> before = CustomColours();
    QtDialogs dialogs;
    const auto answer = AddBlueThenClose(false);
    QCOMPARE(dialogs.PickColour(0x00FF00), std::optional<std::uint32_t>());
    QVERIFY(answer->Answered());
    QCOMPARE(CustomColours(), before);
  }

  void okTakesTheAddedCustomColourOver() {
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, QColor(Qt::white));
    QtDialogs dialogs;
    const auto answer = AddBlueThenClose(true);
    QCOMPARE(dialogs.PickColour(0x00FF00), std::optional<std::uint32_t>(0xFF0000));  // blue is byte 2
    QVERIFY(answer->Answered());
    const std::vector<QColor> after = CustomColours();
    QVERIFY(std::find(after.begin(), after.end(), QColor(0, 0, 255)) != after.end());
    // Remembered for the next run in the folder given, where Qt reads them at its first dialog.
    const QSettings stored(QDir(qtSettings_.path()).filePath(QStringLiteral("QtProject.conf")), QSettings::IniFormat);
    bool found = false;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
      found = found || stored.value(QStringLiteral("Qt/customColors/%1").arg(i)).toUInt() == qRgb(0, 0, 255);
    QVERIFY(found);
  }

  void colourDialogPlaceCoversNothingWatched_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("place");  // for a 300 x 200 frame, cell and preview inside the window
    QTest::newRow("room on the right") << QRect(0, 0, 1920, 1080) << QRect(100, 100, 650, 550) << QPoint(758, 100);
    QTest::newRow("window at the right edge: left of it")
        << QRect(0, 0, 1920, 1080) << QRect(1200, 50, 650, 550) << QPoint(892, 50);
    QTest::newRow("window low on the screen: the dialog's top stays on it")
        << QRect(0, 0, 1920, 1080) << QRect(100, 950, 650, 550) << QPoint(758, 880);
    QTest::newRow("wide window: below it") << QRect(0, 0, 1000, 1000) << QRect(0, 0, 1000, 600) << QPoint(0, 608);
  }
  void colourDialogPlaceCoversNothingWatched() {
    QFETCH(QRect, screen);
    QFETCH(QRect, window);
    QFETCH(QPoint, place);
    const QList<QRect> keep{QRect(window.topLeft() + QPoint(50, 50), QSize(25, 25)),
                            QRect(window.topLeft() + QPoint(465, 80), QSize(176, 220))};
    QCOMPARE(PlaceBeside(QSize(300, 200), screen, window, keep), place);
  }

  void colourDialogWithoutRoomCoversTheLeast() {
    // The window fills the screen: the dialog avoids the preview and the cell where it can.
    const QRect screen(0, 0, 800, 600);
    const QList<QRect> keep{QRect(60, 60, 25, 25), QRect(500, 100, 176, 220)};
    const QPoint at = PlaceBeside(QSize(300, 200), screen, screen, keep);
    const QRect frame(at, QSize(300, 200));
    QVERIFY(screen.contains(frame));
    for (const QRect& r : keep) QVERIFY(!frame.intersects(r));
    // With no place free of both, the smaller loss: the cell rather than the preview.
    const QList<QRect> tight{QRect(60, 300, 25, 25), QRect(500, 100, 176, 220)};
    const QRect squeezed(PlaceBeside(QSize(500, 450), screen, screen, tight), QSize(500, 450));
    QVERIFY(screen.contains(squeezed));
    QVERIFY(squeezed.intersects(tight[0]));
    QVERIFY(!squeezed.intersects(tight[1]));
  }

  void liveColourDialogShowsColoursAndKeepsItsPlace() {
    QtDialogs dialogs;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ColourRequest request;
    request.Initial = 0x00FF00;
    request.Window = QRect(screen.topLeft(), QSize(120, 100));
    request.KeepInView = {QRect(screen.topLeft() + QPoint(10, 10), QSize(25, 25))};
    std::vector<std::uint32_t> shown;
    request.Showing = [&](std::uint32_t c) { shown.push_back(c); };
    QRect first;
    const auto moveAway = std::make_unique<DialogAnswer<QColorDialog>>([&](QColorDialog* dialog) {
      first = dialog->frameGeometry();
      dialog->setCurrentColor(QColor(0, 0, 255));
      dialog->move(first.topLeft() + QPoint(30, 20));  // the user moves it
      dialog->reject();
    });
    QCOMPARE(dialogs.PickColourLive(request), std::optional<std::uint32_t>());
    QVERIFY(moveAway->Answered());
    QVERIFY(!first.intersects(request.Window));  // beside the window
    QCOMPARE(shown, std::vector<std::uint32_t>{0xFF0000});

    // Opened again, elsewhere asked: it stays where it was left, and OK gives the colour.
    request.Window = QRect(screen.center(), QSize(50, 50));
    QPoint second;
    const auto choose = std::make_unique<DialogAnswer<QColorDialog>>([&](QColorDialog* dialog) {
      second = dialog->pos();
      dialog->setCurrentColor(QColor(1, 2, 3));
      dialog->accept();
    });
    QCOMPARE(dialogs.PickColourLive(request), std::optional<std::uint32_t>(0x030201));
    QVERIFY(choose->Answered());
    QCOMPARE(second, first.topLeft() + QPoint(30, 20));
  }

  void placeIsKeptOnTheScreen_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("inside") << QRect(100, 100, 300, 200) << QPoint(100, 100);
    QTest::newRow("past the bottom") << QRect(100, 500, 300, 200) << QPoint(100, 400);
    QTest::newRow("past the right and top") << QRect(700, -30, 300, 200) << QPoint(500, 0);
    QTest::newRow("larger than the screen") << QRect(-10, -10, 900, 700) << QPoint(0, 0);
  }

  void placeIsKeptOnTheScreen() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, place);
    QCOMPARE(KeepOnScreen(frame, QRect(0, 0, 800, 600)), place);
  }

  void colourDialogOpensInsideTheScreen() {
    // Left partly past the screen's corner, it opens again wholly on the screen.
    QtDialogs dialogs;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ColourRequest request;
    request.Window = QRect(screen.topLeft(), QSize(120, 100));
    const auto leave = std::make_unique<DialogAnswer<QColorDialog>>([&](QColorDialog* dialog) {
      dialog->move(screen.bottomRight() - QPoint(40, 40));
      dialog->reject();
    });
    dialogs.PickColourLive(request);
    QVERIFY(leave->Answered());
    bool inside = false;
    const auto look = std::make_unique<DialogAnswer<QColorDialog>>([&](QColorDialog* dialog) {
      QTRY_VERIFY_WITH_TIMEOUT(screen.contains(dialog->frameGeometry()), 60000);
      inside = true;
      dialog->reject();
    });
    dialogs.PickColourLive(request);
    QVERIFY(look->Answered());
    QVERIFY(inside);
  }

  // The file offered is in the name field, selected, so that Enter alone chooses it.
  void openDialogOffersTheNameGiven() {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("theme.dll")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QtDialogs dialogs;
    QString shownFolder, shownName;
    bool nameSelected = false;
    const auto enter = std::make_unique<DialogAnswer<QFileDialog>>([&](QFileDialog* dialog) {
      shownFolder = dialog->directory().absolutePath();
      if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        shownName = name->text();
        nameSelected = name->selectedText() == name->text();
      }
      QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
    });
    FileRequest request;
    request.Filter = QStringLiteral("Dll palette files (*.dll);;All files (*)");
    request.Folder = folder.path();
    request.FileName = QStringLiteral("theme.dll");
    const auto chosen = dialogs.OpenFile(request);
    QVERIFY(enter->Answered());
    QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(shownName, QStringLiteral("theme.dll"));
    QVERIFY(nameSelected);
    QVERIFY(chosen);
    QCOMPARE(chosen->Path, folder.filePath(QStringLiteral("theme.dll")));
  }

  // A request's tick box shows under Qt's open dialog, preset; the choice says how it was left.
  void openDialogShowsTheRequestsTickBox_data() {
    QTest::addColumn<bool>("preset");
    QTest::addColumn<bool>("click");
    QTest::newRow("ticked, left so") << true << false;
    QTest::newRow("ticked, unticked") << true << true;
    QTest::newRow("unticked, ticked") << false << true;
  }
  void openDialogShowsTheRequestsTickBox() {
    QFETCH(bool, preset);
    QFETCH(bool, click);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("photo.png")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QtDialogs dialogs;
    QString shownText;
    bool shownChecked = !preset;
    const auto choose = std::make_unique<DialogAnswer<QFileDialog>>([&](QFileDialog* dialog) {
      if (auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("fileOption"))) {
        shownText = box->text();
        shownChecked = box->isChecked();
        if (click) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
      }
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("photo.png"));
      QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    FileRequest request;
    request.Filter = QStringLiteral("Pictures (*.png)");
    request.Folder = folder.path();
    request.Option = FileOption{QStringLiteral("Keep entries 00 and 01"), preset};
    const auto chosen = dialogs.OpenFile(request);
    QVERIFY(choose->Answered());
    QCOMPARE(shownText, QStringLiteral("Keep entries 00 and 01"));
    QCOMPARE(shownChecked, preset);
    QVERIFY(chosen);
    QCOMPARE(chosen->OptionChecked, preset != click);
  }

  // A name up to the file system's limit is cut in the middle in the box, which stays narrow;
  // the whole text is in its details and in its text's tooltip. A short name is shown whole.
  void boxesCutLongNamesInTheMiddle_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << QStringLiteral("theme.dll") << false;
    QTest::newRow("255 bytes") << QString(251, QLatin1Char('d')) + QStringLiteral(".dll") << true;
    QTest::newRow("255 bytes of two-byte letters")
        << QStringLiteral("x") + QString(125, QChar(0xE9)) + QStringLiteral(".dll") << true;
    QTest::newRow("long path with spaces")
        << QStringLiteral("/home/me/my themes/") + QString(200, QLatin1Char('p')) + QStringLiteral("/theme.dll")
        << true;
  }
  void boxesCutLongNamesInTheMiddle() {
    QFETCH(QString, name);
    QFETCH(bool, cut);
    const QString text = QStringLiteral("Cannot write file \"%1\": No space left on device").arg(name);
    const std::function<void(QtDialogs&)> shows[] = {[&](QtDialogs& d) { d.Error(text); },
                                                     [&](QtDialogs& d) { d.Warn(text); },
                                                     [&](QtDialogs& d) { d.AskYesNo(text); }};
    for (const auto& show : shows) {
      QtDialogs dialogs;
      QString shown, details, tip;
      int width = 0;
      const auto close = std::make_unique<DialogAnswer<QMessageBox>>([&](QMessageBox* box) {
        shown = box->text();
        details = box->detailedText();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) tip = label->toolTip();
        width = box->width();
        box->done(0);
      });
      show(dialogs);
      QVERIFY(close->Answered());
      QCOMPARE(shown == text, !cut);
      QCOMPARE(details, cut ? text : QString());
      QCOMPARE(tip, cut ? text : QString());
      QVERIFY2(width < 700, qPrintable(QString::number(width)));
      if (cut) {
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.startsWith(QStringLiteral("Cannot write file \"")));
        QVERIFY(shown.endsWith(QStringLiteral(".dll\": No space left on device")));
      }
    }
  }

 private:
  QTemporaryDir qtSettings_;
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
