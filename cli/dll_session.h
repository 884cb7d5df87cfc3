#pragma once
// A palette DLL read the way the window opens it into a fresh workspace. Decisions stay in the
// core; this only gathers what they did.

#include <array>
#include <cstdint>
#include <vector>

#include "model/workspace.h"
#include "palette_dll_files/dll_file.h"

namespace swatchcraft::cli {

struct OpenedDll {
  DllFile File;                // the file read once, and where its palettes lie
  bool SearchAllowed = false;  // the Yes to "Wrong file size! Try find palette?"
  DllReading Reading;          // what the reading did: layout, slots shown and filled, entries read
  PaletteSlots Slots{};        // a fresh workspace: slots the reading does not reach stay black

  const std::vector<std::uint8_t>& Bytes() const { return File.File.Bytes; }
  const DllLayoutInfo& Info() const { return Reading.Info; }
  int ShownSlotCount() const { return Reading.ShownSlotCount; }
  int EntriesRead(int slot) const { return Reading.EntriesRead[static_cast<std::size_t>(slot - 1)]; }
  bool SlotFilled(int slot) const { return EntriesRead(slot) > 0; }
};

// Reads the palettes of a file opened as the window opens it (searched only when allowed).
OpenedDll OpenDll(DllFile file, bool searchAllowed);

}  // namespace swatchcraft::cli
