// Hex lists (.hex, .txt): one colour a line, RRGGBB, RRGGBBAA or RGB, each with or without "#".

#include "palette_formats/palette_formats.h"

#include "formats/colour_lines.h"
#include "formats/rows.h"

namespace swatchcraft {
namespace {

using namespace formats;

std::optional<PaletteEntry> HexColour(std::string_view line) {
  if (!line.empty() && line.front() == '#') line.remove_prefix(1);
  const std::int64_t v = HexNumber(line);
  if (v < 0) return std::nullopt;
  const auto at = [&](int shift) { return static_cast<std::uint32_t>(v >> shift) & 0xFFu; };
  switch (line.size()) {
    case 3:
      return RgbEntry((at(8) & 0xFu) * 17, (at(4) & 0xFu) * 17, (at(0) & 0xFu) * 17);
    case 6:
      return RgbEntry(at(16), at(8), at(0));
    case 8:
      return RgbEntry(at(24), at(16), at(8));
    default:
      return std::nullopt;
  }
}

}  // namespace

FormatRead ReadHexList(std::span<const std::uint8_t> bytes) {
  return ReadColourLines(bytes, false, HexColour, MessageId::HexListLine);
}

std::string HexListText(const Palette& palette) { return HexLines(palette, "%02x%02x%02x", "\n"); }

// A ";" comment is no colour: a file with one is never a hex list.
constinit const FormatInfo HexListFormat{
    PaletteFormat::Hex,
    "hex",
    MessageId::HexList,
    MessageId::AHexList,
    "hex list",
    MessageId::HexLists,
    ".hex .txt",
    false,
    ContentEvidence::EveryLine,
    [](std::span<const std::uint8_t> bytes, std::string_view) { return FitOfLines(bytes, false, HexColour).Every; },
    ReadHexList,
    [](const Palette& palette, const PaletteNames&, std::string_view) { return TextBytes(HexListText(palette)); },
};

}  // namespace swatchcraft
