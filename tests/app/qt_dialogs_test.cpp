// The real colour dialog: the custom colours a user adds are kept only when OK closes it.

#include "app/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace swatchcraft;

namespace {

std::vector<QColor> CustomColours() {
  std::vector<QColor> colours;
  for (int i = 0; i < QColorDialog::customCount(); ++i) colours.push_back(QColorDialog::customColor(i));
  return colours;
}

// Once the dialog is up: pick blue, press "Add to Custom Colors" as a user would, then close it.
void AddBlueThenClose(bool accept) {
  QTimer::singleShot(0, [accept] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    dialog->setCurrentColor(QColor(0, 0, 255));
    QPushButton* add = nullptr;
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
      if (b->text().contains(QStringLiteral("Custom"))) add = b;
    QVERIFY(add);
    add->click();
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
    AddBlueThenClose(false);
    QCOMPARE(dialogs.PickColour(0x00FF00), std::optional<std::uint32_t>());
    QCOMPARE(CustomColours(), before);
  }

  void okTakesTheAddedCustomColourOver() {
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, QColor(Qt::white));
    QtDialogs dialogs;
    AddBlueThenClose(true);
    QCOMPARE(dialogs.PickColour(0x00FF00), std::optional<std::uint32_t>(0xFF0000));  // blue is byte 2
    const std::vector<QColor> after = CustomColours();
    QVERIFY(std::find(after.begin(), after.end(), QColor(0, 0, 255)) != after.end());
  }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
