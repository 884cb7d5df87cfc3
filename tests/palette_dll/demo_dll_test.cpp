#include "palette_dll/dll_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace swatchcraft {
namespace {

TEST(DemoDll, ReadsBackAsFourPalettesOfTheKnownSize) {
  std::ifstream in(SWATCHCRAFT_DEMO_DLL, std::ios::binary);
  ASSERT_TRUE(in) << "the demo_dll target writes " << SWATCHCRAFT_DEMO_DLL;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), KnownDllSize);
  EXPECT_EQ(bytes[0], 'M');
  EXPECT_EQ(bytes[1], 'Z');
  for (int k = 0; k < 4; ++k)
    EXPECT_TRUE(HasSignatureAt(bytes, FirstPaletteOffset + k * PaletteStride)) << "palette " << k + 1;

  PaletteSlots slots{};
  ASSERT_EQ(ReadKnownSizeDll(bytes, slots), 4);
  // The same four palettes are found by the search, and nothing earlier looks like one.
  PaletteSlots searched{};
  ASSERT_EQ(FindFirstPalette(bytes), FirstPaletteOffset);
  EXPECT_EQ(CountingRead(bytes, FirstPaletteOffset, searched), 4);
  std::set<Palette> distinct;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(searched[static_cast<std::size_t>(k)], slots[static_cast<std::size_t>(k)]);
    distinct.insert(slots[static_cast<std::size_t>(k)]);
    // The seven screen roles of the phone preview get seven different colours, extra byte 0.
    std::set<PaletteEntry> roles;
    for (const int index : {0xD6, 0xE5, 0xE9, 0xED, 0xEF, 0xF4, 0xFF}) {
      const PaletteEntry entry = slots[static_cast<std::size_t>(k)][static_cast<std::size_t>(index)];
      EXPECT_EQ(entry >> 24, 0u);
      roles.insert(entry);
    }
    EXPECT_EQ(roles.size(), 7u) << "palette " << k + 1;
  }
  EXPECT_EQ(distinct.size(), 4u);
}

}  // namespace
}  // namespace swatchcraft
