#include "user_pictures/png_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace swatchcraft {

std::vector<std::uint8_t> EncodePng(const RgbImage& image) {
  // QImage wants its rows 32-bit aligned: each is copied in, not viewed.
  QImage picture(image.Width, image.Height, QImage::Format_RGB888);
  const auto rowBytes = static_cast<std::size_t>(image.Width) * 3;
  for (int y = 0; y < image.Height; ++y)
    std::copy_n(image.Pixels.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes, picture.scanLine(y));
  // QImage takes its resolution from the screen where there is one: a fixed one keeps the window's
  // bytes those of swatchcraft-cli, which has no screen (100 dpi, Qt's value without one).
  picture.setDotsPerMeterX(3937);
  picture.setDotsPerMeterY(3937);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.write(picture);
  return {bytes.begin(), bytes.end()};
}

}  // namespace swatchcraft
