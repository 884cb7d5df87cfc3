// The generated phone-screen picture: its BMP encoding and where each key colour may lie.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/phone_screen/bmp_writer.h"
#include "tools/phone_screen/phone_screen_art.h"

namespace swatchcraft {
namespace {

constexpr int W = PhoneScreenWidth;
constexpr int H = PhoneScreenHeight;

struct Pixel {
  std::uint8_t R, G, B;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

constexpr Pixel Black{0, 0, 0};

// Reads the picture back from the BMP bytes independently of the writer.
class PhoneScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    rgb_ = new std::vector<std::uint8_t>(DrawPhoneScreen());
    bmp_ = new std::vector<std::uint8_t>(EncodeBmp24(W, H, *rgb_));
  }
  static void TearDownTestSuite() {
    delete rgb_;
    delete bmp_;
  }

  static std::uint32_t Field(std::size_t offset, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | (*bmp_)[offset + static_cast<std::size_t>(i)];
    return value;
  }
  // Pixel (x, y) counted from the top, as stored in the bottom-up rows of the file.
  static Pixel FromFile(int x, int y) {
    const std::size_t at = 54 + static_cast<std::size_t>(H - 1 - y) * 528 + static_cast<std::size_t>(x) * 3;
    return {(*bmp_)[at + 2], (*bmp_)[at + 1], (*bmp_)[at]};
  }
  static Pixel At(int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x)) * 3;
    return {(*rgb_)[at], (*rgb_)[at + 1], (*rgb_)[at + 2]};
  }

  static std::vector<std::uint8_t>* rgb_;
  static std::vector<std::uint8_t>* bmp_;
};
std::vector<std::uint8_t>* PhoneScreen::rgb_ = nullptr;
std::vector<std::uint8_t>* PhoneScreen::bmp_ = nullptr;

TEST_F(PhoneScreen, IsAnUncompressedBottomUp24BitBmp) {
  ASSERT_EQ(rgb_->size(), std::size_t{W} * H * 3);
  ASSERT_EQ(bmp_->size(), 54u + 528u * H);
  EXPECT_EQ((*bmp_)[0], 'B');
  EXPECT_EQ((*bmp_)[1], 'M');
  EXPECT_EQ(Field(2, 4), bmp_->size());  // file size
  EXPECT_EQ(Field(6, 4), 0u);            // reserved
  EXPECT_EQ(Field(10, 4), 54u);          // pixel data right after the two headers
  EXPECT_EQ(Field(14, 4), 40u);          // BITMAPINFOHEADER
  EXPECT_EQ(Field(18, 4), 176u);
  EXPECT_EQ(Field(22, 4), 220u);  // positive height: rows bottom-up
  EXPECT_EQ(Field(26, 2), 1u);    // planes
  EXPECT_EQ(Field(28, 2), 24u);   // bits per pixel
  EXPECT_EQ(Field(30, 4), 0u);    // BI_RGB
  EXPECT_EQ(Field(34, 4), 528u * H);
  EXPECT_EQ(Field(46, 4), 0u);  // no colour table

  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      ASSERT_EQ(FromFile(x, y), At(x, y)) << "at " << x << ", " << y;
    }
  }
}

struct Role {
  std::string Name;
  Pixel Key;
  std::function<bool(int, int)> Region;  // where the key colour may occur
};

bool InBox(int x, int y, int left, int top, int right, int bottom) {
  return left <= x && x <= right && top <= y && y <= bottom;
}

bool InHighlight(int x, int y) { return InBox(x, y, 59, 104, 116, 150); }

// Label rows sit 33..46 pixels below the top of each 48-row menu row, under the icons.
bool InLabelBand(int y) {
  if (y < 56 || y > 199) return false;
  const int offset = (y - 56) % 48;
  return offset >= 33 && offset <= 46;
}

bool InIndicator(int x, int y) { return InBox(x, y, 80, 200, 96, 219); }

const std::vector<Role>& Roles() {
  static const std::vector<Role> roles{
      {"down-triangle fill", {0x38, 0x14, 0x88}, [](int x, int y) { return InBox(x, y, 83, 210, 93, 215); }},
      {"up-triangle fill", {0x90, 0x78, 0xC8}, [](int x, int y) { return InBox(x, y, 83, 201, 93, 206); }},
      {"separator", {0x60, 0x28, 0xD8}, [](int, int y) { return y == 55; }},
      {"menu background", {0xFE, 0xFF, 0xFF}, [](int x, int y) { return y >= 56 && y <= 199 && !InHighlight(x, y); }},
      {"soft-key bar", {0xD0, 0xB8, 0xFE}, [](int, int y) { return y >= 200; }},
      {"highlight", {0xFF, 0xFF, 0x01}, InHighlight},
      {"text",
       {0x00, 0x00, 0x31},
       [](int x, int y) {
         const bool title = InBox(x, y, 50, 15, 120, 50);
         const bool softKeys = InBox(x, y, 0, 202, 175, 218) && !InIndicator(x, y);
         return title || InLabelBand(y) || softKeys;
       }},
  };
  return roles;
}

TEST_F(PhoneScreen, EveryKeyColourLiesOnlyOnItsOwnElement) {
  for (const Role& role : Roles()) {
    int count = 0;
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        if (At(x, y) != role.Key) continue;
        ++count;
        EXPECT_TRUE(role.Region(x, y)) << role.Name << " key colour at " << x << ", " << y;
      }
    }
    EXPECT_GT(count, 0) << role.Name << " is missing";
  }
}

TEST_F(PhoneScreen, SeparatorFillsRow55) {
  for (int x = 0; x < W; ++x) EXPECT_EQ(At(x, 55), (Pixel{0x60, 0x28, 0xD8})) << "x " << x;
}

// Between the icons, labels and highlight the menu area is pure background, and the
// highlight box is filled wherever its icon and label leave it free.
TEST_F(PhoneScreen, MenuBackgroundAndHighlightFillTheirAreas) {
  constexpr std::array<int, 3> iconLeft{15, 74, 132};
  for (int y = 56; y <= 199; ++y) {
    const int rowTop = 56 + (y - 56) / 48 * 48;
    for (int x = 0; x < W; ++x) {
      bool inIcon = false;
      for (int left : iconLeft) inIcon = inIcon || InBox(x, y, left, rowTop + 4, left + 27, rowTop + 31);
      if (inIcon || InLabelBand(y)) continue;
      const Pixel expected = InHighlight(x, y) ? Pixel{0xFF, 0xFF, 0x01} : Pixel{0xFE, 0xFF, 0xFF};
      EXPECT_EQ(At(x, y), expected) << "at " << x << ", " << y;
    }
  }
}

TEST_F(PhoneScreen, NavigationTrianglesAreOutlinedInBlack) {
  const std::array<Pixel, 2> fills{Pixel{0x90, 0x78, 0xC8}, Pixel{0x38, 0x14, 0x88}};
  for (const Pixel& fill : fills) {
    int filled = 0;
    for (int y = 200; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        if (At(x, y) != fill) continue;
        ++filled;
        const std::array<std::array<int, 2>, 4> neighbours{{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
        for (auto [nx, ny] : neighbours) {
          const Pixel n = At(nx, ny);
          EXPECT_TRUE(n == fill || n == Black)
              << "fill at " << x << ", " << y << " touches a non-outline pixel at " << nx << ", " << ny;
        }
      }
    }
    EXPECT_GE(filled, 9);
  }
}

}  // namespace
}  // namespace swatchcraft
