// The pictures stored at build time are the pictures our drawing code makes now.

#include "icon_art/icon_art.h"
#include "app/icons.h"

#include <QTest>

using namespace swatchcraft;

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void storedPicturesAreTheDrawnOnes() {
    for (int p = 0; p < PictureCount; ++p) {
      const QImage drawn = DrawPicture(static_cast<Picture>(p)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      const StoredPicture& stored = StoredPictures[p];
      QCOMPARE(QSize(stored.Width, stored.Height), drawn.size());
      const QImage kept(reinterpret_cast<const uchar*>(stored.Pixels), stored.Width, stored.Height, stored.Width * 4,
                        QImage::Format_ARGB32_Premultiplied);
      QVERIFY2(kept == drawn, qPrintable(QStringLiteral("picture %1").arg(p)));
      // Something is drawn, and not everywhere: a blank or a filled square would be a fault.
      int opaque = 0;
      for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x) opaque += qAlpha(kept.pixel(x, y)) == 255;
      QVERIFY(opaque > 0);
      const bool icon = p >= static_cast<int>(Picture::Icon16) && p <= static_cast<int>(Picture::Icon48);
      QVERIFY(opaque < kept.width() * kept.height() || icon);
    }
  }

  void picturesHaveTheirDesignedSizes() {
    for (const QPixmap& big : {OpenPicture(), PatchPicture(), SavePicture(), ColourDialogPicture()})
      QCOMPARE(big.size(), QSize(24, 24));
    for (const QPixmap& small : {GradientPicture(), CopyPicture(), PastePicture(), UndoPicture(), RedoPicture()})
      QCOMPARE(small.size(), QSize(16, 16));
    QCOMPARE(OpenPicture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             DrawPicture(Picture::Open).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
  }
};

QTEST_MAIN(PicturesTest)
#include "icon_art_test.moc"
