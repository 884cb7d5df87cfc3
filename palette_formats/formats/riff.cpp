// Microsoft RIFF palettes (.pal): "RIFF", size, "PAL ", chunks.

#include "palette_formats/palette_formats.h"

#include <algorithm>
#include <string>

#include "formats/byte_reader.h"
#include "formats/rows.h"

namespace swatchcraft {
namespace {

using namespace formats;

constexpr std::uint16_t RiffPaletteVersion = 0x0300;

// The "data" chunk's bytes, found by walking the chunks; their sizes are checked, the RIFF
// size is not (real files carry a wrong one). Sizes are compared in 64 bits with what is left:
// a chunk claiming more than that refuses the file, and a size near 2^32 cannot wrap round.
std::optional<std::span<const std::uint8_t>> DataChunk(ByteReader& in, Message& problem) {
  while (in.Has(8)) {
    const std::size_t at = in.Position();
    const bool isData = in.Expect("data");
    if (!isData) in.Skip(4);
    const std::uint64_t size = *in.U32Le();
    if (!in.Has(size)) {
      problem = Say(MessageId::RiffChunkTooLong, at, size, in.Left());
      return std::nullopt;
    }
    if (isData) return in.Take(size);
    if (!in.Skip(size + (size & 1u))) break;  // chunks are padded to an even size; a last one may lack it
  }
  problem = Say(MessageId::RiffNoData);
  return std::nullopt;
}

}  // namespace

FormatRead ReadRiffPalette(std::span<const std::uint8_t> bytes) {
  ByteReader in(bytes);
  if (!in.Expect("RIFF") || !in.Skip(4) || !in.Expect("PAL "))
    return FormatRead::Refused(Say(MessageId::RiffNoSignature));
  Message problem;
  const auto data = DataChunk(in, problem);
  if (!data) return FormatRead::Refused(problem);
  ByteReader chunk(*data);
  const auto version = chunk.U16Le();
  const auto count = chunk.U16Le();
  if (!count) return FormatRead::Refused(Say(MessageId::RiffDataShort));
  (void)version;  // 0x0300 in every file seen; nothing else changes with it
  if (!chunk.Has(std::uint64_t{*count} * 4))
    return FormatRead::Refused(Say(MessageId::RiffCountWrong, *count, chunk.Left() / 4));
  FileColours colours;
  for (std::uint32_t n = 0; n < *count; ++n) {
    const auto entry = *chunk.Take(4);
    colours.Add(RgbEntry(entry[0], entry[1], entry[2]));  // the flags byte is not a colour
  }
  return FormatRead::Accepted(std::move(colours));
}

std::vector<std::uint8_t> RiffPaletteBytes(const Palette& palette) {
  constexpr std::uint32_t dataSize = 4 + 4 * PaletteSize;
  std::vector<std::uint8_t> out;
  out.reserve(12 + 8 + dataSize);
  PutTag(out, "RIFF");
  PutU32Le(out, 4 + 8 + dataSize);
  PutTag(out, "PAL data");
  PutU32Le(out, dataSize);
  PutU16Le(out, RiffPaletteVersion);
  PutU16Le(out, PaletteSize);
  for (const PaletteEntry e : palette) {
    out.push_back(static_cast<std::uint8_t>(RedOf(e)));
    out.push_back(static_cast<std::uint8_t>(GreenOf(e)));
    out.push_back(static_cast<std::uint8_t>(BlueOf(e)));
    out.push_back(0);
  }
  return out;
}

constinit const FormatInfo RiffFormat{
    PaletteFormat::Riff,
    "riff",
    MessageId::RiffPalette,
    MessageId::ARiffPalette,
    "RIFF",
    MessageId::RiffPalettes,
    ".pal",
    true,
    ContentEvidence::Signature,
    [](std::span<const std::uint8_t> bytes, std::string_view) {
      return Begins(bytes, "RIFF") && Begins(bytes, "PAL ", 8);
    },
    ReadRiffPalette,
    [](const Palette& palette, const PaletteNames&, std::string_view) { return RiffPaletteBytes(palette); },
};

}  // namespace swatchcraft
