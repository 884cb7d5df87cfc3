#include "readability/pairs.h"

#include "readability/contrast.h"

namespace swatchcraft {

Message BackgroundName(const ScreenPair& pair) {
  return pair.OnFixed() ? Say(pair.Fixed.Name)
                        : Say(MessageId::AsIs, TwoHexDigits(static_cast<unsigned>(pair.Background)).Text());
}

Message PairName(const ScreenPair& pair) {
  const std::string foreground = TwoHexDigits(static_cast<unsigned>(pair.Foreground)).Text();
  Message name = pair.Role ? Say(MessageId::PairOnWithRole, foreground, BackgroundName(pair), *pair.Role)
                           : Say(MessageId::PairOn, foreground, BackgroundName(pair));
  if (!pair.Screen.empty()) name = Say(MessageId::PairOnScreen, std::move(name), pair.Screen);
  return name;
}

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

std::optional<Level> PairResult::Met() const {
  // WCAG 2.x sets non-text contrast at AA only: a graphic that passes reaches AA, never AAA.
  if (Pair.Kind == PairKind::Text && Passes(Level::AAA)) return Level::AAA;
  if (Passes(Level::AA)) return Level::AA;
  return std::nullopt;
}

std::string_view PairResult::Verdict() const {
  const auto met = Met();
  return met ? LevelName(*met) : EnglishOf(MessageId::Fails);
}

PairResult CheckPair(const Palette& slot, const ScreenPair& pair, Vision vision) {
  const PaletteEntry fg = SimulateVision(slot[static_cast<std::size_t>(pair.Foreground)], vision);
  if (!pair.OnFixed()) {
    const PaletteEntry bg = SimulateVision(slot[static_cast<std::size_t>(pair.Background)], vision);
    return PairResult{pair, fg, bg, ContrastRatio(fg, bg)};
  }
  // Both ends of the fixed background; the worse one is what the pair reaches.
  const PaletteEntry dark = SimulateVision(pair.Fixed.Darkest, vision);
  const PaletteEntry light = SimulateVision(pair.Fixed.Lightest, vision);
  const double onDark = ContrastRatio(fg, dark), onLight = ContrastRatio(fg, light);
  return onDark <= onLight ? PairResult{pair, fg, dark, onDark} : PairResult{pair, fg, light, onLight};
}

std::array<PairResult, ReadabilityPairs.size()> CheckReadability(const Palette& slot, Vision vision) {
  std::array<PairResult, ReadabilityPairs.size()> results{};
  for (std::size_t k = 0; k < ReadabilityPairs.size(); ++k)
    results[k] = CheckPair(slot, ReadabilityPairs[k].AsScreenPair(), vision);
  return results;
}

std::vector<PairResult> CheckReadability(const Palette& slot, const std::vector<ScreenPair>& pairs, Vision vision) {
  std::vector<PairResult> results;
  results.reserve(pairs.size());
  for (const ScreenPair& pair : pairs) results.push_back(CheckPair(slot, pair, vision));
  return results;
}

}  // namespace swatchcraft
