// Reading the built-in picture's BMP back, and refusing files of any other kind.

#include "preview/bmp_image.h"

#include <gtest/gtest.h>

#include "tools/phone_screen/bmp_writer.h"
#include "tools/phone_screen/phone_screen_art.h"

namespace swatchcraft {
namespace {

TEST(DecodeBmp24, GivesBackWhatTheGeneratorWrote) {
  const std::vector<std::uint8_t> rgb = DrawPhoneScreen();
  const auto image = DecodeBmp24(EncodeBmp24(PhoneScreenWidth, PhoneScreenHeight, rgb));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width, PhoneScreenWidth);
  EXPECT_EQ(image->Height, PhoneScreenHeight);
  EXPECT_EQ(image->Pixels, rgb);
}

TEST(DecodeBmp24, HandlesRowPaddingAndTopDownRows) {
  // 3 x 2 pixels: 9 bytes a row, padded to 12.
  const std::vector<std::uint8_t> rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  std::vector<std::uint8_t> bmp = EncodeBmp24(3, 2, rgb);
  ASSERT_EQ(bmp.size(), 54u + 2 * 12);
  auto image = DecodeBmp24(bmp);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Pixels, rgb);

  // The same rows stored top-down, as a negative height says.
  std::vector<std::uint8_t> topDown(bmp.begin(), bmp.begin() + 54);
  topDown.insert(topDown.end(), bmp.begin() + 54 + 12, bmp.end());
  topDown.insert(topDown.end(), bmp.begin() + 54, bmp.begin() + 54 + 12);
  const std::int32_t minusTwo = -2;
  for (int i = 0; i < 4; ++i)
    topDown[static_cast<std::size_t>(22 + i)] =
        static_cast<std::uint8_t>(static_cast<std::uint32_t>(minusTwo) >> (8 * i));
  image = DecodeBmp24(topDown);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Pixels, rgb);
}

TEST(DecodeBmp24, RefusesOtherAndDamagedFiles) {
  const std::vector<std::uint8_t> good = EncodeBmp24(2, 2, std::vector<std::uint8_t>(12, 7));
  auto with = [&](std::size_t at, std::uint8_t value) {
    auto b = good;
    b[at] = value;
    return b;
  };
  const std::vector<std::vector<std::uint8_t>> bad = {
      {},
      std::vector<std::uint8_t>(good.begin(), good.begin() + 53),  // header cut short
      std::vector<std::uint8_t>(good.begin(), good.end() - 1),     // last row cut short
      with(0, 'X'),                                                // not "BM"
      with(28, 32),                                                // 32 bits per pixel
      with(30, 1),                                                 // compressed
      with(18, 0),                                                 // no width
      with(10, 0xFF),                                              // pixels beyond the file
  };
  for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(DecodeBmp24(bad[i])) << "case " << i;
}

}  // namespace
}  // namespace swatchcraft
