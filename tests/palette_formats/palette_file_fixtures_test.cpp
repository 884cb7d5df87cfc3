// Every palette file written by other programs, read the way the window and the command-line
// tool read them: the format chosen by content (then by name) and the colours it gives.
// Expected values were worked out from the bytes by a separate script, not by these readers.

#include "palette_formats/palette_file.h"
#include "tests/support/corpus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace swatchcraft {
namespace {

namespace fs = std::filesystem;
using F = PaletteFormat;

struct FixtureCase {
  const char* file;  // under the fixtures folder
  PaletteFormat format;
  std::size_t count;  // colours read into the slot
  std::size_t total;  // colours the file holds
  PaletteEntry first, last;
  std::uint32_t checksum;  // FNV-1a over the four bytes of every colour read, byte 0 first
};

const std::vector<FixtureCase>& Fixtures() {
  static const std::vector<FixtureCase> cases = {
      {"formats/cpc_aco_454306_iColorpalette.aco", F::Aco, 170, 170, 0x00628298u, 0x002B0DAFu, 0x5EEF1B63u},
      {"formats/cpc_aco_Material_Palette.aco", F::Aco, 256, 256, 0x003643F4u, 0x00FFFFFFu, 0x0CF1DF1Bu},
      {"formats/cpc_aco_Zeldman-v1.aco", F::Aco, 6, 6, 0x00003355u, 0x00DDEEEEu, 0xFFCEF2CAu},
      {"formats/cpc_aco_arne-v20-16.aco", F::Aco, 16, 16, 0x00000000u, 0x00EFDCB2u, 0x7700DF75u},
      {"formats/cpc_aco_davis-colors-concrete-pigments.aco", F::Aco, 59, 59, 0x00475C68u, 0x0052738Cu, 0x7ECBB8D1u},
      {"formats/cpc_act_16pal_v20.act", F::Act, 16, 16, 0x00000000u, 0x00EFDCB2u, 0x7700DF75u},
      {"formats/cpc_act_arne-v20-16.act", F::Act, 16, 16, 0x00000000u, 0x00EFDCB2u, 0x7700DF75u},
      {"formats/cpc_act_iconworkshop.act", F::Act, 48, 48, 0x00000000u, 0x00400040u, 0xB5AC1326u},
      {"formats/cpc_ase_1629367375_iColorpalette.ase", F::Ase, 5, 5, 0x00503B52u, 0x00E9EDEBu, 0x05396D41u},
      {"formats/cpc_ase_24_colour_palettes.ase", F::Ase, 120, 120, 0x00BE8D37u, 0x00591E44u, 0x6ABAF1F9u},
      {"formats/cpc_ase_3M_Scotchlite_Serie_580_680.ase", F::Ase, 11, 11, 0x00B4B5B1u, 0x001E1C1Cu, 0x0F19DAD8u},
      {"formats/cpc_ase_ADG3-CMYK.ase", F::Ase, 61, 61, 0x002808BDu, 0x00FFFFFFu, 0x999B8936u},
      {"formats/cpc_ase_BenjaminMoore_AmericasColors_en-us.ase", F::Ase, 42, 42, 0x00B1C5CBu, 0x00D1E6EAu, 0xA5697BB3u},
      {"formats/cpc_ase_Big-Red-Barn.ase", F::Ase, 5, 5, 0x002A2C5Bu, 0x0099642Eu, 0x6ED3537Fu},
      {"formats/cpc_ase_Raspberry.ase", F::Ase, 5, 5, 0x00170573u, 0x0069701Eu, 0x35409F57u},
      {"formats/cpc_ase_Ultra-Mattes_Reverse.ase", F::Ase, 34, 34, 0x001700E5u, 0x00FAFAFAu, 0xEF7A08DCu},
      {"formats/cpc_ase_argyle-socks.ase", F::Ase, 5, 5, 0x0069BBAEu, 0x00064427u, 0xD61E59D9u},
      {"formats/cpc_ase_color-cubes.ase", F::Ase, 256, 329, 0x00BFBFFFu, 0x00000000u, 0x01630112u},
      {"formats/cpc_ase_control.ase", F::Ase, 2, 2, 0x00FFFFFFu, 0x00000000u, 0x292DF97Cu},
      {"formats/cpc_ase_palette_complex.ase", F::Ase, 21, 21, 0x00000000u, 0x002C9E44u, 0xAAD52E1Bu},
      {"formats/cpc_ase_palette_pantones.ase", F::Ase, 2, 2, 0x0000DEFFu, 0x000052FFu, 0x07354DE5u},
      {"formats/cpc_ase_palette_simple.ase", F::Ase, 3, 3, 0x0022FF00u, 0x0028D825u, 0x3518FD88u},
      {"formats/cpc_ase_sw-colors-name-ede-ase.ase", F::Ase, 200, 200, 0x00BFCED5u, 0x0073838Cu, 0xB0C8A719u},
      {"formats/cpc_ase_unsupported_version.ase", F::Ase, 3, 3, 0x00722E0Eu, 0x00DB9834u, 0x9C91EEBCu},
      {"formats/cpc_ase_wisteric-17.ase", F::Ase, 17, 17, 0x00B8DAC9u, 0x005A3153u, 0x2139AE39u},
      {"formats/cpc_ase_zenit-241.ase", F::Ase, 241, 241, 0x00140E12u, 0x00171F12u, 0x2B47DD6Cu},
      {"formats/cpc_gimp_3M_Scotchlite_Serie_580_680.gpl", F::Gimp, 11, 11, 0x00B4B5B1u, 0x001E1C1Cu, 0x4EE7F0C7u},
      {"formats/cpc_gimp_Caramel.gpl", F::Gimp, 256, 256, 0x00303030u, 0x00B0D888u, 0x147FB3F9u},
      {"formats/cpc_gimp_Default.gpl", F::Gimp, 23, 23, 0x000000FFu, 0x00FFFFFFu, 0x87061506u},
      {"formats/cpc_gimp_atari-800xl-palette.gpl", F::Gimp, 256, 256, 0x00000000u, 0x0096DAFFu, 0x6DF26945u},
      {"formats/cpc_gimp_pear36-sep-rn.gpl", F::Gimp, 36, 36, 0x005B315Eu, 0x00B5B5FFu, 0xBB63C0E2u},
      {"formats/cpc_hex_behr.hex", F::Hex, 256, 4696, 0x00FCECF9u, 0x005D62C1u, 0xFDF669BBu},
      {"formats/cpc_hex_pear36-transparency.hex", F::Hex, 36, 36, 0x005B315Eu, 0x00B5B5FFu, 0xBB63C0E2u},
      {"formats/cpc_hex_pear36.hex", F::Hex, 36, 36, 0x005B315Eu, 0x00B5B5FFu, 0xBB63C0E2u},
      {"formats/cpc_image_midnight-ablaze-1x.png", F::Png, 7, 7, 0x007482FFu, 0x00080213u, 0xD6C507CDu},
      {"formats/cpc_image_pastel.png", F::Png, 20, 20, 0x00F1BEBCu, 0x00DAEAE7u, 0xA40D2298u},
      {"formats/cpc_image_sunnyswamp-1x.png", F::Png, 5, 5, 0x00B4D1DBu, 0x00807566u, 0x325D34BDu},
      {"formats/cpc_image_sweetie-16-32x.png", F::Png, 16, 16, 0x002C1C1Au, 0x00573C33u, 0x0C52ACDAu},
      {"formats/cpc_paintnet_Paint_NET.txt", F::PaintNet, 27, 27, 0x00000000u, 0x00FFFFFFu, 0xA61CA00Du},
      {"formats/cpc_paintnet_eb-gb-strawberry-flavour.txt", F::PaintNet, 4, 4, 0x00C1EDF6u, 0x003E1A38u, 0x010977CFu},
      {"formats/cpc_paintnet_lospec500.txt", F::PaintNet, 42, 42, 0x001C1210u, 0x00FFFFFFu, 0x13A4F563u},
      {"formats/cpc_paintshoppro_DB16.pal", F::JascPal, 16, 16, 0x004846D0u, 0x0099AAD2u, 0x36E90DFCu},
      {"formats/cpc_paintshoppro_atari-800xl-palette.psppalette", F::JascPal, 256, 256, 0x00000000u, 0x0096DAFFu,
       0x6DF26945u},
      {"formats/cpc_paintshoppro_empty.pal", F::JascPal, 0, 0, 0x00000000u, 0x00000000u, 0x811C9DC5u},
      {"formats/cpc_paintshoppro_jasc256.pal", F::JascPal, 256, 256, 0x00000000u, 0x00FF00FFu, 0x3F72C9F5u},
      {"formats/cpc_paintshoppro_paintnet-palette.pal", F::JascPal, 24, 24, 0x000000FFu, 0x006E007Fu, 0x843989CEu},
      {"formats/cpc_riff_arne-v20-16.pal", F::Riff, 16, 16, 0x00000000u, 0x00EFDCB2u, 0x7700DF75u},
      {"formats/cpc_riff_sample.pal", F::Riff, 256, 256, 0x00000000u, 0x00FFFFFFu, 0x3F711F7Fu},
      {"pal/aseprite_cga0.gpl", F::Gimp, 4, 4, 0x00000000u, 0x000055AAu, 0x9E2FC8D0u},
      {"pal/aseprite_master-system.gpl", F::Gimp, 64, 64, 0x00000000u, 0x00FFFFFFu, 0x59A3F435u},
      {"pal/aseprite_solarized.gpl", F::Gimp, 16, 16, 0x00362B00u, 0x00009985u, 0x308A6DFFu},
      {"pal/aseprite_tags_rgba.gpl", F::Gimp, 8, 8, 0x00000000u, 0x00A7A5A5u, 0x438203DAu},
      {"pal/cinjectionsfr_hp_bar_0_16_crlf.pal", F::JascPal, 16, 16, 0x00A0C800u, 0x00303030u, 0xC165E26Du},
      {"pal/deadeline_blk-neo_46.pal", F::JascPal, 46, 46, 0x00000000u, 0x00828700u, 0xC028CD50u},
      {"pal/gimp_Tango.gpl", F::Gimp, 27, 27, 0x004FE9FCu, 0x0036342Eu, 0xF1F6D8BDu},
      {"pal/inkscape_Android-icon-palette.gpl", F::Gimp, 15, 15, 0x00FFFFFFu, 0x000000CCu, 0xB4C9F1D3u},
      {"pal/inkscape_Ubuntu_tabs_blanklines.gpl", F::Gimp, 100, 100, 0x00000000u, 0x00EEEAF1u, 0x9DFF6DA1u},
      {"pal/jslegend_palette_12_rgba.pal", F::JascPal, 12, 12, 0x00000000u, 0x00CCDCE6u, 0x7A1C9BFEu},
      {"pal/lemonade1920_palette_256_crlf.pal", F::JascPal, 256, 256, 0x00000000u, 0x006D6D6Du, 0xF7BF3742u},
      {"pal/metrorush_aap64_crlf.pal", F::JascPal, 64, 64, 0x00080606u, 0x00343942u, 0x32903A8Au},
      {"pal/metrorush_palette_10_nofinalnl.pal", F::JascPal, 10, 10, 0x00000000u, 0x000CA3BBu, 0x94E0A014u},
      {"pal/n64jam_palette_80_rgba.pal", F::JascPal, 80, 80, 0x00171214u, 0x00CCA6F2u, 0x98488B02u},
      {"pal/nanoarena_palette_130.pal", F::JascPal, 130, 130, 0x00000000u, 0x00D5BFEAu, 0xCCFA4DB0u},
      {"pal/notjasc_brickball_riff.pal", F::Riff, 256, 256, 0x00000000u, 0x00000000u, 0xF6FC9D92u},
      {"pal/notjasc_grannysim_clrx_32.pal", F::JascPal, 9, 9, 0x00200800u, 0xB5150530u, 0xF0E62F15u},
      {"pal/notjasc_pokecrystal_hp_bar_rgbds.pal", F::JascPal, 6, 6, 0x00000000u, 0x00000000u, 0xE2BA14A5u},
      {"pal/notjasc_progpal_db16_vdi_binary.pal", F::JascPal, 0, 0, 0x00000000u, 0x00000000u, 0x811C9DC5u},
      {"pal/notjasc_tankgame_json.pal", F::JascPal, 0, 0, 0x00000000u, 0x00000000u, 0x811C9DC5u},
      {"pal/pmdred_animated_color_16_12.pal", F::JascPal, 12, 12, 0x002F77FFu, 0x002F77FFu, 0x32D09345u},
      {"pal/pokefirered_easy_chat_text_5.pal", F::JascPal, 5, 5, 0x00000000u, 0x004A8B41u, 0xD9A0247Fu},
      {"pal/pokefirered_gengar_16.pal", F::JascPal, 16, 16, 0x00CDDEC5u, 0x00101010u, 0xEF8D047Fu},
      {"pal/pokefirered_national_dex_bgpals_256.pal", F::JascPal, 256, 256, 0x00BD9C9Cu, 0x0018C5ACu, 0x2E02962Fu},
      {"pal/pokefirered_region_map_80.pal", F::JascPal, 80, 80, 0x00000000u, 0x00FF00FFu, 0xE8628C75u},
      {"pal/pokefirered_title_text_4.pal", F::JascPal, 4, 4, 0x00000000u, 0x00EEACACu, 0x14227D62u},
      {"pal/progpal_16pal_v20_772.act", F::Act, 16, 16, 0x00000000u, 0x00EFDCB2u, 0x7700DF75u},
      {"pal/progpal_Arne16v20_photoshop_771.act", F::Act, 256, 256, 0x00000000u, 0x00000000u, 0x904B9EF8u},
      {"pal/progpal_DawnBringer16.gpl", F::Gimp, 16, 16, 0x004E4A4Eu, 0x00D6EEDEu, 0xF16F4836u},
      {"pal/progpal_DawnBringer16_grafx2_256.pal", F::JascPal, 256, 256, 0x004E4A4Eu, 0x00000000u, 0x3CD18236u},
      {"pal/progpal_db16_graphicsgale_256_crlf.pal", F::JascPal, 256, 256, 0x001C0C14u, 0x00FFFFFFu, 0x76C4954Bu},
      {"pal/sa2_80E0EF4_176.pal", F::JascPal, 176, 176, 0x00000000u, 0x00000000u, 0x32522A87u},
      {"pal/villageofunity_palette_8_crlf.pal", F::JascPal, 8, 8, 0x001BB4F4u, 0x003C2D47u, 0x6408D4A0u},
  };
  return cases;
}

fs::path FixtureRoot() { return testcorpus::Folder(); }

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Checksum(const std::vector<PaletteEntry>& colours) {
  std::uint32_t h = 2166136261u;
  for (const PaletteEntry c : colours)
    for (int k = 0; k < 4; ++k) h = (h ^ ((c >> (8 * k)) & 0xFFu)) * 16777619u;
  return h;
}

bool HaveFixtures() { return fs::is_directory(FixtureRoot() / "formats") && fs::is_directory(FixtureRoot() / "pal"); }

TEST(PaletteFileFixtures, EveryFileOpensWithItsColours) {
  if (!HaveFixtures()) GTEST_SKIP() << testcorpus::SkipNote(FixtureRoot());
  for (const auto& c : Fixtures()) {
    SCOPED_TRACE(c.file);
    const fs::path path = FixtureRoot() / c.file;
    ASSERT_TRUE(fs::is_regular_file(path));
    const PaletteFileRead read = ReadPaletteFile(ReadBytes(path), path.filename().string());
    if (c.count == 0) {  // no colour, no palette: refused, naming the reader that found none
      EXPECT_FALSE(read.Format);
      EXPECT_TRUE(read.NoColours);
      ASSERT_EQ(read.Refusals.size(), 1u);
      EXPECT_EQ(read.Refusals[0].first, c.format);
      continue;
    }
    ASSERT_TRUE(read.Format.has_value()) << ReadFailureText(c.file, read);
    EXPECT_EQ(*read.Format, c.format);
    EXPECT_EQ(read.Colours.Colours.size(), c.count);
    EXPECT_EQ(read.Colours.Total, c.total);
    EXPECT_EQ(read.Colours.Colours.front(), c.first);
    EXPECT_EQ(read.Colours.Colours.back(), c.last);
    EXPECT_EQ(Checksum(read.Colours.Colours), c.checksum);

    // Into a slot: entries 0 .. count - 1, the rest as they were; the new readers keep the
    // extra byte, JASC-PAL stores its whole values.
    Palette slot;
    for (std::size_t n = 0; n < slot.size(); ++n) slot[n] = 0xA5000000u | static_cast<PaletteEntry>(n) * 0x10101u;
    const Palette before = slot;
    ApplyColours(read.Colours, slot);
    for (std::size_t n = 0; n < slot.size(); ++n) {
      if (n >= c.count)
        ASSERT_EQ(slot[n], before[n]) << "entry " << n;
      else if (c.format == F::JascPal)
        ASSERT_EQ(slot[n], read.Colours.Colours[n]) << "entry " << n;
      else
        ASSERT_EQ(slot[n], 0xA5000000u | read.Colours.Colours[n]) << "entry " << n;
    }
  }
}

// A fixture added to either folder needs its expected result here.
TEST(PaletteFileFixtures, TableCoversBothFolders) {
  if (!HaveFixtures()) GTEST_SKIP() << testcorpus::SkipNote(FixtureRoot());
  std::set<std::string> known;
  for (const auto& c : Fixtures()) known.insert(c.file);
  for (const char* folder : {"formats", "pal"})
    for (const auto& item : fs::directory_iterator(FixtureRoot() / folder)) {
      const std::string name = item.path().filename().string();
      if (!item.is_regular_file() || name == "SOURCES.md") continue;
      EXPECT_TRUE(known.count(std::string(folder) + "/" + name)) << folder << "/" << name << " has no expected result";
    }
}

}  // namespace
}  // namespace swatchcraft
