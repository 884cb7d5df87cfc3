// A picture's opaque pixels as the palette from a picture takes them: read through the file
// library from files the test draws, in every format Qt's readers offer here, alpha below 128
// left out, colours not premultiplied, large pictures sampled on a grid, and clear refusals.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <set>

#include <sys/stat.h>

#include "images/picture_pixels.h"

namespace swatchcraft {
namespace {

PaletteEntry Entry(int r, int g, int b) {
  return static_cast<PaletteEntry>(r) | static_cast<PaletteEntry>(g) << 8 | static_cast<PaletteEntry>(b) << 16;
}

class PicturePixelsTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString Save(const QImage& image, const QString& name, const char* format = nullptr, int quality = -1) {
    const QString path = Path(name);
    EXPECT_TRUE(image.save(path, format, quality)) << name.toStdString();
    return path;
  }
  QTemporaryDir dir_;
};

// Four colours in a 4 x 2 picture, the second row half transparent and fully transparent.
QImage FourColours() {
  QImage image(4, 2, QImage::Format_ARGB32);
  const QRgb row0[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(20, 40, 60)};
  for (int x = 0; x < 4; ++x) image.setPixel(x, 0, row0[x]);
  image.setPixel(0, 1, qRgba(200, 100, 50, 128));  // counts, with its own colour
  image.setPixel(1, 1, qRgba(10, 20, 30, 127));    // left out
  image.setPixel(2, 1, qRgba(255, 255, 255, 0));
  image.setPixel(3, 1, qRgba(1, 2, 3, 255));
  return image;
}

TEST_F(PicturePixelsTest, KeepsOpaquePixelsWithTheirOwnColour) {
  // Formats that store straight alpha (Qt's TIFF writer premultiplies, which rounds).
  for (const char* format : {"png", "webp"}) {
    const QString path = Save(FourColours(), QStringLiteral("four.") + QLatin1String(format), format, 100);
    FileError error;
    const auto got = ReadPicturePixels(path, error);
    ASSERT_TRUE(got) << format << ": " << error.NativeText();
    EXPECT_EQ(got->Width, 4);
    EXPECT_EQ(got->Height, 2);
    EXPECT_EQ(got->Step, 1);
    EXPECT_EQ(got->Colours, (std::vector<PaletteEntry>{Entry(255, 0, 0), Entry(0, 255, 0), Entry(0, 0, 255),
                                                       Entry(20, 40, 60), Entry(200, 100, 50), Entry(1, 2, 3)}))
        << format;
  }
}

// A 2 x 2 GIF of four palette entries, entry 2 (blue) transparent; uncompressed LZW: a clear
// code before every two pixels keeps every code 3 bits wide.
QByteArray TinyGif() {
  QByteArray gif("GIF89a\x02\x00\x02\x00\xF1\x00\x00", 13);
  gif += QByteArray("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\x14\x28\x3C", 12);
  gif += QByteArray("\x21\xF9\x04\x01\x00\x00\x02\x00", 8);           // transparent index 2
  gif += QByteArray("\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00", 10);  // the image, no local table
  const int codes[] = {4, 0, 1, 4, 2, 3, 4, 5};
  std::uint32_t bits = 0;
  for (int k = 0; k < 8; ++k) bits |= static_cast<std::uint32_t>(codes[k]) << (3 * k);
  gif += '\x02';  // LZW minimum code size
  gif += '\x03';
  for (int k = 0; k < 3; ++k) gif += static_cast<char>((bits >> (8 * k)) & 0xFF);
  gif += QByteArray("\x00\x3B", 2);
  return gif;
}

TEST_F(PicturePixelsTest, ReadsEveryFormatTheReadersOffer) {
  // What Debian's Qt offers with the image format plugins installed.
  const QStringList suffixes = PictureSuffixes();
  for (const char* wanted : {"png", "jpg", "jpeg", "bmp", "gif", "webp", "tiff"})
    EXPECT_TRUE(suffixes.contains(QLatin1String(wanted))) << wanted;

  QImage opaque(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) opaque.setPixel(x, y, x < 4 ? qRgb(250, 10, 10) : qRgb(10, 10, 250));
  for (const char* format : {"png", "jpg", "bmp", "webp", "tiff", "ppm"}) {
    // The name says nothing: the reader goes by the content.
    const QString path =
        Save(opaque, QStringLiteral("picture-") + QLatin1String(format) + QStringLiteral(".bin"), format, 100);
    FileError error;
    const auto got = ReadPicturePixels(path, error);
    ASSERT_TRUE(got) << format << ": " << error.NativeText();
    ASSERT_EQ(got->Colours.size(), 64u) << format;
    // Lossy formats keep the colours close, lossless ones exactly.
    const int r = static_cast<int>(got->Colours[0] & 0xFF), b = static_cast<int>(got->Colours[7] >> 16);
    EXPECT_GT(r, 200) << format;
    EXPECT_GT(b, 200) << format;
  }
  // GIF (Qt reads it but cannot write it): indexed, entry 2 transparent.
  const QString gif = Path(QStringLiteral("four.gif"));
  {
    QFile f(gif);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TinyGif());
  }
  FileError error;
  const auto got = ReadPicturePixels(gif, error);
  ASSERT_TRUE(got) << error.NativeText();
  EXPECT_EQ(got->Colours, (std::vector<PaletteEntry>{Entry(255, 0, 0), Entry(0, 255, 0), Entry(20, 40, 60)}));
}

TEST(PictureSampling, StepKeepsAtMostSixteenMillionPixels) {
  struct Case {
    std::int64_t Width, Height;
    int Step;
  } cases[] = {{1, 1, 1},       {4000, 4000, 1}, {4001, 4000, 2},   {16'000'000, 1, 1}, {16'000'001, 1, 2},
               {8000, 8000, 2}, {8001, 8000, 3}, {12000, 12000, 3}, {40000, 1000, 2},   {40000, 1601, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(SampleStep(c.Width, c.Height), c.Step) << c.Width << " x " << c.Height;
    const std::int64_t used = ((c.Width + c.Step - 1) / c.Step) * ((c.Height + c.Step - 1) / c.Step);
    EXPECT_LE(used, MostPicturePixels);
  }
}

TEST_F(PicturePixelsTest, LargePictureIsSampledOnAFixedGrid) {
  // 4100 x 4000 pixels, more than 16 million: every second pixel of every second row, from the
  // first. Odd columns and rows carry colours that must not appear.
  QImage large(4100, 4000, QImage::Format_RGB32);
  for (int y = 0; y < large.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(large.scanLine(y));
    for (int x = 0; x < large.width(); ++x)
      line[x] = (x % 2 || y % 2) ? qRgb(255, 255, 255) : qRgb((x / 2) % 256, (y / 2) % 256, 7);
  }
  const QString path = Save(large, QStringLiteral("large.png"), "png");
  FileError error;
  const auto got = ReadPicturePixels(path, error);
  ASSERT_TRUE(got) << error.NativeText();
  EXPECT_EQ(got->Step, 2);
  ASSERT_EQ(got->Colours.size(), 2050u * 2000u);
  EXPECT_EQ(got->Colours[0], Entry(0, 0, 7));
  EXPECT_EQ(got->Colours[2050 + 3], Entry(3, 1, 7));
  EXPECT_EQ(std::count(got->Colours.begin(), got->Colours.end(), Entry(255, 255, 255)), 0);
}

TEST_F(PicturePixelsTest, RefusalsNameTheFile) {
  QImage clear(3, 3, QImage::Format_ARGB32);
  clear.fill(qRgba(255, 0, 0, 127));
  const QString transparent = Save(clear, QStringLiteral("clear.png"), "png");
  const QString text = Path(QStringLiteral("notes.png"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture at all\n");
  }
  const QString empty = Path(QStringLiteral("empty.png"));
  QFile(empty).open(QIODevice::WriteOnly);
  const QString fifo = Path(QStringLiteral("pipe.png"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QImage png(2, 2, QImage::Format_RGB32);
  png.fill(Qt::red);
  const QString cut = Save(png, QStringLiteral("cut.png"), "png");
  {
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(f.size() / 2));
  }
  struct Case {
    QString Path;
    const char* Part;
  } cases[] = {{transparent, "cannot take colours from picture"},
               {transparent, "no opaque pixel"},
               {text, "not a picture in a format"},
               {empty, "cannot read picture"},
               {fifo, "not a regular file"},
               {Path(QStringLiteral("missing.png")), "missing.png"},
               {cut, "cannot read picture"}};
  for (const Case& c : cases) {
    FileError error;
    EXPECT_FALSE(ReadPicturePixels(c.Path, error)) << c.Path.toStdString();
    const std::string message = error.NativeText();
    EXPECT_NE(message.find(c.Part), std::string::npos) << message;
    EXPECT_NE(message.find(QFile::encodeName(c.Path).toStdString()), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace swatchcraft

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the readers' plugins are found through it
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
