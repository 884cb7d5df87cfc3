#pragma once
// A palette of at most N colours that stands for a picture's pixels. Plain C++: the caller
// decodes the picture and hands over the colours of its opaque pixels.
//
// With N or fewer distinct colours the palette is exactly those colours, each once. Otherwise
// the colours are clustered in OKLab: a variance-based median cut of the colour histogram, then
// k-means passes (Lloyd's, weighted by how often each colour occurs, then Weiszfeld steps towards
// each cluster's median), then a search that swaps a palette colour for the worst-served colour
// while that lowers the sum of the pixels' distances to their nearest palette colour. Everything runs on one
// thread in a fixed order, without fused multiply-add, with fixed tie-breaks: the same pixels
// give the same palette, byte for byte, on every machine.

#include <cstdint>
#include <span>
#include <vector>

#include "model/workspace.h"

namespace swatchcraft {

// A colour (red in byte 0, green in byte 1, blue in byte 2, byte 3 0) and how many pixels have it.
struct ColourCount {
  PaletteEntry Colour = 0;
  std::uint64_t Count = 0;
};

// The distinct colours of `pixels` (byte 3 of each is ignored) in increasing order of their value.
std::vector<ColourCount> CountColours(std::span<const PaletteEntry> pixels);

struct PictureColours {
  std::vector<PaletteEntry> Colours;                         // byte 3 0, ordered dark to light
  std::size_t Distinct = 0;                                  // distinct colours in the picture
  bool Exact() const { return Distinct <= Colours.size(); }  // every colour of the picture is in it
};

// Up to `count` (1..256) colours for the histogram: min(count, distinct) of them.
PictureColours QuantizeColours(std::span<const ColourCount> histogram, int count);
// Every pixel counts, however many; beyond the pixels the memory stays under 32 MiB plus a byte
// per pixel.
PictureColours QuantizePixels(std::span<const PaletteEntry> pixels, int count);

// OKLab lightness of a colour's 8-bit red, green and blue.
double OklabLightness(PaletteEntry colour);
// Dark to light by OKLab lightness; equal lightness by the colour's value (byte 3 ignored).
void SortDarkToLight(std::vector<PaletteEntry>& colours);

}  // namespace swatchcraft
