#include "preview/screen_picture.h"

#include <algorithm>
#include <cmath>

#include "preview/recolour.h"

namespace swatchcraft {
namespace {

PaletteEntry PixelColour(const RgbImage& image, std::size_t p) {
  return EntryOf(image.Pixels[p * 3], image.Pixels[p * 3 + 1], image.Pixels[p * 3 + 2]);
}

// Luminance order without the readability library: the same weights on the sRGB transfer, only
// used to tell the gradient's two ends apart.
double Lightness(PaletteEntry c) {
  const auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(RedOf(c)) + 0.7152 * linear(GreenOf(c)) + 0.0722 * linear(BlueOf(c));
}

void Put(RgbImage& image, std::size_t p, PaletteEntry colour) {
  image.Pixels[p * 3] = static_cast<std::uint8_t>(RedOf(colour));
  image.Pixels[p * 3 + 1] = static_cast<std::uint8_t>(GreenOf(colour));
  image.Pixels[p * 3 + 2] = static_cast<std::uint8_t>(BlueOf(colour));
}

}  // namespace

std::optional<ScreenPicture> IndexedScreen(std::string name, int width, int height, std::vector<std::uint8_t> indices,
                                           const std::vector<PaletteEntry>& table) {
  if (width <= 0 || height <= 0 || indices.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return std::nullopt;
  ScreenPicture screen;
  screen.Name = std::move(name);
  screen.Width = width;
  screen.Height = height;
  screen.Entries.resize(indices.size());
  screen.Colours.resize(indices.size());
  screen.BackgroundOf.assign(indices.size(), -1);
  for (std::size_t p = 0; p < indices.size(); ++p) {
    screen.Entries[p] = indices[p];
    screen.Colours[p] = indices[p] < table.size() ? RgbOf(table[indices[p]]) : 0;
  }
  return screen;
}

ScreenPicture BuiltInScreen(const RgbImage& picture) {
  ScreenPicture screen;
  screen.BuiltIn = true;
  screen.Width = picture.Width;
  screen.Height = picture.Height;
  const std::size_t count = screen.PixelCount();
  screen.Entries.assign(count, FixedPixel);
  screen.Colours.resize(count);
  screen.BackgroundOf.assign(count, -1);
  FixedBackground gradient{MessageId::TheTitleGradient, 0, 0};
  bool anyGradient = false;
  for (int y = 0; y < picture.Height; ++y) {
    const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width);
    const PaletteEntry rowColour = PixelColour(picture, rowStart);
    for (int x = 0; x < picture.Width; ++x) {
      const std::size_t p = rowStart + static_cast<std::size_t>(x);
      const PaletteEntry colour = PixelColour(picture, p);
      screen.Colours[p] = colour;
      for (const KeyColour& key : KeyColours) {
        if (RgbOf(key.Colour) == colour) {
          screen.Entries[p] = static_cast<std::int16_t>(key.Index);
          break;
        }
      }
      if (screen.Entries[p] != FixedPixel || y > TitleGradientBottom || colour != rowColour) continue;
      screen.BackgroundOf[p] = 0;
      if (!anyGradient || Lightness(colour) < Lightness(gradient.Darkest)) gradient.Darkest = colour;
      if (!anyGradient || Lightness(colour) > Lightness(gradient.Lightest)) gradient.Lightest = colour;
      anyGradient = true;
    }
  }
  if (anyGradient) screen.Backgrounds.push_back(gradient);
  return screen;
}

RgbImage RenderScreen(const ScreenPicture& screen, const Palette& slot) {
  RgbImage image = ScreenOwnColours(screen);
  for (std::size_t p = 0; p < screen.Entries.size(); ++p)
    if (screen.Entries[p] != FixedPixel) Put(image, p, slot[static_cast<std::size_t>(screen.Entries[p])]);
  return image;
}

RgbImage ScreenOwnColours(const ScreenPicture& screen) {
  RgbImage image;
  image.Width = screen.Width;
  image.Height = screen.Height;
  image.Pixels.resize(screen.PixelCount() * 3);
  for (std::size_t p = 0; p < screen.Colours.size(); ++p) Put(image, p, screen.Colours[p]);
  return image;
}

RgbImage Enlarged(const RgbImage& image, int scale) {
  if (scale <= 1) return image;
  RgbImage out;
  out.Width = image.Width * scale;
  out.Height = image.Height * scale;
  out.Pixels.resize(static_cast<std::size_t>(out.Width) * static_cast<std::size_t>(out.Height) * 3);
  const auto outRow = static_cast<std::size_t>(out.Width) * 3;
  for (int y = 0; y < image.Height; ++y) {
    std::uint8_t* row = out.Pixels.data() + static_cast<std::size_t>(y * scale) * outRow;
    for (int x = 0; x < image.Width; ++x) {
      const std::uint8_t* in =
          image.Pixels.data() +
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + static_cast<std::size_t>(x)) * 3;
      for (int k = 0; k < scale; ++k) std::copy_n(in, 3, row + (static_cast<std::size_t>(x * scale + k)) * 3);
    }
    for (int k = 1; k < scale; ++k) std::copy_n(row, outRow, row + static_cast<std::size_t>(k) * outRow);
  }
  return out;
}

std::optional<int> ScreenEntryAt(const ScreenPicture& screen, int x, int y) {
  if (x < 0 || y < 0 || x >= screen.Width || y >= screen.Height) return std::nullopt;
  const std::int16_t entry =
      screen
          .Entries[static_cast<std::size_t>(y) * static_cast<std::size_t>(screen.Width) + static_cast<std::size_t>(x)];
  if (entry == FixedPixel) return std::nullopt;
  return entry;
}

}  // namespace swatchcraft
