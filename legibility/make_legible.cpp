#include "legibility/make_legible.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <tuple>

#include "legibility/lightness_path.h"
#include "readability/contrast.h"

namespace swatchcraft {
namespace {

// Places in RoleEntries.
enum Role { D6, FF, F4, E5, E9, EF, ED, RoleCount };

constexpr int RoleOf(int entry) {
  for (int r = 0; r < RoleCount; ++r)
    if (RoleEntries[static_cast<std::size_t>(r)] == entry) return r;
  return -1;
}

// The search below walks the pairs' own shape: FF and E5 carry everything; ED hangs on FF, E9
// and EF on E5, F4 on FF, and D6 on FF, F4 and E5.
struct PairShape {
  int Fg, Bg;
};
constexpr std::array<PairShape, 7> Shape{{{D6, FF}, {D6, F4}, {D6, E5}, {E9, E5}, {EF, E5}, {ED, FF}, {F4, FF}}};
constexpr bool ShapeMatches() {
  for (std::size_t p = 0; p < Shape.size(); ++p)
    if (RoleOf(ReadabilityPairs[p].Foreground) != Shape[p].Fg || RoleOf(ReadabilityPairs[p].Background) != Shape[p].Bg)
      return false;
  return true;
}
static_assert(ShapeMatches(), "the search is laid out for these seven pairs");
enum PairIndex { TextOnMenu, TextOnHighlight, TextOnBar, UpArrow, DownArrow, Separator, Highlight };

constexpr int MaxVisions = static_cast<int>(Visions.size());

struct Candidate {
  PaletteEntry Colour = 0;  // red, green, blue only
  double DeltaE = 0;
  std::array<double, MaxVisions> Luminance{};  // of the colour as each chosen vision sees it
};

// The very formula of ContrastRatio, on luminances computed by the same functions: the same
// doubles, so the same pass or fail as the check.
double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

using Words = std::vector<std::uint64_t>;
using Assignment = std::array<int, RoleCount>;  // a candidate index per role
using PairSet = std::array<bool, 7>;

bool Bit(const std::uint64_t* row, int i) { return (row[i >> 6] >> (i & 63)) & 1u; }

// Which foreground candidates pass against each background candidate, one bit row per background.
struct Relation {
  int Words = 0;
  std::vector<std::uint64_t> Bits;
  const std::uint64_t* Row(int bg) const {
    return Bits.data() + static_cast<std::size_t>(bg) * static_cast<std::size_t>(Words);
  }
};
using Relations = std::array<const Relation*, 7>;

struct Solution {
  Assignment Pick{};
  double Max = 0;
  double Sum = 0;
};

// What a search looks for: any passing assignment, the least largest distance, or the least sum.
enum class Goal { Any, LeastMax, LeastSum };

double Combine(Goal goal, double a, double b) { return goal == Goal::LeastMax ? std::max(a, b) : a + b; }

class Solver {
 public:
  Solver(const Palette& slot, const LegibilityRequest& request) : request_(request) {
    visions_ = static_cast<int>(std::min<std::size_t>(request.SeenWith.size(), MaxVisions));
    for (int r = 0; r < RoleCount; ++r)
      BuildDomain(r, slot[static_cast<std::size_t>(RoleEntries[static_cast<std::size_t>(r)])]);
    for (std::size_t p = 0; p < Shape.size(); ++p) {
      BuildRatios(p);
      relations_[p] = RelationAt(p, RequiredRatio(ReadabilityPairs[p].Kind, request_.AtLevel));
    }
  }

  const Candidate& Chosen(int role, int index) const {
    return domains_[static_cast<std::size_t>(role)][static_cast<std::size_t>(index)];
  }

  bool Feasible(const PairSet& active) const { return Search(active, Standard(), FullLimits(), Goal::Any).has_value(); }

  // The smallest change that passes `active`: the least largest distance, then the least sum of
  // distances among the changes within it.
  std::optional<Solution> Solve(const PairSet& active) const {
    const auto least = Search(active, Standard(), FullLimits(), Goal::LeastMax);
    if (!least) return std::nullopt;
    Solution s{*least, Measure(*least).first, 0};
    s.Pick = *Search(active, Standard(), LimitsWithin(s.Max), Goal::LeastSum);
    std::tie(s.Max, s.Sum) = Measure(s.Pick);
    return s;
  }

  // The best ratio pair `p` reaches while every pair of `others` passes (they must be able to):
  // the highest threshold for `p` that still lets all pass, found by halving.
  double BestRatioWhile(std::size_t p, const PairSet& others) const {
    PairSet all = others;
    all[p] = true;
    double lo = 1, hi = 21.0 + 1e-9;
    auto found = Search(others, Standard(), FullLimits(), Goal::Any);
    if (!found) return 1;
    for (int step = 0; step < 48 && hi - lo > 1e-12; ++step) {
      const double mid = (lo + hi) / 2;
      const Relation at = RelationAt(p, mid);
      Relations relations = Standard();
      relations[p] = &at;
      if (auto s = Search(all, relations, FullLimits(), Goal::Any)) {
        lo = mid;
        found = s;
      } else {
        hi = mid;
      }
    }
    const Assignment& a = *found;
    return RatioOf(p, a[static_cast<std::size_t>(Shape[p].Fg)], a[static_cast<std::size_t>(Shape[p].Bg)]);
  }

 private:
  using Limits = std::array<int, RoleCount>;

  int Size(int role) const { return static_cast<int>(domains_[static_cast<std::size_t>(role)].size()); }

  Relations Standard() const {
    Relations r{};
    for (std::size_t p = 0; p < r.size(); ++p) r[p] = &relations_[p];
    return r;
  }

  double RatioOf(std::size_t p, int fg, int bg) const {
    return ratios_[p][static_cast<std::size_t>(bg) * static_cast<std::size_t>(Size(Shape[p].Fg)) +
                      static_cast<std::size_t>(fg)];
  }

  std::pair<double, double> Measure(const Assignment& a) const {
    double max = 0, sum = 0;
    for (int r = 0; r < RoleCount; ++r) {
      const double d = Chosen(r, a[static_cast<std::size_t>(r)]).DeltaE;
      max = std::max(max, d);
      sum += d;
    }
    return {max, sum};
  }

  Limits FullLimits() const {
    Limits l{};
    for (int r = 0; r < RoleCount; ++r) l[static_cast<std::size_t>(r)] = Size(r);
    return l;
  }

  // Each domain is ordered by distance: the candidates within a bound are a prefix.
  Limits LimitsWithin(double bound) const {
    Limits l{};
    for (int r = 0; r < RoleCount; ++r) {
      const auto& d = domains_[static_cast<std::size_t>(r)];
      l[static_cast<std::size_t>(r)] = static_cast<int>(
          std::upper_bound(d.begin(), d.end(), bound, [](double b, const Candidate& c) { return b < c.DeltaE; }) -
          d.begin());
    }
    return l;
  }

  void BuildDomain(int role, PaletteEntry original) {
    const int entry = RoleEntries[static_cast<std::size_t>(role)];
    const bool changeable =
        std::find(request_.Changeable.begin(), request_.Changeable.end(), entry) != request_.Changeable.end();
    const PaletteEntry colour = RgbOf(original);
    std::vector<PaletteEntry> colours = changeable ? LightnessPath(colour) : std::vector<PaletteEntry>{colour};
    auto& domain = domains_[static_cast<std::size_t>(role)];
    for (const PaletteEntry c : colours) {
      Candidate candidate{c, c == colour ? 0.0 : DeltaE(c, colour), {}};
      for (int v = 0; v < visions_; ++v)
        candidate.Luminance[static_cast<std::size_t>(v)] =
            RelativeLuminance(SimulateVision(c, request_.SeenWith[static_cast<std::size_t>(v)]));
      domain.push_back(candidate);
    }
    // Nearest first, the colour itself at the head; equal distances by colour, so every machine
    // walks them alike.
    std::sort(domain.begin(), domain.end(), [](const Candidate& a, const Candidate& b) {
      return a.DeltaE != b.DeltaE ? a.DeltaE < b.DeltaE : a.Colour < b.Colour;
    });
  }

  // The pair's ratio for every two candidates: the least over the chosen visions, so it passes a
  // threshold exactly when every vision's ratio does.
  void BuildRatios(std::size_t p) {
    const int fgRole = Shape[p].Fg, bgRole = Shape[p].Bg;
    auto& ratios = ratios_[p];
    ratios.resize(static_cast<std::size_t>(Size(fgRole)) * static_cast<std::size_t>(Size(bgRole)));
    std::size_t at = 0;
    for (int j = 0; j < Size(bgRole); ++j) {
      const Candidate& b = Chosen(bgRole, j);
      for (int i = 0; i < Size(fgRole); ++i) {
        const Candidate& a = Chosen(fgRole, i);
        double worst = 21.0;
        for (int v = 0; v < visions_; ++v)
          worst = std::min(worst,
                           Ratio(a.Luminance[static_cast<std::size_t>(v)], b.Luminance[static_cast<std::size_t>(v)]));
        ratios[at++] = worst;
      }
    }
  }

  Relation RelationAt(std::size_t p, double threshold) const {
    const int fgCount = Size(Shape[p].Fg), bgCount = Size(Shape[p].Bg);
    Relation rel;
    rel.Words = (fgCount + 63) / 64;
    rel.Bits.assign(static_cast<std::size_t>(rel.Words) * static_cast<std::size_t>(bgCount), 0);
    const double* ratio = ratios_[p].data();
    for (int j = 0; j < bgCount; ++j) {
      std::uint64_t* row = rel.Bits.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(rel.Words);
      for (int i = 0; i < fgCount; ++i, ++ratio)
        if (*ratio >= threshold) row[i >> 6] |= std::uint64_t{1} << (i & 63);
    }
    return rel;
  }

  struct Range {
    int From, To;
  };
  static Range RangeOf(int role, const Limits& limits) { return {0, limits[static_cast<std::size_t>(role)]}; }

  // The nearest candidate of a role hanging on one other (ED on FF, E9 and EF on E5), or -1.
  static int Leaf(std::size_t p, const PairSet& active, const Relations& rel, int bg, const Limits& limits) {
    const Range range = RangeOf(Shape[p].Fg, limits);
    if (!active[p]) return range.From < range.To ? range.From : -1;
    const std::uint64_t* row = rel[p]->Row(bg);
    for (int i = range.From; i < range.To; ++i)
      if (Bit(row, i)) return i;
    return -1;
  }

  // The best assignment within `limits` for `goal` (for Goal::Any the first met). Given FF and
  // D6, the choices of F4 and of E5 (with E9 and EF) no longer depend on each other: each is the
  // cheapest that passes with them. So the search runs over FF and D6 only, in time square in
  // the path lengths. Among equals the first met wins.
  std::optional<Assignment> Search(const PairSet& active, const Relations& rel, const Limits& limits, Goal goal) const {
    const auto distance = [&](int role, int index) { return Chosen(role, index).DeltaE; };
    const Range d6Range = RangeOf(D6, limits), ffRange = RangeOf(FF, limits);
    const Range f4Range = RangeOf(F4, limits), e5Range = RangeOf(E5, limits);
    const std::size_t words = static_cast<std::size_t>(rel[TextOnMenu]->Words);
    constexpr std::uint64_t All = ~std::uint64_t{0};
    std::vector<std::uint64_t> inRange(words, 0);
    for (int i = d6Range.From; i < d6Range.To; ++i)
      inRange[static_cast<std::size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63);
    const auto forEachBit = [&](const std::vector<std::uint64_t>& bits, auto&& visit) {
      for (std::size_t w = 0; w < words; ++w)
        for (std::uint64_t b = bits[w]; b; b &= b - 1) visit(static_cast<int>(w * 64) + std::countr_zero(b));
    };

    // E5 with its arrows, cheapest first; each D6 gets the cheapest E5 it passes against.
    struct Bar {
      int E5, E9, EF;
      double Cost;
    };
    std::vector<Bar> bars;
    for (int e5 = e5Range.From; e5 < e5Range.To; ++e5) {
      const int e9 = Leaf(UpArrow, active, rel, e5, limits), ef = Leaf(DownArrow, active, rel, e5, limits);
      if (e9 < 0 || ef < 0) continue;
      const double cost = goal == Goal::LeastMax ? std::max({distance(E5, e5), distance(E9, e9), distance(EF, ef)})
                                                 : distance(E5, e5) + distance(E9, e9) + distance(EF, ef);
      bars.push_back({e5, e9, ef, cost});
    }
    std::stable_sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.Cost < b.Cost; });
    std::vector<int> barOf(static_cast<std::size_t>(words * 64), -1);
    std::vector<std::uint64_t> withBar(words, 0);
    for (std::size_t k = 0; k < bars.size(); ++k) {
      bool full = true;
      for (std::size_t w = 0; w < words; ++w) {
        const std::uint64_t fresh =
            inRange[w] & ~withBar[w] & (active[TextOnBar] ? rel[TextOnBar]->Row(bars[k].E5)[w] : All);
        for (std::uint64_t b = fresh; b; b &= b - 1)
          barOf[w * 64 + static_cast<std::size_t>(std::countr_zero(b))] = static_cast<int>(k);
        withBar[w] |= fresh;
        full = full && withBar[w] == inRange[w];
      }
      if (full) break;
    }

    std::optional<Assignment> best;
    double bestCost = std::numeric_limits<double>::infinity();
    std::vector<std::uint64_t> open(words), withF4(words);
    std::vector<int> f4Of(static_cast<std::size_t>(words * 64), -1);
    for (int ff = ffRange.From; ff < ffRange.To; ++ff) {
      if (goal != Goal::Any && distance(FF, ff) >= bestCost) break;  // nearest first: none after can do better
      const int ed = Leaf(Separator, active, rel, ff, limits);
      if (ed < 0) continue;
      const double base = Combine(goal, distance(FF, ff), distance(ED, ed));
      if (goal != Goal::Any && base >= bestCost) continue;
      bool any = false;
      for (std::size_t w = 0; w < words; ++w) {
        open[w] = withBar[w] & (active[TextOnMenu] ? rel[TextOnMenu]->Row(ff)[w] : All);
        withF4[w] = 0;
        any = any || open[w];
      }
      if (!any) continue;
      // Each open D6 gets the nearest F4 that passes on this FF and under which it passes.
      for (int f4 = f4Range.From; f4 < f4Range.To; ++f4) {
        if (active[Highlight] && !Bit(rel[Highlight]->Row(ff), f4)) continue;
        bool full = true;
        for (std::size_t w = 0; w < words; ++w) {
          const std::uint64_t fresh =
              open[w] & ~withF4[w] & (active[TextOnHighlight] ? rel[TextOnHighlight]->Row(f4)[w] : All);
          for (std::uint64_t b = fresh; b; b &= b - 1)
            f4Of[w * 64 + static_cast<std::size_t>(std::countr_zero(b))] = f4;
          withF4[w] |= fresh;
          full = full && withF4[w] == open[w];
        }
        if (full) break;
      }
      forEachBit(withF4, [&](int d6) {
        const Bar& bar = bars[static_cast<std::size_t>(barOf[static_cast<std::size_t>(d6)])];
        const int f4 = f4Of[static_cast<std::size_t>(d6)];
        const double cost =
            Combine(goal, Combine(goal, Combine(goal, base, distance(F4, f4)), bar.Cost), distance(D6, d6));
        if (best && (goal == Goal::Any || cost >= bestCost)) return;
        best = Assignment{d6, ff, f4, bar.E5, bar.E9, bar.EF, ed};
        bestCost = cost;
      });
      if (best && goal == Goal::Any) break;
    }
    return best;
  }

  const LegibilityRequest& request_;
  int visions_ = 0;
  std::array<std::vector<Candidate>, RoleCount> domains_;
  std::array<std::vector<double>, 7> ratios_;
  std::array<Relation, 7> relations_;
};

bool Better(const Solution& a, const Solution& b) { return a.Max != b.Max ? a.Max < b.Max : a.Sum < b.Sum; }

// The most counted pairs that can pass together, and the smallest change that makes them pass.
std::pair<PairSet, Solution> BestPartial(const Solver& solver, const PairSet& counted) {
  const int count = static_cast<int>(std::count(counted.begin(), counted.end(), true));
  for (int size = count; size > 0; --size) {
    std::optional<std::pair<PairSet, Solution>> best;
    for (unsigned bits = 0; bits < (1u << counted.size()); ++bits) {
      if (std::popcount(bits) != size) continue;
      PairSet subset{};
      bool inside = true;
      for (std::size_t p = 0; p < counted.size(); ++p) {
        subset[p] = (bits >> p) & 1u;
        inside = inside && (!subset[p] || counted[p]);
      }
      if (!inside) continue;
      if (const auto s = solver.Solve(subset); s && (!best || Better(*s, best->second))) best.emplace(subset, *s);
    }
    if (best) return *best;
  }
  return {PairSet{}, Solution{}};
}

Palette Apply(const Palette& slot, const Solver& solver, const Assignment& pick, std::vector<EntryChange>& changes) {
  Palette out = slot;
  for (int r = 0; r < RoleCount; ++r) {
    const int index = pick[static_cast<std::size_t>(r)];
    if (index == 0) continue;  // the colour itself
    const auto entry = static_cast<std::size_t>(RoleEntries[static_cast<std::size_t>(r)]);
    const Candidate& c = solver.Chosen(r, index);
    out[entry] = WithRgb(slot[entry], c.Colour);
    changes.push_back({static_cast<int>(entry), slot[entry], out[entry], c.DeltaE});
  }
  return out;
}

}  // namespace

bool PairPasses(const Palette& slot, std::size_t pair, Level level, const std::vector<Vision>& visions) {
  if (visions.empty()) return CheckReadability(slot, Vision::Normal)[pair].Passes(level);
  return std::all_of(visions.begin(), visions.end(),
                     [&](Vision v) { return CheckReadability(slot, v)[pair].Passes(level); });
}

LegibilityProposal MakeLegible(const Palette& slot, const LegibilityRequest& request) {
  LegibilityRequest fixed = request;
  // Each vision once: a repeated one adds nothing to judge.
  std::vector<Vision> visions;
  for (const Vision v : request.SeenWith)
    if (std::find(visions.begin(), visions.end(), v) == visions.end()) visions.push_back(v);
  // No vision chosen is normal vision: judging under none would let every pair pass.
  if (visions.empty()) visions.push_back(Vision::Normal);
  fixed.SeenWith = visions;
  const Solver solver(slot, fixed);
  const PairSet counted = fixed.Counted;

  LegibilityProposal proposal;
  proposal.Slot = slot;
  proposal.PairsCounted = static_cast<int>(std::count(counted.begin(), counted.end(), true));
  if (const auto s = solver.Solve(counted)) {
    proposal.Solved = true;
    proposal.Slot = Apply(slot, solver, s->Pick, proposal.Changes);
  } else {
    // Name the pairs that block: those whose giving up alone would let the rest pass; when no one
    // pair does, those the best partial result leaves failing.
    std::vector<std::pair<std::size_t, PairSet>> blocked;
    for (std::size_t p = 0; p < counted.size(); ++p) {
      if (!counted[p]) continue;
      PairSet others = counted;
      others[p] = false;
      if (solver.Feasible(others)) blocked.emplace_back(p, others);
    }
    std::optional<std::pair<PairSet, Solution>> partial;
    if (fixed.Partial || blocked.empty()) partial = BestPartial(solver, counted);
    if (blocked.empty())
      for (std::size_t p = 0; p < counted.size(); ++p)
        if (counted[p] && !partial->first[p]) blocked.emplace_back(p, partial->first);
    for (const auto& [p, others] : blocked)
      proposal.Blocked.push_back({static_cast<int>(p), solver.BestRatioWhile(p, others),
                                  RequiredRatio(ReadabilityPairs[p].Kind, fixed.AtLevel)});
    if (fixed.Partial) proposal.Slot = Apply(slot, solver, partial->second.Pick, proposal.Changes);
  }
  for (std::size_t p = 0; p < counted.size(); ++p)
    proposal.PairsPassing += counted[p] && PairPasses(proposal.Slot, p, fixed.AtLevel, visions) ? 1 : 0;
  return proposal;
}

bool NeverPassesTogether(const LegibilityRequest& request) {
  // Pairs 1, 2 and 7 of the table: D6 on FF, D6 on F4 and F4 on FF.
  return request.AtLevel == Level::AAA && request.Counted[0] && request.Counted[1] && request.Counted[6];
}

}  // namespace swatchcraft
