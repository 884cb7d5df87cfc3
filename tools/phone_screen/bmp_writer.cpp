#include "tools/phone_screen/bmp_writer.h"

#include <fstream>

namespace swatchcraft {
namespace {

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(int width, int height, const std::vector<std::uint8_t>& rgb) {
  constexpr std::uint32_t headersSize = 14 + 40;
  const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(height);

  std::vector<std::uint8_t> out;
  out.reserve(headersSize + imageSize);
  out.push_back('B');
  out.push_back('M');
  PutLittleEndian(out, headersSize + imageSize, 4);  // file size
  PutLittleEndian(out, 0, 4);                        // two reserved words
  PutLittleEndian(out, headersSize, 4);              // offset of the pixel rows
  PutLittleEndian(out, 40, 4);                       // BITMAPINFOHEADER size
  PutLittleEndian(out, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(height), 4);  // positive: bottom-up
  PutLittleEndian(out, 1, 2);                                   // planes
  PutLittleEndian(out, 24, 2);                                  // bits per pixel
  PutLittleEndian(out, 0, 4);                                   // BI_RGB, uncompressed
  PutLittleEndian(out, imageSize, 4);
  PutLittleEndian(out, 2835, 4);  // 72 dpi, both ways
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, 0, 4);  // no colour table
  PutLittleEndian(out, 0, 4);

  for (int y = height - 1; y >= 0; --y) {
    const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
    for (int x = 0; x < width; ++x) {
      const std::size_t at = rowStart + static_cast<std::size_t>(x) * 3;
      out.push_back(rgb[at + 2]);
      out.push_back(rgb[at + 1]);
      out.push_back(rgb[at]);
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a late write error is seen by the test below. A failed
  // open also leaves the stream in its failed state and ends in false.
  file.close();
  return static_cast<bool>(file);
}

}  // namespace swatchcraft
