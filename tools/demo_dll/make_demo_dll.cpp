// Writes a demo palette DLL of the known size: four palettes of our own design at the fixed
// offsets, and a small DLL-looking header around them. The file holds data only, no code.
//
// Usage: make_demo_dll OUTPUT_PATH

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

#include "model/workspace.h"
#include "palette_dll/dll_layout.h"

namespace swatchcraft {
namespace {

struct Rgb {
  int R, G, B;
};

PaletteEntry Entry(Rgb c) { return EntryOf(c.R, c.G, c.B); }

Rgb Mix(Rgb a, Rgb b, int step, int steps) {
  auto lerp = [&](int x, int y) { return x + (y - x) * step / steps; };
  return {lerp(a.R, b.R), lerp(a.G, b.G), lerp(a.B, b.B)};
}

// The screen roles a phone theme colours, by entry index.
struct ScreenRoles {
  Rgb Text;            // 0xD6: title, menu labels, soft-key labels
  Rgb SoftKeyBar;      // 0xE5
  Rgb TriangleUp;      // 0xE9
  Rgb Separator;       // 0xED
  Rgb TriangleDown;    // 0xEF
  Rgb Highlight;       // 0xF4: box behind the selected menu item
  Rgb MenuBackground;  // 0xFF
};

struct Theme {
  std::array<Rgb, 5> Anchors;  // dark to light; the ramps run between neighbours
  ScreenRoles Roles;
};

constexpr std::array<Theme, 4> Themes{{
    // Violet night: amber text on deep violet, readable on the light title too.
    {{{{10, 6, 24}, {48, 24, 96}, {112, 64, 200}, {196, 160, 255}, {244, 236, 255}}},
     {{255, 184, 56}, {58, 36, 96}, {210, 190, 255}, {160, 110, 240}, {170, 130, 250}, {120, 72, 200}, {30, 20, 52}}},
    // Sea: deep navy text on foam and shallow water.
    {{{{4, 20, 40}, {10, 70, 110}, {30, 140, 180}, {120, 210, 230}, {236, 248, 250}}},
     {{8, 44, 72}, {160, 214, 232}, {40, 150, 190}, {24, 120, 160}, {10, 90, 130}, {96, 190, 220}, {232, 246, 250}}},
    // Forest: dark pine text on pale moss.
    {{{{8, 20, 10}, {30, 64, 30}, {70, 120, 50}, {150, 190, 90}, {232, 242, 210}}},
     {{20, 52, 24}, {150, 196, 110}, {60, 120, 50}, {90, 150, 70}, {40, 96, 36}, {170, 214, 120}, {230, 242, 214}}},
    // Ember: glowing orange text on charred red.
    {{{{20, 6, 4}, {90, 20, 10}, {200, 70, 20}, {250, 160, 60}, {255, 240, 210}}},
     {{255, 136, 32}, {84, 30, 18}, {255, 200, 120}, {240, 140, 50}, {250, 160, 70}, {122, 38, 20}, {36, 16, 12}}},
}};

Palette MakePalette(const Theme& theme) {
  Palette palette{};
  // Sixteen rows of sixteen: each row a ramp between two anchors, darker rows first.
  for (int row = 0; row < 16; ++row) {
    const int from = row % 4;
    const Rgb low = Mix(theme.Anchors[static_cast<std::size_t>(from)], Rgb{0, 0, 0}, row / 4, 6);
    const Rgb high = theme.Anchors[static_cast<std::size_t>(from + 1)];
    for (int col = 0; col < 16; ++col)
      palette[static_cast<std::size_t>(row * 16 + col)] = Entry(Mix(low, high, col, 15));
  }
  const ScreenRoles& r = theme.Roles;
  palette[0xD6] = Entry(r.Text);
  palette[0xE5] = Entry(r.SoftKeyBar);
  palette[0xE9] = Entry(r.TriangleUp);
  palette[0xED] = Entry(r.Separator);
  palette[0xEF] = Entry(r.TriangleDown);
  palette[0xF4] = Entry(r.Highlight);
  palette[0xFF] = Entry(r.MenuBackground);
  // Entries 0 and 1 are the signature that marks a palette block.
  palette[0] = Entry({0, 0, 0});
  palette[1] = Entry({255, 255, 204});
  return palette;
}

void Put(std::vector<std::uint8_t>& bytes, std::size_t at, std::string_view text) {
  for (char c : text) bytes[at++] = static_cast<std::uint8_t>(c);
}

// Repeats the padding pattern that resource sections use over [from, to).
void PutPadding(std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
  constexpr std::string_view pattern = "PADDINGXXPADDING";
  for (std::size_t i = from; i < to; ++i) bytes[i] = static_cast<std::uint8_t>(pattern[(i - from) % pattern.size()]);
}

void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A DOS header pointing at a PE signature and file header that declare a data-only DLL with
// one resource section; no entry point, no code bytes.
void PutHeader(std::vector<std::uint8_t>& bytes) {
  Put(bytes, 0, "MZ");
  Put16(bytes, 0x3C, 0x80);  // offset of the PE header
  Put(bytes, 0x40, "Swatchcraft demo palettes. Data only.\r\n$");
  Put(bytes, 0x80, std::string_view("PE\0\0", 4));
  Put16(bytes, 0x84, 0x014C);  // machine: i386
  Put16(bytes, 0x86, 1);       // one section
  Put16(bytes, 0x94, 0);       // no optional header
  Put16(bytes, 0x96, 0x2102);  // characteristics: DLL, 32-bit, executable image
  Put(bytes, 0x98, ".rsrc");
}

std::vector<std::uint8_t> MakeDemoDll() {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(KnownDllSize), 0);
  PutHeader(bytes);
  // Non-zero bytes right before each block, so that the signature search finds palette 1 too.
  PutPadding(bytes, 0xA0, static_cast<std::size_t>(FirstPaletteOffset));
  for (std::size_t k = 0; k < Themes.size(); ++k) {
    const auto offset = static_cast<std::size_t>(FirstPaletteOffset + static_cast<std::int64_t>(k) * PaletteStride);
    std::size_t at = offset;
    for (const PaletteEntry entry : MakePalette(Themes[k]))
      for (int b = 0; b < 4; ++b) bytes[at++] = static_cast<std::uint8_t>(entry >> (8 * b));
    PutPadding(bytes, at, at + 4096);
  }
  PutPadding(bytes, bytes.size() - 496, bytes.size());
  Put(bytes, bytes.size() - 32, std::string_view("swatchcraft-demo-palettes v1\0\0\0\0", 32));
  return bytes;
}

}  // namespace
}  // namespace swatchcraft

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_PATH\n", argc > 0 ? argv[0] : "make_demo_dll");
    return 2;
  }
  const std::vector<std::uint8_t> bytes = swatchcraft::MakeDemoDll();
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_demo_dll: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
