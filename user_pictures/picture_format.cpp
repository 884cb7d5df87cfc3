#include "user_pictures/picture_format.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace swatchcraft {
namespace {

using Bytes = std::span<const std::uint8_t>;

bool StartsWith(Bytes bytes, std::string_view magic, std::size_t at = 0) {
  return bytes.size() >= at + magic.size() && std::memcmp(bytes.data() + at, magic.data(), magic.size()) == 0;
}

unsigned U16le(Bytes b, std::size_t at) { return b[at] | unsigned{b[at + 1]} << 8; }
unsigned U16be(Bytes b, std::size_t at) { return unsigned{b[at]} << 8 | b[at + 1]; }
std::uint32_t U32le(Bytes b, std::size_t at) {
  return b[at] | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 | std::uint32_t{b[at + 3]} << 24;
}

bool IsSpace(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The start of a text after a UTF-8 byte order mark and white space, lower-cased, at most `n` bytes.
std::string TextStart(Bytes bytes, std::size_t n) {
  std::size_t at = StartsWith(bytes, "\xEF\xBB\xBF") ? 3 : 0;
  while (at < bytes.size() && IsSpace(bytes[at])) ++at;
  std::string text;
  for (; at < bytes.size() && text.size() < n; ++at)
    text += static_cast<char>(bytes[at] >= 'A' && bytes[at] <= 'Z' ? bytes[at] + ('a' - 'A') : bytes[at]);
  return text;
}

bool LooksLikeSvg(Bytes bytes) {
  const std::string text = TextStart(bytes, 4096);
  if (!(text.starts_with("<?xml") || text.starts_with("<svg") || text.starts_with("<!doctype svg") ||
        text.starts_with("<!--")))
    return false;
  return text.find("<svg") != std::string::npos;
}

// A TGA has no signature: its header must make sense for one of the image types read, and the
// file must be long enough for what the header announces before the pixels.
bool LooksLikeTga(Bytes b) {
  if (b.size() < 18) return false;
  const unsigned idLength = b[0], mapType = b[1], type = b[2];
  const unsigned mapLength = U16le(b, 5), mapDepth = b[7];
  const unsigned width = U16le(b, 12), height = U16le(b, 14), depth = b[16], descriptor = b[17];
  if (mapType > 1 || width == 0 || height == 0 || (descriptor & 0xC0) != 0) return false;
  const unsigned base = type & ~8u;
  if (type != base && type != (base | 8u)) return false;
  if (base == 1) {
    if (mapType != 1 || (depth != 8 && depth != 16) || mapLength == 0) return false;
  } else if (base == 2) {
    if (depth != 15 && depth != 16 && depth != 24 && depth != 32) return false;
  } else if (base == 3) {
    if (depth != 8 && depth != 16) return false;
  } else {
    return false;
  }
  if (mapType == 1 && mapDepth != 15 && mapDepth != 16 && mapDepth != 24 && mapDepth != 32) return false;
  const std::size_t mapBytes = mapType == 1 ? std::size_t{mapLength} * ((mapDepth + 7) / 8) : 0;
  return b.size() > 18 + idLength + mapBytes;
}

PictureKind Raster(PictureFormat format, const char* name) { return {PictureKind::Verdict::Raster, format, name}; }
PictureKind Refused(PictureKind::Verdict what, const char* name) { return {what, PictureFormat::Png, name}; }

// JPEG: markers from the start; the entropy-coded data after each SOS runs to the next marker
// that is neither a stuffed 0xFF00 nor a restart marker.
StructureProblem CheckJpeg(Bytes b) {
  std::size_t at = 2;  // after SOI
  int scans = 0;
  while (true) {
    while (at < b.size() && b[at] != 0xFF) ++at;  // bytes between segments: skipped, as decoders do
    while (at < b.size() && b[at] == 0xFF) ++at;  // fill bytes
    if (at >= b.size()) return Say(MessageId::PictureEndsEarly, "JPEG");
    const std::uint8_t marker = b[at++];
    if (marker == 0xD9) break;  // EOI
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (at + 2 > b.size()) return Say(MessageId::PictureEndsEarly, "JPEG");
    const std::size_t length = U16be(b, at);
    if (length < 2) return Say(MessageId::PictureDamaged, "JPEG");
    at += length;
    if (marker != 0xDA) continue;
    if (++scans > MostJpegScans) return Say(MessageId::PictureTooManyScans, MostJpegScans);
    while (at + 1 < b.size() && !(b[at] == 0xFF && b[at + 1] != 0x00 && !(b[at + 1] >= 0xD0 && b[at + 1] <= 0xD7)))
      ++at;
  }
  if (scans == 0) return Say(MessageId::PictureHoldsNoImage, "JPEG");
  return {};
}

// GIF: the blocks up to the first image's last data block; an image cut short leaves pixels
// the decoder never wrote.
StructureProblem CheckGif(Bytes b) {
  const Message cut = Say(MessageId::PictureEndsEarly, "GIF");
  if (b.size() < 13) return cut;
  std::size_t at = 13;
  if (b[10] & 0x80) at += std::size_t{3} << ((b[10] & 7) + 1);
  auto skipSubBlocks = [&]() {
    while (at < b.size()) {
      const std::size_t n = b[at++];
      if (n == 0) return true;
      at += n;
    }
    return false;
  };
  while (at < b.size()) {
    const std::uint8_t block = b[at++];
    if (block == 0x3B) return Say(MessageId::PictureHoldsNoImage, "GIF");
    if (block == 0x21) {
      if (++at > b.size() || !skipSubBlocks()) return cut;
    } else if (block == 0x2C) {
      if (at + 9 > b.size()) return cut;
      const std::uint8_t flags = b[at + 8];
      at += 9;
      if (flags & 0x80) at += std::size_t{3} << ((flags & 7) + 1);
      if (++at > b.size() || !skipSubBlocks()) return cut;  // the LZW code size, then the data
      return {};
    } else {
      return Say(MessageId::PictureDamaged, "GIF");
    }
  }
  return cut;
}

// BMP: the rows must all be in the file; run-length coded pixel data must write every pixel
// (no end of line or of the picture before its last pixel, no jump over pixels).
StructureProblem CheckBmp(Bytes b) {
  const Message cut = Say(MessageId::PictureEndsEarly, "BMP");
  if (b.size() < 26) return cut;
  const std::uint32_t offset = U32le(b, 10);
  const std::uint32_t header = U32le(b, 14);
  std::int64_t width = 0, height = 0;
  unsigned depth = 0;
  std::uint32_t compression = 0;
  if (header == 12) {
    width = U16le(b, 18);
    height = U16le(b, 20);
    depth = U16le(b, 24);
  } else if (header >= 40 && b.size() >= 54) {
    width = static_cast<std::int32_t>(U32le(b, 18));
    height = static_cast<std::int32_t>(U32le(b, 22));
    depth = U16le(b, 28);
    compression = U32le(b, 30);
  } else {
    return Say(MessageId::PictureDamaged, "BMP");
  }
  if (width <= 0 || height == 0) return Say(MessageId::PictureDamaged, "BMP");
  if (height < 0) height = -height;
  if (offset < 14 + header || offset > b.size()) return cut;
  if (compression == 1 || compression == 2) {
    // RLE8 (1) and RLE4 (2): follow the runs as the decoder does, counting the pixels written.
    const bool four = compression == 2;
    std::size_t at = offset;
    std::int64_t x = 0, y = 0;
    const Message skips = Say(MessageId::PictureSkipsPixels, "BMP");
    while (true) {
      if (at + 2 > b.size()) return y == height ? StructureProblem{} : StructureProblem{cut};
      const unsigned n = b[at], v = b[at + 1];
      at += 2;
      if (n > 0) {
        if (y >= height) return Say(MessageId::PictureDamaged, "BMP");
        x = std::min<std::int64_t>(x + n, width);
      } else if (v == 0) {  // end of line
        if (x < width) return skips;
        x = 0;
        ++y;
      } else if (v == 1) {  // end of the picture
        if (y < height && !(y == height - 1 && x == width)) return skips;
        return {};
      } else if (v == 2) {  // a jump over pixels
        if (at + 2 > b.size()) return cut;
        if (b[at] != 0 || b[at + 1] != 0) return skips;
        at += 2;
      } else {  // v pixels given one by one, padded to two bytes
        if (y >= height) return Say(MessageId::PictureDamaged, "BMP");
        const std::size_t bytes = four ? (v + 1) / 2 : v;
        at += bytes + (bytes & 1);
        if (at > b.size()) return cut;
        x = std::min<std::int64_t>(x + v, width);
      }
    }
  }
  if (compression != 0 && compression != 3 && compression != 6) return Say(MessageId::PictureCompressionNotRead, "BMP");
  if (depth == 0 || depth > 32) return Say(MessageId::PictureDamaged, "BMP");
  const std::int64_t stride = (width * depth + 31) / 32 * 4;
  // Rows that fit in what follows the offset (divided, as width x height may not fit 64 bits).
  if ((static_cast<std::int64_t>(b.size()) - offset) / stride < height) return cut;
  return {};
}

}  // namespace

PictureKind SniffPicture(Bytes b) {
  using V = PictureKind::Verdict;
  if (StartsWith(b, "\x89PNG\r\n\x1A\n")) return Raster(PictureFormat::Png, "PNG");
  if (StartsWith(b, "\x8AMNG\r\n\x1A\n")) return Refused(V::Animation, "MNG");
  if (StartsWith(b, "\xFF\xD8\xFF")) return Raster(PictureFormat::Jpeg, "JPEG");
  if (StartsWith(b, "GIF87a") || StartsWith(b, "GIF89a")) return Raster(PictureFormat::Gif, "GIF");
  if (StartsWith(b, "BM") && b.size() >= 26) return Raster(PictureFormat::Bmp, "BMP");
  if (StartsWith(b, "RIFF") && StartsWith(b, "WEBP", 8)) return Raster(PictureFormat::WebP, "WebP");
  if (StartsWith(b, std::string_view("II*\0", 4)) || StartsWith(b, std::string_view("MM\0*", 4)) ||
      StartsWith(b, std::string_view("II+\0", 4)) || StartsWith(b, std::string_view("MM\0+", 4)))
    return Raster(PictureFormat::Tiff, "TIFF");
  if (b.size() >= 3 && b[0] == 'P' && b[1] >= '1' && b[1] <= '6' && IsSpace(b[2]))
    return Raster(PictureFormat::Pnm, b[1] == '1' || b[1] == '4' ? "PBM" : b[1] == '2' || b[1] == '5' ? "PGM" : "PPM");
  if (StartsWith(b, std::string_view("\0\0\1\0", 4)) && b.size() >= 6 && U16le(b, 4) > 0)
    return Raster(PictureFormat::Ico, "ICO");
  if (StartsWith(b, "icns")) return Refused(V::IconSet, "ICNS");
  if (StartsWith(b, "\x1F\x8B")) return Refused(V::Drawing, "SVGZ");  // the only compressed kind Qt would draw
  if (StartsWith(b, "%PDF")) return Refused(V::Drawing, "PDF");
  if (StartsWith(b, "%!PS") || StartsWith(b, "\xC5\xD0\xD3\xC6")) return Refused(V::Drawing, "PostScript");
  if (LooksLikeSvg(b)) return Refused(V::Drawing, "SVG");
  const std::string text = TextStart(b, 64);
  if (text.starts_with("/* xpm */") || text.starts_with("! xpm2")) return Refused(V::Source, "XPM");
  if (text.starts_with("#define")) return Refused(V::Source, "XBM");
  if (LooksLikeTga(b)) return Raster(PictureFormat::Tga, "TGA");
  return {};
}

const char* QtFormatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return "png";
    case PictureFormat::Jpeg:
      return "jpeg";
    case PictureFormat::Gif:
      return "gif";
    case PictureFormat::Bmp:
      return "bmp";
    case PictureFormat::WebP:
      return "webp";
    case PictureFormat::Tiff:
      return "tiff";
    case PictureFormat::Pnm:
      return "ppm";
    case PictureFormat::Ico:
      return "ico";
    case PictureFormat::Tga:
      return "tga";
  }
  return "";
}

HeaderSize AllocatedSize(PictureFormat format, Bytes bytes) {
  if (format == PictureFormat::Gif && bytes.size() >= 10)
    return {static_cast<int>(U16le(bytes, 6)), static_cast<int>(U16le(bytes, 8))};
  return {};
}

const char* ReadFormatList() { return "PNG, JPEG, GIF, BMP, WebP, TIFF, PBM/PGM/PPM, ICO, TGA"; }

StructureProblem CheckPictureStructure(PictureFormat format, Bytes bytes) {
  switch (format) {
    case PictureFormat::Jpeg:
      return CheckJpeg(bytes);
    case PictureFormat::Gif:
      return CheckGif(bytes);
    case PictureFormat::Bmp:
      return CheckBmp(bytes);
    default:
      return {};
  }
}

}  // namespace swatchcraft
