// Draws the tool-bar pictures and the program icon and writes their pixels as a C++ source that
// the program is built with.
//   make_icon_art OUTPUT.cpp

#include "icon_art/icon_art.h"

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace swatchcraft;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon_art OUTPUT.cpp\n");
    return 2;
  }
  std::ostringstream out;
  out << "// Drawn by make_icon_art at build time; not to be edited.\n\n"
         "#include \"icon_art/icon_art.h\"\n\n"
         "namespace swatchcraft {\nnamespace {\n\n";
  std::ostringstream table;
  for (int p = 0; p < PictureCount; ++p) {
    const QImage image = DrawPicture(static_cast<Picture>(p)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    table << "    {" << image.width() << ", " << image.height() << ", Picture" << p << "},\n";
    out << "const std::uint32_t Picture" << p << "[] = {";
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
      out << "\n   ";
      for (int x = 0; x < image.width(); ++x) {
        char hex[16];
        std::snprintf(hex, sizeof hex, " 0x%08X,", static_cast<unsigned>(row[x]));
        out << hex;
      }
    }
    out << "\n};\n\n";
  }
  out << "}  // namespace\n\nconst StoredPicture StoredPictures[PictureCount] = {\n"
      << table.str() << "};\n\n}  // namespace swatchcraft\n";

  // Written whole, then renamed over the old file, so a broken run never leaves half a source.
  const std::string path = argv[1];
  const std::string part = path + ".part";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file.flush()) {
      std::fprintf(stderr, "make_icon_art: cannot write %s\n", part.c_str());
      return 1;
    }
  }
  if (std::rename(part.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "make_icon_art: cannot replace %s\n", path.c_str());
    return 1;
  }
  return 0;
}
