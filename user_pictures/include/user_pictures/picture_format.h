#pragma once
// What a picture file is, told by its bytes alone, before any decoder sees them: one of the
// raster formats that are read, or a drawing or container that is refused, or nothing known.
// And the checks made from a format's own structure before decoding: a JPEG's scans and end, a
// GIF's first image, a BMP's pixel data. Plain C++.

#include <cstdint>
#include <optional>
#include <span>

#include "messages/message.h"

namespace swatchcraft {

enum class PictureFormat { Png, Jpeg, Gif, Bmp, WebP, Tiff, Pnm, Ico, Tga };

struct PictureKind {
  enum class Verdict {
    Raster,     // read: Format says which
    Drawing,    // SVG, SVGZ, PDF, PostScript: drawn, not stored as pixels
    IconSet,    // ICNS: several pictures in one file
    Animation,  // MNG
    Source,     // XPM, XBM: program text
    Unknown,
  };
  Verdict What = Verdict::Unknown;
  PictureFormat Format = PictureFormat::Png;  // when Raster
  const char* Name = "";                      // "PNG", "SVG", ...
};

PictureKind SniffPicture(std::span<const std::uint8_t> bytes);

// The name Qt's image readers know the format by ("png", "jpeg", ...); TGA is ours.
const char* QtFormatName(PictureFormat format);

// The formats read, for messages and help: "PNG, JPEG, GIF, BMP, WebP, TIFF, PBM/PGM/PPM, ICO, TGA".
const char* ReadFormatList();

// The picture's size where its header alone says what the decoder will allocate and Qt's reader
// may not tell it before decoding: a GIF's logical screen. 0 x 0 for the other formats.
struct HeaderSize {
  int Width = 0;
  int Height = 0;
};
HeaderSize AllocatedSize(PictureFormat format, std::span<const std::uint8_t> bytes);

// More scans than this is no photograph (progressive files have about ten): each scan costs a
// pass over the whole picture.
constexpr int MostJpegScans = 64;

// What the structure check found wrong (a reason for PictureCannotRead); none when nothing.
using StructureProblem = std::optional<Message>;

// The checks a format needs before its decoder runs: a JPEG's scans counted from its markers
// and its end marker found; a GIF's first image complete; a BMP's pixel rows all present and,
// run-length coded, every pixel written. The decoders would otherwise run for minutes, or leave
// pixels they never decoded holding whatever the memory held.
StructureProblem CheckPictureStructure(PictureFormat format, std::span<const std::uint8_t> bytes);

}  // namespace swatchcraft
