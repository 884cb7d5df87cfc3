#include "colour/gradient_modes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colour/oklab.h"

namespace swatchcraft {
namespace {

using Rgb = std::array<double, 3>;  // red, green, blue in 0..1

Rgb Channels(PaletteEntry entry) { return {RedOf(entry) / 255.0, GreenOf(entry) / 255.0, BlueOf(entry) / 255.0}; }

int ToByte(double channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0)); }

PaletteEntry ToEntry(const Rgb& rgb) { return EntryOf(ToByte(rgb[0]), ToByte(rgb[1]), ToByte(rgb[2])); }

double Mix(double a, double b, double t) { return a + (b - a) * t; }

struct Hsv {
  double H;  // degrees, 0 <= H < 360; 0 for a colour without saturation
  double S;
  double V;
};

Hsv ToHsv(const Rgb& c) {
  const double high = std::max({c[0], c[1], c[2]});
  const double low = std::min({c[0], c[1], c[2]});
  const double span = high - low;
  Hsv hsv{0, high > 0 ? span / high : 0, high};
  if (span <= 0) return hsv;
  if (high == c[0])
    hsv.H = 60 * std::fmod((c[1] - c[2]) / span + 6, 6.0);
  else if (high == c[1])
    hsv.H = 60 * ((c[2] - c[0]) / span + 2);
  else
    hsv.H = 60 * ((c[0] - c[1]) / span + 4);
  return hsv;
}

Rgb FromHsv(const Hsv& hsv) {
  const double sector = hsv.H / 60;
  const double chroma = hsv.V * hsv.S;
  const double x = chroma * (1 - std::fabs(std::fmod(sector, 2.0) - 1));
  const double m = hsv.V - chroma;
  Rgb rgb{};
  switch (static_cast<int>(sector) % 6) {
    case 0:
      rgb = {chroma, x, 0};
      break;
    case 1:
      rgb = {x, chroma, 0};
      break;
    case 2:
      rgb = {0, chroma, x};
      break;
    case 3:
      rgb = {0, x, chroma};
      break;
    case 4:
      rgb = {x, 0, chroma};
      break;
    default:
      rgb = {chroma, 0, x};
      break;
  }
  return {rgb[0] + m, rgb[1] + m, rgb[2] + m};
}

// The run, cells and extra bytes exactly as GradientFill has them; only the inner colours differ.
template <class Blend>
void FillRun(Palette& palette, const Selection& sel, Blend blend) {
  if (!IsValidSelection(sel)) return;
  const int count = sel.Count();
  if (count <= 2) return;
  const auto first = static_cast<std::size_t>(sel.StartIndex());
  const PaletteEntry from = RgbOf(palette[first]);
  const PaletteEntry to = RgbOf(palette[static_cast<std::size_t>(sel.EndIndex())]);
  const int steps = count - 1;
  palette[first] = from;
  for (int k = 1; k < steps; ++k) palette[first + static_cast<std::size_t>(k)] = blend(from, to, steps, k);
  palette[first + static_cast<std::size_t>(steps)] = to;
}

}  // namespace

PaletteEntry HueBlend(PaletteEntry from, PaletteEntry to, int steps, int k) {
  Hsv a = ToHsv(Channels(from));
  Hsv b = ToHsv(Channels(to));
  if (a.S <= 0) a.H = b.H;
  if (b.S <= 0) b.H = a.H;
  double turn = b.H - a.H;
  if (turn > 180)
    turn -= 360;
  else if (turn <= -180)
    turn += 360;
  const double t = static_cast<double>(k) / steps;
  double hue = a.H + turn * t;
  if (hue < 0) hue += 360;
  if (hue >= 360) hue -= 360;
  return ToEntry(FromHsv({hue, Mix(a.S, b.S, t), Mix(a.V, b.V, t)}));
}

PaletteEntry OklabBlend(PaletteEntry from, PaletteEntry to, int steps, int k) {
  const Oklab a = SrgbToOklab(Channels(from));
  const Oklab b = SrgbToOklab(Channels(to));
  const double t = static_cast<double>(k) / steps;
  return ToEntry(OklabToSrgb({Mix(a[0], b[0], t), Mix(a[1], b[1], t), Mix(a[2], b[2], t)}));
}

void GradientFillByHue(Palette& palette, const Selection& sel) { FillRun(palette, sel, HueBlend); }

void GradientFillOklab(Palette& palette, const Selection& sel) { FillRun(palette, sel, OklabBlend); }

}  // namespace swatchcraft
