#pragma once
// PNG container: signature, chunks and their CRC, with the CRC and Adler-32 sums the writer
// needs. The pixel decoding is in png.cpp.

#include "messages/message.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace swatchcraft::formats {

inline constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

struct PngHeader {
  std::uint32_t Width = 0, Height = 0;
  std::uint8_t BitDepth = 0, ColourType = 0, Interlace = 0;
};

// The IDAT chunks in order, found again in the file when they are inflated: the walk has
// checked every one, and a list of them would cost memory for each (millions of empty ones fit
// in a file of a few megabytes).
struct ImageDataChunks {
  std::span<const std::uint8_t> File;
  std::size_t From = 0, To = 0;  // from the first IDAT chunk to the end of the last

  // The data of the next IDAT chunk at or after `at`, which moves past it; none after the last.
  std::optional<std::span<const std::uint8_t>> Next(std::size_t& at) const;
};

// What the reader needs of a PNG's chunks; the data spans point into the file.
struct PngChunks {
  PngHeader Header;
  std::optional<std::span<const std::uint8_t>> Palette;       // PLTE
  std::optional<std::span<const std::uint8_t>> Transparency;  // tRNS
  ImageDataChunks ImageData;                                  // every IDAT, in order
};

// Walks the chunks up to IEND, checking every length and CRC; gives the reason on failure.
std::optional<PngChunks> ReadPngChunks(std::span<const std::uint8_t> bytes, Message& problem);

// Appends one chunk: length, type, data, CRC.
void PutPngChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data);

}  // namespace swatchcraft::formats
