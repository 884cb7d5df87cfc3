#pragma once
// Copy and paste of a selected run: the copy buffer, its plain-text clipboard record
// ("Swatchcraft data:v1:v2..." with unsigned decimal entries) and the repeating paste.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/workspace.h"

namespace swatchcraft {

inline constexpr std::string_view ClipboardTag = "Swatchcraft data";

// A paste writes from the selection start to entry 255 at most, so no more than this many
// buffer entries can ever reach a slot.
inline constexpr std::size_t MaxUsefulBufferLength = PaletteSize;

// The selected entries in row-major order; empty for an invalid selection.
std::vector<PaletteEntry> CopySelection(const Palette& palette, const Selection& sel);

// The tag, then ":" and the unsigned decimal value of each entry; no trailing colon, no line break.
std::string ClipboardRecord(std::span<const PaletteEntry> entries);

// The entries of a clipboard record: field 1 (colon-delimited) must be the tag exactly; fields
// 2, 3, ... are read until the first empty one. Empty when the text is no record. Scans only as
// far as needed and keeps at most the first MaxUsefulBufferLength entries.
std::vector<PaletteEntry> ParseClipboardRecord(std::string_view text);

// Writes buffer[i mod L] to entry start + i for i < max(L, selected cells), stopping at entry
// 255. An empty buffer or an invalid selection changes nothing.
void PasteBuffer(Palette& palette, const Selection& sel, std::span<const PaletteEntry> buffer);

// How many entries such a paste of `bufferLength` entries writes, from the selection start on.
std::size_t PastedCount(const Selection& sel, std::size_t bufferLength);

}  // namespace swatchcraft
