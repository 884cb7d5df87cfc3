// swatchcraft-cli check on palette DLLs the test writes: the contrast table of a slot in text and
// JSON, under every vision and level, with its exit status.

#include <gtest/gtest.h>

#include <sstream>

#include <unistd.h>

#include "tests/cli/cli_fixtures.h"

namespace swatchcraft::clitest {
namespace {

constexpr PaletteEntry Rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }

// Slot 1: a dark theme whose seven screen entries differ from each other and from every other
// entry, each with an extra byte that must not count. Slots 2-4: tagged palettes.
Bytes DarkThemeDll() {
  Bytes bytes = FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4});
  Palette slot = TaggedPalette(1);
  const std::pair<int, PaletteEntry> keys[] = {
      {0xD6, Rgb(240, 240, 235)}, {0xFF, Rgb(20, 20, 30)},    {0xF4, Rgb(66, 108, 148)}, {0xE5, Rgb(40, 40, 70)},
      {0xE9, Rgb(250, 200, 60)},  {0xEF, Rgb(120, 220, 120)}, {0xED, Rgb(220, 30, 30)}};
  for (const auto& [index, colour] : keys) slot[static_cast<std::size_t>(index)] = 0xC3000000u | colour;
  PutPalette(bytes, FirstPaletteOffset, slot);
  return bytes;
}

class CheckTest : public CliFolderTest {
 protected:
  void SetUp() override {
    // The base class has to go first, because dir_ is used on the next line. The file is written
    // anew for each test.
    CliFolderTest::SetUp();
    dark_ = (dir_ / "dark.dll").string();
    WriteFile(dark_, DarkThemeDll());
  }

  std::string dark_;
};

// Drops the line ends, so that a line can be compared by its last words. A final newline does not
// add an empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The light text a dark menu needs is lost on the built-in picture's light title gradient: the
// eighth pair fails, whatever the seven others do.
TEST_F(CheckTest, PrintsOneLinePerPairInTheTablesOrder) {
  const CliRun run = Run({"check", dark_});
  EXPECT_EQ(run.Status, 4) << run.Err;
  EXPECT_EQ(run.Out,
            "1 D6 on FF text on the menu ratio 15.99 required 4.5 pass\n"
            "2 D6 on F4 text on the highlighted item ratio 4.83 required 4.5 pass\n"
            "3 D6 on E5 soft-key labels on the bar ratio 12.39 required 4.5 pass\n"
            "4 E9 on E5 up arrow on the bar ratio 9.04 required 3 pass\n"
            "5 EF on E5 down arrow on the bar ratio 8.30 required 3 pass\n"
            "6 ED on FF separator line on the menu ratio 3.70 required 3 pass\n"
            "7 F4 on FF highlight on the menu ratio 3.31 required 3 pass\n"
            "8 D6 on the title gradient ratio 1.01 required 4.5 fail\n");
  EXPECT_EQ(run.Err, "");
}

struct VisionLevelCase {
  const char* Vision;
  const char* Level;
  // Kept as text, because the two printed decimals are compared as they stand, trailing zeros
  // included.
  std::array<const char*, 7> Ratios;
  const char* Passes;  // P or F per pair
};

TEST_F(CheckTest, EveryVisionAndLevel) {
  // Ratios worked out independently from the simulated colours.
  const VisionLevelCase cases[] = {
      {"normal", "AA", {"15.99", "4.83", "12.39", "9.04", "8.30", "3.70", "3.31"}, "PPPPPPP"},
      {"normal", "AAA", {"15.99", "4.83", "12.39", "9.04", "8.30", "3.70", "3.31"}, "PFPPPPP"},
      {"protan", "AA", {"16.01", "4.52", "12.22", "8.21", "8.66", "2.48", "3.54"}, "PPPPPFP"},
      {"protan", "AAA", {"16.01", "4.52", "12.22", "8.21", "8.66", "2.48", "3.54"}, "PFPPPFP"},
      {"deutan", "AA", {"16.01", "5.07", "12.53", "9.57", "8.07", "4.47", "3.16"}, "PPPPPPP"},
      {"deutan", "AAA", {"16.01", "5.07", "12.53", "9.57", "8.07", "4.47", "3.16"}, "PFPPPPP"},
      {"tritan", "AA", {"15.89", "4.77", "12.24", "8.38", "8.11", "4.19", "3.33"}, "PPPPPPP"},
      {"tritan", "AAA", {"15.89", "4.77", "12.24", "8.38", "8.11", "4.19", "3.33"}, "PFPPPPP"},
      {"achroma", "AA", {"16.02", "4.82", "12.42", "9.00", "8.29", "3.69", "3.33"}, "PPPPPPP"},
      {"achroma", "AAA", {"16.02", "4.82", "12.42", "9.00", "8.29", "3.69", "3.33"}, "PFPPPPP"},
  };
  const char* const textRequired[] = {"4.5", "7"};
  for (const VisionLevelCase& c : cases) {
    SCOPED_TRACE(std::string(c.Vision) + " " + c.Level);
    const CliRun run = Run({"check", dark_, "--vision", c.Vision, "--level", c.Level});
    EXPECT_EQ(run.Status, 4) << run.Err;  // the title fails under every vision
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 8u) << run.Out;
    EXPECT_TRUE(lines[7].starts_with("8 D6 on the title gradient ratio 1.")) << lines[7];
    EXPECT_TRUE(lines[7].ends_with(" fail")) << lines[7];
    for (std::size_t k = 0; k < 7; ++k) {
      const std::string required = k < 3 ? textRequired[std::string(c.Level) == "AAA"] : "3";
      const std::string tail =
          std::string(" ratio ") + c.Ratios[k] + " required " + required + (c.Passes[k] == 'P' ? " pass" : " fail");
      EXPECT_TRUE(lines[k].ends_with(tail)) << lines[k] << " | wanted ..." << tail;
      EXPECT_TRUE(lines[k].starts_with(std::to_string(k + 1) + " ")) << lines[k];
    }
  }
}

TEST_F(CheckTest, JsonIsOneObjectOnOneLine) {
  const CliRun run = Run({"check", dark_, "--json", "--vision=protan"});
  EXPECT_EQ(run.Status, 4) << run.Err;
  const auto pair = [](const char* fg, const char* bg, const char* role, const char* kind, const char* ratio,
                       const char* required, bool pass) {
    return std::string("{\"foreground\":\"") + fg + "\",\"background\":\"" + bg + "\",\"role\":\"" + role +
           "\",\"name\":\"" + fg + " on " + bg + " " + role + "\",\"screen\":null,\"fixed_background\":null" +
           ",\"kind\":\"" + kind + "\",\"ratio\":" + ratio + ",\"required\":" + required +
           ",\"pass\":" + (pass ? "true" : "false") + "}";
  };
  const std::string title =
      "{\"foreground\":\"D6\",\"background\":null,\"role\":\"\",\"name\":\"D6 on the title gradient\","
      "\"screen\":null,\"fixed_background\":{\"name\":\"the title gradient\",\"darkest\":\"#D0B8FF\","
      "\"lightest\":\"#F4EEFF\"},\"kind\":\"text\",\"ratio\":1.00,\"required\":4.5,\"pass\":false}";
  EXPECT_EQ(run.Out,
            "{\"schema\":1,\"file\":\"" + dark_ + "\",\"slot\":1,\"vision\":\"protan\",\"level\":\"AA\",\"pairs\":[" +
                pair("D6", "FF", "text on the menu", "text", "16.01", "4.5", true) + "," +
                pair("D6", "F4", "text on the highlighted item", "text", "4.52", "4.5", true) + "," +
                pair("D6", "E5", "soft-key labels on the bar", "text", "12.22", "4.5", true) + "," +
                pair("E9", "E5", "up arrow on the bar", "graphic", "8.21", "3", true) + "," +
                pair("EF", "E5", "down arrow on the bar", "graphic", "8.66", "3", true) + "," +
                pair("ED", "FF", "separator line on the menu", "graphic", "2.48", "3", false) + "," +
                pair("F4", "FF", "highlight on the menu", "graphic", "3.54", "3", true) + "," + title + "]}\n");
}

TEST_F(CheckTest, OtherSlotsAndSearchedFiles) {
  // Slot 2 holds a tagged palette: near neighbours everywhere, nothing legible.
  CliRun run = Run({"check", dark_, "--slot", "2", "--vision", "tritan", "--level", "AAA", "--json"});
  EXPECT_EQ(run.Status, 4) << run.Err;
  EXPECT_NE(run.Out.find("\"slot\":2,\"vision\":\"tritan\",\"level\":\"AAA\""), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("\"role\":\"text on the menu\",\"name\":\"D6 on FF text on the menu\",\"screen\":null,"
                         "\"fixed_background\":null,\"kind\":\"text\",\"ratio\":1.14,\"required\":7,\"pass\":false"),
            std::string::npos)
      << run.Out;
  EXPECT_EQ(run.Out.find("\"pass\":true"), std::string::npos) << run.Out;

  // The dark theme at 1000 in a file of another size is read only with --search.
  Bytes searched(8000, 0x3C);
  const Bytes known = DarkThemeDll();
  std::copy(known.begin() + FirstPaletteOffset, known.begin() + FirstPaletteOffset + PaletteBlockSize,
            searched.begin() + 1000);
  const std::string path = (dir_ / "searched.dll").string();
  WriteFile(path, searched);
  run = Run({"check", path, "--search"});
  EXPECT_EQ(run.Status, 4) << run.Err;
  EXPECT_TRUE(run.Out.starts_with("1 D6 on FF text on the menu ratio 15.99 required 4.5 pass\n")) << run.Out;
  run = Run({"check", path});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, "");
  EXPECT_NE(run.Err.find("--search looks for the palettes"), std::string::npos) << run.Err;
}

TEST_F(CheckTest, RefusesWhatItCannotCheck) {
  struct Case {
    std::vector<std::string> Args;
    int Status;
    const char* ErrPart;
  };
  // Status 1 stands for a file or slot that cannot be read, 2 for a command line that is wrong in
  // itself. Values are case-sensitive, so aa is refused, and repeating an option is an error even
  // when the two forms of writing it are mixed.
  const Case cases[] = {
      {{"check", dark_, "--slot", "5"}, 1, "slot 5 is not read from"},
      {{"check", (dir_ / "missing.dll").string()}, 1, "missing.dll"},
      {{"check", dark_, "--vision", "red"}, 2, "--vision takes normal, protan, deutan, tritan or achroma, not 'red'"},
      {{"check", dark_, "--level", "aa"}, 2, "--level takes AA or AAA, not 'aa'"},
      {{"check", dark_, "--level", "AA", "--level", "AAA"}, 2, "--level is given more than once"},
      {{"check", dark_, "--vision", "protan", "--vision=deutan"}, 2, "--vision is given more than once"},
      {{"check", dark_, "--vision"}, 2, "option '--vision' needs a value"},
      {{"check", dark_, "-o", "x"}, 2, "unknown option '-o'"},
      {{"check"}, 2, "missing file name"},
  };
  for (const Case& c : cases) {
    const CliRun run = Run(c.Args);
    EXPECT_EQ(run.Status, c.Status) << c.ErrPart << "\n" << run.Err;
    EXPECT_EQ(run.Out, "") << c.ErrPart;
    EXPECT_NE(run.Err.find(c.ErrPart), std::string::npos) << run.Err;
  }
}

TEST_F(CheckTest, HelpTellsTheExitStatus) {
  const CliRun program = Run({"--help"});
  EXPECT_NE(program.Out.find("check exits with 4 when a pair of the theme misses the required contrast."),
            std::string::npos);
  const CliRun command = Run({"check", "--help"});
  EXPECT_EQ(command.Status, 0);
  EXPECT_NE(command.Out.find("Exit status: 0 every pair passes, 4 a pair fails"), std::string::npos) << command.Out;
}

}  // namespace
}  // namespace swatchcraft::clitest
