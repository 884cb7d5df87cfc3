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
constexpr int ShapePairs = 7;
constexpr std::array<PairShape, ShapePairs> Shape{
    {{D6, FF}, {D6, F4}, {D6, E5}, {E9, E5}, {EF, E5}, {ED, FF}, {F4, FF}}};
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

// The colours an entry may take, each with its distance and its luminance under every chosen
// vision: nearest first, the colour itself at the head; equal distances by colour, so every
// machine walks them alike.
std::vector<Candidate> CandidatesOf(int entry, PaletteEntry original, const LegibilityRequest& request, int visions) {
  const bool changeable =
      std::find(request.Changeable.begin(), request.Changeable.end(), entry) != request.Changeable.end();
  const PaletteEntry colour = RgbOf(original);
  const std::vector<PaletteEntry> colours = changeable ? LightnessPath(colour) : std::vector<PaletteEntry>{colour};
  std::vector<Candidate> domain;
  for (const PaletteEntry c : colours) {
    Candidate candidate{c, c == colour ? 0.0 : DeltaE(c, colour), {}};
    for (int v = 0; v < visions; ++v)
      candidate.Luminance[static_cast<std::size_t>(v)] =
          RelativeLuminance(SimulateVision(c, request.SeenWith[static_cast<std::size_t>(v)]));
    domain.push_back(candidate);
  }
  std::sort(domain.begin(), domain.end(), [](const Candidate& a, const Candidate& b) {
    return a.DeltaE != b.DeltaE ? a.DeltaE < b.DeltaE : a.Colour < b.Colour;
  });
  return domain;
}

// The very formula of ContrastRatio, on luminances computed by the same functions: the same
// doubles, so the same pass or fail as the check.
double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

using Words = std::vector<std::uint64_t>;
using Assignment = std::array<int, RoleCount>;  // a candidate index per role
// The solver's pairs: the seven of the shape, then the text's pairs on fixed backgrounds, each
// a condition on the text alone.
using PairSet = std::vector<bool>;

bool Bit(const std::uint64_t* row, int i) { return (row[i >> 6] >> (i & 63)) & 1u; }

// Which foreground candidates pass against each background candidate, one bit row per background.
struct Relation {
  int Words = 0;
  std::vector<std::uint64_t> Bits;
  const std::uint64_t* Row(int bg) const {
    return Bits.data() + static_cast<std::size_t>(bg) * static_cast<std::size_t>(Words);
  }
};
using Relations = std::vector<const Relation*>;

struct Solution {
  Assignment Pick{};
  double Max = 0;
  double Sum = 0;
};

// What a search looks for: any passing assignment, the least largest distance, or the least sum.
enum class Goal { Any, LeastMax, LeastSum };

double Combine(Goal goal, double a, double b) { return goal == Goal::LeastMax ? std::max(a, b) : a + b; }

// A fixed background the text lies on: the luminances of its two ends under each vision.
struct FixedEnds {
  PairKind Kind = PairKind::Text;
  std::array<std::array<double, 2>, MaxVisions> Luminance{};
};

class Solver {
 public:
  Solver(const Palette& slot, const LegibilityRequest& request, std::array<PairKind, ShapePairs> kinds,
         std::vector<FixedEnds> fixed)
      : request_(request), kinds_(kinds), fixed_(std::move(fixed)) {
    visions_ = static_cast<int>(std::min<std::size_t>(request.SeenWith.size(), MaxVisions));
    for (int r = 0; r < RoleCount; ++r)
      BuildDomain(r, slot[static_cast<std::size_t>(RoleEntries[static_cast<std::size_t>(r)])]);
    ratios_.resize(Count());
    relations_.resize(Count());
    for (std::size_t p = 0; p < Count(); ++p) {
      BuildRatios(p);
      relations_[p] = RelationAt(p, RequiredRatio(KindOf(p), request_.AtLevel));
    }
  }

  std::size_t Count() const { return ShapePairs + fixed_.size(); }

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
    return RatioOf(p, a[static_cast<std::size_t>(FgOf(p))],
                   p < ShapePairs ? a[static_cast<std::size_t>(Shape[p].Bg)] : 0);
  }

 private:
  using Limits = std::array<int, RoleCount>;

  int Size(int role) const { return static_cast<int>(domains_[static_cast<std::size_t>(role)].size()); }

  Relations Standard() const {
    Relations r(Count());
    for (std::size_t p = 0; p < r.size(); ++p) r[p] = &relations_[p];
    return r;
  }

  PairKind KindOf(std::size_t p) const { return p < ShapePairs ? kinds_[p] : fixed_[p - ShapePairs].Kind; }
  static int FgOf(std::size_t p) { return p < ShapePairs ? Shape[p].Fg : D6; }
  // One "candidate" stands for a fixed background.
  int BgCount(std::size_t p) const { return p < ShapePairs ? Size(Shape[p].Bg) : 1; }

  double RatioOf(std::size_t p, int fg, int bg) const {
    return ratios_[p][static_cast<std::size_t>(bg) * static_cast<std::size_t>(Size(FgOf(p))) +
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
    domains_[static_cast<std::size_t>(role)] =
        CandidatesOf(RoleEntries[static_cast<std::size_t>(role)], original, request_, visions_);
  }

  // The pair's ratio for every two candidates: the least over the chosen visions, so it passes a
  // threshold exactly when every vision's ratio does. On a fixed background, the least over its
  // two ends too.
  void BuildRatios(std::size_t p) {
    const int fgRole = FgOf(p);
    auto& ratios = ratios_[p];
    ratios.resize(static_cast<std::size_t>(Size(fgRole)) * static_cast<std::size_t>(BgCount(p)));
    std::size_t at = 0;
    for (int j = 0; j < BgCount(p); ++j) {
      for (int i = 0; i < Size(fgRole); ++i) {
        const Candidate& a = Chosen(fgRole, i);
        double worst = 21.0;
        for (int v = 0; v < visions_; ++v) {
          const double fg = a.Luminance[static_cast<std::size_t>(v)];
          if (p < ShapePairs) {
            worst = std::min(worst, Ratio(fg, Chosen(Shape[p].Bg, j).Luminance[static_cast<std::size_t>(v)]));
          } else {
            for (const double end : fixed_[p - ShapePairs].Luminance[static_cast<std::size_t>(v)])
              worst = std::min(worst, Ratio(fg, end));
          }
        }
        ratios[at++] = worst;
      }
    }
  }

  Relation RelationAt(std::size_t p, double threshold) const {
    const int fgCount = Size(FgOf(p)), bgCount = BgCount(p);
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
    for (std::size_t p = ShapePairs; p < Count(); ++p)
      if (active[p])
        for (std::size_t w = 0; w < words; ++w) inRange[w] &= rel[p]->Row(0)[w];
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
  std::array<PairKind, ShapePairs> kinds_;
  std::vector<FixedEnds> fixed_;
  int visions_ = 0;
  std::array<std::vector<Candidate>, RoleCount> domains_;
  std::vector<std::vector<double>> ratios_;
  std::vector<Relation> relations_;
};

Palette Apply(const Palette& slot, const Solver& solver, const Solution& solution, std::vector<EntryChange>& changes) {
  Palette out = slot;
  for (int r = 0; r < RoleCount; ++r) {
    const int index = solution.Pick[static_cast<std::size_t>(r)];
    if (index == 0) continue;  // the colour itself
    const auto entry = static_cast<std::size_t>(RoleEntries[static_cast<std::size_t>(r)]);
    const Candidate& c = solver.Chosen(r, index);
    out[entry] = WithRgb(slot[entry], c.Colour);
    changes.push_back({static_cast<int>(entry), slot[entry], out[entry], c.DeltaE});
  }
  return out;
}

// Any other set of pairs: a search over every entry the pairs are made of, each along its own
// candidates, with forward checking on bit rows and, for the least sum, branch and bound. Pairs
// that depend on each other in many ways could take long: the search stops after a bounded
// number of steps and says so.
constexpr long SearchSteps = 4'000'000;

class GeneralSolver {
 public:
  struct Solution {
    std::vector<int> Pick;
    double Max = 0;
    double Sum = 0;
  };

  GeneralSolver(const Palette& slot, const LegibilityRequest& request) : request_(request) {
    visions_ = static_cast<int>(std::min<std::size_t>(request.SeenWith.size(), MaxVisions));
    entries_ = PairEntries(request.Pairs);
    for (const int entry : entries_) BuildDomain(entry, slot[static_cast<std::size_t>(entry)]);
    for (const ScreenPair& pair : request.Pairs) {
      Link link;
      link.Fg = VarOf(pair.Foreground);
      link.Bg = pair.OnFixed() ? -1 : VarOf(pair.Background);
      link.Kind = pair.Kind;
      if (pair.OnFixed())
        for (int v = 0; v < visions_; ++v)
          link.Fixed[static_cast<std::size_t>(v)] = {
              RelativeLuminance(SimulateVision(pair.Fixed.Darkest, request.SeenWith[static_cast<std::size_t>(v)])),
              RelativeLuminance(SimulateVision(pair.Fixed.Lightest, request.SeenWith[static_cast<std::size_t>(v)]))};
      links_.push_back(link);
    }
    for (std::size_t p = 0; p < links_.size(); ++p)
      relations_.push_back(RelationAt(p, RequiredRatio(links_[p].Kind, request_.AtLevel)));
  }

  std::size_t Count() const { return links_.size(); }
  bool Cut() const { return cut_; }

  bool Feasible(const PairSet& active) const { return Search(active, Standard(), Full(), false).has_value(); }

  std::optional<Solution> Solve(const PairSet& active) const {
    // The least largest distance: the smallest bound under which some change passes.
    std::vector<double> bounds;
    for (const auto& d : domains_)
      for (const Candidate& c : d) bounds.push_back(c.DeltaE);
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    std::optional<std::vector<int>> found = Search(active, Standard(), Full(), false);
    if (!found) return std::nullopt;
    std::size_t lo = 0, hi = bounds.size() - 1;  // the bound at hi lets it pass
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      if (Search(active, Standard(), Within(bounds[mid]), false))
        hi = mid;
      else
        lo = mid + 1;
    }
    if (auto least = Search(active, Standard(), Within(bounds[hi]), true)) found = least;
    Solution s{*found, 0, 0};
    for (std::size_t v = 0; v < entries_.size(); ++v) {
      const double d = domains_[v][static_cast<std::size_t>(s.Pick[v])].DeltaE;
      s.Max = std::max(s.Max, d);
      s.Sum += d;
    }
    return s;
  }

  double BestRatioWhile(std::size_t p, const PairSet& others) const {
    PairSet all = others;
    all[p] = true;
    double lo = 1, hi = 21.0 + 1e-9;
    auto found = Search(others, Standard(), Full(), false);
    if (!found) return 1;
    for (int step = 0; step < 48 && hi - lo > 1e-12; ++step) {
      const double mid = (lo + hi) / 2;
      const TwoWay at = RelationAt(p, mid);
      Relations relations = Standard();
      relations[p] = &at;
      if (auto s = Search(all, relations, Full(), false)) {
        lo = mid;
        found = s;
      } else {
        hi = mid;
      }
    }
    const Link& link = links_[p];
    return RatioOf(p, (*found)[static_cast<std::size_t>(link.Fg)],
                   link.Bg < 0 ? 0 : (*found)[static_cast<std::size_t>(link.Bg)]);
  }

  Palette Apply(const Palette& slot, const Solution& solution, std::vector<EntryChange>& changes) const {
    Palette out = slot;
    for (std::size_t v = 0; v < entries_.size(); ++v) {
      const int index = solution.Pick[v];
      if (index == 0) continue;  // the colour itself
      const auto entry = static_cast<std::size_t>(entries_[v]);
      const Candidate& c = domains_[v][static_cast<std::size_t>(index)];
      out[entry] = WithRgb(slot[entry], c.Colour);
      changes.push_back({static_cast<int>(entry), slot[entry], out[entry], c.DeltaE});
    }
    return out;
  }

 private:
  struct Link {
    int Fg = 0;
    int Bg = -1;  // -1: a fixed background
    PairKind Kind = PairKind::Text;
    std::array<std::array<double, 2>, MaxVisions> Fixed{};
  };
  // Which foreground candidates pass against each background candidate, and the same turned
  // round: which background candidates pass under each foreground candidate.
  struct TwoWay {
    Relation ByBg, ByFg;
  };
  using Relations = std::vector<const TwoWay*>;
  using Limits = std::vector<int>;

  int VarOf(int entry) const {
    return static_cast<int>(std::find(entries_.begin(), entries_.end(), entry) - entries_.begin());
  }
  int Size(int var) const { return static_cast<int>(domains_[static_cast<std::size_t>(var)].size()); }

  void BuildDomain(int entry, PaletteEntry original) {
    domains_.push_back(CandidatesOf(entry, original, request_, visions_));
  }

  double RatioOf(std::size_t p, int fg, int bg) const {
    const Link& link = links_[p];
    const Candidate& a = domains_[static_cast<std::size_t>(link.Fg)][static_cast<std::size_t>(fg)];
    double worst = 21.0;
    for (int v = 0; v < visions_; ++v) {
      const double l = a.Luminance[static_cast<std::size_t>(v)];
      if (link.Bg < 0) {
        for (const double end : link.Fixed[static_cast<std::size_t>(v)]) worst = std::min(worst, Ratio(l, end));
      } else {
        const Candidate& b = domains_[static_cast<std::size_t>(link.Bg)][static_cast<std::size_t>(bg)];
        worst = std::min(worst, Ratio(l, b.Luminance[static_cast<std::size_t>(v)]));
      }
    }
    return worst;
  }

  TwoWay RelationAt(std::size_t p, double threshold) const {
    const Link& link = links_[p];
    const int fgCount = Size(link.Fg), bgCount = link.Bg < 0 ? 1 : Size(link.Bg);
    TwoWay rel;
    rel.ByBg.Words = (fgCount + 63) / 64;
    rel.ByBg.Bits.assign(static_cast<std::size_t>(rel.ByBg.Words) * static_cast<std::size_t>(bgCount), 0);
    rel.ByFg.Words = (bgCount + 63) / 64;
    rel.ByFg.Bits.assign(static_cast<std::size_t>(rel.ByFg.Words) * static_cast<std::size_t>(fgCount), 0);
    for (int j = 0; j < bgCount; ++j)
      for (int i = 0; i < fgCount; ++i)
        if (RatioOf(p, i, j) >= threshold) {
          rel.ByBg.Bits[static_cast<std::size_t>(j * rel.ByBg.Words + (i >> 6))] |= std::uint64_t{1} << (i & 63);
          rel.ByFg.Bits[static_cast<std::size_t>(i * rel.ByFg.Words + (j >> 6))] |= std::uint64_t{1} << (j & 63);
        }
    return rel;
  }

  Relations Standard() const {
    Relations r;
    for (const TwoWay& t : relations_) r.push_back(&t);
    return r;
  }
  Limits Full() const {
    Limits l;
    for (std::size_t v = 0; v < domains_.size(); ++v) l.push_back(Size(static_cast<int>(v)));
    return l;
  }
  Limits Within(double bound) const {
    Limits l;
    for (const auto& d : domains_)
      l.push_back(static_cast<int>(
          std::upper_bound(d.begin(), d.end(), bound, [](double b, const Candidate& c) { return b < c.DeltaE; }) -
          d.begin()));
    return l;
  }

  using Bits = std::vector<std::vector<std::uint64_t>>;  // per variable, the candidates still open

  struct State {
    const PairSet& Active;
    const Relations& Rel;
    bool LeastSum;
    std::vector<int> Pick;
    std::optional<std::vector<int>> Best;
    double BestSum = std::numeric_limits<double>::infinity();
    long Steps = 0;
  };

  static int First(const std::vector<std::uint64_t>& bits) {
    for (std::size_t w = 0; w < bits.size(); ++w)
      if (bits[w]) return static_cast<int>(w * 64) + std::countr_zero(bits[w]);
    return -1;
  }

  std::optional<std::vector<int>> Search(const PairSet& active, const Relations& rel, const Limits& limits,
                                         bool leastSum) const {
    Bits open(domains_.size());
    for (std::size_t v = 0; v < domains_.size(); ++v) {
      open[v].assign(static_cast<std::size_t>((Size(static_cast<int>(v)) + 63) / 64), 0);
      for (int i = 0; i < limits[v]; ++i) open[v][static_cast<std::size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63);
    }
    for (std::size_t p = 0; p < links_.size(); ++p) {
      if (!active[p] || links_[p].Bg >= 0) continue;
      auto& bits = open[static_cast<std::size_t>(links_[p].Fg)];
      for (std::size_t w = 0; w < bits.size(); ++w) bits[w] &= rel[p]->ByBg.Bits[w];
    }
    State state{active, rel, leastSum, std::vector<int>(domains_.size(), -1), std::nullopt};
    Walk(state, open, 0.0);
    return state.Best;
  }

  void Walk(State& state, const Bits& open, double sum) const {
    if (++state.Steps > SearchSteps) {
      cut_ = true;
      return;
    }
    // The open variable with the fewest candidates left.
    int var = -1;
    int fewest = std::numeric_limits<int>::max();
    double bound = sum;
    for (std::size_t v = 0; v < open.size(); ++v) {
      if (state.Pick[v] >= 0) continue;
      int count = 0;
      for (const std::uint64_t w : open[v]) count += std::popcount(w);
      if (count == 0) return;
      if (count < fewest) fewest = count, var = static_cast<int>(v);
      bound += domains_[v][static_cast<std::size_t>(First(open[v]))].DeltaE;
    }
    if (state.LeastSum && bound >= state.BestSum) return;
    if (var < 0) {
      state.Best = state.Pick;
      state.BestSum = sum;
      return;
    }
    const auto& bits = open[static_cast<std::size_t>(var)];
    for (std::size_t w = 0; w < bits.size(); ++w)
      for (std::uint64_t b = bits[w]; b; b &= b - 1) {
        const int value = static_cast<int>(w * 64) + std::countr_zero(b);
        Bits next = open;
        for (std::size_t p = 0; p < links_.size(); ++p) {
          const Link& link = links_[p];
          if (!state.Active[p] || link.Bg < 0) continue;
          if (link.Fg == var && state.Pick[static_cast<std::size_t>(link.Bg)] < 0) {
            auto& other = next[static_cast<std::size_t>(link.Bg)];
            const std::uint64_t* row = state.Rel[p]->ByFg.Row(value);
            for (std::size_t k = 0; k < other.size(); ++k) other[k] &= row[k];
          } else if (link.Bg == var && state.Pick[static_cast<std::size_t>(link.Fg)] < 0) {
            auto& other = next[static_cast<std::size_t>(link.Fg)];
            const std::uint64_t* row = state.Rel[p]->ByBg.Row(value);
            for (std::size_t k = 0; k < other.size(); ++k) other[k] &= row[k];
          } else if ((link.Fg == var && link.Bg == var)) {
            continue;
          }
        }
        state.Pick[static_cast<std::size_t>(var)] = value;
        Walk(state, next, sum + domains_[static_cast<std::size_t>(var)][static_cast<std::size_t>(value)].DeltaE);
        state.Pick[static_cast<std::size_t>(var)] = -1;
        if ((state.Best && !state.LeastSum) || cut_) return;
      }
  }

  const LegibilityRequest& request_;
  int visions_ = 0;
  std::vector<int> entries_;
  std::vector<std::vector<Candidate>> domains_;
  std::vector<Link> links_;
  std::vector<TwoWay> relations_;
  mutable bool cut_ = false;
};

bool BetterOf(double aMax, double aSum, double bMax, double bSum) { return aMax != bMax ? aMax < bMax : aSum < bSum; }

// The most counted pairs that can pass together, and the smallest change that makes them pass:
// the fewest pairs given up first.
template <typename S>
std::optional<std::pair<PairSet, typename S::Solution>> BestPartial(const S& solver, const PairSet& counted) {
  std::vector<std::size_t> countedAt;
  for (std::size_t p = 0; p < counted.size(); ++p)
    if (counted[p]) countedAt.push_back(p);
  for (std::size_t dropped = 1; dropped <= countedAt.size(); ++dropped) {
    std::optional<std::pair<PairSet, typename S::Solution>> best;
    // Every way of choosing `dropped` of the counted pairs, in order.
    std::vector<std::size_t> pick(dropped);
    for (std::size_t k = 0; k < dropped; ++k) pick[k] = k;
    while (true) {
      PairSet subset = counted;
      for (const std::size_t k : pick) subset[countedAt[k]] = false;
      if (const auto s = solver.Solve(subset);
          s && (!best || BetterOf(s->Max, s->Sum, best->second.Max, best->second.Sum)))
        best.emplace(subset, *s);
      std::size_t k = dropped;
      while (k > 0 && pick[k - 1] == countedAt.size() - dropped + k - 1) --k;
      if (k == 0) break;
      ++pick[k - 1];
      for (std::size_t j = k; j < dropped; ++j) pick[j] = pick[j - 1] + 1;
    }
    if (best) return best;
  }
  return std::nullopt;
}

// The shaped solver answers in the general one's terms.
struct ShapedSolver {
  using Solution = swatchcraft::Solution;
  const Solver& Inner;
  std::size_t Count() const { return Inner.Count(); }
  bool Feasible(const PairSet& active) const { return Inner.Feasible(active); }
  std::optional<Solution> Solve(const PairSet& active) const { return Inner.Solve(active); }
  double BestRatioWhile(std::size_t p, const PairSet& others) const { return Inner.BestRatioWhile(p, others); }
  Palette Apply(const Palette& slot, const Solution& s, std::vector<EntryChange>& changes) const {
    return swatchcraft::Apply(slot, Inner, s, changes);
  }
  bool Cut() const { return false; }
};

// The proposal, with the request's pair p standing at place `place[p]` among the solver's pairs.
template <typename S>
LegibilityProposal Propose(const Palette& slot, const LegibilityRequest& request, const S& solver,
                           const std::vector<std::size_t>& place) {
  PairSet counted(solver.Count(), false);
  for (std::size_t p = 0; p < request.Pairs.size(); ++p)
    if (request.Counts(p)) counted[place[p]] = true;
  const auto requestPair = [&](std::size_t q) {
    return static_cast<std::size_t>(std::find(place.begin(), place.end(), q) - place.begin());
  };

  LegibilityProposal proposal;
  proposal.Slot = slot;
  proposal.PairsCounted = static_cast<int>(std::count(counted.begin(), counted.end(), true));
  if (const auto s = solver.Solve(counted)) {
    proposal.Solved = true;
    proposal.Slot = solver.Apply(slot, *s, proposal.Changes);
  } else {
    // Name the pairs that block: those whose giving up alone would let the rest pass; when no one
    // pair does, those the best partial result leaves failing.
    std::vector<std::pair<std::size_t, PairSet>> blocked;
    for (std::size_t q = 0; q < counted.size(); ++q) {
      if (!counted[q]) continue;
      PairSet others = counted;
      others[q] = false;
      if (solver.Feasible(others)) blocked.emplace_back(q, others);
    }
    std::optional<std::pair<PairSet, typename S::Solution>> partial;
    if (request.Partial || blocked.empty()) partial = BestPartial(solver, counted);
    if (blocked.empty() && partial)
      for (std::size_t q = 0; q < counted.size(); ++q)
        if (counted[q] && !partial->first[q]) blocked.emplace_back(q, partial->first);
    std::sort(blocked.begin(), blocked.end(),
              [&](const auto& a, const auto& b) { return requestPair(a.first) < requestPair(b.first); });
    for (const auto& [q, others] : blocked) {
      const std::size_t p = requestPair(q);
      proposal.Blocked.push_back({static_cast<int>(p), solver.BestRatioWhile(q, others),
                                  RequiredRatio(request.Pairs[p].Kind, request.AtLevel)});
    }
    if (request.Partial && partial) proposal.Slot = solver.Apply(slot, partial->second, proposal.Changes);
  }
  proposal.SearchCut = solver.Cut();
  for (std::size_t p = 0; p < request.Pairs.size(); ++p)
    proposal.PairsPassing +=
        request.Counts(p) && PairPasses(proposal.Slot, request.Pairs[p], request.AtLevel, request.SeenWith) ? 1 : 0;
  return proposal;
}

// Where each of the request's pairs stands in the shape the fast search is laid out for, when
// they fit it: one of the seven, or the text on a fixed background.
std::optional<std::vector<std::size_t>> ShapePlaces(const LegibilityRequest& request) {
  std::vector<std::size_t> place;
  std::size_t nextFixed = ShapePairs;
  for (const ScreenPair& pair : request.Pairs) {
    if (pair.OnFixed()) {
      if (pair.Foreground != RoleEntries[D6]) return std::nullopt;
      place.push_back(nextFixed++);
      continue;
    }
    std::size_t k = 0;
    while (k < ShapePairs && (RoleEntries[static_cast<std::size_t>(Shape[k].Fg)] != pair.Foreground ||
                              RoleEntries[static_cast<std::size_t>(Shape[k].Bg)] != pair.Background))
      ++k;
    if (k == ShapePairs || std::find(place.begin(), place.end(), k) != place.end()) return std::nullopt;
    place.push_back(k);
  }
  for (const int entry : request.Changeable)
    if (std::find(RoleEntries.begin(), RoleEntries.end(), entry) == RoleEntries.end()) return std::nullopt;
  return place;
}

}  // namespace

std::vector<int> PairEntries(const std::vector<ScreenPair>& pairs) {
  std::vector<int> entries;
  const auto add = [&](int entry) {
    if (entry >= 0 && std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
  };
  for (const ScreenPair& pair : pairs) {
    add(pair.Foreground);
    add(pair.Background);
  }
  return entries;
}

std::vector<int> ChangeableByDefault(const std::vector<ScreenPair>& pairs) {
  std::vector<int> entries;
  for (const int entry : PairEntries(pairs))
    if (std::any_of(pairs.begin(), pairs.end(), [&](const ScreenPair& p) { return p.Foreground == entry; }))
      entries.push_back(entry);
  return entries;
}

std::vector<ScreenPair> NamedPairs() {
  std::vector<ScreenPair> pairs;
  for (const ReadabilityPair& pair : ReadabilityPairs) pairs.push_back(pair.AsScreenPair());
  return pairs;
}

bool PairPasses(const Palette& slot, const ScreenPair& pair, Level level, const std::vector<Vision>& visions) {
  if (visions.empty()) return CheckPair(slot, pair, Vision::Normal).Passes(level);
  return std::all_of(visions.begin(), visions.end(), [&](Vision v) { return CheckPair(slot, pair, v).Passes(level); });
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

  if (const auto place = ShapePlaces(fixed)) {
    std::array<PairKind, ShapePairs> kinds{};
    for (std::size_t k = 0; k < ShapePairs; ++k) kinds[k] = ReadabilityPairs[k].Kind;
    std::vector<FixedEnds> ends;
    for (std::size_t p = 0; p < fixed.Pairs.size(); ++p) {
      const ScreenPair& pair = fixed.Pairs[p];
      if (!pair.OnFixed()) {
        kinds[(*place)[p]] = pair.Kind;
        continue;
      }
      FixedEnds e;
      e.Kind = pair.Kind;
      for (std::size_t v = 0; v < visions.size() && v < MaxVisions; ++v)
        e.Luminance[v] = {RelativeLuminance(SimulateVision(pair.Fixed.Darkest, visions[v])),
                          RelativeLuminance(SimulateVision(pair.Fixed.Lightest, visions[v]))};
      ends.push_back(e);
    }
    const Solver solver(slot, fixed, kinds, ends);
    return Propose(slot, fixed, ShapedSolver{solver}, *place);
  }
  std::vector<std::size_t> place(fixed.Pairs.size());
  for (std::size_t p = 0; p < place.size(); ++p) place[p] = p;
  const GeneralSolver solver(slot, fixed);
  return Propose(slot, fixed, solver, place);
}

bool NeverPassesTogether(const LegibilityRequest& request) {
  if (request.AtLevel != Level::AAA) return false;
  // A text A on B and on C while C, a graphic, lies on B (or B on C): D6 on FF and on F4, F4 on FF.
  const auto counted = [&](int fg, int bg, PairKind kind) {
    for (std::size_t p = 0; p < request.Pairs.size(); ++p) {
      const ScreenPair& pair = request.Pairs[p];
      if (request.Counts(p) && !pair.OnFixed() && pair.Foreground == fg && pair.Background == bg && pair.Kind == kind)
        return true;
    }
    return false;
  };
  for (const ScreenPair& a : request.Pairs)
    for (const ScreenPair& b : request.Pairs) {
      if (a.OnFixed() || b.OnFixed() || a.Foreground != b.Foreground || a.Background == b.Background) continue;
      if (!counted(a.Foreground, a.Background, PairKind::Text) || !counted(b.Foreground, b.Background, PairKind::Text))
        continue;
      if (counted(b.Background, a.Background, PairKind::Graphic) ||
          counted(a.Background, b.Background, PairKind::Graphic))
        return true;
    }
  return false;
}

}  // namespace swatchcraft
