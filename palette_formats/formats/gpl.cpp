// GIMP palettes (.gpl).

#include "palette_formats/palette_formats.h"

#include <algorithm>
#include <cstdio>

#include "formats/names.h"
#include "formats/rows.h"
#include "formats/text_lines.h"

namespace swatchcraft {
namespace {

using namespace formats;

constexpr std::string_view GimpHeader = "GIMP Palette";

// A decimal component, clamped to 0..255 as GIMP itself does; none for anything else.
std::optional<std::uint32_t> Component(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token[0] == '-' || token[0] == '+')) {
    negative = token[0] == '-';
    token.remove_prefix(1);
  }
  if (token.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min<std::uint32_t>(value * 10 + static_cast<std::uint32_t>(c - '0'), 1000);
  }
  return negative ? 0 : std::min<std::uint32_t>(value, 255);
}

// The next blank-separated token of `line`, consumed.
std::string_view NextToken(std::string_view& line) {
  std::size_t begin = 0;
  while (begin < line.size() && IsBlank(line[begin])) ++begin;
  std::size_t end = begin;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  const std::string_view token = line.substr(begin, end - begin);
  line.remove_prefix(end);
  return token;
}

bool IsKeywordLine(std::string_view line) {
  return line.starts_with("Name:") || line.starts_with("Columns:") || line.starts_with("Channels:");
}

}  // namespace

FormatRead ReadGimpPalette(std::span<const std::uint8_t> bytes) {
  LineWalker lines(WithoutByteOrderMark(AsText(bytes)));
  std::string_view line;
  if (!lines.Next(line) || Trimmed(line) != GimpHeader) return FormatRead::Refused(Say(MessageId::GimpNoHeader));
  FileColours colours;
  while (lines.Next(line)) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.front() == '#' || IsKeywordLine(text)) continue;
    std::string_view rest = text;
    std::uint32_t rgb[3];
    for (std::uint32_t& component : rgb) {
      const auto value = Component(NextToken(rest));
      if (!value) return FormatRead::Refused(Say(MessageId::GimpBadLine, lines.Number()));
      component = *value;
    }
    colours.Add(RgbEntry(rgb[0], rgb[1], rgb[2]));  // an alpha number and the name follow; both unused
  }
  return FormatRead::Accepted(std::move(colours));
}

std::string GimpPaletteText(const Palette& palette, const PaletteNames& names, std::string_view title) {
  std::string text = std::string(GimpHeader) + "\nName: " + OneLine(std::string(title)) + "\nColumns: 16\n";
  for (int i = 0; i < PaletteSize; ++i) {
    const PaletteEntry e = palette[static_cast<std::size_t>(i)];
    char numbers[16];
    std::snprintf(numbers, sizeof numbers, "%3d %3d %3d\t", RedOf(e), GreenOf(e), BlueOf(e));
    text += numbers + EntryName(names, i) + "\n";
  }
  return text;
}

constinit const FormatInfo GimpFormat{
    PaletteFormat::Gimp,
    "gpl",
    MessageId::GimpPalette,
    MessageId::AGimpPalette,
    "GIMP",
    MessageId::GimpPalettes,
    ".gpl",
    false,
    ContentEvidence::Signature,
    [](std::span<const std::uint8_t> bytes, std::string_view) { return TextBegins(bytes, GimpHeader); },
    ReadGimpPalette,
    [](const Palette& palette, const PaletteNames& names, std::string_view title) {
      return TextBytes(GimpPaletteText(palette, names, title));
    },
};

}  // namespace swatchcraft
