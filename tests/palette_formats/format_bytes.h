#pragma once
// Byte building for the palette format tests: files are spelled out here, not made by the writers.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace swatchcraft::formattest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes B(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}
inline Bytes T(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline Bytes Repeat(const Bytes& piece, int times) {
  Bytes out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), piece.begin(), piece.end());
  return out;
}
template <class... More>
Bytes Cat(Bytes first, const More&... more) {
  (first.insert(first.end(), more.begin(), more.end()), ...);
  return first;
}
inline Bytes Be16(unsigned v) { return B({static_cast<int>(v >> 8 & 0xFF), static_cast<int>(v & 0xFF)}); }
inline Bytes Be32(std::uint32_t v) { return Cat(Be16(v >> 16), Be16(v & 0xFFFF)); }
inline Bytes Le16(unsigned v) { return B({static_cast<int>(v & 0xFF), static_cast<int>(v >> 8 & 0xFF)}); }
inline Bytes Le32(std::uint32_t v) { return Cat(Le16(v & 0xFFFF), Le16(v >> 16)); }
// ASCII text as UTF-16 big-endian, without a terminator.
inline Bytes Utf16(std::string_view ascii) {
  Bytes out;
  for (char c : ascii) out.insert(out.end(), {0, static_cast<std::uint8_t>(c)});
  return out;
}
inline std::string AsString(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace swatchcraft::formattest
