#pragma once
// Palette files of every format that hold no colour: each goes to a reader (by its content or,
// for the headerless ones, by its name) that takes it apart and finds nothing. Spelled out byte
// by byte; the PNG checksums are computed here.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/palette_formats/format_bytes.h"

namespace swatchcraft::testfiles {

struct NoColourFile {
  const char* What;
  const char* Name;  // the file name, whose extension the headerless formats are read by
  std::vector<std::uint8_t> Bytes;
  const char* Reader;  // the format's name in messages, with its article
};

namespace nocolour {

using namespace formattest;

inline std::uint32_t Crc(const Bytes& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc & 1u) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

inline Bytes Chunk(const char* type, const Bytes& data) {
  const Bytes typed = Cat(T(type), data);
  return Cat(Be32(static_cast<std::uint32_t>(data.size())), typed, Be32(Crc(typed)));
}

// zlib stream of one stored block.
inline Bytes Stored(const Bytes& raw) {
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521u;
    b = (b + a) % 65521u;
  }
  const auto n = static_cast<unsigned>(raw.size());
  return Cat(B({0x78, 0x01, 0x01}), Le16(n), Le16(~n & 0xFFFFu), raw, Be32(b << 16 | a));
}

inline Bytes Png(int colourType, const Bytes& beforeData, const Bytes& raw) {
  const Bytes header = Cat(Be32(2), Be32(1), B({8, colourType, 0, 0, 0}));
  return Cat(B({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}), Chunk("IHDR", header), beforeData,
             Chunk("IDAT", Stored(raw)), Chunk("IEND", {}));
}

}  // namespace nocolour

inline std::vector<NoColourFile> NoColourFiles() {
  using namespace formattest;
  using nocolour::Chunk;
  using nocolour::Png;
  const Bytes aseHead = Cat(T("ASEF"), Be16(1), Be16(0));
  Bytes act772(772, 0x40);  // binary: told by its size, count 0
  act772[768] = act772[769] = 0;
  act772[770] = act772[771] = 0xFF;
  return {
      {"empty, named .pal", "empty.pal", {}, "a JASC-PAL file"},
      {"empty, named .act", "empty.act", {}, "an Adobe Color Table"},
      {"empty, named .hex", "empty.hex", {}, "a hex list"},
      {"empty, named .txt", "empty.txt", {}, "a Paint.NET palette"},
      {"JASC-PAL header only", "header.pal", T("JASC-PAL\r\n0100\r\n0\r\n"), "a JASC-PAL file"},
      {"GIMP header only", "header.gpl", T("GIMP Palette\nName: none\nColumns: 16\n# nothing\n"), "a GIMP palette"},
      {"RIFF count 0", "zero.pal", Cat(T("RIFF"), Le32(16), T("PAL data"), Le32(4), Le16(0x0300), Le16(0)),
       "a RIFF palette"},
      {"ACT of 772 bytes, count 0", "zero.act", act772, "an Adobe Color Table"},
      {"ACO count 0", "zero.aco", Cat(Be16(1), Be16(0)), "an Adobe Color Swatch file"},
      {"ACO versions 1 and 2, count 0", "zero2.aco", Cat(Be16(1), Be16(0), Be16(2), Be16(0)),
       "an Adobe Color Swatch file"},
      {"ASE without blocks", "none.ase", Cat(aseHead, Be32(0)), "an Adobe Swatch Exchange file"},
      {"ASE of an unknown colour model only", "unknown.ase",
       Cat(aseHead, Be32(1), Be16(1), Be32(20), Be16(2), Utf16("c"), B({0, 0}), T("XYZ "), Bytes(8, 0), Be16(2)),
       "an Adobe Swatch Exchange file"},
      {"PNG with an empty PLTE", "empty-plte.png", Png(3, Chunk("PLTE", {}), B({0, 0, 0})), "a PNG image"},
      {"PNG whose pixels are all transparent", "clear.png", Png(6, {}, Cat(B({0}), Bytes(8, 0))), "a PNG image"},
      {"hex list of blank lines", "blank.hex", T("\n   \n\t\n"), "a hex list"},
      {"Paint.NET comments only", "comments.txt", T("; paint.net Palette File\r\n; no colours yet\r\n"),
       "a Paint.NET palette"},
  };
}

// The message for such a file at `path`: the window's error box and the command line's error.
inline std::string NoColourMessage(const std::string& path, const NoColourFile& file) {
  const bool skipped = std::string(file.Name) == "unknown.ase";
  return "\"" + path + "\" holds no colours (read as " + file.Reader +
         (skipped ? "; its 1 colour is in a colour space without a conversion" : "") + ").";
}

}  // namespace swatchcraft::testfiles
