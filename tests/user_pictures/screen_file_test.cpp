// Screen pictures read from files the test writes: indexed PNG, BMP and GIF keep each pixel's
// value as its entry and the table as its own colours; a truecolour picture, a table of more
// than 256 colours, a value past the table and other formats are refused, saying why.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <vector>

#include "user_pictures/screen_file.h"

namespace swatchcraft {
namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// An 8-bit BMP of `tableSize` grey colours claimed and stored, rows bottom-up.
std::vector<std::uint8_t> Bmp8(int width, const std::vector<std::vector<std::uint8_t>>& rows, std::uint32_t tableSize) {
  const auto stride = static_cast<std::uint32_t>((width + 3) / 4 * 4);
  const std::uint32_t offset = 14 + 40 + tableSize * 4;
  std::vector<std::uint8_t> out{'B', 'M'};
  Put32(out, offset + stride * static_cast<std::uint32_t>(rows.size()));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(rows.size()));
  Put16(out, 1);
  Put16(out, 8);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, tableSize);
  Put32(out, 0);
  for (std::uint32_t i = 0; i < tableSize; ++i) Put32(out, (i & 0xFF) * 0x010101u);
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    for (const std::uint8_t v : *row) out.push_back(v);
    for (auto x = static_cast<std::uint32_t>(width); x < stride; ++x) out.push_back(0);
  }
  return out;
}

// A 2 x 2 GIF of four colours: each pixel a literal code after a clear code, so every code stays
// three bits wide.
std::vector<std::uint8_t> Gif2x2(const std::uint8_t (&pixels)[4]) {
  std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
  Put16(out, 2);
  Put16(out, 2);
  out.insert(out.end(), {0x91, 0, 0});
  out.insert(out.end(), {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9});
  out.push_back(0x2C);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, 2);
  Put16(out, 2);
  out.push_back(0);
  out.push_back(2);  // the smallest code size
  const unsigned codes[] = {4, pixels[0], 4, pixels[1], 4, pixels[2], 4, pixels[3], 5};
  std::uint32_t bits = 0;
  int at = 0;
  for (const unsigned c : codes) {
    bits |= c << at;
    at += 3;
  }
  out.push_back(4);
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
  out.push_back(0);
  out.push_back(0x3B);
  return out;
}

class ScreenFileTest : public ::testing::Test {
 protected:
  QString Write(const QString& name, const std::vector<std::uint8_t>& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
  }
  QString Save(const QImage& image, const QString& name) {
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  }
  static std::string Refused(const QString& path) {
    FileError error;
    EXPECT_FALSE(ReadScreenPicture(path, error));
    return error.NativeText();
  }
  QTemporaryDir dir_;
};

TEST_F(ScreenFileTest, IndexedPicturesKeepTheirValuesAsEntries) {
  QImage indexed(3, 2, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 200; ++i) table << qRgb(i, 255 - i, 7);
  indexed.setColorTable(table);
  const std::uint8_t values[2][3] = {{0, 17, 199}, {199, 5, 0}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) indexed.setPixel(x, y, values[y][x]);
  for (const QString& name : {QStringLiteral("calls.png"), QStringLiteral("calls.bmp")}) {
    FileError error;
    const auto screen = ReadScreenPicture(Save(indexed, name), error);
    ASSERT_TRUE(screen) << error.NativeText();
    EXPECT_EQ(screen->Name, name.toStdString());
    EXPECT_EQ(screen->Entries, (std::vector<std::int16_t>{0, 17, 199, 199, 5, 0}));
    EXPECT_EQ(screen->Colours[1], EntryOf(17, 238, 7));
    EXPECT_FALSE(screen->BuiltIn);
  }
  FileError error;
  const auto gif = ReadScreenPicture(Write(QStringLiteral("tiny.gif"), Gif2x2({3, 0, 1, 2})), error);
  ASSERT_TRUE(gif) << error.NativeText();
  EXPECT_EQ(gif->Entries, (std::vector<std::int16_t>{3, 0, 1, 2}));
  EXPECT_EQ(gif->Colours[0], EntryOf(9, 9, 9));
}

TEST_F(ScreenFileTest, RefusesWhatIsNoIndexedPictureSayingWhy) {
  QImage truecolour(4, 4, QImage::Format_RGB32);
  truecolour.fill(qRgb(10, 20, 30));
  const std::string noTable = Refused(Save(truecolour, QStringLiteral("photo.png")));
  EXPECT_NE(noTable.find("photo.png"), std::string::npos);
  EXPECT_NE(noTable.find("no colour table"), std::string::npos);
  EXPECT_NE(noTable.find("Save it as an indexed PNG, BMP or GIF"), std::string::npos);

  EXPECT_NE(Refused(Write(QStringLiteral("big.bmp"), Bmp8(2, {{0, 1}}, 300))).find("has 300 colours"),
            std::string::npos);
  EXPECT_NE(Refused(Write(QStringLiteral("past.bmp"), Bmp8(4, {{0, 1, 2, 3}, {3, 9, 0, 0}}, 4)))
                .find("pixel (1, 1) has the value 9, past the end of its colour table of 4 colours"),
            std::string::npos);
  EXPECT_NE(Refused(Save(truecolour, QStringLiteral("photo.jpg"))).find("not a PNG, BMP or GIF"), std::string::npos);
  EXPECT_NE(Refused(dir_.filePath(QStringLiteral("missing.png"))).find("missing.png"), std::string::npos);
}

}  // namespace
}  // namespace swatchcraft

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the readers' plugins are found through it
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
