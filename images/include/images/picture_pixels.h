#pragma once
// The colours of a picture's opaque pixels, read through the file library's rules (regular files
// only, its size limit) and decoded by Qt's image readers from the bytes read: PNG, JPEG, BMP,
// GIF and every other format the installed plugins offer (WebP and TIFF with Debian's
// qt6-image-formats-plugins). Needs a QCoreApplication (for the plugins), not a display.

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "files/file_io.h"
#include "model/workspace.h"

namespace swatchcraft {

// A picture of more pixels is sampled on a fixed grid so that at most this many are used.
constexpr std::int64_t MostPicturePixels = 16'000'000;
// A pixel counts when its alpha is at least this.
constexpr int OpaqueAlpha = 128;

struct PicturePixels {
  std::vector<PaletteEntry> Colours;  // of each opaque pixel used, not premultiplied; byte 3 0
  int Width = 0;
  int Height = 0;
  int Step = 1;  // every Step-th pixel of every Step-th row is used
};

// The picture's opaque pixels (every pixel, or on the grid). None, with `error` naming the file,
// when it cannot be read or decoded, or has no opaque pixel used.
std::optional<PicturePixels> ReadPicturePixels(const QString& path, FileError& error);
std::optional<PicturePixels> DecodePicturePixels(std::span<const std::uint8_t> bytes, const QString& path,
                                                 FileError& error);

// The picture the bytes hold (the first frame of an animation), decoded under the same rules and
// bounds (and at most `mostPixels` pixels); none, with `error` naming `path`, when it cannot be.
std::optional<QImage> DecodePicture(std::span<const std::uint8_t> bytes, const QString& path, FileError& error,
                                    std::int64_t mostPixels);

// The smallest grid step that leaves at most MostPicturePixels of a width x height picture.
int SampleStep(std::int64_t width, std::int64_t height);

// The formats the readers take, as lower-case file name suffixes ("png", "jpg", ...).
QStringList PictureSuffixes();

}  // namespace swatchcraft
