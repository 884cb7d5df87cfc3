#pragma once
// Contrast as WCAG 2.x defines it, from the red, green and blue of an entry (never its extra byte).

#include <string>

#include "model/workspace.h"

namespace swatchcraft {

// An 8-bit sRGB channel as linear light, 0..1 (the sRGB transfer with its 0.04045 threshold).
double LinearFromByte(int value);

// Linear light back to 8 bits: the sRGB transfer, clamped to 0..1, rounded to nearest.
int ByteFromLinear(double linear);

// 0.2126 R + 0.7152 G + 0.0722 B over the linear channels; 0 black, 1 white.
double RelativeLuminance(PaletteEntry colour);

// (L1 + 0.05) / (L2 + 0.05), L1 the lighter: 1 for equal luminances, 21 for black and white.
double ContrastRatio(PaletteEntry a, PaletteEntry b);

// The colour a cell's label is drawn in: the cell's inverse colour, unless that contrasts with
// the cell by less than 3:1 (a mid-grey's inverse is a mid-grey); then black or white, whichever
// contrasts more (black on a tie).
PaletteEntry LabelColour(PaletteEntry cell);

// The ratio as reported: rounded to two decimals, "4.48". Pass tests use the unrounded ratio.
std::string FormatRatio(double ratio);

}  // namespace swatchcraft
