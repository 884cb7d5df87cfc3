// The proposal of MakeLegible on small themes made by code. Every result is judged by the
// readability check itself (CheckReadability under each vision), and every change for minimality:
// no changed entry can come any closer to its original, along its path, without a pair failing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <optional>
#include <set>
#include <string>

#include "legibility/lightness_path.h"
#include "legibility/make_legible.h"
#include "readability/contrast.h"

namespace swatchcraft {
namespace {

constexpr PaletteEntry Rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }
constexpr PaletteEntry Grey(unsigned v) { return Rgb(v, v, v); }
constexpr PaletteEntry Extra = 0xA5000000u;  // carried along, never judged

constexpr std::array<bool, 7> AllPairs{true, true, true, true, true, true, true};
const std::vector<int> AllEntries{RoleEntries.begin(), RoleEntries.end()};

// A slot whose every other entry is a pattern, so a stray write shows.
Palette Slot(const std::map<int, PaletteEntry>& roles) {
  Palette slot{};
  for (int n = 0; n < PaletteSize; ++n) slot[static_cast<std::size_t>(n)] = static_cast<PaletteEntry>(n) * 0x01030507u;
  for (const auto& [entry, colour] : roles) slot[static_cast<std::size_t>(entry)] = colour;
  return slot;
}

// A legible grey theme: black text and arrows on white, a mid-grey highlight.
std::map<int, PaletteEntry> Legible() {
  return {{0xD6, Extra | Grey(0)}, {0xFF, Extra | Grey(255)}, {0xF4, Extra | Grey(0x80)}, {0xE5, Extra | Grey(255)},
          {0xE9, Extra | Grey(0)}, {0xEF, Extra | Grey(0)},   {0xED, Extra | Grey(0)}};
}

std::map<int, PaletteEntry> With(std::map<int, PaletteEntry> roles, std::map<int, PaletteEntry> changes) {
  for (const auto& [entry, colour] : changes) roles[entry] = colour;
  return roles;
}

// The check's own verdict: the pair passes under every vision.
bool Passes(const Palette& slot, std::size_t pair, const LegibilityRequest& request) {
  return std::all_of(request.SeenWith.begin(), request.SeenWith.end(),
                     [&](Vision v) { return CheckReadability(slot, v)[pair].Passes(request.AtLevel); });
}

bool AllCountedPass(const Palette& slot, const LegibilityRequest& request) {
  for (std::size_t p = 0; p < ReadabilityPairs.size(); ++p)
    if (request.Counted[p] && !Passes(slot, p, request)) return false;
  return true;
}

std::string Hex(PaletteEntry e) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", e & 0xFFFFFFu);
  return text;
}

// Every colour of the entry's path closer to the original than the chosen one, the path's
// neighbour toward the original among them, fails a counted pair with the other changes kept.
void ExpectMinimal(const LegibilityProposal& proposal, const LegibilityRequest& request) {
  for (const EntryChange& change : proposal.Changes) {
    const auto path = LightnessPath(change.From);
    const auto at = std::find(path.begin(), path.end(), change.To & 0xFFFFFFu);
    const auto home = std::find(path.begin(), path.end(), change.From & 0xFFFFFFu);
    ASSERT_NE(at, path.end()) << std::hex << change.Entry;
    ASSERT_NE(home, path.end());
    const auto neighbour = at < home ? at + 1 : at - 1;  // one step back toward the original
    bool neighbourChecked = false;
    for (auto c = path.begin(); c != path.end(); ++c) {
      if (DeltaE(*c, change.From) >= change.DeltaE) continue;
      Palette moved = proposal.Slot;
      moved[static_cast<std::size_t>(change.Entry)] = (change.From & 0xFF000000u) | *c;
      EXPECT_FALSE(AllCountedPass(moved, request))
          << "entry " << std::hex << change.Entry << " could stay at " << Hex(*c) << " instead of " << Hex(change.To);
      neighbourChecked = neighbourChecked || c == neighbour;
    }
    EXPECT_TRUE(neighbourChecked || DeltaE(*neighbour, change.From) >= change.DeltaE);
  }
}

struct Case {
  const char* Name;
  std::map<int, PaletteEntry> Roles;
  Level AtLevel = Level::AA;
  std::array<bool, 7> Counted = AllPairs;
  std::vector<int> Changeable{DefaultChangeable.begin(), DefaultChangeable.end()};
  bool Solvable = true;
  std::optional<std::set<int>> Moved;    // the entries that must change, when the case decides them
  std::optional<std::set<int>> Blocked;  // pair indices named when it cannot be done
};

std::vector<Case> Cases() {
  return {
      {"already legible",
       Legible(),
       Level::AA,
       AllPairs,
       {DefaultChangeable.begin(), DefaultChangeable.end()},
       true,
       std::set<int>{},
       {}},
      // Text on the highlight at 3.34: black text cannot darken, so the highlight lightens.
      {"one failing text pair",
       With(Legible(), {{0xF4, Extra | Grey(0x60)}}),
       Level::AA,
       AllPairs,
       {DefaultChangeable.begin(), DefaultChangeable.end()},
       true,
       std::set<int>{0xF4},
       {}},
      // Mid-grey text fails on the menu, the highlight and the bar alike. The highlight is as light
      // as 3:1 on the menu allows, so it cannot make room: the text alone moves, darker.
      {"D6 fails on all three backgrounds",
       With(Legible(), {{0xD6, Extra | Grey(0x80)}, {0xF4, Extra | Grey(0x94)}}),
       Level::AA,
       AllPairs,
       {DefaultChangeable.begin(), DefaultChangeable.end()},
       true,
       std::set<int>{0xD6},
       {}},
      // Black text reaches only 4.24 on this highlight, and the highlight may not lighten enough
      // to pass on its own without losing 3:1 on the menu: both must move.
      {"only two entries together",
       With(Legible(), {{0xD6, Extra | Rgb(0x30, 0x2C, 0x40)}, {0xF4, Extra | Rgb(0x78, 0x68, 0x60)}}),
       Level::AA,
       AllPairs,
       {DefaultChangeable.begin(), DefaultChangeable.end()},
       true,
       std::set<int>{0xD6, 0xF4},
       {}},
      // The highlight is too light on the menu and must darken, but not so far that the text on
      // it fails: it is background and foreground at once.
      {"F4 both foreground and background",
       With(Legible(), {{0xF4, Extra | Rgb(0xE0, 0xD8, 0xF0)}}),
       Level::AA,
       AllPairs,
       {DefaultChangeable.begin(), DefaultChangeable.end()},
       true,
       std::set<int>{0xF4},
       {}},
      // Text must be dark on the white menu and light on the dark bar: never both.
      {"impossible at AA with fixed backgrounds",
       With(Legible(), {{0xE5, Extra | Grey(0x40)}}),
       Level::AA,
       AllPairs,
       {DefaultChangeable.begin(), DefaultChangeable.end()},
       false,
       {},
       std::set<int>{0, 2}},
      {"AAA with all pairs",
       Legible(),
       Level::AAA,
       AllPairs,
       {DefaultChangeable.begin(), DefaultChangeable.end()},
       false,
       {},
       {}},
      {"AAA with all pairs, every entry free", Legible(), Level::AAA, AllPairs, AllEntries, false, {}, {}},
      // AAA for the text on the menu and on the bar only.
      {"AAA with chosen pairs",
       With(Legible(), {{0xD6, Extra | Grey(0x60)}}),
       Level::AAA,
       {true, false, true, false, false, false, false},
       {DefaultChangeable.begin(), DefaultChangeable.end()},
       true,
       std::set<int>{0xD6},
       {}},
      // A bright yellow separator on white darkens; below yellow's lightness sRGB holds less of
      // its chroma, so the chroma shrinks on the way.
      {"path leaves the gamut",
       With(Legible(), {{0xED, Extra | Rgb(255, 255, 0)}}),
       Level::AA,
       AllPairs,
       {DefaultChangeable.begin(), DefaultChangeable.end()},
       true,
       std::set<int>{0xED},
       {}},
      // The backgrounds move only when asked: here the menu is too dark for black text.
      {"backgrounds move when allowed",
       With(Legible(), {{0xFF, Extra | Grey(0x70)}, {0xF4, Extra | Grey(0xFF)}}),
       Level::AA,
       AllPairs,
       AllEntries,
       true,
       {},
       {}},
  };
}

TEST(MakeLegible, EachCasePassesOrSaysWhyWithTheSmallestChange) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.Name);
    const Palette original = Slot(c.Roles);
    LegibilityRequest request;
    request.AtLevel = c.AtLevel;
    request.Counted.assign(c.Counted.begin(), c.Counted.end());
    request.Changeable = c.Changeable;
    const LegibilityProposal proposal = MakeLegible(original, request);
    ASSERT_EQ(proposal.Solved, c.Solvable);
    EXPECT_EQ(proposal.PairsCounted, static_cast<int>(std::count(c.Counted.begin(), c.Counted.end(), true)));

    std::set<int> moved;
    for (const EntryChange& change : proposal.Changes) {
      moved.insert(change.Entry);
      EXPECT_EQ(change.From, original[static_cast<std::size_t>(change.Entry)]);
      EXPECT_EQ(change.To, proposal.Slot[static_cast<std::size_t>(change.Entry)]);
      EXPECT_EQ(change.To & 0xFF000000u, change.From & 0xFF000000u) << "the extra byte stays";
      EXPECT_NE(std::find(c.Changeable.begin(), c.Changeable.end(), change.Entry), c.Changeable.end());
      EXPECT_DOUBLE_EQ(change.DeltaE, DeltaE(change.From, change.To));
      const auto path = LightnessPath(change.From);
      EXPECT_NE(std::find(path.begin(), path.end(), change.To & 0xFFFFFFu), path.end()) << "on its own lightness path";
    }
    for (int n = 0; n < PaletteSize; ++n)
      if (!moved.contains(n)) {
        EXPECT_EQ(proposal.Slot[static_cast<std::size_t>(n)], original[static_cast<std::size_t>(n)]) << n;
      }
    if (c.Moved) {
      EXPECT_EQ(moved, *c.Moved);
    }

    if (c.Solvable) {
      EXPECT_TRUE(AllCountedPass(proposal.Slot, request));
      EXPECT_EQ(proposal.PairsPassing, proposal.PairsCounted);
      EXPECT_TRUE(proposal.Blocked.empty());
      ExpectMinimal(proposal, request);
    } else {
      EXPECT_TRUE(proposal.Changes.empty()) << "nothing changes unless asked for the best partial result";
      ASSERT_FALSE(proposal.Blocked.empty());
      std::set<int> named;
      for (const BlockedPair& b : proposal.Blocked) {
        named.insert(b.Pair);
        EXPECT_TRUE(c.Counted[static_cast<std::size_t>(b.Pair)]);
        EXPECT_LT(b.BestRatio, b.Required);
        EXPECT_GE(b.BestRatio, 1.0);
        EXPECT_EQ(b.Required, RequiredRatio(ReadabilityPairs[static_cast<std::size_t>(b.Pair)].Kind, c.AtLevel));
      }
      if (c.Blocked) {
        EXPECT_EQ(named, *c.Blocked);
      }
    }
  }
}

// The least (largest distance, sum of distances) over every combination of the free entries'
// path colours that passes every pair, each judged by ContrastRatio on the simulated colours.
struct Exhaustive {
  const Palette& Original;
  std::vector<int> Free;
  std::vector<Vision> Seen;
  std::map<int, std::vector<PaletteEntry>> Colours;  // per role: the original, or its whole path
  std::map<int, std::vector<std::vector<PaletteEntry>>> Simulated;
  std::map<int, std::size_t> Pick;
  double BestMax = 1e9, BestSum = 1e9;

  Exhaustive(const Palette& original, std::vector<int> free, std::vector<Vision> seen)
      : Original(original), Free(std::move(free)), Seen(std::move(seen)) {
    for (const int entry : RoleEntries) {
      const PaletteEntry own = original[static_cast<std::size_t>(entry)] & 0xFFFFFFu;
      const bool isFree = std::find(Free.begin(), Free.end(), entry) != Free.end();
      Colours[entry] = isFree ? LightnessPath(own) : std::vector<PaletteEntry>{own};
      for (const PaletteEntry colour : Colours[entry]) {
        std::vector<PaletteEntry> s;
        for (const Vision v : Seen) s.push_back(SimulateVision(colour, v));
        Simulated[entry].push_back(s);
      }
      if (!isFree) Pick[entry] = 0;
    }
    Walk(0, 0, 0);
  }

  bool Assigned(int entry) const { return Pick.contains(entry); }

  // Every pair whose two entries are chosen and one of which is `entry` passes.
  bool PairsPass(int entry) const {
    for (const ReadabilityPair& pair : ReadabilityPairs) {
      if ((pair.Foreground != entry && pair.Background != entry) || !Assigned(pair.Foreground) ||
          !Assigned(pair.Background))
        continue;
      const auto& fg = Simulated.at(pair.Foreground)[Pick.at(pair.Foreground)];
      const auto& bg = Simulated.at(pair.Background)[Pick.at(pair.Background)];
      for (std::size_t v = 0; v < Seen.size(); ++v)
        if (ContrastRatio(fg[v], bg[v]) < RequiredRatio(pair.Kind, Level::AA)) return false;
    }
    return true;
  }

  void Walk(std::size_t depth, double max, double sum) {
    if (max > BestMax || (max == BestMax && sum >= BestSum)) return;
    if (depth == Free.size()) {
      BestMax = max, BestSum = sum;
      return;
    }
    const int entry = Free[depth];
    for (std::size_t i = 0; i < Colours[entry].size(); ++i) {
      Pick[entry] = i;
      if (!PairsPass(entry)) continue;
      const double d = DeltaE(Colours[entry][i], Original[static_cast<std::size_t>(entry)]);
      Walk(depth + 1, std::max(max, d), sum + d);
    }
    Pick.erase(entry);
  }
};

// With a few entries free, every combination of their paths is tried: the proposal is the one of
// least largest distance, then least sum. The cases cover the search's shapes: text and its
// highlight, the bar and an arrow on it, the menu and the line on it, and the menu, the highlight
// and the text together.
TEST(MakeLegible, FewFreeEntriesGiveTheExhaustiveOptimum) {
  struct ExhaustiveCase {
    const char* Name;
    std::map<int, PaletteEntry> Roles;
    std::vector<int> Free;
    std::vector<Vision> Seen{Visions.begin(), Visions.end()};
  };
  const ExhaustiveCase cases[] = {
      {"text and highlight",
       With(Legible(), {{0xD6, Extra | Rgb(0x30, 0x2C, 0x40)}, {0xF4, Extra | Rgb(0x78, 0x68, 0x60)}}),
       {0xD6, 0xF4}},
      // The bar is too dark for the black text; the up arrow, nearly black, then needs room.
      {"bar and arrow", With(Legible(), {{0xE5, Extra | Grey(0x60)}, {0xE9, Extra | Grey(0x30)}}), {0xE5, 0xE9}},
      // The menu is too dark for the fixed highlight and the grey line: lighten it, darken the line.
      {"menu and line",
       With(Legible(), {{0xFF, Extra | Grey(0xD0)}, {0xF4, Extra | Grey(0x78)}, {0xED, Extra | Grey(0x80)}}),
       {0xFF, 0xED}},
      // Grey text, highlight and menu all free, judged by normal vision (greys look alike to all).
      {"menu, highlight and text",
       With(Legible(), {{0xFF, Extra | Grey(0xD0)}, {0xF4, Extra | Grey(0xA0)}, {0xD6, Extra | Grey(0x40)}}),
       {0xFF, 0xF4, 0xD6},
       {Vision::Normal}},
  };
  for (const ExhaustiveCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const Palette original = Slot(c.Roles);
    LegibilityRequest request;
    request.Changeable = c.Free;
    request.SeenWith = c.Seen;
    const LegibilityProposal proposal = MakeLegible(original, request);
    ASSERT_TRUE(proposal.Solved);
    const Exhaustive all(original, c.Free, c.Seen);
    double max = 0, sum = 0;
    for (const EntryChange& change : proposal.Changes) max = std::max(max, change.DeltaE), sum += change.DeltaE;
    EXPECT_GT(max, 0) << "the case needs a change";
    EXPECT_DOUBLE_EQ(max, all.BestMax);
    EXPECT_NEAR(sum, all.BestSum, 1e-12);
    ExpectMinimal(proposal, request);
  }
}

TEST(MakeLegible, BestPartialPassesTheMostPairsAndOnlyWhenAsked) {
  const Palette original = Slot(With(Legible(), {{0xE5, Extra | Grey(0x40)}}));
  LegibilityRequest request;
  const LegibilityProposal strict = MakeLegible(original, request);
  ASSERT_FALSE(strict.Solved);
  EXPECT_EQ(strict.Slot, original);
  request.Partial = true;
  const LegibilityProposal partial = MakeLegible(original, request);
  ASSERT_FALSE(partial.Solved);
  EXPECT_EQ(partial.Blocked.size(), strict.Blocked.size());
  EXPECT_EQ(partial.PairsPassing, 6);  // text on the menu or on the bar, never both
  int failing = 0;
  for (std::size_t p = 0; p < ReadabilityPairs.size(); ++p) {
    if (Passes(partial.Slot, p, request)) continue;
    ++failing;
    EXPECT_TRUE(p == 0 || p == 2) << p;
    // It fails by no more than the best the report says it can reach while the others pass.
    double worst = 21;
    for (const Vision v : Visions) worst = std::min(worst, CheckReadability(partial.Slot, v)[p].Ratio);
    for (const BlockedPair& b : partial.Blocked)
      if (b.Pair == static_cast<int>(p)) {
        EXPECT_LE(worst, b.BestRatio);
      }
  }
  EXPECT_EQ(failing, 1);
  // Already passing for the rest: the original slot passes 5 of them, so something moved.
  EXPECT_FALSE(partial.Changes.empty());
  ExpectMinimal(LegibilityProposal{true, partial.Slot, partial.Changes, {}, 6, 7}, [&] {
    LegibilityRequest six = request;
    for (std::size_t p = 0; p < 7; ++p) six.Counted[p] = Passes(partial.Slot, p, request);
    return six;
  }());
}

TEST(MakeLegible, OnlyTheChosenVisionsCount) {
  // A sky-blue separator on white: 3.03 to normal eyes, 2.76 to a tritanope. Judged by normal
  // vision alone it stays.
  const Palette original = Slot(With(Legible(), {{0xED, Extra | Rgb(0x00, 0xA0, 0xD0)}}));
  LegibilityRequest request;
  request.SeenWith = {Vision::Normal};
  const LegibilityProposal normal = MakeLegible(original, request);
  ASSERT_TRUE(normal.Solved);
  for (const EntryChange& change : normal.Changes) EXPECT_NE(change.Entry, 0xED);
  request.SeenWith = {Vision::Achromatopsia, Vision::Deuteranopia, Vision::Tritanopia};
  ASSERT_FALSE(AllCountedPass(original, request));
  const LegibilityProposal others = MakeLegible(original, request);
  ASSERT_TRUE(others.Solved);
  EXPECT_TRUE(AllCountedPass(others.Slot, request));
  ASSERT_EQ(others.Changes.size(), 1u);
  EXPECT_EQ(others.Changes[0].Entry, 0xED);
}

TEST(MakeLegible, ALineLeavingTheGamutKeepsItsHueWithLessChroma) {
  // Bright yellow's chroma fits sRGB only near its own lightness: darkened for 3:1 on white, the
  // separator keeps its hue and loses chroma.
  const Palette original = Slot(With(Legible(), {{0xED, Extra | Rgb(255, 255, 0)}}));
  const LegibilityProposal proposal = MakeLegible(original, LegibilityRequest{});
  ASSERT_TRUE(proposal.Solved);
  ASSERT_EQ(proposal.Changes.size(), 1u);
  const Oklab from = OklabFromEntry(proposal.Changes[0].From), to = OklabFromEntry(proposal.Changes[0].To);
  EXPECT_LT(to[0], from[0]);
  EXPECT_LT(std::hypot(to[1], to[2]), std::hypot(from[1], from[2]) - 0.05);
  EXPECT_NEAR(std::remainder(std::atan2(to[2], to[1]) - std::atan2(from[2], from[1]), 2 * M_PI), 0, 0.05);
}

TEST(LightnessPath, RunsFromBlackToWhiteKeepingHue) {
  for (const PaletteEntry colour : {Extra | Rgb(255, 255, 0), Rgb(0x33, 0x66, 0xCC), Grey(0x80), Rgb(0, 0, 0)}) {
    SCOPED_TRACE(Hex(colour));
    const auto path = LightnessPath(colour);
    EXPECT_EQ(path.front(), Grey(0));
    EXPECT_EQ(path.back(), Grey(255));
    EXPECT_NE(std::find(path.begin(), path.end(), colour & 0xFFFFFFu), path.end());
    EXPECT_EQ(std::set<PaletteEntry>(path.begin(), path.end()).size(), path.size());
    const Oklab own = OklabFromEntry(colour);
    const double chroma = std::hypot(own[1], own[2]);
    for (const PaletteEntry c : path) {
      const Oklab p = OklabFromEntry(c);
      const double pc = std::hypot(p[1], p[2]);
      EXPECT_LE(pc, chroma + 0.01) << Hex(c);  // never more colourful than the original, but for rounding
      if (pc > 0.03 && chroma > 0.03) {        // hue kept where there is enough colour to have one
        EXPECT_NEAR(std::remainder(std::atan2(p[2], p[1]) - std::atan2(own[2], own[1]), 2 * M_PI), 0, 0.15) << Hex(c);
      }
    }
  }
  // A grey's path is the 256 greys.
  EXPECT_EQ(LightnessPath(Grey(0x80)).size(), 256u);
}

}  // namespace
TEST(MakeLegible, TheRequestThatNeverPassesIsToldApart) {
  // AAA counting both texts on the menu's backgrounds and the highlight: no slot, even with every
  // entry free, passes; drop any one of the three and a slot can.
  LegibilityRequest request;
  request.AtLevel = Level::AAA;
  request.Changeable = {AllEntries.begin(), AllEntries.end()};
  EXPECT_TRUE(NeverPassesTogether(request));
  EXPECT_FALSE(MakeLegible(Slot(Legible()), request).Solved);
  for (const std::size_t dropped : {0u, 1u, 6u}) {
    LegibilityRequest fewer = request;
    fewer.Counted[dropped] = false;
    EXPECT_FALSE(NeverPassesTogether(fewer)) << dropped;
  }
  request.AtLevel = Level::AA;
  EXPECT_FALSE(NeverPassesTogether(request));
  EXPECT_TRUE(MakeLegible(Slot(Legible()), request).Solved);
}

TEST(MakeLegible, NoVisionIsNormalVision) {
  // Judged under no vision at all every pair would pass: the request that can never pass would
  // be reported solved. No vision given is normal vision, in the proposal and in PairPasses.
  LegibilityRequest none;
  none.AtLevel = Level::AAA;
  none.SeenWith.clear();
  none.Changeable = {AllEntries.begin(), AllEntries.end()};
  LegibilityRequest normal = none;
  normal.SeenWith = {Vision::Normal};
  ASSERT_TRUE(NeverPassesTogether(none));
  EXPECT_FALSE(MakeLegible(Slot(Legible()), none).Solved);
  none.AtLevel = normal.AtLevel = Level::AA;
  const Palette grey = Slot(With(Legible(), {{0xD6, Grey(0x90)}}));
  const LegibilityProposal a = MakeLegible(grey, none), b = MakeLegible(grey, normal);
  EXPECT_EQ(a.Solved, b.Solved);
  EXPECT_EQ(a.Slot, b.Slot);
  EXPECT_FALSE(PairPasses(grey, NamedPairs()[0], Level::AA, {}));
  EXPECT_EQ(PairPasses(grey, NamedPairs()[0], Level::AA, {}),
            PairPasses(grey, NamedPairs()[0], Level::AA, {Vision::Normal}));
}

// Random slots and requests (seeded, so every run tries the same): the request that can never
// pass is never solved; solved means every counted pair passes under every chosen vision (none
// chosen: normal vision) and says so in its counts; the same call gives the same proposal.
TEST(MakeLegible, RandomRequestsAgreeWithTheCheck) {
  std::mt19937 random(31);
  auto pick = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
  int solved = 0, never = 0;
  for (int round = 0; round < 80; ++round) {
    std::map<int, PaletteEntry> roles;
    for (const int entry : RoleEntries) {
      // Mostly greys near the ends and the middle, so that both outcomes occur often.
      const unsigned v = std::array<unsigned, 5>{0, 0x40, 0x80, 0xC0, 0xFF}[pick(5)];
      roles[entry] = pick(3) == 0 ? Extra | Rgb(pick(256), pick(256), pick(256)) : Grey(v);
    }
    const Palette slot = Slot(roles);
    LegibilityRequest request;
    request.AtLevel = pick(2) == 0 ? Level::AA : Level::AAA;
    request.SeenWith.clear();
    for (const Vision v : Visions)
      if (pick(3) == 0) request.SeenWith.push_back(v);
    if (pick(6) == 0) request.SeenWith.push_back(request.SeenWith.empty() ? Vision::Tritanopia : request.SeenWith[0]);
    for (auto&& c : request.Counted) c = pick(4) != 0;
    request.Changeable.clear();
    for (const int entry : RoleEntries)
      if (pick(2) == 0) request.Changeable.push_back(entry);
    request.Partial = pick(2) == 0;

    const LegibilityProposal proposal = MakeLegible(slot, request);
    LegibilityRequest judged = request;
    if (judged.SeenWith.empty()) judged.SeenWith = {Vision::Normal};
    const int counted = static_cast<int>(std::count(request.Counted.begin(), request.Counted.end(), true));
    SCOPED_TRACE(round);
    if (NeverPassesTogether(request)) {
      ++never;
      EXPECT_FALSE(proposal.Solved);
    }
    EXPECT_EQ(proposal.PairsCounted, counted);
    EXPECT_EQ(proposal.Solved, proposal.PairsPassing == counted);
    if (proposal.Solved) {
      ++solved;
      EXPECT_TRUE(AllCountedPass(proposal.Slot, judged));
    } else {
      EXPECT_FALSE(proposal.Blocked.empty());
    }
    for (std::size_t n = 0; n < proposal.Slot.size(); ++n) {
      const bool changeable = std::find(request.Changeable.begin(), request.Changeable.end(), static_cast<int>(n)) !=
                              request.Changeable.end();
      if (!changeable) {
        EXPECT_EQ(proposal.Slot[n], slot[n]) << n;
      }
    }
    const LegibilityProposal again = MakeLegible(slot, request);
    EXPECT_EQ(again.Slot, proposal.Slot);
    EXPECT_EQ(again.Solved, proposal.Solved);
    EXPECT_EQ(again.PairsPassing, proposal.PairsPassing);
  }
  // Both outcomes and the impossible request were tried.
  EXPECT_GT(solved, 5);
  EXPECT_LT(solved, 75);
  EXPECT_GT(never, 5);
}

}  // namespace swatchcraft

namespace swatchcraft {
namespace {

ScreenPair Pair(int fg, int bg, PairKind kind) { return {fg, bg, kind, {}, "own.png", {}}; }

ScreenPair TitlePair() {
  ScreenPair title{0xD6, NoBackgroundEntry, PairKind::Text, {}, {}, {}};
  title.Fixed = {MessageId::TheTitleGradient, Rgb(208, 184, 255), Rgb(244, 238, 255)};
  return title;
}

// The built-in picture's pairs with the title: a dark menu wants light text, which the light
// title gradient cannot carry; a light theme gets text dark enough for both.
TEST(MakeLegible, TheTextOnTheTitleGradientCounts) {
  LegibilityRequest request;
  request.Pairs = NamedPairs();
  request.Pairs.push_back(TitlePair());
  request.Counted.assign(request.Pairs.size(), true);
  request.SeenWith = {Vision::Normal};

  const Palette dark = Slot(With(Legible(), {{0xFF, Grey(0x20)},
                                             {0xE5, Grey(0x20)},
                                             {0xD6, Grey(0xFF)},
                                             {0xF4, Grey(0x90)},
                                             {0xE9, Grey(0xFF)},
                                             {0xEF, Grey(0xFF)},
                                             {0xED, Grey(0xFF)}}));
  const LegibilityProposal blocked = MakeLegible(dark, request);
  EXPECT_FALSE(blocked.Solved);
  ASSERT_FALSE(blocked.Blocked.empty());
  EXPECT_EQ(blocked.Blocked.back().Pair, 7);  // giving up the title alone lets the rest pass
  EXPECT_LT(blocked.Blocked.back().BestRatio, 4.5);

  const Palette light = Slot(With(Legible(), {{0xD6, Grey(0x70)}}));
  ASSERT_TRUE(CheckPair(light, request.Pairs[0], Vision::Normal).Passes(Level::AA));
  ASSERT_FALSE(CheckPair(light, TitlePair(), Vision::Normal).Passes(Level::AA));
  const LegibilityProposal fixed = MakeLegible(light, request);
  ASSERT_TRUE(fixed.Solved);
  ASSERT_FALSE(fixed.Changes.empty());
  ASSERT_EQ(fixed.Changes[0].Entry, 0xD6);
  EXPECT_TRUE(CheckPair(fixed.Slot, TitlePair(), Vision::Normal).Passes(Level::AA));
  // The nearest colour of the path that passes with the other changes: one step back fails a pair.
  const auto path = LightnessPath(Grey(0x70));
  const auto at = std::find(path.begin(), path.end(), RgbOf(fixed.Changes[0].To));
  ASSERT_NE(at, path.end());
  Palette back = fixed.Slot;
  back[0xD6] = *(at + 1);
  EXPECT_FALSE(std::all_of(request.Pairs.begin(), request.Pairs.end(),
                           [&](const ScreenPair& p) { return PairPasses(back, p, Level::AA, request.SeenWith); }));
}

// Pairs of an own screen, not the built-in shape: the search over every entry gives the
// exhaustive optimum of two free entries, a text on a box that lies on a background.
TEST(MakeLegible, PairsOfAnOwnScreenGiveTheExhaustiveOptimum) {
  LegibilityRequest request;
  request.Pairs = {Pair(0x10, 0x20, PairKind::Text), Pair(0x30, 0x20, PairKind::Graphic),
                   Pair(0x10, 0x30, PairKind::Text)};
  request.Counted.assign(3, true);
  request.Changeable = ChangeableByDefault(request.Pairs);
  ASSERT_EQ(request.Changeable, (std::vector<int>{0x10, 0x30}));
  request.SeenWith = {Vision::Normal, Vision::Deuteranopia};
  Palette slot = Slot({{0x10, Extra | Rgb(120, 90, 60)}, {0x20, Grey(250)}, {0x30, Rgb(200, 150, 240)}});

  const LegibilityProposal proposal = MakeLegible(slot, request);
  ASSERT_TRUE(proposal.Solved);
  EXPECT_FALSE(proposal.SearchCut);
  for (const ScreenPair& pair : request.Pairs)
    EXPECT_TRUE(PairPasses(proposal.Slot, pair, Level::AA, request.SeenWith));
  double max = 0, sum = 0;
  for (const EntryChange& c : proposal.Changes) max = std::max(max, c.DeltaE), sum += c.DeltaE;

  double bestMax = 1e9, bestSum = 1e9;
  const auto text = LightnessPath(RgbOf(slot[0x10])), box = LightnessPath(RgbOf(slot[0x30]));
  for (const PaletteEntry t : text)
    for (const PaletteEntry b : box) {
      Palette trial = slot;
      trial[0x10] = t;
      trial[0x30] = b;
      if (!std::all_of(request.Pairs.begin(), request.Pairs.end(),
                       [&](const ScreenPair& p) { return PairPasses(trial, p, Level::AA, request.SeenWith); }))
        continue;
      const double dt = DeltaE(t, slot[0x10]), db = DeltaE(b, slot[0x30]);
      const double m = std::max(dt, db), s = dt + db;
      if (m < bestMax || (m == bestMax && s < bestSum)) bestMax = m, bestSum = s;
    }
  EXPECT_DOUBLE_EQ(max, bestMax);
  EXPECT_DOUBLE_EQ(sum, bestSum);

  // At AAA the text on the box and on its background cannot both reach 7:1 while the box keeps
  // 3:1 from the background.
  request.AtLevel = Level::AAA;
  EXPECT_TRUE(NeverPassesTogether(request));
  const LegibilityProposal never = MakeLegible(slot, request);
  EXPECT_FALSE(never.Solved);
  EXPECT_FALSE(never.Blocked.empty());
  request.Counted[2] = false;
  EXPECT_FALSE(NeverPassesTogether(request));
}

}  // namespace
}  // namespace swatchcraft
