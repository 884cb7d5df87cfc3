#pragma once
// A palette from a picture for the shell: import --from-image and dump --from-image.

#include <optional>
#include <string>
#include <vector>

#include "user_pictures/picture_pixels.h"
#include "model/workspace.h"

namespace swatchcraft::cli {

// At most `count` colours of the picture at `path` (all of its distinct colours when it has no
// more), dark to light, byte 3 0. None, after saying why on standard error, when it cannot be
// read or has no opaque pixel.
std::optional<std::vector<PaletteEntry>> PictureColoursOf(const std::string& path, int count);

// The opaque pixels of the picture at `path`, read as import --from-image reads it. None, after
// saying why on standard error, when it cannot be read or has no opaque pixel.
std::optional<PicturePixels> PicturePixelsOf(const std::string& path);

// Puts `colours` into `slot` from entry `at`; entries past them keep their values.
void PutPictureColours(const std::vector<PaletteEntry>& colours, int at, Palette& slot);

// dump --from-image: "II RRGGBB 00" lines (the entry each would be from 00), or "#RRGGBB" lines.
std::string PictureColourLines(const std::vector<PaletteEntry>& colours, bool hex);

}  // namespace swatchcraft::cli
