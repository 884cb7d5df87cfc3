#pragma once
// Names in the formats that carry them: one line each, and UTF-16 big-endian for the Adobe ones.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace swatchcraft::formats {

// The text with every line break turned into a space.
std::string OneLine(std::string text);

// UTF-8 text as UTF-16 code units; a byte that is not part of valid UTF-8 becomes U+FFFD.
// At most `limit` units: the conversion stops before a character that would not fit whole.
std::vector<char16_t> Utf16Units(std::string_view utf8, std::size_t limit = SIZE_MAX);

// The start of `text` that holds every one of its first `units` UTF-16 units (no unit takes
// more than 3 bytes; a sequence cut at the end stays beyond them): what a name cut to that many
// units needs to be converted from, however long the comment.
std::string_view Utf8ForUnits(std::string_view text, std::size_t units);

}  // namespace swatchcraft::formats

namespace swatchcraft {
// EntryName for a format whose names hold at most `units` UTF-16 units: only the part of a
// long comment those units come from is copied.
std::string EntryNameForUnits(const std::array<std::string, 256>& names, int index, std::size_t units);
}  // namespace swatchcraft

namespace swatchcraft::formats {}  // namespace swatchcraft::formats
