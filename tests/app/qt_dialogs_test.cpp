// The real colour dialog: the custom colours a user adds are kept only when OK closes it.

#include "app/qt_dialogs.h"
#include "dialog_answer.h"

#include <QApplication>
#include <QColorDialog>
#include <QTest>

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
    if (accept) dialog->accept(); else dialog->reject();
  });
}

}  // namespace

class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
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
  }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
