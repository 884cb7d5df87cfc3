#pragma once
// The JASC-PAL text the tests write: the header, then one "R G B" line (CR LF) per entry, as
// the program's own writer lays it out.

#include <cstdint>
#include <span>
#include <string>

namespace swatchcraft::testjasc {

// How an entry's blue is written: its blue byte alone, or entry >> 16, whose value above 255
// the reader carries into the extra byte (so a file can set whole 32-bit entries).
enum class Blue { Byte, WithExtraByte };

// `entries` as 0xXXBBGGRR; `count` is the header's colour count, `padTo` adds black lines after
// the entries up to that many.
inline std::string JascPalText(std::span<const std::uint32_t> entries, Blue blue = Blue::Byte, int count = 256,
                               std::size_t padTo = 0) {
  std::string text = "JASC-PAL\r\n0100\r\n" + std::to_string(count) + "\r\n";
  const auto line = [&text](std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    text += std::to_string(r) + ' ' + std::to_string(g) + ' ' + std::to_string(b) + "\r\n";
  };
  for (const std::uint32_t e : entries)
    line(e & 0xFF, (e >> 8) & 0xFF, blue == Blue::Byte ? (e >> 16) & 0xFF : e >> 16);
  for (std::size_t i = entries.size(); i < padTo; ++i) line(0, 0, 0);
  return text;
}

}  // namespace swatchcraft::testjasc
