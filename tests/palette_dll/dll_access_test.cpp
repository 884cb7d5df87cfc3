// What a reading and a patch tell without a second pass over the file: the entries each slot
// took wholly from the file, and the slots the patch loop writes.

#include "palette_dll/dll_access.h"
#include "tests/support/dll_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace swatchcraft {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testdll::FileWithPalettes;

TEST(DllReading, EntriesReadAreTheEntriesWhollyInTheFile) {
  constexpr std::int64_t base = 700;
  Bytes cut(static_cast<std::size_t>(base + 4 * 10 + 2), 0x3C);  // ends two bytes into entry 10
  testdll::PutSignature(cut, base);
  const struct {
    const char* what;
    Bytes bytes;
    bool search;
    std::array<int, SlotCount> entries;
    int shown;
  } cases[] = {
      {"known size", FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}), false, {256, 256, 256, 256}, 4},
      {"slot 1 cut by the end", cut, true, {10}, 1},
      // Palette 3 lacks the signature: it is read (its block fits) but not shown.
      {"a block read without a signature",
       FileWithPalettes(base + 2 * PaletteStride + PaletteBlockSize, base, {1, 2, 3}, {3}),
       true,
       {256, 256, 256},
       2},
      {"another size, not searched", FileWithPalettes(9000, base, {1}), false, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PaletteSlots slots{};
    const DllReading reading = ReadDllPalettes(c.bytes, c.search, slots);
    EXPECT_EQ(reading.EntriesRead, c.entries);
    EXPECT_EQ(reading.ShownSlotCount, c.shown);
    // The patch loop's count without a patch is the count a patch gives.
    Bytes patched = c.bytes;
    EXPECT_EQ(PatchedSlotCount(c.bytes, reading.Info, reading.ShownSlotCount),
              PatchLocatedPalettes(patched, reading.Info, slots, reading.ShownSlotCount));
  }
}

}  // namespace
}  // namespace swatchcraft
