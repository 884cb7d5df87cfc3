// The signature search and the counting read over arbitrary files: the fast search, along every
// path this machine runs, must equal the byte-by-byte scan, and the read must touch nothing
// outside slots 1..9, entries 0..255.

#include "fuzz/dll_bytes.h"
#include "palette_dll/signature_scan.h"

namespace swatchcraft::fuzz {
namespace {

// The counting read as the format describes it, step by step, as the oracle.
int CountingReadOracle(std::span<const std::uint8_t> bytes, std::int64_t base, PaletteSlots& slots) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  int count = 1;
  for (int j = 1; j <= 9; ++j) {
    const std::int64_t offset = base + (j - 1) * PaletteStride;
    Palette& slot = slots[static_cast<std::size_t>(j - 1)];
    for (std::int64_t at = offset; at < offset + PaletteBlockSize; ++at) {
      if (at < 0 || at >= size) continue;
      const auto n = static_cast<std::size_t>((at - offset) / 4);
      const unsigned shift = 8u * static_cast<unsigned>((at - offset) % 4);
      slot[n] = (slot[n] & ~(0xFFu << shift)) | (PaletteEntry{bytes[static_cast<std::size_t>(at)]} << shift);
    }
    if (base + j * PaletteStride + PaletteBlockSize > size) break;
    bool match = true;
    for (int b = 0; b < 8; ++b)
      match = match && bytes[static_cast<std::size_t>(base + j * PaletteStride + b)] ==
                           PaletteSignature[static_cast<std::size_t>(b)];
    if (match) ++count;
  }
  return count < 9 ? count : 9;
}

void CheckSearchedRead(std::span<const std::uint8_t> bytes, std::int64_t base) {
  Guarded<PaletteSlots> slots;
  FillMarkers(slots.Value);
  PaletteSlots expected = slots.Value;
  const int shown = CountingRead(bytes, base, slots.Value);
  const int expectedShown = CountingReadOracle(bytes, base, expected);
  FUZZ_CHECK(slots.Intact());
  FUZZ_CHECK(shown == expectedShown);
  FUZZ_CHECK(shown >= 1 && shown <= SlotCount);
  FUZZ_CHECK(slots.Value == expected);
  // The search leaves at least 16 bytes behind the signature, so entries 0..3 of slot 1 are read.
  for (std::size_t n = 0; n < 4; ++n)
    FUZZ_CHECK(slots.Value[0][n] == EntryAt(bytes, base + 4 * static_cast<std::int64_t>(n)));

  // Same input, same result.
  Guarded<PaletteSlots> again;
  FillMarkers(again.Value);
  FUZZ_CHECK(CountingRead(bytes, base, again.Value) == shown && again.Value == slots.Value);
}

void CheckKnownSizeRead(std::span<const std::uint8_t> bytes) {
  Guarded<PaletteSlots> slots;
  FillMarkers(slots.Value);
  const PaletteSlots before = slots.Value;
  FUZZ_CHECK(ReadKnownSizeDll(bytes, slots.Value) == 4);
  FUZZ_CHECK(slots.Intact());
  for (std::size_t k = 0; k < 4; ++k)
    for (std::size_t n = 0; n < 256; ++n)
      FUZZ_CHECK(slots.Value[k][n] == EntryAt(bytes, FirstPaletteOffset + static_cast<std::int64_t>(k) * PaletteStride +
                                                         4 * static_cast<std::int64_t>(n)));
  for (std::size_t k = 4; k < 9; ++k) FUZZ_CHECK(slots.Value[k] == before[k]);
}

}  // namespace
}  // namespace swatchcraft::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace swatchcraft;
  using namespace swatchcraft::fuzz;
  Input in(data, size);
  const std::vector<std::uint8_t> bytes = DllBytes(in);
  const std::span<const std::uint8_t> file(bytes);
  const auto fileSize = static_cast<std::int64_t>(bytes.size());

  const auto fast = FindFirstPalette(file);
  const auto reference = FindFirstPaletteReference(file);
  FUZZ_CHECK(fast == reference);
  // Each path is compared with the reference directly, because the default search may exercise
  // just one of them.
  for (const ScanPath path : SupportedScanPaths()) FUZZ_CHECK(FindFirstPaletteBy(path, file) == reference);
  FUZZ_CHECK(FindFirstPalette(file) == fast);
  if (fast) {
    // For a file under 16 bytes the upper bound is negative, so any hit there fails.
    FUZZ_CHECK(*fast >= 0 && *fast <= fileSize - 16);
    FUZZ_CHECK(HasSignatureAt(file, *fast));
  }

  const DllLayoutInfo asked = LocatePalettes(file, true);
  const DllLayoutInfo declined = LocatePalettes(file, false);
  if (fileSize == KnownDllSize) {
    // The exact size decides alone: neither the flag nor a signature found elsewhere may move the
    // base.
    FUZZ_CHECK(asked == (DllLayoutInfo{DllLayout::KnownSize, FirstPaletteOffset}));
    FUZZ_CHECK(declined == asked);
    CheckKnownSizeRead(file);
  } else {
    // At any other size the search needs the flag, so without it no layout is reported even if a
    // signature exists.
    FUZZ_CHECK(declined.Layout == DllLayout::None);
    FUZZ_CHECK(asked.Layout == (fast ? DllLayout::Searched : DllLayout::None));
    if (fast) {
      FUZZ_CHECK(asked.Base == *fast);
      CheckSearchedRead(file, *fast);
    }
  }

  // Reading a layout that holds no palette leaves every slot alone.
  Guarded<PaletteSlots> untouched;
  FillMarkers(untouched.Value);
  const PaletteSlots markers = untouched.Value;
  FUZZ_CHECK(ReadLocatedPalettes(file, DllLayoutInfo{}, untouched.Value) == 0);
  FUZZ_CHECK(untouched.Intact() && untouched.Value == markers);
  return 0;
}
