#include "formats/png_chunks.h"

#include <array>

#include "formats/byte_reader.h"

namespace swatchcraft::formats {
namespace {

constexpr std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr auto Table = CrcTable();
constexpr std::uint32_t LargestChunk = 0x7FFFFFFFu;  // lengths above 2^31 - 1 are invalid

// Bit depths the PNG standard allows for each colour type.
bool ValidDepth(std::uint8_t type, std::uint8_t depth) {
  switch (type) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

std::optional<PngHeader> ReadHeader(std::span<const std::uint8_t> data, Message& problem) {
  ByteReader in(data);
  PngHeader h;
  h.Width = in.U32Be().value_or(0);
  h.Height = in.U32Be().value_or(0);
  h.BitDepth = in.U8().value_or(0);
  h.ColourType = in.U8().value_or(0);
  const auto compression = in.U8(), filter = in.U8(), interlace = in.U8();
  if (data.size() != 13 || h.Width == 0 || h.Height == 0 || h.Width > LargestChunk || h.Height > LargestChunk ||
      !ValidDepth(h.ColourType, h.BitDepth) || compression != 0 || filter != 0 || interlace > 1) {
    problem = Say(MessageId::PngBadHeader);
    return std::nullopt;
  }
  h.Interlace = *interlace;
  return h;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  crc = ~crc;
  for (const std::uint8_t b : bytes) crc = Table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : bytes) {
    a = (a + byte) % 65521u;
    b = (b + a) % 65521u;
  }
  return b << 16 | a;
}

std::optional<PngChunks> ReadPngChunks(std::span<const std::uint8_t> bytes, Message& problem) {
  ByteReader in(bytes);
  if (!in.Expect(PngSignature)) {
    problem = Say(MessageId::PngNoSignature);
    return std::nullopt;
  }
  PngChunks chunks;
  chunks.ImageData.File = bytes;
  bool haveHeader = false;
  for (int n = 1;; ++n) {
    if (haveHeader && in.AtEnd()) return chunks;  // no IEND: what came before is still whole
    const std::size_t start = in.Position();
    const auto length = in.U32Be();
    std::optional<std::span<const std::uint8_t>> typeAndData;
    if (length && *length <= LargestChunk) typeAndData = in.Take(4 + std::uint64_t{*length});
    const auto crc = in.U32Be();
    if (!typeAndData || !crc) {
      problem = Say(MessageId::PngChunkPastEnd, n, start);
      return std::nullopt;
    }
    const std::string_view type(reinterpret_cast<const char*>(typeAndData->data()), 4);
    if (Crc32(*typeAndData) != *crc) {
      problem = Say(MessageId::PngBadCrc, n, type);
      return std::nullopt;
    }
    const auto data = typeAndData->subspan(4);
    if (!haveHeader) {
      if (type != "IHDR") {
        problem = Say(MessageId::PngFirstNotHeader);
        return std::nullopt;
      }
      const auto header = ReadHeader(data, problem);
      if (!header) return std::nullopt;
      chunks.Header = *header;
      haveHeader = true;
    } else if (type == "PLTE") {
      chunks.Palette = data;
    } else if (type == "tRNS") {
      chunks.Transparency = data;
    } else if (type == "IDAT") {
      if (chunks.ImageData.From == chunks.ImageData.To) chunks.ImageData.From = start;
      chunks.ImageData.To = in.Position();
    } else if (type == "IEND") {
      return chunks;
    }
  }
}

std::optional<std::span<const std::uint8_t>> ImageDataChunks::Next(std::size_t& at) const {
  while (at < To) {
    ByteReader in(File.first(To).subspan(at));
    const auto length = in.U32Be();
    const auto typeAndData = length ? in.Take(4 + std::uint64_t{*length}) : std::nullopt;
    if (!typeAndData || !in.Skip(4)) return std::nullopt;  // not met: the walk checked these
    at += in.Position();
    if (std::string_view(reinterpret_cast<const char*>(typeAndData->data()), 4) == "IDAT")
      return typeAndData->subspan(4);
  }
  return std::nullopt;
}

void PutPngChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data) {
  PutU32Be(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  PutTag(out, type);
  out.insert(out.end(), data.begin(), data.end());
  PutU32Be(out, Crc32(std::span(out).subspan(typeAt)));
}

}  // namespace swatchcraft::formats
