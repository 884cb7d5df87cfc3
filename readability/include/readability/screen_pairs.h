#pragma once
// The pairs a screen picture draws, read from the picture itself.
//
// Every entry's pixels fall into pieces (8-connected). A piece of entry A lies on a piece of B
// where their pixels touch (4-neighbours; an outline of fixed colour one or two pixels thick is
// looked through, so an outlined arrow still lies on its bar), when the piece of B reaches the
// picture's edge and the piece of A does not (a box on a screen-wide background), or else the
// piece of A is the smaller of the two; when the piece of A borders the picture's edge less than
// it borders B (a bar beside a larger area is a background of its own, not drawn on it); and, for
// a fixed background, when it lies within the background's extent.
// Pieces of fewer than MinPiecePixels and pairs of fewer than MinPairContacts touching pixel
// edges are noise. A pair is text when at least three quarters of its pixels lie within two pixels
// of B along a row or a column, in pieces no larger than a glyph (glyph strokes); else graphic.

#include <vector>

#include "preview/screen_picture.h"
#include "readability/pairs.h"

namespace swatchcraft {

inline constexpr int MinPiecePixels = 3;
inline constexpr int MinPairContacts = 12;
inline constexpr int LargestGlyph = 48;  // pixels, either side

// For the built-in picture first its named pairs in BuiltInRoles order, then any other it draws;
// for any other picture by foreground, then background. Each names the picture it came from.
std::vector<ScreenPair> FindScreenPairs(const ScreenPicture& screen);

// The pairs of several pictures, in the order given: a pair two pictures draw alike (the same
// entries, or the same entry on the same fixed background) is kept once, named after the first,
// as text when either draws it as text.
std::vector<ScreenPair> PairsOfScreens(const std::vector<const ScreenPicture*>& screens);

}  // namespace swatchcraft
