// Colours found in text: every notation, how they mix, the record, the limits; the "#RRGGBB"
// writer; and pasting them with Paste's fill rules.

#include "colour/colour_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour/clipboard_record.h"

namespace swatchcraft {
namespace {

constexpr PaletteEntry Rgb(int r, int g, int b) {
  return static_cast<PaletteEntry>(r) | static_cast<PaletteEntry>(g) << 8 | static_cast<PaletteEntry>(b) << 16;
}

struct ParseCase {
  const char* Name;
  std::string Text;
  std::vector<PaletteEntry> Expected;
};

class ParseColourTextTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseColourTextTest, FindsTheColoursInOrder) {
  const ColourText found = ParseColourText(GetParam().Text);
  EXPECT_EQ(found.Colours, GetParam().Expected);
  EXPECT_FALSE(found.WholeEntries);
}

const PaletteEntry Red = Rgb(255, 0, 0), Lime = Rgb(0, 255, 0), Blue = Rgb(0, 0, 255);

INSTANTIATE_TEST_SUITE_P(
    Notations, ParseColourTextTest,
    testing::Values(
        ParseCase{"HashSix", "#FF0000", {Red}}, ParseCase{"BareSix", "00ff00", {Lime}},
        ParseCase{"HashThreeDoublesEachDigit", "#0F8 #abc", {Rgb(0x00, 0xFF, 0x88), Rgb(0xAA, 0xBB, 0xCC)}},
        ParseCase{"BareThreeIsNoColour", "abc 0f8", {}}, ParseCase{"ZeroX", "0x0000FF 0XfF0000", {Blue, Red}},
        ParseCase{"AlphaPairIgnored", "#00FF0080 ff000000 0x0000FFcc", {Lime, Red, Blue}},
        ParseCase{"MixedCase", "#aBcDeF", {Rgb(0xAB, 0xCD, 0xEF)}},
        ParseCase{"OtherRunLengthsAreNone", "#FF00 #FF0000F 12345 1234567 #123456789", {}},
        ParseCase{"MixedSeparators", "#ff0000,00ff00;0x0000ff\t#FFF|000000", {Red, Lime, Blue, Rgb(255, 255, 255), 0}},
        ParseCase{"JunkBetweenCodes",
                  "Brand colours: primary #FF0000 (hover: #00FF00), link=0000ff; see https://x.test/p?q=1",
                  {Red, Lime, Blue}},
        ParseCase{"HexInsideAWordRunIsTakenWhole", "deadbeef facade", {Rgb(0xDE, 0xAD, 0xBE), Rgb(0xFA, 0xCA, 0xDE)}},
        ParseCase{"CssRgb", "color: rgb(255, 0, 0); background: RGBA(0,255,0,0.5)", {Red, Lime}},
        ParseCase{"CssBlanksSlashAndPercent", "rgb(0 0 255 / 50%) rgb(100%, 50%, 0%)", {Blue, Rgb(255, 128, 0)}},
        ParseCase{"CssOutOfRangeClamps", "rgb(300, 12.4, 12.6)", {Rgb(255, 12, 13)}},
        ParseCase{"CssMalformedIsNone", "rgb(1, 2) rgb(1 2 3 rgb(,1,2,3) argb(1,2,3) rgb(-1, 2, 3)", {}},
        ParseCase{
            "NumberLines", "255 0 0\n  0 255   0\tGreen\r\n0 0 255 extra words\r10 20\n1 2 300\n", {Red, Lime, Blue}},
        ParseCase{"NumberLineWinsOverCodesOnIt", "10 20 30 #FF0000\n#00FF00", {Rgb(10, 20, 30), Lime}},
        ParseCase{"NumbersNotAtLineStartAreNoLine", "x 10 20 30", {}},
        ParseCase{"GimpPaletteCountsOnlyColourLines",
                  "GIMP Palette\nName: decade\nColumns: 16\n# faded #ffffff\n255   0   0\tRed\n  0   0 255\tcafe00\n",
                  {Red, Blue}},
        ParseCase{"JascPal", "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 255 0\r\n0 0 255\r\n", {Red, Lime, Blue}},
        ParseCase{"AllNotationsInOrderOfAppearance", "0 0 255\nrgb(0,255,0) #F00\n0x00FF00", {Blue, Lime, Red, Lime}},
        ParseCase{"NoColours", "Hello, world: nothing to see here.", {}}, ParseCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<ParseCase>& test) { return std::string(test.param.Name); });

TEST(ParseColourText, TakesAtMost256Colours) {
  std::string text;
  for (int i = 0; i < 300; ++i)
    text += ColourTextLines(std::vector<PaletteEntry>{static_cast<PaletteEntry>(i * 977)}) + " ";
  const ColourText found = ParseColourText(text);
  ASSERT_EQ(found.Colours.size(), 256u);
  EXPECT_EQ(found.Colours.front(), 0u);
  EXPECT_EQ(found.Colours.back(), 255u * 977u);
}

TEST(ParseColourText, ReadsTheRecordWithAllThirtyTwoBits) {
  const ColourText found = ParseColourText("Swatchcraft data:4294967295:16777215:-1:5::7");
  EXPECT_TRUE(found.WholeEntries);
  EXPECT_EQ(found.Colours, (std::vector<PaletteEntry>{0xFFFFFFFFu, 0x00FFFFFFu, 0xFFFFFFFFu, 5u}));
  // A record yields what Paste reads, also when that is nothing; other letter case is no record.
  EXPECT_TRUE(ParseColourText("Swatchcraft data").Colours.empty());
  EXPECT_TRUE(ParseColourText("Swatchcraft data:#FF0000").WholeEntries);
  EXPECT_FALSE(ParseColourText("swatchcraft data:16711680").WholeEntries);
}

TEST(ParseColourText, LooksOnlyAtTheLimitAndDropsWhatItCuts) {
  // The limit falls after "#000" of "#0000FF": that is no #RGB black, and 00FF00 lies beyond.
  std::string text = "#FF0000" + std::string(ColourTextScanLimit - 19, '\n') + "0 255 0\n#0000FF 00FF00";
  ASSERT_EQ(text.find("#0000FF"), ColourTextScanLimit - 4);
  EXPECT_EQ(ParseColourText(text).Colours, (std::vector<PaletteEntry>{Red, Lime}));
  // A number line cut after "10 20 3" of "10 20 35" is not read as (10, 20, 3).
  std::string lines = "1 2 3\n" + std::string(ColourTextScanLimit - 13, '\n') + "10 20 35\n";
  EXPECT_EQ(ParseColourText(lines).Colours, (std::vector<PaletteEntry>{Rgb(1, 2, 3)}));
  // A record's field cut by the limit is not read as a shorter number.
  std::string record = "Swatchcraft data:1:" + std::string(ColourTextScanLimit - 22, ' ') + "2:123456789";
  EXPECT_EQ(ParseColourText(record).Colours, (std::vector<PaletteEntry>{1u, 2u}));
}

TEST(ColourTextLines, OneUpperCaseLinePerEntryWithoutTrailingBreak) {
  EXPECT_EQ(ColourTextLines(std::vector<PaletteEntry>{0xFF0A0B0Cu, 0x00ABCDEFu}), "#0C0B0A\n#EFCDAB");
  EXPECT_EQ(ColourTextLines(std::vector<PaletteEntry>{}), "");
  // What it writes reads back as the same colours.
  std::vector<PaletteEntry> run;
  for (PaletteEntry i = 0; i < 256; ++i) run.push_back((i * 0x9E3779B1u) & 0xFFFFFFu);
  EXPECT_EQ(ParseColourText(ColourTextLines(run)).Colours, run);
}

Palette Background() {
  Palette palette{};
  for (int i = 0; i < PaletteSize; ++i)
    palette[static_cast<std::size_t>(i)] = 0x9E3779B1u * static_cast<PaletteEntry>(i + 1);
  return palette;
}

Selection Indices(int start, int end) { return {start / 16, start % 16, end / 16, end % 16}; }

TEST(PasteColours, FollowsPasteAndKeepsExtraBytesOfText) {
  struct Case {
    const char* Name;
    Selection Sel;
    std::vector<PaletteEntry> Colours;
  };
  const Case cases[] = {
      {"ShortRunRepeats", Indices(0x40, 0x47), {0x00000011, 0x00002200, 0x00330000}},
      {"LongRunRunsOn", Indices(0x10, 0x10), {1, 2, 3, 4, 5}},
      {"StopsAtEntry255", Indices(0xFA, 0xFF), std::vector<PaletteEntry>(10, 0x00ABCDEF)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Palette byPaste = Background();
    PasteBuffer(byPaste, c.Sel, c.Colours);
    Palette text = Background();
    PasteColours(text, c.Sel, ColourText{c.Colours, false});
    Palette record = Background();
    PasteColours(record, c.Sel, ColourText{c.Colours, true});
    const Palette before = Background();
    EXPECT_EQ(record, byPaste);  // the record carries all 32 bits
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(text[i] & 0xFFFFFFu, byPaste[i] & 0xFFFFFFu) << i;
      EXPECT_EQ(text[i] >> 24, before[i] >> 24) << i;
    }
  }
  Palette untouched = Background();
  PasteColours(untouched, Indices(0, 5), ColourText{});
  EXPECT_EQ(untouched, Background());
}

}  // namespace
}  // namespace swatchcraft
