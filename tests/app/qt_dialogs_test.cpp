// The real colour dialog: the custom colours a user adds are kept only when OK closes it.

#include "app/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace swatchcraft;

namespace {

std::vector<QColor> CustomColours() {
  std::vector<QColor> colours;
  for (int i = 0; i < QColorDialog::customCount(); ++i) colours.push_back(QColorDialog::customColor(i));
  return colours;
}

// Once the dialog is up: pick blue, add it to the custom colours as its "Add to Custom Colors"
// button does, then close the dialog. Whether the dialog was found is checked afterwards: a
// failed check inside the timer would leave the dialog open and the test waiting.
bool* AddBlueThenClose(bool accept) {
  static bool found = false;
  found = false;
  QTimer::singleShot(0, [accept] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (QWidget* other = QApplication::activeModalWidget()) other->close();
      return;
    }
    found = true;
    dialog->setCurrentColor(QColor(0, 0, 255));
    QColorDialog::setCustomColor(0, QColor(0, 0, 255));
    if (accept) dialog->accept(); else dialog->reject();
  });
  return &found;
}

}  // namespace

class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void cancelKeepsTheOldCustomColours() {
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, QColor(i, 2 * i, 3 * i));
    const std::vector<QColor> before = CustomColours();
    QtDialogs dialogs;
    const bool* found = AddBlueThenClose(false);
    QCOMPARE(dialogs.PickColour(0x00FF00), std::optional<std::uint32_t>());
    QVERIFY(*found);
    QCOMPARE(CustomColours(), before);
  }

  void okTakesTheAddedCustomColourOver() {
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, QColor(Qt::white));
    QtDialogs dialogs;
    const bool* found = AddBlueThenClose(true);
    QCOMPARE(dialogs.PickColour(0x00FF00), std::optional<std::uint32_t>(0xFF0000));  // blue is byte 2
    QVERIFY(*found);
    const std::vector<QColor> after = CustomColours();
    QVERIFY(std::find(after.begin(), after.end(), QColor(0, 0, 255)) != after.end());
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
    auto* poll = new QTimer;
    int tries = 0;
    QObject::connect(poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) {
        if (++tries > 500) poll->stop();
        return;
      }
      poll->stop();
      shownFolder = dialog->directory().absolutePath();
      if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        shownName = name->text();
        nameSelected = name->selectedText() == name->text();
      }
      QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
    });
    poll->start(10);
    FileRequest request;
    request.Filter = QStringLiteral("Dll palette files (*.dll);;All files (*)");
    request.Folder = folder.path();
    request.FileName = QStringLiteral("theme.dll");
    const auto chosen = dialogs.OpenFile(request);
    delete poll;
    QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(shownName, QStringLiteral("theme.dll"));
    QVERIFY(nameSelected);
    QVERIFY(chosen);
    QCOMPARE(chosen->Path, folder.filePath(QStringLiteral("theme.dll")));
  }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
