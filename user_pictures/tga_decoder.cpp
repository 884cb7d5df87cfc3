#include "tga_decoder.h"

#include <vector>

namespace swatchcraft {
namespace {

unsigned U16le(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | unsigned{b[at + 1]} << 8; }

std::uint32_t Argb(unsigned a, unsigned r, unsigned g, unsigned b) { return a << 24 | r << 16 | g << 8 | b; }

// A 15- or 16-bit colour, five bits each, the top bit alpha when the header says so.
std::uint32_t From16(unsigned v, bool alpha) {
  auto widen = [](unsigned five) { return (five << 3) | (five >> 2); };
  const unsigned a = alpha ? ((v & 0x8000) ? 255 : 0) : 255;
  return Argb(a, widen((v >> 10) & 31), widen((v >> 5) & 31), widen(v & 31));
}

// One stored colour (byte order blue, green, red, alpha) of `bytes` bytes.
std::uint32_t TrueColour(const std::uint8_t* p, unsigned bytes, bool alpha) {
  switch (bytes) {
    case 2:
      return From16(p[0] | unsigned{p[1]} << 8, alpha);
    case 3:
      return Argb(255, p[2], p[1], p[0]);
    default:
      return Argb(alpha ? p[3] : 255, p[2], p[1], p[0]);
  }
}

}  // namespace

TgaSize TgaSizeOf(std::span<const std::uint8_t> b) {
  if (b.size() < 18) return {};
  return {static_cast<int>(U16le(b, 12)), static_cast<int>(U16le(b, 14))};
}

bool DecodeTga(std::span<const std::uint8_t> b, std::span<std::uint32_t> pixels, Message& reason) {
  const Message cut = Say(MessageId::PictureEndsEarly, "TGA");
  if (b.size() < 18) {
    reason = cut;
    return false;
  }
  const unsigned idLength = b[0], mapType = b[1], type = b[2];
  const unsigned mapFirst = U16le(b, 3), mapLength = U16le(b, 5), mapDepth = b[7];
  const std::size_t width = U16le(b, 12), height = U16le(b, 14);
  const unsigned depth = b[16], descriptor = b[17];
  const unsigned alphaBits = descriptor & 15;
  const bool rle = (type & 8) != 0;
  const unsigned base = type & 7;
  if (pixels.size() != width * height || width == 0 || height == 0) {
    reason = Say(MessageId::PictureDamaged, "TGA");
    return false;
  }

  std::size_t at = 18 + idLength;
  std::vector<std::uint32_t> map;
  if (mapType == 1) {
    const unsigned entryBytes = (mapDepth + 7) / 8;
    if (at + std::size_t{mapLength} * entryBytes > b.size()) {
      reason = cut;
      return false;
    }
    // 15-bit entries have no alpha; 32-bit ones have it when the header counts alpha bits.
    for (unsigned k = 0; k < mapLength; ++k)
      map.push_back(TrueColour(b.data() + at + std::size_t{k} * entryBytes, entryBytes,
                               mapDepth == 32 ? alphaBits > 0 : mapDepth == 16 && alphaBits > 0));
    at += std::size_t{mapLength} * entryBytes;
  }

  const unsigned pixelBytes = (depth + 7) / 8;
  // The stored value of one pixel as a colour; false for an index outside the map.
  auto colour = [&](const std::uint8_t* p, std::uint32_t& out) {
    if (base == 1) {
      const unsigned index = pixelBytes == 1 ? p[0] : (p[0] | unsigned{p[1]} << 8);
      if (index < mapFirst || index - mapFirst >= map.size()) return false;
      out = map[index - mapFirst];
    } else if (base == 3) {
      // Grey, with an alpha byte at 16 bits.
      out = Argb(pixelBytes == 2 ? p[1] : 255, p[0], p[0], p[0]);
    } else {
      out = TrueColour(p, pixelBytes, depth == 32 ? alphaBits > 0 : depth == 16 && alphaBits > 0);
    }
    return true;
  };

  // Pixels come bottom row first unless bit 5 says top first; right to left when bit 4 is set.
  const bool topFirst = (descriptor & 0x20) != 0, rightFirst = (descriptor & 0x10) != 0;
  auto place = [&](std::size_t n) -> std::uint32_t& {
    const std::size_t row = n / width, col = n % width;
    const std::size_t y = topFirst ? row : height - 1 - row;
    const std::size_t x = rightFirst ? width - 1 - col : col;
    return pixels[y * width + x];
  };
  const Message badIndex = Say(MessageId::PictureDamaged, "TGA");
  const std::size_t total = width * height;
  std::size_t n = 0;
  while (n < total) {
    std::size_t count = 1;
    bool repeat = false;
    if (rle) {
      if (at >= b.size()) break;
      const unsigned packet = b[at++];
      count = (packet & 0x7F) + 1;
      repeat = (packet & 0x80) != 0;
      if (count > total - n) count = total - n;  // a packet may not run past the picture
    }
    if (repeat) {
      if (at + pixelBytes > b.size()) break;
      std::uint32_t c = 0;
      if (!colour(b.data() + at, c)) {
        reason = badIndex;
        return false;
      }
      at += pixelBytes;
      for (std::size_t k = 0; k < count; ++k) place(n++) = c;
    } else {
      if (!rle) count = total;  // plain: every pixel in one run
      if (at + count * pixelBytes > b.size()) break;
      for (std::size_t k = 0; k < count; ++k, at += pixelBytes) {
        std::uint32_t c = 0;
        if (!colour(b.data() + at, c)) {
          reason = badIndex;
          return false;
        }
        place(n++) = c;
      }
    }
  }
  if (n < total) {
    reason = cut;
    return false;
  }
  return true;
}

}  // namespace swatchcraft
