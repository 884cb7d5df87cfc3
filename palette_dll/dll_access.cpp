#include "palette_dll/dll_access.h"

#include <algorithm>

namespace swatchcraft {

bool NeedsSearchConsent(std::span<const std::uint8_t> bytes) {
  return static_cast<std::int64_t>(bytes.size()) != KnownDllSize;
}

DllReading ReadDllPalettes(std::span<const std::uint8_t> bytes, bool searchAllowed, PaletteSlots& slots) {
  return ReadLocatedDll(bytes, LocatePalettes(bytes, searchAllowed), slots);
}

DllReading ReadLocatedDll(std::span<const std::uint8_t> bytes, const DllLayoutInfo& info, PaletteSlots& slots) {
  DllReading reading;
  reading.Info = info;
  reading.ShownSlotCount = ReadLocatedPalettes(bytes, reading.Info, slots);
  switch (reading.Info.Layout) {
    case DllLayout::KnownSize:
      reading.FilledSlotCount = reading.ShownSlotCount;
      break;
    case DllLayout::Searched:
      reading.FilledSlotCount = SlotsFilledByCountingRead(static_cast<std::int64_t>(bytes.size()), reading.Info.Base);
      break;
    case DllLayout::None:
      break;
  }
  // A block's entries lie wholly in the file up to its end; the reading fills slots 1 to FilledSlotCount.
  const auto size = static_cast<std::int64_t>(bytes.size());
  for (int slot = 1; slot <= reading.FilledSlotCount; ++slot)
    reading.EntriesRead[static_cast<std::size_t>(slot - 1)] =
        static_cast<int>(std::clamp<std::int64_t>((size - SlotOffset(info, slot)) / 4, 0, PaletteSize));
  return reading;
}

int PatchLocatedPalettes(std::vector<std::uint8_t>& bytes, const DllLayoutInfo& info, const PaletteSlots& slots,
                         int shownSlotCount) {
  if (info.Layout == DllLayout::None) return 0;
  return PatchSlots(bytes, info.Base, slots, shownSlotCount);
}

int PatchedSlotCount(std::span<const std::uint8_t> bytes, const DllLayoutInfo& info, int shownSlotCount) {
  if (info.Layout == DllLayout::None) return 0;
  return PatchLoopCount(bytes, info.Base, shownSlotCount);
}

std::int64_t SlotOffset(const DllLayoutInfo& info, int slot) { return PaletteBlockOffset(info.Base, slot); }

bool SlotNeedsSignature(const DllLayoutInfo& info, int slot) {
  if (info.Layout == DllLayout::None || slot < 1 || slot > SlotCount) return false;
  return slot != 1 || info.Layout == DllLayout::Searched;
}

int FirstSlotLosingSignature(const DllLayoutInfo& info, const PaletteSlots& slots, int written) {
  for (int n = 1; n <= written && n <= SlotCount; ++n) {
    if (!SlotNeedsSignature(info, n)) continue;
    const Palette& slot = slots[static_cast<std::size_t>(n - 1)];
    if (slot[0] != SignatureEntries[0] || slot[1] != SignatureEntries[1]) return n;
  }
  return 0;
}

}  // namespace swatchcraft
