// swatchcraft-cli's colours as text: dump --hex and import --from-text, run as a user runs them.

#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

#include "tests/cli/cli_fixtures.h"

namespace swatchcraft::clitest {
namespace {

class CliColourTextTest : public CliFolderTest {
 protected:
  void SetUp() override {
    CliFolderTest::SetUp();
    known_ = Put("known.dll", FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}));
  }

  // Slot s as the file now holds it.
  Palette SlotOf(int slot) const { return testdll::EntriesAt(ReadFile(known_), testdll::PlaceOffset(slot)); }

  std::string known_;
};

std::string HexLine(PaletteEntry entry) {
  char line[16];
  std::snprintf(line, sizeof line, "#%02X%02X%02X\n", entry & 0xFF, (entry >> 8) & 0xFF, (entry >> 16) & 0xFF);
  return line;
}

TEST_F(CliColourTextTest, DumpHexPrintsEachEntryAsALine) {
  std::string slot2;
  for (PaletteEntry entry : TaggedPalette(2)) slot2 += HexLine(entry);
  const CliRun one = Run({"dump", known_, "--slot", "2", "--hex"});
  EXPECT_EQ(one.Status, 0) << one.Err;
  EXPECT_EQ(one.Out, slot2);
  // Without --slot, every slot the reading fills, in order, as dump does.
  const CliRun all = Run({"dump", "--hex", known_});
  EXPECT_EQ(all.Status, 0) << all.Err;
  EXPECT_EQ(all.Out.size(), 4u * 256 * 8);
  EXPECT_EQ(all.Out.substr(256 * 8, 256 * 8), slot2);
}

// What dump --hex writes, import --from-text reads back: the colours move, extra bytes stay.
TEST_F(CliColourTextTest, ImportFromTextTakesTheColoursAndKeepsExtraBytes) {
  const CliRun dump = Run({"dump", known_, "--slot", "2", "--hex"});
  ASSERT_EQ(dump.Status, 0);
  const std::string text = Put("slot2.txt", dump.Out);
  const CliRun import = Run({"import", "--from-text", text, "--slot", "3", known_});
  EXPECT_EQ(import.Status, 0) << import.Err;
  EXPECT_EQ(import.Err, "");  // 256 colours: no warning
  const Palette slot3 = SlotOf(3);
  for (int n = 0; n < PaletteSize; ++n)
    EXPECT_EQ(slot3[static_cast<std::size_t>(n)], (TaggedPalette(2)[static_cast<std::size_t>(n)] & 0xFFFFFF) |
                                                      (TaggedPalette(3)[static_cast<std::size_t>(n)] & 0xFF000000))
        << n;
  EXPECT_EQ(SlotOf(2), TaggedPalette(2));
}

TEST_F(CliColourTextTest, ImportFromTextRows) {
  struct Case {
    const char* Name;
    std::string Text;  // read from a file, or from standard input when viaStdin
    bool ViaStdin;
    bool DryRun;
    int Status;
    std::vector<PaletteEntry> Entries;  // slot 2 from entry 0 afterwards
    const char* ErrPart;
  };
  const Palette tagged = TaggedPalette(2);
  const Case cases[] = {
      {"TwoColoursFromStandardInput",
       "rgb(1, 2, 3)\n#FFF\n",
       true,
       false,
       0,
       {(tagged[0] & 0xFF000000) | 0x030201, (tagged[1] & 0xFF000000) | 0xFFFFFF, tagged[2]},
       "2 colours found; entries 2-255 of slot 2 keep their values"},
      {"TheRecordSetsAllBits",
       "Swatchcraft data:4294967295:5",
       false,
       false,
       0,
       {0xFFFFFFFF, 5, tagged[2]},
       "2 colours"},
      {"DryRunWritesNothing", "#FF0000", false, true, 0, {tagged[0], tagged[1]}, "1 colours"},
      {"NoColourIsRefused",
       "nothing here",
       true,
       false,
       1,
       {tagged[0], tagged[1]},
       "no colour found in \"standard input\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile(known_, FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}));
    const std::string file = Put("colours.txt", c.Text);
    std::vector<std::string> args{"import", "--from-text", c.ViaStdin ? "-" : file, "--slot", "2", known_};
    if (c.DryRun) args.push_back("--dry-run");
    const CliRun run = Run(args, c.ViaStdin ? fs::path(file) : fs::path());
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_NE(run.Err.find(c.ErrPart), std::string::npos) << run.Err;
    const Palette slot2 = SlotOf(2);
    for (std::size_t n = 0; n < c.Entries.size(); ++n) EXPECT_EQ(slot2[n], c.Entries[n]) << n;
  }
}

TEST_F(CliColourTextTest, BadSourcesAndUsage) {
  const Bytes before = ReadFile(known_);
  struct Case {
    std::vector<std::string> Args;
    int Status;
  };
  const std::string folder = dir_.string();
  // A folder or a missing file as the source ends with 1. The rest are usage errors and end with
  // 2: a file too many, --from-text twice or with nothing after its equals sign, no file to import
  // into, and --hex on export.
  const Case cases[] = {
      {{"import", "--from-text", folder, "--slot", "1", known_}, 1},
      {{"import", "--from-text", (dir_ / "missing.txt").string(), "--slot", "1", known_}, 1},
      {{"import", "--from-text", known_, "extra.pal", "--slot", "1", known_}, 2},
      {{"import", "--from-text", known_, "--from-text", known_, "--slot", "1", known_}, 2},
      {{"import", "--from-text=", "--slot", "1", known_}, 2},
      {{"import", "--from-text", known_, "--slot", "1"}, 2},
      {{"export", known_, "--slot", "1", "--hex"}, 2},
  };
  for (const Case& c : cases) {
    const CliRun run = Run(c.Args);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_FALSE(run.Err.empty());
  }
  // Compared once after all the rows, so no refused command may have changed a single byte of the
  // file.
  EXPECT_EQ(ReadFile(known_), before);
}

}  // namespace
}  // namespace swatchcraft::clitest
