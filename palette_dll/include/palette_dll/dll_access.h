#pragma once
// Opening and patching a palette DLL held in memory: the one place that decides where its
// palettes lie, for the window and swatchcraft-cli alike (on disk through palette_dll_files).
// The window asks "Wrong file size! Try find palette?" exactly when NeedsSearchConsent says so;
// its Yes is `searchAllowed`.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/workspace.h"
#include "palette_dll/dll_layout.h"

namespace swatchcraft {

// Any size but the known one is read only after the user agreed to a search.
bool NeedsSearchConsent(std::span<const std::uint8_t> bytes);

struct DllReading {
  DllLayoutInfo Info;
  int ShownSlotCount = 0;   // slot buttons to show; 0 when nothing was read
  int FilledSlotCount = 0;  // slots 1 to this number now hold the file's bytes (shown or not)
  // Per slot, how many of its entries came wholly from the file: 256, fewer for a slot 1 cut by
  // the end of the file, 0 for a slot the reading does not reach.
  std::array<int, SlotCount> EntriesRead{};
};

// Locates the palettes (searching only when allowed) and reads them into `slots`; slots the
// reading does not reach keep their entries.
DllReading ReadDllPalettes(std::span<const std::uint8_t> bytes, bool searchAllowed, PaletteSlots& slots);

// The same for palettes already located: reads them without a second search.
DllReading ReadLocatedDll(std::span<const std::uint8_t> bytes, const DllLayoutInfo& info, PaletteSlots& slots);

// The patch loop over a located layout; gives the number of slots written (slots 1 to that
// number), 0 for a layout of None, which writes nothing.
int PatchLocatedPalettes(std::vector<std::uint8_t>& bytes, const DllLayoutInfo& info, const PaletteSlots& slots,
                         int shownSlotCount);

// The number PatchLocatedPalettes would give for these bytes, without a patch.
int PatchedSlotCount(std::span<const std::uint8_t> bytes, const DllLayoutInfo& info, int shownSlotCount);

// Offset of the block of `slot` (1..9) in a located layout.
std::int64_t SlotOffset(const DllLayoutInfo& info, int slot);

// Whether slot `slot` (1..9) of this layout is found by its palette signature (entries 0 and 1)
// in later searches and patches: every slot but the first of a known-size file, which is found by
// its offset; none of a layout of None.
bool SlotNeedsSignature(const DllLayoutInfo& info, int slot);

// Of slots 1 to `written`, the first whose entries 0 and 1 are no longer the palette signature
// where later searches and patches look for it (every slot but the first of a known-size file,
// which is found by its offset); 0 when there is none.
int FirstSlotLosingSignature(const DllLayoutInfo& info, const PaletteSlots& slots, int written);

}  // namespace swatchcraft
