#pragma once
// The one sRGB <-> OKLab conversion of the program: the OKLab gradient and the palette taken
// from a picture both use it, so a colour means the same in both. Built without fused
// multiply-add, so the same input gives the same bits on every platform.

#include <array>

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

}  // namespace swatchcraft
