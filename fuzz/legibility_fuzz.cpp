// The legibility solver on any slot and request: the same input gives the same proposal; solved
// means every counted pair passes under every chosen vision (none chosen: normal vision), as the
// readability check itself judges it, and the request that can never pass is never solved;
// entries that may not change stay byte for byte, a changed one keeps its extra byte, and the
// list of changes is exactly the difference.

#include "fuzz/legibility_request.h"
#include "readability/pairs.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace swatchcraft;
  using namespace swatchcraft::fuzz;
  Input in(data, size);
  const LegibilityInput input = ReadLegibilityInput(in);
  const LegibilityRequest& request = input.Request;
  const Palette& slot = input.Slot;

  const LegibilityProposal proposal = MakeLegible(slot, request);

  std::vector<Vision> judged = request.SeenWith;
  if (judged.empty()) judged.push_back(Vision::Normal);
  const int counted = static_cast<int>(std::count(request.Counted.begin(), request.Counted.end(), true));
  FUZZ_CHECK(proposal.PairsCounted == counted);
  FUZZ_CHECK(proposal.PairsPassing >= 0 && proposal.PairsPassing <= counted);
  FUZZ_CHECK(proposal.Solved == (proposal.PairsPassing == counted));
  if (NeverPassesTogether(request)) FUZZ_CHECK(!proposal.Solved);

  int passing = 0;
  for (std::size_t p = 0; p < ReadabilityPairs.size(); ++p) {
    if (!request.Counted[p]) continue;
    bool all = true;
    for (const Vision v : judged) all = all && CheckReadability(proposal.Slot, v)[p].Passes(request.AtLevel);
    passing += all ? 1 : 0;
  }
  FUZZ_CHECK(passing == proposal.PairsPassing);
  if (!proposal.Solved) {
    FUZZ_CHECK(!proposal.Blocked.empty());
    if (!request.Partial) FUZZ_CHECK(proposal.Slot == slot && proposal.Changes.empty());
  }

  // Changes come in RoleEntries order, one per entry, each an entry that may change.
  std::size_t listed = 0;
  for (const EntryChange& c : proposal.Changes) {
    const auto at = std::find(RoleEntries.begin(), RoleEntries.end(), c.Entry);
    FUZZ_CHECK(at != RoleEntries.end() && static_cast<std::size_t>(at - RoleEntries.begin()) >= listed);
    listed = static_cast<std::size_t>(at - RoleEntries.begin()) + 1;
    const auto n = static_cast<std::size_t>(c.Entry);
    FUZZ_CHECK(c.From == slot[n] && c.To == proposal.Slot[n] && c.DeltaE >= 0);
  }
  for (std::size_t n = 0; n < slot.size(); ++n) {
    const bool role = std::find(RoleEntries.begin(), RoleEntries.end(), static_cast<int>(n)) != RoleEntries.end();
    const bool allowed = role && std::find(request.Changeable.begin(), request.Changeable.end(), static_cast<int>(n)) !=
                                     request.Changeable.end();
    if (!allowed) FUZZ_CHECK(proposal.Slot[n] == slot[n]);
    if (proposal.Slot[n] == slot[n]) continue;
    FUZZ_CHECK((proposal.Slot[n] & 0xFF000000u) == (slot[n] & 0xFF000000u));
    FUZZ_CHECK(std::any_of(proposal.Changes.begin(), proposal.Changes.end(),
                           [&](const EntryChange& c) { return c.Entry == static_cast<int>(n); }));
  }

  // The same input, the same proposal. A request no slot meets takes seconds here (every pair
  // is tried as the one blocking): checked for one input in four.
  if (ContentSample(data, size) % 4 != 0) return 0;
  const LegibilityProposal again = MakeLegible(slot, request);
  FUZZ_CHECK(again.Slot == proposal.Slot && again.Solved == proposal.Solved &&
             again.PairsPassing == proposal.PairsPassing && again.Blocked.size() == proposal.Blocked.size());
  for (std::size_t k = 0; k < again.Blocked.size(); ++k)
    FUZZ_CHECK(again.Blocked[k].Pair == proposal.Blocked[k].Pair &&
               again.Blocked[k].BestRatio == proposal.Blocked[k].BestRatio);
  return 0;
}
