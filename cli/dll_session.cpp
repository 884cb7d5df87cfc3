#include "cli/dll_session.h"

#include <utility>

namespace swatchcraft::cli {
namespace {

PaletteSlots FilledSlots(PaletteEntry value) {
  PaletteSlots palettes;
  for (Palette& palette : palettes) palette.fill(value);
  return palettes;
}

}  // namespace

OpenedDll OpenDll(DllFile file, bool searchAllowed) {
  OpenedDll opened;
  opened.File = std::move(file);
  opened.SearchAllowed = searchAllowed;
  const DllReading reading = opened.File.ReadSlots(opened.Slots);
  opened.Info = reading.Info;
  opened.ShownSlotCount = reading.ShownSlotCount;

  // Read once more over slots of all ones: an entry came wholly from the file exactly when both
  // readings agree on it. A slot 1 cut by the end of the file keeps its other entries.
  PaletteSlots ones = FilledSlots(0xFFFFFFFFu);
  ReadLocatedPalettes(opened.Bytes(), opened.Info, ones);
  for (std::size_t s = 0; s < opened.Slots.size(); ++s)
    for (std::size_t n = 0; n < PaletteSize; ++n)
      if (opened.Slots[s][n] == ones[s][n]) ++opened.EntriesRead[s];
  return opened;
}

std::int64_t SlotOffset(const DllLayoutInfo& info, int slot) { return info.Base + (slot - 1) * PaletteStride; }

std::array<bool, SlotCount> SlotsPatched(const std::vector<std::uint8_t>& bytes, std::int64_t base,
                                         int shownSlotCount) {
  // The patch loop gives how many slots it wrote, slots 1 to that number; the data is irrelevant.
  std::vector<std::uint8_t> copy = bytes;
  const int count = PatchSlots(copy, base, PaletteSlots{}, shownSlotCount);
  std::array<bool, SlotCount> written{};
  for (int slot = 1; slot <= count; ++slot) written[static_cast<std::size_t>(slot - 1)] = true;
  return written;
}

std::vector<std::uint8_t> PatchedFileBytes(const OpenedDll& opened) {
  int written = 0;
  return PatchedBytes(opened.File, opened.Slots, opened.ShownSlotCount, written);
}

}  // namespace swatchcraft::cli
