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

// The entries the seven pairs are made of, in the order they are reported.
inline constexpr std::array<int, 7> RoleEntries{0xD6, 0xFF, 0xF4, 0xE5, 0xE9, 0xEF, 0xED};
// What changes unless asked otherwise: all but the large backgrounds, FF and E5.
inline constexpr std::array<int, 5> DefaultChangeable{0xD6, 0xF4, 0xE9, 0xEF, 0xED};

struct LegibilityRequest {
  Level AtLevel = Level::AA;
  std::vector<Vision> SeenWith{Visions.begin(), Visions.end()};  // none given: normal vision
  std::array<bool, ReadabilityPairs.size()> Counted{true, true, true, true, true, true, true};
  std::vector<int> Changeable{DefaultChangeable.begin(), DefaultChangeable.end()};  // among RoleEntries
  // When no change makes every counted pair pass: the change that makes the most pass.
  bool Partial = false;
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
  int Pair = 0;  // index into ReadabilityPairs
  double BestRatio = 0;
  double Required = 0;
};

struct LegibilityProposal {
  bool Solved = false;               // every counted pair passes in Slot
  Palette Slot{};                    // the slot after the change; the slot as it was when nothing is to change
  std::vector<EntryChange> Changes;  // in RoleEntries order
  std::vector<BlockedPair> Blocked;  // when not solved, in pair order
  int PairsPassing = 0;              // counted pairs that pass in Slot under every chosen vision
  int PairsCounted = 0;
};

// Whether pair `pair` of `slot` passes at `level` under every one of `visions`, exactly as the
// readability check judges it (no vision given: normal vision).
bool PairPasses(const Palette& slot, std::size_t pair, Level level, const std::vector<Vision>& visions);

LegibilityProposal MakeLegible(const Palette& slot, const LegibilityRequest& request);

// Whether the request can never be met by any slot: at AAA the text on the menu and on the
// highlighted item need 7:1 while the highlight stands 3:1 from the menu, and 7 x 3 = 21 is only
// black on white, with a grey between them that no 8-bit colour is.
bool NeverPassesTogether(const LegibilityRequest& request);

}  // namespace swatchcraft
