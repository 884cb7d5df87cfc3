// Draws the program icon for the desktop's icon theme: a PNG at each size of ProgramIconSizes
// and a scalable SVG, all from the drawing steps the window's own icon comes from.
//   make_icons OUTPUT_FOLDER NAME
// writes OUTPUT_FOLDER/<N>x<N>/apps/NAME.png and OUTPUT_FOLDER/scalable/apps/NAME.svg.

#include "icon_art/icon_art.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cstdio>

using namespace swatchcraft;

namespace {

// Written whole and renamed into place, so a broken run never leaves half a picture.
bool Store(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray Png(int size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  DrawProgramIcon(size).save(&buffer, "PNG");
  return bytes;
}

QByteArray Svg() {
  constexpr int canvas = 256;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(canvas, canvas));
  svg.setViewBox(QRect(0, 0, canvas, canvas));
  svg.setTitle(QStringLiteral("Swatchcraft"));
  svg.setDescription(QStringLiteral("Nine palette swatches"));
  QPainter painter(&svg);
  PaintProgramIcon(painter, canvas);
  painter.end();
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icons OUTPUT_FOLDER NAME\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int size : ProgramIconSizes) {
    const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder).arg(size).arg(name);
    if (!Store(path, Png(size))) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  const QString path = QStringLiteral("%1/scalable/apps/%2.svg").arg(folder, name);
  if (!Store(path, Svg())) {
    std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
    return 1;
  }
  return 0;
}
