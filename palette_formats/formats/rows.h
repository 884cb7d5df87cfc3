#pragma once
// The rows of the format table, one defined in each format's file (see format_list.def), and
// what the rows share: content checks that look at the first bytes, text written as bytes.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/text_lines.h"
#include "palette_formats/palette_file.h"

namespace swatchcraft {

#define SWATCHCRAFT_PALETTE_FORMAT(id, row) extern const FormatInfo row;
#include "palette_formats/format_list.def"
#undef SWATCHCRAFT_PALETTE_FORMAT

namespace formats {

inline bool Begins(std::span<const std::uint8_t> bytes, std::string_view tag, std::size_t at = 0) {
  return AsText(bytes).substr(std::min(at, bytes.size())).starts_with(tag);
}

// The text, a UTF-8 byte-order mark passed over, begins with `header`.
inline bool TextBegins(std::span<const std::uint8_t> bytes, std::string_view header) {
  return WithoutByteOrderMark(AsText(bytes)).starts_with(header);
}

inline std::vector<std::uint8_t> TextBytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace formats
}  // namespace swatchcraft
