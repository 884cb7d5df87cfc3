#include "preview/key_pixels.h"

#include <algorithm>
#include <cstddef>

#include "preview/recolour.h"
#include "preview/roles.h"

namespace swatchcraft {

// Every key entry is named wherever the window points at it.
static_assert(std::ranges::all_of(KeyColours, [](const KeyColour& key) { return RoleName(key.Index).has_value(); }));

std::optional<int> KeyEntryAt(const RgbImage& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.Width || y >= picture.Height) return std::nullopt;
  const auto at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width) + static_cast<std::size_t>(x)) * 3;
  if (at + 3 > picture.Pixels.size()) return std::nullopt;
  const std::uint8_t* pixel = &picture.Pixels[at];
  for (const KeyColour& key : KeyColours) {
    const auto bytes = ColourToBytes(key.Colour);
    if (pixel[0] == bytes[0] && pixel[1] == bytes[1] && pixel[2] == bytes[2]) return key.Index;
  }
  return std::nullopt;
}

}  // namespace swatchcraft
