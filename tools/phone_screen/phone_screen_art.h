#pragma once
// The built-in phone main-menu picture. Seven exact key colours mark the elements a palette
// controls; every other pixel avoids them, so recolouring touches only those elements.

#include <cstdint>
#include <vector>

namespace swatchcraft {

constexpr int PhoneScreenWidth = 176;
constexpr int PhoneScreenHeight = 220;

// The picture as tightly packed R, G, B bytes, rows top-down (176 * 220 * 3 bytes).
std::vector<std::uint8_t> DrawPhoneScreen();

}  // namespace swatchcraft
