#pragma once
// The pairs of a screen picture: what is drawn on what, and whether each can be told apart from
// its background at a WCAG level.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/workspace.h"
#include "preview/screen_picture.h"
#include "readability/vision.h"

namespace swatchcraft {

enum class PairKind { Text, Graphic };
enum class Level { AA, AAA };

// One thing drawn on another: an entry on an entry, or an entry on a fixed background of the
// picture (judged against the background's darkest and lightest colour, the worse counting).
struct ScreenPair {
  int Foreground = 0;  // entry index
  int Background = 0;  // entry index; NoBackgroundEntry for a fixed background
  PairKind Kind = PairKind::Graphic;
  std::optional<MessageId> Role;  // the built-in picture's name for it ("text on the menu"); else none
  std::string Screen;             // the picture's name; empty for the built-in picture
  FixedBackground Fixed;          // for a fixed background
  bool OnFixed() const { return Background < 0; }
  friend bool operator==(const ScreenPair&, const ScreenPair&) = default;
};
inline constexpr int NoBackgroundEntry = -1;

// Where the pair is drawn, as the window and the tool name it: "D6 on FF text on the menu",
// "D6 on the title gradient", "E0 on E1, screen calls.png".
Message PairName(const ScreenPair& pair);
// The background part alone: "FF", or "the title gradient".
Message BackgroundName(const ScreenPair& pair);
// The pair's role in English, as swatchcraft-cli writes it; empty for a pair without one.
inline std::string_view RoleWords(const ScreenPair& pair) { return pair.Role ? EnglishOf(*pair.Role) : ""; }

// The built-in picture's names for the pairs it draws, in the order they are reported.
struct BuiltInRole {
  int Foreground;
  int Background;
  MessageId Role;
};
inline constexpr std::array<BuiltInRole, 7> BuiltInRoles{{
    {0xD6, 0xFF, MessageId::PairTextOnMenu},
    {0xD6, 0xF4, MessageId::PairTextOnHighlight},
    {0xD6, 0xE5, MessageId::PairSoftKeyLabels},
    {0xE9, 0xE5, MessageId::PairUpArrow},
    {0xEF, 0xE5, MessageId::PairDownArrow},
    {0xED, 0xFF, MessageId::PairSeparator},
    {0xF4, 0xFF, MessageId::PairHighlight},
}};

// Text needs 4.5 for AA and 7 for AAA; a graphic needs 3 at both levels.
double RequiredRatio(PairKind kind, Level level);

std::string_view KindName(PairKind kind);  // "text", "graphic"
std::string_view LevelName(Level level);   // "AA", "AAA"
std::optional<Level> LevelFromName(std::string_view name);

struct PairResult {
  ScreenPair Pair;
  PaletteEntry ForegroundSeen = 0;  // the colours as the vision sees them, 0x00BBGGRR; for a fixed
  PaletteEntry BackgroundSeen = 0;  // background the end of it that gives the lower ratio
  double Ratio = 0;                 // unrounded; every pass test uses this

  bool Passes(Level level) const { return Ratio >= RequiredRatio(Pair.Kind, level); }
  // The highest level met; a graphic is judged at AA only. None when the pair fails.
  std::optional<Level> Met() const;
  // The same as a word: "AAA", "AA" or "fails".
  std::string_view Verdict() const;
};

PairResult CheckPair(const Palette& slot, const ScreenPair& pair, Vision vision);

// The seven pairs of the built-in picture as a fixed list, for the callers not yet reading them
// from the picture.
struct ReadabilityPair {
  int Foreground;
  int Background;
  MessageId Role;
  PairKind Kind;
  ScreenPair AsScreenPair() const { return {Foreground, Background, Kind, Role, {}, {}}; }
};
inline constexpr std::array<ReadabilityPair, 7> ReadabilityPairs{{
    {0xD6, 0xFF, MessageId::PairTextOnMenu, PairKind::Text},
    {0xD6, 0xF4, MessageId::PairTextOnHighlight, PairKind::Text},
    {0xD6, 0xE5, MessageId::PairSoftKeyLabels, PairKind::Text},
    {0xE9, 0xE5, MessageId::PairUpArrow, PairKind::Graphic},
    {0xEF, 0xE5, MessageId::PairDownArrow, PairKind::Graphic},
    {0xED, 0xFF, MessageId::PairSeparator, PairKind::Graphic},
    {0xF4, 0xFF, MessageId::PairHighlight, PairKind::Graphic},
}};
std::array<PairResult, ReadabilityPairs.size()> CheckReadability(const Palette& slot, Vision vision);
// Every pair, in order, with its colours seen through `vision`.
std::vector<PairResult> CheckReadability(const Palette& slot, const std::vector<ScreenPair>& pairs, Vision vision);

}  // namespace swatchcraft
