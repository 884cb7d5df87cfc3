#pragma once
// Colour components as the swatch formats store them, turned into 8-bit sRGB by the standard
// formulas. Every result is clamped to 0..255 and rounded to nearest; NaN counts as 0.

#include "model/workspace.h"

namespace swatchcraft {

// Red, green and blue from 0 to 1.
PaletteEntry RgbFromUnit(double red, double green, double blue);

// Cyan, magenta, yellow and black ink from 0 (none) to 1 (full).
PaletteEntry RgbFromCmyk(double cyan, double magenta, double yellow, double black);

// CIE L*a*b* relative to D50, Adobe's reference white: L from 0 to 100, a and b about -128..127.
PaletteEntry RgbFromLab(double lightness, double a, double b);

// Hue in degrees (0..360), saturation and brightness from 0 to 1.
PaletteEntry RgbFromHsb(double hueDegrees, double saturation, double brightness);

// A grey from 0 (black) to 1 (white).
PaletteEntry RgbFromGray(double lightness);

}  // namespace swatchcraft
