#include "app/icons.h"

#include "app/entry_colour.h"
#include "icon_art/icon_art.h"

#include <QPainter>

namespace swatchcraft {
namespace {

QPixmap Stored(Picture which) {
  const StoredPicture& stored = StoredPictures[static_cast<int>(which)];
  const QImage image(reinterpret_cast<const uchar*>(stored.Pixels), stored.Width, stored.Height, stored.Width * 4,
                     QImage::Format_ARGB32_Premultiplied);
  return QPixmap::fromImage(image);
}

}  // namespace

QPixmap OpenPicture() { return Stored(Picture::Open); }
QPixmap PatchPicture() { return Stored(Picture::Patch); }
QPixmap SavePicture() { return Stored(Picture::Save); }
QPixmap ColourDialogPicture() { return Stored(Picture::ColourDialog); }
QPixmap GradientPicture() { return Stored(Picture::Gradient); }
QPixmap CopyPicture() { return Stored(Picture::Copy); }
QPixmap PastePicture() { return Stored(Picture::Paste); }
QPixmap UndoPicture() { return Stored(Picture::Undo); }
QPixmap RedoPicture() { return Stored(Picture::Redo); }

QIcon ProgramIcon() {
  QIcon icon;
  for (Picture size : {Picture::Icon16, Picture::Icon32, Picture::Icon48}) icon.addPixmap(Stored(size));
  return icon;
}

QIcon SwatchIcon(PaletteEntry colour) {
  QPixmap pixmap(28, 16);
  pixmap.fill(ColourOf(colour));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  painter.end();
  QIcon icon;
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) icon.addPixmap(pixmap, mode);
  return icon;
}

}  // namespace swatchcraft
