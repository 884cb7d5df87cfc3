#pragma once
// Uncompressed 24-bit Windows bitmaps: BITMAPFILEHEADER + BITMAPINFOHEADER, rows bottom-up,
// pixels as blue, green, red, each row padded to a multiple of four bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace swatchcraft {

// rgb holds width * height tightly packed R, G, B pixels, rows top-down.
std::vector<std::uint8_t> EncodeBmp24(int width, int height, const std::vector<std::uint8_t>& rgb);

// Writes bytes to path; false when the file cannot be created or written.
bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace swatchcraft
