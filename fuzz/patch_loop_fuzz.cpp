// The patch loop on arbitrary targets, bases and slots: it never shrinks a file, changes only
// the blocks it writes, and a read of the patched file gives back every slot it wrote.

#include "fuzz/dll_bytes.h"

#include <algorithm>

namespace swatchcraft::fuzz {
namespace {

// The patch loop as the format describes it, step by step; gives the number of slots written.
int PatchOracle(std::vector<std::uint8_t>& target, std::int64_t base, const PaletteSlots& slots, int shown) {
  if (base < 0) return 0;
  int written = 0;
  for (int i = 1;; ++i) {
    const std::int64_t offset = base + (i - 1) * PaletteStride;
    if (static_cast<std::int64_t>(target.size()) < offset + PaletteBlockSize)
      target.resize(static_cast<std::size_t>(offset + PaletteBlockSize), 0);
    for (std::int64_t n = 0; n < 256; ++n)
      for (int b = 0; b < 4; ++b)
        target[static_cast<std::size_t>(offset + 4 * n + b)] =
            static_cast<std::uint8_t>(slots[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(n)] >> (8 * b));
    written = i;
    if (i + 1 > shown || i + 1 > 9) break;
    if (base + (i + 1) * PaletteStride > static_cast<std::int64_t>(target.size())) break;
    if (!std::equal(PaletteSignature.begin(), PaletteSignature.end(),
                    target.begin() + static_cast<std::ptrdiff_t>(base + i * PaletteStride)))
      break;
  }
  return written;
}

PaletteSlots SlotsFrom(Input& in) {
  PaletteSlots slots{};
  for (auto& slot : slots) {
    const std::uint32_t seed = in.U32();
    const std::uint8_t shape = in.Byte();
    for (std::size_t n = 0; n < slot.size(); ++n)
      slot[n] = seed * 0x01000193u ^ static_cast<PaletteEntry>(n) * 0x9E3779B9u;
    // Some slots keep the signature in entries 0 and 1, as untouched palettes do.
    if (shape & 1) {
      slot[0] = SignatureEntries[0];
      slot[1] = SignatureEntries[1];
    }
  }
  return slots;
}

// Mostly the base the patcher itself would locate; also arbitrary ones, past the end and negative.
std::int64_t BaseFrom(std::uint8_t kind, std::uint32_t value, std::span<const std::uint8_t> target) {
  switch (kind % 4) {
    case 0:
    case 1: {
      const DllLayoutInfo info = LocatePalettes(target, true);
      return info.Layout == DllLayout::None ? -1 : info.Base;
    }
    case 2:
      return -static_cast<std::int64_t>(value % 300) - 1;
    default:
      return static_cast<std::int64_t>(value % (target.size() + 3 * PaletteBlockSize));
  }
}

}  // namespace
}  // namespace swatchcraft::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace swatchcraft;
  using namespace swatchcraft::fuzz;
  Input in(data, size);
  Guarded<PaletteSlots> slots;
  slots.Value = SlotsFrom(in);
  const PaletteSlots slotsBefore = slots.Value;
  const int shown = static_cast<int>(in.Byte() % 12);  // 0 and 10, 11 lie outside 1..9 on purpose
  const std::uint8_t baseKind = in.Byte();
  const std::uint32_t baseValue = in.U32();
  const std::vector<std::uint8_t> before = DllBytes(in);
  const std::int64_t base = BaseFrom(baseKind, baseValue, before);

  std::vector<std::uint8_t> after = before;
  PatchSlots(after, base, slots.Value, shown);
  std::vector<std::uint8_t> expected = before;
  const int written = PatchOracle(expected, base, slots.Value, shown);
  // The count alone, without a patch, is the same.
  FUZZ_CHECK(PatchLoopCount(before, base, shown) == written);

  FUZZ_CHECK(slots.Intact() && slots.Value == slotsBefore);
  FUZZ_CHECK(after == expected);
  FUZZ_CHECK(after.size() >= before.size());

  std::vector<std::uint8_t> again = before;
  PatchSlots(again, base, slots.Value, shown);
  FUZZ_CHECK(again == after);

  if (base < 0) {
    FUZZ_CHECK(written == 0 && after == before);
    return 0;
  }
  FUZZ_CHECK(written >= 1 && written <= std::max(1, std::min(shown, SlotCount)));

  // Only the written blocks changed; a file grows by zeros only up to the last block's end.
  const std::int64_t writtenEnd = base + (written - 1) * PaletteStride + PaletteBlockSize;
  FUZZ_CHECK(after.size() == std::max<std::size_t>(before.size(), static_cast<std::size_t>(writtenEnd)));
  for (std::size_t at = 0; at < after.size(); ++at) {
    const auto rel = static_cast<std::int64_t>(at) - base;
    const bool inBlock = rel >= 0 && rel / PaletteStride < written && rel % PaletteStride < PaletteBlockSize;
    if (!inBlock) FUZZ_CHECK(after[at] == (at < before.size() ? before[at] : 0));
  }

  // Read -> patch -> read: each written slot comes back, extra bytes included.
  Guarded<PaletteSlots> read;
  FillMarkers(read.Value);
  const bool knownSize = before.size() == static_cast<std::size_t>(KnownDllSize) && base == FirstPaletteOffset;
  if (knownSize) {
    FUZZ_CHECK(written <= 4 && after.size() == before.size());
    Guarded<PaletteSlots> old;
    ReadKnownSizeDll(before, old.Value);
    ReadKnownSizeDll(after, read.Value);
    for (std::size_t k = 0; k < 4; ++k)
      FUZZ_CHECK(read.Value[k] == (static_cast<int>(k) < written ? slots.Value[k] : old.Value[k]));
  } else {
    CountingRead(after, base, read.Value);
    for (std::size_t k = 0; k < static_cast<std::size_t>(written); ++k) FUZZ_CHECK(read.Value[k] == slots.Value[k]);
  }
  FUZZ_CHECK(read.Intact());
  return 0;
}
