#pragma once
// Byte layout of a palette DLL: where its palettes lie, the search for the first one,
// the counting read into the slots and the patch loop that writes them back.
// Everything works on the whole file held in memory; nothing here touches a file.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/workspace.h"

namespace swatchcraft {

constexpr std::int64_t KnownDllSize = 21256;
constexpr std::int64_t FirstPaletteOffset = 280;
constexpr std::int64_t PaletteStride = 5120;
constexpr std::int64_t PaletteBlockSize = 1024;

// Entries 0 and 1 of a palette block: black and (255, 255, 204), extra bytes 0.
inline constexpr std::array<std::uint8_t, 8> PaletteSignature{0, 0, 0, 0, 0xFF, 0xFF, 0xCC, 0};
// The same two entries as a slot holds them (byte 0 of the file in the low byte).
inline constexpr std::array<PaletteEntry, 2> SignatureEntries{
    PaletteEntry{PaletteSignature[0]} | PaletteEntry{PaletteSignature[1]} << 8 |
        PaletteEntry{PaletteSignature[2]} << 16 | PaletteEntry{PaletteSignature[3]} << 24,
    PaletteEntry{PaletteSignature[4]} | PaletteEntry{PaletteSignature[5]} << 8 |
        PaletteEntry{PaletteSignature[6]} << 16 | PaletteEntry{PaletteSignature[7]} << 24};

// The search exactly as the format defines it, byte by byte: after a failed candidate with
// two or more matched bytes it steps back to one past the candidate's second byte, and the
// last 8 bytes of the file are never read. Gives the offset of the first palette, or none.
std::optional<std::int64_t> FindFirstPaletteReference(std::span<const std::uint8_t> bytes);

// Same result as FindFirstPaletteReference on every input, at memory speed: a vector scan for
// the signature's rare bytes where the processor has one (see signature_scan.h).
std::optional<std::int64_t> FindFirstPalette(std::span<const std::uint8_t> bytes);

// True when the 8 bytes at offset lie wholly in bytes and equal PaletteSignature.
bool HasSignatureAt(std::span<const std::uint8_t> bytes, std::int64_t offset);

// Reads one palette block at offset into palette, entry by entry, byte 0 first. Bytes that lie
// outside `bytes` are not read: the entry bytes they would fill keep their values.
void ReadPaletteBlock(std::span<const std::uint8_t> bytes, std::int64_t offset, Palette& palette);

// Known-size layout: slots 1..4 from offsets 280, 5400, 10520 and 15640, nothing examined.
// Gives the number of slots to show, 4.
int ReadKnownSizeDll(std::span<const std::uint8_t> bytes, PaletteSlots& slots);

// Searched layout from base: reads slot j from base + (j - 1) * 5120 for as long as the next block
// lies wholly in the file, counting the signatures at the next places. Slot 1 is read even when
// the file ends inside its block. Gives the number of slots to show, min(count, 9).
int CountingRead(std::span<const std::uint8_t> bytes, std::int64_t base, PaletteSlots& slots);

// How many slots CountingRead fills (slots 1 to that number), which may be more than it counts.
int SlotsFilledByCountingRead(std::int64_t size, std::int64_t base);

// Writes slot 1 at base, then slot i + 1 at base + i * 5120 while slot i + 1 is shown, palette
// i + 1 and its 4096 trailing bytes fit in the file, and the file has the signature there.
// The bytes grow to hold a block that runs past their end. A negative base writes nothing.
// Gives the number of slots written: slots 1 to that number.
int PatchSlots(std::vector<std::uint8_t>& target, std::int64_t base, const PaletteSlots& slots, int shownSlotCount);

// The number PatchSlots gives for this target, without writing: its stop tests look only at the
// target's bytes, and no block it writes reaches the place a later test looks at.
int PatchLoopCount(std::span<const std::uint8_t> target, std::int64_t base, int shownSlotCount);

// Offset of the block of palette `slot` (1..9) from base.
constexpr std::int64_t PaletteBlockOffset(std::int64_t base, int slot) { return base + (slot - 1) * PaletteStride; }

// Where a file's palettes lie, decided once for the reader and the patcher alike.
enum class DllLayout { KnownSize, Searched, None };

struct DllLayoutInfo {
  DllLayout Layout = DllLayout::None;
  std::int64_t Base = 0;  // offset of palette 1; meaningful unless Layout is None
  friend bool operator==(const DllLayoutInfo&, const DllLayoutInfo&) = default;
};

// Known size wins without a look at the bytes; any other size is searched only when the user
// agreed to it (searchAllowed), else None.
DllLayoutInfo LocatePalettes(std::span<const std::uint8_t> bytes, bool searchAllowed);

// Reads the palettes of a located layout into slots; gives the number of slots to show,
// 0 for None (slots untouched).
int ReadLocatedPalettes(std::span<const std::uint8_t> bytes, const DllLayoutInfo& info, PaletteSlots& slots);

}  // namespace swatchcraft
