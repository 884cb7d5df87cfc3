#pragma once
// A palette DLL read the way the window opens it into a fresh workspace, and what the window's
// patcher would write into it. Decisions stay in the core; this only gathers what they did.

#include <array>
#include <cstdint>
#include <vector>

#include "model/workspace.h"
#include "palette_dll_files/dll_file.h"

namespace swatchcraft::cli {

struct OpenedDll {
  DllFile File;                // the file read once, and where its palettes lie
  bool SearchAllowed = false;  // the Yes to "Wrong file size! Try find palette?"
  DllLayoutInfo Info;
  PaletteSlots Slots{};                      // a fresh workspace: slots the reading does not reach stay black
  int ShownSlotCount = 0;                    // slot buttons the reading shows; 0 when nothing was read
  std::array<int, SlotCount> EntriesRead{};  // entries taken wholly from the file, per slot

  const std::vector<std::uint8_t>& Bytes() const { return File.File.Bytes; }
  bool SlotFilled(int slot) const { return EntriesRead[static_cast<std::size_t>(slot - 1)] > 0; }
};

// Reads the palettes of a file opened as the window opens it (searched only when allowed).
OpenedDll OpenDll(DllFile file, bool searchAllowed);

// Offset of palette `slot` (1..9) in a located layout.
std::int64_t SlotOffset(const DllLayoutInfo& info, int slot);

// Which slots the patch loop writes into `bytes` from `base` with `shownSlotCount` slots shown.
// The loop's stop tests look only at the target's bytes, never at the slot data.
std::array<bool, SlotCount> SlotsPatched(const std::vector<std::uint8_t>& bytes, std::int64_t base, int shownSlotCount);

// The file's bytes with its shown slots patched back from `opened.Slots`, as the window's patch does.
std::vector<std::uint8_t> PatchedFileBytes(const OpenedDll& opened);

}  // namespace swatchcraft::cli
