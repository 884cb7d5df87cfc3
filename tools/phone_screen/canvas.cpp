#include "tools/phone_screen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace swatchcraft {

Rgb Mix(Rgb a, Rgb b, double t) {
  auto channel = [t](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
  };
  return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B)};
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
  FillRect(0, 0, width - 1, height - 1, fill);
}

void Canvas::Plot(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
  pixels_[at] = colour.R;
  pixels_[at + 1] = colour.G;
  pixels_[at + 2] = colour.B;
}

Rgb Canvas::At(int x, int y) const {
  const std::size_t at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
  return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
}

void Canvas::FillRect(int left, int top, int right, int bottom, Rgb colour) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) Plot(x, y, colour);
  }
}

void Canvas::FrameRect(int left, int top, int right, int bottom, Rgb colour) {
  for (int x = left; x <= right; ++x) {
    Plot(x, top, colour);
    Plot(x, bottom, colour);
  }
  for (int y = top; y <= bottom; ++y) {
    Plot(left, y, colour);
    Plot(right, y, colour);
  }
}

void Canvas::Line(int x0, int y0, int x1, int y1, Rgb colour) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    Plot(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

// Fills the pixels within halfWidth of the segment. Each pixel is projected onto the line as t,
// and clamping t to the end points gives round ends. A segment of zero length uses t = 0 and
// becomes a disc.
void Canvas::ThickLine(double x0, double y0, double x1, double y1, double halfWidth, Rgb colour) {
  const double lengthSquared = (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
  auto inside = [&](int x, int y) {
    double t = lengthSquared > 0 ? ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double px = x0 + t * (x1 - x0) - x;
    const double py = y0 + t * (y1 - y0) - y;
    return px * px + py * py <= halfWidth * halfWidth;
  };
  const int margin = static_cast<int>(std::ceil(halfWidth));
  FillWhere(static_cast<int>(std::floor(std::min(x0, x1))) - margin,
            static_cast<int>(std::floor(std::min(y0, y1))) - margin,
            static_cast<int>(std::ceil(std::max(x0, x1))) + margin,
            static_cast<int>(std::ceil(std::max(y0, y1))) + margin, inside, colour);
}

void Canvas::FillCircle(double cx, double cy, double radius, Rgb colour) {
  FillEllipse(cx, cy, radius, radius, colour);
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, Rgb colour) {
  auto inside = [&](int x, int y) {
    const double nx = (x - cx) / rx;
    const double ny = (y - cy) / ry;
    return nx * nx + ny * ny <= 1.0;
  };
  FillWhere(static_cast<int>(std::floor(cx - rx)), static_cast<int>(std::floor(cy - ry)),
            static_cast<int>(std::ceil(cx + rx)), static_cast<int>(std::ceil(cy + ry)), inside, colour);
}

void Canvas::FillWhere(int left, int top, int right, int bottom, const std::function<bool(int, int)>& inside,
                       Rgb colour) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (inside(x, y)) Plot(x, y, colour);
    }
  }
}

bool InRoundRect(int x, int y, int left, int top, int right, int bottom, int radius) {
  if (x < left || x > right || y < top || y > bottom) return false;
  // Distance to the nearest corner centre, measured only inside the corner squares.
  const int cx = x < left + radius ? left + radius : (x > right - radius ? right - radius : x);
  // Outside the corner bands the clamped point equals the pixel's own coordinate, so that axis
  // adds no distance. The extra 0.4 below fills out the curve: with radius 5 the pixel 0 across
  // and 3 down from the corner has 25 + 4 = 29, within 29.16 but beyond a plain 25.
  const int cy = y < top + radius ? top + radius : (y > bottom - radius ? bottom - radius : y);
  const double dx = x - cx;
  const double dy = y - cy;
  return dx * dx + dy * dy <= (radius + 0.4) * (radius + 0.4);
}

}  // namespace swatchcraft
