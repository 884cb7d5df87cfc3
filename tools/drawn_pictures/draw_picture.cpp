// Writes one of the pictures the theme tests draw as a PNG file, for the README's example and
// for trying "Theme from picture" by hand: draw_picture dusk|forest|pastels|greys OUT.png [W H].

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/support/drawn_pictures.h"

int main(int argc, char** argv) {
  using namespace swatchcraft::test;
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: draw_picture dusk|forest|pastels|greys OUT.png [WIDTH HEIGHT]\n");
    return 2;
  }
  const int w = argc == 5 ? std::atoi(argv[3]) : 320, h = argc == 5 ? std::atoi(argv[4]) : 240;
  if (w < 1 || h < 1 || w > 8000 || h > 8000) {
    std::fprintf(stderr, "draw_picture: a width and height from 1 to 8000\n");
    return 2;
  }
  const std::string_view name = argv[1];
  DrawnPicture picture;
  if (name == "dusk")
    picture = DuskSky(w, h);
  else if (name == "forest")
    picture = Forest(w, h);
  else if (name == "pastels")
    picture = Pastels(w, h);
  else if (name == "greys")
    picture = Greys(w, h);
  else {
    std::fprintf(stderr, "draw_picture: no picture named %s\n", argv[1]);
    return 2;
  }
  QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
  for (int y = 0; y < picture.Height; ++y)
    for (int x = 0; x < picture.Width; ++x) {
      const std::uint32_t c =
          picture.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
      image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
  // The format by the name's suffix (.png, .jpg): the benchmark wants a photograph as a camera writes it.
  if (!image.save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "draw_picture: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
