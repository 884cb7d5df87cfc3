#include "colour/oklab.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace swatchcraft {
namespace {

// The sRGB transfer of each 8-bit value, computed once.
const std::array<double, 256>& LinearTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int v = 0; v < 256; ++v) t[static_cast<std::size_t>(v)] = SrgbToLinear(v / 255.0);
    return t;
  }();
  return table;
}

}  // namespace

double SrgbToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double LinearToSrgb(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

Oklab LinearToOklab(const LinearRgb& rgb) {
  const double r = rgb[0], g = rgb[1], b = rgb[2];
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

LinearRgb OklabToLinear(const Oklab& lab) {
  const double l = lab[0] + 0.3963377774 * lab[1] + 0.2158037573 * lab[2];
  const double m = lab[0] - 0.1055613458 * lab[1] - 0.0638541728 * lab[2];
  const double s = lab[0] - 0.0894841775 * lab[1] - 1.2914855480 * lab[2];
  const double l3 = l * l * l, m3 = m * m * m, s3 = s * s * s;
  return {4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3,
          -1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3,
          -0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3};
}

Oklab SrgbToOklab(const SrgbChannels& srgb) {
  return LinearToOklab({SrgbToLinear(srgb[0]), SrgbToLinear(srgb[1]), SrgbToLinear(srgb[2])});
}

SrgbChannels OklabToSrgb(const Oklab& lab) {
  const LinearRgb linear = OklabToLinear(lab);
  // Clamped in linear light: a blend or a mean can leave the sRGB gamut.
  auto out = [](double v) { return LinearToSrgb(std::clamp(v, 0.0, 1.0)); };
  return {out(linear[0]), out(linear[1]), out(linear[2])};
}

Oklab OklabFromEntry(PaletteEntry colour) {
  const auto& linear = LinearTable();
  return LinearToOklab({linear[static_cast<std::size_t>(RedOf(colour))],
                        linear[static_cast<std::size_t>(GreenOf(colour))],
                        linear[static_cast<std::size_t>(BlueOf(colour))]});
}

}  // namespace swatchcraft
