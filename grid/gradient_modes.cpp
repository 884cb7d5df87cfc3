#include "grid/gradient_modes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "grid/selection.h"

namespace swatchcraft {
namespace {

using Rgb = std::array<double, 3>;  // red, green, blue in 0..1

Rgb Channels(PaletteEntry entry) {
  return {(entry & 0xFF) / 255.0, ((entry >> 8) & 0xFF) / 255.0, ((entry >> 16) & 0xFF) / 255.0};
}

// Clamping comes before rounding, so a slight overshoot cannot spill into the neighbouring channel
// when ToEntry shifts the bytes together. A channel of 0.5 gives 127.5, which rounds to 128.
int ToByte(double channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0)); }

PaletteEntry ToEntry(const Rgb& rgb) {
  return static_cast<PaletteEntry>(ToByte(rgb[0])) | static_cast<PaletteEntry>(ToByte(rgb[1])) << 8 |
         static_cast<PaletteEntry>(ToByte(rgb[2])) << 16;
}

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
  // Greys leave here, before the divisions by span, with hue 0 as a placeholder that HueBlend
  // replaces.
  if (span <= 0) return hsv;
  // Adding 6 before the remainder keeps the hue from going negative: (1, 0, 0.5) gives 5.5, or 330
  // degrees, while pure red gives 6, which folds to 0.
  if (high == c[0]) hsv.H = 60 * std::fmod((c[1] - c[2]) / span + 6, 6.0);
  else if (high == c[1]) hsv.H = 60 * ((c[2] - c[0]) / span + 2);
  else hsv.H = 60 * ((c[0] - c[1]) / span + 4);
  return hsv;
}

// Undoes ToHsv. Hue 330 with full saturation and value gives sector 5.5 and x = 0.5, so the
// default case yields (1, 0, 0.5) again.
Rgb FromHsv(const Hsv& hsv) {
  const double sector = hsv.H / 60;
  const double chroma = hsv.V * hsv.S;
  const double x = chroma * (1 - std::fabs(std::fmod(sector, 2.0) - 1));
  const double m = hsv.V - chroma;
  Rgb rgb{};
  switch (static_cast<int>(sector) % 6) {
    case 0: rgb = {chroma, x, 0}; break;
    case 1: rgb = {x, chroma, 0}; break;
    case 2: rgb = {0, chroma, x}; break;
    case 3: rgb = {0, x, chroma}; break;
    case 4: rgb = {x, 0, chroma}; break;
    default: rgb = {chroma, 0, x}; break;
  }
  return {rgb[0] + m, rgb[1] + m, rgb[2] + m};
}

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double FromLinear(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

using Lab = std::array<double, 3>;

// Expects gamma-encoded sRGB and undoes that encoding first, since the matrix applies to linear
// light. The cube roots are what FromOklab reverses by cubing.
Lab ToOklab(const Rgb& srgb) {
  const double r = ToLinear(srgb[0]), g = ToLinear(srgb[1]), b = ToLinear(srgb[2]);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Rgb FromOklab(const Lab& lab) {
  const double l = lab[0] + 0.3963377774 * lab[1] + 0.2158037573 * lab[2];
  const double m = lab[0] - 0.1055613458 * lab[1] - 0.0638541728 * lab[2];
  const double s = lab[0] - 0.0894841775 * lab[1] - 1.2914855480 * lab[2];
  const double l3 = l * l * l, m3 = m * m * m, s3 = s * s * s;
  // Clamped in linear light: a blend can leave the sRGB gamut.
  auto out = [](double v) { return FromLinear(std::clamp(v, 0.0, 1.0)); };
  return {out(4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3),
          out(-1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3),
          out(-0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3)};
}

// The run, cells and extra bytes exactly as GradientFill has them; only the inner colours differ.
template <class Blend>
void FillRun(Palette& palette, const Selection& sel, Blend blend) {
  if (!IsValidSelection(sel)) return;
  const int count = sel.Count();
  if (count <= 2) return;
  const int first = sel.StartIndex();
  const PaletteEntry from = palette[first] & 0xFFFFFFu;
  const PaletteEntry to = palette[sel.EndIndex()] & 0xFFFFFFu;
  const int steps = count - 1;
  palette[first] = from;
  for (int k = 1; k < steps; ++k) palette[first + k] = blend(from, to, steps, k);
  palette[first + steps] = to;
}

}  // namespace

PaletteEntry HueBlend(PaletteEntry from, PaletteEntry to, int steps, int k) {
  Hsv a = ToHsv(Channels(from));
  Hsv b = ToHsv(Channels(to));
  if (a.S <= 0) a.H = b.H;
  if (b.S <= 0) b.H = a.H;
  double turn = b.H - a.H;
  if (turn > 180) turn -= 360;
  else if (turn <= -180) turn += 360;
  const double t = static_cast<double>(k) / steps;
  double hue = a.H + turn * t;
  if (hue < 0) hue += 360;
  if (hue >= 360) hue -= 360;
  return ToEntry(FromHsv({hue, Mix(a.S, b.S, t), Mix(a.V, b.V, t)}));
}

PaletteEntry OklabBlend(PaletteEntry from, PaletteEntry to, int steps, int k) {
  const Lab a = ToOklab(Channels(from));
  const Lab b = ToOklab(Channels(to));
  const double t = static_cast<double>(k) / steps;
  return ToEntry(FromOklab({Mix(a[0], b[0], t), Mix(a[1], b[1], t), Mix(a[2], b[2], t)}));
}

void GradientFillByHue(Palette& palette, const Selection& sel) { FillRun(palette, sel, HueBlend); }

void GradientFillOklab(Palette& palette, const Selection& sel) { FillRun(palette, sel, OklabBlend); }

}  // namespace swatchcraft
