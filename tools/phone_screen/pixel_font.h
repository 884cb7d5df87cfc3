#pragma once
// A small proportional pixel font drawn by hand: caps and ascenders 7 rows, x-height 5,
// descenders 2 more rows. Every glyph is a bitmap; nothing is smoothed.

#include <functional>
#include <string_view>

namespace swatchcraft {

constexpr int FontRows = 9;  // row 0 = top of capitals, row 6 = baseline, rows 7-8 descenders

struct TextStyle {
  int Scale = 1;      // each font pixel becomes a Scale x Scale block
  bool Bold = false;  // every stroke one font pixel wider to the right
};

// Width in pixels of text drawn with the style (one font pixel between glyphs).
int TextWidth(std::string_view text, TextStyle style = {});

// Calls plot(x, y) for every pixel of the text whose top-left corner is (left, top).
void DrawText(std::string_view text, int left, int top, TextStyle style, const std::function<void(int, int)>& plot);

}  // namespace swatchcraft
