#pragma once
// One reader and one writer per palette file format. Readers take the whole file and say what
// they found, or why they refuse it; they never touch a palette. Writers give the whole file.
// Which reader a file goes to is decided in palette_file.h.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "messages/message.h"
#include "model/workspace.h"

namespace swatchcraft {

// One name per entry, for the formats that carry names: the entry comments.
using PaletteNames = std::array<std::string, PaletteSize>;

struct FileColours {
  std::vector<PaletteEntry> Colours;  // file order, at most PaletteSize; red, green, blue in bytes 0-2
  std::size_t Total = 0;              // colours the file holds: Colours.size(), or more when cut at 256
  std::size_t Skipped = 0;            // colours left out: colour spaces without a conversion
  bool CountStopped = false;          // Total is a lower bound: counting stopped past 256 (PNG pixels)
  bool WholeEntries = false;          // JASC-PAL: each value is a whole entry, extra byte included

  // Adds a colour in file order; past the 256th it is only counted.
  void Add(PaletteEntry rgb) {
    if (Colours.size() < static_cast<std::size_t>(PaletteSize)) Colours.push_back(RgbOf(rgb));
    ++Total;
  }
};

// What one reader made of a file: the colours, or the reason it refuses the file.
struct FormatRead {
  std::optional<FileColours> Read;
  Message Problem;

  static FormatRead Refused(Message problem) { return {std::nullopt, std::move(problem)}; }
  static FormatRead Accepted(FileColours colours) { return {std::move(colours), {}}; }
};

constexpr PaletteEntry RgbEntry(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return EntryOf(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
}

// The name written for entry `index`: its comment, or "Index XX" (upper-case hexadecimal)
// when it has none. Line breaks become spaces: a name is one line in every format.
std::string EntryName(const PaletteNames& names, int index);

// JASC-PAL through the existing lenient line reader (WholeEntries set); writer in jasc_pal.h.
FormatRead ReadJascPalFile(std::span<const std::uint8_t> bytes);

// GIMP palette: "GIMP Palette" (a UTF-8 byte-order mark allowed), optional Name:, Columns:,
// Channels: RGB|RGBA lines, "#" comments, blank lines; colour lines "R G B [A] [name]" split at
// blanks or tabs; lines ended by LF, CR LF or CR. Components above 255 are clamped.
FormatRead ReadGimpPalette(std::span<const std::uint8_t> bytes);
// "GIMP Palette", "Name: title", "Columns: 16", then 256 lines "RRR GGG BBB<TAB>name", LF.
std::string GimpPaletteText(const Palette& palette, const PaletteNames& names, std::string_view title);

// Microsoft RIFF palette: "RIFF", size (not trusted), "PAL ", chunks; the "data" chunk holds
// version, count and 4-byte entries R G B flags.
FormatRead ReadRiffPalette(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> RiffPaletteBytes(const Palette& palette);  // 256 entries, flags 0

// Adobe Color Table: 768 bytes of RGB, or 772 with a big-endian count and transparent index;
// any other size gives its whole RGB triples, at most 256.
FormatRead ReadColorTable(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> ColorTableBytes(const Palette& palette);  // 772 bytes, count 256, no transparency

// Adobe Swatch Exchange: "ASEF", version, big-endian blocks; colour entries in RGB, Gray, CMYK
// or LAB, in groups or not. Other colour models are skipped and counted.
FormatRead ReadSwatchExchange(std::span<const std::uint8_t> bytes);
// One group named `title` holding 256 RGB colour entries named by EntryName.
std::vector<std::uint8_t> SwatchExchangeBytes(const Palette& palette, const PaletteNames& names,
                                              std::string_view title);

// Adobe Color Swatch: a version 1 section, then optionally a version 2 section (with names),
// which is read when present. RGB, HSB, CMYK, Lab and Grayscale; other spaces skipped, counted.
FormatRead ReadColorSwatch(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> ColorSwatchBytes(const Palette& palette, const PaletteNames& names);  // v1 then v2, RGB

// Paint.NET palette: ";" comment lines and one AARRGGBB colour a line.
FormatRead ReadPaintNetPalette(std::span<const std::uint8_t> bytes);
std::string PaintNetPaletteText(const Palette& palette);  // the header comment, 256 lines FFRRGGBB, CR LF

// Hex list: one colour a line, RRGGBB, #RRGGBB, RGB or #RGB, optionally an alpha pair after
// RRGGBB; blanks around a colour and empty lines are ignored.
FormatRead ReadHexList(std::span<const std::uint8_t> bytes);
std::string HexListText(const Palette& palette);  // 256 lines rrggbb, LF

// PNG: an indexed image gives its palette table in order; any other image its distinct colours
// in reading order, fully transparent pixels left out.
FormatRead ReadPngPalette(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> PngStripBytes(const Palette& palette);  // a 256 x 1 indexed image

}  // namespace swatchcraft
