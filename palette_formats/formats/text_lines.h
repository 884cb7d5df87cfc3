#pragma once
// Line handling shared by the text formats: lines end at LF, CR LF or CR; a UTF-8 byte-order
// mark at the very start is dropped; blanks are spaces and tabs.

#include <cstdint>
#include <span>
#include <string_view>

#include "model/palette_entry.h"

namespace swatchcraft::formats {

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  return text;
}

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Walks the lines of a text one at a time.
class LineWalker {
 public:
  explicit LineWalker(std::string_view text) : text_(text) {}

  // The next line without its ending, or false at the end of the text.
  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++number_;
    return true;
  }
  int Number() const { return number_; }  // of the line last given, from 1

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

}  // namespace swatchcraft::formats
