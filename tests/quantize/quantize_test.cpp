// The palette from a picture's colours: exactly the picture's colours when they fit, dark to
// light; the same bytes for the same pixels in any order; and a quality table whose figure
// (mean OKLab distance of each pixel to its nearest palette colour) and reference palette (a
// plain median cut in RGB) are both computed here, by brute force, not by the code under test.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <set>
#include <vector>

#include "quantize/quantize.h"

namespace swatchcraft {
namespace {

using Lab = std::array<double, 3>;

// OKLab as published (sRGB transfer, M1, cube root, M2), written out afresh here.
Lab TestOklab(PaletteEntry c) {
  auto lin = [](int v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  const double r = lin(c & 0xFF), g = lin((c >> 8) & 0xFF), b = lin((c >> 16) & 0xFF);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

double Dist(const Lab& p, const Lab& q) {
  return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

// The figure: every pixel's distance to its nearest palette colour, by trying them all.
double MeanDistance(const std::vector<PaletteEntry>& pixels, const std::vector<PaletteEntry>& palette) {
  std::vector<Lab> labs;
  for (PaletteEntry c : palette) labs.push_back(TestOklab(c));
  double total = 0;
  for (PaletteEntry p : pixels) {
    const Lab lab = TestOklab(p);
    double best = 1e9;
    for (const Lab& q : labs) best = std::min(best, Dist(lab, q));
    total += best;
  }
  return total / static_cast<double>(pixels.size());
}

PaletteEntry Rgb(int r, int g, int b) {
  auto c = [](int v) { return static_cast<PaletteEntry>(std::clamp(v, 0, 255)); };
  return c(r) | c(g) << 8 | c(b) << 16;
}

struct Random {
  std::uint64_t State;
  std::uint32_t Next() {
    State ^= State << 13;
    State ^= State >> 7;
    State ^= State << 17;
    return static_cast<std::uint32_t>(State >> 11);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

// `distinct` different colours spread over the cube, each on 1 to 5 pixels, shuffled; a noise
// byte in byte 3 of each pixel that must not count.
std::vector<PaletteEntry> PixelsWithColours(int distinct, std::set<PaletteEntry>& colours) {
  Random random{std::uint64_t{0x9E3779B97F4A7C15u} + static_cast<std::uint64_t>(distinct)};
  while (static_cast<int>(colours.size()) < distinct) colours.insert(random.Next() & 0xFFFFFF);
  std::vector<PaletteEntry> pixels;
  for (PaletteEntry c : colours)
    for (int k = random.Below(5); k >= 0; --k) pixels.push_back(c | static_cast<PaletteEntry>(random.Below(256)) << 24);
  for (std::size_t i = pixels.size(); i > 1; --i)
    std::swap(pixels[i - 1], pixels[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
  return pixels;
}

TEST(QuantizeTest, FewColoursComeBackExactlyDarkToLight) {
  for (const int distinct : {1, 2, 16, 255, 256}) {
    for (const int asked : {distinct, 256}) {
      std::set<PaletteEntry> colours;
      const std::vector<PaletteEntry> pixels = PixelsWithColours(distinct, colours);
      const PictureColours got = QuantizePixels(pixels, asked);
      EXPECT_EQ(got.Distinct, static_cast<std::size_t>(distinct));
      EXPECT_TRUE(got.Exact());
      ASSERT_EQ(got.Colours.size(), colours.size()) << distinct << " asked " << asked;
      EXPECT_EQ(std::set<PaletteEntry>(got.Colours.begin(), got.Colours.end()), colours);
      for (std::size_t k = 1; k < got.Colours.size(); ++k) {
        const double before = TestOklab(got.Colours[k - 1])[0], after = TestOklab(got.Colours[k])[0];
        EXPECT_TRUE(before < after || (before == after && got.Colours[k - 1] < got.Colours[k]))
            << distinct << " colours, position " << k;
      }
    }
  }
}

TEST(QuantizeTest, ByteThreeIsNotPartOfTheColour) {
  const std::vector<PaletteEntry> pixels{0x01808080, 0x00000000, 0xFF808080, 0x00FFFFFF};
  const PictureColours got = QuantizePixels(pixels, 4);
  EXPECT_EQ(got.Colours, (std::vector<PaletteEntry>{0x000000, 0x808080, 0xFFFFFF}));
}

TEST(QuantizeTest, ManyColoursGiveExactlyNDistinctOnes) {
  std::set<PaletteEntry> colours;
  const std::vector<PaletteEntry> pixels = PixelsWithColours(3000, colours);
  for (const int n : {1, 2, 16, 255, 256}) {
    const PictureColours got = QuantizePixels(pixels, n);
    EXPECT_EQ(got.Distinct, 3000u);
    EXPECT_FALSE(got.Exact());
    ASSERT_EQ(got.Colours.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(std::set<PaletteEntry>(got.Colours.begin(), got.Colours.end()).size(), static_cast<std::size_t>(n));
    for (std::size_t k = 1; k < got.Colours.size(); ++k)
      EXPECT_LE(TestOklab(got.Colours[k - 1])[0], TestOklab(got.Colours[k])[0]);
    for (PaletteEntry c : got.Colours) EXPECT_EQ(c >> 24, 0u);
  }
}

// A smooth picture with fine noise: tens of thousands of colours, so the cells of the cube and
// the passes over every colour both run.
std::vector<PaletteEntry> SmoothPicture(int side, std::uint64_t seed) {
  Random random{seed};
  std::vector<PaletteEntry> pixels;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      pixels.push_back(Rgb(x * 255 / side + random.Below(9) - 4, y * 255 / side + random.Below(9) - 4,
                           (x + y) * 255 / (2 * side) + random.Below(9) - 4));
  return pixels;
}

TEST(QuantizeTest, SamePixelsInAnyOrderGiveTheSameBytes) {
  for (const int side : {60, 400}) {  // below and above the count where the cells take over
    std::vector<PaletteEntry> pixels = SmoothPicture(side, 7);
    const PictureColours first = QuantizePixels(pixels, 64);
    EXPECT_EQ(QuantizePixels(pixels, 64).Colours, first.Colours);
    Random random{11};
    for (std::size_t i = pixels.size(); i > 1; --i)
      std::swap(pixels[i - 1], pixels[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
    EXPECT_EQ(QuantizePixels(pixels, 64).Colours, first.Colours) << side;
    EXPECT_EQ(QuantizeColours(CountColours(pixels), 64).Colours, first.Colours);
  }
}

// The reference: a plain median cut in RGB (the box with the most pixels times its longest side
// is cut at the pixel median of that side; each box gives its pixels' mean colour).
std::vector<PaletteEntry> RgbMedianCut(const std::vector<PaletteEntry>& pixels, int n) {
  using Box = std::vector<PaletteEntry>;
  std::vector<Box> boxes{pixels};
  auto channel = [](PaletteEntry c, int k) { return static_cast<int>((c >> (8 * k)) & 0xFF); };
  auto longest = [&](const Box& box, int& axis) {
    int best = -1;
    for (int k = 0; k < 3; ++k) {
      int lo = 255, hi = 0;
      for (PaletteEntry c : box) lo = std::min(lo, channel(c, k)), hi = std::max(hi, channel(c, k));
      if (hi - lo > best) best = hi - lo, axis = k;
    }
    return best;
  };
  while (static_cast<int>(boxes.size()) < n) {
    std::size_t pick = 0;
    double score = -1;
    int pickAxis = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      int axis = 0;
      const int side = longest(boxes[i], axis);
      const double s = static_cast<double>(side) * static_cast<double>(boxes[i].size());
      if (side > 0 && s > score) score = s, pick = i, pickAxis = axis;
    }
    if (score < 0) break;
    Box box = boxes[pick];
    std::sort(box.begin(), box.end(),
              [&](PaletteEntry a, PaletteEntry b) { return channel(a, pickAxis) < channel(b, pickAxis); });
    std::size_t mid = box.size() / 2;
    while (mid < box.size() && channel(box[mid], pickAxis) == channel(box[mid - 1], pickAxis)) ++mid;
    if (mid == box.size()) {
      mid = box.size() / 2;
      while (mid > 0 && channel(box[mid], pickAxis) == channel(box[mid - 1], pickAxis)) --mid;
    }
    boxes[pick] = Box(box.begin(), box.begin() + static_cast<std::ptrdiff_t>(mid));
    boxes.emplace_back(box.begin() + static_cast<std::ptrdiff_t>(mid), box.end());
  }
  std::vector<PaletteEntry> palette;
  for (const Box& box : boxes) {
    double sum[3] = {0, 0, 0};
    for (PaletteEntry c : box)
      for (int k = 0; k < 3; ++k) sum[k] += channel(c, k);
    const double size = static_cast<double>(box.size());
    palette.push_back(Rgb(static_cast<int>(std::lround(sum[0] / size)), static_cast<int>(std::lround(sum[1] / size)),
                          static_cast<int>(std::lround(sum[2] / size))));
  }
  return palette;
}

std::vector<PaletteEntry> NoisePicture(int count) {
  Random random{3};
  std::vector<PaletteEntry> pixels;
  for (int i = 0; i < count; ++i) pixels.push_back(random.Next() & 0xFFFFFF);
  return pixels;
}

// A picture of two large flat areas, a soft shadow between them and a few saturated marks.
std::vector<PaletteEntry> PosterPicture() {
  Random random{5};
  std::vector<PaletteEntry> pixels;
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) {
      if ((x / 20 + y / 20) % 7 == 3)
        pixels.push_back(Rgb(230, 20 + x, 40));
      else if (x < 70)
        pixels.push_back(Rgb(30, 60, 140 + random.Below(3)));
      else if (x < 90)
        pixels.push_back(Rgb(30 + (x - 70) * 10, 60 + (x - 70) * 9, 140 - (x - 70) * 2));
      else
        pixels.push_back(Rgb(240 - y / 4, 235, 220));
    }
  return pixels;
}

// Every pixel counts, however large the picture: 4097 x 4096 pixels of one colour, with a second
// colour on one pixel in the last odd row and column and a third on every odd row of column 1,
// give exactly those three colours, each with its own count.
TEST(QuantizeTest, EveryPixelCountsAtAnySize) {
  const int width = 4097, height = 4096;
  const PaletteEntry ground = Rgb(200, 180, 160), speck = Rgb(250, 10, 10), line = Rgb(10, 10, 250);
  std::vector<PaletteEntry> pixels(static_cast<std::size_t>(width) * height, ground | 0x7F000000u);
  pixels[static_cast<std::size_t>(height - 1) * width + (width - 2)] = speck;
  for (int y = 1; y < height; y += 2) pixels[static_cast<std::size_t>(y) * width + 1] = line;
  const PictureColours got = QuantizePixels(pixels, 16);
  EXPECT_EQ(got.Distinct, 3u);
  EXPECT_TRUE(got.Exact());
  EXPECT_EQ(got.Colours, (std::vector<PaletteEntry>{line, speck, ground}));  // dark to light
  const std::vector<ColourCount> counts = CountColours(pixels);              // in order of value: red is byte 0
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts[0].Colour, speck);
  EXPECT_EQ(counts[0].Count, 1u);
  EXPECT_EQ(counts[1].Colour, ground);
  EXPECT_EQ(counts[1].Count, pixels.size() - 2049);
  EXPECT_EQ(counts[2].Colour, line);
  EXPECT_EQ(counts[2].Count, 2048u);
}

// Many pixels are counted another way than a few (one bit per colour of the cube): the counts
// are those of a plain sort, colours on hundreds of pixels included, and the palette is the one
// the same histogram gives, with few and with many distinct colours.
TEST(QuantizeTest, ManyPixelsAreCountedAsASortCountsThem) {
  for (const int side : {520, 700}) {  // 270400 pixels with fewer than 65536 colours, 490000 with more
    std::vector<PaletteEntry> pixels = side == 520 ? PosterPicture() : SmoothPicture(side, 9);
    const std::size_t original = pixels.size();
    while (pixels.size() < static_cast<std::size_t>(side) * static_cast<std::size_t>(side))
      pixels.push_back(pixels[pixels.size() % original]);
    for (int k = 0; k < 700; ++k) pixels[static_cast<std::size_t>(k) * 613] = Rgb(1, 2, 3);  // 700 pixels, wraps a byte
    std::vector<PaletteEntry> sorted = pixels;
    std::sort(sorted.begin(), sorted.end());
    std::vector<ColourCount> expected;
    for (std::size_t i = 0; i < sorted.size();) {
      std::size_t j = i;
      while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
      expected.push_back({sorted[i], j - i});
      i = j;
    }
    const std::vector<ColourCount> counted = CountColours(pixels);
    ASSERT_EQ(counted.size(), expected.size()) << side;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(counted[i].Colour, expected[i].Colour) << i;
      ASSERT_EQ(counted[i].Count, expected[i].Count) << std::hex << expected[i].Colour;
    }
    EXPECT_EQ(QuantizePixels(pixels, 64).Colours, QuantizeColours(expected, 64).Colours) << side;
  }
}

TEST(QuantizeTest, QualityTableAgainstAPlainRgbMedianCut) {
  struct Row {
    const char* Name;
    std::vector<PaletteEntry> Pixels;
  };
  const Row rows[] = {{"smooth with noise", SmoothPicture(120, 1)},
                      {"uniform noise", NoisePicture(20000)},
                      {"poster", PosterPicture()}};
  // Never worse than the reference, and clearly better on the whole (about 0.895 when written).
  double ratios = 0;
  int count = 0;
  for (const Row& row : rows) {
    for (const int n : {16, 64, 256}) {
      const double ours = MeanDistance(row.Pixels, QuantizePixels(row.Pixels, n).Colours);
      const double reference = MeanDistance(row.Pixels, RgbMedianCut(row.Pixels, n));
      if (reference == 0) {  // the picture has no more than n colours: both are exact
        EXPECT_EQ(ours, 0) << row.Name << ", N = " << n;
        continue;
      }
      EXPECT_LE(ours, reference) << row.Name << ", N = " << n << ": ours " << ours << ", reference " << reference;
      ratios += ours / reference;
      ++count;
    }
  }
  EXPECT_LE(ratios / count, 0.91);
}

TEST(QuantizeTest, FindsEveryTightCluster) {
  // Sixteen far-apart colours, each blurred into 27 neighbours: sixteen colours must land on
  // the sixteen clusters, each within the blur of its centre.
  std::vector<PaletteEntry> centres, pixels;
  for (int k = 0; k < 16; ++k) centres.push_back(Rgb(20 + 70 * (k % 4), 20 + 70 * (k / 4), k % 2 ? 40 : 210));
  for (PaletteEntry c : centres)
    for (int dr = -3; dr <= 3; dr += 3)
      for (int dg = -3; dg <= 3; dg += 3)
        for (int db = -3; db <= 3; db += 3)
          pixels.push_back(Rgb(static_cast<int>(c & 0xFF) + dr, static_cast<int>((c >> 8) & 0xFF) + dg,
                               static_cast<int>((c >> 16) & 0xFF) + db));
  const std::vector<PaletteEntry> got = QuantizePixels(pixels, 16).Colours;
  ASSERT_EQ(got.size(), 16u);
  EXPECT_LE(MeanDistance(pixels, got), MeanDistance(pixels, centres) * 1.01);
  for (PaletteEntry c : centres) EXPECT_LT(MeanDistance({c}, got), 0.01) << std::hex << c;
}

// Clusters of very different sizes and spreads (a few large soft ones, many small tight ones
// with few pixels): where a first cut spends entries badly. Trying every swap of one palette
// colour for one colour of the picture, by brute force, finds none that brings the palette
// clearly closer.
TEST(QuantizeTest, NoSingleSwapBringsThePaletteClearlyCloser) {
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    Random random{seed * 0x9E3779B97F4A7C15ull};
    std::vector<PaletteEntry> pixels;
    for (int cluster = 0; cluster < 14; ++cluster) {
      const int r = random.Below(256), g = random.Below(256), b = random.Below(256);
      const bool large = cluster < 3;
      const int spread = large ? 20 : 1 + random.Below(3), count = large ? 200 : 3 + random.Below(20);
      for (int k = 0; k < count; ++k)
        pixels.push_back(Rgb(r + random.Below(2 * spread + 1) - spread, g + random.Below(2 * spread + 1) - spread,
                             b + random.Below(2 * spread + 1) - spread));
    }
    // The figure over each distinct colour once, weighted by its pixels: the same sum, faster.
    std::vector<PaletteEntry> distinct = pixels;
    std::sort(distinct.begin(), distinct.end());
    std::vector<Lab> labs;
    std::vector<double> weights;
    for (std::size_t i = 0; i < distinct.size();) {
      std::size_t j = i;
      while (j < distinct.size() && distinct[j] == distinct[i]) ++j;
      labs.push_back(TestOklab(distinct[i]));
      weights.push_back(static_cast<double>(j - i));
      i = j;
    }
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    auto figure = [&](const std::vector<Lab>& palette) {
      double total = 0;
      for (std::size_t i = 0; i < labs.size(); ++i) {
        double nearest = 1e9;
        for (const Lab& q : palette) nearest = std::min(nearest, Dist(labs[i], q));
        total += nearest * weights[i];
      }
      return total / static_cast<double>(pixels.size());
    };
    for (const int n : {5, 8}) {
      const std::vector<PaletteEntry> palette = QuantizePixels(pixels, n).Colours;
      const double ours = MeanDistance(pixels, palette);
      std::vector<Lab> paletteLabs;
      for (PaletteEntry c : palette) paletteLabs.push_back(TestOklab(c));
      double best = ours;
      for (std::size_t j = 0; j < paletteLabs.size(); ++j)
        for (std::size_t i = 0; i < labs.size(); i += 2) {  // every other colour: enough to find a better place
          std::vector<Lab> swapped = paletteLabs;
          swapped[j] = labs[i];
          best = std::min(best, figure(swapped));
        }
      EXPECT_GE(best, ours * 0.98) << "seed " << seed << ", N = " << n << ": ours " << ours << ", a swap " << best;
    }
  }
}

}  // namespace
}  // namespace swatchcraft
