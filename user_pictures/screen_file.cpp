#include "user_pictures/screen_file.h"

#include <QFileInfo>

#include <algorithm>
#include <unordered_map>

#include "user_pictures/picture_pixels.h"

namespace swatchcraft {
namespace {

FileError Refusal(const QString& path, Message reason) {
  FileError error;
  error.Action = MessageId::ScreenCannotUse;
  error.Path = path;
  error.Reason = std::move(reason);
  return error;
}

std::uint32_t Big32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
         static_cast<std::uint32_t>(b[at + 2]) << 8 | static_cast<std::uint32_t>(b[at + 3]);
}
std::uint32_t Little32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

enum class Format { Png, Bmp, Gif, Other };

Format FormatOf(std::span<const std::uint8_t> b) {
  static constexpr std::uint8_t Png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() >= 8 && std::equal(std::begin(Png), std::end(Png), b.begin())) return Format::Png;
  if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return Format::Bmp;
  if (b.size() >= 6 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F') return Format::Gif;
  return Format::Other;
}

// How many colours the file's own table claims, where the format lets it claim more than 256
// (a decoder would cut such a table short and show other colours than the file says).
std::optional<std::uint64_t> ClaimedTable(std::span<const std::uint8_t> b, Format format) {
  if (format == Format::Png) {
    for (std::size_t at = 8; at + 8 <= b.size();) {
      const std::uint64_t length = Big32(b, at);
      if (b[at + 4] == 'P' && b[at + 5] == 'L' && b[at + 6] == 'T' && b[at + 7] == 'E') return length / 3;
      if (b[at + 4] == 'I' && b[at + 5] == 'D' && b[at + 6] == 'A' && b[at + 7] == 'T') break;
      at += 12 + length;
      if (length > b.size()) break;
    }
  } else if (format == Format::Bmp && b.size() >= 54 && (b[28] | b[29] << 8) <= 8) {
    return Little32(b, 46);
  }
  return std::nullopt;
}

// A GIF's own colour table for its first frame (the frame's table, else the global one) and its
// transparent index: Qt's reader gives a GIF's colours, not its values, which come back through it.
struct GifTable {
  std::vector<PaletteEntry> Colours;
  int Transparent = -1;
};

std::optional<GifTable> GifTableOf(std::span<const std::uint8_t> b) {
  if (b.size() < 13) return std::nullopt;
  GifTable result;
  const auto readTable = [&](std::size_t at, int sizeBits) -> std::optional<std::size_t> {
    const std::size_t count = std::size_t{2} << sizeBits;
    if (at + count * 3 > b.size()) return std::nullopt;
    result.Colours.clear();
    for (std::size_t i = 0; i < count; ++i)
      result.Colours.push_back(EntryOf(b[at + 3 * i], b[at + 3 * i + 1], b[at + 3 * i + 2]));
    return at + count * 3;
  };
  std::size_t at = 13;
  if (b[10] & 0x80) {
    const auto next = readTable(at, b[10] & 7);
    if (!next) return std::nullopt;
    at = *next;
  }
  while (at < b.size()) {
    if (b[at] == 0x21 && at + 1 < b.size()) {  // an extension: sub-blocks up to an empty one
      if (b[at + 1] == 0xF9 && at + 6 < b.size() && b[at + 2] == 4 && (b[at + 3] & 1)) result.Transparent = b[at + 6];
      at += 2;
      while (at < b.size() && b[at] != 0) at += 1 + std::size_t{b[at]};
      ++at;
    } else if (b[at] == 0x2C && at + 10 <= b.size()) {
      if (b[at + 9] & 0x80 && !readTable(at + 10, b[at + 9] & 7)) return std::nullopt;
      return result;
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

QStringList ScreenSuffixes() { return {QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("gif")}; }

std::optional<ScreenPicture> ReadScreenPicture(const QString& path, FileError& error) {
  const auto content = ReadWholeFile(path, error);
  if (!content) return std::nullopt;
  return DecodeScreenPicture(content->Bytes, path, error);
}

std::optional<ScreenPicture> DecodeScreenPicture(std::span<const std::uint8_t> bytes, const QString& path,
                                                 FileError& error) {
  const Format format = FormatOf(bytes);
  if (format == Format::Other) {
    error = Refusal(path, Say(MessageId::ScreenNotIndexedFormat));
    return std::nullopt;
  }
  if (const auto claimed = ClaimedTable(bytes, format); claimed && *claimed > 256) {
    error = Refusal(path, Say(MessageId::ScreenTableTooLarge, static_cast<std::int64_t>(*claimed)));
    return std::nullopt;
  }
  std::optional<QImage> image = DecodePicture(bytes, path, error, MostScreenPixels);
  if (!image) return std::nullopt;
  if (image->format() == QImage::Format_Mono || image->format() == QImage::Format_MonoLSB)
    *image = image->convertToFormat(QImage::Format_Indexed8);
  if (format == Format::Gif && image->format() != QImage::Format_Indexed8) {
    const auto gif = GifTableOf(bytes);
    if (!gif || gif->Colours.empty()) {
      error = Refusal(path, Say(MessageId::ScreenNoColourTable));
      return std::nullopt;
    }
    // Each colour must stand for one value to give the value back.
    for (std::size_t i = 0; i < gif->Colours.size(); ++i)
      for (std::size_t j = i + 1; j < gif->Colours.size(); ++j)
        if (gif->Colours[i] == gif->Colours[j] && static_cast<int>(i) != gif->Transparent &&
            static_cast<int>(j) != gif->Transparent) {
          error = Refusal(path, Say(MessageId::ScreenSameColourTwice, i, j));
          return std::nullopt;
        }
    QImage indexed(image->size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const PaletteEntry c : gif->Colours) table << qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    indexed.setColorTable(table);
    std::unordered_map<PaletteEntry, int> valueOf;
    for (std::size_t i = gif->Colours.size(); i-- > 0;)
      if (static_cast<int>(i) != gif->Transparent) valueOf[gif->Colours[i]] = static_cast<int>(i);
    const QImage argb = image->convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      uchar* out = indexed.scanLine(y);
      for (int x = 0; x < argb.width(); ++x) {
        const PaletteEntry colour = EntryOf(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
        const auto found = valueOf.find(colour);
        const int value = qAlpha(row[x]) == 0 && gif->Transparent >= 0 ? gif->Transparent
                          : found != valueOf.end()                     ? found->second
                                                                       : 0;
        out[x] = static_cast<uchar>(value);
      }
    }
    *image = indexed;
  }
  if (image->format() != QImage::Format_Indexed8 || image->colorCount() == 0) {
    error = Refusal(path, Say(MessageId::ScreenNoColourTable));
    return std::nullopt;
  }
  const QList<QRgb> qtTable = image->colorTable();
  if (qtTable.size() > 256) {
    error = Refusal(path, Say(MessageId::ScreenTableTooLarge, qtTable.size()));
    return std::nullopt;
  }
  std::vector<PaletteEntry> table;
  for (const QRgb c : qtTable) table.push_back(EntryOf(qRed(c), qGreen(c), qBlue(c)));
  const int width = image->width(), height = image->height();
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const uchar* row = image->constScanLine(y);
    for (int x = 0; x < width; ++x) {
      if (row[x] >= table.size()) {
        error = Refusal(path, Say(MessageId::ScreenValuePastTable, x, y, static_cast<int>(row[x]), table.size()));
        return std::nullopt;
      }
      indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = row[x];
    }
  }
  return IndexedScreen(QFileInfo(path).fileName().toStdString(), width, height, std::move(indices), table);
}

}  // namespace swatchcraft
