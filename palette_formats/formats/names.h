#pragma once
// Names in the formats that carry them: one line each, and UTF-16 big-endian for the Adobe ones.

#include <string>
#include <string_view>
#include <vector>

namespace swatchcraft::formats {

// The text with every line break turned into a space.
std::string OneLine(std::string text);

// UTF-8 text as UTF-16 code units; a byte that is not part of valid UTF-8 becomes U+FFFD.
std::vector<char16_t> Utf16Units(std::string_view utf8);

}  // namespace swatchcraft::formats
