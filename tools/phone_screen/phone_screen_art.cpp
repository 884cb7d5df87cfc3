#include "tools/phone_screen/phone_screen_art.h"

#include <array>
#include <string_view>

#include "tools/phone_screen/canvas.h"
#include "tools/phone_screen/icons.h"
#include "tools/phone_screen/pixel_font.h"

namespace swatchcraft {
namespace {

// The key colours, each painted only on its own element.
constexpr Rgb DownArrowKey{0x38, 0x14, 0x88};
constexpr Rgb UpArrowKey{0x90, 0x78, 0xC8};
constexpr Rgb SeparatorKey{0x60, 0x28, 0xD8};
constexpr Rgb MenuBackgroundKey{0xFE, 0xFF, 0xFF};
constexpr Rgb SoftKeyBarKey{0xD0, 0xB8, 0xFE};
constexpr Rgb HighlightKey{0xFF, 0xFF, 0x01};
// Blue is 49 here and 48 in StatusInk, so the status strip looks the same as the text without
// sharing its key.
constexpr Rgb TextKey{0x00, 0x00, 0x31};

// Near-key colours for the parts that must never recolour.
constexpr Rgb StatusInk{0, 0, 48};
constexpr Rgb GradientTop{244, 238, 255};
// Differs from SoftKeyBarKey only in blue, 255 against 254. The last title row is exactly this
// colour, so making the two equal would put that row under the bar's key.
constexpr Rgb GradientBottom{208, 184, 255};
constexpr Rgb Outline{0, 0, 0};

// The bands must stay contiguous: title rows 0 to 54, separator 55, menu 56 to 199, bar from 200.
// Three menu rows of 48 fill the menu exactly, as 56 + 3 * 48 = 200.
constexpr int TitleBottom = 54;
constexpr int SeparatorRow = 55;
constexpr int MenuTop = 56;
constexpr int MenuRowHeight = 48;
constexpr int SoftKeyTop = 200;

// The three menu columns, inclusive; the centre one is exactly the highlight's width.
constexpr std::array<int, 3> ColumnLeft{0, 59, 117};
constexpr std::array<int, 3> ColumnRight{58, 116, 175};

struct MenuItem {
  MenuIcon Icon;
  std::string_view Label;
};
constexpr std::array<MenuItem, 9> MenuItems{{
    {MenuIcon::Messages, "Messages"},
    {MenuIcon::Contacts, "Contacts"},
    {MenuIcon::Calls, "Calls"},
    {MenuIcon::Camera, "Camera"},
    {MenuIcon::Gallery, "Gallery"},
    {MenuIcon::Music, "Music"},
    {MenuIcon::Settings, "Settings"},
    {MenuIcon::Games, "Games"},
    {MenuIcon::Tools, "Tools"},
}};
constexpr int HighlightedItem = 4;

// Passes each text pixel to Plot, so text running over the edge is clipped like any other drawing.
void Write(Canvas& canvas, std::string_view text, int left, int top, TextStyle style, Rgb colour) {
  DrawText(text, left, top, style, [&](int x, int y) { canvas.Plot(x, y, colour); });
}

void DrawStatusStrip(Canvas& canvas) {
  // Signal strength: five rising bars standing on row 10.
  constexpr std::array<int, 5> barHeights{2, 3, 5, 7, 9};
  for (int bar = 0; bar < 5; ++bar) {
    const int left = 3 + bar * 3;
    canvas.FillRect(left, 11 - barHeights[static_cast<std::size_t>(bar)], left + 1, 10, StatusInk);
  }
  // Packet-data connection: an up and a down arrow.
  canvas.FillRect(22, 4, 22, 10, StatusInk);
  canvas.FillRect(21, 3, 23, 3, StatusInk);
  canvas.Plot(22, 2, StatusInk);
  canvas.FillRect(20, 4, 24, 4, StatusInk);
  canvas.FillRect(27, 2, 27, 8, StatusInk);
  canvas.FillRect(25, 8, 29, 8, StatusInk);
  canvas.FillRect(26, 9, 28, 9, StatusInk);
  canvas.Plot(27, 10, StatusInk);
  // The clock, centred.
  constexpr std::string_view clock = "12:30";
  Write(canvas, clock, (PhoneScreenWidth - TextWidth(clock)) / 2, 3, {}, StatusInk);
  // Battery, three bars charged.
  canvas.FrameRect(148, 2, 167, 10, StatusInk);
  canvas.FillRect(168, 4, 169, 8, StatusInk);
  for (int cell = 0; cell < 3; ++cell) {
    const int left = 150 + cell * 6;
    canvas.FillRect(left, 4, left + 3, 8, StatusInk);
  }
}

void DrawTitleArea(Canvas& canvas) {
  for (int y = 0; y <= TitleBottom; ++y) {
    canvas.FillRect(0, y, PhoneScreenWidth - 1, y, Mix(GradientTop, GradientBottom, double(y) / TitleBottom));
  }
  DrawStatusStrip(canvas);
  DrawTitleIcon(canvas, 8, 15);
  Write(canvas, "Menu", 53, 26, {.Scale = 2}, TextKey);
}

void DrawMenuArea(Canvas& canvas) {
  canvas.FillRect(0, MenuTop, PhoneScreenWidth - 1, SoftKeyTop - 1, MenuBackgroundKey);
  for (int item = 0; item < 9; ++item) {
    const auto column = static_cast<std::size_t>(item % 3);
    const int top = MenuTop + (item / 3) * MenuRowHeight;
    if (item == HighlightedItem) {
      canvas.FillRect(ColumnLeft[column], top, ColumnRight[column], top + MenuRowHeight - 2, HighlightKey);
    }
    const int centre = (ColumnLeft[column] + ColumnRight[column] + 1) / 2;
    DrawMenuIcon(canvas, MenuItems[static_cast<std::size_t>(item)].Icon, centre - MenuIconSize / 2, top + 4);
    const std::string_view label = MenuItems[static_cast<std::size_t>(item)].Label;
    Write(canvas, label, centre - TextWidth(label) / 2, top + 35, {}, TextKey);
  }
}

// A triangle of rows 1, 3, 5 ... 11 pixels wide around column 88, outlined in black.
void DrawArrow(Canvas& canvas, int apexRow, int step, Rgb fill) {
  constexpr int centre = 88;
  constexpr int fillRows = 6;
  canvas.Plot(centre, apexRow, Outline);
  // Starting from the apex, a step of 1 grows the arrow downwards so it points up, and -1 does the
  // reverse. At k = 0 the fill is one pixel wide and at k = 5 it is eleven, each row with an
  // outline pixel at both ends.
  for (int k = 0; k < fillRows; ++k) {
    const int y = apexRow + step * (k + 1);
    canvas.FillRect(centre - k, y, centre + k, y, fill);
    canvas.Plot(centre - k - 1, y, Outline);
    canvas.Plot(centre + k + 1, y, Outline);
  }
  const int baseRow = apexRow + step * (fillRows + 1);
  canvas.FillRect(centre - fillRows, baseRow, centre + fillRows, baseRow, Outline);
}

void DrawSoftKeyBar(Canvas& canvas) {
  canvas.FillRect(0, SoftKeyTop, PhoneScreenWidth - 1, PhoneScreenHeight - 1, SoftKeyBarKey);
  constexpr TextStyle bold{.Bold = true};
  Write(canvas, "Select", 5, 206, bold, TextKey);
  // The width is measured in the same bold style as it is drawn, since plain text is narrower and
  // the word would end too far right.
  Write(canvas, "Back", PhoneScreenWidth - 5 - TextWidth("Back", bold), 206, bold, TextKey);
  // The arrows take rows 200 to 207 and 209 to 216, so row 208 stays free between their bases. A
  // taller arrow would make them collide.
  DrawArrow(canvas, 200, 1, UpArrowKey);
  DrawArrow(canvas, 216, -1, DownArrowKey);
}

}  // namespace

// The four bands together cover every row, so none of the initial fill remains. Returning by value
// copies the pixels before the local canvas that owns them is destroyed.
std::vector<std::uint8_t> DrawPhoneScreen() {
  Canvas canvas(PhoneScreenWidth, PhoneScreenHeight, GradientTop);
  DrawTitleArea(canvas);
  canvas.FillRect(0, SeparatorRow, PhoneScreenWidth - 1, SeparatorRow, SeparatorKey);
  DrawMenuArea(canvas);
  DrawSoftKeyBar(canvas);
  return canvas.Pixels();
}

}  // namespace swatchcraft
