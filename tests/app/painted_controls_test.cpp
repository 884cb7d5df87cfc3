// Controls that paint themselves for speed must paint exactly what the style paints for the
// stock control they stand in for.

#include "app/colour_panel.h"
#include "app/glyph_run_painter.h"

#include <QFontDatabase>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace swatchcraft;

namespace {

QFont CaptionFont(int pixelSize, bool kerning) {
  QFont font(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")) ? QStringLiteral("Liberation Sans")
                                                                                   : QStringLiteral("sans-serif"));
  font.setPixelSize(pixelSize);
  font.setKerning(kerning);
  return font;
}

// Both widgets at the same size and state, grabbed, compared pixel for pixel.
void ComparePaint(QWidget& ours, QWidget& stock, const char* what) {
  // grab() renders a widget into a pixmap without its being shown, so no window has to appear.
  const QImage a = ours.grab().toImage();
  const QImage b = stock.grab().toImage();
  // This has to come before the loops: they take their bounds from the first image and would read
  // outside a smaller second one.
  QCOMPARE(a.size(), b.size());
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1: %2 pixels differ").arg(QLatin1String(what)).arg(differing)));
}

}  // namespace

class PaintedControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void slotButtonPaintsTheStylesButton_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    for (const char* caption : {"1", "4", "7", "9"}) {
      QTest::newRow(caption) << QString::fromLatin1(caption) << false << true;
      QTest::newRow(qPrintable(QStringLiteral("%1 down").arg(QLatin1String(caption))))
          << QString::fromLatin1(caption) << true << true;
    }
    QTest::newRow("disabled") << QStringLiteral("5") << false << false;
    QTest::newRow("two digits") << QStringLiteral("10") << false << true;
    QTest::newRow("text the glyphs do not draw") << QStringLiteral("a&b") << true << true;
  }
  void slotButtonPaintsTheStylesButton() {
    QFETCH(QString, caption);
    QFETCH(bool, down);
    QFETCH(bool, enabled);
    SlotButton ours;
    QToolButton stock;
    for (QToolButton* b : {static_cast<QToolButton*>(&ours), &stock}) {
      b->setFont(CaptionFont(19, true));
      b->setText(caption);
      b->setCheckable(true);
      b->setChecked(down);
      b->setEnabled(enabled);
      b->resize(33, 33);
    }
    ComparePaint(ours, stock, "slot button");
  }

  void colourPanelPaintsTheLabelsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kerning");
    for (const char* text : {"000000", "FFAA00", "1A2B3C", "7F7F7F", "AVAVAV"})
      QTest::newRow(text) << QString::fromLatin1(text) << false;
    QTest::newRow("kerned font, left to the label") << QStringLiteral("FFAA00") << true;
    QTest::newRow("lower case, left to the label") << QStringLiteral("ffaa00") << false;
    QTest::newRow("empty") << QString() << false;
  }
  void colourPanelPaintsTheLabelsText() {
    QFETCH(QString, text);
    QFETCH(bool, kerning);
    ColourPanel ours;
    QLabel stock;
    for (QLabel* l : {static_cast<QLabel*>(&ours), &stock}) {
      l->setFont(CaptionFont(21, kerning));
      l->setAlignment(Qt::AlignCenter);
      l->setAutoFillBackground(true);
      QPalette pal = l->palette();
      // Red, green and blue differ within each colour, so mixing up channels changes the pixels.
      pal.setColor(QPalette::Window, QColor(0x20, 0x80, 0xC0));
      pal.setColor(QPalette::WindowText, QColor(0xDF, 0x7F, 0x3F));
      l->setPalette(pal);
      l->setText(text);
      l->resize(126, 34);
    }
    ComparePaint(ours, stock, "colour panel");
  }
};

QTEST_MAIN(PaintedControlsTest)
#include "painted_controls_test.moc"
