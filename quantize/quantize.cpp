#include "quantize/quantize.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "colour/oklab.h"

namespace swatchcraft {
namespace {

// Above this many distinct colours the clustering runs on 6-bit cells of the colour cube (their
// weighted OKLab means); the last steps then assign every distinct colour itself.
constexpr std::size_t CellsAbove = 65536;
// From this many pixels on they are counted with one bit per colour of the cube (3 MiB in all)
// rather than sorted in a copy.
constexpr std::size_t ManyPixels = std::size_t{1} << 18;
// Lloyd's passes (until nothing moves), then Weiszfeld steps towards each cluster's geometric
// median (the figure that counts is the distance, not its square), on the clustering's points;
// then, over cells, steps on every distinct colour.
constexpr int MeanPasses = 12;
constexpr int MedianPasses = 8;
constexpr int FullPasses = 2;
// Swaps tried after the passes, and how many may fail in a row before the search ends.
constexpr int SwapTrials = 64;
// Neighbours of each mean kept in order of distance; the others are looked at in no order.
constexpr std::size_t SortedNeighbours = 24;
constexpr int SwapFailures = 8;
constexpr int SwapPasses = 1;

PaletteEntry FromLab(const Oklab& lab) {
  const SrgbChannels srgb = OklabToSrgb(lab);
  auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  return EntryOf(byte(srgb[0]), byte(srgb[1]), byte(srgb[2]));
}

double Distance2(const Oklab& p, const Oklab& q) {
  const double dl = p[0] - q[0], da = p[1] - q[1], db = p[2] - q[2];
  return dl * dl + da * da + db * db;
}

struct Point {
  Oklab Lab;
  double Weight;
};

// Weighted sums of a set of points: enough for its mean and its squared error.
struct Moments {
  double Weight = 0;
  std::array<double, 3> Sum{};
  std::array<double, 3> Squares{};

  void Add(const Point& p) {
    Weight += p.Weight;
    for (int k = 0; k < 3; ++k) {
      const double wx = p.Weight * p.Lab[static_cast<std::size_t>(k)];
      Sum[static_cast<std::size_t>(k)] += wx;
      Squares[static_cast<std::size_t>(k)] += wx * p.Lab[static_cast<std::size_t>(k)];
    }
  }
  double Error(int axis) const {
    const auto k = static_cast<std::size_t>(axis);
    return Weight > 0 ? std::max(0.0, Squares[k] - Sum[k] * Sum[k] / Weight) : 0.0;
  }
  double Error() const { return Error(0) + Error(1) + Error(2); }
  Oklab Mean() const { return {Sum[0] / Weight, Sum[1] / Weight, Sum[2] / Weight}; }
};

struct Box {
  std::size_t Begin = 0, End = 0;  // into the order of points
  Moments Stats;
};

Box MakeBox(const std::vector<Point>& points, const std::vector<std::size_t>& order, std::size_t begin,
            std::size_t end) {
  Box box{begin, end, {}};
  for (std::size_t i = begin; i < end; ++i) box.Stats.Add(points[order[i]]);
  return box;
}

// Variance-based median cut: the box with the largest squared error is split across its axis of
// largest error, where the two halves' errors add up to the least. Gives at most `count` means.
std::vector<Oklab> MedianCut(const std::vector<Point>& points, int count) {
  std::vector<std::size_t> order(points.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::vector<Box> boxes{MakeBox(points, order, 0, order.size())};
  while (static_cast<int>(boxes.size()) < count) {
    std::size_t worst = 0;
    double worstError = -1;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      const double e = boxes[k].End - boxes[k].Begin > 1 ? boxes[k].Stats.Error() : 0.0;
      if (e > worstError) worstError = e, worst = k;
    }
    if (worstError <= 0) break;  // every box is one point, or its points coincide
    Box& box = boxes[worst];
    int axis = 0;
    for (int k = 1; k < 3; ++k)
      if (box.Stats.Error(k) > box.Stats.Error(axis)) axis = k;
    const auto a = static_cast<std::size_t>(axis);
    // A total order, so that the sort gives the same sequence with any library.
    std::sort(order.begin() + static_cast<std::ptrdiff_t>(box.Begin),
              order.begin() + static_cast<std::ptrdiff_t>(box.End), [&](std::size_t x, std::size_t y) {
                const double px = points[x].Lab[a], py = points[y].Lab[a];
                return px != py ? px < py : x < y;
              });
    Moments left;
    double best = std::numeric_limits<double>::infinity();
    std::size_t cut = box.Begin + 1;
    for (std::size_t i = box.Begin; i + 1 < box.End; ++i) {
      left.Add(points[order[i]]);
      // Only between different values, so equal colours stay together.
      if (points[order[i]].Lab[a] == points[order[i + 1]].Lab[a]) continue;
      Moments right;
      right.Weight = box.Stats.Weight - left.Weight;
      for (std::size_t k = 0; k < 3; ++k) {
        right.Sum[k] = box.Stats.Sum[k] - left.Sum[k];
        right.Squares[k] = box.Stats.Squares[k] - left.Squares[k];
      }
      const double e = left.Error() + right.Error();
      if (e < best) best = e, cut = i + 1;
    }
    if (!(best < std::numeric_limits<double>::infinity())) {
      // All points share the axis value: split on nothing but their order (another axis differs).
      cut = box.Begin + (box.End - box.Begin) / 2;
    }
    const Box low = MakeBox(points, order, box.Begin, cut);
    const Box high = MakeBox(points, order, cut, box.End);
    boxes[worst] = low;
    boxes.push_back(high);
  }
  std::vector<Oklab> means;
  for (const Box& box : boxes)
    if (box.Stats.Weight > 0) means.push_back(box.Stats.Mean());
  return means;
}

// Lloyd's k-means on weighted points. The nearest mean is searched among a mean's neighbours in
// order of their distance from it, stopping where none can be nearer (triangle inequality).
class Clusters {
 public:
  explicit Clusters(std::vector<Oklab> means) : means_(std::move(means)) {}

  const std::vector<Oklab>& Means() const { return means_; }
  void SetMeans(std::vector<Oklab> means) { means_ = std::move(means); }
  void SetMean(std::size_t c, const Oklab& lab) { means_[c] = lab; }

  // The figure that counts: the weighted sum of each point's distance to its mean.
  double Cost(const std::vector<Point>& points, const std::vector<std::uint32_t>& assigned) const {
    double total = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
      total += points[i].Weight * std::sqrt(Distance2(points[i].Lab, means_[assigned[i]]));
    return total;
  }

  // Each point's distance to its mean and to the next nearest mean (looked for among its
  // mean's nearest neighbours); gives the sum of the first.
  double Distances(const std::vector<Point>& points, const std::vector<std::uint32_t>& assigned,
                   std::vector<double>& nearest, std::vector<double>& next) {
    PrepareNeighbours();
    const std::size_t k = means_.size();
    nearest.resize(points.size());
    next.resize(points.size());
    const std::size_t look = std::min<std::size_t>(k, 16);
    double total = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const std::uint32_t c = assigned[i];
      double second = std::numeric_limits<double>::infinity();
      for (std::size_t n = 1; n < look; ++n)
        second = std::min(second, Distance2(points[i].Lab, means_[neighbours_[c * k + n]]));
      nearest[i] = std::sqrt(Distance2(points[i].Lab, means_[c]));
      next[i] = std::sqrt(second);
      total += points[i].Weight * nearest[i];
    }
    return total;
  }

  // Nearest mean of each point, starting from `assigned` (a guess; kept where still nearest).
  // Gives whether any assignment changed.
  bool Assign(const std::vector<Point>& points, std::vector<std::uint32_t>& assigned) {
    PrepareNeighbours();
    bool changed = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const std::uint32_t best = Nearest(points[i].Lab, assigned[i]);
      if (best != assigned[i]) changed = true;
      assigned[i] = best;
    }
    return changed;
  }

  // The nearest mean of one point, from a guess; PrepareNeighbours() must have run since the
  // means last moved.
  std::uint32_t Nearest(const Oklab& p, std::uint32_t start) const {
    const std::size_t k = means_.size();
    {
      double bestD = Distance2(p, means_[start]);
      std::uint32_t best = start;
      const double limit = 4 * bestD;
      const std::uint32_t* near = &neighbours_[start * k];
      const double* gaps = &gaps_[start * k];
      // The sorted neighbours first, until none can be nearer; past them, in no order.
      std::size_t n = 1;
      for (; n < sorted_; ++n) {
        if (gaps[n] >= limit) break;
        const std::uint32_t j = near[n];
        const double d = Distance2(p, means_[j]);
        if (d < bestD || (d == bestD && j < best)) bestD = d, best = j;
      }
      if (n == sorted_) {
        for (; n < k; ++n) {
          if (gaps[n] >= limit) continue;
          const std::uint32_t j = near[n];
          const double d = Distance2(p, means_[j]);
          if (d < bestD || (d == bestD && j < best)) bestD = d, best = j;
        }
      }
      return best;
    }
  }

  // Each mean becomes the weighted mean of its points; a mean left without points moves to the
  // point that is worst served.
  void Update(const std::vector<Point>& points, const std::vector<std::uint32_t>& assigned, bool median = false) {
    std::vector<Moments> stats(means_.size());
    if (median) {
      // One Weiszfeld step towards each cluster's weighted geometric median: the figure that
      // counts is the distance itself, not its square.
      for (std::size_t i = 0; i < points.size(); ++i) {
        const double d = std::sqrt(Distance2(points[i].Lab, means_[assigned[i]]));
        stats[assigned[i]].Add({points[i].Lab, points[i].Weight / std::max(d, 1e-5)});
      }
    } else {
      for (std::size_t i = 0; i < points.size(); ++i) stats[assigned[i]].Add(points[i]);
    }
    std::vector<double> error;
    for (std::size_t c = 0; c < means_.size(); ++c) {
      if (stats[c].Weight > 0) {
        means_[c] = stats[c].Mean();
        continue;
      }
      if (error.empty()) {
        error.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
          error[i] = points[i].Weight * Distance2(points[i].Lab, means_[assigned[i]]);
      }
      const auto worst = static_cast<std::size_t>(std::max_element(error.begin(), error.end()) - error.begin());
      means_[c] = points[worst].Lab;
      error[worst] = 0;
    }
  }

  void PrepareNeighbours() {
    if (prepared_ == means_) return;
    prepared_ = means_;
    const std::size_t k = means_.size();
    sorted_ = std::min<std::size_t>(k, SortedNeighbours);
    neighbours_.resize(k * k);
    gaps_.resize(k * k);
    std::vector<std::pair<double, std::uint32_t>> row(k);
    for (std::size_t c = 0; c < k; ++c) {
      for (std::size_t j = 0; j < k; ++j) row[j] = {Distance2(means_[c], means_[j]), static_cast<std::uint32_t>(j)};
      // The mean itself first (distance 0, and ties by index put it before any duplicate).
      std::swap(row[0], row[c]);
      std::partial_sort(row.begin() + 1, row.begin() + static_cast<std::ptrdiff_t>(sorted_), row.end());
      for (std::size_t n = 0; n < k; ++n) {
        neighbours_[c * k + n] = row[n].second;
        gaps_[c * k + n] = row[n].first;
      }
    }
  }

 private:
  std::vector<Oklab> means_;
  std::vector<Oklab> prepared_;            // the means the neighbours are of
  std::vector<std::uint32_t> neighbours_;  // per mean: every mean, the nearest sorted_ first in order
  std::vector<double> gaps_;               // their squared distances
  std::size_t sorted_ = 0;
};

// The distinct colours of a picture, in increasing order of their value, each with its pixels:
// a histogram, or (for many pixels) one bit per colour of the cube and a count per colour set.
// Both give the same sequence, so the palette does not depend on which was counted.
class HistogramColours {
 public:
  explicit HistogramColours(std::span<const ColourCount> histogram) : histogram_(histogram) {}
  std::size_t Size() const { return histogram_.size(); }
  template <class F>
  void ForEach(F&& f) const {
    for (const ColourCount& c : histogram_) f(RgbOf(c.Colour), static_cast<double>(c.Count));
  }

 private:
  std::span<const ColourCount> histogram_;
};

class ColourSet {
 public:
  // Two passes over the pixels; 3 MiB and a byte per distinct colour (and a little for each
  // colour on more than 255 pixels). At most 2^32 - 1 pixels.
  explicit ColourSet(std::span<const PaletteEntry> pixels) : bits_(Words, 0), ranks_(Words, 0) {
    for (const PaletteEntry pixel : pixels) {
      const std::uint32_t c = RgbOf(pixel);
      bits_[c >> 6] |= std::uint64_t{1} << (c & 63);
    }
    std::uint32_t before = 0;
    for (std::size_t w = 0; w < Words; ++w) {
      ranks_[w] = before;
      before += static_cast<std::uint32_t>(std::popcount(bits_[w]));
    }
    counts_.assign(before, 0);
    for (const PaletteEntry pixel : pixels) {
      const std::uint32_t c = RgbOf(pixel);
      const std::uint64_t below = bits_[c >> 6] & ((std::uint64_t{1} << (c & 63)) - 1);
      const std::uint32_t rank = ranks_[c >> 6] + static_cast<std::uint32_t>(std::popcount(below));
      if (++counts_[rank] == 0) ++carries_[rank];  // once in 256 pixels of a colour at most
    }
  }
  std::size_t Size() const { return counts_.size(); }
  template <class F>
  void ForEach(F&& f) const {
    std::uint32_t rank = 0;
    for (std::size_t w = 0; w < Words; ++w)
      for (std::uint64_t word = bits_[w]; word != 0; word &= word - 1, ++rank) {
        std::uint64_t n = counts_[rank];
        if (!carries_.empty())
          if (const auto carried = carries_.find(rank); carried != carries_.end())
            n += std::uint64_t{256} * carried->second;
        f(static_cast<PaletteEntry>(w << 6 | static_cast<std::size_t>(std::countr_zero(word))), static_cast<double>(n));
      }
  }
  std::vector<ColourCount> Histogram() const {
    std::vector<ColourCount> histogram;
    histogram.reserve(Size());
    ForEach([&](PaletteEntry c, double n) { histogram.push_back({c, static_cast<std::uint64_t>(n)}); });
    return histogram;
  }

 private:
  static constexpr std::size_t Words = (std::size_t{1} << 24) / 64;
  std::vector<std::uint64_t> bits_;
  std::vector<std::uint32_t> ranks_;  // per word: the colours set before it
  // Per colour set, in order: its pixels modulo 256, and how many times that wrapped.
  std::vector<std::uint8_t> counts_;
  std::unordered_map<std::uint32_t, std::uint32_t> carries_;
};

// Median cut, k-means passes and the swap search on weighted points; gives the clusters and
// each point's mean.
Clusters Cluster(const std::vector<Point>& points, int count, std::vector<std::uint32_t>& assigned) {
  std::vector<Oklab> seeds = MedianCut(points, count);
  // The median cut's own boxes give the first assignment: the nearest of its means.
  Clusters clusters(std::move(seeds));
  assigned.assign(points.size(), 0);
  clusters.Assign(points, assigned);
  for (int pass = 0; pass < MeanPasses; ++pass) {
    clusters.Update(points, assigned);
    if (!clusters.Assign(points, assigned)) break;
  }
  for (int pass = 0; pass < MedianPasses; ++pass) {
    clusters.Update(points, assigned, true);
    clusters.Assign(points, assigned);
  }
  // Out of the local optimum: the worst-served point is tried as a new mean in place of the mean
  // whose loss costs least there (the change of the sum of distances is known exactly from each
  // point's nearest and next nearest mean); a swap that lowers the sum is kept, and the means
  // settle again.
  if (clusters.Means().size() > 2) {
    std::vector<double> nearest, next;
    std::vector<char> tried(points.size(), 0);
    std::vector<double> change(clusters.Means().size());
    int failures = 0, swaps = 0;
    std::uint64_t draw = 0x9E3779B97F4A7C15ull;
    for (int trial = 0; trial < SwapTrials && failures < SwapFailures; ++trial) {
      const double cost = clusters.Distances(points, assigned, nearest, next);
      // Every other try the worst-served point; between them a point drawn with odds in
      // proportion to its share of the sum (from a fixed sequence, so the same on every run).
      std::size_t worst = points.size();
      double worstCost = 0, total = 0;
      for (std::size_t i = 0; i < points.size(); ++i) {
        const double e = tried[i] ? 0.0 : points[i].Weight * nearest[i];
        total += e;
        if (e > worstCost) worstCost = e, worst = i;
      }
      if (worst == points.size()) break;
      if (trial % 2 == 1) {
        draw ^= draw << 13, draw ^= draw >> 7, draw ^= draw << 17;
        double target = static_cast<double>(draw >> 11) / 9007199254740992.0 * total;
        for (std::size_t i = 0; i < points.size(); ++i) {
          const double e = tried[i] ? 0.0 : points[i].Weight * nearest[i];
          if (e > 0 && (target -= e) <= 0) {
            worst = i;
            break;
          }
        }
      }
      tried[worst] = 1;
      const Oklab& x = points[worst].Lab;
      double common = 0;
      std::fill(change.begin(), change.end(), 0.0);
      for (std::size_t i = 0; i < points.size(); ++i) {
        const double dx = std::sqrt(Distance2(points[i].Lab, x));
        const double kept = std::min(nearest[i], dx);
        common += points[i].Weight * (kept - nearest[i]);
        change[assigned[i]] += points[i].Weight * (std::min(next[i], dx) - kept);
      }
      const auto out = static_cast<std::size_t>(std::min_element(change.begin(), change.end()) - change.begin());
      if (!(common + change[out] < -1e-9 * cost)) {
        ++failures;
        continue;
      }
      failures = 0;
      ++swaps;
      clusters.SetMean(out, x);
      clusters.Assign(points, assigned);
      for (int pass = 0; pass < SwapPasses; ++pass) {
        clusters.Update(points, assigned, true);
        clusters.Assign(points, assigned);
      }
    }
    for (int pass = 0; swaps > 0 && pass < MedianPasses; ++pass) {
      clusters.Update(points, assigned, true);
      clusters.Assign(points, assigned);
    }
  }
  return clusters;
}

// The means as 8-bit colours, each once.
std::vector<PaletteEntry> Rounded(const Clusters& clusters) {
  std::vector<PaletteEntry> palette;
  for (const Oklab& mean : clusters.Means()) palette.push_back(FromLab(mean));
  std::sort(palette.begin(), palette.end());
  palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  return palette;
}

// Means that rounded to the same colour leave room: it goes to the picture's colours that the
// palette serves worst (their own distance times their pixels), which cannot be in it already.
// The first such colour in order, one pass over the colours for each.
template <class Source>
void FillUp(const Source& colours, std::vector<PaletteEntry>& palette, int count) {
  std::vector<Oklab> labs;
  for (PaletteEntry c : palette) labs.push_back(OklabFromEntry(c));
  while (static_cast<int>(palette.size()) < count) {
    double worstError = -1;
    PaletteEntry worst = 0;
    colours.ForEach([&](PaletteEntry c, double weight) {
      const Oklab lab = OklabFromEntry(c);
      double best = std::numeric_limits<double>::infinity();
      for (const Oklab& q : labs) best = std::min(best, Distance2(lab, q));
      if (best * weight > worstError) worstError = best * weight, worst = c;
    });
    palette.push_back(worst);
    labs.push_back(OklabFromEntry(worst));
  }
}

// Up to CellsAbove colours: clustered themselves.
std::vector<PaletteEntry> ClusteredColours(std::span<const ColourCount> histogram, int count) {
  std::vector<Point> colours(histogram.size());
  for (std::size_t i = 0; i < histogram.size(); ++i)
    colours[i] = {OklabFromEntry(histogram[i].Colour), static_cast<double>(histogram[i].Count)};
  std::vector<std::uint32_t> assigned;
  const Clusters clusters = Cluster(colours, count, assigned);
  std::vector<PaletteEntry> palette = Rounded(clusters);
  if (static_cast<int>(palette.size()) < count) FillUp(HistogramColours(histogram), palette, count);
  return palette;
}

// Many colours: clustered on the 6-bit cells of the colour cube (each at the weighted mean of its
// colours), then refined by Weiszfeld steps over every colour, each with its own distance. The
// colours are read as they come, so nothing is kept per colour.
template <class Source>
std::vector<PaletteEntry> ClusteredCells(const Source& colours, int count) {
  auto cellKey = [](PaletteEntry c) {
    return static_cast<std::size_t>(RedOf(c) >> 2 | (GreenOf(c) >> 2) << 6 | (BlueOf(c) >> 2) << 12);
  };
  std::vector<std::uint32_t> index(std::size_t{1} << 18, 0);
  std::vector<Point> points;
  {
    std::vector<Moments> cells(std::size_t{1} << 18);
    colours.ForEach([&](PaletteEntry c, double weight) { cells[cellKey(c)].Add({OklabFromEntry(c), weight}); });
    for (std::size_t key = 0; key < cells.size(); ++key) {
      if (cells[key].Weight <= 0) continue;
      index[key] = static_cast<std::uint32_t>(points.size());
      points.push_back({cells[key].Mean(), cells[key].Weight});
    }
  }
  std::vector<std::uint32_t> assigned;
  Clusters clusters = Cluster(points, count, assigned);
  for (int pass = 0; pass < FullPasses; ++pass) {
    // Each colour's nearest mean, from its cell's; one Weiszfeld step (a mean left without
    // colours stays where it is).
    clusters.PrepareNeighbours();
    std::vector<Moments> stats(clusters.Means().size());
    colours.ForEach([&](PaletteEntry c, double weight) {
      const Oklab lab = OklabFromEntry(c);
      const std::uint32_t a = clusters.Nearest(lab, assigned[index[cellKey(c)]]);
      const double d = std::sqrt(Distance2(lab, clusters.Means()[a]));
      stats[a].Add({lab, weight / std::max(d, 1e-5)});
    });
    for (std::size_t m = 0; m < stats.size(); ++m)
      if (stats[m].Weight > 0) clusters.SetMean(m, stats[m].Mean());
  }
  std::vector<PaletteEntry> palette = Rounded(clusters);
  if (static_cast<int>(palette.size()) < count) FillUp(colours, palette, count);
  return palette;
}

}  // namespace

std::vector<ColourCount> CountColours(std::span<const PaletteEntry> pixels) {
  if (pixels.size() >= ManyPixels && pixels.size() <= std::numeric_limits<std::uint32_t>::max())
    return ColourSet(pixels).Histogram();
  std::vector<ColourCount> histogram;
  std::vector<PaletteEntry> sorted(pixels.begin(), pixels.end());
  for (PaletteEntry& c : sorted) c = RgbOf(c);
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < sorted.size();) {
    std::size_t j = i;
    while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
    histogram.push_back({sorted[i], j - i});
    i = j;
  }
  return histogram;
}

PictureColours QuantizeColours(std::span<const ColourCount> histogram, int count) {
  count = std::clamp(count, 1, PaletteSize);
  PictureColours result;
  result.Distinct = histogram.size();
  if (histogram.size() <= static_cast<std::size_t>(count)) {
    for (const ColourCount& c : histogram) result.Colours.push_back(RgbOf(c.Colour));
  } else if (histogram.size() <= CellsAbove) {
    result.Colours = ClusteredColours(histogram, count);
  } else {
    result.Colours = ClusteredCells(HistogramColours(histogram), count);
  }
  SortDarkToLight(result.Colours);
  return result;
}

PictureColours QuantizePixels(std::span<const PaletteEntry> pixels, int count) {
  if (pixels.size() < ManyPixels || pixels.size() > std::numeric_limits<std::uint32_t>::max())
    return QuantizeColours(CountColours(pixels), count);
  // Many pixels: every one is counted, and no list of the colours is made where there are many
  // of them, so the memory beyond the pixels stays near a byte per distinct colour and the
  // clustering's fixed 30 MB.
  const ColourSet colours(pixels);
  count = std::clamp(count, 1, PaletteSize);
  if (colours.Size() <= CellsAbove) return QuantizeColours(colours.Histogram(), count);
  PictureColours result;
  result.Distinct = colours.Size();
  result.Colours = ClusteredCells(colours, count);
  SortDarkToLight(result.Colours);
  return result;
}

double OklabLightness(PaletteEntry colour) { return OklabFromEntry(colour)[0]; }

void SortDarkToLight(std::vector<PaletteEntry>& colours) {
  std::vector<std::pair<double, PaletteEntry>> keyed;
  keyed.reserve(colours.size());
  for (PaletteEntry c : colours) keyed.emplace_back(OklabLightness(c), RgbOf(c));
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t i = 0; i < keyed.size(); ++i) colours[i] = keyed[i].second;
}

}  // namespace swatchcraft
