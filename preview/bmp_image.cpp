#include "preview/bmp_image.h"

#include <cstdlib>

namespace swatchcraft {
namespace {

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::int64_t LargestSide = 1 << 14;

}  // namespace

std::optional<RgbImage> DecodeBmp24(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < FileHeaderSize + InfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const std::uint32_t pixelOffset = U32(bytes, 10);
  const std::uint32_t headerSize = U32(bytes, 14);
  const auto width = static_cast<std::int32_t>(U32(bytes, 18));
  const auto height = static_cast<std::int32_t>(U32(bytes, 22));
  if (headerSize < InfoHeaderSize || U16(bytes, 26) != 1 || U16(bytes, 28) != 24 || U32(bytes, 30) != 0)
    return std::nullopt;
  // Widened to 64 bits first: a height of -2147483648 has no positive 32-bit counterpart, but here
  // becomes 2147483648 and fails the side limit.
  const std::int64_t rows = std::llabs(static_cast<long long>(height));
  if (width <= 0 || rows == 0 || width > LargestSide || rows > LargestSide) return std::nullopt;

  const auto rowBytes = static_cast<std::size_t>(width) * 3;
  // File rows are padded to a multiple of four bytes: a width of 2 gives 6 colour bytes and a
  // stride of 8.
  const std::size_t stride = (rowBytes + 3) / 4 * 4;
  // The offset test must come first, or the unsigned subtraction would wrap.
  if (pixelOffset > bytes.size() || (bytes.size() - pixelOffset) / stride < static_cast<std::size_t>(rows))
    return std::nullopt;

  RgbImage image;
  image.Width = width;
  image.Height = static_cast<int>(rows);
  image.Pixels.resize(rowBytes * static_cast<std::size_t>(rows));
  const bool bottomUp = height > 0;
  for (std::int64_t y = 0; y < rows; ++y) {
    const std::size_t stored = static_cast<std::size_t>(bottomUp ? rows - 1 - y : y);
    const std::uint8_t* in = bytes.data() + pixelOffset + stored * stride;
    std::uint8_t* out = image.Pixels.data() + static_cast<std::size_t>(y) * rowBytes;
    for (std::size_t x = 0; x < rowBytes; x += 3) {  // stored blue, green, red
      out[x] = in[x + 2];
      out[x + 1] = in[x + 1];
      out[x + 2] = in[x];
    }
  }
  return image;
}

}  // namespace swatchcraft
