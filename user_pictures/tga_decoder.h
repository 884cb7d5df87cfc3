#pragma once
// TGA, decoded here from the bytes held: Qt's reader needs a file of its own and reads no
// run-length coded image, which is what most programs write. Colour-mapped, true-colour and
// grey images, plain and run-length coded (types 1, 2, 3, 9, 10, 11), at the depths PIL,
// ImageMagick and GIMP write. Plain C++.

#include <cstdint>
#include <span>

#include "messages/message.h"

namespace swatchcraft {

struct TgaSize {
  int Width = 0;
  int Height = 0;
};

TgaSize TgaSizeOf(std::span<const std::uint8_t> bytes);

// Writes Width x Height pixels as 0xAARRGGBB, top row first, into `pixels`. Every pixel is
// written or the decode fails: false, with the reason, when the data ends early or a colour
// index lies outside the colour map.
bool DecodeTga(std::span<const std::uint8_t> bytes, std::span<std::uint32_t> pixels, Message& reason);

}  // namespace swatchcraft
