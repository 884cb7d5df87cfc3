#include "icon_art/icon_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace swatchcraft {
namespace {

QImage Blank(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

const QColor Ink(40, 36, 56);
const QColor Violet(112, 72, 200);
const QColor Sky(64, 160, 232);
const QColor Leaf(72, 176, 96);
const QColor Ember(232, 96, 56);
const QColor Sun(248, 200, 64);

void Swatches(QPainter& p, QRectF area, int count) {
  const QColor colours[] = {Violet, Sky, Leaf, Sun, Ember};
  const qreal w = area.width() / count;
  for (int i = 0; i < count; ++i) p.fillRect(QRectF(area.left() + i * w, area.top(), w, area.height()), colours[i % 5]);
}

void Sheet(QPainter& p, QRectF r) {
  QPainterPath path;
  path.moveTo(r.topLeft());
  path.lineTo(r.right() - 3, r.top());
  path.lineTo(r.right(), r.top() + 3);
  path.lineTo(r.bottomRight());
  path.lineTo(r.bottomLeft());
  path.closeSubpath();
  p.setPen(QPen(Ink, 1));
  p.setBrush(QColor(250, 250, 252));
  p.drawPath(path);
}

QImage DrawOpenPicture() {
  QImage image = Blank(24);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Ink, 1));
  p.setBrush(QColor(214, 160, 64));
  p.drawRoundedRect(QRectF(2.5, 5.5, 17, 14), 1.5, 1.5);
  p.setBrush(QColor(250, 250, 252));
  p.drawRect(QRectF(5.5, 3.5, 12, 10));
  Swatches(p, QRectF(7, 6, 9, 3), 3);
  QPainterPath flap;
  flap.moveTo(2.5, 19.5);
  flap.lineTo(6.5, 10.5);
  flap.lineTo(22.5, 10.5);
  flap.lineTo(18.5, 19.5);
  flap.closeSubpath();
  p.setBrush(QColor(246, 196, 92));
  p.drawPath(flap);
  return image;
}

QImage DrawPatchPicture() {
  QImage image = Blank(24);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Sheet(p, QRectF(8.5, 2.5, 13, 19));
  p.setPen(Qt::NoPen);
  Swatches(p, QRectF(10.5, 13.5, 10, 5), 3);
  p.setPen(QPen(Ink, 1));
  for (int y = 6; y <= 10; y += 2) p.drawLine(QPointF(10.5, y + 0.5), QPointF(19.5, y + 0.5));
  // An arrow pushing the palette into the file.
  p.setPen(QPen(Violet, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(1.5, 16), QPointF(9, 16));
  p.drawPolyline(QPolygonF({QPointF(6, 12.5), QPointF(9.5, 16), QPointF(6, 19.5)}));
  return image;
}

QImage DrawSavePicture() {
  QImage image = Blank(24);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Ink, 1));
  p.setBrush(QColor(72, 88, 140));
  p.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 2, 2);
  p.setBrush(QColor(236, 238, 244));
  p.drawRect(QRectF(6.5, 2.5, 11, 7));
  p.fillRect(QRectF(13.5, 3.5, 2.5, 5), QColor(72, 88, 140));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 252));
  p.drawRect(QRectF(5, 12, 14, 8));
  Swatches(p, QRectF(6, 14, 12, 4), 4);
  return image;
}

QImage DrawColourDialogPicture() {
  QImage image = Blank(24);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath board;
  board.addEllipse(QRectF(2, 3, 20, 17));
  QPainterPath hole;
  hole.addEllipse(QRectF(13, 12, 5, 4.5));
  p.setPen(QPen(Ink, 1));
  p.setBrush(QColor(226, 186, 132));
  p.drawPath(board.subtracted(hole));
  const QColor blobs[] = {Ember, Sun, Leaf, Sky, Violet};
  const QPointF places[] = {{7, 8}, {11.5, 6.5}, {16.5, 7.5}, {6, 13}, {9, 17}};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    p.setBrush(blobs[i]);
    p.drawEllipse(places[i], 2.2, 2.2);
  }
  return image;
}

QImage DrawGradientPicture() {
  QImage image = Blank(16);
  QPainter p(&image);
  QLinearGradient ramp(1, 0, 15, 0);
  ramp.setColorAt(0, Violet);
  ramp.setColorAt(0.5, Sky);
  ramp.setColorAt(1, Sun);
  p.fillRect(QRect(1, 3, 14, 10), ramp);
  p.setPen(Ink);
  p.drawRect(QRect(1, 3, 13, 9));
  return image;
}

QImage DrawCopyPicture() {
  QImage image = Blank(16);
  QPainter p(&image);
  Sheet(p, QRectF(1.5, 1.5, 8, 10));
  Sheet(p, QRectF(6.5, 4.5, 8, 10));
  p.fillRect(QRectF(8, 8, 5, 2), Violet);
  p.fillRect(QRectF(8, 11, 5, 2), Sky);
  return image;
}

QImage DrawPastePicture() {
  QImage image = Blank(16);
  QPainter p(&image);
  p.setPen(Ink);
  p.setBrush(QColor(196, 140, 72));
  p.drawRect(QRect(2, 2, 10, 12));
  p.setBrush(QColor(220, 220, 228));
  p.drawRect(QRect(5, 1, 4, 2));
  Sheet(p, QRectF(6.5, 5.5, 8, 9));
  p.fillRect(QRectF(8, 8, 5, 2), Leaf);
  p.fillRect(QRectF(8, 11, 5, 2), Ember);
  return image;
}

// A curved arrow over three swatches: the arrow turns back to the left for undo, and is the
// same picture mirrored for redo.
QImage DrawStepPicture(bool back) {
  QImage image = Blank(16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  Swatches(p, QRectF(3, 12, 10, 3), 3);
  if (!back) p.setTransform(QTransform(-1, 0, 0, 1, 16, 0));
  QPainterPath bend;
  bend.moveTo(4.5, 6.5);
  bend.lineTo(9.5, 6.5);
  bend.cubicTo(15, 6.5, 15, 10.5, 11.5, 10.5);
  p.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bend);
  p.setPen(QPen(Ink, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Ink);
  p.drawPolygon(QPolygonF({QPointF(1, 6.5), QPointF(5.5, 2.5), QPointF(5.5, 10.5)}));
  return image;
}

}  // namespace

void PaintProgramIcon(QPainter& p, int size) {
  const QColor colours[] = {Violet,
                            Sky,
                            Leaf,
                            Sun,
                            Ember,
                            QColor(56, 20, 136),
                            QColor(144, 120, 200),
                            QColor(208, 184, 254),
                            QColor(96, 40, 216)};
  // Whole-pixel cells keep the small sizes sharp; the gap grows with the size so that the large
  // ones still read as separate swatches.
  const int cell = size / 3;
  const int gap = size >= 32 ? size / 32 : 0;
  const int pad = (size - cell * 3 + gap) / 2;
  for (int i = 0; i < 9; ++i)
    p.fillRect(pad + (i % 3) * cell, pad + (i / 3) * cell, cell - gap, cell - gap, colours[i]);
}

QImage DrawProgramIcon(int size) {
  QImage image = Blank(size);
  QPainter p(&image);
  PaintProgramIcon(p, size);
  return image;
}

QImage DrawPicture(Picture which) {
  switch (which) {
    case Picture::Open:
      return DrawOpenPicture();
    case Picture::Patch:
      return DrawPatchPicture();
    case Picture::Save:
      return DrawSavePicture();
    case Picture::ColourDialog:
      return DrawColourDialogPicture();
    case Picture::Gradient:
      return DrawGradientPicture();
    case Picture::Copy:
      return DrawCopyPicture();
    case Picture::Paste:
      return DrawPastePicture();
    case Picture::Icon16:
      return DrawProgramIcon(16);
    case Picture::Icon32:
      return DrawProgramIcon(32);
    case Picture::Icon48:
      return DrawProgramIcon(48);
    case Picture::Undo:
      return DrawStepPicture(true);
    case Picture::Redo:
      return DrawStepPicture(false);
  }
  return {};
}

}  // namespace swatchcraft
