#include "app/comments.h"

#include "palette_files/text_fields.h"

// The header carries its implementation; this file instantiates it.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cstdio>
#include <memory>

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

std::optional<std::string> WithComment(std::string_view iniText, int index, std::string_view value) {
  auto ini = ParseIni(iniText);
  if (!ini) return std::nullopt;
  const std::string text(value);
  if (ini->SetValue(CommentsSection, CommentKey(index).c_str(), text.c_str()) < 0) return std::nullopt;
  std::string out;
  if (ini->Save(out) < 0) return std::nullopt;
  return out;
}

}  // namespace swatchcraft
