#include "palette_dll/dll_layout.h"
#include "tests/support/dll_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace swatchcraft {
namespace {

using Bytes = std::vector<std::uint8_t>;

using testdll::FileWithPalettes;
using testdll::PutPalette;
using testdll::TaggedPalette;

// Slots as they stood before a read: every slot distinct from anything a file holds.
PaletteSlots PreviousSlots() {
  PaletteSlots slots{};
  for (int s = 0; s < SlotCount; ++s)
    slots[static_cast<std::size_t>(s)] = TaggedPalette(static_cast<std::uint8_t>(0xE0 + s), false);
  return slots;
}

// Slots before firstUnread hold the palettes FileWithPalettes put there; the rest are unchanged.
void ExpectSlotsFromFile(const PaletteSlots& slots, int firstUnread, const std::vector<int>& unsignedPlaces,
                         const char* what) {
  const PaletteSlots previous = PreviousSlots();
  for (int s = 1; s <= SlotCount; ++s) {
    const auto& slot = slots[static_cast<std::size_t>(s - 1)];
    const bool hasSignature = std::find(unsignedPlaces.begin(), unsignedPlaces.end(), s) == unsignedPlaces.end();
    if (s < firstUnread)
      EXPECT_EQ(slot, TaggedPalette(static_cast<std::uint8_t>(s), hasSignature)) << what << ": slot " << s << " read";
    else
      EXPECT_EQ(slot, previous[static_cast<std::size_t>(s - 1)]) << what << ": slot " << s << " kept";
  }
}

TEST(ReadKnownSizeDll, ReadsTheFixedPlacesWhateverTheFileHolds) {
  // No signature at the fixed places, one elsewhere: the size alone decides.
  Bytes bytes = FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}, {1, 2, 3, 4});
  std::copy(PaletteSignature.begin(), PaletteSignature.end(), bytes.begin() + 40);
  PaletteSlots slots = PreviousSlots();
  EXPECT_EQ(ReadKnownSizeDll(bytes, slots), 4);
  const PaletteSlots previous = PreviousSlots();
  for (int s = 1; s <= 4; ++s)
    EXPECT_EQ(slots[static_cast<std::size_t>(s - 1)], TaggedPalette(static_cast<std::uint8_t>(s), false)) << s;
  for (int s = 5; s <= SlotCount; ++s)
    EXPECT_EQ(slots[static_cast<std::size_t>(s - 1)], previous[static_cast<std::size_t>(s - 1)]) << s;

  EXPECT_EQ(LocatePalettes(bytes, true), (DllLayoutInfo{DllLayout::KnownSize, FirstPaletteOffset}));
  EXPECT_EQ(LocatePalettes(bytes, false), (DllLayoutInfo{DllLayout::KnownSize, FirstPaletteOffset}));
}

TEST(CountingRead, CountsSignaturesAtPlacesThatFit) {
  constexpr std::int64_t base = 1000;
  struct Case {
    const char* what;
    Bytes bytes;
    int expectedCount;
    int firstUnread;  // slots from here on keep their contents
    std::vector<int> unsignedPlaces;
  };
  const Case cases[] = {
      {"signatures at 1, 2 and 4, room for 4 but not 5",
       FileWithPalettes(base + 3 * PaletteStride + PaletteBlockSize, base, {1, 2, 3, 4}, {3}),
       3,
       5,
       {3}},
      {"8000 bytes, signature at 6120", FileWithPalettes(8000, base, {1, 2}), 2, 3, {}},
      {"8000 bytes, no signature at 6120", FileWithPalettes(8000, base, {1, 2}, {2}), 1, 3, {2}},
      {"ten signed places, room for all ten",
       FileWithPalettes(base + 9 * PaletteStride + PaletteBlockSize, base, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
       9,
       10,
       {}},
      {"ends 1023 bytes after palette 2 begins",
       [] {
         Bytes b = FileWithPalettes(base + PaletteStride + 1023, base, {1});
         std::copy(PaletteSignature.begin(), PaletteSignature.end(), b.begin() + base + PaletteStride);
         return b;
       }(),
       1,
       2,
       {}},
      {"ends exactly where palette 2's block ends",
       FileWithPalettes(base + PaletteStride + PaletteBlockSize, base, {1, 2}),
       2,
       3,
       {}},
  };
  for (const auto& c : cases) {
    PaletteSlots slots = PreviousSlots();
    EXPECT_EQ(CountingRead(c.bytes, base, slots), c.expectedCount) << c.what;
    ExpectSlotsFromFile(slots, c.firstUnread, c.unsignedPlaces, c.what);
    EXPECT_EQ(SlotsFilledByCountingRead(static_cast<std::int64_t>(c.bytes.size()), base), c.firstUnread - 1) << c.what;
  }
}

TEST(CountingRead, SlotOneIsReadWhenTheFileEndsInsideItsBlock) {
  constexpr std::int64_t base = 20;
  Bytes bytes(static_cast<std::size_t>(base + 4 * 10 + 2), 0x3C);  // ends two bytes into entry 10
  const Palette inFile = TaggedPalette(1);
  Bytes block(PaletteBlockSize);
  PutPalette(block, 0, inFile);
  std::copy(block.begin(), block.begin() + 42, bytes.begin() + base);
  ASSERT_EQ(FindFirstPalette(bytes), base);

  PaletteSlots slots = PreviousSlots();
  const Palette before = slots[0];
  EXPECT_EQ(CountingRead(bytes, base, slots), 1);
  for (int n = 0; n < 10; ++n)
    EXPECT_EQ(slots[0][static_cast<std::size_t>(n)], inFile[static_cast<std::size_t>(n)]) << n;
  EXPECT_EQ(slots[0][10], (before[10] & 0xFFFF0000u) | (inFile[10] & 0x0000FFFFu));
  for (int n = 11; n < PaletteSize; ++n)
    EXPECT_EQ(slots[0][static_cast<std::size_t>(n)], before[static_cast<std::size_t>(n)]) << n;
  const PaletteSlots previous = PreviousSlots();
  for (int s = 2; s <= SlotCount; ++s)
    EXPECT_EQ(slots[static_cast<std::size_t>(s - 1)], previous[static_cast<std::size_t>(s - 1)]) << s;
}

TEST(CountingRead, ShortestFileTheSearchAcceptsReadsEntriesZeroToThree) {
  Bytes bytes(16, 0x77);
  std::copy(PaletteSignature.begin(), PaletteSignature.end(), bytes.begin());
  const auto base = FindFirstPalette(bytes);
  ASSERT_EQ(base, 0);
  PaletteSlots slots = PreviousSlots();
  const Palette before = slots[0];
  EXPECT_EQ(CountingRead(bytes, *base, slots), 1);
  EXPECT_EQ(slots[0][0], 0u);
  EXPECT_EQ(slots[0][1], 0x00CCFFFFu);
  EXPECT_EQ(slots[0][2], 0x77777777u);
  EXPECT_EQ(slots[0][3], 0x77777777u);
  EXPECT_EQ(slots[0][4], before[4]);
}

// Every byte outside the listed blocks is as it was.
void ExpectUnchangedOutside(const Bytes& before, const Bytes& after, std::int64_t base,
                            const std::vector<int>& writtenPlaces, const char* what) {
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    bool inWritten = false;
    for (const int k : writtenPlaces) {
      const std::int64_t start = base + (k - 1) * PaletteStride;
      inWritten |= static_cast<std::int64_t>(i) >= start && static_cast<std::int64_t>(i) < start + PaletteBlockSize;
    }
    if (!inWritten && before[i] != after[i]) {
      ADD_FAILURE() << what << ": byte " << i << " changed";
      return;
    }
  }
}

void ExpectBlock(const Bytes& bytes, std::int64_t offset, const Palette& palette, const char* what) {
  Bytes expected(PaletteBlockSize);
  PutPalette(expected, 0, palette);
  ASSERT_GE(static_cast<std::int64_t>(bytes.size()), offset + PaletteBlockSize) << what;
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin() + offset)) << what << ": block at " << offset;
}

// Slots the user edited: entries 0 and 1 left as the signature, extra bytes non-zero.
PaletteSlots EditedSlots() {
  PaletteSlots slots{};
  for (int s = 0; s < SlotCount; ++s)
    slots[static_cast<std::size_t>(s)] = TaggedPalette(static_cast<std::uint8_t>(0x90 + s));
  return slots;
}

TEST(PatchSlots, StopTests) {
  constexpr std::int64_t base = 700;
  const Bytes nine =
      FileWithPalettes(base + 8 * PaletteStride + PaletteBlockSize + 4096, base, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  struct Case {
    const char* what;
    Bytes target;
    std::int64_t base;
    int shown;
    std::vector<int> written;
  };
  const Case cases[] = {
      {"two slots shown over nine palettes", nine, base, 2, {1, 2}},
      {"nine shown over nine palettes", nine, base, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"palette 3 without the signature",
       FileWithPalettes(base + 8 * PaletteStride + 5120, base, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {3}),
       base,
       9,
       {1, 2}},
      {"palette 2 followed by fewer than 4096 bytes",
       FileWithPalettes(base + PaletteStride + PaletteBlockSize + 4095, base, {1, 2}),
       base,
       9,
       {1}},
      {"palette 2 followed by exactly 4096 bytes",
       FileWithPalettes(base + 2 * PaletteStride, base, {1, 2}),
       base,
       9,
       {1, 2}},
      {"one slot shown", nine, base, 1, {1}},
      {"known size, signatures everywhere",
       FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}),
       FirstPaletteOffset,
       9,
       {1, 2, 3, 4}},
      {"known size, no signature at palette 1 or 2",
       FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}, {1, 2}),
       FirstPaletteOffset,
       9,
       {1}},
  };
  const PaletteSlots slots = EditedSlots();
  for (const auto& c : cases) {
    Bytes target = c.target;
    EXPECT_EQ(PatchSlots(target, c.base, slots, c.shown), static_cast<int>(c.written.size())) << c.what;
    EXPECT_EQ(target.size(), c.target.size()) << c.what;
    for (const int k : c.written)
      ExpectBlock(target, c.base + (k - 1) * PaletteStride, slots[static_cast<std::size_t>(k - 1)], c.what);
    ExpectUnchangedOutside(c.target, target, c.base, c.written, c.what);
  }
}

TEST(PatchSlots, GrowsTheFileToHoldSlotOne) {
  Bytes target(3000, 0x3C);
  constexpr std::int64_t base = 2500;  // 500 bytes before the end
  std::copy(PaletteSignature.begin(), PaletteSignature.end(), target.begin() + base);
  const Bytes before = target;
  const PaletteSlots slots = EditedSlots();
  PatchSlots(target, base, slots, 9);
  EXPECT_EQ(target.size(), static_cast<std::size_t>(base + PaletteBlockSize));
  ExpectBlock(target, base, slots[0], "grown");
  ExpectUnchangedOutside(before, target, base, {1}, "grown");
}

TEST(PatchSlots, EditedSignatureStopsTheNextPatch) {
  constexpr std::int64_t base = 300;
  Bytes target = FileWithPalettes(base + 3 * PaletteStride, base, {1, 2, 3});
  PaletteSlots slots = EditedSlots();
  slots[1][1] = 0x00112233;  // slot 2 loses the signature once written
  PatchSlots(target, base, slots, 3);
  for (int k = 1; k <= 3; ++k)
    ExpectBlock(target, base + (k - 1) * PaletteStride, slots[static_cast<std::size_t>(k - 1)], "first");

  const Bytes afterFirst = target;
  PaletteSlots again = EditedSlots();
  PatchSlots(target, base, again, 3);
  ExpectBlock(target, base, again[0], "second");
  ExpectUnchangedOutside(afterFirst, target, base, {1}, "second");

  PaletteSlots read = PreviousSlots();
  EXPECT_EQ(CountingRead(target, base, read), 2) << "palette 2 no longer counts";
}

TEST(PatchSlots, ReadPatchReadKeepsEveryEntryAndExtraByte) {
  const Bytes original = FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4});
  PaletteSlots slots = PreviousSlots();
  ASSERT_EQ(ReadKnownSizeDll(original, slots), 4);
  for (int s = 0; s < 4; ++s)
    for (int n = 2; n < PaletteSize; ++n)
      slots[static_cast<std::size_t>(s)][static_cast<std::size_t>(n)] = 0x01000000u * static_cast<PaletteEntry>(n) +
                                                                        0x10101u * static_cast<PaletteEntry>(s + 1) +
                                                                        static_cast<PaletteEntry>(n);

  Bytes target = original;
  PatchSlots(target, FirstPaletteOffset, slots, 4);
  ASSERT_EQ(target.size(), original.size());
  ExpectUnchangedOutside(original, target, FirstPaletteOffset, {1, 2, 3, 4}, "round trip");

  PaletteSlots reread{};
  ASSERT_EQ(ReadLocatedPalettes(target, LocatePalettes(target, false), reread), 4);
  for (int s = 0; s < 4; ++s)
    EXPECT_EQ(reread[static_cast<std::size_t>(s)], slots[static_cast<std::size_t>(s)]) << "slot " << s + 1;
}

TEST(PatchSlots, SearchedLayoutRoundTrip) {
  constexpr std::int64_t base = 123;
  const Bytes original = FileWithPalettes(base + 2 * PaletteStride + PaletteBlockSize + 4096, base, {1, 2, 3});
  const DllLayoutInfo info = LocatePalettes(original, true);
  ASSERT_EQ(info, (DllLayoutInfo{DllLayout::Searched, base}));
  PaletteSlots slots = PreviousSlots();
  ASSERT_EQ(ReadLocatedPalettes(original, info, slots), 3);
  slots[2][200] = 0xABCDEF12;
  Bytes target = original;
  PatchSlots(target, info.Base, slots, 3);
  PaletteSlots reread = PreviousSlots();
  ASSERT_EQ(ReadLocatedPalettes(target, LocatePalettes(target, true), reread), 3);
  for (int s = 0; s < 3; ++s)
    EXPECT_EQ(reread[static_cast<std::size_t>(s)], slots[static_cast<std::size_t>(s)]) << "slot " << s + 1;
}

TEST(LocatePalettes, OtherSizesNeedTheSearch) {
  const Bytes withPalette = FileWithPalettes(9000, 50, {1});
  const Bytes without(9000, 0x3C);
  EXPECT_EQ(LocatePalettes(withPalette, false), DllLayoutInfo{});
  EXPECT_EQ(LocatePalettes(withPalette, true), (DllLayoutInfo{DllLayout::Searched, 50}));
  EXPECT_EQ(LocatePalettes(without, true), DllLayoutInfo{});
  EXPECT_EQ(LocatePalettes({}, true), DllLayoutInfo{});

  PaletteSlots slots = PreviousSlots();
  EXPECT_EQ(ReadLocatedPalettes(withPalette, DllLayoutInfo{}, slots), 0);
  EXPECT_EQ(slots, PreviousSlots());
}

}  // namespace
}  // namespace swatchcraft
