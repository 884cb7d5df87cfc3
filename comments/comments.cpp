// Reading uses SimpleIni's parser; writing edits the file's own lines instead of using
// SimpleIni's writer, which would drop CR LF line ends, lines without "=", repeated keys and
// trailing comments of the user's file.

#include "comments/comments.h"

#include "palette_files/text_fields.h"

// The header carries its implementation; this file instantiates it.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace swatchcraft {
namespace {

// Keys compare without regard to letter case, as the platform's profile functions do.
// Bytes are kept as they are: a file in another encoding keeps its other lines intact.
std::unique_ptr<CSimpleIniA> ParseIni(std::string_view text) {
  auto ini = std::make_unique<CSimpleIniA>();
  ini->SetUnicode(false);
  ini->SetMultiKey(false);
  ini->SetSpaces(false);
  if (ini->LoadData(text.data(), text.size()) < 0) return nullptr;
  return ini;
}

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// ASCII letters compare without regard to case, like the reader's keys and section names.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::string CommentKey(int index) {
  char key[3];
  std::snprintf(key, sizeof key, "%02X", static_cast<unsigned>(index) & 0xFF);
  return key;
}

std::array<std::string, 256> LoadComments(std::string_view iniText) {
  std::array<std::string, 256> comments;
  const auto ini = ParseIni(iniText);
  if (!ini) return comments;
  CSimpleIniA::TNamesDepend keys;
  ini->GetAllKeys(CommentsSection, keys);
  keys.sort(CSimpleIniA::Entry::LoadOrder());
  for (const auto& key : keys) {
    const std::int64_t index = DecodeCommentKey(key.pItem);
    if (index < 0 || index > 255) continue;
    comments[static_cast<std::size_t>(index)] = ini->GetValue(CommentsSection, key.pItem, "");
  }
  return comments;
}

namespace {

struct CommentLines {
  std::optional<std::size_t> KeyStart, KeyEnd;  // the last line of the key itself in [Comments]
  std::optional<std::size_t> InsertAt;          // after the last key line or header of [Comments]
  std::vector<std::pair<std::size_t, std::size_t>> OtherSpellings;  // values of keys like "$0A" for the index
  std::string_view Eol;
};

CommentLines FindCommentLines(std::string_view iniText, int index) {
  CommentLines found;
  const std::string key = CommentKey(index);
  found.Eol = iniText.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
  bool inComments = false;
  const std::size_t bom = iniText.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (std::size_t pos = bom; pos < iniText.size();) {
    std::size_t end = iniText.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = iniText.size();
    std::size_t next = end;
    if (next < iniText.size() && iniText[next] == '\r') ++next;
    if (next < iniText.size() && iniText[next] == '\n') ++next;
    const std::string_view trimmed = Trimmed(iniText.substr(pos, end - pos));
    if (!trimmed.empty() && trimmed.front() == '[') {
      const std::size_t close = trimmed.find(']');
      inComments = close != std::string_view::npos && SameText(Trimmed(trimmed.substr(1, close - 1)), CommentsSection);
      if (inComments) found.InsertAt = next;
    } else if (inComments && !trimmed.empty() && trimmed.front() != ';' && trimmed.front() != '#') {
      const std::size_t equals = trimmed.find('=');
      if (equals != std::string_view::npos) {
        found.InsertAt = next;
        const std::string_view name = Trimmed(trimmed.substr(0, equals));
        if (SameText(name, key)) {
          found.KeyStart = pos;
          found.KeyEnd = end;
        } else if (DecodeCommentKey(name) == index) {
          const std::size_t valueStart = static_cast<std::size_t>(trimmed.data() - iniText.data()) + equals + 1;
          found.OtherSpellings.emplace_back(valueStart, end);
        }
      }
    }
    pos = next;
  }
  return found;
}

// The edit the platform's profile writer makes: only the key's own line is touched (or the key
// is added to [Comments]); comments, lines before any section, repeated keys and odd lines all
// stay byte for byte.
std::string WithKeyLine(std::string_view iniText, const CommentLines& found, int index, std::string_view value) {
  const std::string line = CommentKey(index) + "=" + std::string(value);
  const std::string eol(found.Eol);
  std::string out(iniText);
  if (found.KeyStart) return out.replace(*found.KeyStart, *found.KeyEnd - *found.KeyStart, line);
  const bool endsWithBreak = out.empty() || out.back() == '\n' || out.back() == '\r';
  if (found.InsertAt) {
    // A last line without a break gets one before the new key.
    const bool atEnd = *found.InsertAt == out.size();
    return out.insert(*found.InsertAt, (atEnd && !endsWithBreak ? eol : std::string()) + line + eol);
  }
  if (!endsWithBreak) out += eol;
  return out + "[" + CommentsSection + "]" + eol + line + eol;
}

}  // namespace

std::optional<std::string> WithComment(std::string_view iniText, int index, std::string_view value) {
  // The reader stops at a zero byte; a rewrite would lose everything after it, so refuse.
  if (iniText.find('\0') != std::string_view::npos) return std::nullopt;
  // The reader must see exactly this one change (values are read without surrounding blanks).
  auto expected = LoadComments(iniText);
  const auto first = value.find_first_not_of(" \t\r\n");
  expected[static_cast<std::size_t>(index) & 0xFF] =
      first == std::string_view::npos ? std::string() : std::string(value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1));
  const CommentLines found = FindCommentLines(iniText, index);
  std::string updated = WithKeyLine(iniText, found, index, value);
  if (LoadComments(updated) == expected) return updated;
  // A hand-written file may spell the index another way too ("$0A"), and a later spelling wins
  // when the file is read: then that line's value is the one to change, last first.
  for (auto line = found.OtherSpellings.rbegin(); line != found.OtherSpellings.rend(); ++line) {
    updated = std::string(iniText).replace(line->first, line->second - line->first, value);
    if (LoadComments(updated) == expected) return updated;
  }
  // A file the reader takes apart differently is refused rather than written with a comment
  // that would be lost at the next start.
  return std::nullopt;
}

}  // namespace swatchcraft
