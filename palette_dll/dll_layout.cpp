#include "palette_dll/dll_layout.h"

#include <algorithm>

namespace swatchcraft {
namespace {

constexpr std::int64_t SignatureSize = static_cast<std::int64_t>(PaletteSignature.size());

std::int64_t Size(std::span<const std::uint8_t> bytes) { return static_cast<std::int64_t>(bytes.size()); }

}  // namespace

std::optional<std::int64_t> FindFirstPaletteReference(std::span<const std::uint8_t> bytes) {
  const std::int64_t size = Size(bytes);
  std::int64_t p = 0;
  std::int64_t m = 0;
  while (m < SignatureSize && p < size - 8) {
    const std::uint8_t byte = bytes[static_cast<std::size_t>(p)];
    ++p;
    if (byte == PaletteSignature[static_cast<std::size_t>(m)]) {
      ++m;
    } else {
      if (m >= 2) p = p - m + 1;
      m = 0;
    }
  }
  if (m == SignatureSize) return p - SignatureSize;
  return std::nullopt;
}

bool HasSignatureAt(std::span<const std::uint8_t> bytes, std::int64_t offset) {
  if (offset < 0 || offset > Size(bytes) - SignatureSize) return false;
  return std::equal(PaletteSignature.begin(), PaletteSignature.end(),
                    bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

void ReadPaletteBlock(std::span<const std::uint8_t> bytes, std::int64_t offset, Palette& palette) {
  const std::int64_t size = Size(bytes);
  for (int n = 0; n < PaletteSize; ++n) {
    PaletteEntry entry = palette[static_cast<std::size_t>(n)];
    for (int b = 0; b < 4; ++b) {
      const std::int64_t at = offset + 4 * n + b;
      if (at < 0 || at >= size) continue;
      const unsigned shift = 8u * static_cast<unsigned>(b);
      entry = (entry & ~(0xFFu << shift)) | (static_cast<PaletteEntry>(bytes[static_cast<std::size_t>(at)]) << shift);
    }
    palette[static_cast<std::size_t>(n)] = entry;
  }
}

int ReadKnownSizeDll(std::span<const std::uint8_t> bytes, PaletteSlots& slots) {
  for (int k = 0; k < 4; ++k)
    ReadPaletteBlock(bytes, FirstPaletteOffset + k * PaletteStride, slots[static_cast<std::size_t>(k)]);
  return 4;
}

int CountingRead(std::span<const std::uint8_t> bytes, std::int64_t base, PaletteSlots& slots) {
  const std::int64_t size = Size(bytes);
  int count = 1;
  for (int j = 1; j <= SlotCount; ++j) {
    ReadPaletteBlock(bytes, base + (j - 1) * PaletteStride, slots[static_cast<std::size_t>(j - 1)]);
    if (base + j * PaletteStride + PaletteBlockSize > size) break;
    if (HasSignatureAt(bytes, base + j * PaletteStride)) ++count;
  }
  return std::min(count, SlotCount);
}

int SlotsFilledByCountingRead(std::int64_t size, std::int64_t base) {
  for (int j = 1; j <= SlotCount; ++j)
    if (base + j * PaletteStride + PaletteBlockSize > size) return j;
  return SlotCount;
}

namespace {

void WritePaletteBlock(std::vector<std::uint8_t>& target, std::int64_t offset, const Palette& palette) {
  const auto end = static_cast<std::size_t>(offset + PaletteBlockSize);
  if (target.size() < end) target.resize(end, 0);
  auto at = static_cast<std::size_t>(offset);
  for (const PaletteEntry entry : palette)
    for (int b = 0; b < 4; ++b) target[at++] = static_cast<std::uint8_t>(entry >> (8 * b));
}

}  // namespace

int PatchLoopCount(std::span<const std::uint8_t> target, std::int64_t base, int shownSlotCount) {
  if (base < 0) return 0;
  const int shown = std::min(shownSlotCount, SlotCount);  // there are no slots past 9
  for (int i = 1;; ++i) {
    // Block i, written before these tests, ends 4096 bytes short of the next place they look at.
    if (i + 1 > shown) return i;
    if (base + (i + 1) * PaletteStride > Size(target)) return i;
    if (!HasSignatureAt(target, base + i * PaletteStride)) return i;
  }
}

int PatchSlots(std::vector<std::uint8_t>& target, std::int64_t base, const PaletteSlots& slots, int shownSlotCount) {
  const int count = PatchLoopCount(target, base, shownSlotCount);
  for (int i = 1; i <= count; ++i)
    WritePaletteBlock(target, PaletteBlockOffset(base, i), slots[static_cast<std::size_t>(i - 1)]);
  return count;
}

DllLayoutInfo LocatePalettes(std::span<const std::uint8_t> bytes, bool searchAllowed) {
  if (Size(bytes) == KnownDllSize) return {DllLayout::KnownSize, FirstPaletteOffset};
  if (!searchAllowed) return {};
  if (const auto base = FindFirstPalette(bytes)) return {DllLayout::Searched, *base};
  return {};
}

int ReadLocatedPalettes(std::span<const std::uint8_t> bytes, const DllLayoutInfo& info, PaletteSlots& slots) {
  switch (info.Layout) {
    case DllLayout::KnownSize:
      return ReadKnownSizeDll(bytes, slots);
    case DllLayout::Searched:
      return CountingRead(bytes, info.Base, slots);
    case DllLayout::None:
      break;
  }
  return 0;
}

}  // namespace swatchcraft
