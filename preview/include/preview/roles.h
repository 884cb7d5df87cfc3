#pragma once
// What each key entry colours on the phone screen, one short name each, the same wherever the
// program names them.

#include <array>
#include <optional>

#include "messages/message.h"

namespace swatchcraft {

struct KeyRole {
  int Index;  // the slot entry
  MessageId Name;
};

inline constexpr std::array<KeyRole, 7> KeyRoles{{{0xD6, MessageId::RoleText},
                                                  {0xE5, MessageId::RoleSoftKeyBar},
                                                  {0xE9, MessageId::RoleUpArrow},
                                                  {0xED, MessageId::RoleSeparatorLine},
                                                  {0xEF, MessageId::RoleDownArrow},
                                                  {0xF4, MessageId::RoleHighlight},
                                                  {0xFF, MessageId::RoleMenuBackground}}};

// The role of a key entry; none for any other index.
constexpr std::optional<MessageId> RoleName(int index) {
  for (const KeyRole& role : KeyRoles)
    if (role.Index == index) return role.Name;
  return std::nullopt;
}

}  // namespace swatchcraft
