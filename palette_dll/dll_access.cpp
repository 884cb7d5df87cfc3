#include "palette_dll/dll_access.h"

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
  return reading;
}

int PatchLocatedPalettes(std::vector<std::uint8_t>& bytes, const DllLayoutInfo& info, const PaletteSlots& slots,
                         int shownSlotCount) {
  if (info.Layout == DllLayout::None) return 0;
  return PatchSlots(bytes, info.Base, slots, shownSlotCount);
}

int FirstSlotLosingSignature(const DllLayoutInfo& info, const PaletteSlots& slots, int written) {
  const auto entry = [](int k) {
    PaletteEntry e = 0;
    for (int b = 3; b >= 0; --b) e = (e << 8) | PaletteSignature[static_cast<std::size_t>(4 * k + b)];
    return e;
  };
  const PaletteEntry signature0 = entry(0);
  const PaletteEntry signature1 = entry(1);
  for (int n = 1; n <= written && n <= SlotCount; ++n) {
    if (n == 1 && info.Layout != DllLayout::Searched) continue;
    const Palette& slot = slots[static_cast<std::size_t>(n - 1)];
    if (slot[0] != signature0 || slot[1] != signature1) return n;
  }
  return 0;
}

}  // namespace swatchcraft
