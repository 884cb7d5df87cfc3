#pragma once
// The settings file's text as SimpleIni's reader takes it apart (no multi-line values, no
// quotes, no key without "="), in one pass with memchr over each line: the reader of the
// comments and the check of every write. Private to the comments library; the tests and the
// fuzz target hold it against SimpleIni itself.

#include <cstddef>
#include <string_view>

namespace swatchcraft::ini {

struct Entry {
  bool IsSection = false;
  std::string_view Section;    // the section's name (a key: the section it stands in), blanks trimmed
  std::string_view Key;        // blanks trimmed
  std::string_view Value;      // blanks trimmed
  std::size_t LineStart = 0;   // where the key begins
  std::size_t ValueStart = 0;  // just after "="
  std::size_t LineEnd = 0;     // at the line break that ends the entry, or the end of the text
  std::size_t Next = 0;        // just after that line break
};

// ASCII letters compared without regard to case, as the reader compares keys and sections.
bool SameName(std::string_view a, std::string_view b);

class Scanner {
 public:
  // The text ends at its first zero byte, as it does for the reader; a UTF-8 BOM is passed over.
  explicit Scanner(std::string_view text);
  // The next section header or key, in file order; false at the end.
  bool Next(Entry& entry);

 private:
  std::size_t LineEndFrom(std::size_t pos);
  std::size_t AfterBreak(std::size_t lineEnd) const;
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t nextCr_ = 0, nextLf_ = 0;  // the next '\r' and '\n' at or after the last search
  bool haveCr_ = false, haveLf_ = false;
  std::string_view section_;
};

}  // namespace swatchcraft::ini
