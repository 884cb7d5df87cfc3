// JASC-PAL files through the line reader the program has always used.

#include "palette_formats/jasc_pal.h"
#include "palette_formats/palette_formats.h"

#include "formats/text_lines.h"

namespace swatchcraft {

FormatRead ReadJascPalFile(std::span<const std::uint8_t> bytes) {
  Palette scratch{};
  const int stored = ReadJascPal(formats::AsText(bytes), scratch);
  FileColours colours;
  colours.WholeEntries = true;
  colours.Colours.assign(scratch.begin(), scratch.begin() + stored);
  colours.Total = static_cast<std::size_t>(stored);
  return FormatRead::Accepted(std::move(colours));
}

}  // namespace swatchcraft
