#pragma once
// The colours of a picture's opaque pixels, every one of them, read through the file library's
// rules (regular files only, its size limit). Only raster formats are read, told by content:
// PNG, JPEG, GIF (its first frame), BMP, WebP, TIFF, PBM/PGM/PPM, ICO and TGA; drawings and
// containers (SVG, SVGZ, PDF, MNG, ICNS, XPM, XBM) are refused before any decoding, so no
// decoder ever opens another file. Qt's image readers decode from the bytes read, each held to
// its own format (TGA is decoded here); work is bounded by the pixel and memory limits below and
// by the JPEG scan check. A picture whose data ends early or skips pixels is refused: no colour
// comes from memory no decoder wrote. Needs a QCoreApplication (for the plugins), not a display.
// Safe to call from any thread.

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

// At most this many pixels (16384 x 16384) ...
constexpr std::int64_t MostPicturePixels = std::int64_t{1} << 28;
// ... taking at most this many bytes decoded (Qt's allocation limit is set to it): 4 bytes for
// each of MostPicturePixels, so a picture of 16-bit samples may have half as many.
constexpr int MostDecodedMiB = 1024;
// A pixel counts when its alpha is at least this.
constexpr int OpaqueAlpha = 128;

struct PicturePixels {
  std::span<const PaletteEntry> Colours;  // of every opaque pixel, row by row, not premultiplied; byte 3 0
  int Width = 0;
  int Height = 0;
  QImage Storage;  // holds Colours' bytes (the decoded picture's own buffer, reused)
};

// The picture's opaque pixels. None, with `error` naming the file and the cause, when it is not
// a picture that is read, cannot be decoded, or has no opaque pixel.
std::optional<PicturePixels> ReadPicturePixels(const QString& path, FileError& error);
std::optional<PicturePixels> DecodePicturePixels(std::span<const std::uint8_t> bytes, const QString& path,
                                                 FileError& error);

// The picture the bytes hold (the first frame of an animation), decoded as it is stored, under
// the same rules and bounds (and at most `mostPixels` pixels); none, with `error` naming `path`,
// when it cannot be.
std::optional<QImage> DecodePicture(std::span<const std::uint8_t> bytes, const QString& path, FileError& error,
                                    std::int64_t mostPixels = MostPicturePixels);

// The suffixes of the formats read ("bmp", "gif", "ico", "jpeg", "jpg", ...), for a file dialog.
QStringList PictureSuffixes();
// The formats read, for messages and help: "PNG, JPEG, GIF, BMP, WebP, TIFF, PBM/PGM/PPM, ICO, TGA".
QString PictureFormatList();

}  // namespace swatchcraft
