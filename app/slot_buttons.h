#pragma once
// Rules of the nine slot buttons: which slot is active and where the shown buttons stand.

#include <array>

namespace swatchcraft {

constexpr int DesignedSlotButtonLeft(int n) { return 19 + 40 * (n - 1); }

// Left position of slot button n (1..9) inside a panel `panelWidth` wide when `count` are shown.
constexpr int SlotButtonLeft(int panelWidth, int count, int n) { return (panelWidth / 24) * (10 - count) + 36 * n; }

// The active slot from the buttons' down states (index 0 is button 1): the first of buttons
// 2..9 that is down, else 1. Button 1 itself is never looked at.
constexpr int CurrPalFromDownStates(const std::array<bool, 9>& down) {
  for (int n = 2; n <= 9; ++n)
    if (down[static_cast<std::size_t>(n - 1)]) return n;
  return 1;
}

}  // namespace swatchcraft
