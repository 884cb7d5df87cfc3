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
    case DllLayout::KnownSize: reading.FilledSlotCount = reading.ShownSlotCount; break;
    case DllLayout::Searched:
      reading.FilledSlotCount = SlotsFilledByCountingRead(static_cast<std::int64_t>(bytes.size()), reading.Info.Base);
      break;
    case DllLayout::None: break;
  }
  return reading;
}

int PatchLocatedPalettes(std::vector<std::uint8_t>& bytes, const DllLayoutInfo& info, const PaletteSlots& slots,
                         int shownSlotCount) {
  if (info.Layout == DllLayout::None) return 0;
  return PatchSlots(bytes, info.Base, slots, shownSlotCount);
}

}  // namespace swatchcraft
