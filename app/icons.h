#pragma once
// The tool-bar pictures, the program icon and the tables' colour swatches, drawn by code so that
// every picture is our own.

#include "model/palette_entry.h"

#include <QIcon>
#include <QPixmap>

namespace swatchcraft {

QPixmap OpenPicture();          // 24 x 24: an opening folder
QPixmap PatchPicture();         // 24 x 24: a palette going into a file
QPixmap SavePicture();          // 24 x 24: a disk with a swatch strip
QPixmap ColourDialogPicture();  // 24 x 24: a painter's palette
QPixmap GradientPicture();      // 16 x 16
QPixmap CopyPicture();          // 16 x 16
QPixmap PastePicture();         // 16 x 16
QPixmap UndoPicture();          // 16 x 16: an arrow turning back
QPixmap RedoPicture();          // 16 x 16: the same, mirrored
QIcon ProgramIcon();            // 32 x 32 and 16 x 16
// 28 x 16: the colour, framed so that one close to a table's background still shows its edge.
// The same picture in every mode: a selected row must not tint the colour it shows.
QIcon SwatchIcon(PaletteEntry colour);

}  // namespace swatchcraft
