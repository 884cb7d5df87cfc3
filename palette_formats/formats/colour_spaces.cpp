#include "palette_formats/colour_spaces.h"

#include <cmath>

#include "palette_formats/palette_formats.h"

namespace swatchcraft {
namespace {

double Unit(double v) {
  if (std::isnan(v) || v < 0) return 0;
  return v > 1 ? 1 : v;
}

std::uint32_t Byte(double unit) { return static_cast<std::uint32_t>(std::lround(Unit(unit) * 255.0)); }

// Linear light to the sRGB transfer curve.
double SrgbEncoded(double linear) {
  linear = Unit(linear);
  return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// The inverse of the CIE L*a*b* companding function.
double LabInverse(double t) {
  constexpr double delta = 6.0 / 29.0;
  return t > delta ? t * t * t : 3 * delta * delta * (t - 4.0 / 29.0);
}

}  // namespace

PaletteEntry RgbFromUnit(double red, double green, double blue) { return RgbEntry(Byte(red), Byte(green), Byte(blue)); }

PaletteEntry RgbFromCmyk(double cyan, double magenta, double yellow, double black) {
  const double white = 1 - Unit(black);
  return RgbFromUnit((1 - Unit(cyan)) * white, (1 - Unit(magenta)) * white, (1 - Unit(yellow)) * white);
}

PaletteEntry RgbFromLab(double lightness, double a, double b) {
  if (std::isnan(lightness)) lightness = 0;
  if (std::isnan(a)) a = 0;
  if (std::isnan(b)) b = 0;
  // Lab -> XYZ with the D50 white point, then XYZ (D50) -> linear sRGB through the
  // Bradford-adapted matrix, then the sRGB curve.
  const double fy = (lightness + 16) / 116;
  const double x = 0.96422 * LabInverse(fy + a / 500);
  const double y = 1.00000 * LabInverse(fy);
  const double z = 0.82521 * LabInverse(fy - b / 200);
  const double r = 3.1338561 * x - 1.6168667 * y - 0.4906146 * z;
  const double g = -0.9787684 * x + 1.9161415 * y + 0.0334540 * z;
  const double bl = 0.0719453 * x - 0.2289914 * y + 1.4052427 * z;
  return RgbFromUnit(SrgbEncoded(r), SrgbEncoded(g), SrgbEncoded(bl));
}

PaletteEntry RgbFromHsb(double hueDegrees, double saturation, double brightness) {
  if (!std::isfinite(hueDegrees)) hueDegrees = 0;
  const double s = Unit(saturation), v = Unit(brightness);
  double h = std::fmod(hueDegrees, 360.0);
  if (h < 0) h += 360;
  const double sector = h / 60;
  const int i = static_cast<int>(sector) % 6;
  const double f = sector - std::floor(sector);
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0:
      return RgbFromUnit(v, t, p);
    case 1:
      return RgbFromUnit(q, v, p);
    case 2:
      return RgbFromUnit(p, v, t);
    case 3:
      return RgbFromUnit(p, q, v);
    case 4:
      return RgbFromUnit(t, p, v);
    default:
      return RgbFromUnit(v, p, q);
  }
}

PaletteEntry RgbFromGray(double lightness) { return RgbFromUnit(lightness, lightness, lightness); }

}  // namespace swatchcraft
