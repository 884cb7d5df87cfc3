// The pairs read from a screen picture: small pictures drawn by hand here, and the built-in
// phone-screen picture, whose pairs are the seven the window has always named plus the title.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "preview/recolour.h"
#include "preview/screen_picture.h"
#include "readability/screen_pairs.h"
#include "tools/phone_screen/phone_screen_art.h"

namespace swatchcraft {
namespace {

// One character a pixel: its hexadecimal digit is the entry it shows.
ScreenPicture Drawn(const std::vector<std::string>& rows, std::string name = "drawn.png") {
  std::vector<std::uint8_t> indices;
  for (const std::string& row : rows)
    for (const char c : row) indices.push_back(static_cast<std::uint8_t>(std::stoi(std::string(1, c), nullptr, 16)));
  const std::vector<PaletteEntry> table(16, 0);
  return *IndexedScreen(std::move(name), static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), indices,
                        table);
}

// A picture of `width` x `height` of background `fill` with `rows` drawn at (left, top).
ScreenPicture On(int width, int height, char fill, const std::vector<std::string>& rows, int left, int top) {
  std::vector<std::string> picture(static_cast<std::size_t>(height),
                                   std::string(static_cast<std::size_t>(width), fill));
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      if (rows[y][x] != ' ')
        picture[static_cast<std::size_t>(top) + y][static_cast<std::size_t>(left) + x] = rows[y][x];
  return Drawn(picture);
}

struct Found {
  int Foreground, Background;
  PairKind Kind;
  friend bool operator==(const Found&, const Found&) = default;
};
std::vector<Found> Brief(const std::vector<ScreenPair>& pairs) {
  std::vector<Found> out;
  for (const ScreenPair& p : pairs) out.push_back({p.Foreground, p.Background, p.Kind});
  return out;
}

const std::vector<std::string> Word{
    "0   0 000 0    0000", "0   0  0  0    0   ", "00000  0  0    000 ", "0   0  0  0    0   ", "0   0 000 0000 0000",
};

TEST(ScreenPairs, ABoxLiesOnTheBackgroundThatReachesTheEdgeThoughLarger) {
  // The box covers most of the picture; the background around it is the smaller piece.
  std::vector<std::string> box(16, std::string(26, '3'));
  EXPECT_EQ(Brief(FindScreenPairs(On(30, 20, '2', box, 2, 2))), (std::vector<Found>{{3, 2, PairKind::Graphic}}));
}

TEST(ScreenPairs, GlyphStrokesAreTextAndABoxIsAGraphic) {
  EXPECT_EQ(Brief(FindScreenPairs(On(30, 12, '1', Word, 4, 3))), (std::vector<Found>{{0, 1, PairKind::Text}}));

  std::vector<std::string> box(10, std::string(14, '2'));
  EXPECT_EQ(Brief(FindScreenPairs(On(30, 20, '1', box, 8, 5))), (std::vector<Found>{{2, 1, PairKind::Graphic}}));

  // A thin line across the picture is a graphic too: it is no glyph.
  std::vector<std::string> line{std::string(60, '3')};
  EXPECT_EQ(Brief(FindScreenPairs(On(60, 9, '1', line, 0, 4))), (std::vector<Found>{{3, 1, PairKind::Graphic}}));
}

TEST(ScreenPairs, NoiseDoesNotCount) {
  // Lone pixels and two-pixel specks of 5 scattered over the background, and a glyph too small
  // to pass the count.
  const std::vector<std::string> specks{
      "5     5         55     5", "          5            ", "   55          5      5",
      "                       ",  " 5        5  5     5   ",
  };
  EXPECT_TRUE(FindScreenPairs(On(30, 9, '1', specks, 2, 2)).empty());
  EXPECT_TRUE(FindScreenPairs(On(12, 8, '1', {"666"}, 3, 3)).empty());
}

TEST(ScreenPairs, AnEntryOnTwoBackgroundsMakesTwoPairsAndBackgroundsSideBySideNone) {
  // Left half 1, right half 2, the word across both; the halves only border each other.
  ScreenPicture picture = On(44, 12, '1', Word, 12, 3);
  for (int y = 0; y < 12; ++y)
    for (int x = 22; x < 44; ++x) {
      const std::size_t p = static_cast<std::size_t>(y * 44 + x);
      if (picture.Entries[p] == 1) picture.Entries[p] = 2;
    }
  EXPECT_EQ(Brief(FindScreenPairs(picture)), (std::vector<Found>{{0, 1, PairKind::Text}, {0, 2, PairKind::Text}}));
}

TEST(ScreenPairs, TheSmallerOfTwoLiesOnTheLargerAndAThinFrameIsAThinRun) {
  // A one-pixel frame of 7 around a fill of 4: the frame is the smaller, on both sides thin.
  const std::vector<std::string> outlined{
      "777777777777", "744444444447", "744444444447", "744444444447",
      "744444444447", "744444444447", "744444444447", "777777777777",
  };
  EXPECT_EQ(Brief(FindScreenPairs(On(30, 20, '1', outlined, 9, 6))),
            (std::vector<Found>{{7, 1, PairKind::Text}, {7, 4, PairKind::Text}}));
}

TEST(ScreenPairs, TheInsideOfAGlyphIsNoPairButTextOnABoxIs) {
  // An "o" of 0 on 1: its inside is 1 showing through.
  const std::vector<std::string> o{" 000 ", "0   0", "0   0", "0   0", " 000 "};
  EXPECT_EQ(Brief(FindScreenPairs(On(14, 11, '1', o, 4, 3))), (std::vector<Found>{{0, 1, PairKind::Text}}));
  // The word in 1 on a box of 0 that lies on 1: both pairs count.
  std::vector<std::string> box(18, std::string(40, '0'));
  for (std::size_t y = 0; y < Word.size(); ++y)
    for (std::size_t x = 0; x < Word[y].size(); ++x)
      if (Word[y][x] == '0') box[y + 6][x + 10] = '1';
  EXPECT_EQ(Brief(FindScreenPairs(On(60, 30, '1', box, 10, 6))),
            (std::vector<Found>{{0, 1, PairKind::Graphic}, {1, 0, PairKind::Text}}));
}

ScreenPicture BuiltIn() {
  RgbImage image{PhoneScreenWidth, PhoneScreenHeight, DrawPhoneScreen()};
  return BuiltInScreen(image);
}

TEST(ScreenPairs, TheBuiltInPictureDrawsTheSevenNamedPairsAndTheTitle) {
  const std::vector<ScreenPair> pairs = FindScreenPairs(BuiltIn());
  ASSERT_EQ(pairs.size(), BuiltInRoles.size() + 1);
  const PairKind kinds[] = {PairKind::Text,    PairKind::Text,    PairKind::Text,   PairKind::Graphic,
                            PairKind::Graphic, PairKind::Graphic, PairKind::Graphic};
  for (std::size_t k = 0; k < BuiltInRoles.size(); ++k) {
    EXPECT_EQ(pairs[k].Foreground, BuiltInRoles[k].Foreground) << k;
    EXPECT_EQ(pairs[k].Background, BuiltInRoles[k].Background) << k;
    EXPECT_EQ(pairs[k].Role, BuiltInRoles[k].Role);
    EXPECT_EQ(pairs[k].Kind, kinds[k]) << k;
    EXPECT_TRUE(pairs[k].Screen.empty());
  }
  const ScreenPair& title = pairs.back();
  EXPECT_EQ(title.Foreground, 0xD6);
  EXPECT_TRUE(title.OnFixed());
  EXPECT_EQ(title.Kind, PairKind::Text);
  EXPECT_EQ(title.Fixed.Darkest, EntryOf(208, 184, 255));
  EXPECT_EQ(title.Fixed.Lightest, EntryOf(244, 238, 255));
  EXPECT_EQ(EnglishText(PairName(title)), "D6 on the title gradient");
  EXPECT_EQ(EnglishText(PairName(pairs[0])), "D6 on FF text on the menu");
}

TEST(ScreenPairs, TheTitleIsJudgedAgainstTheWorseEndOfTheGradient) {
  const std::vector<ScreenPair> pairs = FindScreenPairs(BuiltIn());
  Palette slot{};
  slot[0xD6] = EntryOf(0, 0, 0);
  // Black text: the darker end of the light gradient is the worse one.
  const PairResult dark = CheckPair(slot, pairs.back(), Vision::Normal);
  EXPECT_EQ(dark.BackgroundSeen, EntryOf(208, 184, 255));
  // White text: the lighter end, almost white, leaves it unreadable.
  slot[0xD6] = EntryOf(255, 255, 255);
  const PairResult light = CheckPair(slot, pairs.back(), Vision::Normal);
  EXPECT_EQ(light.BackgroundSeen, EntryOf(244, 238, 255));
  EXPECT_LT(light.Ratio, 1.2);
  EXPECT_EQ(light.Verdict(), "fails");
}

TEST(ScreenPairs, PairsOfSeveralScreensNameTheirScreenAndKeepEachPairOnce) {
  const ScreenPicture calls = On(30, 12, '1', Word, 4, 3);
  ScreenPicture again = calls;
  again.Name = "again.png";
  const std::vector<ScreenPair> pairs = PairsOfScreens({&calls, &again});
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(EnglishText(PairName(pairs[0])), "00 on 01, screen drawn.png");
}

TEST(ScreenPicture, TheBuiltInPictureRendersAsTheKeyColourRecolouring) {
  const RgbImage image{PhoneScreenWidth, PhoneScreenHeight, DrawPhoneScreen()};
  Palette slot{};
  for (std::size_t i = 0; i < slot.size(); ++i) slot[i] = static_cast<PaletteEntry>(i * 0x9E3779B1u);
  EXPECT_EQ(RenderScreen(BuiltInScreen(image), slot).Pixels, Recolour(image, slot).Pixels);
  EXPECT_EQ(ScreenOwnColours(BuiltInScreen(image)).Pixels, image.Pixels);
  EXPECT_EQ(ScreenEntryAt(BuiltInScreen(image), 0, 55), 0xED);
  EXPECT_EQ(ScreenEntryAt(BuiltInScreen(image), 0, 0), std::nullopt);
}

TEST(ScreenPicture, RendersEntriesInTheSlotsColoursAndTellsTheEntryUnderAPixel) {
  const ScreenPicture picture = Drawn({"0120", "2213"});
  Palette slot{};
  for (int i = 0; i < 4; ++i) slot[static_cast<std::size_t>(i)] = EntryOf(10 * i, 20 * i, 30 * i, 0xEE);
  const RgbImage image = RenderScreen(picture, slot);
  ASSERT_EQ(image.Pixels.size(), 8u * 3);
  EXPECT_EQ(image.Pixels[3 * 3 + 0], 0);   // (3, 0) shows entry 0
  EXPECT_EQ(image.Pixels[7 * 3 + 2], 90);  // (3, 1) shows entry 3
  EXPECT_EQ(ScreenEntryAt(picture, 1, 1), 2);
  EXPECT_EQ(ScreenEntryAt(picture, 4, 0), std::nullopt);
  EXPECT_FALSE(IndexedScreen("x", 2, 2, {1, 2, 3}, {}));
}

}  // namespace
}  // namespace swatchcraft
