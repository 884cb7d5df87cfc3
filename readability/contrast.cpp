#include "readability/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace swatchcraft {
namespace {

double DecodeSrgb(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Linear light of each byte value: every colour the program meets is 8 bits a channel.
const std::array<double, 256>& LinearTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int v = 0; v < 256; ++v) t[static_cast<std::size_t>(v)] = DecodeSrgb(v / 255.0);
    return t;
  }();
  return table;
}

}  // namespace

double LinearFromByte(int value) { return LinearTable()[static_cast<std::size_t>(std::clamp(value, 0, 255))]; }

int ByteFromLinear(double linear) {
  const double l = std::clamp(linear, 0.0, 1.0);
  const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
  return std::clamp(static_cast<int>(std::floor(c * 255 + 0.5)), 0, 255);
}

double RelativeLuminance(PaletteEntry colour) {
  return 0.2126 * LinearFromByte(RedOf(colour)) + 0.7152 * LinearFromByte(GreenOf(colour)) +
         0.0722 * LinearFromByte(BlueOf(colour));
}

double ContrastRatio(PaletteEntry a, PaletteEntry b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

PaletteEntry LabelColour(PaletteEntry cell) {
  constexpr double LeastLabelContrast = 3.0;
  const PaletteEntry inverse = InverseRgb(cell);
  if (ContrastRatio(cell, inverse) >= LeastLabelContrast) return inverse;
  constexpr PaletteEntry black = 0x000000, white = 0xFFFFFF;
  return ContrastRatio(cell, white) > ContrastRatio(cell, black) ? white : black;
}

std::string FormatRatio(double ratio) {
  // Half up in whole hundredths: the window and the tool print the same digits.
  const auto hundredths = static_cast<long>(std::floor(ratio * 100 + 0.5));
  const long cents = hundredths % 100;
  return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

}  // namespace swatchcraft
