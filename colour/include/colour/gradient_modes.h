#pragma once
// Gradients beside the exact RGB one: blended by hue (HSV) or in the OKLab colour space. They
// fill the same run as GradientFill and treat its cells alike: every cell from the first to the
// last selected one is written with byte 3 cleared, the two ends keep their red, green and blue,
// and a selection of one or two cells changes nothing.

#include "model/workspace.h"

namespace swatchcraft {

// Cell k of steps + 1 (0 < k < steps) between two colours (byte 3 ignored, 0 in the result).
// By hue: hue the shorter way round the colour circle (half-way round: increasing hue),
// saturation and value linearly; an end without saturation takes the other end's hue.
PaletteEntry HueBlend(PaletteEntry from, PaletteEntry to, int steps, int k);
// In OKLab: the sRGB transfer function to linear light, the published OKLab matrices, a linear
// blend of L, a and b, and back; clamped into sRGB and rounded to the nearest channel value.
PaletteEntry OklabBlend(PaletteEntry from, PaletteEntry to, int steps, int k);

void GradientFillByHue(Palette& palette, const Selection& sel);
void GradientFillOklab(Palette& palette, const Selection& sel);

}  // namespace swatchcraft
