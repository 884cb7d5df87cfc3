// The comments in the settings file: reading them, and the line editor that stores one.
//
// SimpleIni's own writer is not used: it rewrites the whole file from its parse, which drops
// CR LF line ends, lines without "=", repeated keys and comments after the last key. The editor
// here changes only the one line the reader takes the comment from (or adds one), and the
// result is read back before it is accepted. Reading and the check both go through ini::Scanner,
// a linear pass that takes the text apart exactly as SimpleIni's reader does (held against
// SimpleIni by the tests and the fuzz target), so a key release costs time linear in the file.

#include "comments/comments.h"

#include "ini_scan.h"
#include "text_fields/text_fields.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace swatchcraft {
namespace {

using CommentViews = std::array<std::string_view, 256>;

struct CommentsScan {
  CommentViews Values;
  std::array<std::optional<ini::Entry>, 256> Owners;  // the line each comment is read from
  std::optional<std::size_t> InsertAt;                // after the last key line or header of [Comments]
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The key of the entry whose key begins at `at`: up to its "=", blanks at the end trimmed.
std::string_view KeyAt(std::string_view text, std::uint32_t at) {
  const char* begin = text.data() + at;
  const auto* equals = static_cast<const char*>(std::memchr(begin, '=', text.size() - at));
  std::string_view key(begin, static_cast<std::size_t>(equals - begin));
  while (!key.empty() && (key.back() == ' ' || key.back() == '\t' || key.back() == '\r' || key.back() == '\n'))
    key.remove_suffix(1);
  return key;
}

// Keys in the reader's order: letters without regard to case, then place in the file.
bool KeyBefore(std::string_view text, std::uint32_t a, std::uint32_t b) {
  const std::string_view ka = KeyAt(text, a), kb = KeyAt(text, b);
  const std::size_t common = std::min(ka.size(), kb.size());
  for (std::size_t i = 0; i < common; ++i)
    if (Lower(ka[i]) != Lower(kb[i]))
      return static_cast<unsigned char>(Lower(ka[i])) < static_cast<unsigned char>(Lower(kb[i]));
  if (ka.size() != kb.size()) return ka.size() < kb.size();
  return a < b;
}

bool IsCommentKey(const ini::Entry& entry, std::int64_t& index) {
  if (entry.IsSection || !ini::SameName(entry.Section, CommentsSection)) return false;
  index = DecodeCommentKey(entry.Key);
  return index >= 0 && index <= 255;
}

// A key as the reader keeps it: its value is the one on its last line, and its place among the
// keys is where it first stood. Of the keys that mean one index, the one placed last wins.
// Many keys may mean one index (any text that is no number means 0), and a settings file may
// hold millions: no key is copied or kept in a map. The places of the key lines alone are
// sorted by key, which gives each key's first and last line; then one more pass takes the
// winning lines. Memory: at most 4 bytes per key line that means an index, besides the text.
void Scan(std::string_view text, CommentsScan& scan) {
  ini::Entry entry;
  std::int64_t index = 0;
  std::size_t count = 0;
  for (ini::Scanner scanner(text); scanner.Next(entry);) {
    if (!ini::SameName(entry.Section, CommentsSection)) continue;
    scan.InsertAt = entry.Next;
    if (IsCommentKey(entry, index)) ++count;
  }
  if (count == 0) return;
  // Reserved for every key line, but only the pages used count. The last few keys of each index
  // are remembered: a line of one of them is a key seen before, which needs only its first and
  // its last line, so it moves the key's one extra place instead of adding one (runs of one key,
  // or a few keys taking turns, cost nothing).
  std::vector<std::uint32_t> places;  // settings files are below 2 GiB
  places.reserve(count);
  struct Recent {
    std::string_view Key;
    std::size_t Last = 0;  // where the key's latest line is kept, once it has a second
  };
  constexpr std::size_t Remembered = 4;
  struct Keys {
    std::array<Recent, Remembered> Lines;
    std::size_t Used = 0, Next = 0;
  };
  std::array<Keys, 256> recent;
  for (ini::Scanner scanner(text); scanner.Next(entry);) {
    if (!IsCommentKey(entry, index)) continue;
    const auto at = static_cast<std::uint32_t>(entry.LineStart);
    Keys& keys = recent[static_cast<std::size_t>(index)];
    Recent* seen = nullptr;
    for (std::size_t k = 0; k < keys.Used && !seen; ++k)
      if (ini::SameName(keys.Lines[k].Key, entry.Key)) seen = &keys.Lines[k];
    if (seen && seen->Last != 0) {
      places[seen->Last] = at;
    } else if (seen) {
      seen->Last = places.size();
      places.push_back(at);
    } else {
      keys.Lines[keys.Next] = Recent{entry.Key};
      keys.Next = (keys.Next + 1) % Remembered;
      keys.Used = std::min(keys.Used + 1, Remembered);
      places.push_back(at);
    }
  }
  std::sort(places.begin(), places.end(), [&](std::uint32_t a, std::uint32_t b) { return KeyBefore(text, a, b); });

  std::array<std::optional<std::uint32_t>, 256> firstPlace, lastLine;
  for (std::size_t begin = 0; begin < places.size();) {
    const std::string_view key = KeyAt(text, places[begin]);
    std::size_t end = begin + 1;
    while (end < places.size() && ini::SameName(KeyAt(text, places[end]), key)) ++end;
    const auto n = static_cast<std::size_t>(DecodeCommentKey(key));
    if (!firstPlace[n] || *firstPlace[n] < places[begin]) {
      firstPlace[n] = places[begin];
      lastLine[n] = places[end - 1];
    }
    begin = end;
  }
  places = {};

  std::vector<std::pair<std::uint32_t, std::size_t>> wanted;  // line, index; in file order
  for (std::size_t n = 0; n < 256; ++n)
    if (lastLine[n]) wanted.emplace_back(*lastLine[n], n);
  std::sort(wanted.begin(), wanted.end());
  auto next = wanted.begin();
  for (ini::Scanner scanner(text); next != wanted.end() && scanner.Next(entry);) {
    if (entry.IsSection || entry.LineStart != next->first) continue;
    scan.Owners[next->second] = entry;
    scan.Values[next->second] = entry.Value;
    ++next;
  }
}

// The text with the reader's comment for `index` set to `value`: the owning key's line is
// changed (the program's own key in its own spelling; another spelling only in its value), or
// the key is added after the last line of [Comments], or [Comments] is added at the end.
std::string Edited(std::string_view text, const CommentsScan& scan, int index, std::string_view value) {
  const std::string key = CommentKey(index);
  std::string out;
  out.reserve(text.size() + key.size() + value.size() + 16);
  const auto splice = [&](std::size_t from, std::size_t to, std::string_view middle, std::string_view more = {}) {
    out.append(text.substr(0, from)).append(middle).append(more).append(text.substr(to));
  };
  const std::string_view eol = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
  if (const auto& owner = scan.Owners[static_cast<std::size_t>(index)]) {
    const ini::Entry& line = *owner;
    if (ini::SameName(line.Key, key))
      splice(line.LineStart, line.LineEnd, key + "=", value);
    else
      splice(line.ValueStart, line.LineEnd, value);
    return out;
  }
  const bool endsWithBreak = text.empty() || text.back() == '\n' || text.back() == '\r';
  const std::string added = key + "=" + std::string(value) + std::string(eol);
  if (scan.InsertAt) {
    // A last line without a break gets one before the new key.
    const bool atEnd = *scan.InsertAt == text.size();
    splice(*scan.InsertAt, *scan.InsertAt, atEnd && !endsWithBreak ? eol : std::string_view(), added);
    return out;
  }
  out.append(text);
  if (!endsWithBreak) out.append(eol);
  out.append("[").append(CommentsSection).append("]").append(eol).append(added);
  return out;
}

}  // namespace

std::string CommentKey(int index) {
  char key[3];
  std::snprintf(key, sizeof key, "%02X", static_cast<unsigned>(index) & 0xFF);
  return key;
}

std::array<std::string, 256> LoadComments(std::string_view iniText) {
  CommentsScan scan;
  Scan(iniText, scan);
  std::array<std::string, 256> comments;
  for (std::size_t n = 0; n < 256; ++n) comments[n] = std::string(scan.Values[n]);
  return comments;
}

std::optional<std::string> WithComment(std::string_view iniText, int index, std::string_view value) {
  // The reader stops at a zero byte; a rewrite would lose everything after it, so refuse.
  if (iniText.find('\0') != std::string_view::npos) return std::nullopt;
  index &= 0xFF;
  CommentsScan before;
  Scan(iniText, before);
  std::string updated = Edited(iniText, before, index, value);

  // The reader must see exactly this one change (values are read without surrounding blanks).
  CommentViews expected = before.Values;
  const auto first = value.find_first_not_of(" \t\r\n");
  expected[static_cast<std::size_t>(index)] = first == std::string_view::npos
                                                  ? std::string_view()
                                                  : value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
  CommentsScan after;
  Scan(updated, after);
  // A file the reader takes apart differently is refused rather than written with a comment
  // that would be lost at the next start.
  if (after.Values != expected) return std::nullopt;
  return updated;
}

}  // namespace swatchcraft
