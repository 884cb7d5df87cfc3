#include "formats/names.h"

#include <algorithm>
#include <cstdio>

#include "palette_formats/palette_formats.h"

namespace swatchcraft {
namespace formats {
namespace {

// The code point of the well-formed UTF-8 sequence at text[at] and its length, or length 0.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t point = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    point = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    point = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {0, 0};
  }
  if (at + length > text.size() || byte(1) < low || byte(1) > high) return {0, 0};
  for (std::size_t k = 1; k < length; ++k) {
    if (byte(k) < 0x80 || byte(k) > 0xBF) return {0, 0};
    point = point << 6 | (byte(k) & 0x3Fu);
  }
  return {point, length};
}

}  // namespace

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

std::vector<char16_t> Utf16Units(std::string_view utf8, std::size_t limit) {
  std::vector<char16_t> units;
  units.reserve(std::min(utf8.size(), limit));
  for (std::size_t i = 0; i < utf8.size() && units.size() < limit;) {
    auto [point, length] = DecodeAt(utf8, i);
    if (length == 0) {
      point = 0xFFFD;
      length = 1;
    }
    i += length;
    if (point < 0x10000) {
      units.push_back(static_cast<char16_t>(point));
    } else {
      if (units.size() + 2 > limit) break;
      point -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
    }
  }
  return units;
}

std::string_view Utf8ForUnits(std::string_view text, std::size_t units) {
  // Whole characters give at least one unit per 3 bytes; 3 bytes more cover a cut sequence.
  return units >= text.size() / 3 ? text : text.substr(0, 3 * units + 3);
}

}  // namespace formats

std::string EntryName(const PaletteNames& names, int index) {
  const std::string& comment = names[static_cast<std::size_t>(index)];
  if (!comment.empty()) return formats::OneLine(comment);
  char text[16];
  std::snprintf(text, sizeof text, "Index %02X", static_cast<unsigned>(index));
  return text;
}

}  // namespace swatchcraft

namespace swatchcraft {

std::string EntryNameForUnits(const PaletteNames& names, int index, std::size_t units) {
  const std::string& comment = names[static_cast<std::size_t>(index)];
  if (comment.empty()) return EntryName(names, index);
  return formats::OneLine(std::string(formats::Utf8ForUnits(comment, units)));
}

}  // namespace swatchcraft
