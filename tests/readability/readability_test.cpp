// Contrast ratios, the colour vision simulations and the pairs of a slot, against values worked
// out independently (published figures, and a separate script for the simulations).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readability/contrast.h"
#include "readability/pairs.h"
#include "readability/vision.h"

namespace swatchcraft {
namespace {

constexpr PaletteEntry Rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }
constexpr PaletteEntry Grey(unsigned v) { return Rgb(v, v, v); }

struct ContrastCase {
  PaletteEntry A, B;
  const char* Reported;
};

TEST(Contrast, MatchesPublishedValuesInEitherOrder) {
  const ContrastCase cases[] = {{Grey(0), Grey(255), "21.00"},
                                {Grey(255), Grey(255), "1.00"},
                                {Grey(0x77), Grey(255), "4.48"},
                                {Grey(0x76), Grey(255), "4.54"}};
  for (const ContrastCase& c : cases) {
    EXPECT_EQ(FormatRatio(ContrastRatio(c.A, c.B)), c.Reported) << std::hex << c.A;
    EXPECT_DOUBLE_EQ(ContrastRatio(c.A, c.B), ContrastRatio(c.B, c.A));
  }
}

TEST(Contrast, TransferTurnsToThePowerCurveAboveTheThreshold) {
  // 10/255 = 0.0392 lies below 0.04045 (the straight part); 11/255 = 0.0431 above it.
  EXPECT_DOUBLE_EQ(LinearFromByte(10), 10 / 255.0 / 12.92);
  EXPECT_NEAR(LinearFromByte(11), 0.003346535764, 1e-12);
  // The channel weights add up to 1, so a grey's luminance is simply its linear value: 10 / 255 /
  // 12.92 = 0.003035.
  EXPECT_NEAR(RelativeLuminance(Grey(10)), 0.003035269835, 1e-12);
  EXPECT_DOUBLE_EQ(LinearFromByte(0), 0.0);
  EXPECT_DOUBLE_EQ(LinearFromByte(255), 1.0);
  // Back to bytes, every value comes home, and out-of-range light is clamped.
  for (int v = 0; v < 256; ++v) EXPECT_EQ(ByteFromLinear(LinearFromByte(v)), v);
  EXPECT_EQ(ByteFromLinear(-0.2), 0);
  EXPECT_EQ(ByteFromLinear(1.7), 255);
}

TEST(Contrast, ExtraByteNeverCounts) {
  EXPECT_DOUBLE_EQ(RelativeLuminance(0xFF000000u | Grey(0x77)), RelativeLuminance(Grey(0x77)));
  EXPECT_EQ(FormatRatio(ContrastRatio(0x12000000u | Grey(0x77), 0xEE000000u | Grey(255))), "4.48");
  for (const Vision v : Visions)
    EXPECT_EQ(SimulateVision(0xA5000000u | Rgb(200, 10, 90), v), SimulateVision(Rgb(200, 10, 90), v));
}

// A label keeps the cell's inverse colour wherever that reads at 3:1; on the greys around the
// middle, whose inverse is a grey too, it is black or white.
TEST(Contrast, LabelColourIsTheInverseUnlessItCannotBeRead) {
  struct Case {
    PaletteEntry Cell, Label;
  };
  const Case cases[] = {
      {0x000000, 0xFFFFFF},   {0xFFFFFF, 0x000000}, {0x0000FF, 0xFFFF00},  // red: cyan reads at 3.2:1
      {0x808080, 0x000000},                                                // grey 128: 127 would read at 1.0:1
      {0x7F7F7F, 0x000000},   {0x606060, 0xFFFFFF},                        // grey 96: white reads better
      {0x909090, 0x000000},                                                // grey 144: its inverse at 1.6:1
      {0x3A3A3A, 0xC5C5C5},                                                // far enough from the middle: 6.6:1
      {0xAA808080, 0x000000},                                              // the extra byte never counts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LabelColour(c.Cell), c.Label) << std::hex << c.Cell;
    EXPECT_GE(ContrastRatio(c.Cell, LabelColour(c.Cell)), 3.0) << std::hex << c.Cell;
  }
}

// 4.0049 stays at 4.00 because only the third decimal onwards decides, and 12.999 carries over
// into the whole number.
TEST(Contrast, ReportsTwoDecimalsRoundedHalfUp) {
  EXPECT_EQ(FormatRatio(1.0), "1.00");
  EXPECT_EQ(FormatRatio(4.0049), "4.00");
  EXPECT_EQ(FormatRatio(4.0951), "4.10");
  EXPECT_EQ(FormatRatio(12.999), "13.00");
}

TEST(Contrast, PassTestUsesTheUnroundedRatio) {
  // 4.499 is reported as 4.50 but is below 4.5: it does not meet AA.
  const PairResult nearly{ReadabilityPairs[0].AsScreenPair(), 0, 0, 4.499};
  EXPECT_EQ(FormatRatio(nearly.Ratio), "4.50");
  EXPECT_FALSE(nearly.Passes(Level::AA));
  EXPECT_EQ(nearly.Verdict(), "fails");
}

struct SimulationCase {
  Vision Seen;
  PaletteEntry In, Out;
};

TEST(Vision, SimulatesReferenceColours) {
  // Reference values from an independent script of the published matrices.
  const SimulationCase cases[] = {
      {Vision::Protanopia, Rgb(255, 0, 0), Rgb(109, 95, 0)},
      {Vision::Protanopia, Rgb(0, 255, 0), Rgb(255, 229, 0)},
      {Vision::Protanopia, Rgb(0, 0, 255), Rgb(0, 89, 255)},
      {Vision::Deuteranopia, Rgb(255, 0, 0), Rgb(163, 144, 0)},
      {Vision::Deuteranopia, Rgb(0, 255, 0), Rgb(239, 214, 58)},
      {Vision::Deuteranopia, Rgb(0, 0, 255), Rgb(0, 61, 251)},
      {Vision::Tritanopia, Rgb(255, 0, 0), Rgb(255, 0, 15)},
      {Vision::Tritanopia, Rgb(0, 255, 0), Rgb(0, 247, 217)},
      {Vision::Tritanopia, Rgb(0, 0, 255), Rgb(0, 107, 150)},
      {Vision::Achromatopsia, Rgb(255, 0, 0), Grey(127)},
      {Vision::Achromatopsia, Rgb(0, 255, 0), Grey(220)},
      {Vision::Achromatopsia, Rgb(0, 0, 255), Grey(76)},
      {Vision::Normal, Rgb(12, 200, 77), Rgb(12, 200, 77)},
  };
  for (const SimulationCase& c : cases)
    EXPECT_EQ(SimulateVision(c.In, c.Seen), c.Out) << EnglishOf(VisionTitle(c.Seen)) << " " << std::hex << c.In;
}

TEST(Vision, GreyStaysGreyUnderEveryVision) {
  for (const Vision v : Visions)
    for (unsigned g = 0; g < 256; ++g)
      ASSERT_EQ(SimulateVision(Grey(g), v), Grey(g)) << EnglishOf(VisionTitle(v)) << " " << g;
}

TEST(Vision, SimulatesEveryPixelOfAPicture) {
  // Runs of one colour and alternating colours, so no pixel may borrow its neighbour's result.
  const std::vector<PaletteEntry> colours{Rgb(255, 0, 0), Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(255, 0, 0),
                                          Rgb(0, 0, 0),   Rgb(0, 0, 255), Rgb(0, 0, 255), Grey(128)};
  RgbImage image{4, 2, {}};
  for (const PaletteEntry c : colours)
    for (int b = 0; b < 3; ++b) image.Pixels.push_back(static_cast<std::uint8_t>(c >> (8 * b)));
  for (const Vision v : Visions) {
    const RgbImage seen = SimulateVision(image, v);
    ASSERT_EQ(seen.Width, 4);
    ASSERT_EQ(seen.Height, 2);
    ASSERT_EQ(seen.Pixels.size(), image.Pixels.size());
    for (std::size_t p = 0; p < colours.size(); ++p)
      EXPECT_EQ(Rgb(seen.Pixels[3 * p], seen.Pixels[3 * p + 1], seen.Pixels[3 * p + 2]), SimulateVision(colours[p], v))
          << EnglishOf(VisionTitle(v)) << " pixel " << p;
  }
}

TEST(Vision, KeysAndTitles) {
  const char* const keys[] = {"normal", "protan", "deutan", "tritan", "achroma"};
  const char* const titles[] = {"Normal", "Protanopia", "Deuteranopia", "Tritanopia", "Achromatopsia"};
  for (std::size_t k = 0; k < Visions.size(); ++k) {
    EXPECT_EQ(VisionKey(Visions[k]), keys[k]);
    EXPECT_EQ(std::string_view(EnglishOf(VisionTitle(Visions[k]))), titles[k]);
    EXPECT_EQ(VisionFromKey(keys[k]), Visions[k]);
  }
  EXPECT_EQ(VisionFromKey("Protan"), std::nullopt);
  EXPECT_EQ(VisionFromKey(""), std::nullopt);
}

// A dark theme whose seven screen entries differ from each other and from every other entry.
Palette DarkTheme() {
  Palette slot{};
  for (int n = 0; n < PaletteSize; ++n)
    slot[static_cast<std::size_t>(n)] = 0x7E000000u | Rgb(static_cast<unsigned>(n), static_cast<unsigned>(255 - n), 1);
  slot[0xD6] = Rgb(240, 240, 235);
  slot[0xFF] = Rgb(20, 20, 30);
  slot[0xF4] = Rgb(66, 108, 148);
  slot[0xE5] = Rgb(40, 40, 70);
  slot[0xE9] = Rgb(250, 200, 60);
  slot[0xEF] = Rgb(120, 220, 120);
  slot[0xED] = Rgb(220, 30, 30);
  return slot;
}

TEST(Pairs, ReadTheirEntriesInTheTablesOrder) {
  const Palette slot = DarkTheme();
  const auto results = CheckReadability(slot, Vision::Normal);
  const char* const ratios[] = {"15.99", "4.83", "12.39", "9.04", "8.30", "3.70", "3.31"};
  const char* const verdicts[] = {"AAA", "AA", "AAA", "AA", "AA", "AA", "AA"};  // graphics reach AA at most
  for (std::size_t k = 0; k < results.size(); ++k) {
    const PairResult& r = results[k];
    EXPECT_EQ(r.ForegroundSeen, slot[static_cast<std::size_t>(r.Pair.Foreground)] & 0xFFFFFFu);
    EXPECT_EQ(r.BackgroundSeen, slot[static_cast<std::size_t>(r.Pair.Background)] & 0xFFFFFFu);
    EXPECT_EQ(FormatRatio(r.Ratio), ratios[k]) << RoleWords(r.Pair);
    EXPECT_EQ(r.Verdict(), verdicts[k]) << RoleWords(r.Pair);
  }
  EXPECT_EQ(RoleWords(results[1].Pair), "text on the highlighted item");
  EXPECT_FALSE(results[1].Passes(Level::AAA));
}

// The separator's ratio drops from 3.70 under normal vision to 2.48, below the 3.0 a graphic
// needs, so the verdict changes although the slot does not.
TEST(Pairs, ContrastUnderAVisionComesFromTheSimulatedColours) {
  const Palette slot = DarkTheme();
  const auto results = CheckReadability(slot, Vision::Protanopia);
  // The red separator darkens for a protanope and no longer stands out from the menu.
  EXPECT_EQ(FormatRatio(results[5].Ratio), "2.48");
  EXPECT_EQ(results[5].Verdict(), "fails");
  EXPECT_EQ(results[5].ForegroundSeen, SimulateVision(slot[0xED], Vision::Protanopia));
  // The ratio has to follow from the very colours the result reports, so what is displayed and
  // what is judged cannot drift apart.
  EXPECT_DOUBLE_EQ(results[5].Ratio, ContrastRatio(results[5].ForegroundSeen, results[5].BackgroundSeen));
}

// Graphics have one limit for both levels, so a graphic pair goes straight from "fails" to "AAA".
// Level names must match in case.
TEST(Pairs, RequiredRatios) {
  EXPECT_EQ(RequiredRatio(PairKind::Text, Level::AA), 4.5);
  EXPECT_EQ(RequiredRatio(PairKind::Text, Level::AAA), 7.0);
  EXPECT_EQ(RequiredRatio(PairKind::Graphic, Level::AA), 3.0);
  EXPECT_EQ(RequiredRatio(PairKind::Graphic, Level::AAA), 3.0);
  EXPECT_EQ(LevelFromName("AAA"), Level::AAA);
  EXPECT_EQ(LevelFromName("aa"), std::nullopt);
}

}  // namespace
}  // namespace swatchcraft
