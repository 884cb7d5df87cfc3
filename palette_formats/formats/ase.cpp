// Adobe Swatch Exchange (.ase): "ASEF", version, blocks, all big-endian.

#include "palette_formats/palette_formats.h"

#include "formats/byte_reader.h"
#include "formats/names.h"
#include "formats/rows.h"
#include "palette_formats/colour_spaces.h"

namespace swatchcraft {
namespace {

using namespace formats;

constexpr std::uint16_t ColourBlock = 0x0001;
constexpr std::uint16_t GroupStartBlock = 0xC001;
constexpr std::uint16_t GroupEndBlock = 0xC002;
constexpr std::uint16_t NormalColour = 2;  // neither global nor spot

enum class Entry { Colour, Skipped, Broken };

// One colour entry block: name, colour model, components, colour type.
Entry ReadColourBlock(ByteReader block, FileColours& colours) {
  const auto nameUnits = block.U16Be();
  if (!nameUnits || !block.Skip(std::uint64_t{*nameUnits} * 2)) return Entry::Broken;
  const auto model = block.Take(4);
  if (!model) return Entry::Broken;
  const std::string_view name(reinterpret_cast<const char*>(model->data()), 4);
  const int components = name == "RGB " || name == "LAB " ? 3 : name == "CMYK" ? 4 : name == "Gray" ? 1 : 0;
  if (components == 0) {
    ++colours.Skipped;
    return Entry::Skipped;
  }
  float v[4] = {};
  for (int k = 0; k < components; ++k) {
    const auto f = block.F32Be();
    if (!f) return Entry::Broken;
    v[k] = *f;
  }
  if (name == "RGB ")
    colours.Add(RgbFromUnit(v[0], v[1], v[2]));
  else if (name == "CMYK")
    colours.Add(RgbFromCmyk(v[0], v[1], v[2], v[3]));
  else if (name == "LAB ")
    colours.Add(RgbFromLab(v[0] * 100.0, v[1], v[2]));  // L is stored from 0 to 1
  else
    colours.Add(RgbFromGray(v[0]));
  return Entry::Colour;  // the colour type (global, spot, normal) that follows changes nothing here
}

// A block's name: its length in UTF-16 units with the closing zero, the units, the zero.
// At most 0xFFFE units: the length with the zero is 16 bits. A pair that would not fit is left out.
constexpr std::size_t LongestName = 0xFFFE;

template <class Bytes>
void PutName(Bytes& out, std::string_view utf8) {
  const std::vector<char16_t> units = Utf16Units(utf8, LongestName);
  PutU16Be(out, static_cast<std::uint32_t>(units.size() + 1));
  for (const char16_t u : units) PutU16Be(out, u);
  PutU16Be(out, 0);
}

void PutFloat(std::vector<std::uint8_t>& out, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  PutU32Be(out, bits);
}

// A block: its type, its length, then what `body` writes.
template <class Body>
void PutBlock(std::vector<std::uint8_t>& out, std::uint16_t type, Body body) {
  std::vector<std::uint8_t> content;
  body(content);
  PutU16Be(out, type);
  PutU32Be(out, static_cast<std::uint32_t>(content.size()));
  out.insert(out.end(), content.begin(), content.end());
}

}  // namespace

FormatRead ReadSwatchExchange(std::span<const std::uint8_t> bytes) {
  ByteReader in(bytes);
  if (!in.Expect("ASEF")) return FormatRead::Refused(Say(MessageId::AseNoSignature));
  const auto major = in.U16Be();
  const auto minor = in.U16Be();
  const auto blockCount = in.U32Be();
  if (!major || !minor || !blockCount) return FormatRead::Refused(Say(MessageId::AseHeaderShort));
  // Every block takes at least 6 bytes: a count beyond that cannot be true.
  if (!in.Has(std::uint64_t{*blockCount} * 6))
    return FormatRead::Refused(Say(MessageId::AseTooManyBlocks, *blockCount, bytes.size()));
  FileColours colours;
  for (std::uint32_t n = 1; n <= *blockCount; ++n) {
    const auto type = in.U16Be();
    const auto length = in.U32Be();
    const auto body = length ? in.Take(*length) : std::nullopt;
    if (!type || !body) return FormatRead::Refused(Say(MessageId::AseBlockPastEnd, n));
    // Groups only group: their start and end blocks hold a name and nothing else.
    if (*type == ColourBlock && ReadColourBlock(ByteReader(*body), colours) == Entry::Broken)
      return FormatRead::Refused(Say(MessageId::AseColourBlockShort, n));
  }
  return FormatRead::Accepted(std::move(colours));
}

std::vector<std::uint8_t> SwatchExchangeBytes(const Palette& palette, const PaletteNames& names,
                                              std::string_view title) {
  std::vector<std::uint8_t> out;
  PutTag(out, "ASEF");
  PutU16Be(out, 1);
  PutU16Be(out, 0);
  PutU32Be(out, PaletteSize + 2);
  PutBlock(out, GroupStartBlock, [&](auto& b) { PutName(b, OneLine(std::string(title))); });
  for (int i = 0; i < PaletteSize; ++i) {
    const PaletteEntry e = palette[static_cast<std::size_t>(i)];
    PutBlock(out, ColourBlock, [&](auto& b) {
      PutName(b, EntryNameForUnits(names, i, LongestName));
      PutTag(b, "RGB ");
      for (int k = 0; k < 3; ++k) PutFloat(b, static_cast<float>((e >> (8 * k)) & 0xFFu) / 255.0f);
      PutU16Be(b, NormalColour);
    });
  }
  PutBlock(out, GroupEndBlock, [](auto&) {});
  return out;
}

constinit const FormatInfo SwatchExchangeFormat{
    PaletteFormat::Ase,
    "ase",
    MessageId::SwatchExchangeFile,
    MessageId::ASwatchExchangeFile,
    "ASE",
    MessageId::SwatchExchangeFiles,
    ".ase",
    true,
    ContentEvidence::Signature,
    [](std::span<const std::uint8_t> bytes, std::string_view) { return Begins(bytes, "ASEF"); },
    ReadSwatchExchange,
    [](const Palette& palette, const PaletteNames& names, std::string_view title) {
      return SwatchExchangeBytes(palette, names, title);
    },
};

}  // namespace swatchcraft
