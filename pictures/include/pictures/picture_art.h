#pragma once
// The drawing of the tool-bar pictures and the program icon. A build step draws them once and
// stores the pixels in the program (see pictures.h), so start-up only copies them.

#include <QImage>

#include <cstdint>

namespace swatchcraft {

enum class Picture { Open, Patch, Save, ColourDialog, Gradient, Copy, Paste, Icon16, Icon32, Icon48, Undo, Redo };
inline constexpr int PictureCount = 12;

// Premultiplied ARGB, drawn afresh.
QImage DrawPicture(Picture which);

// The pixels the build step stored, one row after another, as premultiplied 0xAARRGGBB.
struct StoredPicture {
  int Width;
  int Height;
  const std::uint32_t* Pixels;
};
extern const StoredPicture StoredPictures[PictureCount];

}  // namespace swatchcraft
