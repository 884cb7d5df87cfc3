// JASC-PAL files: the writer of one slot, the lenient line reader the program has always used,
// and the format's row.

#include "palette_formats/jasc_pal.h"

#include "formats/rows.h"
#include "text_fields/text_fields.h"

namespace swatchcraft {

std::string JascPalText(const Palette& palette) {
  std::string text = "JASC-PAL\r\n0100\r\n256\r\n";
  text.reserve(text.size() + PaletteSize * 13);
  for (const PaletteEntry entry : palette) {
    text += std::to_string(RedOf(entry));
    text += ' ';
    text += std::to_string(GreenOf(entry));
    text += ' ';
    text += std::to_string(BlueOf(entry));
    text += "\r\n";
  }
  return text;
}

namespace {

// Stores the entry a line gives, if it gives one.
bool ReadJascLine(std::string_view line, PaletteEntry& entry) {
  const std::string_view blueField = DelimitedField(3, line, " ");
  if (blueField.empty()) return false;
  // Unsigned arithmetic: out-of-range components carry into or borrow from the bytes above.
  const auto blue = static_cast<std::uint32_t>(JascFieldToInt(blueField));
  const auto green = static_cast<std::uint32_t>(JascFieldToInt(DelimitedField(2, line, " ")));
  const auto red = static_cast<std::uint32_t>(JascFieldToInt(DelimitedField(1, line, " ")));
  entry = blue * 65536u + green * 256u + red;
  return true;
}

}  // namespace

int ReadJascPal(std::string_view text, Palette& palette) {
  text = text.substr(0, text.find('\0'));
  int stored = 0;
  std::size_t begin = 0;
  while (begin < text.size() && stored < PaletteSize) {
    std::size_t end = text.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) end = text.size();
    if (ReadJascLine(text.substr(begin, end - begin), palette[static_cast<std::size_t>(stored)])) ++stored;
    begin = end + 1;  // past the CR or LF (or past the end)
    if (end < text.size() && text[end] == '\r' && begin < text.size() && text[begin] == '\n') ++begin;
  }
  return stored;
}

FormatRead ReadJascPalFile(std::span<const std::uint8_t> bytes) {
  Palette scratch{};
  const int stored = ReadJascPal(formats::AsText(bytes), scratch);
  FileColours colours;
  colours.WholeEntries = true;
  colours.Colours.assign(scratch.begin(), scratch.begin() + stored);
  colours.Total = static_cast<std::size_t>(stored);
  return FormatRead::Accepted(std::move(colours));
}

// No header is examined when a ".pal" file is read by its name: the reader takes any text.
constinit const FormatInfo JascPalFormat{
    PaletteFormat::JascPal,
    "jasc",
    MessageId::JascPalFile,
    MessageId::AJascPalFile,
    "JASC-PAL",
    MessageId::JascPalFiles,
    ".pal .psppalette",
    false,
    ContentEvidence::Signature,
    [](std::span<const std::uint8_t> bytes, std::string_view) { return formats::TextBegins(bytes, "JASC-PAL"); },
    ReadJascPalFile,
    [](const Palette& palette, const PaletteNames&, std::string_view) {
      return formats::TextBytes(JascPalText(palette));
    },
};

}  // namespace swatchcraft
