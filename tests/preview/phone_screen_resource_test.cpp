// The picture built into the program as a resource is the generator's picture.

#include <QImage>
#include <QTest>

#include "tools/phone_screen/phone_screen_art.h"

class PhoneScreenResourceTest : public QObject {
  Q_OBJECT

 private slots:
  void LoadsAsTheGeneratedPicture() {
    QImage image(QStringLiteral(":/phone_screen.bmp"));
    QVERIFY2(!image.isNull(), "resource :/phone_screen.bmp is missing or unreadable");
    QCOMPARE(image.width(), swatchcraft::PhoneScreenWidth);
    QCOMPARE(image.height(), swatchcraft::PhoneScreenHeight);
    QCOMPARE(image.depth(), 32);  // Qt reads 24-bit BMPs as RGB32
    const std::vector<std::uint8_t> expected = swatchcraft::DrawPhoneScreen();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y) {
      const auto* line = rgb.constScanLine(y);
      const auto* want = expected.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgb.width()) * 3;
      QVERIFY2(std::equal(line, line + rgb.width() * 3, want), qPrintable(QString("row %1").arg(y)));
    }
  }
};

QTEST_MAIN(PhoneScreenResourceTest)
#include "phone_screen_resource_test.moc"
