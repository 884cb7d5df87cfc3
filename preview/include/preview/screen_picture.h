#pragma once
// A screen picture: which palette entry each pixel shows, or a fixed colour it keeps. Two kinds
// come in: an indexed picture (every pixel's value is the entry it shows) and the built-in
// phone-screen picture (its key colours show their entries, every other pixel keeps its colour).
// Plain values; reading the files is the images library's work.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages/message.h"
#include "model/workspace.h"
#include "preview/pixel_buffer.h"

namespace swatchcraft {

// The value of a pixel that shows no entry.
inline constexpr std::int16_t FixedPixel = -1;

// A region of fixed colours that other things are drawn on (the built-in picture's title
// gradient): judged against its darkest and its lightest colour.
struct FixedBackground {
  MessageId Name{};  // as a background is named: "the title gradient"
  PaletteEntry Darkest = 0;
  PaletteEntry Lightest = 0;
  friend bool operator==(const FixedBackground&, const FixedBackground&) = default;
};

struct ScreenPicture {
  std::string Name;  // what the user knows it by (its file name); empty for the built-in picture
  bool BuiltIn = false;
  int Width = 0;
  int Height = 0;
  std::vector<std::int16_t> Entries;  // per pixel, rows top-down: the entry 0..255, or FixedPixel
  std::vector<PaletteEntry> Colours;  // per pixel: its own colour (the colour table's, or as drawn)
  // Per pixel: the place in Backgrounds of the fixed background it belongs to, or -1.
  std::vector<std::int8_t> BackgroundOf;
  std::vector<FixedBackground> Backgrounds;

  std::size_t PixelCount() const { return static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height); }
};

// An indexed picture: `indices` one byte a pixel, rows top-down; `table` its colour table (a
// pixel's own colour; an index past the table is black). None when the sizes disagree.
std::optional<ScreenPicture> IndexedScreen(std::string name, int width, int height, std::vector<std::uint8_t> indices,
                                           const std::vector<PaletteEntry>& table);

// The built-in picture: pixels of the seven key colours show their entries; the title area's
// gradient (rows 0 to TitleGradientBottom, the colour each row has at its left edge) is a fixed
// background; the rest keeps its colour and counts for nothing.
inline constexpr int TitleGradientBottom = 54;
ScreenPicture BuiltInScreen(const RgbImage& picture);

// The picture in the colours of `slot` (red, green, blue of each pixel's entry; fixed pixels as
// they are). For the built-in picture this is exactly Recolour(picture, slot).
RgbImage RenderScreen(const ScreenPicture& screen, const Palette& slot);
// The picture in its own colours, as it looks before any palette DLL is opened.
RgbImage ScreenOwnColours(const ScreenPicture& screen);

// The picture enlarged by whole pixels: each pixel becomes a `scale` x `scale` block.
RgbImage Enlarged(const RgbImage& image, int scale);

// The entry pixel (x, y) shows; none for a fixed pixel or one outside the picture.
std::optional<int> ScreenEntryAt(const ScreenPicture& screen, int x, int y);

}  // namespace swatchcraft
