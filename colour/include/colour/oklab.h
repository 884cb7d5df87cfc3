#pragma once
// The one sRGB <-> OKLab conversion of the program: the OKLab gradient, the palette taken from a
// picture and Make legible all use it, so a colour means the same in each. Built without fused
// multiply-add, so the same input gives the same bits on every platform.

#include <array>

#include "model/palette_entry.h"

namespace swatchcraft {

using LinearRgb = std::array<double, 3>;     // red, green, blue in linear light, 0..1 inside the gamut
using SrgbChannels = std::array<double, 3>;  // red, green, blue with the sRGB transfer, 0..1
using Oklab = std::array<double, 3>;         // L, a, b

// The sRGB transfer function and its inverse, for one channel in 0..1.
double SrgbToLinear(double channel);
double LinearToSrgb(double channel);

// The published OKLab matrices, from linear light and back (the result may leave the gamut).
Oklab LinearToOklab(const LinearRgb& rgb);
LinearRgb OklabToLinear(const Oklab& lab);

// From and to sRGB channels; the way back is clamped in linear light.
Oklab SrgbToOklab(const SrgbChannels& srgb);
SrgbChannels OklabToSrgb(const Oklab& lab);

// An entry's red, green and blue (its extra byte ignored) in OKLab.
Oklab OklabFromEntry(PaletteEntry colour);

}  // namespace swatchcraft
