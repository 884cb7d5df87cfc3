#include "legibility/lightness_path.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

namespace swatchcraft {
namespace {

// Rounding error of the matrices only: a grey's channels come out a few ulps off 0..1.
constexpr double GamutSlack = 1e-9;

bool InGamut(const LinearRgb& c) {
  return std::all_of(c.begin(), c.end(), [](double v) { return v >= -GamutSlack && v <= 1 + GamutSlack; });
}

// Linear light at which each byte value begins: a channel is the count of thresholds it reaches,
// the nearest byte of its sRGB value, without a power function per point.
const std::array<double, 256>& ByteThresholds() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    t[0] = -1;
    for (int k = 1; k < 256; ++k) t[static_cast<std::size_t>(k)] = SrgbToLinear((k - 0.5) / 255.0);
    return t;
  }();
  return table;
}

int ByteOf(double linear) {
  const auto& t = ByteThresholds();
  return static_cast<int>(std::upper_bound(t.begin(), t.end(), linear) - t.begin()) - 1;
}

PaletteEntry EntryOf(const LinearRgb& c) { return swatchcraft::EntryOf(ByteOf(c[0]), ByteOf(c[1]), ByteOf(c[2])); }

// The line: lightness L with the colour's hue, its chroma where sRGB holds it, else the largest
// chroma sRGB holds at that lightness (found by halving, the same steps everywhere).
struct Line {
  double Chroma = 0;
  double HueA = 0;  // unit direction of the hue in the a-b plane
  double HueB = 0;

  PaletteEntry At(double L) const {
    if (Chroma == 0) {  // a grey stays grey: one channel value for all three
      const int v = ByteOf(L * L * L);
      return swatchcraft::EntryOf(v, v, v);
    }
    LinearRgb c = OklabToLinear({L, Chroma * HueA, Chroma * HueB});
    if (!InGamut(c)) {
      double inside = 0, outside = Chroma;
      for (int step = 0; step < 30; ++step) {
        const double mid = (inside + outside) / 2;
        if (InGamut(OklabToLinear({L, mid * HueA, mid * HueB})))
          inside = mid;
        else
          outside = mid;
      }
      c = OklabToLinear({L, inside * HueA, inside * HueB});
    }
    return EntryOf(c);
  }
};

// Neighbours on the path: one channel one step apart, so no colour can lie between them.
bool Adjacent(PaletteEntry a, PaletteEntry b) {
  int differing = 0, spread = 0;
  for (const int d :
       {std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)), std::abs(BlueOf(a) - BlueOf(b))}) {
    differing += d > 0;
    spread = std::max(spread, d);
  }
  return differing <= 1 && spread <= 1;
}

constexpr int Intervals = 1024;
constexpr int MaxDepth = 18;  // an interval of 1/2^28 of the lightness range

void Refine(const Line& line, double from, PaletteEntry a, double to, PaletteEntry b, int depth,
            std::vector<PaletteEntry>& out) {
  if (a == b || Adjacent(a, b) || depth == MaxDepth) return;
  const double mid = (from + to) / 2;
  const PaletteEntry m = line.At(mid);
  Refine(line, from, a, mid, m, depth + 1, out);
  out.push_back(m);
  Refine(line, mid, m, to, b, depth + 1, out);
}

}  // namespace

double DeltaE(PaletteEntry a, PaletteEntry b) {
  const Oklab p = OklabFromEntry(a), q = OklabFromEntry(b);
  const double dL = p[0] - q[0], da = p[1] - q[1], db = p[2] - q[2];
  return std::sqrt(dL * dL + da * da + db * db);
}

std::vector<PaletteEntry> LightnessPath(PaletteEntry colour) {
  colour = RgbOf(colour);
  const Oklab lab = OklabFromEntry(colour);
  Line line;
  line.Chroma = std::sqrt(lab[1] * lab[1] + lab[2] * lab[2]);
  // An 8-bit grey comes out of the matrices with a chroma of about 1e-8, a hue of noise.
  if (line.Chroma < 1e-6) line.Chroma = 0;
  if (line.Chroma > 0) {
    line.HueA = lab[1] / line.Chroma;
    line.HueB = lab[2] / line.Chroma;
  }
  std::vector<PaletteEntry> points;
  PaletteEntry previous = line.At(0);
  points.push_back(previous);
  for (int k = 1; k <= Intervals; ++k) {
    const double from = static_cast<double>(k - 1) / Intervals, to = static_cast<double>(k) / Intervals;
    const PaletteEntry next = line.At(to);
    Refine(line, from, previous, to, next, 0, points);
    points.push_back(next);
    previous = next;
  }
  // Each colour once, where the line first reaches it; the colour itself where its lightness is.
  std::vector<PaletteEntry> path;
  std::unordered_set<PaletteEntry> seen;
  for (const PaletteEntry p : points)
    if (seen.insert(p).second) path.push_back(p);
  if (!seen.contains(colour)) {
    const auto at =
        std::find_if(path.begin(), path.end(), [&](PaletteEntry p) { return OklabFromEntry(p)[0] > lab[0]; });
    path.insert(at, colour);
  }
  return path;
}

}  // namespace swatchcraft
