// Writes the built-in phone-screen picture as a 24-bit BMP to the path given.

#include <cstdio>

#include "tools/phone_screen/bmp_writer.h"
#include "tools/phone_screen/phone_screen_art.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.bmp\n", argv[0]);
    return 2;
  }
  const auto bmp = swatchcraft::EncodeBmp24(swatchcraft::PhoneScreenWidth, swatchcraft::PhoneScreenHeight,
                                            swatchcraft::DrawPhoneScreen());
  if (!swatchcraft::WriteWholeFile(argv[1], bmp)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
