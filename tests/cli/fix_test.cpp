// swatchcraft-cli fix on palette DLLs the test writes: the proposal in text and JSON, what a real
// run writes (exactly the dry run's proposal, nothing else of the file), exit 0 and 4, the best
// partial result, and bad option values.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/cli/cli_fixtures.h"

namespace swatchcraft::clitest {
namespace {

constexpr PaletteEntry Rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }
constexpr PaletteEntry Grey(unsigned v) { return Rgb(v, v, v); }
constexpr PaletteEntry Extra = 0xC3000000u;

// Slot 1: black text and arrows on white, its highlight too dark for the text on it (3.34), so
// only the highlight must lighten. `bar` replaces the soft-key bar's white.
Bytes ThemeDll(PaletteEntry bar = Grey(255)) {
  Bytes bytes = FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4});
  Palette slot = TaggedPalette(1);
  const std::pair<int, PaletteEntry> keys[] = {{0xD6, Grey(0)}, {0xFF, Grey(255)}, {0xF4, Grey(0x60)}, {0xE5, bar},
                                               {0xE9, Grey(0)}, {0xEF, Grey(0)},   {0xED, Grey(0)}};
  for (const auto& [index, colour] : keys) slot[static_cast<std::size_t>(index)] = Extra | colour;
  PutPalette(bytes, FirstPaletteOffset, slot);
  return bytes;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class FixTest : public CliFolderTest {
 protected:
  void SetUp() override {
    CliFolderTest::SetUp();
    theme_ = Put("theme.dll", ThemeDll());
  }
  std::string theme_;
};

TEST_F(FixTest, DryRunProposesExactlyWhatTheRealRunWrites) {
  const Bytes before = ReadFile(theme_);
  const CliRun dry = Run({"fix", theme_, "--dry-run"});
  ASSERT_EQ(dry.Status, 0) << dry.Err;
  EXPECT_EQ(ReadFile(theme_), before) << "a dry run writes nothing";
  const std::vector<std::string> lines = Lines(dry.Out);
  ASSERT_EQ(lines.size(), 1u + 5 * 9) << dry.Out;
  // One changed entry, then each vision's table after the change, all passing.
  ASSERT_TRUE(lines[0].starts_with("F4 #606060 -> #")) << lines[0];
  ASSERT_EQ(lines[0].size(), std::string("F4 #606060 -> #RRGGBB dE 0.0123").size()) << lines[0];
  EXPECT_EQ(lines[0].substr(22, 3), "dE ");
  const char* const visions[] = {"normal", "protan", "deutan", "tritan", "achroma"};
  for (std::size_t v = 0; v < 5; ++v) {
    EXPECT_EQ(lines[1 + v * 9], std::string("vision ") + visions[v]);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_TRUE(lines[2 + v * 9 + k].ends_with(" pass")) << lines[2 + v * 9 + k];
  }
  EXPECT_EQ(lines[2], "1 D6 on FF text on the menu ratio 21.00 required 4.5 pass");

  const CliRun real = Run({"fix", theme_});
  ASSERT_EQ(real.Status, 0) << real.Err;
  EXPECT_EQ(real.Out, dry.Out);
  // Only the highlight's red, green and blue changed, to the colour proposed; its extra byte stays.
  const Bytes after = ReadFile(theme_);
  ASSERT_EQ(after.size(), before.size());
  const std::size_t f4 = static_cast<std::size_t>(FirstPaletteOffset) + 0xF4 * 4;
  for (std::size_t i = 0; i < after.size(); ++i)
    if (i < f4 || i >= f4 + 3) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  char proposed[8];
  std::snprintf(proposed, sizeof proposed, "%02X%02X%02X", after[f4], after[f4 + 1], after[f4 + 2]);
  EXPECT_EQ(lines[0].substr(15, 6), proposed);
  // check agrees under every vision, as the table said.
  for (const char* v : visions) EXPECT_EQ(Run({"check", theme_, "--vision", v}).Status, 0) << v;

  // Fixed, nothing is left to change: the tables alone, and the file is not written again.
  const CliRun again = Run({"fix", theme_});
  EXPECT_EQ(again.Status, 0) << again.Err;
  EXPECT_TRUE(again.Out.starts_with("vision normal\n")) << again.Out;
  EXPECT_EQ(ReadFile(theme_), after);
}

TEST_F(FixTest, JsonGivesTheChangesAndCheckTablesPerVision) {
  const CliRun run = Run({"fix", theme_, "--json", "--vision", "deutan,normal", "--dry-run"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  ASSERT_EQ(Count(run.Out, "\n"), 1u);
  const std::string head = "{\"schema\":1,\"file\":\"" + theme_ +
                           "\",\"slot\":1,\"level\":\"AA\",\"visions\":[\"normal\",\"deutan\"],\"solved\":true,"
                           "\"written\":false,\"changes\":[{\"entry\":\"F4\",\"from\":\"#606060\",\"to\":\"#";
  ASSERT_TRUE(run.Out.starts_with(head)) << run.Out;
  EXPECT_NE(run.Out.find("\",\"delta_e\":0."), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("}],\"cannot_pass\":[],\"pairs\":{\"normal\":[{\"foreground\":\"D6\""), std::string::npos);
  EXPECT_EQ(Count(run.Out, "\"pass\":true"), 16u);

  // Each vision's list is check --json's list for the slot as written.
  ASSERT_EQ(Run({"fix", theme_}).Status, 0);
  const CliRun check = Run({"check", theme_, "--json", "--vision", "deutan"});
  const std::string list = check.Out.substr(check.Out.find("\"pairs\":") + 8);
  const std::string fixed = run.Out.substr(run.Out.find("\"deutan\":[") + 9);
  EXPECT_EQ(fixed.substr(0, fixed.size() - 3), list.substr(0, list.size() - 2));
}

TEST_F(FixTest, CannotBeDoneNamesThePairsAndWritesOnlyThePartialResultWhenAsked) {
  // Text must be dark on the white menu and on the light title gradient, and light on the dark
  // bar: giving up the bar alone lets the others pass, giving up the menu alone does not.
  const std::string file = Put("split.dll", ThemeDll(Grey(0x40)));
  const Bytes before = ReadFile(file);
  CliRun run = Run({"fix", file});
  EXPECT_EQ(run.Status, 4) << run.Err;
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_NE(run.Err.find("nothing written"), std::string::npos) << run.Err;
  const std::vector<std::string> lines = Lines(run.Out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("cannot pass: 3 D6 on E5 soft-key labels on the bar best ")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(" required 4.5")) << lines[0];
  EXPECT_EQ(lines[1], "vision normal");

  run = Run({"fix", file, "--json"});
  EXPECT_EQ(run.Status, 4);
  EXPECT_NE(
      run.Out.find("\"solved\":false,\"written\":false,\"changes\":[],\"cannot_pass\":[{\"foreground\":\"D6\","
                   "\"background\":\"E5\",\"role\":\"soft-key labels on the bar\",\"name\":\"D6 on E5 soft-key "
                   "labels on the bar\",\"screen\":null,\"fixed_background\":null,\"best\":2.03,\"required\":4.5}]"),
      std::string::npos)
      << run.Out;

  // The best partial result: all but one of the eight pass, for every vision; still exit 4.
  run = Run({"fix", file, "--partial", "--json"});
  EXPECT_EQ(run.Status, 4) << run.Err;
  EXPECT_NE(run.Out.find("\"solved\":false,\"written\":true,\"changes\":[{"), std::string::npos) << run.Out;
  EXPECT_NE(ReadFile(file), before);
  EXPECT_EQ(Count(run.Out, "\"pass\":false"), 5u) << run.Out;
}

TEST_F(FixTest, ChosenPairsVisionsAndEntries) {
  // AAA for all seven pairs can never be done; for the text on the menu and on the bar it can.
  EXPECT_EQ(Run({"fix", theme_, "--level", "AAA", "--dry-run"}).Status, 4);
  CliRun run = Run({"fix", theme_, "--level", "AAA", "--pairs", "1,3", "--vision", "all", "--dry-run"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  // The failing highlight pair does not count here: nothing changes.
  EXPECT_TRUE(run.Out.starts_with("vision normal\n")) << run.Out;
  // Only D6 may change, and it is black already: the highlight stays too dark.
  run = Run({"fix", theme_, "--change", "d6", "--vision", "normal", "--dry-run"});
  EXPECT_EQ(run.Status, 4) << run.Err;
  EXPECT_TRUE(run.Out.starts_with("cannot pass: 2 D6 on F4 text on the highlighted item best 3.34 required 4.5\n"))
      << run.Out;
  EXPECT_EQ(Count(run.Out, "vision "), 1u);
}

TEST_F(FixTest, RefusesBadOptionValues) {
  struct Case {
    std::vector<std::string> Args;
    int Status;
    const char* ErrPart;
  };
  const Case cases[] = {
      {{"fix", theme_, "--vision", "red"}, 2, "--vision takes all or a comma-separated list of normal, protan"},
      {{"fix", theme_, "--vision", "normal,normal"}, 2, "not 'normal,normal'"},
      {{"fix", theme_, "--vision", "normal,"}, 2, "not 'normal,'"},
      {{"fix", theme_, "--pairs", "0"}, 2, "--pairs takes a comma-separated list of pair numbers from 1, not '0'"},
      {{"fix", theme_, "--pairs", "1,1"}, 2, "not '1,1'"},
      {{"fix", theme_, "--pairs", "1,9"}, 2, "--pairs 9: the screens draw 8 pairs"},
      {{"fix", theme_, "--pairs", "1", "--pairs", "2"}, 2, "--pairs is given more than once"},
      {{"fix", theme_, "--change", "D5"}, 2, "--change D5: no pair of the screens is made of that entry"},
      {{"fix", theme_, "--change", "D"},
       2,
       "--change takes a comma-separated list of entries as two hexadecimal digits"},
      {{"fix", theme_, "--change", "D6,D6"}, 2, "not 'D6,D6'"},
      {{"fix", theme_, "--level", "aaa"}, 2, "--level takes AA or AAA, not 'aaa'"},
      {{"fix", theme_, "--partial=yes"}, 2, "option '--partial' takes no value"},
      {{"fix", theme_, "-o", "x"}, 2, "unknown option '-o'"},
      {{"fix", theme_, "--slot", "6"}, 1, "slot 6 is not read from"},
      {{"fix", (dir_ / "missing.dll").string()}, 1, "missing.dll"},
  };
  const Bytes before = ReadFile(theme_);
  for (const Case& c : cases) {
    const CliRun run = Run(c.Args);
    EXPECT_EQ(run.Status, c.Status) << c.ErrPart << "\n" << run.Err;
    EXPECT_EQ(run.Out, "") << c.ErrPart;
    EXPECT_NE(run.Err.find(c.ErrPart), std::string::npos) << run.Err;
  }
  EXPECT_EQ(ReadFile(theme_), before);
  const CliRun help = Run({"fix", "--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_NE(help.Out.find("Exit status: 0 every counted pair passes after the change"), std::string::npos) << help.Out;
}

}  // namespace
}  // namespace swatchcraft::clitest
