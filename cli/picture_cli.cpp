#include "cli/picture_cli.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>

#include "cli/output.h"
#include "files/file_io.h"
#include "files/native_path.h"
#include "user_pictures/picture_pixels.h"
#include "quantize/quantize.h"

namespace swatchcraft::cli {

std::optional<PicturePixels> PicturePixelsOf(const std::string& path) {
  // Qt's image readers are plugins, found through an application object; no display is needed.
  int argc = 1;
  char name[] = "swatchcraft-cli";
  char* argv[] = {name, nullptr};
  const QCoreApplication application(argc, argv);
  FileError error;
  auto pixels = ReadPicturePixels(PathFromNative(path), error);
  if (!pixels) ErrorStream() << "swatchcraft-cli: " << error.NativeText() << "; nothing written\n";
  return pixels;
}

std::optional<std::vector<PaletteEntry>> PictureColoursOf(const std::string& path, int count) {
  const auto pixels = PicturePixelsOf(path);
  if (!pixels) return std::nullopt;
  return QuantizePixels(pixels->Colours, count).Colours;
}

void PutPictureColours(const std::vector<PaletteEntry>& colours, int at, Palette& slot) {
  for (std::size_t k = 0; k < colours.size() && at + static_cast<int>(k) < PaletteSize; ++k)
    slot[static_cast<std::size_t>(at) + k] = RgbOf(colours[k]);  // the extra byte 0, as a palette file's colours
}

std::string PictureColourLines(const std::vector<PaletteEntry>& colours, bool hex) {
  std::string text;
  for (std::size_t k = 0; k < colours.size(); ++k) {
    const PaletteEntry c = colours[k];
    const std::string rgb = SixHexDigits(c).Text();
    if (hex)
      text += "#" + rgb + "\n";
    else
      text += TwoHexDigits(static_cast<unsigned>(k)).Text() + " " + rgb + " 00\n";
  }
  return text;
}

}  // namespace swatchcraft::cli
