// The settings-file comments on any text: our reader reads as SimpleIni's does, loading never
// touches an index outside 0..255, and storing a comment then loading gives the stored value
// back while every other index keeps its comment.

#include "comments/comments.h"
#include "fuzz/fuzz_support.h"
#include "text_fields/text_fields.h"

// The header is all templates; the fuzzer holds our reader against it.
#define SI_IMPLEMENTATION
#include "tests/comments/simpleini_reference.h"

#include <string>
#include <strings.h>

namespace swatchcraft::fuzz {
namespace {

// True when the section "Comments" of `text` holds a key, other than the one the program
// writes for `index`, that decodes to `index` too: the later of such keys owns the comment.
bool HasOtherKeyFor(const std::string& text, int index) {
  CSimpleIniA ini;
  ini.SetUnicode(false);
  ini.SetMultiKey(false);
  if (ini.LoadData(text.data(), text.size()) < 0) return true;
  CSimpleIniA::TNamesDepend keys;
  ini.GetAllKeys(CommentsSection, keys);
  const std::string own = CommentKey(index);
  for (const auto& key : keys) {
    if (strcasecmp(key.pItem, own.c_str()) == 0) continue;
    if (DecodeCommentKey(key.pItem) == index) return true;
  }
  return false;
}

// A value the INI form can hold as it stands: one line, no blanks at its ends.
std::string ValueFrom(std::span<const std::uint8_t> bytes) {
  std::string value;
  for (const std::uint8_t c : bytes)
    if (c != '\r' && c != '\n' && c != '\0') value += static_cast<char>(c);
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!value.empty() && blank(value.back())) value.pop_back();
  std::size_t lead = 0;
  while (lead < value.size() && blank(value[lead])) ++lead;
  return value.substr(lead);
}

}  // namespace
}  // namespace swatchcraft::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace swatchcraft;
  using namespace swatchcraft::fuzz;
  Input in(data, size);
  const int index = in.Byte();
  const std::string value = ValueFrom(in.Bytes(in.Byte() % 64));
  const std::string text(in.RestText());

  const auto comments = LoadComments(text);
  FUZZ_CHECK(LoadComments(text) == comments);
  FUZZ_CHECK(comments == reference::SimpleIniComments(text));

  const auto stored = WithComment(text, index, value);
  if (!stored) return 0;
  FUZZ_CHECK(WithComment(text, index, value) == stored);
  const auto reloaded = LoadComments(*stored);
  FUZZ_CHECK(reloaded == reference::SimpleIniComments(*stored));
  if (!HasOtherKeyFor(*stored, index)) FUZZ_CHECK(reloaded[static_cast<std::size_t>(index)] == value);
  for (int n = 0; n < 256; ++n)
    if (n != index) FUZZ_CHECK(reloaded[static_cast<std::size_t>(n)] == comments[static_cast<std::size_t>(n)]);

  // Storing the same value again changes nothing further.
  const auto twice = WithComment(*stored, index, value);
  FUZZ_CHECK(twice && LoadComments(*twice) == reloaded);
  return 0;
}
