#pragma once
// Which slot entry colours a pixel of the phone-screen picture.

#include <optional>

#include "preview/pixel_buffer.h"

namespace swatchcraft {

// The entry whose colour the preview gives pixel (x, y) of `picture` (the built-in picture,
// before recolouring): the index of the first key colour that pixel matches. None for a pixel of
// no key colour or one outside the picture.
std::optional<int> KeyEntryAt(const RgbImage& picture, int x, int y);

}  // namespace swatchcraft
