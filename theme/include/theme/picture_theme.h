#pragma once
// A theme from a picture: the role entries of a slot coloured from the picture's leading colour
// families, then made legible. Plain C++: the caller decodes the picture and hands over the
// colours of its opaque pixels.
//
// 1. The pixels fall into cells of 8 x 8 x 8 levels; each cell's mean colour, in OKLab, stands
//    for it. A cell of chroma at least ColourfulChroma is colourful; its hue falls into one of 72
//    sectors of 5 degrees.
// 2. A family is the colourful pixels within FamilyHalfWidth degrees of a sector. Its score:
//    70 x the share of the picture it covers + 30 x its colourfulness (chroma / 0.2, at most 1).
//    Families covering less than 1 % of the picture do not compete. Its colour: the mean of the
//    colourful cells within one sector of it, each weighted by pixels x chroma (the colourful
//    ones of a family weigh most).
// 3. Candidates are the best-scored families, each at least MinHueApart from every one before
//    it, at most MostCandidates. A picture without a colourful family gets one candidate: its
//    mean colour.
// 4. The roles of the pairs: an entry drawn on nothing is a background (the first one the pairs
//    name takes candidate K, the others the next candidate); one drawn on something and carrying
//    something is a highlight (the most colourful candidate but K, between its background and the
//    text on it with the same margin over what either pair needs; chroma given up where a vision
//    could not tell it from them); the foreground of a text is text (a
//    near-white or near-black tone of candidate K); any other is a mark (a tone of its
//    background's family at 4:1 from it).
// 5. The legibility solver, over the entries drawn on something (the backgrounds stay the
//    picture's), makes every pair pass for every chosen vision. A variant that cannot pass (the
//    built-in picture draws its text on the menu and on its light title gradient, so no dark
//    menu can carry it) gives way, when none was asked for, to the other.
//
// Every step runs in a fixed order with fixed tie-breaks: the same pixels and request give the
// same bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "legibility/make_legible.h"
#include "model/workspace.h"
#include "readability/pairs.h"
#include "readability/vision.h"

namespace swatchcraft {

inline constexpr double ColourfulChroma = 0.03;  // OKLab chroma
inline constexpr double FamilyHalfWidth = 17.5;  // degrees of hue either side of a sector's middle
inline constexpr double MinHueApart = 30;        // degrees between two candidates
inline constexpr int MostCandidates = 6;

// A source colour: a family of the picture.
struct SourceColour {
  PaletteEntry Colour = 0;  // byte 3 0
  double Coverage = 0;      // share of the picture's pixels in the family, 0..1
  double Chroma = 0;        // OKLab chroma of Colour
  double Hue = 0;           // OKLab hue of Colour, degrees 0..360
  double Score = 0;
};

struct PictureSummary {
  std::vector<SourceColour> Candidates;  // best first; never empty for a picture of any pixel
  double MeanLightness = 0;              // OKLab lightness over every pixel
  bool Colourful = false;                // a family was found; else the one candidate is the mean colour
  bool OneColour = false;                // every pixel lies in one cell
  std::uint64_t Pixels = 0;
};

// Empty `pixels` give no candidate.
PictureSummary SummarisePicture(std::span<const PaletteEntry> pixels);

enum class ThemeVariant { Dark, Light };  // dark backgrounds with light text, or the other way round

// The variant whose menu background lies nearer the picture's own lightness.
ThemeVariant DefaultVariant(const PictureSummary& summary);

enum class ThemeRole { Background, Highlight, Text, Mark };

struct ThemeRequest {
  std::optional<ThemeVariant> Variant;  // none: DefaultVariant, or the other when only it passes
  int Candidate = 0;                    // 0 is the best
  Level AtLevel = Level::AA;
  std::vector<Vision> SeenWith{Visions.begin(), Visions.end()};
  std::vector<ScreenPair> Pairs = NamedPairs();
  // When no change makes every pair pass: the drafted colours changed so that the most pass.
  bool Partial = false;
};

struct RoleColour {
  int Entry = 0;
  ThemeRole Role = ThemeRole::Background;
  PaletteEntry Drafted = 0;  // from the picture, before the solver; byte 3 0
  PaletteEntry From = 0;     // the slot's entry as it was, extra byte included
  PaletteEntry To = 0;       // the theme's, with From's extra byte
};

struct ThemeProposal {
  ThemeVariant Variant = ThemeVariant::Dark;
  bool InsteadOfNearer = false;  // no variant asked for, and the nearer one could not pass
  int Candidate = 0;
  SourceColour Source;            // candidate K
  std::vector<RoleColour> Roles;  // in PairEntries order
  bool Solved = false;            // every pair passes in Slot for every chosen vision
  Palette Slot{};                 // the slot with the role entries replaced; only they differ
  LegibilityProposal Legible;     // the solver's last run, from the drafted slot
};

// None when the summary has no candidate `request.Candidate`. Without Partial, a theme that
// cannot pass leaves Slot at the drafted colours and Solved false; with it, Slot has the most
// pairs passing.
std::optional<ThemeProposal> ThemeFromPicture(const PictureSummary& summary, const Palette& slot,
                                              const ThemeRequest& request);

// Each entry the pairs name, with its role (PairEntries order).
std::vector<std::pair<int, ThemeRole>> ThemeRoles(const std::vector<ScreenPair>& pairs);

}  // namespace swatchcraft
