// A palette from a picture: quality against ImageMagick and pngquant, and the time for a
// 12-megapixel photo.
//
// Draws nine pictures of different kinds with our own code and saves them; for N = 16, 64 and
// 256 it takes our palette (the pictures read back through the images library, then the
// quantizer), ImageMagick's (`convert IMAGE -dither None -colors N -unique-colors`) and
// pngquant's (`pngquant --speed 1 --nofs N`), both given a picture of the opaque pixels alone,
// and prints the mean OKLab distance from each opaque pixel to its nearest palette colour for
// each, found by trying every colour. Then it times reading and quantizing a 12-megapixel
// photograph (JPEG), decoding included.
//
// Usage: bench_quantize FOLDER [quality]   (pictures and the other programs' inputs are written
// in FOLDER; `quality` leaves out the timing)
// Prints one line per row; exit status 1 when a goal is missed.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRadialGradient>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "colour/oklab.h"
#include "user_pictures/picture_pixels.h"
#include "quantize/quantize.h"

using namespace swatchcraft;

namespace {

// ---- drawing ----------------------------------------------------------------------------------

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

double Lattice(int x, int y, std::uint32_t seed) {
  return (Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) & 0xFFFFFF) / double(0xFFFFFF);
}

// Smooth value noise in 0..1.
double ValueNoise(double x, double y, std::uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  double fx = x - x0, fy = y - y0;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  const double a = Lattice(x0, y0, seed), b = Lattice(x0 + 1, y0, seed);
  const double c = Lattice(x0, y0 + 1, seed), d = Lattice(x0 + 1, y0 + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double Fractal(double x, double y, std::uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, freq = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * ValueNoise(x * freq, y * freq, seed + static_cast<std::uint32_t>(o));
    norm += amp;
    amp *= 0.5;
    freq *= 2;
  }
  return sum / norm;
}

double grainScale = 1;  // a noisier sensor for the stress row of the timing

int Clamp(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

double Grain(int x, int y, std::uint32_t seed, double amount) {
  return ((Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) & 0xFFFF) / 65535.0 - 0.5) *
         amount * grainScale;
}

// A landscape: sky with a sun glow, fractal mountains lit from the left, a lake with
// reflections, meadow in front; fine sensor grain over all of it.
QImage Landscape(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  const double scale = 6.0 / w;
  std::vector<double> ridge(static_cast<std::size_t>(w));
  for (int x = 0; x < w; ++x)
    ridge[static_cast<std::size_t>(x)] = h * (0.30 + 0.25 * Fractal(x * scale * 0.7, 0.5, 11, 7));
  const double lake = h * 0.62;
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double top = ridge[static_cast<std::size_t>(x)];
      double r, g, b;
      const double u = double(x) / w, v = double(y) / h;
      if (y < top && y < lake) {
        const double glow = std::exp(-((u - 0.75) * (u - 0.75) + (v - 0.2) * (v - 0.2)) * 18);
        r = 90 + 120 * v + 140 * glow;
        g = 140 + 80 * v + 100 * glow;
        b = 230 - 40 * v + 20 * glow;
        const double cloud = Fractal(x * scale * 1.5, y * scale * 4, 21, 6);
        if (cloud > 0.55) {
          const double c = std::min(1.0, (cloud - 0.55) * 4);
          r += (245 - r) * c, g += (245 - g) * c, b += (250 - b) * c;
        }
      } else if (y < lake) {
        const double slope = Fractal(x * scale * 3, y * scale * 3, 31, 6);
        const double lit = 0.5 + 0.8 * (Fractal((x - 2) * scale * 3, y * scale * 3, 31, 6) - slope) * 40;
        const double depth = (y - top) / (lake - top + 1);
        r = (110 - 50 * depth) * (0.6 + 0.5 * lit) + 30 * slope;
        g = (120 - 30 * depth) * (0.6 + 0.5 * lit) + 20 * slope;
        b = (100 + 10 * depth) * (0.6 + 0.4 * lit);
        if (top + (lake - top) * 0.05 > y) r += 90, g += 90, b += 95;  // snow line
      } else if (y < h * 0.78) {
        const double ripple = Fractal(x * scale * 2, y * scale * 25, 41, 5);
        r = 40 + 60 * ripple + 30 * (1 - v);
        g = 80 + 70 * ripple;
        b = 120 + 80 * ripple;
      } else {
        const double grass = Fractal(x * scale * 8, y * scale * 8, 51, 6);
        r = 50 + 90 * grass * (1 - v * 0.5);
        g = 90 + 110 * grass;
        b = 20 + 40 * grass;
        if (Fractal(x * scale * 20, y * scale * 20, 61, 3) > 0.72) r = 230, g = 200 + 40 * grass, b = 60;  // flowers
      }
      line[x] = qRgb(Clamp(r + Grain(x, y, 1, 8)), Clamp(g + Grain(x, y, 2, 8)), Clamp(b + Grain(x, y, 3, 8)));
    }
  }
  return image;
}

// A close-up: out-of-focus discs of light over a warm shaded background, a soft subject in the
// middle with skin-like shading; strong grain.
QImage CloseUp(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  struct Disc {
    double X, Y, R;
    double Cr, Cg, Cb;
  };
  std::vector<Disc> discs;
  for (std::uint32_t k = 0; k < 40; ++k)
    discs.push_back({Lattice(static_cast<int>(k), 1, 71) * w, Lattice(static_cast<int>(k), 2, 71) * h,
                     20 + Lattice(static_cast<int>(k), 3, 71) * w * 0.08,
                     150 + 100 * Lattice(static_cast<int>(k), 4, 71), 100 + 120 * Lattice(static_cast<int>(k), 5, 71),
                     60 + 150 * Lattice(static_cast<int>(k), 6, 71)});
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double u = double(x) / w, v = double(y) / h;
      const double shade = Fractal(u * 3, v * 3, 81, 5);
      double r = 60 + 90 * shade + 40 * u, g = 35 + 60 * shade, b = 25 + 40 * shade * v;
      for (const Disc& d : discs) {
        const double dist = std::hypot(x - d.X, y - d.Y) / d.R;
        if (dist < 1) {
          const double a = 0.35 * (1 - dist * dist * 0.3) * (dist > 0.92 ? 1.4 : 1.0);
          r += (d.Cr - r) * a, g += (d.Cg - g) * a, b += (d.Cb - b) * a;
        }
      }
      const double face = std::hypot((u - 0.5) / 0.22, (v - 0.55) / 0.32);
      if (face < 1) {
        const double light = 0.55 + 0.45 * std::cos(face * 1.4) - 0.25 * (u - 0.45);
        const double t = std::min(1.0, (1 - face) * 8);
        r += (235 * light - r) * t, g += (180 * light - g) * t, b += (150 * light - b) * t;
      }
      line[x] = qRgb(Clamp(r + Grain(x, y, 4, 14)), Clamp(g + Grain(x, y, 5, 14)), Clamp(b + Grain(x, y, 6, 14)));
    }
  }
  return image;
}

// An illustration: layered linear and radial gradients under antialiased shapes.
QImage Illustration(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(255, 94, 77));
  sky.setColorAt(0.45, QColor(255, 195, 113));
  sky.setColorAt(1, QColor(38, 20, 71));
  p.fillRect(image.rect(), sky);
  QRadialGradient sun(w * 0.5, h * 0.55, h * 0.3);
  sun.setColorAt(0, QColor(255, 250, 210));
  sun.setColorAt(0.5, QColor(255, 200, 90, 200));
  sun.setColorAt(1, QColor(255, 120, 60, 0));
  p.fillRect(image.rect(), sun);
  for (int k = 0; k < 5; ++k) {
    QPainterPath hill;
    hill.moveTo(0, h);
    for (int x = 0; x <= w; x += w / 40)
      hill.lineTo(x, h * (0.55 + 0.08 * k) + h * 0.06 * std::sin(x * (0.004 + 0.002 * k) + k * 1.7));
    hill.lineTo(w, h);
    QLinearGradient fill(0, h * 0.5, 0, h);
    fill.setColorAt(0, QColor::fromHsv((260 + 25 * k) % 360, 120 + 20 * k, 160 - 25 * k));
    fill.setColorAt(1, QColor::fromHsv((230 + 30 * k) % 360, 200, 40 + 10 * k));
    p.fillPath(hill, fill);
  }
  for (int k = 0; k < 12; ++k) {
    QRadialGradient bubble(w * (0.08 + 0.08 * k), h * (0.15 + 0.05 * (k % 4)), 20 + 4 * k);
    bubble.setColorAt(0, QColor::fromHsv((k * 30) % 360, 90, 255, 220));
    bubble.setColorAt(1, QColor::fromHsv((k * 30 + 40) % 360, 255, 180, 40));
    p.setBrush(bubble);
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    p.drawEllipse(QPointF(w * (0.08 + 0.08 * k), h * (0.15 + 0.05 * (k % 4))), 20 + 4 * k, 20 + 4 * k);
  }
  return image;
}

// Pixel art: 12 x 8 tiles of 16 x 16 pixels, each tile drawn in 8 of its own colours (768 in
// all), scaled up 4 times without smoothing.
QImage PixelArt() {
  QImage small(192, 128, QImage::Format_RGB32);
  for (int ty = 0; ty < 8; ++ty)
    for (int tx = 0; tx < 12; ++tx) {
      const int tile = ty * 12 + tx;
      QRgb colours[8];
      for (int c = 0; c < 8; ++c) {
        const int hue = (tile * 37 + c * 9) % 360;
        colours[c] = QColor::fromHsv(hue, 90 + 20 * (c % 4) + tile % 40, 40 + 28 * c).rgb();
      }
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          const double cx = x - 7.5, cy = y - 7.5;
          const double dist = std::hypot(cx, cy);
          int c = dist > 7.5 ? 0 : std::clamp(static_cast<int>(7 - dist + (cx - cy) * 0.25), 1, 7);
          if ((Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), static_cast<std::uint32_t>(tile)) &
               7) == 0 &&
              c > 1)
            --c;
          small.setPixel(tx * 16 + x, ty * 16 + y, colours[c]);
        }
    }
  return small.scaled(small.width() * 4, small.height() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A screenshot: flat panels, a tool bar, a list with a highlighted row, buttons and a lot of
// antialiased text.
QImage Screenshot(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(QColor(246, 246, 248));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(0, 0, w, 40, QColor(45, 52, 64));
  p.fillRect(0, 40, 240, h - 40, QColor(232, 234, 238));
  QFont font(QStringLiteral("DejaVu Sans"), 10);
  p.setFont(font);
  p.setPen(QColor(230, 230, 235));
  p.drawText(16, 26, QStringLiteral("File   Edit   View   Palette   Help"));
  for (int k = 0; k < 24; ++k) {
    const QRect row(0, 48 + 28 * k, 240, 28);
    if (k == 5) p.fillRect(row, QColor(52, 120, 246));
    p.setPen(k == 5 ? Qt::white : QColor(40, 40, 48));
    p.drawText(row.adjusted(16, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("Project item %1 - notes.txt").arg(k + 1));
  }
  p.setPen(QColor(30, 30, 36));
  const QString words =
      QStringLiteral("The quick brown fox jumps over the lazy dog while a palette of colours waits. ");
  for (int line = 0; line < 30; ++line) {
    if (line % 6 == 0)
      p.setPen(QColor::fromHsv((line * 40) % 360, 200, 160));
    else
      p.setPen(QColor(30, 30, 36));
    p.drawText(270, 80 + 22 * line, words.mid(line % 7) + words.left(20));
  }
  for (int k = 0; k < 4; ++k) {
    const QRectF button(w - 560 + 130 * k, h - 60, 120, 36);
    p.setBrush(k == 3 ? QColor(52, 120, 246) : QColor(255, 255, 255));
    p.setPen(QPen(QColor(190, 192, 200), 1));
    p.drawRoundedRect(button, 6, 6);
    p.setPen(k == 3 ? Qt::white : QColor(40, 40, 48));
    p.drawText(button, Qt::AlignCenter, QStringList{"Cancel", "Back", "Apply", "OK"}[k]);
  }
  return image;
}

// A sprite with transparency: soft-edged shapes and a gradient glow on a transparent ground,
// with half-transparent shadows (the pixels below alpha 128 must not count).
QImage TransparentSprite(int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(side / 2.0, side / 2.0, side / 2.0);
  glow.setColorAt(0, QColor(255, 230, 120, 255));
  glow.setColorAt(0.6, QColor(255, 120, 40, 140));
  glow.setColorAt(1, QColor(200, 40, 120, 0));
  p.fillRect(image.rect(), glow);
  for (int k = 0; k < 8; ++k) {
    QLinearGradient fill(0, 0, side, side);
    fill.setColorAt(0, QColor::fromHsv(k * 45, 220, 250));
    fill.setColorAt(1, QColor::fromHsv((k * 45 + 60) % 360, 255, 90));
    p.setBrush(fill);
    p.setPen(QPen(QColor(20, 10, 30, 200), 3));
    const double a = k * 0.785;
    p.drawEllipse(QPointF(side / 2.0 + side * 0.3 * std::cos(a), side / 2.0 + side * 0.3 * std::sin(a)), side * 0.09,
                  side * 0.09);
  }
  p.setBrush(QColor(0, 0, 0, 90));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(side * 0.55, side * 0.9), side * 0.35, side * 0.05);
  return image;
}

// A sprite sheet: 16 x 10 sprites of 16 x 16 pixels, mirrored like the characters of old games,
// each in a dark outline and a ramp of three shades taken from one shared palette of 45 colours,
// on a flat ground; scaled up 3 times without smoothing. A few dozen colours, some on few pixels.
QImage SpriteSheet() {
  std::vector<QRgb> ramps;  // 15 ramps of 3 shades
  for (int k = 0; k < 15; ++k)
    for (int s = 0; s < 3; ++s) ramps.push_back(QColor::fromHsv((k * 24 + 7) % 360, 140 + 30 * s, 90 + 70 * s).rgb());
  const QRgb ground = qRgb(28, 32, 48), outline = qRgb(12, 10, 16);
  QImage small(256, 160, QImage::Format_RGB32);
  small.fill(ground);
  for (int sy = 0; sy < 10; ++sy)
    for (int sx = 0; sx < 16; ++sx) {
      const auto sprite = static_cast<std::uint32_t>(sy * 16 + sx);
      const std::size_t ramp = 3 * (Hash(sprite, 0, 5) % 15);
      bool on[16][8] = {};
      for (int y = 2; y < 14; ++y)
        for (int x = 1; x < 8; ++x) {
          const double edge = std::hypot((x - 7.5) / 6.5, (y - 7.5) / 6.0);
          on[y][x] = edge < 1 &&
                     Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), sprite) % 100 < 100 - 60 * edge;
        }
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          const int half = x < 8 ? x : 15 - x;
          auto filled = [&](int yy, int hh) { return yy >= 0 && yy < 16 && hh >= 0 && hh < 8 && on[yy][hh]; };
          QRgb c = ground;
          if (on[y][half]) {
            const int shade = filled(y - 1, half) ? (filled(y + 1, half) ? 1 : 0) : 2;
            c = ramps[ramp + static_cast<std::size_t>(shade)];
          } else if (filled(y - 1, half) || filled(y + 1, half) || filled(y, half - 1) || filled(y, half + 1)) {
            c = outline;
          }
          small.setPixel(sx * 16 + x, sy * 16 + y, c);
        }
    }
  return small.scaled(small.width() * 3, small.height() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A pixel-art scene at 320 x 200, scaled up 3 times without smoothing: a sky banded in 16 steps,
// hills in ramps of 5 shades with checkered dithering between them, and 300 small objects (a
// few pixels each) in colours of their own: a long tail of rare colours beside large flat areas.
QImage PixelScene() {
  QImage small(320, 200, QImage::Format_RGB32);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      const int band = y * 16 / 120;
      QRgb c = qRgb(40 + 10 * band, 60 + 9 * band, 140 + 6 * band);
      for (int hill = 0; hill < 4; ++hill) {
        const double top = 90 + 25 * hill + 12 * std::sin(x * (0.02 + 0.01 * hill) + hill * 2.0);
        if (y < top) continue;
        const double depth = std::min(1.0, (y - top) / 40.0) * 4;  // 0..4 through 5 shades
        int shade = static_cast<int>(depth);
        if (shade < 4 && (x + y) % 2 == 0 && depth - shade > 0.5) ++shade;  // dithered between shades
        const int hue = (100 + 40 * hill) % 360;
        c = QColor::fromHsv(hue, 120 + 20 * shade, 200 - 30 * shade - 15 * hill).rgb();
      }
      small.setPixel(x, y, c);
    }
  for (std::uint32_t k = 0; k < 300; ++k) {
    const int x = static_cast<int>(Hash(k, 1, 77) % 316), y = static_cast<int>(Hash(k, 2, 77) % 196);
    const QRgb c = qRgb(static_cast<int>(Hash(k, 3, 77) % 256), static_cast<int>(Hash(k, 4, 77) % 256),
                        static_cast<int>(Hash(k, 5, 77) % 256));
    for (int dy = 0; dy < 3; ++dy)
      for (int dx = 0; dx < 3; ++dx)
        if ((dx + dy) % 2 == 0) small.setPixel(x + dx, y + dy, c);
  }
  return small.scaled(small.width() * 3, small.height() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A flat drawing: a landscape of flat shapes in 24 colours (sky bands, hills, houses with
// windows, trees, a sun), antialiased, so the edges blend the colours: about two thousand in all.
QImage FlatDrawing(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QColor sky[] = {QColor(255, 214, 165), QColor(253, 185, 155), QColor(238, 150, 150), QColor(180, 130, 160)};
  for (int k = 0; k < 4; ++k) p.fillRect(QRectF(0, h * 0.1 * k, w, h * 0.1 + 1), sky[3 - k]);
  p.setBrush(QColor(255, 240, 200));
  p.drawEllipse(QPointF(w * 0.72, h * 0.28), h * 0.09, h * 0.09);
  const QColor hills[] = {QColor(120, 110, 150), QColor(90, 130, 120), QColor(60, 110, 90), QColor(40, 80, 70)};
  for (int k = 0; k < 4; ++k) {
    QPainterPath hill;
    hill.moveTo(0, h);
    for (int x = 0; x <= w; x += 8) hill.lineTo(x, h * (0.42 + 0.1 * k) + h * 0.05 * std::sin(x * 0.006 * (k + 1) + k));
    hill.lineTo(w, h);
    p.setBrush(hills[k]);
    p.drawPath(hill);
  }
  const QColor walls[] = {QColor(230, 200, 150), QColor(200, 120, 90), QColor(240, 240, 225), QColor(150, 170, 190)};
  for (int k = 0; k < 9; ++k) {
    const double x = w * (0.05 + 0.1 * k), y = h * (0.68 + 0.03 * (k % 3)), s = w * 0.06;
    p.setBrush(walls[k % 4]);
    p.drawRect(QRectF(x, y, s, s * 0.8));
    p.setBrush(QColor(120, 50, 50));
    p.drawPolygon(QPolygonF{QPointF(x - s * 0.1, y), QPointF(x + s * 0.5, y - s * 0.5), QPointF(x + s * 1.1, y)});
    p.setBrush(QColor(255, 220, 120));
    p.drawRect(QRectF(x + s * 0.15, y + s * 0.2, s * 0.2, s * 0.2));
    p.drawRect(QRectF(x + s * 0.6, y + s * 0.2, s * 0.2, s * 0.2));
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(QRectF(x + s * 0.4, y + s * 0.45, s * 0.2, s * 0.35));
  }
  for (int k = 0; k < 14; ++k) {
    const double x = w * (0.03 + 0.07 * k), y = h * (0.62 + 0.02 * (k % 4));
    p.setBrush(QColor(100, 70, 50));
    p.drawRect(QRectF(x - 3, y, 6, h * 0.06));
    p.setBrush(k % 2 ? QColor(50, 120, 70) : QColor(80, 150, 60));
    p.drawEllipse(QPointF(x, y), w * 0.018, h * 0.05);
  }
  return image;
}

// A chart: flat areas in about 120 colours without antialiasing (a grid of tiles, bars, a
// legend of small keys), some colours on a few hundred pixels only.
QImage Chart(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(QColor(250, 250, 250));
  QPainter p(&image);
  p.setPen(Qt::NoPen);
  for (int ty = 0; ty < 8; ++ty)
    for (int tx = 0; tx < 12; ++tx) {
      p.setBrush(QColor::fromHsv((tx * 30) % 360, 60 + 24 * ty, 240 - 12 * ty));
      p.drawRect(QRect(20 + tx * 40, 20 + ty * 40, 36, 36));
    }
  for (int k = 0; k < 20; ++k) {
    p.setBrush(QColor::fromHsv((k * 47) % 360, 200, 120 + 6 * k));
    const int bar = 40 + static_cast<int>(Hash(static_cast<std::uint32_t>(k), 1, 9) % 300);
    p.drawRect(QRect(540 + k * 20, h - 20 - bar, 16, bar));
    p.drawRect(QRect(20 + k * 24, h - 40, 10, 10));  // its key in the legend
  }
  p.setPen(QColor(60, 60, 70));
  for (int k = 0; k <= 10; ++k) p.drawLine(530, h - 20 - 36 * k, w - 20, h - 20 - 36 * k);
  return image;
}

// ---- measuring --------------------------------------------------------------------------------

struct Weighted {
  Oklab Lab;
  double Weight;
};

// Each distinct opaque colour once, with its pixels: the figure over distinct colours weighted
// equals the figure over every pixel.
std::vector<Weighted> WeightedColours(std::span<const PaletteEntry> pixels) {
  std::vector<Weighted> out;
  for (const ColourCount& c : CountColours(pixels))
    out.push_back(
        {SrgbToOklab({(c.Colour & 0xFF) / 255.0, ((c.Colour >> 8) & 0xFF) / 255.0, ((c.Colour >> 16) & 0xFF) / 255.0}),
         static_cast<double>(c.Count)});
  return out;
}

double MeanDistance(const std::vector<Weighted>& colours, const std::vector<PaletteEntry>& palette) {
  std::vector<Oklab> labs;
  for (PaletteEntry c : palette)
    labs.push_back(SrgbToOklab({(c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0}));
  double total = 0, weight = 0;
  for (const Weighted& w : colours) {
    double best = 1e300;
    for (const Oklab& q : labs) {
      const double dl = w.Lab[0] - q[0], da = w.Lab[1] - q[1], db = w.Lab[2] - q[2];
      best = std::min(best, dl * dl + da * da + db * db);
    }
    total += std::sqrt(best) * w.Weight;
    weight += w.Weight;
  }
  return total / weight;
}

// The opaque pixels as a picture of their own, for the other programs: rows of the original
// width, the last row completed with the first pixels again.
QString OpaqueStrip(std::span<const PaletteEntry> pixels, int width, const QString& folder, const QString& name) {
  const QString input = QDir(folder).filePath(name + QStringLiteral("-opaque.png"));
  if (!QFile::exists(input)) {
    const int rows =
        static_cast<int>((pixels.size() + static_cast<std::size_t>(width) - 1) / static_cast<std::size_t>(width));
    QImage strip(width, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < width; ++x) {
        const PaletteEntry c =
            pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) %
                   pixels.size()];
        strip.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
      }
    strip.save(input);
  }
  return input;
}

[[noreturn]] void Failed(const char* program, QProcess& process) {
  std::fprintf(stderr, "%s failed: %s\n", program, process.readAllStandardError().constData());
  std::exit(2);
}

// ImageMagick's palette: `convert` quantizes the opaque pixels, its colours read back from
// `-unique-colors` as text.
std::vector<PaletteEntry> MagickPalette(const QString& input, int n) {
  QProcess convert;
  convert.start(
      QStringLiteral("convert"),
      {input, QStringLiteral("-dither"), QStringLiteral("None"), QStringLiteral("-colors"), QString::number(n),
       QStringLiteral("-unique-colors"), QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("txt:-")});
  if (!convert.waitForFinished(600000) || convert.exitCode() != 0) Failed("convert", convert);
  std::vector<PaletteEntry> palette;
  for (const QByteArray& line : convert.readAllStandardOutput().split('\n')) {
    const qsizetype hash = line.indexOf(" #");
    if (line.startsWith('#') || hash < 0) continue;
    const unsigned value = line.mid(hash + 2, 6).toUInt(nullptr, 16);
    palette.push_back(((value >> 16) & 0xFF) | (value & 0xFF00) | ((value & 0xFF) << 16));
  }
  return palette;
}

// pngquant's palette at its slowest, most careful setting, without dithering: the colour table
// of the picture it writes.
std::vector<PaletteEntry> PngquantPalette(const QString& input, int n, const QString& folder) {
  const QString output = QDir(folder).filePath(QStringLiteral("pngquant-out.png"));
  QProcess pngquant;
  pngquant.start(QStringLiteral("pngquant"),
                 {QStringLiteral("--speed"), QStringLiteral("1"), QStringLiteral("--nofs"), QStringLiteral("--force"),
                  QStringLiteral("--output"), output, QString::number(n), input});
  if (!pngquant.waitForFinished(600000) || pngquant.exitCode() != 0) Failed("pngquant", pngquant);
  const QImage quantized(output);
  std::vector<PaletteEntry> palette;
  for (const QRgb c : quantized.colorTable())
    palette.push_back(static_cast<PaletteEntry>(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16));
  if (palette.empty()) {
    std::fprintf(stderr, "pngquant wrote no colour table\n");
    std::exit(2);
  }
  return palette;
}

// The process's peak resident memory, in bytes, since the last ResetPeak().
std::int64_t PeakBytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
  return -1;
}
std::int64_t ResidentBytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
  return -1;
}
void ResetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: bench_quantize FOLDER [quality]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);

  struct Picture {
    QString Name;
    QString What;
    QImage Image;
    const char* Format;
  };
  const std::vector<Picture> pictures{
      {"landscape", "photograph: fractal landscape, grain", Landscape(1600, 1200), "png"},
      {"closeup", "photograph: close-up, bokeh, grain", CloseUp(1600, 1200), "png"},
      {"illustration", "gradient-rich illustration", Illustration(1400, 1000), "png"},
      {"pixelart", "pixel art, 768 colours", PixelArt(), "png"},
      {"screenshot", "screenshot: flat areas and text", Screenshot(1280, 800), "png"},
      {"sprite", "sprite with transparency", TransparentSprite(900), "png"},
      {"spritesheet", "pixel-art sprite sheet, 45 shades", SpriteSheet(), "png"},
      {"pixelscene", "pixel-art scene: dithered ramps, rare colours", PixelScene(), "png"},
      {"flat", "flat drawing, antialiased", FlatDrawing(1200, 800), "png"},
      {"chart", "flat chart, no antialiasing", Chart(1000, 600), "png"},
  };

  bool met = true;
  double ratioSum = 0;
  int ratioCount = 0;
  std::printf(
      "| picture | size | distinct | N | ours | ImageMagick | pngquant --speed 1 | ours / best other |\n"
      "|---|---|---|---|---|---|---|---|\n");
  for (const Picture& picture : pictures) {
    const QString path = QDir(folder).filePath(picture.Name + QLatin1Char('.') + QLatin1String(picture.Format));
    QFile::remove(QDir(folder).filePath(picture.Name + QStringLiteral("-opaque.png")));
    picture.Image.save(path);
    FileError error;
    const auto read = ReadPicturePixels(path, error);
    if (!read) {
      std::fprintf(stderr, "%s\n", error.NativeText().c_str());
      return 2;
    }
    const std::vector<Weighted> weighted = WeightedColours(read->Colours);
    const QString strip = OpaqueStrip(read->Colours, read->Width, folder, picture.Name);
    for (const int n : {16, 64, 256}) {
      const double ours = MeanDistance(weighted, QuantizePixels(read->Colours, n).Colours);
      const double magick = MeanDistance(weighted, MagickPalette(strip, n));
      const double pngquant = MeanDistance(weighted, PngquantPalette(strip, n, folder));
      const double best = std::min(magick, pngquant);
      // Both exact (the picture has no more colours than asked): as close as can be.
      const double ratio = best > 0 ? ours / best : (ours > 0 ? 2.0 : 1.0);
      ratioSum += magick > 0 ? ours / magick : ratio;
      ++ratioCount;
      met = met && ours <= best;
      std::printf("| %s (%s) | %dx%d, %zu opaque | %zu | %d | %.5f | %.5f | %.5f | %.3f |\n", qPrintable(picture.Name),
                  qPrintable(picture.What), read->Width, read->Height, read->Colours.size(), weighted.size(), n, ours,
                  magick, pngquant, ratio);
      std::fflush(stdout);
    }
  }
  const double mean = ratioSum / ratioCount;
  std::printf("mean of ours / ImageMagick %.3f (goal <= 0.900); every row at most the closer of the two: %s\n", mean,
              met ? "yes" : "no");
  met = met && mean <= 0.9;
  if (argc == 3 && std::string(argv[2]) == "quality") return met ? 0 : 1;

  // 12-megapixel photographs, saved as a camera would (JPEG), read and quantized.
  std::printf(
      "\n| 12 MP photograph, 4000x3000 JPEG | file | distinct | N | read + decode | quantize | total, median of 5 (worst) |\n"
      "|---|---|---|---|---|---|---|\n");
  // The last: a noisy sensor at the highest quality, for many distinct colours.
  const struct {
    const char* Name;
    QImage (*Draw)(int, int);
    double Grain;
    int Quality;
  } photos[] = {
      {"landscape", Landscape, 1, 92}, {"closeup", CloseUp, 1, 92}, {"closeup, noisy, quality 100", CloseUp, 4, 100}};
  int number = 0;
  for (const auto& photo : photos) {
    const QString path = QDir(folder).filePath(QStringLiteral("photo-%1-12mp.jpg").arg(++number));
    grainScale = photo.Grain;
    photo.Draw(4000, 3000).save(path, "JPEG", photo.Quality);
    FileError error;
    const auto once = ReadPicturePixels(path, error);
    if (!once) return 2;
    const std::size_t distinct = CountColours(once->Colours).size();
    for (const int n : {16, 64, 256}) {
      std::vector<double> reads, quants, totals;
      for (int run = 0; run < 5; ++run) {
        std::optional<PicturePixels> read;
        const double r = Seconds([&] { read = ReadPicturePixels(path, error); });
        if (!read) return 2;
        const double q = Seconds([&] { QuantizePixels(read->Colours, n); });
        reads.push_back(r), quants.push_back(q), totals.push_back(r + q);
      }
      std::sort(reads.begin(), reads.end());
      std::sort(quants.begin(), quants.end());
      std::sort(totals.begin(), totals.end());
      std::printf("| %s | %.1f MB | %zu | %d | %.0f ms | %.0f ms | %.0f ms (%.0f ms), goal <= 1000 ms |\n", photo.Name,
                  static_cast<double>(QFileInfo(path).size()) / 1e6, distinct, n, reads[2] * 1000, quants[2] * 1000,
                  totals[2] * 1000, totals[4] * 1000);
      std::fflush(stdout);
      met = met && totals[2] <= 1.0;
    }
  }
  // The quantizer's own memory beyond the pixels it is given, at its worst: every colour of the
  // cube once (4096 x 4096 pixels, 16.8 million distinct colours), and a flat picture of the
  // same size. Goal: at most 32 MiB plus a byte per pixel.
  std::printf(
      "\n| quantize's peak memory beyond the pixels | pixels | distinct | N | peak extra | goal | time |\n"
      "|---|---|---|---|---|---|---|\n");
  for (const bool every : {true, false}) {
    std::vector<PaletteEntry> pixels(std::size_t{1} << 24);
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] =
          every ? static_cast<PaletteEntry>((i * 2654435761u) & 0xFFFFFF) : (i % 4097 == 0 ? 0x102030u : 0xC0B0A0u);
    for (const int n : {16, 256}) {
      const std::int64_t before = ResidentBytes();
      ResetPeak();
      PictureColours got;
      const double t = Seconds([&] { got = QuantizePixels(pixels, n); });
      const std::int64_t extra = PeakBytes() - before;
      const std::int64_t goal = (std::int64_t{32} << 20) + static_cast<std::int64_t>(pixels.size());
      std::printf("| %s | %zu | %zu | %d | %.1f MiB | %.1f MiB | %.0f ms |\n",
                  every ? "every colour once" : "two colours", pixels.size(), got.Distinct, n,
                  static_cast<double>(extra) / (1 << 20), static_cast<double>(goal) / (1 << 20), t * 1000);
      std::fflush(stdout);
      met = met && extra >= 0 && extra <= goal;
    }
  }
  std::printf("goals met: %s\n", met ? "yes" : "no");
  return met ? 0 : 1;
}
