#include "ini_scan.h"

#include <cstring>

namespace swatchcraft::ini {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view TrimmedEnd(std::string_view s) {
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

Scanner::Scanner(std::string_view text) : text_(text.substr(0, text.find('\0'))) {
  if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

// The first '\r' or '\n' at or after pos, or the end. The last place found for each is kept, so
// a text without one of them is not searched to its end again at every line.
std::size_t Scanner::LineEndFrom(std::size_t pos) {
  const auto find = [&](char c, std::size_t& at, bool& have) {
    if (have && at >= pos) return;
    const void* hit = pos < text_.size() ? std::memchr(text_.data() + pos, c, text_.size() - pos) : nullptr;
    at = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data()) : text_.size();
    have = true;
  };
  find('\r', nextCr_, haveCr_);
  find('\n', nextLf_, haveLf_);
  return nextCr_ < nextLf_ ? nextCr_ : nextLf_;
}

std::size_t Scanner::AfterBreak(std::size_t lineEnd) const {
  if (lineEnd == text_.size()) return lineEnd;
  return lineEnd + (text_[lineEnd] == '\r' && lineEnd + 1 < text_.size() && text_[lineEnd + 1] == '\n' ? 2 : 1);
}

bool Scanner::Next(Entry& entry) {
  const std::size_t size = text_.size();
  while (pos_ < size) {
    while (pos_ < size && IsSpace(text_[pos_])) ++pos_;
    if (pos_ == size) break;
    const char first = text_[pos_];
    if (first == ';' || first == '#') {  // a comment line
      pos_ = LineEndFrom(pos_);
      continue;
    }
    if (first == '[') {
      ++pos_;
      while (pos_ < size && IsSpace(text_[pos_])) ++pos_;  // line breaks too, as the reader does
      const std::size_t name = pos_;
      const std::size_t lineEnd = LineEndFrom(pos_);
      const void* close = std::memchr(text_.data() + name, ']', lineEnd - name);
      if (!close) {
        // Not a section header: the rest of the line is passed over, but SimpleIni has already
        // taken the name's start as the current section, a name that runs past the line break
        // and so is never "Comments". The keys that follow belong to no section we read.
        if (lineEnd < size) section_ = text_.substr(name, lineEnd + 1 - name);
        pos_ = lineEnd;
        continue;
      }
      const auto closeAt = static_cast<std::size_t>(static_cast<const char*>(close) - text_.data());
      section_ = TrimmedEnd(text_.substr(name, closeAt - name));
      entry = Entry{};
      entry.IsSection = true;
      entry.Section = section_;
      entry.LineStart = name;
      entry.LineEnd = lineEnd;
      entry.Next = AfterBreak(lineEnd);
      pos_ = lineEnd;
      return true;
    }
    const std::size_t keyStart = pos_;
    const std::size_t lineEnd = LineEndFrom(pos_);
    const void* equals = std::memchr(text_.data() + keyStart, '=', lineEnd - keyStart);
    if (!equals || equals == text_.data() + keyStart) {  // no "=", or an empty key: not an entry
      pos_ = lineEnd;
      continue;
    }
    const auto equalsAt = static_cast<std::size_t>(static_cast<const char*>(equals) - text_.data());
    std::size_t value = equalsAt + 1;
    while (value < lineEnd && (text_[value] == ' ' || text_[value] == '\t')) ++value;
    const std::size_t next = AfterBreak(lineEnd);
    entry = Entry{};
    entry.Section = section_;
    entry.Key = TrimmedEnd(text_.substr(keyStart, equalsAt - keyStart));
    entry.Value = TrimmedEnd(text_.substr(value, lineEnd - value));
    entry.LineStart = keyStart;
    entry.ValueStart = equalsAt + 1;
    entry.LineEnd = lineEnd;
    entry.Next = next;
    pos_ = next;
    return true;
  }
  return false;
}

}  // namespace swatchcraft::ini
