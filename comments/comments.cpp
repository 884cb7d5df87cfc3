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

#include <cstdio>
#include <string>
#include <unordered_map>

namespace swatchcraft {
namespace {

using CommentViews = std::array<std::string_view, 256>;

// A key as the reader keeps it: its value is the one on its last line, and its place among the
// keys is where it first stood. Of the keys that mean one index, the one placed last wins.
struct KeyRecord {
  std::size_t FirstPlace = 0;
  int Index = 0;
  ini::Entry LastLine;
};

struct CommentsScan {
  CommentViews Values;
  std::array<const KeyRecord*, 256> Owners{};  // the key each comment is read from
  std::optional<std::size_t> InsertAt;         // after the last key line or header of [Comments]
  std::unordered_map<std::string, KeyRecord> Keys;
};

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

void Scan(std::string_view text, CommentsScan& scan) {
  ini::Scanner scanner(text);
  ini::Entry entry;
  std::size_t places = 0;
  while (scanner.Next(entry)) {
    if (!ini::SameName(entry.Section, CommentsSection)) continue;
    scan.InsertAt = entry.Next;
    if (entry.IsSection) continue;
    // Only keys that mean an index matter; others are passed over without being kept.
    const std::int64_t index = DecodeCommentKey(entry.Key);
    if (index < 0 || index > 255) continue;
    auto [record, added] = scan.Keys.try_emplace(LowerCase(entry.Key));
    if (added) record->second.FirstPlace = places++;
    record->second.Index = static_cast<int>(index);
    record->second.LastLine = entry;
  }
  for (const auto& [key, record] : scan.Keys) {
    const KeyRecord*& owner = scan.Owners[static_cast<std::size_t>(record.Index)];
    if (!owner || owner->FirstPlace < record.FirstPlace) owner = &record;
  }
  for (std::size_t n = 0; n < 256; ++n)
    if (scan.Owners[n]) scan.Values[n] = scan.Owners[n]->LastLine.Value;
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
  if (const KeyRecord* owner = scan.Owners[static_cast<std::size_t>(index)]) {
    const ini::Entry& line = owner->LastLine;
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
  expected[static_cast<std::size_t>(index)] =
      first == std::string_view::npos ? std::string_view() : value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
  CommentsScan after;
  Scan(updated, after);
  // A file the reader takes apart differently is refused rather than written with a comment
  // that would be lost at the next start.
  if (after.Values != expected) return std::nullopt;
  return updated;
}

}  // namespace swatchcraft
