#pragma once
// The pixel buffer the preview works on.

#include <cstdint>
#include <vector>

namespace swatchcraft {

// Tightly packed R, G, B rows, top-down.
struct RgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;
};

}  // namespace swatchcraft
