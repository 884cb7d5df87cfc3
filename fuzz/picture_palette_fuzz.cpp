// Bytes -> picture -> palette: the picture reader (format told by content, the structure checks,
// the size and memory limits, Qt's reader for the one format found, our TGA decoder) and the
// quantizer on what it gives. Properties: a picture read has every opaque pixel of a picture
// within the limits, its colours carry byte 3 = 0; the same bytes give the same pixels and the
// same palette again (no colour from memory a decoder did not write); a palette is at most the
// colours asked and exactly the picture's colours when it has no more.

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <set>
#include <span>

#include "fuzz/fuzz_support.h"
#include "user_pictures/picture_format.h"
#include "user_pictures/picture_pixels.h"
#include "quantize/quantize.h"

using namespace swatchcraft;

namespace {

// Small pictures only, so that an input of a few kilobytes cannot ask for a gigabyte.
constexpr std::int64_t FuzzPixels = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The image readers' plugins are found through an application object, kept for the whole run.
  static QCoreApplication* application = new QCoreApplication(*argc, *argv);
  (void)application;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const QString name = QStringLiteral("fuzz");
  FileError error;
  const auto image = DecodePicture(bytes, name, error, FuzzPixels);
  if (!image) {
    FUZZ_CHECK(error.Path == name);
    return 0;
  }
  FUZZ_CHECK(std::int64_t{image->width()} * image->height() <= FuzzPixels);
  FUZZ_CHECK(SniffPicture(bytes).What == PictureKind::Verdict::Raster);

  const auto first = DecodePicturePixels(bytes, name, error);
  if (!first) return 0;  // no opaque pixel
  FUZZ_CHECK(first->Width == image->width() && first->Height == image->height());
  FUZZ_CHECK(!first->Colours.empty());
  FUZZ_CHECK(first->Colours.size() <= static_cast<std::size_t>(first->Width) * static_cast<std::size_t>(first->Height));
  for (const PaletteEntry c : first->Colours) FUZZ_CHECK((c >> 24) == 0);
  const auto again = DecodePicturePixels(bytes, name, error);
  FUZZ_CHECK(again &&
             std::equal(first->Colours.begin(), first->Colours.end(), again->Colours.begin(), again->Colours.end()));

  const int count = 1 + static_cast<int>(fuzz::ContentSample(data, size) % PaletteSize);
  const PictureColours palette = QuantizePixels(first->Colours, count);
  FUZZ_CHECK(palette.Colours.size() <= static_cast<std::size_t>(count));
  FUZZ_CHECK(!palette.Colours.empty());
  const std::set<PaletteEntry> distinct(first->Colours.begin(), first->Colours.end());
  FUZZ_CHECK(palette.Distinct == distinct.size());
  if (distinct.size() <= static_cast<std::size_t>(count))
    FUZZ_CHECK(std::set<PaletteEntry>(palette.Colours.begin(), palette.Colours.end()) == distinct);
  FUZZ_CHECK(QuantizePixels(again->Colours, count).Colours == palette.Colours);
  return 0;
}
