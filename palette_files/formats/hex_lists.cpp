// Paint.NET palettes (.txt) and hex lists (.hex, .txt): one hexadecimal colour a line.

#include "palette_files/palette_formats.h"

#include <cstdio>

#include "formats/content_checks.h"
#include "formats/text_lines.h"

namespace swatchcraft {
namespace {

using namespace formats;

// Looks at the first character only, so callers pass lines that are already trimmed.
bool IsComment(std::string_view line) { return !line.empty() && line.front() == ';'; }

// AARRGGBB; the alpha pair is not a colour.
std::optional<PaletteEntry> PaintNetColour(std::string_view line) {
  if (line.size() != 8) return std::nullopt;
  const std::int64_t v = HexValue(line);
  if (v < 0) return std::nullopt;
  return RgbEntry(static_cast<std::uint32_t>(v >> 16), static_cast<std::uint32_t>(v >> 8), static_cast<std::uint32_t>(v));
}

// RRGGBB, RRGGBBAA or RGB, each with or without "#".
std::optional<PaletteEntry> HexColour(std::string_view line) {
  if (!line.empty() && line.front() == '#') line.remove_prefix(1);
  const std::int64_t v = HexValue(line);
  if (v < 0) return std::nullopt;
  const auto at = [&](int shift) { return static_cast<std::uint32_t>(v >> shift) & 0xFFu; };
  switch (line.size()) {
    case 3: return RgbEntry((at(8) & 0xFu) * 17, (at(4) & 0xFu) * 17, (at(0) & 0xFu) * 17);
    case 6: return RgbEntry(at(16), at(8), at(0));
    case 8: return RgbEntry(at(24), at(16), at(8));
    default: return std::nullopt;
  }
}

// Reads every non-blank line with `colour`, passing over ";" comments when `comments`.
template <class Colour>
FormatRead ReadLines(std::span<const std::uint8_t> bytes, bool comments, Colour colour, const char* expected) {
  LineWalker lines(WithoutByteOrderMark(AsText(bytes)));
  FileColours colours;
  std::string_view line;
  while (lines.Next(line)) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || (comments && IsComment(text))) continue;
    const auto rgb = colour(text);
    // One bad line refuses the file, and the colours gathered so far are discarded. A file with no
    // colour lines at all is accepted as an empty list.
    if (!rgb) return FormatRead::Refused("line " + std::to_string(lines.Number()) + " is not " + expected);
    colours.Add(*rgb);
  }
  return FormatRead::Accepted(std::move(colours));
}

std::string HexLines(const Palette& palette, const char* format, const char* lineEnd) {
  std::string text;
  for (const PaletteEntry e : palette) {
    char line[16];
    std::snprintf(line, sizeof line, format, e & 0xFFu, (e >> 8) & 0xFFu, (e >> 16) & 0xFFu);
    text += line;
    text += lineEnd;
  }
  return text;
}

}  // namespace

namespace formats {

ColourLines ClassifyColourLines(std::span<const std::uint8_t> bytes) {
  LineWalker lines(WithoutByteOrderMark(AsText(bytes)));
  // Both formats start as possible and each line can only rule them out.
  ColourLines out{true, false, true};
  int colourLines = 0;
  std::string_view line;
  // Once both are ruled out the rest is not read, so Comments then tells only about the lines seen
  // so far.
  while ((out.PaintNet || out.Hex) && lines.Next(line)) {
    const std::string_view text = Trimmed(line);
    if (text.empty()) continue;
    if (IsComment(text)) {
      out.Comments = true;
      out.Hex = false;
      continue;
    }
    ++colourLines;
    out.PaintNet = out.PaintNet && PaintNetColour(text).has_value();
    // HexColour also takes eight digits, so a file of bare eight-digit lines leaves both flags set
    // and the caller has to choose. A six-digit line rules out PaintNet only.
    out.Hex = out.Hex && HexColour(text).has_value();
  }
  // Empty, blank or comment-only input has ruled nothing out for PaintNet, so the colour count has
  // to.
  out.PaintNet = out.PaintNet && colourLines > 0;
  out.Hex = out.Hex && colourLines > 0;
  return out;
}

}  // namespace formats

FormatRead ReadPaintNetPalette(std::span<const std::uint8_t> bytes) {
  return ReadLines(bytes, true, PaintNetColour, "a ; comment or an AARRGGBB colour");
}

FormatRead ReadHexList(std::span<const std::uint8_t> bytes) {
  // With comments off, a ";" line goes to HexColour and refuses the file, in keeping with the
  // classifier clearing Hex on such a line.
  return ReadLines(bytes, false, HexColour, "a colour (RRGGBB, #RRGGBB, RGB or #RGB)");
}

std::string PaintNetPaletteText(const Palette& palette) {
  return "; paint.net Palette File\r\n"
         "; Written by Swatchcraft: 256 colours as AARRGGBB, fully opaque\r\n" +
         HexLines(palette, "FF%02X%02X%02X", "\r\n");
}

std::string HexListText(const Palette& palette) { return HexLines(palette, "%02x%02x%02x", "\n"); }

}  // namespace swatchcraft
