#pragma once
// The drawing of the tool-bar pictures and the program icon. A build step draws them once and
// stores the pixels in the program (see app/icons.h), so start-up only copies them.

#include <QImage>

#include <array>
#include <cstdint>

class QPainter;

namespace swatchcraft {

enum class Picture { Open, Patch, Save, ColourDialog, Gradient, Copy, Paste, Icon16, Icon32, Icon48, Undo, Redo };
inline constexpr int PictureCount = 12;

// Premultiplied ARGB, drawn afresh.
QImage DrawPicture(Picture which);

// The program icon, `size` pixels square: the steps paint on any device, so the raster icons
// and the scalable one (a 256-unit canvas) come from the same drawing.
void PaintProgramIcon(QPainter& painter, int size);
QImage DrawProgramIcon(int size);
// The sizes the desktop's icon theme gets as pictures.
inline constexpr std::array<int, 7> ProgramIconSizes = {16, 24, 32, 48, 64, 128, 256};

// The pixels the build step stored, one row after another, as premultiplied 0xAARRGGBB.
struct StoredPicture {
  int Width;
  int Height;
  const std::uint32_t* Pixels;
};
extern const StoredPicture StoredPictures[PictureCount];

}  // namespace swatchcraft
