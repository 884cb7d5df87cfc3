// A picture's opaque pixels as the palette from a picture takes them: read through the file
// library from files the test draws, in every format on the list, told by content; alpha below
// 128 left out, colours not premultiplied, every pixel of a large picture; drawings and
// containers refused before decoding, limits checked before decoding, and clear refusals.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <set>
#include <vector>

#include <sys/stat.h>

#include "user_pictures/picture_format.h"
#include "user_pictures/picture_pixels.h"
#include "tests/support/hostile_pictures.h"

namespace swatchcraft {
namespace {

std::vector<PaletteEntry> Listed(std::span<const PaletteEntry> colours) { return {colours.begin(), colours.end()}; }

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
  QString Write(const QByteArray& bytes, const QString& name) {
    const QString path = Path(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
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
    EXPECT_EQ(Listed(got->Colours), (std::vector<PaletteEntry>{Entry(255, 0, 0), Entry(0, 255, 0), Entry(0, 0, 255),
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

TEST_F(PicturePixelsTest, ReadsEveryFormatOnTheList) {
  QImage opaque(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) opaque.setPixel(x, y, x < 4 ? qRgb(250, 10, 10) : qRgb(10, 10, 250));
  for (const char* format : {"png", "jpg", "bmp", "webp", "tiff", "ppm", "ico"}) {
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
  // Grey and black-and-white PNM (Qt writes them as PGM and PBM).
  QImage grey(2, 1, QImage::Format_Grayscale8);
  grey.setPixel(0, 0, 0);
  grey.setPixel(1, 0, 0xFFFFFFFF);
  for (const char* format : {"pgm", "pbm"}) {
    FileError error;
    const auto got = ReadPicturePixels(Save(grey, QStringLiteral("grey.") + QLatin1String(format), format), error);
    ASSERT_TRUE(got) << format << ": " << error.NativeText();
    EXPECT_EQ(Listed(got->Colours), (std::vector<PaletteEntry>{Entry(0, 0, 0), Entry(255, 255, 255)})) << format;
  }
  // GIF (Qt reads it but cannot write it): indexed, entry 2 transparent.
  FileError error;
  const auto got = ReadPicturePixels(Write(TinyGif(), QStringLiteral("four.gif")), error);
  ASSERT_TRUE(got) << error.NativeText();
  EXPECT_EQ(Listed(got->Colours), (std::vector<PaletteEntry>{Entry(255, 0, 0), Entry(0, 255, 0), Entry(20, 40, 60)}));
}

TEST_F(PicturePixelsTest, ReadsTgaPlainAndRunLengthCoded) {
  // Rows red, green, blue from the top, four pixels each, whichever way the file stores them.
  std::vector<PaletteEntry> rows;
  for (const PaletteEntry c : {Entry(255, 0, 0), Entry(0, 255, 0), Entry(0, 0, 255)}) rows.insert(rows.end(), 4, c);
  QByteArray topFirst = hostile::PlainTga();
  topFirst[17] = 0x20;  // top row first: the rows come out upside down
  QByteArray flipped;
  for (int row = 2; row >= 0; --row) flipped += topFirst.mid(18 + row * 12, 12);
  topFirst = topFirst.left(18) + flipped;
  // Colour-mapped (PIL's "P"): indices 0, 1, 2 into a 24-bit map.
  QByteArray mapped = hostile::TgaHeader(1, 8, 0);
  mapped[1] = 1;
  mapped[5] = 3;  // three entries
  mapped[7] = 24;
  mapped += QByteArray("\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00", 9);
  for (int row = 2; row >= 0; --row) mapped += QByteArray(4, static_cast<char>(row));
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {{"plain, as PIL writes it", hostile::PlainTga()},
               {"run-length coded, as ImageMagick writes it", hostile::RleTga()},
               {"top row first", topFirst},
               {"colour-mapped", mapped}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    FileError error;
    const auto got = ReadPicturePixels(Write(c.Bytes, QStringLiteral("picture.tga")), error);
    ASSERT_TRUE(got) << error.NativeText();
    EXPECT_EQ(got->Width, 4);
    EXPECT_EQ(got->Height, 3);
    EXPECT_EQ(Listed(got->Colours), rows);
  }
  // Cut short: refused, not filled from memory.
  FileError error;
  EXPECT_FALSE(ReadPicturePixels(Write(hostile::RleTga(true), QStringLiteral("cut.tga")), error));
  EXPECT_NE(error.NativeText().find("ends before its last pixel (its TGA data stops early)"), std::string::npos)
      << error.NativeText();
}

TEST_F(PicturePixelsTest, LargePictureCountsEveryPixel) {
  // 4097 x 4096 pixels, more than 16 million: colours found only on odd rows or columns count.
  QImage large(4097, 4096, QImage::Format_RGB32);
  large.fill(qRgb(10, 20, 30));
  large.setPixel(4095, 17, qRgb(200, 0, 0));
  large.setPixel(3, 4095, qRgb(0, 200, 0));
  FileError error;
  const auto got = ReadPicturePixels(Save(large, QStringLiteral("large.png"), "png"), error);
  ASSERT_TRUE(got) << error.NativeText();
  ASSERT_EQ(got->Colours.size(), 4097u * 4096u);
  EXPECT_EQ(got->Colours[17u * 4097u + 4095u], Entry(200, 0, 0));
  EXPECT_EQ(std::set<PaletteEntry>(got->Colours.begin(), got->Colours.end()).size(), 3u);
}

TEST(PictureSniffing, TellsFormatsByContent) {
  using V = PictureKind::Verdict;
  auto bytes = [](const QByteArray& b) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(b.constData()),
                                         static_cast<std::size_t>(b.size()));
  };
  const struct {
    QByteArray Bytes;
    V What;
    const char* Name;
  } cases[] = {
      {QByteArray("\x89PNG\r\n\x1A\n....", 12), V::Raster, "PNG"},
      {QByteArray("\xFF\xD8\xFF\xE0", 4), V::Raster, "JPEG"},
      {QByteArray("GIF87a......"), V::Raster, "GIF"},
      {hostile::TruncatedBmp(1), V::Raster, "BMP"},
      {QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16), V::Raster, "WebP"},
      {QByteArray("II*\0\x08\0\0\0", 8), V::Raster, "TIFF"},
      {QByteArray("MM\0*\0\0\0\x08", 8), V::Raster, "TIFF"},
      {QByteArray("P6\n2 2\n255\n"), V::Raster, "PPM"},
      {QByteArray("P5 2 2 255 "), V::Raster, "PGM"},
      {QByteArray("P1\n"), V::Raster, "PBM"},
      {QByteArray("\0\0\1\0\1\0", 6), V::Raster, "ICO"},
      {hostile::PlainTga(), V::Raster, "TGA"},
      {hostile::RleTga(), V::Raster, "TGA"},
      {hostile::SvgWithText(), V::Drawing, "SVG"},
      {QByteArray("\xEF\xBB\xBF  <svg xmlns='http://www.w3.org/2000/svg'/>"), V::Drawing, "SVG"},
      {QByteArray("<!-- made by hand -->\n<SVG width='1'/>"), V::Drawing, "SVG"},
      {hostile::SvgzBomb(1), V::Drawing, "SVGZ"},
      {QByteArray("%PDF-1.4"), V::Drawing, "PDF"},
      {QByteArray("%!PS-Adobe-3.0 EPSF-3.0"), V::Drawing, "PostScript"},
      {hostile::Icns(), V::IconSet, "ICNS"},
      {QByteArray("\x8AMNG\r\n\x1A\n", 8), V::Animation, "MNG"},
      {QByteArray("/* XPM */\nstatic char* x[] = {"), V::Source, "XPM"},
      {QByteArray("#define x_width 8\n"), V::Source, "XBM"},
      {QByteArray("GIMP Palette\n"), V::Unknown, ""},
      {QByteArray("<html><body>svg</body></html>"), V::Unknown, ""},
      {QByteArray("\0\0\2\0", 4), V::Unknown, ""},  // a cursor, and no TGA: too short
      {QByteArray(), V::Unknown, ""},
  };
  for (const auto& c : cases) {
    const PictureKind kind = SniffPicture(bytes(c.Bytes));
    EXPECT_EQ(kind.What, c.What) << c.Bytes.left(20).toStdString();
    EXPECT_STREQ(kind.Name, c.Name) << c.Bytes.left(20).toStdString();
  }
}

TEST_F(PicturePixelsTest, RefusesBeforeDecoding) {
  // Each of these is refused from what its bytes say of themselves, with the cause.
  const QString self = Path(QStringLiteral("self.svg"));
  const struct {
    const char* Name;
    QByteArray Bytes;
    const char* Part;
  } cases[] = {
      {"self.svg", hostile::SvgReferring(self), "\" is a drawing (SVG), not a picture: export it as PNG first"},
      {"bomb.svgz", hostile::SvgzBomb(2), "is a drawing (SVGZ), not a picture: export it as PNG first"},
      {"icon.icns", hostile::Icns(), "is an icon set (ICNS), not a picture: export it as PNG first"},
      {"storm.jpg", hostile::ScanStormJpeg(100),
       "it has more than 64 scans, which no photograph needs (a progressive JPEG has about 10)"},
      {"cut.jpg", hostile::ScanStormJpeg(0).chopped(300), "it ends before its last pixel (its JPEG data stops early)"},
      {"screen.gif", hostile::HugeScreenGif(),
       "it is 65535 x 65535 pixels, more than the 268 million a picture may have"},
      {"cut.gif", TinyGif().chopped(4), "it ends before its last pixel (its GIF data stops early)"},
      {"cut.bmp", hostile::TruncatedBmp(9), "it ends before its last pixel (its BMP data stops early)"},
      {"skips.bmp", hostile::Rle8Bmp(true), "it leaves pixels out (its BMP data skips some)"},
  };
  for (const auto& c : cases) {
    FileError error;
    const QString path = Write(c.Bytes, QLatin1String(c.Name));
    EXPECT_FALSE(ReadPicturePixels(path, error)) << c.Name;
    const std::string message = error.NativeText();
    EXPECT_NE(message.find(c.Part), std::string::npos) << message;
    EXPECT_NE(message.find(QFile::encodeName(path).toStdString()), std::string::npos) << message;
  }
  // The same files whole are pictures: a few scans, every row, every pixel written.
  for (const QByteArray& whole : {hostile::ScanStormJpeg(3), hostile::TruncatedBmp(16), hostile::Rle8Bmp(false)}) {
    FileError error;
    EXPECT_TRUE(ReadPicturePixels(Write(whole, QStringLiteral("whole")), error)) << error.NativeText();
  }
  FileError error;
  const auto rle = ReadPicturePixels(Write(hostile::Rle8Bmp(false), QStringLiteral("rle.bmp")), error);
  ASSERT_TRUE(rle);
  EXPECT_EQ(std::set<PaletteEntry>(rle->Colours.begin(), rle->Colours.end()),
            (std::set<PaletteEntry>{Entry(255, 0, 0), Entry(0, 255, 0), Entry(0, 0, 255), Entry(255, 255, 255)}));
}

TEST_F(PicturePixelsTest, DeepSamplesCountTheirBytesAgainstTheLimit) {
  // A PNG header announcing 16384 x 16384 pixels of 16-bit RGBA: 2 GiB decoded, refused from
  // the header, before any pixel data is asked for.
  QByteArray ihdr("IHDR", 4);
  ihdr += hostile::Be32(16384) + hostile::Be32(16384) + QByteArray("\x10\x06\x00\x00\x00", 5);
  const QByteArray idat = QByteArray("IDAT", 4) + QByteArray(8, '\0');
  const QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + hostile::Be32(13) + ihdr +
                         hostile::Be32(hostile::Crc32(ihdr)) + hostile::Be32(8) + idat +
                         hostile::Be32(hostile::Crc32(idat));
  FileError error;
  EXPECT_FALSE(ReadPicturePixels(Write(png, QStringLiteral("deep.png")), error));
  EXPECT_NE(error.NativeText().find("its 16384 x 16384 pixels of 64 bits take 2048 MiB decoded, more than the "
                                    "1024 MiB a picture may take"),
            std::string::npos)
      << error.NativeText();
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
  } cases[] = {
      {transparent, "cannot take colours from picture"},
      {transparent, "no opaque pixel"},
      {text, "not a picture in a format that is read (PNG, JPEG, GIF, BMP, WebP, TIFF, PBM/PGM/PPM, ICO, TGA)"},
      {empty, "cannot read picture"},
      {fifo, "not a regular file"},
      {Path(QStringLiteral("missing.png")), "missing.png"},
      {cut, "cannot read picture"},
      {cut, "its PNG data cannot be decoded ("}};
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
