#pragma once
// The tool-bar pictures and the program icon, drawn by code so that every picture is our own.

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

}  // namespace swatchcraft
