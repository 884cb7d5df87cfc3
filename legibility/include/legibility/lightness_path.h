#pragma once
// The colours an entry may take when only its lightness changes: its OKLab lightness moves from
// black to white while its hue and chroma stay (the chroma reduced just enough to stay inside
// sRGB), each point rounded to 8 bits a channel.

#include <vector>

#include "colour/oklab.h"
#include "model/workspace.h"

namespace swatchcraft {

// Euclidean distance in OKLab (OklabFromEntry, the shared conversion) between two colours' red,
// green and blue.
double DeltaE(PaletteEntry a, PaletteEntry b);

// The distinct 8-bit colours (extra byte 0) along the lightness line through `colour`, darkest
// first: black at one end, white at the other, the colour itself among them. The line is walked
// in 1024 lightness steps, each halved (up to 18 times) until two neighbouring points are the
// same colour or differ by one step of one channel.
std::vector<PaletteEntry> LightnessPath(PaletteEntry colour);

}  // namespace swatchcraft
