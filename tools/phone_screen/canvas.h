#pragma once
// A tightly packed RGB pixel buffer with the few crisp drawing operations the picture needs.
// Every operation clips to the buffer and sets whole pixels: no blending, no anti-aliasing.

#include <cstdint>
#include <functional>
#include <vector>

namespace swatchcraft {

struct Rgb {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// Channel-wise mix of a (at t = 0) and b (at t = 1), rounded to the nearest step.
Rgb Mix(Rgb a, Rgb b, double t);

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  void Plot(int x, int y, Rgb colour);
  Rgb At(int x, int y) const;

  // Rectangles take inclusive corners.
  void FillRect(int left, int top, int right, int bottom, Rgb colour);
  void FrameRect(int left, int top, int right, int bottom, Rgb colour);
  void Line(int x0, int y0, int x1, int y1, Rgb colour);
  void ThickLine(double x0, double y0, double x1, double y1, double halfWidth, Rgb colour);
  void FillCircle(double cx, double cy, double radius, Rgb colour);
  void FillEllipse(double cx, double cy, double rx, double ry, Rgb colour);
  // Sets every pixel of the inclusive box for which inside(x, y) holds.
  void FillWhere(int left, int top, int right, int bottom, const std::function<bool(int, int)>& inside, Rgb colour);

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

// Whether (x, y) lies in the inclusive box with corners rounded by radius.
bool InRoundRect(int x, int y, int left, int top, int right, int bottom, int radius);

}  // namespace swatchcraft
