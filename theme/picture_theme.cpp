#include "theme/picture_theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "colour/oklab.h"
#include "readability/contrast.h"

namespace swatchcraft {
namespace {

constexpr int CellBits = 5;  // per channel: 32 x 32 x 32 cells
constexpr int CellCount = 1 << (3 * CellBits);
constexpr int Sectors = 72;
constexpr double SectorDegrees = 360.0 / Sectors;
constexpr double LeastCoverage = 0.01;

double HueOf(double a, double b) {
  const double h = std::atan2(b, a) * 180.0 / std::numbers::pi;
  return h < 0 ? h + 360.0 : h;
}
double HueDistance(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, 360.0 - d);
}
int SectorOf(double hue) { return std::min(Sectors - 1, static_cast<int>(hue / SectorDegrees)); }

PaletteEntry EntryFromSrgb(const SrgbChannels& c) {
  const auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  return EntryOf(byte(c[0]), byte(c[1]), byte(c[2]));
}

bool InGamut(const Oklab& lab) {
  const LinearRgb rgb = OklabToLinear(lab);
  return std::all_of(rgb.begin(), rgb.end(), [](double v) { return v >= -1e-9 && v <= 1 + 1e-9; });
}

// The colour of lightness `l`, hue `hue` and at most `chroma`: the chroma is cut, by halving, to
// the largest that stays inside sRGB.
PaletteEntry Tone(double hue, double chroma, double l) {
  const double rad = hue * std::numbers::pi / 180.0;
  const auto at = [&](double c) { return Oklab{l, c * std::cos(rad), c * std::sin(rad)}; };
  double c = chroma;
  if (!InGamut(at(c))) {
    double lo = 0, hi = chroma;
    for (int step = 0; step < 24; ++step) {
      const double mid = (lo + hi) / 2;
      (InGamut(at(mid)) ? lo : hi) = mid;
    }
    c = lo;
  }
  return EntryFromSrgb(OklabToSrgb(at(c)));
}

// The tone of `hue` and `chroma` whose relative luminance is nearest `luminance` (lightness
// found by halving; luminance grows with it).
PaletteEntry ToneOfLuminance(double hue, double chroma, double luminance) {
  double lo = 0, hi = 1;
  for (int step = 0; step < 30; ++step) {
    const double mid = (lo + hi) / 2;
    (RelativeLuminance(Tone(hue, chroma, mid)) < luminance ? lo : hi) = mid;
  }
  const PaletteEntry a = Tone(hue, chroma, lo), b = Tone(hue, chroma, hi);
  return std::fabs(RelativeLuminance(a) - luminance) <= std::fabs(RelativeLuminance(b) - luminance) ? a : b;
}

// The luminance at `ratio` from `luminance`, lighter or darker, inside 0..1.
double LuminanceAt(double luminance, double ratio, bool lighter) {
  return lighter ? std::min(1.0, (luminance + 0.05) * ratio - 0.05) : std::max(0.0, (luminance + 0.05) / ratio - 0.05);
}

struct Cell {
  std::uint64_t Count = 0;
  std::uint64_t Red = 0, Green = 0, Blue = 0;
};

struct Weighted {
  double L = 0, A = 0, B = 0, Weight = 0;
};

SourceColour SourceOf(double l, double a, double b) {
  SourceColour s;
  s.Colour = EntryFromSrgb(OklabToSrgb({l, a, b}));
  const Oklab lab = OklabFromEntry(s.Colour);
  s.Chroma = std::hypot(lab[1], lab[2]);
  s.Hue = HueOf(lab[1], lab[2]);
  return s;
}

// The variants' menu backgrounds, lighter text, highlight and marks: OKLab lightness and how
// much of the family's chroma they keep.
struct VariantLook {
  double GroundL, OtherGroundL, GroundChroma, TextL;
};
constexpr VariantLook DarkLook{0.20, 0.28, 0.06, 0.985};
constexpr VariantLook LightLook{0.965, 0.90, 0.035, 0.22};
constexpr double TextChroma = 0.015;
constexpr double MarkRatio = 4.0;       // over the 3 a graphic needs: a margin for the visions
constexpr double HighlightLeast = 3.0;  // a highlight without text on it, from its background

}  // namespace

PictureSummary SummarisePicture(std::span<const PaletteEntry> pixels) {
  PictureSummary summary;
  if (pixels.empty()) return summary;
  std::vector<Cell> cells(CellCount);
  for (const PaletteEntry p : pixels) {
    const int r = RedOf(p), g = GreenOf(p), b = BlueOf(p);
    Cell& c = cells[static_cast<std::size_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3))];
    ++c.Count;
    c.Red += static_cast<std::uint64_t>(r);
    c.Green += static_cast<std::uint64_t>(g);
    c.Blue += static_cast<std::uint64_t>(b);
  }
  summary.Pixels = pixels.size();
  const double total = static_cast<double>(pixels.size());

  struct Seen {
    Oklab Lab;
    double Chroma, Hue, Count;
  };
  std::vector<Seen> seen;
  Weighted all;
  std::array<double, Sectors> sectorPixels{};
  for (const Cell& c : cells) {
    if (c.Count == 0) continue;
    const auto mean = [&](std::uint64_t sum) { return static_cast<int>((sum + c.Count / 2) / c.Count); };
    const Oklab lab = OklabFromEntry(EntryOf(mean(c.Red), mean(c.Green), mean(c.Blue)));
    const double n = static_cast<double>(c.Count);
    const Seen s{lab, std::hypot(lab[1], lab[2]), HueOf(lab[1], lab[2]), n};
    seen.push_back(s);
    all.L += lab[0] * n;
    all.A += lab[1] * n;
    all.B += lab[2] * n;
    if (s.Chroma >= ColourfulChroma) sectorPixels[static_cast<std::size_t>(SectorOf(s.Hue))] += n;
  }
  summary.OneColour = seen.size() == 1;
  summary.MeanLightness = all.L / total;

  // Each sector's family: coverage over FamilyHalfWidth either side, colour from one sector either side.
  const int reach = static_cast<int>(FamilyHalfWidth / SectorDegrees);
  std::vector<SourceColour> families;
  for (int s = 0; s < Sectors; ++s) {
    if (sectorPixels[static_cast<std::size_t>(s)] == 0) continue;
    double covered = 0;
    for (int d = -reach; d <= reach; ++d)
      covered += sectorPixels[static_cast<std::size_t>((s + d + Sectors) % Sectors)];
    const double coverage = covered / total;
    if (coverage < LeastCoverage) continue;
    Weighted w;
    for (const Seen& c : seen) {
      if (c.Chroma < ColourfulChroma) continue;
      const int cs = SectorOf(c.Hue);
      const int apart = std::min((cs - s + Sectors) % Sectors, (s - cs + Sectors) % Sectors);
      if (apart > 1) continue;
      const double weight = c.Count * c.Chroma;
      w.L += c.Lab[0] * weight;
      w.A += c.Lab[1] * weight;
      w.B += c.Lab[2] * weight;
      w.Weight += weight;
    }
    SourceColour family = SourceOf(w.L / w.Weight, w.A / w.Weight, w.B / w.Weight);
    family.Coverage = coverage;
    family.Score = 70 * coverage + 30 * std::min(family.Chroma / 0.2, 1.0);
    families.push_back(family);
  }
  std::stable_sort(families.begin(), families.end(),
                   [](const SourceColour& a, const SourceColour& b) { return a.Score > b.Score; });
  for (const SourceColour& f : families) {
    if (static_cast<int>(summary.Candidates.size()) == MostCandidates) break;
    if (std::all_of(summary.Candidates.begin(), summary.Candidates.end(),
                    [&](const SourceColour& c) { return HueDistance(c.Hue, f.Hue) >= MinHueApart; }))
      summary.Candidates.push_back(f);
  }
  summary.Colourful = !summary.Candidates.empty();
  if (!summary.Colourful) {
    SourceColour mean = SourceOf(all.L / total, all.A / total, all.B / total);
    mean.Coverage = 1;
    mean.Score = 70 + 30 * std::min(mean.Chroma / 0.2, 1.0);
    summary.Candidates.push_back(mean);
  }
  return summary;
}

ThemeVariant DefaultVariant(const PictureSummary& summary) {
  return std::fabs(summary.MeanLightness - DarkLook.GroundL) <= std::fabs(summary.MeanLightness - LightLook.GroundL)
             ? ThemeVariant::Dark
             : ThemeVariant::Light;
}

std::vector<std::pair<int, ThemeRole>> ThemeRoles(const std::vector<ScreenPair>& pairs) {
  std::vector<std::pair<int, ThemeRole>> roles;
  for (const int entry : PairEntries(pairs)) {
    bool drawn = false, carries = false, text = false;
    for (const ScreenPair& p : pairs) {
      if (p.Foreground == entry) {
        drawn = true;
        text = text || p.Kind == PairKind::Text;
      }
      if (p.Background == entry) carries = true;
    }
    const ThemeRole role = !drawn    ? ThemeRole::Background
                           : carries ? ThemeRole::Highlight
                           : text    ? ThemeRole::Text
                                     : ThemeRole::Mark;
    roles.emplace_back(entry, role);
  }
  return roles;
}

namespace {

ThemeProposal ThemeOfVariant(const PictureSummary& summary, const Palette& slot, const ThemeRequest& request,
                             ThemeVariant variant) {
  const auto& candidates = summary.Candidates;
  ThemeProposal theme;
  theme.Variant = variant;
  theme.Candidate = request.Candidate;
  const std::size_t k = static_cast<std::size_t>(request.Candidate);
  const SourceColour& main = candidates[k];
  theme.Source = main;
  const SourceColour& next = candidates.size() > 1 ? candidates[(k + 1) % candidates.size()] : main;
  // The highlight: the most colourful candidate but the main one (the main one when it is alone).
  const SourceColour* accent = &main;
  for (std::size_t c = 0; c < candidates.size(); ++c)
    if (c != k && (accent == &main || candidates[c].Chroma > accent->Chroma)) accent = &candidates[c];
  const bool dark = theme.Variant == ThemeVariant::Dark;
  const VariantLook& look = dark ? DarkLook : LightLook;

  const auto roles = ThemeRoles(request.Pairs);
  Palette drafted = slot;
  std::vector<bool> done(PaletteSize, false);
  std::vector<const SourceColour*> familyOf(PaletteSize, &main);
  const auto put = [&](int entry, PaletteEntry colour) {
    drafted[static_cast<std::size_t>(entry)] = WithRgb(slot[static_cast<std::size_t>(entry)], colour);
    done[static_cast<std::size_t>(entry)] = true;
  };
  const auto lum = [&](int entry) { return RelativeLuminance(drafted[static_cast<std::size_t>(entry)]); };
  // The background a foreground is drawn on first (an entry), else the first background.
  int firstGround = -1;
  for (const auto& [entry, role] : roles)
    if (role == ThemeRole::Background && firstGround < 0) firstGround = entry;
  const auto groundOf = [&](int entry) {
    for (const ScreenPair& p : request.Pairs)
      if (p.Foreground == entry && !p.OnFixed() && done[static_cast<std::size_t>(p.Background)]) return p.Background;
    return firstGround;
  };

  // A colourful tone that some vision cannot tell from what it touches (a red highlight is dark to
  // protan eyes) moves in lightness within [least, most] times its background's contrast, nearest
  // `ratio` first, and then loses chroma step by step, until the pairs drafted so far pass for
  // every vision. None passing: the grey at `ratio`, left to the solver.
  const auto putColourful = [&](int entry, double hue, double chroma, double groundLum, double ratio, double least,
                                double most) {
    const auto passes = [&] {
      return std::all_of(request.Pairs.begin(), request.Pairs.end(), [&](const ScreenPair& p) {
        const bool touches = p.Foreground == entry || p.Background == entry;
        const bool ready = done[static_cast<std::size_t>(p.Foreground)] &&
                           (p.OnFixed() || done[static_cast<std::size_t>(p.Background)]);
        return !touches || !ready || PairPasses(drafted, p, request.AtLevel, request.SeenWith);
      });
    };
    std::vector<double> ratios{ratio};
    if (most > least)
      for (int step = 1; step <= 8; ++step) {
        const double up = ratio * std::pow(most / ratio, step / 8.0),
                     down = ratio * std::pow(least / ratio, step / 8.0);
        if (up > ratio) ratios.push_back(up);
        if (down < ratio) ratios.push_back(down);
      }
    for (const double keep : {1.0, 0.75, 0.5, 0.35, 0.2, 0.1})
      for (const double r : ratios) {
        put(entry, ToneOfLuminance(hue, chroma * keep, LuminanceAt(groundLum, r, dark)));
        if (passes()) return;
      }
    put(entry, ToneOfLuminance(hue, 0, LuminanceAt(groundLum, ratio, dark)));
  };

  // Backgrounds: the first from the main family, the others from the next.
  for (const auto& [entry, role] : roles) {
    if (role != ThemeRole::Background) continue;
    const bool first = entry == firstGround;
    const SourceColour& family = first ? main : next;
    put(entry, Tone(family.Hue, std::min(family.Chroma, look.GroundChroma), first ? look.GroundL : look.OtherGroundL));
    familyOf[static_cast<std::size_t>(entry)] = &family;
  }
  // Text: near white or near black, tinted with the main family.
  const PaletteEntry textColour = Tone(main.Hue, std::min(main.Chroma, TextChroma), look.TextL);
  for (const auto& [entry, role] : roles)
    if (role == ThemeRole::Text) put(entry, textColour);
  // Highlights: the accent's hue, midway in contrast between its background and the text on it.
  for (const auto& [entry, role] : roles) {
    if (role != ThemeRole::Highlight) continue;
    const int ground = groundOf(entry);
    const double groundLum = ground >= 0 ? lum(ground) : (dark ? 0.0 : 1.0);
    const ScreenPair* onIt = nullptr;
    for (const ScreenPair& p : request.Pairs)
      if (p.Background == entry && done[static_cast<std::size_t>(p.Foreground)] && !onIt) onIt = &p;
    const double needBelow = RequiredRatio(PairKind::Graphic, request.AtLevel);
    double ratio = HighlightLeast, most = 21;
    if (onIt) {
      // Between its background and what is drawn on it, with the same margin over what each needs.
      const double needAbove = RequiredRatio(onIt->Kind, request.AtLevel);
      const double onLum = lum(onIt->Foreground);
      const double room = (std::max(onLum, groundLum) + 0.05) / (std::min(onLum, groundLum) + 0.05);
      ratio = needBelow * std::sqrt(room / (needBelow * needAbove));
      most = room / needAbove;
    }
    putColourful(entry, accent->Hue, accent->Chroma, groundLum, ratio, needBelow, most);
    familyOf[static_cast<std::size_t>(entry)] = accent;
  }
  // Marks: their background's family, lighter (dark variant) or darker, at MarkRatio from it.
  for (const auto& [entry, role] : roles) {
    if (role != ThemeRole::Mark) continue;
    const int ground = groundOf(entry);
    const SourceColour& family = ground >= 0 ? *familyOf[static_cast<std::size_t>(ground)] : main;
    const double groundLum = ground >= 0 ? lum(ground) : (dark ? 0.0 : 1.0);
    putColourful(entry, family.Hue, family.Chroma, groundLum, MarkRatio,
                 RequiredRatio(PairKind::Graphic, request.AtLevel),
                 dark ? 1.05 / (groundLum + 0.05) : (groundLum + 0.05) / 0.05);
  }

  // The solver last, over the entries drawn on something: the backgrounds stay the picture's.
  LegibilityRequest legible;
  legible.AtLevel = request.AtLevel;
  legible.SeenWith = request.SeenWith;
  legible.Pairs = request.Pairs;
  legible.Counted.assign(request.Pairs.size(), true);
  legible.Changeable = ChangeableByDefault(request.Pairs);
  legible.Partial = request.Partial;
  LegibilityProposal proposal = MakeLegible(drafted, legible);
  theme.Solved = proposal.Solved;
  theme.Slot = proposal.Solved || request.Partial ? proposal.Slot : drafted;
  for (const auto& [entry, role] : roles) {
    const auto e = static_cast<std::size_t>(entry);
    theme.Roles.push_back({entry, role, RgbOf(drafted[e]), slot[e], theme.Slot[e]});
  }
  theme.Legible = std::move(proposal);
  return theme;
}

}  // namespace

std::optional<ThemeProposal> ThemeFromPicture(const PictureSummary& summary, const Palette& slot,
                                              const ThemeRequest& request) {
  if (request.Candidate < 0 || static_cast<std::size_t>(request.Candidate) >= summary.Candidates.size())
    return std::nullopt;
  if (request.Variant) return ThemeOfVariant(summary, slot, request, *request.Variant);
  const ThemeVariant nearer = DefaultVariant(summary);
  ThemeRequest strict = request;
  strict.Partial = false;
  ThemeProposal theme = ThemeOfVariant(summary, slot, strict, nearer);
  if (theme.Solved) return request.Partial ? ThemeOfVariant(summary, slot, request, nearer) : theme;
  // The nearer variant cannot pass on these screens (a text also drawn on a fixed background):
  // the other, when it can.
  const ThemeVariant other = nearer == ThemeVariant::Dark ? ThemeVariant::Light : ThemeVariant::Dark;
  ThemeProposal second = ThemeOfVariant(summary, slot, strict, other);
  if (second.Solved) {
    second.InsteadOfNearer = true;
    return second;
  }
  return request.Partial ? ThemeOfVariant(summary, slot, request, nearer) : theme;
}

}  // namespace swatchcraft
