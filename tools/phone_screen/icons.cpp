#include "tools/phone_screen/icons.h"

#include <cmath>
#include <numbers>

namespace swatchcraft {
namespace {

// Pure white, one step from the menu background key, so it never recolours.
constexpr Rgb White{255, 255, 255};
// Pure yellow, one step from the highlight key.
constexpr Rgb Yellow{255, 255, 0};

// Top and Bottom are the ends of the vertical shading. Border outlines the tile and also serves as
// the dark ink of some symbols.
struct TileColours {
  Rgb Top;
  Rgb Bottom;
  Rgb Border;
};

constexpr TileColours TileFor(MenuIcon icon) {
  switch (icon) {
    case MenuIcon::Messages:
      return {{120, 205, 255}, {30, 120, 220}, {16, 70, 140}};
    case MenuIcon::Contacts:
      return {{255, 190, 90}, {230, 120, 20}, {140, 66, 8}};
    case MenuIcon::Calls:
      return {{120, 225, 120}, {30, 160, 60}, {14, 96, 32}};
    case MenuIcon::Camera:
      return {{150, 150, 162}, {70, 70, 82}, {36, 36, 44}};
    case MenuIcon::Gallery:
      return {{255, 140, 170}, {210, 50, 100}, {130, 24, 60}};
    case MenuIcon::Music:
      return {{200, 130, 250}, {130, 50, 190}, {76, 24, 120}};
    case MenuIcon::Settings:
      return {{170, 180, 195}, {95, 105, 122}, {52, 58, 70}};
    case MenuIcon::Games:
      return {{255, 120, 110}, {210, 40, 40}, {124, 18, 18}};
    case MenuIcon::Tools:
      return {{100, 210, 215}, {20, 130, 150}, {8, 74, 86}};
  }
  return {};
}

// Dividing by size - 1 makes the first row exactly Top and the last exactly Bottom, so size must
// be above 1. For Messages, row 14 of 28 has t = 14 / 27 and red 73. Helpers that cut holes call
// this with the default size to match the tile behind them.
Rgb TileRow(const TileColours& colours, int row, int size = MenuIconSize) {
  return Mix(colours.Top, colours.Bottom, double(row) / (size - 1));
}

void DrawTile(Canvas& canvas, const TileColours& colours, int left, int top, int size) {
  const int right = left + size - 1;
  const int bottom = top + size - 1;
  constexpr int radius = 5;
  for (int y = top; y <= bottom; ++y) {
    const Rgb row = TileRow(colours, y - top, size);
    for (int x = left; x <= right; ++x) {
      if (!InRoundRect(x, y, left, top, right, bottom, radius)) continue;
      // A pixel inside the shape is border when one of its four direct neighbours is outside, so
      // the outline follows the rounded corners as well as the straight sides.
      const bool edge = !InRoundRect(x - 1, y, left, top, right, bottom, radius) ||
                        !InRoundRect(x + 1, y, left, top, right, bottom, radius) ||
                        !InRoundRect(x, y - 1, left, top, right, bottom, radius) ||
                        !InRoundRect(x, y + 1, left, top, right, bottom, radius);
      canvas.Plot(x, y, edge ? colours.Border : row);
    }
  }
}

void DrawEnvelope(Canvas& c, int x, int y, Rgb ink) {
  c.FillRect(x + 4, y + 8, x + 23, y + 20, White);
  // The flap ends in two pixels, columns 13 and 14, because a 28-pixel tile has no single middle
  // column. The last two lines are the lower folds.
  c.Line(x + 4, y + 8, x + 13, y + 15, ink);
  c.Line(x + 23, y + 8, x + 14, y + 15, ink);
  c.Line(x + 4, y + 20, x + 10, y + 14, ink);
  c.Line(x + 23, y + 20, x + 17, y + 14, ink);
}

void DrawPerson(Canvas& c, int x, int y) {
  c.FillCircle(x + 13.5, y + 9.5, 4.6, White);
  c.FillWhere(
      x + 3, y + 15, x + 24, y + 22,
      [&](int px, int py) {
        const double nx = (px - (x + 13.5)) / 9.0;
        const double ny = (py - (y + 23.0)) / 7.5;
        return nx * nx + ny * ny <= 1.0;
      },
      White);
}

void DrawHandset(Canvas& c, int x, int y) {
  // A quarter ring for the handle, with the ear and mouth pieces at its ends.
  const double cx = x + 19.5, cy = y + 8.5;
  c.FillWhere(
      x + 3, y + 8, x + 20, y + 25,
      [&](int px, int py) {
        const double d = std::hypot(px - cx, py - cy);
        return px <= cx && py >= cy && d >= 10.5 && d <= 14.5;
      },
      White);
  c.FillWhere(
      x + 4, y + 3, x + 10, y + 9, [&](int px, int py) { return InRoundRect(px, py, x + 5, y + 3, x + 10, y + 9, 2); },
      White);
  c.FillWhere(
      x + 18, y + 18, x + 25, y + 24,
      [&](int px, int py) { return InRoundRect(px, py, x + 19, y + 19, x + 25, y + 24, 2); }, White);
}

void DrawCamera(Canvas& c, int x, int y, Rgb ink) {
  c.FillRect(x + 9, y + 7, x + 14, y + 9, White);
  c.FillWhere(
      x + 4, y + 9, x + 23, y + 22,
      [&](int px, int py) { return InRoundRect(px, py, x + 4, y + 9, x + 23, y + 22, 2); }, White);
  c.FillCircle(x + 13.5, y + 15.5, 5.2, ink);
  c.FillCircle(x + 13.5, y + 15.5, 3.3, Rgb{150, 190, 240});
  c.Plot(x + 12, y + 14, White);
  c.FillRect(x + 19, y + 11, x + 21, y + 12, Rgb{240, 200, 60});
}

void DrawLandscape(Canvas& c, int x, int y) {
  c.FillRect(x + 4, y + 6, x + 23, y + 21, White);
  c.FillRect(x + 6, y + 8, x + 21, y + 19, Rgb{150, 210, 255});
  c.FillCircle(x + 17.5, y + 11.5, 2.2, Rgb{255, 210, 40});
  const Rgb hill{60, 170, 70};
  const Rgb farHill{40, 130, 60};
  c.FillWhere(
      x + 6, y + 12, x + 21, y + 19, [&](int px, int py) { return py - (y + 13) >= std::abs(px - (x + 16)); }, farHill);
  c.FillWhere(
      x + 6, y + 11, x + 21, y + 19, [&](int px, int py) { return py - (y + 12) >= std::abs(px - (x + 10)); }, hill);
}

void DrawNote(Canvas& c, int x, int y) {
  c.FillEllipse(x + 8.5, y + 20.0, 3.2, 2.4, White);
  c.FillEllipse(x + 19.5, y + 18.0, 3.2, 2.4, White);
  c.FillRect(x + 10, y + 8, x + 11, y + 20, White);
  c.FillRect(x + 21, y + 6, x + 22, y + 18, White);
  // The right stem and note head sit two rows higher than the left ones, so the beam slants
  // between the stem tops; 10.5 and 21.5 are the middles of the two-pixel stems.
  c.ThickLine(x + 10.5, y + 8.0, x + 21.5, y + 6.0, 1.6, White);
}

void DrawGear(Canvas& c, int x, int y, const TileColours& tile) {
  const double cx = x + 13.5, cy = y + 13.5;
  c.FillWhere(
      x, y, x + 27, y + 27,
      [&](int px, int py) {
        const double d = std::hypot(px - cx, py - cy);
        double angle = std::atan2(py - cy, px - cx) / std::numbers::pi * 180.0 + 360.0;
        const double offset = std::fmod(angle + 22.5, 45.0) - 22.5;
        return d <= 8.0 || (d <= 11.0 && std::abs(offset) <= 12.5);
      },
      White);
  for (int py = y + 10; py <= y + 17; ++py) {
    for (int px = x + 10; px <= x + 17; ++px) {
      if (std::hypot(px - cx, py - cy) <= 3.2) c.Plot(px, py, TileRow(tile, py - y));
    }
  }
}

void DrawGamepad(Canvas& c, int x, int y, Rgb ink) {
  c.FillWhere(
      x + 3, y + 9, x + 24, y + 20,
      [&](int px, int py) { return InRoundRect(px, py, x + 3, y + 9, x + 24, y + 20, 4); }, White);
  c.FillRect(x + 6, y + 14, x + 11, y + 15, ink);
  c.FillRect(x + 8, y + 12, x + 9, y + 17, ink);
  c.FillCircle(x + 18.0, y + 13.0, 1.5, Rgb{230, 60, 60});
  c.FillCircle(x + 21.0, y + 16.0, 1.5, Rgb{40, 110, 220});
}

void DrawWrench(Canvas& c, int x, int y, const TileColours& tile) {
  c.ThickLine(x + 7.0, y + 21.0, x + 17.0, y + 11.0, 2.0, White);
  c.FillCircle(x + 7.0, y + 21.0, 2.6, White);
  c.FillCircle(x + 18.5, y + 9.5, 5.5, White);
  // The open jaw and the hanging hole show the tile through the head and the handle.
  auto showTile = [&](int px, int py) { c.Plot(px, py, TileRow(tile, py - y)); };
  for (int py = y + 2; py <= y + 12; ++py) {
    for (int px = x + 16; px <= x + 26; ++px) {
      // These are axes turned by 45 degrees, along the jaw and across it. The pixel at (x + 22, y
      // + 6) has along 4 and across 0 and is cut out, while (x + 18, y + 10) has along -4 and
      // stays white.
      const double along = (px - (x + 20.0)) - (py - (y + 8.0));  // towards the top right
      const double across = (px - (x + 20.0)) + (py - (y + 8.0));
      // The white test limits the cut to the wrench itself, so the head must already be drawn. It
      // reads the canvas through At, which does not clip, so this icon has to lie wholly inside
      // the canvas.
      if (along >= 0 && across >= -2.0 && across <= 2.0 && c.At(px, py) == White) showTile(px, py);
    }
  }
  showTile(x + 7, y + 21);
}

}  // namespace

void DrawMenuIcon(Canvas& canvas, MenuIcon icon, int left, int top) {
  const TileColours colours = TileFor(icon);
  DrawTile(canvas, colours, left, top, MenuIconSize);
  const Rgb ink = colours.Border;
  switch (icon) {
    case MenuIcon::Messages:
      DrawEnvelope(canvas, left, top, ink);
      break;
    case MenuIcon::Contacts:
      DrawPerson(canvas, left, top);
      break;
    case MenuIcon::Calls:
      DrawHandset(canvas, left, top);
      break;
    case MenuIcon::Camera:
      DrawCamera(canvas, left, top, ink);
      break;
    case MenuIcon::Gallery:
      DrawLandscape(canvas, left, top);
      break;
    case MenuIcon::Music:
      DrawNote(canvas, left, top);
      break;
    case MenuIcon::Settings:
      DrawGear(canvas, left, top, colours);
      break;
    case MenuIcon::Games:
      DrawGamepad(canvas, left, top, ink);
      break;
    case MenuIcon::Tools:
      DrawWrench(canvas, left, top, colours);
      break;
  }
}

void DrawTitleIcon(Canvas& canvas, int left, int top) {
  DrawTile(canvas, {{130, 90, 215}, {70, 36, 150}, {40, 16, 96}}, left, top, TitleIconSize);
  // Nine small squares: the menu itself, the centre one lit like the selected item.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Squares of 8 pixels at a step of 9 leave gaps of one pixel: they cover 5 to 12, 14 to 21
      // and 23 to 30, with a margin of 5 on both sides of the 36-pixel tile.
      const int x = left + 5 + column * 9;
      const int y = top + 5 + row * 9;
      const bool centre = row == 1 && column == 1;
      canvas.FillRect(x, y, x + 7, y + 7, centre ? White : Yellow);
      // Overwrites the bottom row of the square just filled, except its leftmost pixel, as a
      // shaded lower edge.
      canvas.FillRect(x + 1, y + 7, x + 7, y + 7, centre ? Rgb{200, 200, 220} : Rgb{210, 160, 0});
    }
  }
}

}  // namespace swatchcraft
