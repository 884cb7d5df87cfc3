// Paint.NET palettes (.txt): ";" comment lines and one AARRGGBB colour a line.

#include "palette_formats/palette_formats.h"

#include "formats/colour_lines.h"
#include "formats/rows.h"

namespace swatchcraft {
namespace {

using namespace formats;

// AARRGGBB; the alpha pair is not a colour.
std::optional<PaletteEntry> PaintNetColour(std::string_view line) {
  if (line.size() != 8) return std::nullopt;
  const std::int64_t v = HexNumber(line);
  if (v < 0) return std::nullopt;
  return RgbEntry(static_cast<std::uint32_t>(v >> 16), static_cast<std::uint32_t>(v >> 8),
                  static_cast<std::uint32_t>(v));
}

// Eight digits a line fit both Paint.NET (AARRGGBB) and hex lists (RRGGBBAA): a comment or a
// name not ending in ".hex" makes it Paint.NET.
bool IsPaintNetText(std::span<const std::uint8_t> bytes, std::string_view extension) {
  const LinesFit fit = FitOfLines(bytes, true, PaintNetColour);
  return fit.Every && (fit.Comments || extension != ".hex");
}

}  // namespace

FormatRead ReadPaintNetPalette(std::span<const std::uint8_t> bytes) {
  return ReadColourLines(bytes, true, PaintNetColour, MessageId::PaintNetLine);
}

std::string PaintNetPaletteText(const Palette& palette) {
  return "; paint.net Palette File\r\n"
         "; Written by Swatchcraft: 256 colours as AARRGGBB, fully opaque\r\n" +
         HexLines(palette, "FF%02X%02X%02X", "\r\n");
}

constinit const FormatInfo PaintNetFormat{
    PaletteFormat::PaintNet,
    "paintnet",
    MessageId::PaintNetPalette,
    MessageId::APaintNetPalette,
    "Paint.NET",
    MessageId::PaintNetPalettes,
    ".txt",
    false,
    ContentEvidence::EveryLine,
    IsPaintNetText,
    ReadPaintNetPalette,
    [](const Palette& palette, const PaletteNames&, std::string_view) {
      return TextBytes(PaintNetPaletteText(palette));
    },
};

}  // namespace swatchcraft
