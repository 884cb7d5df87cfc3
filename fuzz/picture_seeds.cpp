// Writes the seed corpus of picture_palette_fuzz: picture_seeds <folder> creates the hostile
// pictures of the tests (tests/support/hostile_pictures.h) and small honest pictures of every
// format read, drawn and written by Qt or by our own code.

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include "tests/support/hostile_pictures.h"

using namespace swatchcraft;

namespace {

void Put(const QDir& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.write(image);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 2) return 2;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(folder.path());
  // The attacks.
  Put(folder, QStringLiteral("self.svg"), hostile::SvgReferring(QStringLiteral("self.svg")));
  Put(folder, QStringLiteral("fifo.svg"), hostile::SvgReferring(QStringLiteral("/tmp/fifo")));
  Put(folder, QStringLiteral("text.svg"), hostile::SvgWithText());
  Put(folder, QStringLiteral("bomb.svgz"), hostile::SvgzBomb(1));
  Put(folder, QStringLiteral("storm.jpg"), hostile::ScanStormJpeg(80, 16));
  Put(folder, QStringLiteral("screen.gif"), hostile::HugeScreenGif());
  Put(folder, QStringLiteral("cut.bmp"), hostile::TruncatedBmp(5));
  Put(folder, QStringLiteral("skips.bmp"), hostile::Rle8Bmp(true));
  Put(folder, QStringLiteral("icon.icns"), hostile::Icns());
  Put(folder, QStringLiteral("cut.tga"), hostile::RleTga(true));
  // Pictures that read.
  Put(folder, QStringLiteral("plain.tga"), hostile::PlainTga());
  Put(folder, QStringLiteral("rle.tga"), hostile::RleTga());
  Put(folder, QStringLiteral("rle.bmp"), hostile::Rle8Bmp(false));
  Put(folder, QStringLiteral("whole.bmp"), hostile::TruncatedBmp(16));
  QByteArray gif = hostile::HugeScreenGif();
  gif[6] = 1, gif[7] = 0, gif[8] = 1, gif[9] = 0;  // the same one pixel on a screen of one pixel
  Put(folder, QStringLiteral("pixel.gif"), gif);
  Put(folder, QStringLiteral("progressive.jpg"), hostile::ScanStormJpeg(2, 16));
  QImage small = hostile::Gradient(12, 9).convertToFormat(QImage::Format_ARGB32);
  small.setPixel(3, 3, qRgba(10, 20, 30, 60));
  for (const char* format : {"png", "jpg", "bmp", "webp", "tiff", "ppm", "pgm", "pbm", "ico"})
    Put(folder, QStringLiteral("small.") + QLatin1String(format), Encoded(small, format));
  Put(folder, QStringLiteral("indexed.png"), Encoded(small.convertToFormat(QImage::Format_Indexed8), "png"));
  return 0;
}
