#include "readability/pairs.h"

#include "readability/contrast.h"

namespace swatchcraft {

double RequiredRatio(PairKind kind, Level level) {
  if (kind == PairKind::Graphic) return 3.0;
  return level == Level::AAA ? 7.0 : 4.5;
}

std::string_view KindName(PairKind kind) { return kind == PairKind::Text ? "text" : "graphic"; }

std::string_view LevelName(Level level) { return level == Level::AAA ? "AAA" : "AA"; }

std::optional<Level> LevelFromName(std::string_view name) {
  if (name == "AA") return Level::AA;
  if (name == "AAA") return Level::AAA;
  return std::nullopt;
}

std::string_view PairResult::Verdict() const {
  // WCAG 2.x sets non-text contrast at AA only: a graphic that passes reaches AA, never AAA.
  if (Pair.Kind == PairKind::Text && Passes(Level::AAA)) return "AAA";
  if (Passes(Level::AA)) return "AA";
  return "fails";
}

std::array<PairResult, ReadabilityPairs.size()> CheckReadability(const Palette& slot, Vision vision) {
  std::array<PairResult, ReadabilityPairs.size()> results{};
  for (std::size_t k = 0; k < ReadabilityPairs.size(); ++k) {
    const ReadabilityPair& pair = ReadabilityPairs[k];
    const PaletteEntry fg = SimulateVision(slot[static_cast<std::size_t>(pair.Foreground)], vision);
    const PaletteEntry bg = SimulateVision(slot[static_cast<std::size_t>(pair.Background)], vision);
    results[k] = PairResult{pair, fg, bg, ContrastRatio(fg, bg)};
  }
  return results;
}

}  // namespace swatchcraft
