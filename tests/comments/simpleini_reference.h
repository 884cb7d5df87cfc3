#pragma once
// The comments as SimpleIni's reader gives them: the reference our own reader is held against.

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include "comments/comments.h"
#include "text_fields/text_fields.h"

#include <array>
#include <string>
#include <string_view>

namespace swatchcraft::reference {

inline std::array<std::string, 256> SimpleIniComments(std::string_view text) {
  std::array<std::string, 256> comments;
  CSimpleIniA ini;
  ini.SetUnicode(false);
  ini.SetMultiKey(false);
  ini.SetSpaces(false);
  if (ini.LoadData(text.data(), text.size()) < 0) return comments;
  CSimpleIniA::TNamesDepend keys;
  ini.GetAllKeys(CommentsSection, keys);
  // The later of two spellings of one index must overwrite the earlier, so the keys have to be in
  // file order before the loop.
  keys.sort(CSimpleIniA::Entry::LoadOrder());
  for (const auto& key : keys) {
    const std::int64_t index = DecodeCommentKey(key.pItem);
    if (index < 0 || index > 255) continue;
    comments[static_cast<std::size_t>(index)] = ini.GetValue(CommentsSection, key.pItem, "");
  }
  return comments;
}

}  // namespace swatchcraft::reference
