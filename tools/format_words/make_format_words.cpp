// Prints the palette formats as the CLI's manual page names them, from the formats' table, in
// roff: the --format words ("jasc, gpl, ... hex or png") on one line, the short names
// ("JASC\-PAL, GIMP, ..., PNG") on the next. A new format reaches the page without an edit.

#include "palette_formats/palette_file.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// "\-" is the hyphen-minus that roff keeps as typed.
std::string Roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '-') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

int main() {
  std::string names;
  for (const swatchcraft::FormatInfo& info : swatchcraft::PaletteFormats())
    names += (names.empty() ? "" : ", ") + std::string(info.ShortName);
  std::printf("%s\n%s\n", Roff(swatchcraft::FormatKeys(", ", " or ")).c_str(), Roff(names).c_str());
  return 0;
}
