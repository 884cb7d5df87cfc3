#pragma once
// Colours as text: finding the colours in any text (hex codes, CSS rgb(), palette-file lines,
// the program's own clipboard record) and writing a run as "#RRGGBB" lines.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/workspace.h"

namespace swatchcraft {

// No more is looked at: 256 colours of any notation fit many times over, and a huge text must
// not stall the window. A caller holding a longer text passes any prefix longer than this.
inline constexpr std::size_t ColourTextScanLimit = std::size_t{1} << 20;

struct ColourText {
  std::vector<PaletteEntry> Colours;  // in order of appearance, at most 256
  bool WholeEntries = false;          // read from the clipboard record: extra bytes included
};

// The colours of a text, in order of appearance:
// - the clipboard record, when the text is one (as Paste reads it, all 32 bits);
// - a line that begins with three whole numbers 0..255 separated by blanks is one colour
//   (GIMP palette and JASC-PAL lines; the rest of the line, such as a colour name, is ignored);
// - elsewhere "#RGB", "#RRGGBB", "RRGGBB" and "0xRRGGBB", each optionally followed by an
//   alpha pair that is ignored, as a run of hex digits between characters that are none;
// - CSS rgb(r, g, b) and rgba(r, g, b, a), numbers or percentages, commas or blanks.
// A text beginning with a GIMP or JASC-PAL header counts only its colour lines. Only the first
// ColourTextScanLimit bytes are looked at; a colour cut by that limit is dropped.
ColourText ParseColourText(std::string_view text);

// One "#RRGGBB" line per entry (upper case), joined by LF, none after the last.
std::string ColourTextLines(std::span<const PaletteEntry> entries);

// Pastes the colours with the fill rules of PasteBuffer. Each entry written keeps its extra
// byte, unless the colours came from the record, which carries all 32 bits.
void PasteColours(Palette& palette, const Selection& sel, const ColourText& colours);

}  // namespace swatchcraft
