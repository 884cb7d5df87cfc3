// The conversions of the swatch formats' colour spaces to 8-bit sRGB, within 1 of references
// computed with the standard formulas (Lab relative to D50).

#include "palette_formats/colour_spaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace swatchcraft {
namespace {

struct Rgb {
  int r, g, b;
};

void ExpectNear(PaletteEntry got, Rgb want, const char* what) {
  const int r = static_cast<int>(got & 0xFF), g = static_cast<int>(got >> 8 & 0xFF),
            b = static_cast<int>(got >> 16 & 0xFF);
  EXPECT_LE(std::abs(r - want.r), 1) << what << ": red " << r;
  EXPECT_LE(std::abs(g - want.g), 1) << what << ": green " << g;
  EXPECT_LE(std::abs(b - want.b), 1) << what << ": blue " << b;
  EXPECT_EQ(got >> 24, 0u) << what;
}

TEST(ColourSpaces, StandardFormulasWithinOne) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    PaletteEntry got;
    Rgb want;
  } cases[] = {
      {"unit RGB", RgbFromUnit(1, 0.5, 0), {255, 128, 0}},
      {"unit RGB clamped", RgbFromUnit(2, -1, nan), {255, 0, 0}},
      {"CMYK no ink", RgbFromCmyk(0, 0, 0, 0), {255, 255, 255}},
      {"CMYK cyan", RgbFromCmyk(1, 0, 0, 0), {0, 255, 255}},
      {"CMYK half black", RgbFromCmyk(0, 0, 0, 0.5), {128, 128, 128}},
      {"CMYK mixed", RgbFromCmyk(0.2, 0.4, 0.6, 0.1), {184, 138, 92}},
      {"Lab white", RgbFromLab(100, 0, 0), {255, 255, 255}},
      {"Lab black", RgbFromLab(0, 0, 0), {0, 0, 0}},
      {"Lab mid grey", RgbFromLab(50, 0, 0), {119, 119, 119}},
      {"Lab of sRGB red under D50", RgbFromLab(54.29, 80.80, 69.89), {255, 0, 0}},
      {"Lab of sRGB blue under D50", RgbFromLab(29.57, 68.30, -112.03), {0, 0, 255}},
      {"Lab out of gamut clamps", RgbFromLab(50, 127, -128), {214, 0, 255}},
      {"HSB red", RgbFromHsb(0, 1, 1), {255, 0, 0}},
      {"HSB green", RgbFromHsb(120, 1, 1), {0, 255, 0}},
      {"HSB dark blue", RgbFromHsb(240, 1, 0.5), {0, 0, 128}},
      {"HSB orange", RgbFromHsb(30, 1, 1), {255, 128, 0}},
      {"HSB hue 360 wraps", RgbFromHsb(360, 1, 1), {255, 0, 0}},
      {"HSB grey", RgbFromHsb(200, 0, 0.5), {128, 128, 128}},
      {"HSB infinite hue", RgbFromHsb(std::numeric_limits<double>::infinity(), 1, 1), {255, 0, 0}},
      {"grey quarter", RgbFromGray(0.25), {64, 64, 64}},
  };
  for (const auto& c : cases) ExpectNear(c.got, c.want, c.what);
}

}  // namespace
}  // namespace swatchcraft
