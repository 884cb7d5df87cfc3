#include "palette_formats/jasc_pal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace swatchcraft {
namespace {

// A palette no file line gives by accident: every entry tells its index.
Palette Sentinel() {
  Palette palette{};
  for (int n = 0; n < PaletteSize; ++n)
    palette[static_cast<std::size_t>(n)] = 0xA5000000u | static_cast<PaletteEntry>(n) * 0x101u;
  return palette;
}

TEST(ReadJascPal, LineRules) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::string text;
    std::vector<PaletteEntry> expected;  // entries 0.. that change; the rest keep their values
  };
  const Case cases[] = {
      {"header only", "JASC-PAL\r\n0100\r\n256\r\n", {}},
      {"plain line", "JASC-PAL\r\n0100\r\n256\r\n10 20 30\r\n", {0x1E140Au}},
      {"two spaces after red", "10  20 30", {0x14000Au}},
      {"leading space", " 10 20 30", {0x140A00u}},
      {"four numbers", "1 2 3 4", {0x030201u}},
      {"trailing space", "1 2 3 ", {0x030201u}},
      {"two fields and a space", "1 2 ", {}},
      {"title line with two spaces", "My own palette", {0x000000u}},
      {"tabs make one field", "10\t20\t30", {}},
      {"red 256 carries into green", "256 0 0", {0x000100u}},
      {"red 300", "300 0 0", {0x00012Cu}},
      {"blue 256 reaches the extra byte", "0 0 256", {0x01000000u}},
      {"red -1 borrows from every byte", "-1 0 0", {0xFFFFFFFFu}},
      {"blue -1", "0 0 -1", {0xFFFF0000u}},
      {"hexadecimal prefixes", "$FF x10 0x20", {0x2010FFu}},
      {"number out of range counts as 0", "99999999999 7 8", {0x080700u}},
      {"CR-only lines", "JASC-PAL\r0100\r2\r1 2 3\r4 5 6\r", {0x030201u, 0x060504u}},
      {"LF-only lines", "JASC-PAL\n0100\n2\n1 2 3\n4 5 6\n", {0x030201u, 0x060504u}},
      {"LF CR is two line ends", "1 2 3\n\r4 5 6", {0x030201u, 0x060504u}},
      {"no final line end", "1 2 3\r\n4 5 6", {0x030201u, 0x060504u}},
      {"zero byte ends the text", "1 2 3\r\n4 5 6\0\r\n7 8 9\r\n"s, {0x030201u, 0x060504u}},
      {"zero byte inside a line", "1 2\0 3\r\n7 8 9\r\n"s, {}},
      {"empty text", "", {}},
  };
  for (const auto& c : cases) {
    Palette palette = Sentinel();
    EXPECT_EQ(ReadJascPal(c.text, palette), static_cast<int>(c.expected.size())) << c.what;
    Palette expected = Sentinel();
    std::copy(c.expected.begin(), c.expected.end(), expected.begin());
    EXPECT_EQ(palette, expected) << c.what;
  }
}

std::string NumberedLines(int count) {
  std::string text = "JASC-PAL\r\n0100\r\n256\r\n";
  for (int i = 0; i < count; ++i) text += std::to_string(i % 256) + " " + std::to_string(i / 256) + " 7\r\n";
  return text;
}

TEST(ReadJascPal, StopsAfter256Entries) {
  Palette palette = Sentinel();
  EXPECT_EQ(ReadJascPal(NumberedLines(300), palette), 256);
  for (int n = 0; n < PaletteSize; ++n)
    EXPECT_EQ(palette[static_cast<std::size_t>(n)], 0x070000u | static_cast<PaletteEntry>(n)) << n;
}

TEST(ReadJascPal, TenLinesLeaveTheRest) {
  Palette palette = Sentinel();
  EXPECT_EQ(ReadJascPal(NumberedLines(10), palette), 10);
  const Palette before = Sentinel();
  for (int n = 0; n < PaletteSize; ++n)
    EXPECT_EQ(palette[static_cast<std::size_t>(n)],
              n < 10 ? 0x070000u | static_cast<PaletteEntry>(n) : before[static_cast<std::size_t>(n)])
        << n;
}

TEST(JascPalText, ByteExact) {
  Palette palette{};
  palette[0] = 0xAB0A141Eu;  // the extra byte is not written
  palette[1] = 0x00FFFFFFu;
  palette[255] = 0x00030201u;
  std::string expected = "JASC-PAL\r\n0100\r\n256\r\n30 20 10\r\n255 255 255\r\n";
  for (int n = 2; n < 255; ++n) expected += "0 0 0\r\n";
  expected += "1 2 3\r\n";
  EXPECT_EQ(JascPalText(palette), expected);
}

TEST(JascPalText, WriteThenReadGivesTheColoursWithExtraByteZero) {
  std::mt19937 rng(99);
  Palette palette{};
  for (auto& entry : palette) entry = static_cast<PaletteEntry>(rng());
  Palette read = Sentinel();
  EXPECT_EQ(ReadJascPal(JascPalText(palette), read), 256);
  for (int n = 0; n < PaletteSize; ++n)
    EXPECT_EQ(read[static_cast<std::size_t>(n)], palette[static_cast<std::size_t>(n)] & 0x00FFFFFFu) << n;
}

}  // namespace
}  // namespace swatchcraft
