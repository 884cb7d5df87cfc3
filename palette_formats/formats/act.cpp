// Adobe Color Tables (.act): RGB triples, and in the 772-byte form a count.

#include "palette_formats/palette_formats.h"

#include <algorithm>

#include "formats/byte_reader.h"
#include "formats/rows.h"

namespace swatchcraft {
namespace {

constexpr std::size_t TableBytes = 3 * PaletteSize;  // 768
constexpr std::size_t TableWithCountBytes = TableBytes + 4;
constexpr std::uint16_t NoTransparentIndex = 0xFFFF;

// Text has no control bytes besides tab, line feed and carriage return.
bool LooksLikeText(std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t b : bytes)
    if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F) return false;
  return true;
}

}  // namespace

FormatRead ReadColorTable(std::span<const std::uint8_t> bytes) {
  std::size_t count = std::min(bytes.size() / 3, static_cast<std::size_t>(PaletteSize));
  if (bytes.size() == TableWithCountBytes) {
    formats::ByteReader trailer(bytes.subspan(TableBytes));
    count = std::min<std::size_t>(*trailer.U16Be(), PaletteSize);  // the transparent index is not a colour
  }
  FileColours colours;
  for (std::size_t n = 0; n < count; ++n) colours.Add(RgbEntry(bytes[3 * n], bytes[3 * n + 1], bytes[3 * n + 2]));
  return FormatRead::Accepted(std::move(colours));
}

std::vector<std::uint8_t> ColorTableBytes(const Palette& palette) {
  std::vector<std::uint8_t> out;
  out.reserve(TableWithCountBytes);
  for (const PaletteEntry e : palette) {
    out.push_back(static_cast<std::uint8_t>(RedOf(e)));
    out.push_back(static_cast<std::uint8_t>(GreenOf(e)));
    out.push_back(static_cast<std::uint8_t>(BlueOf(e)));
  }
  formats::PutU16Be(out, PaletteSize);
  formats::PutU16Be(out, NoTransparentIndex);
  return out;
}

// Without a header, only a binary file of exactly a colour table's size is taken for one.
constinit const FormatInfo ColorTableFormat{
    PaletteFormat::Act,
    "act",
    MessageId::ColorTable,
    MessageId::AColorTable,
    "ACT",
    MessageId::ColorTables,
    ".act",
    true,
    ContentEvidence::SizeOnly,
    [](std::span<const std::uint8_t> bytes, std::string_view) {
      return (bytes.size() == TableBytes || bytes.size() == TableWithCountBytes) && !LooksLikeText(bytes);
    },
    ReadColorTable,
    [](const Palette& palette, const PaletteNames&, std::string_view) { return ColorTableBytes(palette); },
};

}  // namespace swatchcraft
