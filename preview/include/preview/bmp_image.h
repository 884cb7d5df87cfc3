#pragma once
// Reading the built-in picture's file format: an uncompressed 24-bit Windows bitmap.
// Kept instead of QImage's BMP reader because it still pays: loading the picture through QImage
// costs start-up (exec to first paint, bench/RESULTS.md) 8.6 % more instructions, about 1.3 ms.

#include "preview/pixel_buffer.h"

#include <cstdint>
#include <optional>
#include <span>

namespace swatchcraft {

// The pixels of an uncompressed 24-bit BMP (rows stored bottom-up, or top-down when the height
// is negative), as top-down R, G, B rows. None for any other or a damaged file.
std::optional<RgbImage> DecodeBmp24(std::span<const std::uint8_t> bytes);

}  // namespace swatchcraft
