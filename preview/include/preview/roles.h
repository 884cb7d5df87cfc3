#pragma once
// What each key entry colours on the phone screen, one short name each, the same wherever the
// program names them.

#include <array>
#include <string_view>

namespace swatchcraft {

struct KeyRole {
  int Index;  // the slot entry
  std::string_view Name;
};

inline constexpr std::array<KeyRole, 7> KeyRoles{{{0xD6, "text"},
                                                  {0xE5, "soft-key bar"},
                                                  {0xE9, "up arrow"},
                                                  {0xED, "separator line"},
                                                  {0xEF, "down arrow"},
                                                  {0xF4, "highlight"},
                                                  {0xFF, "menu background"}}};

// The role of a key entry; empty for any other index.
constexpr std::string_view RoleName(int index) {
  for (const KeyRole& role : KeyRoles)
    if (role.Index == index) return role.Name;
  return {};
}

}  // namespace swatchcraft
