#include "user_pictures/picture_pixels.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QRegularExpression>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "user_pictures/picture_format.h"
#include "tga_decoder.h"

namespace swatchcraft {
namespace {

FileError Refusal(MessageId action, const QString& path, Message reason) {
  FileError error;
  error.Action = action;
  error.Path = path;
  error.Reason = std::move(reason);
  return error;
}

constexpr MessageId CannotRead = MessageId::PictureCannotRead;

// A file refused for what it is: the path, then the sentence (`"self.svg" is a drawing (SVG),
// not a picture: export it as PNG first`).
FileError NotAPicture(const QString& path, const PictureKind& kind) {
  MessageId what = MessageId::PictureIsDrawing;
  if (kind.What == PictureKind::Verdict::IconSet) what = MessageId::PictureIsIconSet;
  if (kind.What == PictureKind::Verdict::Animation) what = MessageId::PictureIsAnimation;
  if (kind.What == PictureKind::Verdict::Source) what = MessageId::PictureIsProgramText;
  FileError error = Refusal(MessageId::FileChanged, path, Say(what, kind.Name));  // "%1 %2": the path, then why
  error.What = FileError::Kind::Changed;
  return error;
}

// Qt's readers say the real cause of a failure only as a warning; while this thread decodes,
// its warnings are kept here (and not printed) so that the message can give it.
thread_local QStringList* decodeWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

void KeepDecodeWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (decodeWarnings && type != QtFatalMsg) {
    decodeWarnings->append(text);
    return;
  }
  if (previousHandler) previousHandler(type, context, text);
}

class WarningsKept {
 public:
  WarningsKept() {
    static std::once_flag installed;
    std::call_once(installed, [] { previousHandler = qInstallMessageHandler(KeepDecodeWarnings); });
    decodeWarnings = &list_;
  }
  ~WarningsKept() { decodeWarnings = nullptr; }
  WarningsKept(const WarningsKept&) = delete;
  WarningsKept& operator=(const WarningsKept&) = delete;
  // The last warning, without the logging prefixes ("qt.gui.imageio.jpeg: ", "libpng error: ").
  bool ReadPastEnd() const {
    return std::any_of(list_.begin(), list_.end(), [](const QString& text) {
      return text.startsWith(QLatin1String("QBuffer::seek: Invalid pos")) ||
             text.startsWith(QLatin1String("QIODevice::read"));
    });
  }
  QString Last() const {
    if (list_.isEmpty()) return {};
    static const QRegularExpression prefix(QStringLiteral("^(\\S+: )+"));
    QString text = list_.back().trimmed();
    text.remove(prefix);
    return text;
  }

 private:
  QStringList list_;
};

std::int64_t MiB(std::int64_t bytes) { return (bytes + (1 << 20) - 1) >> 20; }

// The whole pages of a buffer past its first `used` bytes go back to the system (they read as
// zeros if touched again): a 16-bit picture's 8 bytes a pixel, or a picture with transparent
// pixels, then holds no more than its colours while they are counted.
void ReleaseTail(unsigned char* buffer, std::size_t used, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(buffer) + used + page - 1) / page * page;
  const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(buffer) + size) / page * page;
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

// The pixels' colours written over the front of the decoded picture's own buffer: each opaque
// pixel's colour as an entry, in order, the others dropped. A row is converted before its
// entries are written, and never more entries than the rows so far held pixels, so no row is
// written over before it is read. Formats of fewer than 32 bits a pixel go to a new buffer.
std::optional<PicturePixels> TakeOpaque(QImage image, const QString& path, FileError& error) {
  PicturePixels pixels;
  pixels.Width = image.width();
  pixels.Height = image.height();
  const int width = pixels.Width;
  if (image.depth() >= 32) {
    pixels.Storage = std::move(image);
  } else {
    pixels.Storage = QImage(width, pixels.Height, QImage::Format_ARGB32);
    if (pixels.Storage.isNull()) {
      error = Refusal(CannotRead, path, Say(MessageId::PictureNoMemory, width, pixels.Height));
      return std::nullopt;
    }
  }
  const QImage& source = image.isNull() ? pixels.Storage : image;
  const bool direct = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32;
  const bool alpha = source.hasAlphaChannel();
  auto* out = reinterpret_cast<PaletteEntry*>(pixels.Storage.bits());
  std::size_t count = 0;
  std::vector<QRgb> row(static_cast<std::size_t>(width));
  for (int y = 0; y < pixels.Height; ++y) {
    if (direct) {
      const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
      std::copy(line, line + width, row.begin());
    } else {
      // Other layouts (indexed, grey, 16-bit, premultiplied) one row at a time, into plain ARGB.
      QImage line(source.constScanLine(y), width, 1, source.bytesPerLine(), source.format());
      if (source.format() == QImage::Format_Indexed8 || source.format() == QImage::Format_Mono ||
          source.format() == QImage::Format_MonoLSB)
        line.setColorTable(source.colorTable());
      const QImage argb = line.convertToFormat(QImage::Format_ARGB32);
      const auto* converted = reinterpret_cast<const QRgb*>(argb.constScanLine(0));
      std::copy(converted, converted + width, row.begin());
    }
    for (const QRgb pixel : row) {
      if (alpha && qAlpha(pixel) < OpaqueAlpha) continue;
      out[count++] = EntryOf(qRed(pixel), qGreen(pixel), qBlue(pixel));
    }
  }
  if (count == 0) {
    error = Refusal(MessageId::PictureNoColours, path, Say(MessageId::PictureNoOpaquePixel, OpaqueAlpha));
    return std::nullopt;
  }
  pixels.Colours = {out, count};
  ReleaseTail(pixels.Storage.bits(), count * sizeof(PaletteEntry),
              static_cast<std::size_t>(pixels.Storage.sizeInBytes()));
  return pixels;
}

std::optional<QImage> DecodeTgaImage(std::span<const std::uint8_t> bytes, const QString& path, FileError& error) {
  const TgaSize size = TgaSizeOf(bytes);
  QImage image(size.Width, size.Height, QImage::Format_ARGB32);
  if (image.isNull()) {
    error = Refusal(CannotRead, path, Say(MessageId::PictureNoMemory, size.Width, size.Height));
    return std::nullopt;
  }
  Message reason;
  auto* first = reinterpret_cast<std::uint32_t*>(image.bits());
  if (!DecodeTga(bytes, {first, static_cast<std::size_t>(size.Width) * static_cast<std::size_t>(size.Height)},
                 reason)) {
    error = Refusal(CannotRead, path, std::move(reason));
    return std::nullopt;
  }
  return image;
}

// The bytes a decoded pixel of the format the reader announces takes; 4 when it does not say
// before decoding. Taken as a number first: Qt's JPEG reader gives an unset value for some
// damaged headers, which is no format at all.
int BytesPerPixel(const QImageReader& reader) {
  const int format = static_cast<int>(reader.imageFormat());
  if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats) return 4;
  return std::max(1, QImage::toPixelFormat(static_cast<QImage::Format>(format)).bitsPerPixel() / 8);
}

}  // namespace

QStringList PictureSuffixes() {
  return {QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("ico"), QStringLiteral("jpeg"),
          QStringLiteral("jpg"), QStringLiteral("pbm"), QStringLiteral("pgm"), QStringLiteral("png"),
          QStringLiteral("ppm"), QStringLiteral("tga"), QStringLiteral("tif"), QStringLiteral("tiff"),
          QStringLiteral("webp")};
}

QString PictureFormatList() { return QString::fromLatin1(ReadFormatList()); }

std::optional<PicturePixels> ReadPicturePixels(const QString& path, FileError& error) {
  const auto content = ReadWholeFile(path, error);
  if (!content) return std::nullopt;
  return DecodePicturePixels(content->Bytes, path, error);
}

std::optional<QImage> DecodePicture(std::span<const std::uint8_t> bytes, const QString& path, FileError& error,
                                    std::int64_t mostPixels) {
  mostPixels = std::min(mostPixels, MostPicturePixels);
  // Told by the content alone, as a file's name may say anything.
  const PictureKind kind = SniffPicture(bytes);
  if (kind.What != PictureKind::Verdict::Raster && kind.What != PictureKind::Verdict::Unknown) {
    error = NotAPicture(path, kind);
    return std::nullopt;
  }
  if (kind.What == PictureKind::Verdict::Unknown) {
    error = Refusal(CannotRead, path, Say(MessageId::PictureUnknownFormat, ReadFormatList()));
    return std::nullopt;
  }
  if (StructureProblem problem = CheckPictureStructure(kind.Format, bytes)) {
    error = Refusal(CannotRead, path, std::move(*problem));
    return std::nullopt;
  }
  // The size, and the bytes the decoded pixels take, before anything is decoded.
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  const WarningsKept warnings;
  QImageReader reader;
  QSize size;
  int pixelBytes = 4;
  if (kind.Format == PictureFormat::Tga) {
    const TgaSize tga = TgaSizeOf(bytes);
    size = QSize(tga.Width, tga.Height);
  } else {
    // Only the format's own reader, which reads nothing but these bytes.
    reader.setDevice(&buffer);
    reader.setFormat(QtFormatName(kind.Format));
    reader.setAutoDetectImageFormat(false);
    size = reader.size();
    pixelBytes = BytesPerPixel(reader);
    const HeaderSize allocated = AllocatedSize(kind.Format, bytes);
    if (std::int64_t{allocated.Width} * allocated.Height > std::int64_t{size.width()} * size.height() ||
        !size.isValid())
      size = QSize(allocated.Width, allocated.Height);
  }
  if (size.isValid()) {
    const std::int64_t pixelCount = std::int64_t{size.width()} * size.height();
    if (pixelCount > mostPixels) {
      error = Refusal(CannotRead, path,
                      Say(MessageId::PictureTooLarge, size.width(), size.height(), mostPixels / 1'000'000));
      return std::nullopt;
    }
    if (pixelCount * pixelBytes > std::int64_t{MostDecodedMiB} << 20) {
      error = Refusal(CannotRead, path,
                      Say(MessageId::PictureTooManyBytes, size.width(), size.height(), pixelBytes * 8,
                          MiB(pixelCount * pixelBytes), MostDecodedMiB));
      return std::nullopt;
    }
  }

  QImage image;
  if (kind.Format == PictureFormat::Tga) {
    auto decoded = DecodeTgaImage(bytes, path, error);
    if (!decoded) return std::nullopt;
    image = std::move(*decoded);
  } else {
    // Qt's own limit is ours, for a reader that does not tell its size before decoding.
    QImageReader::setAllocationLimit(MostDecodedMiB);
    image = reader.read();  // the first frame of an animation
    if (image.isNull()) {
      const QString said = warnings.Last();
      // A decoder that asks for bytes past the end of the file found its data cut short.
      const Message cause =
          said.contains(QLatin1String("allocation limit")) ? Say(MessageId::PictureOverAllocationLimit, MostDecodedMiB)
          : warnings.ReadPastEnd()                         ? Say(MessageId::PictureEndsEarly, kind.Name)
                                                           : Say(MessageId::PictureCannotDecode, kind.Name,
                                                                 (said.isEmpty() ? reader.errorString() : said).toStdString());
      error = Refusal(CannotRead, path, cause);
      return std::nullopt;
    }
  }
  // A reader that could not tell the size before decoding is held to the limit now.
  if (std::int64_t{image.width()} * image.height() > mostPixels) {
    error = Refusal(CannotRead, path,
                    Say(MessageId::PictureTooLarge, image.width(), image.height(), mostPixels / 1'000'000));
    return std::nullopt;
  }
  return image;
}

std::optional<PicturePixels> DecodePicturePixels(std::span<const std::uint8_t> bytes, const QString& path,
                                                 FileError& error) {
  std::optional<QImage> image = DecodePicture(bytes, path, error);
  if (!image) return std::nullopt;
  return TakeOpaque(std::move(*image), path, error);
}

}  // namespace swatchcraft
