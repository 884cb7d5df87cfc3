// Adobe Color Swatches (.aco): a version 1 section, then optionally a version 2 section that
// repeats the colours with names. All numbers big-endian.

#include "palette_formats/palette_formats.h"

#include "formats/byte_reader.h"
#include "formats/names.h"
#include "formats/rows.h"
#include "palette_formats/colour_spaces.h"

namespace swatchcraft {
namespace {

using namespace formats;

enum ColourSpace : std::uint16_t { Rgb = 0, Hsb = 1, Cmyk = 2, Lab = 7, Grayscale = 8 };

constexpr std::uint64_t EntryBytes = 10;          // colour space and four 16-bit values
constexpr std::size_t LongestName = 0xFFFFFFFEu;  // units; the length with the zero is 32 bits

void AddColour(std::uint16_t space, const std::uint16_t (&v)[4], FileColours& colours) {
  const auto unit = [&](int k) { return v[k] / 65535.0; };
  const auto chroma = [&](int k) { return static_cast<std::int16_t>(v[k]) / 100.0; };
  switch (space) {
    case Rgb:
      return colours.Add(RgbFromUnit(unit(0), unit(1), unit(2)));
    case Hsb:
      return colours.Add(RgbFromHsb(unit(0) * 360.0, unit(1), unit(2)));
    // Ink is stored inverted: 0 is full ink, 65535 none.
    case Cmyk:
      return colours.Add(RgbFromCmyk(1 - unit(0), 1 - unit(1), 1 - unit(2), 1 - unit(3)));
    case Lab:
      return colours.Add(RgbFromLab(v[0] / 100.0, chroma(1), chroma(2)));
    // Grey is black ink from 0 to 10000, as Photoshop's K slider shows it.
    case Grayscale:
      return colours.Add(RgbFromGray(1 - v[0] / 10000.0));
    default:
      ++colours.Skipped;  // Pantone, Focoltone and the other spot colour books
  }
}

// One section after its version word; none when it does not fit in the bytes.
std::optional<FileColours> ReadSection(ByteReader& in, int version) {
  const auto count = in.U16Be();
  const std::uint64_t smallest = version == 1 ? EntryBytes : EntryBytes + 4;
  if (!count || !in.Has(*count * smallest)) return std::nullopt;
  FileColours colours;
  for (std::uint32_t n = 0; n < *count; ++n) {
    const auto space = in.U16Be();
    std::uint16_t v[4] = {};
    for (std::uint16_t& value : v) {
      const auto read = in.U16Be();
      if (!read) return std::nullopt;
      value = *read;
    }
    if (!space) return std::nullopt;
    if (version == 2) {
      const auto nameUnits = in.U32Be();
      if (!nameUnits || !in.Skip(std::uint64_t{*nameUnits} * 2)) return std::nullopt;
    }
    AddColour(*space, v, colours);
  }
  return colours;
}

struct Sections {
  std::optional<FileColours> First, Second;  // version 1, version 2
  bool ExactFit = false;                     // the sections end where the file ends
};

Sections ReadSections(std::span<const std::uint8_t> bytes) {
  ByteReader in(bytes);
  Sections out;
  const auto version = in.U16Be();
  if (version == 1) {
    out.First = ReadSection(in, 1);
    if (!out.First) return out;
    if (in.AtEnd()) {
      out.ExactFit = true;
      return out;
    }
    if (in.U16Be() != 2) return out;
  } else if (version != 2) {
    return out;
  }
  out.Second = ReadSection(in, 2);
  out.ExactFit = out.Second && in.AtEnd();
  return out;
}

template <class Bytes>
void PutSection(Bytes& out, const Palette& palette, const PaletteNames* names) {
  PutU16Be(out, names ? 2 : 1);
  PutU16Be(out, PaletteSize);
  for (int i = 0; i < PaletteSize; ++i) {
    const PaletteEntry e = palette[static_cast<std::size_t>(i)];
    PutU16Be(out, Rgb);
    for (int k = 0; k < 3; ++k) PutU16Be(out, ((e >> (8 * k)) & 0xFFu) * 257u);
    PutU16Be(out, 0);
    if (!names) continue;
    const std::vector<char16_t> units = Utf16Units(EntryNameForUnits(*names, i, LongestName), LongestName);
    PutU32Be(out, static_cast<std::uint32_t>(units.size() + 1));
    for (const char16_t u : units) PutU16Be(out, u);
    PutU16Be(out, 0);
  }
}

}  // namespace

FormatRead ReadColorSwatch(std::span<const std::uint8_t> bytes) {
  Sections sections = ReadSections(bytes);
  // The version 2 section holds the same colours with names; a broken one leaves version 1.
  if (sections.Second) return FormatRead::Accepted(std::move(*sections.Second));
  if (sections.First) return FormatRead::Accepted(std::move(*sections.First));
  if (bytes.size() >= 2 && bytes[0] == 0 && (bytes[1] == 1 || bytes[1] == 2))
    return FormatRead::Refused(Say(MessageId::AcoCountTooLarge));
  return FormatRead::Refused(Say(MessageId::AcoNoVersion));
}

std::vector<std::uint8_t> ColorSwatchBytes(const Palette& palette, const PaletteNames& names) {
  std::vector<std::uint8_t> out;
  PutSection(out, palette, nullptr);
  PutSection(out, palette, &names);
  return out;
}

// Version 1 and/or 2 sections that end exactly where the file ends.
constinit const FormatInfo ColorSwatchFormat{
    PaletteFormat::Aco,
    "aco",
    MessageId::ColorSwatchFile,
    MessageId::AColorSwatchFile,
    "ACO",
    MessageId::ColorSwatches,
    ".aco",
    true,
    ContentEvidence::Structure,
    [](std::span<const std::uint8_t> bytes, std::string_view) { return ReadSections(bytes).ExactFit; },
    ReadColorSwatch,
    [](const Palette& palette, const PaletteNames& names, std::string_view) {
      return ColorSwatchBytes(palette, names);
    },
};

}  // namespace swatchcraft
