#pragma once
// Gradient fill of the selected run: each of red, green and blue blended on its own from the
// first selected entry to the last, in x87 extended precision, identical on every platform.

#include "model/workspace.h"

namespace swatchcraft {

// start + round_half_even(x87(x87((end - start) / steps) * k)), where x87() rounds to the
// nearest value with a 64-bit significand, ties to even. Computed exactly with integers, so
// no platform's long double is involved. Needs steps >= 1 and 0 <= k <= steps; start and end
// are channel values (0..255), and the result then lies between them.
int GradientChannel(int start, int end, int steps, int k);

// Rewrites the selected entries as the blend from the first to the last selected entry, each
// with byte 3 cleared. A selection of one or two cells, or an invalid one, changes nothing.
void GradientFill(Palette& palette, const Selection& sel);

}  // namespace swatchcraft
