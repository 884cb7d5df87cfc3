#include "images/picture_pixels.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace swatchcraft {
namespace {

// Qt's readers refuse to allocate more than their limit (256 MiB by default). A picture sampled
// down to 16 million pixels may be far larger; up to 256 million 32-bit pixels are decoded.
constexpr int DecodeLimitMiB = 1024;
constexpr std::int64_t MostDecodedPixels = std::int64_t{DecodeLimitMiB} * 1024 * 1024 / 4;

FileError Refusal(MessageId action, const QString& path, Message reason) {
  FileError error;
  error.Action = action;
  error.Path = path;
  error.Reason = std::move(reason);
  return error;
}

PaletteEntry FromArgb(QRgb pixel) { return EntryOf(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

}  // namespace

int SampleStep(std::int64_t width, std::int64_t height) {
  int step = 1;
  while (((width + step - 1) / step) * ((height + step - 1) / step) > MostPicturePixels) ++step;
  return step;
}

QStringList PictureSuffixes() {
  QStringList suffixes;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    suffixes << QString::fromLatin1(format).toLower();
  suffixes.removeDuplicates();
  suffixes.sort();
  return suffixes;
}

std::optional<PicturePixels> ReadPicturePixels(const QString& path, FileError& error) {
  const auto content = ReadWholeFile(path, error);
  if (!content) return std::nullopt;
  return DecodePicturePixels(content->Bytes, path, error);
}

std::optional<QImage> DecodePicture(std::span<const std::uint8_t> bytes, const QString& path, FileError& error,
                                    std::int64_t mostPixels) {
  mostPixels = std::min(mostPixels, MostDecodedPixels);
  constexpr MessageId cannotRead = MessageId::PictureCannotRead;
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  // Told by the content alone, as a file's name may say anything.
  QImageReader reader(&buffer);
  if (!reader.canRead()) {
    error = Refusal(cannotRead, path,
                    Say(MessageId::PictureUnknownFormat, PictureSuffixes().join(QStringLiteral(", ")).toStdString()));
    return std::nullopt;
  }
  const QSize size = reader.size();
  if (size.isValid() && std::int64_t{size.width()} * size.height() > mostPixels) {
    error =
        Refusal(cannotRead, path, Say(MessageId::PictureTooLarge, size.width(), size.height(), mostPixels / 1'000'000));
    return std::nullopt;
  }
  QImageReader::setAllocationLimit(DecodeLimitMiB);
  QImage image = reader.read();  // the first frame of an animation
  if (image.isNull()) {
    error = Refusal(cannotRead, path, Say(MessageId::AsIs, reader.errorString().toStdString()));
    return std::nullopt;
  }
  return image;
}

std::optional<PicturePixels> DecodePicturePixels(std::span<const std::uint8_t> bytes, const QString& path,
                                                 FileError& error) {
  std::optional<QImage> decoded = DecodePicture(bytes, path, error, MostDecodedPixels);
  if (!decoded) return std::nullopt;
  const QImage& image = *decoded;

  PicturePixels pixels;
  pixels.Width = image.width();
  pixels.Height = image.height();
  pixels.Step = SampleStep(pixels.Width, pixels.Height);
  const int step = pixels.Step;
  const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
  const bool alpha = image.hasAlphaChannel();
  pixels.Colours.reserve(static_cast<std::size_t>(((pixels.Width + step - 1) / step)) *
                         static_cast<std::size_t>((pixels.Height + step - 1) / step));
  for (int y = 0; y < pixels.Height; y += step) {
    // Other layouts (indexed, grey, 16-bit, premultiplied) one row at a time, into plain ARGB.
    QImage converted;
    const QRgb* row = nullptr;
    if (direct) {
      row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    } else {
      converted = image.copy(0, y, pixels.Width, 1).convertToFormat(QImage::Format_ARGB32);
      row = reinterpret_cast<const QRgb*>(converted.constScanLine(0));
    }
    for (int x = 0; x < pixels.Width; x += step) {
      const QRgb pixel = row[x];
      if (alpha && qAlpha(pixel) < OpaqueAlpha) continue;
      pixels.Colours.push_back(FromArgb(pixel));
    }
  }
  if (pixels.Colours.empty()) {
    error = Refusal(MessageId::PictureNoColours, path,
                    step == 1 ? Say(MessageId::PictureNoOpaquePixel, OpaqueAlpha)
                              : Say(MessageId::PictureNoOpaqueSample, step, OpaqueAlpha));
    return std::nullopt;
  }
  return pixels;
}

}  // namespace swatchcraft
