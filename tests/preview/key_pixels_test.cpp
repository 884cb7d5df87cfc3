// Which entry colours a pixel of the built-in picture, and the role names the window shows.

#include "preview/key_pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "preview/recolour.h"
#include "preview/roles.h"
#include "tools/phone_screen/phone_screen_art.h"

namespace swatchcraft {
namespace {

RgbImage Picture() { return {PhoneScreenWidth, PhoneScreenHeight, DrawPhoneScreen()}; }

TEST(KeyEntryAt, NamesTheEntryOfEachRolesPixels) {
  const RgbImage picture = Picture();
  struct Case {
    int X, Y;
    std::optional<int> Entry;
  };
  const Case cases[] = {
      {0, 55, 0xED},          {175, 55, 0xED},  // the separator line's whole row
      {88, 212, 0xEF},        {88, 204, 0xE9},  // the arrows' fills
      {59, 104, 0xF4},                          // the highlight box's corner
      {2, 60, 0xFF},          {2, 219, 0xE5},   // menu background, soft-key bar
      {0, 0, std::nullopt},                     // the title gradient is no key colour
      {-1, 55, std::nullopt}, {176, 55, std::nullopt}, {0, 220, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyEntryAt(picture, c.X, c.Y), c.Entry) << c.X << "," << c.Y;
}

// On every pixel the lookup names the entry the recolouring takes, and none where it copies.
TEST(KeyEntryAt, AgreesWithTheRecolouringOnEveryPixel) {
  const RgbImage picture = Picture();
  Palette slot{};
  for (int i = 0; i < PaletteSize; ++i)
    slot[static_cast<std::size_t>(i)] = 0x00F0E0D0u + static_cast<PaletteEntry>(i);  // no picture colour
  const RgbImage recoloured = Recolour(picture, slot);
  std::map<int, int> counts;
  for (int y = 0; y < picture.Height; ++y)
    for (int x = 0; x < picture.Width; ++x) {
      const auto p =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width) + static_cast<std::size_t>(x)) * 3;
      const std::array<std::uint8_t, 3> shown{recoloured.Pixels[p], recoloured.Pixels[p + 1], recoloured.Pixels[p + 2]};
      const std::array<std::uint8_t, 3> source{picture.Pixels[p], picture.Pixels[p + 1], picture.Pixels[p + 2]};
      const auto entry = KeyEntryAt(picture, x, y);
      EXPECT_EQ(shown, entry ? ColourToBytes(slot[static_cast<std::size_t>(*entry)]) : source) << x << "," << y;
      if (entry) ++counts[*entry];
    }
  EXPECT_EQ(counts.size(), KeyColours.size());  // every role has pixels
}

TEST(RoleName, OneShortNamePerKeyEntry) {
  EXPECT_STREQ(EnglishOf(*RoleName(0xE5)), "soft-key bar");
  EXPECT_STREQ(EnglishOf(*RoleName(0xD6)), "text");
  EXPECT_STREQ(EnglishOf(*RoleName(0xFF)), "menu background");
  EXPECT_FALSE(RoleName(0xE6).has_value());
}

}  // namespace
}  // namespace swatchcraft
