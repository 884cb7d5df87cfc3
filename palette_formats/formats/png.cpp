// PNG palette strips (.png): the palette table of an indexed image, or the distinct colours of
// any other image in reading order. Inflating is zlib's; everything else is ours.

#include "palette_formats/palette_formats.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>
#include <zlib.h>

#include "formats/byte_reader.h"
#include "formats/png_chunks.h"
#include "formats/rows.h"

namespace swatchcraft {
namespace {

using namespace formats;

constexpr std::uint64_t LargestImageData = std::uint64_t{256} << 20;  // inflated bytes looked at

// Row room allowed besides what the file's size explains: a row is held twice while decoding.
constexpr std::uint64_t RowAllowance = 64 * 1024;
constexpr std::uint64_t RowBytesPerFileByte = 16;

int Channels(std::uint8_t colourType) {
  switch (colourType) {
    case 2:
      return 3;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 1;
  }
}

FormatRead PaletteTable(const PngChunks& chunks) {
  if (!chunks.Palette) return FormatRead::Refused(Say(MessageId::PngNoPalette));
  const auto table = *chunks.Palette;
  if (table.size() % 3 != 0 || table.size() > 3 * 256) return FormatRead::Refused(Say(MessageId::PngBadPalette));
  FileColours colours;
  for (std::size_t n = 0; n < table.size(); n += 3) colours.Add(RgbEntry(table[n], table[n + 1], table[n + 2]));
  return FormatRead::Accepted(std::move(colours));
}

std::uint8_t PaethPredictor(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Undoes a row's filter in place; `previous` is the unfiltered row above (zeros for the first).
bool Unfilter(std::uint8_t filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> previous,
              std::size_t bpp) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int left = i >= bpp ? row[i - bpp] : 0;
    const int up = previous[i];
    const int upLeft = i >= bpp ? previous[i - bpp] : 0;
    switch (filter) {
      case 0:
        break;
      case 1:
        row[i] = static_cast<std::uint8_t>(row[i] + left);
        break;
      case 2:
        row[i] = static_cast<std::uint8_t>(row[i] + up);
        break;
      case 3:
        row[i] = static_cast<std::uint8_t>(row[i] + (left + up) / 2);
        break;
      case 4:
        row[i] = static_cast<std::uint8_t>(row[i] + PaethPredictor(left, up, upLeft));
        break;
      default:
        return false;
    }
  }
  return true;
}

// The distinct colours of the pixels in reading order, fully transparent ones left out.
class ColourGatherer {
 public:
  ColourGatherer(const PngHeader& header, std::optional<std::span<const std::uint8_t>> transparency) : header_(header) {
    const std::size_t wanted = header.ColourType == 0 ? 2 : 6;
    if (transparency && transparency->size() >= wanted && (header.ColourType == 0 || header.ColourType == 2)) {
      ByteReader in(*transparency);
      for (std::size_t k = 0; k < wanted / 2; ++k) key_[k] = *in.U16Be();
      hasKey_ = true;
    }
    seen_.reserve(2 * PaletteSize);
  }

  bool Full() const { return colours_.Total > static_cast<std::size_t>(PaletteSize); }
  FileColours Take() { return std::move(colours_); }

  void AddRow(std::span<const std::uint8_t> row) {
    const int channels = Channels(header_.ColourType);
    for (std::uint32_t x = 0; x < header_.Width && !Full(); ++x) {
      std::uint32_t raw[4] = {};
      for (int c = 0; c < channels; ++c)
        raw[c] = Sample(row, std::uint64_t{x} * static_cast<std::uint64_t>(channels) + static_cast<std::uint64_t>(c));
      AddPixel(raw);
    }
  }

 private:
  // Sample n of a row at the image's bit depth.
  std::uint32_t Sample(std::span<const std::uint8_t> row, std::uint64_t n) const {
    const int depth = header_.BitDepth;
    if (depth == 16) return static_cast<std::uint32_t>(row[2 * n] << 8 | row[2 * n + 1]);
    if (depth == 8) return row[n];
    const std::uint64_t bit = n * static_cast<std::uint64_t>(depth);
    const int shift = 8 - depth - static_cast<int>(bit % 8);
    return static_cast<std::uint32_t>(row[bit / 8] >> shift) & ((1u << depth) - 1);
  }

  std::uint32_t Byte(std::uint32_t sample) const {
    const int depth = header_.BitDepth;
    if (depth == 16) return (sample + 128) / 257;
    return sample * 255 / ((1u << depth) - 1);
  }

  void AddPixel(const std::uint32_t (&raw)[4]) {
    const std::uint8_t type = header_.ColourType;
    if (hasKey_ && raw[0] == key_[0] && (type == 0 || (raw[1] == key_[1] && raw[2] == key_[2]))) return;
    if ((type == 4 && raw[1] == 0) || (type == 6 && raw[3] == 0)) return;
    const bool grey = type == 0 || type == 4;
    const PaletteEntry rgb =
        grey ? RgbEntry(Byte(raw[0]), Byte(raw[0]), Byte(raw[0])) : RgbEntry(Byte(raw[0]), Byte(raw[1]), Byte(raw[2]));
    if (colours_.Total > 0 && rgb == last_) return;  // strips scaled up repeat each colour in runs
    last_ = rgb;
    if (seen_.insert(rgb).second) colours_.Add(rgb);
  }

  PngHeader header_;
  bool hasKey_ = false;
  std::uint32_t key_[3] = {};
  PaletteEntry last_ = 0;
  std::unordered_set<PaletteEntry> seen_;
  FileColours colours_;
};

// Inflates the image data row by row, holding two rows at a time.
class RowInflater {
 public:
  explicit RowInflater(const ImageDataChunks& data) : data_(data), next_(data.From) {
    stream_.zalloc = Z_NULL;
    stream_.zfree = Z_NULL;
    stream_.opaque = Z_NULL;
    ready_ = inflateInit(&stream_) == Z_OK;
  }
  ~RowInflater() {
    if (ready_) inflateEnd(&stream_);
  }
  RowInflater(const RowInflater&) = delete;
  RowInflater& operator=(const RowInflater&) = delete;

  // Fills `out` completely; false when the data ends first or is not valid zlib.
  bool Fill(std::span<std::uint8_t> out) {
    if (!ready_) return false;
    stream_.next_out = out.data();
    stream_.avail_out = static_cast<uInt>(out.size());
    while (stream_.avail_out > 0) {
      if (stream_.avail_in == 0) {
        const auto chunk = ended_ ? std::nullopt : data_.Next(next_);
        if (!chunk) return false;
        stream_.next_in = const_cast<Bytef*>(chunk->data());
        stream_.avail_in = static_cast<uInt>(chunk->size());
        continue;
      }
      const int status = inflate(&stream_, Z_NO_FLUSH);
      if (status == Z_STREAM_END)
        ended_ = true;
      else if (status != Z_OK && status != Z_BUF_ERROR)
        return false;
      if (ended_ && stream_.avail_out > 0) return false;
    }
    return true;
  }

 private:
  const ImageDataChunks& data_;
  std::size_t next_;
  z_stream stream_{};
  bool ready_ = false;
  bool ended_ = false;
};

FormatRead PixelColours(const PngChunks& chunks, std::size_t fileSize) {
  const PngHeader& h = chunks.Header;
  if (h.Interlace != 0) return FormatRead::Refused(Say(MessageId::PngInterlaced));
  const std::uint64_t bitsPerPixel = static_cast<std::uint64_t>(Channels(h.ColourType)) * h.BitDepth;
  const std::uint64_t rowBytes = (std::uint64_t{h.Width} * bitsPerPixel + 7) / 8;
  if (rowBytes > RowAllowance + RowBytesPerFileByte * fileSize)
    return FormatRead::Refused(Say(MessageId::PngRowsTooWide, rowBytes));
  const std::size_t bpp = static_cast<std::size_t>(std::max<std::uint64_t>(1, bitsPerPixel / 8));
  std::vector<std::uint8_t> row(static_cast<std::size_t>(rowBytes)), previous(row.size(), 0);
  RowInflater inflater(chunks.ImageData);
  ColourGatherer gatherer(h, chunks.Transparency);
  std::uint64_t inflated = 0;
  for (std::uint32_t y = 0; y < h.Height && !gatherer.Full(); ++y) {
    std::uint8_t filter = 0;
    if (!inflater.Fill(std::span(&filter, 1)) || !inflater.Fill(row))
      return FormatRead::Refused(Say(MessageId::PngDataShort, y + 1, h.Height));
    if (!Unfilter(filter, row, previous, bpp)) return FormatRead::Refused(Say(MessageId::PngBadFilter, y + 1));
    gatherer.AddRow(row);
    std::swap(row, previous);
    inflated += rowBytes + 1;
    if (inflated > LargestImageData && !gatherer.Full() && y + 1 < h.Height)
      return FormatRead::Refused(Say(MessageId::PngDataTooLarge));
  }
  FileColours colours = gatherer.Take();
  colours.CountStopped = colours.Total > static_cast<std::size_t>(PaletteSize);
  return FormatRead::Accepted(std::move(colours));
}

}  // namespace

FormatRead ReadPngPalette(std::span<const std::uint8_t> bytes) {
  Message problem;
  const auto chunks = ReadPngChunks(bytes, problem);
  if (!chunks) return FormatRead::Refused(problem);
  if (chunks->Header.ColourType == 3) return PaletteTable(*chunks);
  return PixelColours(*chunks, bytes.size());
}

std::vector<std::uint8_t> PngStripBytes(const Palette& palette) {
  std::vector<std::uint8_t> out(PngSignature.begin(), PngSignature.end());
  std::vector<std::uint8_t> header;
  PutU32Be(header, PaletteSize);
  PutU32Be(header, 1);
  header.insert(header.end(), {8, 3, 0, 0, 0});  // 8-bit indexed, no interlace
  PutPngChunk(out, "IHDR", header);

  std::vector<std::uint8_t> table;
  for (const PaletteEntry e : palette)
    table.insert(table.end(), {static_cast<std::uint8_t>(RedOf(e)), static_cast<std::uint8_t>(GreenOf(e)),
                               static_cast<std::uint8_t>(BlueOf(e))});
  PutPngChunk(out, "PLTE", table);

  // One row: filter 0, then the indices 0..255, as one stored (uncompressed) deflate block.
  std::vector<std::uint8_t> pixels{0};
  for (int i = 0; i < PaletteSize; ++i) pixels.push_back(static_cast<std::uint8_t>(i));
  std::vector<std::uint8_t> stream{0x78, 0x01, 0x01};  // zlib header, final stored block
  PutU16Le(stream, static_cast<std::uint32_t>(pixels.size()));
  PutU16Le(stream, ~static_cast<std::uint32_t>(pixels.size()) & 0xFFFFu);
  stream.insert(stream.end(), pixels.begin(), pixels.end());
  PutU32Be(stream, Adler32(pixels));
  PutPngChunk(out, "IDAT", stream);
  PutPngChunk(out, "IEND", {});
  return out;
}

constinit const FormatInfo PngFormat{
    PaletteFormat::Png,
    "png",
    MessageId::PngImage,
    MessageId::APngImage,
    "PNG",
    MessageId::PngStrips,
    ".png",
    true,
    ContentEvidence::Signature,
    [](std::span<const std::uint8_t> bytes, std::string_view) { return Begins(bytes, PngSignature); },
    ReadPngPalette,
    [](const Palette& palette, const PaletteNames&, std::string_view) { return PngStripBytes(palette); },
};

}  // namespace swatchcraft
