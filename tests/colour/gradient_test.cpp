#include "colour/gradient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace swatchcraft {
namespace {

constexpr PaletteEntry Rgb(int r, int g, int b, int extra = 0) {
  return static_cast<PaletteEntry>(r) | static_cast<PaletteEntry>(g) << 8 | static_cast<PaletteEntry>(b) << 16 |
         static_cast<PaletteEntry>(extra) << 24;
}

std::vector<PaletteEntry> Reds(std::initializer_list<int> reds) {
  std::vector<PaletteEntry> out;
  for (int r : reds) out.push_back(Rgb(r, 0, 0));
  return out;
}

Selection Indices(int start, int end) { return {start / 16, start % 16, end / 16, end % 16}; }

// Every entry different and with an extra byte, so a stray or missing write shows.
Palette Background() {
  Palette palette{};
  for (int i = 0; i < PaletteSize; ++i)
    palette[static_cast<std::size_t>(i)] = 0x9E3779B1u * static_cast<PaletteEntry>(i + 1);
  return palette;
}

TEST(GradientChannelTest, RoundsLikeX87ThenHalfEven) {
  struct Case {
    int start, end, steps, k, expected;
  };
  const Case cases[] = {
      {0, 255, 4, 2, 128},  // 127.5 -> 128
      {0, 10, 4, 1, 2},     // 2.5 -> 2
      {0, 10, 4, 3, 8},     // 7.5 -> 8
      {0, 5, 2, 1, 2},      // 2.5 -> 2
      {0, 59, 14, 7, 29},   // the extended product lies 2^-59 below 29.5 (double gives 30)
      {59, 0, 14, 7, 30},   // and 2^-59 above -29.5
      {0, 59, 14, 14, 59},  {59, 0, 14, 14, 0}, {17, 200, 9, 0, 17},
      {17, 200, 9, 9, 200}, {40, 40, 7, 3, 40}, {0, 255, 255, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " steps " << c.steps << " k " << c.k);
    EXPECT_EQ(GradientChannel(c.start, c.end, c.steps, c.k), c.expected);
  }
}

TEST(GradientFillTest, BlendsTheSelectedRunOnly) {
  struct Case {
    std::string name;
    Selection sel;
    PaletteEntry from, to;
    std::vector<PaletteEntry> expected;  // the whole run, first and last cell included
  };
  const Case cases[] = {
      {"ties go to even",
       Indices(0, 4),
       Rgb(0, 0, 0),
       Rgb(255, 128, 10),
       {Rgb(0, 0, 0), Rgb(64, 32, 2), Rgb(128, 64, 5), Rgb(191, 96, 8), Rgb(255, 128, 10)}},
      {"three cells", Indices(0x40, 0x42), Rgb(0, 0, 0), Rgb(5, 0, 0), Reds({0, 2, 5})},
      {"fifteen ascending", Indices(0x21, 0x2F), Rgb(0, 0, 0), Rgb(59, 0, 0),
       Reds({0, 4, 8, 13, 17, 21, 25, 29, 34, 38, 42, 46, 51, 55, 59})},
      {"fifteen descending", Indices(0x21, 0x2F), Rgb(59, 0, 0), Rgb(0, 0, 0),
       Reds({59, 55, 51, 46, 42, 38, 34, 30, 25, 21, 17, 13, 8, 4, 0})},
      {"run across a row end", Indices(0x0A, 0x12), Rgb(0, 0, 0), Rgb(220, 0, 0),
       Reds({0, 28, 55, 82, 110, 138, 165, 192, 220})},
      {"equal ends clear byte 3", Indices(0x80, 0x85), Rgb(12, 34, 56, 0x77), Rgb(12, 34, 56, 0x33),
       std::vector<PaletteEntry>(6, Rgb(12, 34, 56))},
      {"end extra byte cleared",
       Indices(0xF0, 0xF2),
       Rgb(0, 100, 200),
       Rgb(10, 110, 210, 0x33),
       {Rgb(0, 100, 200), Rgb(5, 105, 205), Rgb(10, 110, 210)}},
      {"one cell unchanged", Indices(0x50, 0x50), Rgb(1, 2, 3, 0x44), Rgb(1, 2, 3, 0x44), {Rgb(1, 2, 3, 0x44)}},
      {"two cells unchanged",
       Indices(0x50, 0x51),
       Rgb(1, 2, 3, 0x44),
       Rgb(9, 8, 7, 0x55),
       {Rgb(1, 2, 3, 0x44), Rgb(9, 8, 7, 0x55)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Palette before = [&] {
      Palette p = Background();
      p[static_cast<std::size_t>(c.sel.StartIndex())] = c.from;
      p[static_cast<std::size_t>(c.sel.EndIndex())] = c.to;
      return p;
    }();
    Palette palette = before;
    GradientFill(palette, c.sel);
    ASSERT_EQ(static_cast<std::size_t>(c.sel.Count()), c.expected.size());
    for (int i = 0; i < PaletteSize; ++i) {
      SCOPED_TRACE(i);
      if (c.sel.Contains(i)) {
        EXPECT_EQ(palette[static_cast<std::size_t>(i)], c.expected[static_cast<std::size_t>(i - c.sel.StartIndex())]);
      } else {
        EXPECT_EQ(palette[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]);
      }
    }
  }
}

TEST(GradientFillTest, WholeSlotBlendsFromFirstToLastEntry) {
  Palette palette = Background();
  palette[0] = Rgb(0, 255, 0, 0x12);
  palette[255] = Rgb(255, 0, 0, 0x34);
  GradientFill(palette, Indices(0x00, 0xFF));
  for (int i = 0; i < PaletteSize; ++i) EXPECT_EQ(palette[static_cast<std::size_t>(i)], Rgb(i, 255 - i, 0)) << i;
}

TEST(GradientFillTest, InvalidSelectionChangesNothing) {
  const Palette before = Background();
  const Selection invalid[] = {{1, 0, 0, 0}, {0, 0, 16, 0}, {-1, 0, 0, 5}};
  for (const Selection& sel : invalid) {
    Palette palette = before;
    GradientFill(palette, sel);
    EXPECT_EQ(palette, before);
  }
}

// x87 extended precision as the hardware does it; only meaningful where long double is it.
constexpr bool HasX87LongDouble = std::numeric_limits<long double>::digits == 64;

int X87Channel(int start, int end, int steps, int k) {
  const long double quotient = static_cast<long double>(end - start) / static_cast<long double>(steps);
  const long double product = quotient * static_cast<long double>(k);
  return start + static_cast<int>(std::nearbyint(product));
}

// Every channel difference, run length and cell: the result stays between the ends, cell 0
// gets the start and the last cell the end, and where long double is x87 it agrees with it.
TEST(GradientChannelTest, EveryRunStaysInRangeAndMatchesX87) {
  if (HasX87LongDouble) {
    ASSERT_EQ(X87Channel(0, 59, 14, 7), 29) << "long double is not x87 here";
  }
  long failures = 0;
  const auto fail = [&](int diff, int steps, int k, int actual, const char* what) {
    if (++failures <= 10) {
      ADD_FAILURE() << "diff " << diff << " steps " << steps << " k " << k << ": " << actual << " " << what;
    }
  };
  for (int diff = -255; diff <= 255; ++diff) {
    const int start = diff < 0 ? 255 : 0;
    const int end = start + diff;
    for (int steps = 1; steps <= 255; ++steps) {
      for (int k = 0; k <= steps; ++k) {
        const int actual = GradientChannel(start, end, steps, k);
        if (actual < std::min(start, end) || actual > std::max(start, end)) {
          fail(diff, steps, k, actual, "leaves the range");
        } else if ((k == 0 && actual != start) || (k == steps && actual != end)) {
          fail(diff, steps, k, actual, "misses an end");
        } else if (HasX87LongDouble && actual != X87Channel(start, end, steps, k)) {
          fail(diff, steps, k, actual, "differs from x87 long double");
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
  if (!HasX87LongDouble) {
    GTEST_SKIP() << "long double has no 64-bit significand here; only range and ends were checked";
  }
}

}  // namespace
}  // namespace swatchcraft
