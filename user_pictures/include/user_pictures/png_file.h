#pragma once
// A picture as the bytes of a PNG file, the same bytes wherever it is written (the window's
// "Save picture..." and swatchcraft-cli render).

#include <cstdint>
#include <vector>

#include "preview/pixel_buffer.h"

namespace swatchcraft {

std::vector<std::uint8_t> EncodePng(const RgbImage& image);

}  // namespace swatchcraft
