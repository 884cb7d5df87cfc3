#include "palette_formats/file_names.h"
#include "app/slot_buttons.h"

#include <gtest/gtest.h>

#include <vector>

namespace swatchcraft {
namespace {

TEST(SlotButtons, ShownButtonsAreCentredInTheDesignedPanel) {
  const std::vector<std::vector<int>> expected = {
      {189},
      {172, 208},
      {155, 191, 227},
      {138, 174, 210, 246},
      {121, 157, 193, 229, 265},
      {104, 140, 176, 212, 248, 284},
      {87, 123, 159, 195, 231, 267, 303},
      {70, 106, 142, 178, 214, 250, 286, 322},
      {53, 89, 125, 161, 197, 233, 269, 305, 341},
  };
  for (int count = 1; count <= 9; ++count)
    for (int n = 1; n <= count; ++n)
      EXPECT_EQ(SlotButtonLeft(421, count, n),
                expected[static_cast<std::size_t>(count - 1)][static_cast<std::size_t>(n - 1)])
          << count << " shown, button " << n;
  // Hidden buttons get places by the same rule, right of the shown ones.
  EXPECT_EQ(SlotButtonLeft(421, 4, 5), 282);
  // The panel's current width counts, not the designed one.
  EXPECT_EQ(SlotButtonLeft(480, 1, 1), 20 * 9 + 36);
}

TEST(SlotButtons, ActiveSlotIsTheFirstDownOfButtonsTwoToNine) {
  struct Case {
    std::array<bool, 9> down;
    int expected;
  };
  const Case cases[] = {
      {{true, false, false, false, false, false, false, false, false}, 1},
      {{false, false, false, false, false, false, false, false, false}, 1},  // none down: slot 1
      {{false, false, false, false, false, false, true, false, false}, 7},
      {{true, false, true, false, false, false, false, false, false}, 3},  // button 1 is never looked at
      {{false, true, false, false, false, false, false, false, true}, 2},  // the first one found wins
      {{false, false, false, false, false, false, false, false, true}, 9},
  };
  for (const auto& c : cases) EXPECT_EQ(CurrPalFromDownStates(c.down), c.expected);
}

TEST(FileExtension, TakesTheLastDotAfterTheLastSeparator) {
  struct Case {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {"/home/a/theme.dll", ".dll"},
      {"theme.DLL", ".DLL"},
      {"/a.b/theme", ""},
      {"/a/theme.tar.pal", ".pal"},
      {"noext", ""},
      {"/a/.pal", ".pal"},
      {"dir.dll/", ""},
      {"x.", "."},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExtension(c.path), c.expected) << c.path;
}

}  // namespace
}  // namespace swatchcraft
