#pragma once
// Pictures drawn by code for the theme tests, benchmarks and the README: a dusk sky with a sun, a
// forest, pastels, greys and a picture of one colour. Pixels 0x00BBGGRR, rows top-down; plain C++
// so that core tests can draw them (QImage wraps them where a file is needed).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace swatchcraft::test {

struct DrawnPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

inline std::uint32_t DrawnRgb(double r, double g, double b) {
  const auto c = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
  return c(r) | c(g) << 8 | c(b) << 16;
}

// A small fixed hash: the same grain on every machine.
inline double DrawnNoise(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<double>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0 - 0.5;  // -0.5 .. 0.5
}

inline double Mix(double a, double b, double t) { return a + (b - a) * t; }

// Deep violet at the top to a warm orange glow at the horizon, a yellow sun low on it, dark hills
// in front.
inline DrawnPicture DuskSky(int w = 320, int h = 240) {
  DrawnPicture p{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h))};
  const double sunX = w * 0.62, sunY = h * 0.66, sunR = h * 0.08;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double t = static_cast<double>(y) / (h * 0.72);  // 0 at the top, 1 at the horizon
      double r, g, b;
      if (t < 0.65) {
        const double u = t / 0.65;
        r = Mix(40, 120, u), g = Mix(24, 50, u), b = Mix(96, 130, u);
      } else {
        const double u = std::min(1.0, (t - 0.65) / 0.35);
        r = Mix(120, 240, u), g = Mix(50, 120, u), b = Mix(130, 60, u);
      }
      const double d = std::hypot(x - sunX, y - sunY);
      if (d < sunR) r = 255, g = 214, b = 90;
      const double hill = h * (0.78 + 0.05 * std::sin(x * 0.03) + 0.03 * std::sin(x * 0.071 + 1));
      if (y > hill) r = 28, g = 18, b = 34;
      const double n = DrawnNoise(x, y, 7) * 6;
      p.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
          DrawnRgb(r + n, g + n, b + n);
    }
  return p;
}

// Greens in leafy patches, brown trunks, a little pale sky between the crowns.
inline DrawnPicture Forest(int w = 320, int h = 240) {
  DrawnPicture p{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h))};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double leaf = 0.5 + 0.5 * std::sin(x * 0.11 + std::sin(y * 0.07) * 3) * std::cos(y * 0.09);
      double r = Mix(20, 90, leaf), g = Mix(70, 160, leaf), b = Mix(25, 60, leaf);
      if (y < h / 8 && DrawnNoise(x / 8, y / 8, 3) > 0.2) r = 200, g = 220, b = 235;
      if (x % 64 > 52 && y > h / 3) r = 96, g = 62, b = 36;
      const double n = DrawnNoise(x, y, 11) * 14;
      p.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
          DrawnRgb(r + n, g + n, b + n);
    }
  return p;
}

// Soft bands of pink, mint, lavender and butter yellow.
inline DrawnPicture Pastels(int w = 320, int h = 240) {
  DrawnPicture p{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h))};
  const double bands[4][3] = {{248, 200, 214}, {190, 236, 214}, {214, 200, 240}, {250, 238, 180}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int band = std::min(3, (x + y / 2) * 4 / (w + h / 2));
      const double* c = bands[band];
      const double n = DrawnNoise(x, y, 5) * 6;
      p.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
          DrawnRgb(c[0] + n, c[1] + n, c[2] + n);
    }
  return p;
}

// A grey gradient with grain: no colour at all.
inline DrawnPicture Greys(int w = 320, int h = 240) {
  DrawnPicture p{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h))};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double v = 60 + 120.0 * x / w + DrawnNoise(x, y, 9) * 10;
      p.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
          DrawnRgb(v, v, v);
    }
  return p;
}

inline DrawnPicture OneColour(std::uint32_t colour, int w = 64, int h = 48) {
  return {w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), colour)};
}

}  // namespace swatchcraft::test
