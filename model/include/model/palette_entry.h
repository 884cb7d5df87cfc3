#pragma once
// One palette entry and its parts. An entry is 32 bits: byte 0 red, byte 1 green, byte 2 blue,
// byte 3 an extra byte carried along and never shown. "RGB" below is the low 24 bits.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace swatchcraft {

using PaletteEntry = std::uint32_t;

constexpr PaletteEntry RgbMask = 0x00FFFFFFu;

constexpr int RedOf(PaletteEntry e) { return static_cast<int>(e & 0xFFu); }
constexpr int GreenOf(PaletteEntry e) { return static_cast<int>((e >> 8) & 0xFFu); }
constexpr int BlueOf(PaletteEntry e) { return static_cast<int>((e >> 16) & 0xFFu); }
constexpr int ExtraOf(PaletteEntry e) { return static_cast<int>(e >> 24); }

constexpr PaletteEntry RgbOf(PaletteEntry e) { return e & RgbMask; }
// Each part is cut to its byte.
constexpr PaletteEntry EntryOf(int red, int green, int blue, int extra = 0) {
  return (static_cast<PaletteEntry>(red) & 0xFFu) | (static_cast<PaletteEntry>(green) & 0xFFu) << 8 |
         (static_cast<PaletteEntry>(blue) & 0xFFu) << 16 | (static_cast<PaletteEntry>(extra) & 0xFFu) << 24;
}
// `e` with the colour of `rgb` and its own extra byte.
constexpr PaletteEntry WithRgb(PaletteEntry e, PaletteEntry rgb) { return (e & ~RgbMask) | (rgb & RgbMask); }
// The colour every channel of which is 255 minus `e`'s: the labels on a swatch.
constexpr PaletteEntry InverseRgb(PaletteEntry e) { return (e & RgbMask) ^ RgbMask; }

// Upper-case hexadecimal digits, held by value so that they can be made at compile time. A view
// is only of digits that outlive it: Text() copies the digits of a temporary.
template <std::size_t N>
struct HexDigits {
  std::array<char, N> Chars{};
  constexpr std::string_view View() const& { return {Chars.data(), N}; }
  std::string_view View() const&& = delete;
  std::string Text() const { return std::string(Chars.data(), N); }
  friend constexpr bool operator==(const HexDigits&, const HexDigits&) = default;
};

// The low byte of `value` as two digits: 0x0A -> "0A".
constexpr HexDigits<2> TwoHexDigits(unsigned value) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  return {{digits[(value >> 4) & 0xFu], digits[value & 0xFu]}};
}

// The colour as six digits, red first: "RRGGBB".
constexpr HexDigits<6> SixHexDigits(PaletteEntry e) {
  const HexDigits<2> r = TwoHexDigits(static_cast<unsigned>(RedOf(e)));
  const HexDigits<2> g = TwoHexDigits(static_cast<unsigned>(GreenOf(e)));
  const HexDigits<2> b = TwoHexDigits(static_cast<unsigned>(BlueOf(e)));
  return {{r.Chars[0], r.Chars[1], g.Chars[0], g.Chars[1], b.Chars[0], b.Chars[1]}};
}

// The value of one hexadecimal digit of either case, or -1 for any other character: the one
// reading of hex digits for every text the program takes in.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// All of `digits` (1 to 8 of them) as one hexadecimal number, or -1.
constexpr std::int64_t HexNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return -1;
  std::int64_t value = 0;
  for (const char c : digits) {
    const int d = HexDigitValue(c);
    if (d < 0) return -1;
    value = value * 16 + d;
  }
  return value;
}

}  // namespace swatchcraft
