// The parts of a palette entry: which byte is which, that the builders cut each part to its
// byte, and the hexadecimal texts.

#include "model/palette_entry.h"

#include <gtest/gtest.h>

using namespace swatchcraft;

// Every part reads its own byte, whatever the others hold; building from the parts gives the
// entry back.
static_assert(RedOf(0xDDCCBBAAu) == 0xAA && GreenOf(0xDDCCBBAAu) == 0xBB && BlueOf(0xDDCCBBAAu) == 0xCC &&
              ExtraOf(0xDDCCBBAAu) == 0xDD);
static_assert(EntryOf(0xAA, 0xBB, 0xCC, 0xDD) == 0xDDCCBBAAu);
constexpr HexDigits<6> Digits = SixHexDigits(0xDD0A0B0Cu);
static_assert(Digits.View() == "0C0B0A");

TEST(PaletteEntryTest, PartsAndBuildersKeepToTheirBytes) {
  struct Case {
    PaletteEntry entry;
    int red, green, blue, extra;
  };
  for (const Case c : {Case{0x00000000u, 0, 0, 0, 0}, Case{0xFFFFFFFFu, 255, 255, 255, 255},
                       Case{0x80123456u, 0x56, 0x34, 0x12, 0x80}, Case{0x01FF00FFu, 255, 0, 255, 1}}) {
    EXPECT_EQ(RedOf(c.entry), c.red);
    EXPECT_EQ(GreenOf(c.entry), c.green);
    EXPECT_EQ(BlueOf(c.entry), c.blue);
    EXPECT_EQ(ExtraOf(c.entry), c.extra);
    EXPECT_EQ(EntryOf(c.red, c.green, c.blue, c.extra), c.entry);
    EXPECT_EQ(RgbOf(c.entry), c.entry & 0x00FFFFFFu);
    EXPECT_EQ(InverseRgb(c.entry), EntryOf(255 - c.red, 255 - c.green, 255 - c.blue));
  }
  // A part out of its byte's range does not spill into the next one.
  EXPECT_EQ(EntryOf(0x1FF, -1, 0x100, 0x302), 0x0200FFFFu);
  // The colour is taken from one entry, the extra byte kept from the other.
  EXPECT_EQ(WithRgb(0xAB000000u, 0xCD123456u), 0xAB123456u);
  EXPECT_EQ(WithRgb(0x00FFFFFFu, 0xFF000000u), 0x00000000u);
}

TEST(PaletteEntryTest, HexTextsAreUpperCaseRedFirst) {
  EXPECT_EQ(TwoHexDigits(0x0A).Text(), "0A");
  EXPECT_EQ(TwoHexDigits(0xFF).Text(), "FF");
  EXPECT_EQ(TwoHexDigits(0x1C3).Text(), "C3");  // the low byte only
  EXPECT_EQ(SixHexDigits(0xDD0A0B0Cu).Text(), "0C0B0A");
  EXPECT_EQ(SixHexDigits(0x00ABCDEFu).Text(), "EFCDAB");
  EXPECT_EQ(SixHexDigits(0xFF000000u).Text(), "000000");
}

TEST(PaletteEntryTest, HexDigitsReadInEitherCase) {
  // Every character: exactly the 22 hex digits have a value, and each reads back what it writes.
  int digits = 0;
  for (int c = -128; c < 128; ++c) digits += HexDigitValue(static_cast<char>(c)) >= 0;
  EXPECT_EQ(digits, 22);
  for (unsigned v = 0; v < 256; ++v) EXPECT_EQ(HexNumber(TwoHexDigits(v).Text()), v);
  EXPECT_EQ(HexNumber("fF"), 255);
  EXPECT_EQ(HexNumber("FFFFFFFF"), 0xFFFFFFFFll);
  EXPECT_EQ(HexNumber(""), -1);
  EXPECT_EQ(HexNumber("123456789"), -1);  // nine digits
  EXPECT_EQ(HexNumber("1G"), -1);
  EXPECT_EQ(HexNumber("-1"), -1);
  EXPECT_EQ(HexNumber("0x1"), -1);
}
