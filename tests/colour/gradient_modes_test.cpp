// Gradients by hue and in OKLab: the run and extra bytes as Gradient has them, the hue's way
// round the circle, grey ends, and OKLab against values worked out independently (a short
// Python script: colorsys for HSV, the published OKLab matrices, round half up).

#include "colour/gradient_modes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace swatchcraft {
namespace {

constexpr PaletteEntry Hex(unsigned rrggbb) {
  return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
}

Selection Indices(int start, int end) { return {start / 16, start % 16, end / 16, end % 16}; }

Palette Background() {
  Palette palette{};
  for (int i = 0; i < PaletteSize; ++i)
    palette[static_cast<std::size_t>(i)] = 0x9E3779B1u * static_cast<PaletteEntry>(i + 1);
  return palette;
}

using Fill = void (*)(Palette&, const Selection&);

struct BlendCase {
  const char* Name;
  Fill Mode;
  unsigned From;
  std::vector<unsigned> Expected;  // every cell, the last one the end colour
};

class GradientModesTest : public testing::TestWithParam<BlendCase> {};

// The run spans two rows and starts mid-row, as selections do.
TEST_P(GradientModesTest, BlendsFromFirstToLastCell) {
  const BlendCase& c = GetParam();
  const int first = 0x1C;
  const int last = first + static_cast<int>(c.Expected.size()) - 1;
  Palette palette = Background();
  palette[first] = Hex(c.From) | 0x5A000000u;
  palette[static_cast<std::size_t>(last)] = Hex(c.Expected.back()) | 0x33000000u;
  const Palette before = palette;
  c.Mode(palette, Indices(first, last));
  for (int i = 0; i < PaletteSize; ++i) {
    if (i < first || i > last) {
      EXPECT_EQ(palette[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]) << i;
      continue;
    }
    const unsigned expected = i == first ? c.From : c.Expected[static_cast<std::size_t>(i - first)];
    EXPECT_EQ(palette[static_cast<std::size_t>(i)], Hex(expected)) << "cell " << (i - first);  // byte 3 cleared too
  }
}

INSTANTIATE_TEST_SUITE_P(
    References, GradientModesTest,
    testing::Values(
        // Red to magenta the short way, through the pinks: no green anywhere.
        BlendCase{"HueRedToMagentaAvoidsGreen",
                  GradientFillByHue,
                  0xFF0000,
                  {0xFF0000, 0xFF0040, 0xFF0080, 0xFF00BF, 0xFF00FF}},
        BlendCase{"HueRedToBlueThroughMagenta",
                  GradientFillByHue,
                  0xFF0000,
                  {0xFF0000, 0xFF0080, 0xFF00FF, 0x8000FF, 0x0000FF}},
        BlendCase{"HueBlueToRedWrapsBack", GradientFillByHue, 0x0000FF, {0x0000FF, 0xAA00FF, 0xFF00AA, 0xFF0000}},
        BlendCase{"HueHalfWayRoundGoesUp", GradientFillByHue, 0xFF0000, {0xFF0000, 0x80FF00, 0x00FFFF}},
        BlendCase{"HueGreyEndTakesTheOtherHue", GradientFillByHue, 0x808080, {0x808080, 0x60C060, 0x00FF00}},
        BlendCase{"HueBlackEndTakesTheOtherHue",
                  GradientFillByHue,
                  0x000000,
                  {0x000000, 0x403830, 0x806040, 0xBF7830, 0xFF8000}},
        BlendCase{
            "HueArbitrary", GradientFillByHue, 0x123456, {0x123456, 0x2E2678, 0x7E4099, 0xBB62A0, 0xDC8A93, 0xFEDCBA}},
        BlendCase{"OklabRedToBlue", GradientFillOklab, 0xFF0000, {0xFF0000, 0xC6496D, 0x8C53A2, 0x5147D2, 0x0000FF}},
        BlendCase{"OklabWhiteToBlackMidGrey", GradientFillOklab, 0xFFFFFF, {0xFFFFFF, 0x636363, 0x000000}},
        BlendCase{"OklabGreenToMagenta", GradientFillOklab, 0x00FF00, {0x00FF00, 0xA8CF94, 0xDD93D0, 0xFF00FF}},
        BlendCase{"OklabYellowToBlue", GradientFillOklab, 0xFFFF00, {0xFFFF00, 0x6CABC7, 0x0000FF}},
        BlendCase{"OklabArbitrary",
                  GradientFillOklab,
                  0x123456,
                  {0x123456, 0x334B65, 0x526274, 0x737983, 0x949191, 0xB6AA9F, 0xDAC3AC, 0xFEDCBA}}),
    [](const testing::TestParamInfo<BlendCase>& test) { return std::string(test.param.Name); });

TEST(GradientModes, OneOrTwoCellsChangeNothing) {
  for (Fill mode : {GradientFillByHue, GradientFillOklab}) {
    for (const Selection& sel : {Indices(7, 7), Indices(15, 16)}) {
      Palette palette = Background();
      mode(palette, sel);
      EXPECT_EQ(palette, Background());
    }
  }
}

TEST(GradientModes, EqualEndsFillTheRunWithThatColour) {
  for (Fill mode : {GradientFillByHue, GradientFillOklab}) {
    Palette palette = Background();
    palette[0] = 0x7F3C9A12u;
    palette[255] = 0x013C9A12u;
    mode(palette, Indices(0, 255));
    for (PaletteEntry entry : palette) EXPECT_EQ(entry, 0x003C9A12u);
  }
}

// Every blend lies inside sRGB and reaches both ends exactly, for any pair of ends.
TEST(GradientModes, EndsExactForManyPairs) {
  for (PaletteEntry seed = 1; seed < 200; ++seed) {
    const PaletteEntry from = (seed * 0x9E3779B1u) & 0xFFFFFFu;
    const PaletteEntry to = (seed * 0x85EBCA77u) & 0xFFFFFFu;
    for (Fill mode : {GradientFillByHue, GradientFillOklab}) {
      Palette palette = Background();
      palette[0x30] = from | 0xFF000000u;
      palette[0x3F] = to;
      mode(palette, Indices(0x30, 0x3F));
      EXPECT_EQ(palette[0x30], from);
      EXPECT_EQ(palette[0x3F], to);
      for (int i = 0x30; i <= 0x3F; ++i) EXPECT_EQ(palette[static_cast<std::size_t>(i)] >> 24, 0u);
    }
  }
}

}  // namespace
}  // namespace swatchcraft
