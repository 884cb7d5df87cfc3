#pragma once
// Pictures made to attack a picture reader, and small honest ones of the formats without a Qt
// writer, all built by code at test time: drawings that pull in other files or themselves, a
// compression bomb, JPEGs that repeat a scan, a GIF whose screen is huge, BMPs whose data ends
// early or skips pixels, an Apple icon set, TGAs laid out as PIL and ImageMagick write them.
// For the tests and the fuzz seeds (Qt Gui, for the JPEG writer).

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <cstdint>

namespace swatchcraft::hostile {

inline QByteArray Le16(unsigned v) {
  QByteArray b;
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>((v >> 8) & 0xFF);
  return b;
}
inline QByteArray Le32(std::uint32_t v) {
  QByteArray b;
  for (int k = 0; k < 4; ++k) b += static_cast<char>((v >> (8 * k)) & 0xFF);
  return b;
}
inline QByteArray Be32(std::uint32_t v) {
  QByteArray b;
  for (int k = 3; k >= 0; --k) b += static_cast<char>((v >> (8 * k)) & 0xFF);
  return b;
}

inline std::uint32_t Crc32(const QByteArray& data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : data) {
    crc ^= static_cast<std::uint8_t>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// An SVG whose <image> names `href` (itself, a FIFO, another picture).
inline QByteArray SvgReferring(const QString& href) {
  return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(width="10" height="10"><image xlink:href=")") +
         href.toUtf8() + R"(" width="10" height="10"/></svg>)";
}
inline QByteArray SvgWithText() {
  return R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
         R"(<text x="2" y="15">Hi</text></svg>)";
}

// A gzip file (SVGZ) of a 10 x 10 drawing padded with `megabytes` MB of comment.
inline QByteArray SvgzBomb(int megabytes) {
  QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><!--)";
  svg += QByteArray(megabytes * 1'000'000, ' ');
  svg += R"(--><rect width="10" height="10" fill="red"/></svg>)";
  const QByteArray zlib = qCompress(svg, 9);  // 4 bytes of length, the zlib header, deflate, Adler-32
  QByteArray gz("\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\x03", 10);
  gz += zlib.mid(6, zlib.size() - 10);
  gz += Le32(Crc32(svg));
  gz += Le32(static_cast<std::uint32_t>(svg.size()));
  return gz;
}

inline QImage Gradient(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + y) % 256));
  return image;
}

// A progressive JPEG whose smallest scan (with the tables before the next one) comes `repeats`
// times more: every copy costs the decoder a pass over the whole picture.
inline QByteArray ScanStormJpeg(int repeats, int side = 64) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(true);
  writer.write(Gradient(side, side));
  const qsizetype eoi = jpeg.lastIndexOf("\xFF\xD9");
  QByteArray scan;
  for (qsizetype at = jpeg.indexOf("\xFF\xDA"); at >= 0 && at < eoi;) {
    const qsizetype next = jpeg.indexOf("\xFF\xDA", at + 2);
    const QByteArray one = jpeg.mid(at, (next < 0 ? eoi : next) - at);
    if (scan.isEmpty() || one.size() < scan.size()) scan = one;
    at = next;
  }
  QByteArray storm = jpeg.left(eoi);
  for (int k = 0; k < repeats; ++k) storm += scan;
  storm += "\xFF\xD9";
  return storm;
}

// A GIF of one pixel on a 65535 x 65535 screen.
inline QByteArray HugeScreenGif() {
  QByteArray gif("GIF89a", 6);
  gif += Le16(65535) + Le16(65535) + QByteArray("\x80\x00\x00", 3);  // a 2-entry global table
  gif += QByteArray("\xFF\x00\x00\x00\x00\xFF", 6);
  gif += QByteArray("\x2C", 1) + Le16(0) + Le16(0) + Le16(1) + Le16(1) + QByteArray("\x00", 1);
  gif += QByteArray("\x02\x02\x44\x01\x00\x3B", 6);  // code size 2: clear, 0, end
  return gif;
}

// A BMP file header and a 40-byte info header; `data` follows the palette.
inline QByteArray Bmp(int width, int height, int depth, int compression, const QByteArray& palette,
                      const QByteArray& data) {
  const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(palette.size());
  QByteArray b("BM", 2);
  b += Le32(offset + static_cast<std::uint32_t>(data.size())) + Le32(0) + Le32(offset);
  b += Le32(40) + Le32(static_cast<std::uint32_t>(width)) + Le32(static_cast<std::uint32_t>(height)) + Le16(1) +
       Le16(static_cast<unsigned>(depth));
  b += Le32(static_cast<std::uint32_t>(compression)) + Le32(static_cast<std::uint32_t>(data.size())) + Le32(2835) +
       Le32(2835);
  b += Le32(static_cast<std::uint32_t>(palette.size() / 4)) + Le32(0);
  return b + palette + data;
}

// A 24-bit 16 x 16 BMP whose file ends after `rows` of its rows.
inline QByteArray TruncatedBmp(int rows) {
  QByteArray data;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < 16; ++x) {
      data += static_cast<char>(x * 16);
      data += static_cast<char>(y * 16);
      data += 'P';
    }
  return Bmp(16, 16, 24, 0, {}, data);
}

// Four palette entries: red, green, blue, white (B, G, R, 0 each).
inline QByteArray FourEntryPalette() {
  return QByteArray("\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\x00", 16);
}

// An 8 x 4 RLE8 BMP: each row a run of 8; with `skip`, row 1 ends early and row 2 jumps over
// pixels, so the decoder leaves those unwritten.
inline QByteArray Rle8Bmp(bool skip) {
  QByteArray data;
  for (int y = 0; y < 4; ++y) {
    if (skip && y == 1)
      data += QByteArray("\x03\x01\x00\x00", 4);  // three pixels, end of line
    else if (skip && y == 2)
      data += QByteArray("\x02\x02\x00\x02\x04\x00\x02\x02\x00\x00", 10);  // two, jump 4, two
    else
      data += QByteArray("\x08", 1) + QByteArray(1, static_cast<char>(y)) + QByteArray("\x00\x00", 2);
  }
  data += QByteArray("\x00\x01", 2);
  return Bmp(8, 4, 8, 1, FourEntryPalette(), data);
}

// An Apple icon set holding one it32 (run-length coded 128 x 128) icon, cut short.
inline QByteArray Icns() {
  QByteArray icon("it32", 4);
  const QByteArray body = QByteArray(4, '\0') + QByteArray("\x80\x10", 2);  // one run, then nothing
  icon += Be32(static_cast<std::uint32_t>(8 + body.size())) + body;
  return QByteArray("icns", 4) + Be32(static_cast<std::uint32_t>(8 + icon.size())) + icon;
}

// TGAs as PIL writes them (uncompressed, bottom row first, no alpha bits for RGB; RLE on
// request) and as ImageMagick writes them (RLE, 32 bits with 8 alpha bits, bottom row first):
// 4 x 3 pixels, each row its own colour: red, green, blue from the top.
inline QByteArray TgaHeader(int type, int depth, int descriptor) {
  QByteArray h(3, '\0');
  h[2] = static_cast<char>(type);
  h += QByteArray(9, '\0');
  h += Le16(4) + Le16(3);
  h += static_cast<char>(depth);
  h += static_cast<char>(descriptor);
  return h;
}
inline QByteArray RowColour(int row, bool alpha) {  // B, G, R[, A]
  const char colours[3][3] = {{0, 0, '\xFF'}, {0, '\xFF', 0}, {'\xFF', 0, 0}};
  QByteArray c(colours[row], 3);
  if (alpha) c += '\xFF';
  return c;
}
inline QByteArray PlainTga() {
  QByteArray t = TgaHeader(2, 24, 0);
  for (int row = 2; row >= 0; --row)
    for (int x = 0; x < 4; ++x) t += RowColour(row, false);
  return t;
}
inline QByteArray RleTga(bool cut = false) {
  QByteArray t = TgaHeader(10, 32, 8);
  for (int row = 2; row >= 0; --row) {
    t += '\x83';  // four of one colour
    t += RowColour(row, true);
  }
  if (cut) t.chop(6);
  return t + (cut ? QByteArray() : QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.\0", 18));
}

}  // namespace swatchcraft::hostile
