// Themes from pictures drawn by code: each result judged by the readability check itself under
// every vision, its colours against the picture's, its variants and its bytes.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "colour/oklab.h"
#include "readability/contrast.h"
#include "tests/support/drawn_pictures.h"
#include "theme/picture_theme.h"

namespace swatchcraft {
namespace {

using test::DrawnPicture;

// A slot whose every entry is a pattern with an extra byte, so a stray write or a lost byte shows.
Palette PatternSlot() {
  Palette slot{};
  for (int n = 0; n < PaletteSize; ++n)
    slot[static_cast<std::size_t>(n)] = static_cast<PaletteEntry>(n) * 0x01030507u | 0x5A000000u;
  return slot;
}

double Lightness(PaletteEntry c) { return OklabFromEntry(c)[0]; }
double Chroma(PaletteEntry c) {
  const Oklab lab = OklabFromEntry(c);
  return std::hypot(lab[1], lab[2]);
}
double Hue(PaletteEntry c) {
  const Oklab lab = OklabFromEntry(c);
  const double h = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi;
  return h < 0 ? h + 360 : h;
}
double HueApart(double a, double b) { return std::min(std::fabs(a - b), 360 - std::fabs(a - b)); }

ThemeProposal Theme(const DrawnPicture& picture, ThemeRequest request = {}, const Palette& slot = PatternSlot()) {
  const auto theme = ThemeFromPicture(SummarisePicture(picture.Pixels), slot, request);
  EXPECT_TRUE(theme.has_value());
  return theme.value_or(ThemeProposal{});
}

// Every pair of the request, judged by the check itself, under every vision.
void ExpectLegible(const ThemeProposal& theme, const ThemeRequest& request, const std::string& what) {
  EXPECT_TRUE(theme.Solved) << what;
  for (const ScreenPair& pair : request.Pairs)
    for (const Vision v : request.SeenWith) {
      const PairResult r = CheckPair(theme.Slot, pair, v);
      EXPECT_TRUE(r.Passes(request.AtLevel))
          << what << ": " << pair.Foreground << " on " << pair.Background << " " << VisionKey(v) << " " << r.Ratio;
    }
}

// Only the role entries may differ, and each keeps its extra byte.
void ExpectOnlyRolesChanged(const ThemeProposal& theme, const Palette& before, const std::vector<ScreenPair>& pairs) {
  const std::vector<int> roles = PairEntries(pairs);
  for (int n = 0; n < PaletteSize; ++n) {
    const auto e = static_cast<std::size_t>(n);
    if (std::find(roles.begin(), roles.end(), n) == roles.end())
      EXPECT_EQ(theme.Slot[e], before[e]) << n;
    else
      EXPECT_EQ(ExtraOf(theme.Slot[e]), ExtraOf(before[e])) << n;
  }
}

struct Drawn {
  const char* Name;
  DrawnPicture Picture;
};

TEST(Theme, EveryPairPassesForEveryVisionOnEveryDrawnPictureAndVariant) {
  const Drawn pictures[] = {{"dusk", test::DuskSky()},
                            {"forest", test::Forest()},
                            {"pastels", test::Pastels()},
                            {"greys", test::Greys()},
                            {"one colour", test::OneColour(test::DrawnRgb(200, 40, 40))}};
  for (const Drawn& d : pictures)
    for (const ThemeVariant variant : {ThemeVariant::Dark, ThemeVariant::Light})
      for (const Level level : {Level::AA}) {
        ThemeRequest request;
        request.Variant = variant;
        request.AtLevel = level;
        const Palette before = PatternSlot();
        const ThemeProposal theme = Theme(d.Picture, request, before);
        const std::string what = std::string(d.Name) + (variant == ThemeVariant::Dark ? " dark" : " light");
        ExpectLegible(theme, request, what);
        ExpectOnlyRolesChanged(theme, before, request.Pairs);
        // The variant does what it says: the menu dark under light text, or the other way round.
        const double menu = Lightness(theme.Slot[0xFF]), text = Lightness(theme.Slot[0xD6]);
        if (variant == ThemeVariant::Dark) {
          EXPECT_LT(menu, 0.45) << what;
          EXPECT_GT(text, menu + 0.4) << what;
        } else {
          EXPECT_GT(menu, 0.8) << what;
          EXPECT_LT(text, menu - 0.4) << what;
        }
      }
}

TEST(Theme, BackgroundsComeFromTheLeadingFamiliesAndTheHighlightStaysColourful) {
  for (const DrawnPicture& picture : {test::DuskSky(), test::Forest(), test::Pastels()}) {
    const PictureSummary summary = SummarisePicture(picture.Pixels);
    ASSERT_TRUE(summary.Colourful);
    ASSERT_GE(summary.Candidates.size(), 2u);
    for (std::size_t a = 0; a < summary.Candidates.size(); ++a)
      for (std::size_t b = a + 1; b < summary.Candidates.size(); ++b)
        EXPECT_GE(HueApart(summary.Candidates[a].Hue, summary.Candidates[b].Hue), MinHueApart);
    for (const int candidate : {0, 1}) {
      ThemeRequest request;
      request.Candidate = candidate;
      const ThemeProposal theme = *ThemeFromPicture(summary, PatternSlot(), request);
      const SourceColour& main = summary.Candidates[static_cast<std::size_t>(candidate)];
      const SourceColour& next =
          summary.Candidates[static_cast<std::size_t>(candidate + 1) % summary.Candidates.size()];
      EXPECT_LT(HueApart(Hue(theme.Slot[0xFF]), main.Hue), 12) << candidate;
      EXPECT_LT(HueApart(Hue(theme.Slot[0xE5]), next.Hue), 12) << candidate;
      EXPECT_GT(Chroma(theme.Slot[0xF4]), 0.05) << candidate;
    }
  }
  // What the pictures are known to hold: the forest leads with green, the dusk with its violet
  // sky, and the dusk's highlight is its sun or glow (a warm hue).
  EXPECT_NEAR(SummarisePicture(test::Forest().Pixels).Candidates[0].Hue, 140, 25);
  const PictureSummary dusk = SummarisePicture(test::DuskSky().Pixels);
  EXPECT_NEAR(dusk.Candidates[0].Hue, 320, 30);
  const ThemeProposal duskTheme = *ThemeFromPicture(dusk, PatternSlot(), {});
  EXPECT_LT(HueApart(Hue(duskTheme.Slot[0xF4]), 60), 40) << Hue(duskTheme.Slot[0xF4]);
}

TEST(Theme, TheDefaultVariantIsTheOneNearerThePicturesLightness) {
  EXPECT_EQ(Theme(test::DuskSky()).Variant, ThemeVariant::Dark);
  EXPECT_EQ(Theme(test::Forest()).Variant, ThemeVariant::Dark);
  EXPECT_EQ(Theme(test::Pastels()).Variant, ThemeVariant::Light);
  EXPECT_EQ(Theme(test::OneColour(test::DrawnRgb(250, 250, 245))).Variant, ThemeVariant::Light);
}

TEST(Theme, TheSamePictureAndRequestGiveTheSameBytes) {
  const DrawnPicture dusk = test::DuskSky();
  for (const ThemeVariant variant : {ThemeVariant::Dark, ThemeVariant::Light}) {
    ThemeRequest request;
    request.Variant = variant;
    EXPECT_EQ(Theme(dusk, request).Slot, Theme(test::DuskSky(), request).Slot);
  }
}

TEST(Theme, APictureWithoutColourStillGivesALegibleTheme) {
  const PictureSummary greys = SummarisePicture(test::Greys().Pixels);
  EXPECT_FALSE(greys.Colourful);
  ASSERT_EQ(greys.Candidates.size(), 1u);
  const PictureSummary one = SummarisePicture(test::OneColour(test::DrawnRgb(90, 90, 90)).Pixels);
  EXPECT_TRUE(one.OneColour);
  EXPECT_FALSE(one.Colourful);
  // A single colour, even a colourful one, is one candidate: its hue leads every background.
  const PictureSummary red = SummarisePicture(test::OneColour(test::DrawnRgb(200, 40, 40)).Pixels);
  EXPECT_TRUE(red.OneColour);
  ASSERT_EQ(red.Candidates.size(), 1u);
  EXPECT_EQ(red.Candidates[0].Colour, test::DrawnRgb(200, 40, 40));
  ThemeRequest request;
  EXPECT_FALSE(ThemeFromPicture(red, PatternSlot(), ThemeRequest{.Variant = {}, .Candidate = 1}).has_value());
  EXPECT_FALSE(ThemeFromPicture(SummarisePicture({}), PatternSlot(), request).has_value());
  ExpectLegible(*ThemeFromPicture(one, PatternSlot(), request), request, "one grey");
}

TEST(Theme, OwnScreenPairsGetRolesByWhatIsDrawnOnWhat) {
  // 10 is a page, 20 a button on it with a label 30; 40 is an icon on the page, 30 text on the page too.
  const std::vector<ScreenPair> pairs{{30, 10, PairKind::Text, {}, "own.png", {}},
                                      {30, 20, PairKind::Text, {}, "own.png", {}},
                                      {20, 10, PairKind::Graphic, {}, "own.png", {}},
                                      {40, 10, PairKind::Graphic, {}, "own.png", {}}};
  const auto roles = ThemeRoles(pairs);
  const std::vector<std::pair<int, ThemeRole>> expected{
      {30, ThemeRole::Text}, {10, ThemeRole::Background}, {20, ThemeRole::Highlight}, {40, ThemeRole::Mark}};
  EXPECT_EQ(roles, expected);
  for (const DrawnPicture& picture : {test::DuskSky(), test::Pastels()}) {
    ThemeRequest request;
    request.Pairs = pairs;
    const Palette before = PatternSlot();
    const ThemeProposal theme = Theme(picture, request, before);
    ExpectLegible(theme, request, "own screen");
    ExpectOnlyRolesChanged(theme, before, pairs);
  }
}

TEST(Theme, ATextAlsoOnALightFixedBackgroundLeavesOnlyTheLightVariant) {
  // The built-in picture's title: the text D6 on a light gradient as well as on the menu.
  ThemeRequest request;
  FixedBackground title;
  title.Darkest = EntryOf(0xD0, 0xB8, 0xFF);
  title.Lightest = EntryOf(0xF4, 0xEE, 0xFF);
  request.Pairs.push_back({0xD6, NoBackgroundEntry, PairKind::Text, {}, {}, title});
  request.Variant = ThemeVariant::Dark;
  EXPECT_FALSE(Theme(test::DuskSky(), request).Solved);
  request.Variant.reset();
  const ThemeProposal theme = Theme(test::DuskSky(), request);
  EXPECT_EQ(theme.Variant, ThemeVariant::Light);
  EXPECT_TRUE(theme.InsteadOfNearer);
  ExpectLegible(theme, request, "dusk with the title");
  EXPECT_FALSE(Theme(test::Pastels(), request).InsteadOfNearer);  // light was the nearer one
}

TEST(Theme, AtAaaTheTextOnTheMenuAndTheHighlightCannotPassAndPartialSaysHowFar) {
  // 7:1 on both while they stand 3:1 apart cannot be met; Partial gives the best reachable.
  ThemeRequest request;
  request.AtLevel = Level::AAA;
  request.SeenWith = {Vision::Normal, Vision::Deuteranopia};  // the search for the best is long
  const ThemeProposal refused = Theme(test::DuskSky(), request);
  EXPECT_FALSE(refused.Solved);
  request.Partial = true;
  const ThemeProposal partial = Theme(test::DuskSky(), request);
  EXPECT_FALSE(partial.Solved);
  EXPECT_GE(partial.Legible.PairsPassing, partial.Legible.PairsCounted - 1);
  // Without the highlight's own pair, AAA is reachable.
  request.Partial = false;
  request.Pairs.pop_back();
  ExpectLegible(Theme(test::DuskSky(), request), request, "AAA without the highlight pair");
}

}  // namespace
}  // namespace swatchcraft
