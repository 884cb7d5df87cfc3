#pragma once
// Palette files for the reliability tests, and what the patcher makes of them.

#include "tests/support/process_runner.h"

#include "palette_dll/dll_access.h"
#include "tests/support/dll_bytes.h"

#include <algorithm>
#include <string>

namespace swatchcraft::reliability {

using namespace testproc;

inline Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// `size` bytes that differ with `seed` (every byte odd, so no stray signature), with the
// palette signature at base + k * 5120 for k < places.
inline Bytes DllBytes(std::size_t size, std::int64_t base, int places, std::uint8_t seed) {
  return testdll::DllBytes::Junk(size, seed).Signatures(places, base);
}

// A known-size palette DLL with the signature at palettes 1-4.
inline Bytes KnownDll(std::uint8_t seed) {
  return DllBytes(static_cast<std::size_t>(KnownDllSize), FirstPaletteOffset, 4, seed);
}

// Three colours, the rest black.
inline Palette ThreeColours() {
  Palette palette{};
  palette[0] = 0x102030;
  palette[1] = 0x405060;
  palette[2] = 0x708090;
  return palette;
}

// What the patcher makes of `target` with the slots read from `source` (searched if need be),
// slot 1 replaced by `slotOne` when given.
inline Bytes Patched(Bytes target, const Bytes& source, const Palette* slotOne = nullptr) {
  PaletteSlots slots{};
  const DllReading reading = ReadDllPalettes(source, true, slots);
  if (slotOne) slots[0] = *slotOne;
  PatchLocatedPalettes(target, LocatePalettes(target, true), slots, reading.ShownSlotCount);
  return target;
}

}  // namespace swatchcraft::reliability
