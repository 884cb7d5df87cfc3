#pragma once
// Colours as text for the shell: dump --hex and import --from-text.

#include <optional>
#include <string>

#include "model/workspace.h"

namespace swatchcraft::cli {

// The slot as "#RRGGBB" lines, each ended by LF.
std::string HexLines(const Palette& slot);

// The colours of a text file ("-": standard input) pasted into `slot` from entry 0, as the
// window's "Paste colours from text" does onto a selection of entry 0 alone: text keeps each
// entry's extra byte, the clipboard record sets all 32 bits, entries past the colours keep their
// values. Only the start of a huge text is read. Gives how many entries were written, or none
// with `error` set.
std::optional<int> PasteTextFile(const std::string& path, Palette& slot, std::string& error);

}  // namespace swatchcraft::cli
