#pragma once
// The smallest change of a slot's role entries that makes every counted screen pair pass at a
// level for every chosen colour vision. Only lightness changes (see lightness_path.h); every
// contrast is the one the readability check computes, on the 8-bit colours after the vision's
// simulation.
//
// Smallest: the largest OKLab distance from the original over the changed entries is as small as
// can be, then the sum of the distances. Entries not allowed, and every other entry, stay byte for
// byte; a changed entry keeps its extra byte.

#include <array>
#include <optional>
#include <vector>

#include "model/workspace.h"
#include "readability/pairs.h"
#include "readability/vision.h"

namespace swatchcraft {

// The entries the built-in picture's seven named pairs are made of, in the order they are reported.
inline constexpr std::array<int, 7> RoleEntries{0xD6, 0xFF, 0xF4, 0xE5, 0xE9, 0xEF, 0xED};
// What changes there unless asked otherwise: all but the large backgrounds, FF and E5.
inline constexpr std::array<int, 5> DefaultChangeable{0xD6, 0xF4, 0xE9, 0xEF, 0xED};

// The entries `pairs` are made of, each once, in the order the pairs name them.
std::vector<int> PairEntries(const std::vector<ScreenPair>& pairs);
// What may change unless asked otherwise: every entry drawn on something (the large backgrounds,
// which are drawn on nothing, stay).
std::vector<int> ChangeableByDefault(const std::vector<ScreenPair>& pairs);

// The seven named pairs of the built-in picture, as the pairs of a request that names none.
std::vector<ScreenPair> NamedPairs();

struct LegibilityRequest {
  Level AtLevel = Level::AA;
  std::vector<Vision> SeenWith{Visions.begin(), Visions.end()};
  std::vector<ScreenPair> Pairs = NamedPairs();
  std::vector<bool> Counted = std::vector<bool>(Pairs.size(), true);  // per pair; a pair past its end counts
  std::vector<int> Changeable{DefaultChangeable.begin(), DefaultChangeable.end()};  // among PairEntries
  // When no change makes every counted pair pass: the change that makes the most pass.
  bool Partial = false;

  bool Counts(std::size_t pair) const { return pair >= Counted.size() || Counted[pair]; }
};

struct EntryChange {
  int Entry = 0;
  PaletteEntry From = 0;  // the whole entry, extra byte included
  PaletteEntry To = 0;
  double DeltaE = 0;
};

// A counted pair that cannot pass while the others do: the best it reaches then, under the
// chosen visions (the smallest ratio among them), and what it needs.
struct BlockedPair {
  int Pair = 0;  // index into the request's Pairs
  double BestRatio = 0;
  double Required = 0;
};

struct LegibilityProposal {
  bool Solved = false;               // every counted pair passes in Slot
  Palette Slot{};                    // the slot after the change; the slot as it was when nothing is to change
  std::vector<EntryChange> Changes;  // in PairEntries order
  std::vector<BlockedPair> Blocked;  // when not solved, in pair order
  int PairsPassing = 0;              // counted pairs that pass in Slot under every chosen vision
  int PairsCounted = 0;
  bool SearchCut = false;  // pairs too entangled: the search stopped before it was sure
};

// Whether pair `pair` of `slot` passes at `level` under every one of `visions`, exactly as the
// readability check judges it (no vision given: normal vision).
bool PairPasses(const Palette& slot, const ScreenPair& pair, Level level, const std::vector<Vision>& visions);

LegibilityProposal MakeLegible(const Palette& slot, const LegibilityRequest& request);

// Whether the request can never be met by any slot: at AAA a text on two backgrounds, one a
// graphic on the other (the text on the menu and on the highlighted item, the highlight on the
// menu), needs 7:1 on both while they stand 3:1 apart, and 7 x 3 = 21 is only black on white,
// with a grey between them that no 8-bit colour is.
bool NeverPassesTogether(const LegibilityRequest& request);

}  // namespace swatchcraft
