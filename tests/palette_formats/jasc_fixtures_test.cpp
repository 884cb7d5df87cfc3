// Palette files written by other programs and people, read through the JASC-PAL reader.
// JASC-PAL files give the colours their authors listed; GIMP palettes, binary palettes and
// other text formats give what the line rules make of them.

#include "palette_formats/jasc_pal.h"
#include "tests/support/corpus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace swatchcraft {
namespace {

namespace fs = std::filesystem;

constexpr PaletteEntry Rgb(PaletteEntry r, PaletteEntry g, PaletteEntry b) { return r | g << 8 | b << 16; }

struct FixtureCase {
  const char* file;
  int count;
  std::vector<std::pair<int, PaletteEntry>> entries;  // index and the value it must hold
};

const std::vector<FixtureCase>& Fixtures() {
  static const std::vector<FixtureCase> cases = {
      // JASC-PAL, LF or CRLF, with and without a final line end.
      {"cinjectionsfr_hp_bar_0_16_crlf.pal", 16, {{0, Rgb(0, 200, 160)}, {8, Rgb(248, 0, 248)}, {15, Rgb(48, 48, 48)}}},
      {"deadeline_blk-neo_46.pal", 46, {{0, Rgb(0, 0, 0)}, {8, Rgb(255, 204, 208)}, {45, Rgb(0, 135, 130)}}},
      {"lemonade1920_palette_256_crlf.pal", 256, {{0, Rgb(0, 0, 0)}, {8, Rgb(0, 130, 255)}, {255, Rgb(109, 109, 109)}}},
      {"metrorush_aap64_crlf.pal", 64, {{0, Rgb(6, 6, 8)}, {8, Rgb(255, 213, 65)}, {63, Rgb(66, 57, 52)}}},
      {"metrorush_palette_10_nofinalnl.pal", 10, {{0, Rgb(0, 0, 0)}, {8, Rgb(104, 105, 135)}, {9, Rgb(187, 163, 12)}}},
      {"nanoarena_palette_130.pal", 130, {{0, Rgb(0, 0, 0)}, {8, Rgb(227, 227, 227)}, {129, Rgb(234, 191, 213)}}},
      {"pmdred_animated_color_16_12.pal", 12, {{0, Rgb(255, 119, 47)}, {11, Rgb(255, 119, 47)}}},
      {"pokefirered_easy_chat_text_5.pal",
       5,
       {{0, Rgb(0, 0, 0)}, {1, Rgb(255, 255, 255)}, {2, Rgb(98, 98, 98)}, {4, Rgb(65, 139, 74)}}},
      {"pokefirered_gengar_16.pal", 16, {{0, Rgb(197, 222, 205)}, {8, Rgb(255, 180, 123)}, {15, Rgb(16, 16, 16)}}},
      {"pokefirered_national_dex_bgpals_256.pal",
       256,
       {{0, Rgb(156, 156, 189)}, {8, Rgb(213, 197, 164)}, {255, Rgb(172, 197, 24)}}},
      {"pokefirered_region_map_80.pal", 80, {{0, Rgb(0, 0, 0)}, {8, Rgb(246, 213, 82)}, {79, Rgb(255, 0, 255)}}},
      {"pokefirered_title_text_4.pal", 4, {{0, 0}, {1, 0}, {2, Rgb(57, 205, 255)}, {3, Rgb(172, 172, 238)}}},
      {"progpal_DawnBringer16_grafx2_256.pal", 256, {{0, Rgb(78, 74, 78)}, {8, Rgb(210, 125, 44)}, {255, 0}}},
      {"progpal_db16_graphicsgale_256_crlf.pal", 256, {{0, Rgb(20, 12, 28)}, {8, 0}, {255, Rgb(255, 255, 255)}}},
      {"sa2_80E0EF4_176.pal", 176, {{0, 0}, {1, Rgb(197, 255, 255)}, {175, 0}}},
      {"villageofunity_palette_8_crlf.pal", 8, {{0, Rgb(244, 180, 27)}, {7, Rgb(71, 45, 60)}}},
      // Four numbers a line (alpha last): the first three are the colour.
      {"jslegend_palette_12_rgba.pal", 12, {{0, Rgb(0, 0, 0)}, {8, Rgb(155, 151, 209)}, {11, Rgb(230, 220, 204)}}},
      {"n64jam_palette_80_rgba.pal", 80, {{0, Rgb(20, 18, 23)}, {8, Rgb(102, 108, 128)}, {79, Rgb(242, 166, 204)}}},

      // GIMP palettes: numbers padded with single spaces shift into other fields, a line whose
      // third field is a padding gap is skipped, and titles or names with two spaces give black.
      {"aseprite_cga0.gpl", 3, {{0, 0}, {1, 0}, {2, Rgb(170, 0, 85)}}},  // "170   0   0" skipped
      {"aseprite_master-system.gpl",
       40,
       {{0, 0}, {2, Rgb(170, 0, 85)}, {3, Rgb(255, 0, 85)}, {39, Rgb(255, 255, 255)}}},
      {"aseprite_solarized.gpl", 14, {{0, 0}, {1, Rgb(0, 0, 7)}, {2, Rgb(0, 88, 110)}, {13, Rgb(0, 42, 161)}}},
      {"aseprite_tags_rgba.gpl", 5, {{0, 0}, {1, Rgb(254, 0, 91)}, {4, Rgb(165, 165, 167)}}},
      {"gimp_Tango.gpl", 14, {{0, 0}, {1, Rgb(0, 78, 154)}, {2, Rgb(206, 0, 92)}}},  // title line first
      {"inkscape_Android-icon-palette.gpl", 9, {{0, 0}, {1, Rgb(255, 255, 0)}, {2, Rgb(191, 191, 0)}}},
      {"inkscape_Ubuntu_tabs_blanklines.gpl", 91, {{0, 0}, {45, 0}, {90, 0}}},  // tabbed numbers: names only
      {"progpal_DawnBringer16.gpl",
       10,
       {{0, Rgb(0, 0, 16)}, {1, 0}, {2, Rgb(133, 0, 76)}}},  // "Name: DawnBringer's 16 ..."

      // Other formats named .pal, and binary palettes.
      {"notjasc_brickball_riff.pal", 1, {{0, 0}}},  // "RIFF.. .PAL data.." before the first zero byte
      {"notjasc_grannysim_clrx_32.pal",
       9,
       {{0, Rgb(0, 8, 32)}, {1, 0x8460FEFFu}, {8, 0xB5150530u}}},     // 0x-hex sums wrap
      {"notjasc_pokecrystal_hp_bar_rgbds.pal", 6, {{0, 0}, {5, 0}}},  // "\tRGB 30, 26, 15": no numbers
      {"notjasc_progpal_db16_vdi_binary.pal", 0, {}},                 // a zero byte at offset 8
      {"notjasc_tankgame_json.pal", 0, {}},
      {"progpal_16pal_v20_772.act", 0, {}},  // starts with a zero byte
      {"progpal_Arne16v20_photoshop_771.act", 0, {}},
  };
  return cases;
}

fs::path FixtureDir() { return testcorpus::Folder() / "pal"; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Palette Sentinel() {
  Palette palette{};
  for (int n = 0; n < PaletteSize; ++n)
    palette[static_cast<std::size_t>(n)] = 0xA5000000u | static_cast<PaletteEntry>(n) * 0x10001u;
  return palette;
}

TEST(JascPalFixtures, EveryFileGivesWhatTheRulesAllow) {
  if (!fs::is_directory(FixtureDir())) GTEST_SKIP() << testcorpus::SkipNote(FixtureDir());
  for (const auto& c : Fixtures()) {
    const fs::path path = FixtureDir() / c.file;
    ASSERT_TRUE(fs::is_regular_file(path)) << path;
    Palette palette = Sentinel();
    EXPECT_EQ(ReadJascPal(ReadFile(path), palette), c.count) << c.file;
    for (const auto& [index, value] : c.entries)
      EXPECT_EQ(palette[static_cast<std::size_t>(index)], value) << c.file << ", entry " << index;
    const Palette before = Sentinel();
    for (int n = c.count; n < PaletteSize; ++n)
      ASSERT_EQ(palette[static_cast<std::size_t>(n)], before[static_cast<std::size_t>(n)])
          << c.file << ": entry " << n << " not reached";
  }
}

// A fixture added to the folder needs its expected result here.
TEST(JascPalFixtures, TableCoversTheFolder) {
  if (!fs::is_directory(FixtureDir())) GTEST_SKIP() << testcorpus::SkipNote(FixtureDir());
  std::set<std::string> known;
  for (const auto& c : Fixtures()) known.insert(c.file);
  for (const auto& item : fs::directory_iterator(FixtureDir())) {
    const std::string name = item.path().filename().string();
    if (!item.is_regular_file() || name == "SOURCES.md") continue;
    EXPECT_TRUE(known.count(name)) << name << " has no expected result";
  }
}

}  // namespace
}  // namespace swatchcraft
