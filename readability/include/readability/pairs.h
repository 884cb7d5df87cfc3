#pragma once
// The entry pairs the phone screen draws one on the other, and whether each can be told apart
// from its background at a WCAG level.

#include <array>
#include <optional>
#include <string_view>

#include "model/workspace.h"
#include "readability/vision.h"

namespace swatchcraft {

enum class PairKind { Text, Graphic };
enum class Level { AA, AAA };

struct ReadabilityPair {
  int Foreground;  // entry index
  int Background;
  std::string_view Role;
  PairKind Kind;
};

// In the order they are reported.
inline constexpr std::array<ReadabilityPair, 7> ReadabilityPairs{{
    {0xD6, 0xFF, "text on the menu", PairKind::Text},
    {0xD6, 0xF4, "text on the highlighted item", PairKind::Text},
    {0xD6, 0xE5, "soft-key labels on the bar", PairKind::Text},
    {0xE9, 0xE5, "up arrow on the bar", PairKind::Graphic},
    {0xEF, 0xE5, "down arrow on the bar", PairKind::Graphic},
    {0xED, 0xFF, "separator line on the menu", PairKind::Graphic},
    {0xF4, 0xFF, "highlight on the menu", PairKind::Graphic},
}};

// Text needs 4.5 for AA and 7 for AAA; a graphic needs 3 at both levels.
double RequiredRatio(PairKind kind, Level level);

std::string_view KindName(PairKind kind);  // "text", "graphic"
std::string_view LevelName(Level level);   // "AA", "AAA"
std::optional<Level> LevelFromName(std::string_view name);

struct PairResult {
  ReadabilityPair Pair;
  PaletteEntry ForegroundSeen;  // the entries' colours as the vision sees them, 0x00BBGGRR
  PaletteEntry BackgroundSeen;
  double Ratio;  // unrounded; every pass test uses this

  bool Passes(Level level) const { return Ratio >= RequiredRatio(Pair.Kind, level); }
  // The highest level met, as a word: "AAA", "AA" or "fails"; a graphic is judged at AA only.
  std::string_view Verdict() const;
};

// Every pair of `slot`, in order, with its colours seen through `vision`.
std::array<PairResult, ReadabilityPairs.size()> CheckReadability(const Palette& slot, Vision vision);

}  // namespace swatchcraft
