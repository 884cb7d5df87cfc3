// PNG images other than our own strips: every colour type and bit depth, every row filter,
// transparency, scaled-up strips, and images too large or broken. The images are encoded here
// with zlib's own compress and crc32.

#include "palette_formats/palette_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>

#include "format_bytes.h"

namespace swatchcraft {
namespace {

using namespace formattest;

Bytes Chunk(const char* type, const Bytes& data) {
  const Bytes typed = Cat(T(type), data);
  return Cat(Be32(static_cast<std::uint32_t>(data.size())), typed,
             Be32(static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size())))));
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Row `row` filtered with `filter`, given the raw row above; bpp bytes make one pixel.
Bytes Filtered(const Bytes& row, const Bytes& above, int filter, std::size_t bpp) {
  Bytes out{static_cast<std::uint8_t>(filter)};
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int a = i >= bpp ? row[i - bpp] : 0, b = above[i], c = i >= bpp ? above[i - bpp] : 0;
    const int predicted = filter == 1   ? a
                          : filter == 2 ? b
                          : filter == 3 ? (a + b) / 2
                          : filter == 4 ? Paeth(a, b, c)
                                        : 0;
    out.push_back(static_cast<std::uint8_t>(row[i] - predicted));
  }
  return out;
}

struct Image {
  std::uint32_t width;
  int depth, colourType;
  std::vector<Bytes> rows;  // raw (unfiltered) rows
  Bytes extra = {};         // chunks before IDAT (tRNS)
  int interlace = 0;
};

Bytes Encode(const Image& image) {
  Bytes raw;
  const std::size_t bpp = std::max<std::size_t>(1, image.rows.empty() ? 1 : image.rows[0].size() / image.width);
  Bytes above(image.rows.empty() ? 0 : image.rows[0].size(), 0);
  for (std::size_t y = 0; y < image.rows.size(); ++y) {
    raw = Cat(raw, Filtered(image.rows[y], above, static_cast<int>(y % 5), bpp));
    above = image.rows[y];
  }
  Bytes packed(compressBound(static_cast<uLong>(raw.size())));
  uLongf size = static_cast<uLongf>(packed.size());
  compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(size);
  const Bytes header = Cat(Be32(image.width), Be32(static_cast<std::uint32_t>(image.rows.size())),
                           B({image.depth, image.colourType, 0, 0, image.interlace}));
  return Cat(B({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}), Chunk("IHDR", header), image.extra,
             Chunk("IDAT", packed), Chunk("IEND", {}));
}

std::vector<PaletteEntry> Colours(const Bytes& png) {
  const PaletteFileRead read = ReadPaletteFile(png, "image.png");
  EXPECT_EQ(read.Format, PaletteFormat::Png) << ReadFailureText("image.png", read);
  return read.Colours.Colours;
}

TEST(PngReader, EveryColourTypeAndFilter) {
  // Five rows of RGB, one per filter type, with repeats across rows and within them.
  const Image rgb{4,
                  8,
                  2,
                  {B({10, 20, 30, 10, 20, 30, 200, 100, 50, 1, 2, 3}), B({1, 2, 3, 9, 9, 9, 10, 20, 30, 7, 7, 7}),
                   B({255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9}), B({128, 128, 128, 127, 129, 130, 255, 0, 0, 5, 6, 7}),
                   B({250, 240, 230, 1, 2, 3, 40, 50, 60, 0, 0, 0})}};
  EXPECT_EQ(
      Colours(Encode(rgb)),
      (std::vector<PaletteEntry>{RgbEntry(10, 20, 30), RgbEntry(200, 100, 50), RgbEntry(1, 2, 3), RgbEntry(9, 9, 9),
                                 RgbEntry(7, 7, 7), RgbEntry(255, 0, 0), RgbEntry(0, 255, 0), RgbEntry(0, 0, 255),
                                 RgbEntry(128, 128, 128), RgbEntry(127, 129, 130), RgbEntry(5, 6, 7),
                                 RgbEntry(250, 240, 230), RgbEntry(40, 50, 60), RgbEntry(0, 0, 0)}));
  // Grey at 2 bits: 0, 1, 2, 3 are 0, 85, 170, 255; the last byte's low bits are padding.
  EXPECT_EQ(Colours(Encode({5, 2, 0, {B({0b11100100, 0b11000000})}})),
            (std::vector<PaletteEntry>{RgbEntry(255, 255, 255), RgbEntry(170, 170, 170), RgbEntry(85, 85, 85),
                                       RgbEntry(0, 0, 0)}));
  // 16 bits: rounded to 8; alpha 0 leaves a pixel out, however it is coloured.
  EXPECT_EQ(Colours(Encode({3, 16, 6, {B({0xFF, 0xFF, 0x80, 0x7F, 0,    0,    0xFF, 0xFF, 1, 1,    1, 1,
                                          1,    1,    0,    0,    0x12, 0x34, 0,    0x80, 0, 0x80, 0, 1})}})),
            (std::vector<PaletteEntry>{RgbEntry(255, 128, 0), RgbEntry(18, 0, 0)}));
  EXPECT_EQ(Colours(Encode({3, 8, 4, {B({50, 255, 60, 0, 70, 1})}})),
            (std::vector<PaletteEntry>{RgbEntry(50, 50, 50), RgbEntry(70, 70, 70)}));
  EXPECT_EQ(Colours(Encode({2, 16, 0, {B({0x80, 0x00, 0xFF, 0xFF})}})),
            (std::vector<PaletteEntry>{RgbEntry(128, 128, 128), RgbEntry(255, 255, 255)}));
}

TEST(PngReader, TransparentKeyColourIsLeftOut) {
  Image rgb{3, 8, 2, {B({1, 2, 3, 4, 5, 6, 7, 8, 9})}, Chunk("tRNS", B({0, 4, 0, 5, 0, 6}))};
  EXPECT_EQ(Colours(Encode(rgb)), (std::vector<PaletteEntry>{RgbEntry(1, 2, 3), RgbEntry(7, 8, 9)}));
  Image grey{3, 8, 0, {B({10, 20, 30})}, Chunk("tRNS", B({0, 20}))};
  EXPECT_EQ(Colours(Encode(grey)), (std::vector<PaletteEntry>{RgbEntry(10, 10, 10), RgbEntry(30, 30, 30)}));
}

// A strip of 5 colours scaled up 8 times: each colour once, in order.
TEST(PngReader, ScaledUpStripGivesEachColourOnce) {
  const Bytes colours = B({9, 8, 7, 200, 0, 0, 0, 200, 0, 0, 0, 200, 9, 8, 7});  // the last repeats the first
  Bytes row;
  for (std::size_t c = 0; c < colours.size(); c += 3)
    for (int k = 0; k < 8; ++k)
      row = Cat(row, Bytes(colours.begin() + static_cast<std::ptrdiff_t>(c),
                           colours.begin() + static_cast<std::ptrdiff_t>(c) + 3));
  EXPECT_EQ(
      Colours(Encode({40, 8, 2, std::vector<Bytes>(8, row)})),
      (std::vector<PaletteEntry>{RgbEntry(9, 8, 7), RgbEntry(200, 0, 0), RgbEntry(0, 200, 0), RgbEntry(0, 0, 200)}));
}

TEST(PngReader, MoreThan256ColoursGivesTheFirst256) {
  std::vector<Bytes> rows;
  for (int y = 0; y < 20; ++y) {
    Bytes row;
    for (int x = 0; x < 20; ++x) row = Cat(row, B({x, y, 7}));
    rows.push_back(row);
  }
  const PaletteFileRead read = ReadPaletteFile(Encode({20, 8, 2, rows}), "a.png");
  ASSERT_EQ(read.Colours.Colours.size(), 256u);
  EXPECT_EQ(read.Colours.Colours[255], RgbEntry(15, 12, 7));  // row 12, column 15: the 256th pixel
  EXPECT_TRUE(read.Colours.CountStopped);
  EXPECT_GT(read.Colours.Total, 256u);
}

TEST(PngReader, BrokenOrOversizedImagesAreRefused) {
  const Bytes good = Encode({2, 8, 2, {B({1, 2, 3, 4, 5, 6}), B({1, 2, 3, 4, 5, 6})}});
  Bytes badCrc = good;
  badCrc[20] ^= 1;  // inside IHDR
  Bytes cut = good;
  cut.resize(good.size() - 20);  // inside IDAT
  Image shortData{2, 8, 2, {B({1, 2, 3, 4, 5, 6})}};
  Bytes oneRowOfTwo = Encode(shortData);
  oneRowOfTwo[23] = 2;  // IHDR height 2 (CRC fixed below)
  const auto fixHeaderCrc = [](Bytes& png) {
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17));
    for (int k = 0; k < 4; ++k) png[29 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
  };
  fixHeaderCrc(oneRowOfTwo);
  Bytes wide = Encode({1, 8, 2, {B({1, 2, 3})}});
  wide[16] = 0x10;  // width 2^28 + 1 in a file of some 60 bytes
  fixHeaderCrc(wide);
  Bytes interlaced = Encode({2, 8, 2, {B({1, 2, 3, 4, 5, 6})}, {}, 1});
  const Bytes noPalette = Encode({2, 8, 3, {B({0, 1})}});
  Bytes badFilter = good;
  const struct {
    const char* what;
    Bytes bytes;
    const char* problem;
  } cases[] = {
      {"wrong CRC", badCrc, "fails its CRC check"},
      {"cut inside a chunk", cut, "runs past the end of the file"},
      {"fewer rows than the header says", oneRowOfTwo, "ends before row 2 of 2"},
      {"rows far wider than the file", wide, "bytes wide"},
      {"interlaced truecolour", interlaced, "interlaced"},
      {"indexed without a palette", noPalette, "no PLTE chunk"},
      {"no header first", Cat(B({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}), Chunk("IEND", {})),
       "first chunk is not IHDR"},
      {"bad bit depth",
       Cat(B({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}), Chunk("IHDR", Cat(Be32(1), Be32(1), B({3, 2, 0, 0, 0})))),
       "not a valid image header"},
      {"not zlib data",
       Cat(B({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}), Chunk("IHDR", Cat(Be32(1), Be32(1), B({8, 2, 0, 0, 0}))),
           Chunk("IDAT", B({1, 2, 3, 4})), Chunk("IEND", {})),
       "ends before row 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PaletteFileRead read = ReadPaletteFile(c.bytes, "a.png");
    ASSERT_FALSE(read.Format);
    ASSERT_EQ(read.Refusals.size(), 1u);
    EXPECT_NE(EnglishText(read.Refusals[0].second).find(c.problem), std::string::npos)
        << EnglishText(read.Refusals[0].second);
  }
  // An indexed image may be interlaced: only its palette is read.
  const Bytes indexed = Encode({2, 8, 3, {B({0, 1})}, Chunk("PLTE", B({1, 2, 3, 4, 5, 6})), 1});
  EXPECT_EQ(Colours(indexed), (std::vector<PaletteEntry>{RgbEntry(1, 2, 3), RgbEntry(4, 5, 6)}));
}

}  // namespace
}  // namespace swatchcraft
