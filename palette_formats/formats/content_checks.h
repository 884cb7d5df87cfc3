#pragma once
// Content tests of the formats that have no signature: a file is claimed by one of them only
// when its reader would take every line (or, for the binary ones, every byte) of it.

#include <cstdint>
#include <span>

namespace swatchcraft::formats {

// Version 1 and/or 2 sections that end exactly where the file ends.
bool IsColorSwatch(std::span<const std::uint8_t> bytes);

struct ColourLines {
  bool PaintNet = false;     // only ";" comments, blanks and AARRGGBB lines, at least one colour
  bool Comments = false;     // ... among them a ";" comment
  bool Hex = false;          // only blanks and hex colour lines, at least one
};
ColourLines ClassifyColourLines(std::span<const std::uint8_t> bytes);

}  // namespace swatchcraft::formats
