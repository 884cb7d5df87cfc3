// swatchcraft-cli as a user runs it: the built program on palette files in a temporary folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <unistd.h>

#include "palette_formats/jasc_pal.h"
#include "version/version.h"
#include "tests/cli/cli_fixtures.h"

namespace swatchcraft::clitest {
namespace {

// Runs the built swatchcraft-cli on small generated files and checks its exit status, both output
// streams and the bytes left on disk. CliTest writes four DLL fixtures into a fresh folder before
// each test; a test adds more with Put, starts the program through Run or RunCli, and compares the
// result with texts and palettes worked out here or by JascPalText. Because the folder is new each
// time, a test may patch a fixture without spoiling it for another. Many offsets, sizes and counts
// are spelled out as numbers, so a change to a fixture's size or base must be carried into the
// expected texts.
constexpr std::int64_t SearchedBase = 1000;
// Neither base is the known offset 280 and neither file has the known size of 21256 bytes, so
// their palettes are read only with --search. From base 100 the four palettes begin at 100, 5220,
// 10340 and 15460.
constexpr std::int64_t GappedBase = 100;

class CliTest : public CliFolderTest {
 protected:
  void SetUp() override {
    CliFolderTest::SetUp();
    known_ = Put("known.dll", FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}));
    // 8000 bytes, palettes at 1000 and 6120: the block after the second would end past the file.
    searched_ = Put("searched.dll", FileWithPalettes(8000, SearchedBase, {1, 2}));
    // Signatures at palettes 1, 2 and 4 but not 3; room for 4 blocks: 4 read, 3 shown.
    gapped_ =
        Put("gapped.dll", FileWithPalettes(GappedBase + 3 * PaletteStride + 1024 + 10, GappedBase, {1, 2, 3, 4}, {3}));
    plain_ = Put("plain.dll", Bytes(3000, 0x3C));
  }

  // Full paths as Put returns them. The program repeats the path it was given, so the tests paste
  // these strings into the expected output unchanged.
  std::string known_, searched_, gapped_, plain_;
};

// One element of the "slots" array of info --json. The tests compare the whole output as text, so
// key order and the lack of spaces count. entries drops below 256 when the file ends inside the
// palette, as with the 4 entries of cut.dll.
std::string SlotJson(int slot, std::int64_t offset, bool signature, bool shown, int entries = 256) {
  std::ostringstream out;
  out << "{\"slot\":" << slot << ",\"offset\":" << offset << ",\"signature\":" << (signature ? "true" : "false")
      << ",\"shown\":" << (shown ? "true" : "false") << ",\"entries\":" << entries << "}";
  return out.str();
}

std::string DumpLine(int slot, int index, PaletteEntry entry) {
  char line[64];
  std::snprintf(line, sizeof line, "slot %d %02X %02X%02X%02X %02X", slot, index, entry & 0xFF, (entry >> 8) & 0xFF,
                (entry >> 16) & 0xFF, entry >> 24);
  return line;
}

Palette WithoutExtraBytes(Palette palette) {
  for (PaletteEntry& entry : palette) entry &= 0xFFFFFF;
  return palette;
}

TEST_F(CliTest, InfoJsonTellsLayoutShownSlotsAndSignatures) {
  Bytes cut(600, 0x3C);  // the only signature begins 16 bytes before the end: 4 entries of slot 1 lie in the file
  std::copy(PaletteSignature.begin(), PaletteSignature.end(), cut.begin() + 584);
  const std::string cutPath = Put("cut.dll", cut);
  const std::string unsignedThird =
      Put("third.dll", FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}, {3}));
  const auto head = [](const std::string& path, std::int64_t size, bool search, const char* layout, const char* reason,
                       const char* base, int shown) {
    std::ostringstream out;
    out << "{\"schema\":1,\"file\":\"" << path << "\",\"size\":" << size
        << ",\"search\":" << (search ? "true" : "false") << ",\"layout\":\"" << layout << "\",\"reason\":" << reason
        << ",\"base\":" << base << ",\"shown\":" << shown << ",\"slots\":[";
    return out.str();
  };
  const std::string knownSlots = SlotJson(1, 280, true, true) + "," + SlotJson(2, 5400, true, true) + "," +
                                 SlotJson(3, 10520, true, true) + "," + SlotJson(4, 15640, true, true);
  const struct {
    std::string path;
    bool search;
    std::string expected;
  } cases[] = {
      {known_, false, head(known_, 21256, false, "known-size", "null", "280", 4) + knownSlots + "]}\n"},
      {known_, true, head(known_, 21256, true, "known-size", "null", "280", 4) + knownSlots + "]}\n"},
      {unsignedThird, false,
       head(unsignedThird, 21256, false, "known-size", "null", "280", 4) + SlotJson(1, 280, true, true) + "," +
           SlotJson(2, 5400, true, true) + "," + SlotJson(3, 10520, false, true) + "," +
           SlotJson(4, 15640, true, true) + "]}\n"},
      {searched_, false, head(searched_, 8000, false, "none", "\"not-searched\"", "null", 0) + "]}\n"},
      {searched_, true,
       head(searched_, 8000, true, "searched", "null", "1000", 2) + SlotJson(1, 1000, true, true) + "," +
           SlotJson(2, 6120, true, true) + "]}\n"},
      {gapped_, true,
       head(gapped_, 16494, true, "searched", "null", "100", 3) + SlotJson(1, 100, true, true) + "," +
           SlotJson(2, 5220, true, true) + "," + SlotJson(3, 10340, false, true) + "," +
           SlotJson(4, 15460, true, false) + "]}\n"},
      {cutPath, true,
       head(cutPath, 600, true, "searched", "null", "584", 1) + SlotJson(1, 584, true, true, 4) + "]}\n"},
      {plain_, false, head(plain_, 3000, false, "none", "\"not-searched\"", "null", 0) + "]}\n"},
      {plain_, true, head(plain_, 3000, true, "none", "\"not-found\"", "null", 0) + "]}\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"info", c.path, "--json"};
    if (c.search) args.push_back("--search");
    const CliRun run = Run(args);
    SCOPED_TRACE(c.path + (c.search ? " --search" : ""));
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, c.expected);
  }
}

TEST_F(CliTest, InfoTextNamesLayoutAndEverySlotRead) {
  const CliRun known = Run({"info", known_});
  EXPECT_EQ(known.Status, 0) << known.Err;
  EXPECT_EQ(known.Out, "file: " + known_ +
                           "\nsize: 21256\nlayout: known size\nbase: 280\nshown: 4\n"
                           "slot 1 offset 280 signature yes shown yes entries 256\n"
                           "slot 2 offset 5400 signature yes shown yes entries 256\n"
                           "slot 3 offset 10520 signature yes shown yes entries 256\n"
                           "slot 4 offset 15640 signature yes shown yes entries 256\n");

  const CliRun notSearched = Run({"info", searched_});
  EXPECT_EQ(notSearched.Status, 0);
  EXPECT_NE(notSearched.Out.find("layout: none\nreason: size is not 21256 bytes and the file was not searched"),
            std::string::npos)
      << notSearched.Out;
  EXPECT_NE(notSearched.Out.find("shown: 0\n"), std::string::npos);
  EXPECT_EQ(notSearched.Out.find("slot "), std::string::npos);

  const CliRun gapped = Run({"info", "--search", gapped_});
  EXPECT_NE(gapped.Out.find("layout: searched\nbase: 100\nshown: 3\n"), std::string::npos) << gapped.Out;
  EXPECT_NE(gapped.Out.find("slot 3 offset 10340 signature no shown yes"), std::string::npos);
  EXPECT_NE(gapped.Out.find("slot 4 offset 15460 signature yes shown no"), std::string::npos);

  const CliRun notFound = Run({"info", plain_, "--search"});
  EXPECT_NE(notFound.Out.find("layout: none\nreason: no palette signature found\n"), std::string::npos) << notFound.Out;
}

TEST_F(CliTest, ExportWritesTheWindowsPaletteText) {
  // Without -o the palette text alone goes to standard output. Standard error must stay empty, so
  // a script can take the stream as the file.
  const CliRun toStdout = Run({"export", known_, "--slot", "2"});
  EXPECT_EQ(toStdout.Status, 0) << toStdout.Err;
  EXPECT_EQ(toStdout.Out, JascPalText(TaggedPalette(2)));
  EXPECT_EQ(toStdout.Err, "");

  // -o replaces an existing file and keeps its permissions.
  const std::string out = Put("out.pal", std::string("old"));
  // Mode 0640 differs from the 0644 a new file commonly gets, so an output made by replacing the
  // file with a fresh one would show up in the check below.
  fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Also covers the --slot=2 spelling. Palette 2 of this file has its 1024 bytes (6120 to 7143)
  // but not the 4096 after them: enough for export, while import refuses the same slot.
  const CliRun toFile = Run({"export", searched_, "--search", "--slot=2", "-o", out});
  EXPECT_EQ(toFile.Status, 0) << toFile.Err;
  EXPECT_EQ(toFile.Out, "");
  EXPECT_EQ(ReadText(out), JascPalText(TaggedPalette(2)));
  EXPECT_EQ(fs::status(out).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // Read by the counting read but not shown: exported, with a warning.
  const CliRun hidden = Run({"export", gapped_, "--search", "--slot", "4"});
  EXPECT_EQ(hidden.Status, 0) << hidden.Err;
  EXPECT_EQ(hidden.Out, JascPalText(TaggedPalette(4)));
  EXPECT_NE(hidden.Err.find("would not show it"), std::string::npos) << hidden.Err;

  // Slot 1 cut by the end of the file: entries past the end stay black as in a fresh window.
  Bytes cut(600, 0x3C);
  // 600 - 584 leaves 16 bytes, or 4 entries: the two of the signature and two of filler.
  std::copy(PaletteSignature.begin(), PaletteSignature.end(), cut.begin() + 584);
  // Zeroed, so entry 0 of the signature and entries 4-255, which the file does not reach, are
  // already right. Entries 2 and 3 are four filler bytes each.
  Palette expected{};
  expected[1] = 0x00CCFFFF;
  expected[2] = expected[3] = 0x3C3C3C3C;
  const CliRun partial = Run({"export", Put("cut.dll", cut), "--search", "--slot", "1"});
  EXPECT_EQ(partial.Status, 0) << partial.Err;
  EXPECT_EQ(partial.Out, JascPalText(expected));
}

// Slot numbers 1-9 are good usage, so a slot the file does not fill is a failed operation with
// status 1. Numbers outside that range, such as 0 and 10, are usage errors with status 2, tested
// in BadUsageExitsTwoWithUsage.
TEST_F(CliTest, ExportRefusesSlotsTheReadingDoesNotFill) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"export", known_, "--slot", "5"}, "slot 5 is not read from \"" + known_ + "\": the reading fills slots 1-4"},
      {{"export", searched_, "--slot", "3", "--search"}, "slot 3 is not read"},
      {{"export", searched_, "--slot", "1"}, "the size is 8000 bytes, not 21256"},
      {{"export", plain_, "--slot", "1", "--search"}, "Not found!"},
      {{"dump", plain_, "--search"}, "Not found!"},
      {{"dump", known_, "--slot", "9"}, "slot 9 is not read"},
  };
  for (const auto& c : cases) {
    const CliRun run = Run(c.args);
    // Reads args[2], so each case needs at least three arguments.
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    EXPECT_EQ(run.Status, 1);
    // A refusal must leave standard output empty, or a redirected export would hold part of a
    // palette.
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find(c.message), std::string::npos) << run.Err;
  }
}

TEST_F(CliTest, DumpListsEveryEntryWithItsExtraByte) {
  const CliRun one = Run({"dump", known_, "--slot", "2"});
  ASSERT_EQ(one.Status, 0) << one.Err;
  std::string expected;
  const Palette two = TaggedPalette(2);
  // Index and colour both come from n, so a skipped, doubled or swapped entry breaks the
  // comparison.
  for (int n = 0; n < PaletteSize; ++n) expected += DumpLine(2, n, two[static_cast<std::size_t>(n)]) + "\n";
  EXPECT_EQ(one.Out, expected);
  // Written by hand, so that a byte order mistaken in DumpLine and in the program alike would
  // still be caught.
  EXPECT_NE(one.Out.find("slot 2 0A 0AF502 02\n"), std::string::npos);

  const CliRun all = Run({"dump", searched_, "--search"});
  ASSERT_EQ(all.Status, 0) << all.Err;
  // Without --slot dump lists each slot read: 2 slots of 256 lines make 512.
  EXPECT_EQ(std::count(all.Out.begin(), all.Out.end(), '\n'), 2 * PaletteSize);
  // rfind with position 0 matches only at the start of the text, so this line must come first.
  EXPECT_EQ(all.Out.rfind("slot 1 00 000000 00\n", 0), 0u);
  EXPECT_NE(all.Out.find("\nslot 2 FF FF0002 02\n"), std::string::npos);
}

TEST_F(CliTest, ImportThenExportGivesThePaletteBack) {
  // No signature, so entries 0 and 1 differ from the old ones as well. The extra byte 0x77 is
  // there to be lost: the text does not carry it.
  Palette colours = TaggedPalette(0x77, false);
  const std::string pal = Put("colours.pal", JascPalText(colours));
  // Taken before the import, as known_ is patched in place.
  const Bytes before = ReadFile(known_);

  const CliRun import = Run({"import", pal, "--slot", "3", known_});
  ASSERT_EQ(import.Status, 0) << import.Err;
  // 10520 + 1024 - 1 = 11543; the range names its last byte. All 256 entries differ, since even
  // the ones replacing the signature get new colours.
  EXPECT_NE(import.Out.find("write slot 3 at offset 10520-11543: 256 entries differ\n"), std::string::npos)
      << import.Out;
  EXPECT_NE(import.Out.find("wrote " + known_ + "\n"), std::string::npos);
  // Losing the signature is a warning, not a refusal: the status above is still 0.
  EXPECT_NE(import.Err.find("no longer the palette signature"), std::string::npos) << import.Err;

  // Only palette 3 changed, its extra bytes 0 as the .pal reader makes them.
  Bytes expected = before;
  PutPalette(expected, 10520, WithoutExtraBytes(colours));
  // The whole file is compared, so a stray write outside bytes 10520-11543 fails as well.
  EXPECT_EQ(ReadFile(known_), expected);
  const CliRun exported = Run({"export", known_, "--slot", "3"});
  EXPECT_EQ(exported.Out, JascPalText(colours));

  // A short text file of another extension fills only its entries, with warnings.
  const std::string shortText = Put("ten.txt", std::string("JASC-PAL\r\n0100\r\n256\r\n1 2 3\n4 5 6\n"));
  // Palette 2 of this searched file is followed by its 4096 bytes, so the patcher reaches it.
  const std::int64_t roomySize = SearchedBase + 2 * PaletteStride;
  // 1000 + 2 * 5120 = 11240 bytes, and palette 2 begins at 6120: 6120 + 1024 + 4096 = 11240, so
  // the file ends exactly where the required bytes do. One byte less would bring the refusal that
  // searched.dll gets.
  const std::string roomy = Put("roomy.dll", FileWithPalettes(roomySize, SearchedBase, {1, 2}));
  const CliRun partial = Run({"import", "--search", shortText, "--slot", "2", roomy});
  ASSERT_EQ(partial.Status, 0) << partial.Err;
  EXPECT_NE(partial.Err.find("does not end in \".pal\""), std::string::npos) << partial.Err;
  EXPECT_NE(partial.Err.find("has 2 colour lines"), std::string::npos) << partial.Err;
  Bytes roomyExpected = FileWithPalettes(roomySize, SearchedBase, {1, 2});
  // Entries 2-255 keep their old colours and their extra byte 02. The line "1 2 3" becomes
  // 0x030201, red in the lowest byte.
  Palette two = TaggedPalette(2);
  two[0] = 0x030201;
  two[1] = 0x060504;
  PutPalette(roomyExpected, SearchedBase + PaletteStride, two);
  EXPECT_EQ(ReadFile(roomy), roomyExpected);
}

TEST_F(CliTest, ImportRefusesSlotsThePatcherWouldNotWrite) {
  const std::string pal = Put("colours.pal", JascPalText(TaggedPalette(0x77, false)));
  const std::string unsignedThird =
      Put("third.dll", FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}, {3}));
  const std::string empty = Put("empty.dll", Bytes{});
  const struct {
    std::string target;
    std::string slot;
    bool search;
    std::string message;
  } cases[] = {
      {known_, "5", false, "slot 5 is not shown after reading \"" + known_ + "\" (slots 1-4 are)"},
      {gapped_, "4", true, "slot 4 is not shown"},            // read, but not shown
      {unsignedThird, "3", false, "would not write slot 3"},  // shown, but the patch stops before it
      {searched_, "2", true, "would not write slot 2"},       // shown, but not followed by 4096 bytes
      {searched_, "1", false, "the size is 8000 bytes"},      // the window's No
      {plain_, "1", true, "Not found!"},
      {empty, "1", true, "Not found!"},
  };
  for (const auto& c : cases) {
    const Bytes before = ReadFile(c.target);
    std::vector<std::string> args{"import", pal, "--slot", c.slot, c.target};
    if (c.search) args.push_back("--search");
    const CliRun run = Run(args);
    SCOPED_TRACE(c.target + " slot " + c.slot);
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find(c.message), std::string::npos) << run.Err;
    EXPECT_EQ(ReadFile(c.target), before);
  }
}

// Three traces of a write are looked for: changed bytes, a moved modification time and a new file
// in the folder. The time catches a rewrite with equal bytes, the listing a leftover temporary
// file.
TEST_F(CliTest, DryRunReportsTheChangesAndWritesNothing) {
  const std::string pal = Put("colours.pal", JascPalText(TaggedPalette(0x77, false)));
  Bytes cut(600, 0x3C);
  std::copy(PaletteSignature.begin(), PaletteSignature.end(), cut.begin() + 584);
  const std::string cutPath = Put("cut.dll", cut);
  // Sorted because directory_iterator gives no fixed order. RunCli removes its own two capture
  // files before it returns, so they are in neither listing.
  const auto listing = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };

  // One target of the known size and one that a real import would make longer.
  for (const std::string& target : {known_, cutPath}) {
    // A time far in the past, so even a write within the same second as the setup would show.
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};  // a write would move the mtime
    ASSERT_EQ(utimensat(AT_FDCWD, target.c_str(), times, 0), 0);
    const Bytes before = ReadFile(target);
    const auto files = listing();
    const CliRun run = Run({"import", pal, "--slot", "1", target, "--dry-run", "--search"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadFile(target), before);
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(listing(), files);
    EXPECT_NE(run.Out.find("dry run: " + target + " not written\n"), std::string::npos) << run.Out;
  }

  // Entry 0 of the new palette is red 00, green FF, blue 77. Old entry 1 is 0x00CCFFFF, printed as
  // FFFFCC. The new extra byte is 00 because the palette came through JASC-PAL text.
  const CliRun known = Run({"import", pal, "--slot", "1", known_, "--dry-run"});
  EXPECT_NE(known.Out.find("write slot 1 at offset 280-1303: 256 entries differ\n"
                           "  slot 1 00 00FF77 00 was 000000 00\n"
                           "  slot 1 01 01FE77 00 was FFFFCC 00\n"),
            std::string::npos)
      << known.Out;
  EXPECT_EQ(known.Err, "");  // palette 1 of a known-size file needs no signature
  // Slots 2-4 are written back as they were read.
  EXPECT_NE(known.Out.find("write slot 4 at offset 15640-16663: 0 entries differ\nsize: 21256\n"), std::string::npos);

  // The palette begins at 584 and needs 1024 bytes, so the file would grow to 1608. Entry 4 would
  // start at 584 + 16 = 600, the first byte past the end, so it has no old value to print.
  const CliRun grows = Run({"import", pal, "--slot", "1", cutPath, "--dry-run", "--search"});
  EXPECT_NE(grows.Out.find("  slot 1 04 04FB77 00 was past the end of the file\n"), std::string::npos) << grows.Out;
  EXPECT_NE(grows.Out.find("size: 600 -> 1608\n"), std::string::npos);
}

TEST_F(CliTest, BadUsageExitsTwoWithUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate", known_},
      {"info"},
      {"export", known_, searched_, "--slot", "1"},  // many files: only info, dump, check, fix, report
      {"info", known_, searched_, "--jobs", "0"},
      {"check", known_, "--jobs", "2", "--jobs", "3"},
      {"dump", "--from-image", "x.png", "-r"},
      {"info", known_, "--slot", "1"},
      {"info", known_, "--json=yes"},
      {"export", known_},
      {"export", known_, "--slot", "0"},
      {"export", known_, "--slot", "10"},
      {"export", known_, "--slot"},
      {"import", "a.pal", "--slot", "1"},
      {"dump", known_, "--dry-run"},
      {"help", "frobnicate"},
      {"export", known_, "--slot", "1", "--slot", "2"},  // a repeat would silently win
      {"export", known_, "--slot", "1", "-o", "a.pal", "--output=b.pal"},
  };
  for (const auto& args : cases) {
    const CliRun run = Run(args);
    SCOPED_TRACE(args.empty() ? "(no arguments)" : args[0] + " ..." + args.back());
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("Usage: swatchcraft-cli"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, "");
  }
}

TEST_F(CliTest, FailedFileOperationsNameTheFileAndTheReason) {
  const std::string missing = (dir_ / "missing.dll").string();
  const std::string pal = Put("colours.pal", JascPalText(TaggedPalette(0x77, false)));
  const std::string big = (dir_ / "big.dll").string();
  {
    std::FILE* file = std::fopen(big.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(ftruncate(fileno(file), std::int64_t{1} << 31), 0);  // sparse: takes no room
    std::fclose(file);
  }
  const std::string outInMissingFolder = (dir_ / "nofolder" / "out.pal").string();
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"info", missing}, "cannot open file \"" + missing + "\": No such file or directory"},
      {{"info", dir_.string()}, "\"" + dir_.string() + "\" is a folder; -r works on the files in it"},
      {{"dump", known_ + "/x.dll"}, "\"" + known_ + "/x.dll\": Not a directory"},
      {{"info", big}, "\"" + big + "\": the file is 2 GiB or larger"},
      {{"export", missing, "--slot", "1"}, "\"" + missing + "\": No such file or directory"},
      {{"export", known_, "--slot", "1", "-o", outInMissingFolder},
       "cannot write file \"" + outInMissingFolder + "\": No such file or directory"},
      {{"export", known_, "--slot", "1", "-o", dir_.string()},
       "cannot write file \"" + dir_.string() + "\": Is a directory"},
      {{"import", (dir_ / "missing.pal").string(), "--slot", "1", known_}, "missing.pal\": No such file"},
      {{"import", pal, "--slot", "1", missing}, "\"" + missing + "\": No such file or directory"},
  };
  const Bytes knownBefore = ReadFile(known_);
  for (const auto& c : cases) {
    const CliRun run = Run(c.args);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find(c.message), std::string::npos) << run.Err;
  }
  EXPECT_FALSE(fs::exists(missing));  // a missing target is not created
  EXPECT_EQ(ReadFile(known_), knownBefore);
}

// The two runs fail at different ends: the first reads everything and is stopped when it opens the
// target for writing, the second cannot read its palette and must not touch known.dll.
TEST_F(CliTest, FilesTheUserMayNotReadOrWriteAreLeftAlone) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root: file permissions do not stop root";
  const std::string pal = Put("colours.pal", JascPalText(TaggedPalette(0x77, false)));
  const std::string locked = Put("locked.dll", FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}));
  const std::string hidden = Put("hidden.pal", JascPalText(TaggedPalette(0x55, false)));
  // Readable but not writable, so the import gets as far as the write.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(hidden, fs::perms::none);
  const Bytes before = ReadFile(locked);
  const CliRun write = Run({"import", pal, "--slot", "1", locked});
  EXPECT_EQ(write.Status, 1);
  EXPECT_NE(write.Err.find("cannot write file \"" + locked + "\": Permission denied"), std::string::npos) << write.Err;
  EXPECT_EQ(ReadFile(locked), before);
  const CliRun read = Run({"import", hidden, "--slot", "1", known_});
  EXPECT_EQ(read.Status, 1);
  EXPECT_NE(read.Err.find("\"" + hidden + "\": Permission denied"), std::string::npos) << read.Err;
  fs::permissions(hidden, fs::perms::owner_all);
}

TEST_F(CliTest, JsonStaysValidForAnyFileName) {
  const Bytes dll = FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4});
  const std::string latin1 = Put("caf\xe9.dll", dll);    // not UTF-8: the stray byte is escaped
  const std::string utf8 = Put("caf\xc3\xa9.dll", dll);  // UTF-8 stays as it is
  const CliRun stray = Run({"info", latin1, "--json"});
  EXPECT_EQ(stray.Status, 0);
  EXPECT_NE(stray.Out.find("caf\\uDCE9.dll\""), std::string::npos) << stray.Out;
  for (const char c : stray.Out) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
  const CliRun kept = Run({"info", utf8, "--json"});
  EXPECT_NE(kept.Out.find("caf\xc3\xa9.dll\""), std::string::npos) << kept.Out;
}

// Writing to /dev/full fails with "No space left on device". Output may be buffered and fail only
// when flushed, so the program has to check the flush too before it reports success.
TEST_F(CliTest, AFullStandardOutputSaysWhy) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  // Help and version texts too: a script must not take a lost text for one printed.
  const std::vector<std::vector<std::string>> commands = {
      {"export", known_, "--slot", "1"}, {"--help"}, {"--version"}, {"help"}, {"help", "dump"}, {"dump", "--help"}};
  for (const auto& args : commands) {
    // Given a path for standard output, RunCli neither reads it back nor removes it, so Out stays
    // empty and the device is left in place.
    const CliRun run = RunCli(dir_, args, "/dev/full");
    EXPECT_EQ(run.Status, 1) << args[0];
    EXPECT_NE(run.Err.find("cannot write to standard output: No space left on device"), std::string::npos) << run.Err;
  }
}

// The patch decides the exit status: a report lost after the write is a warning with its own
// status, never "failed" for a file that changed.
TEST_F(CliTest, AReportLostAfterTheWriteIsAWarning) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  const std::string pal = Put("colours.pal", JascPalText(TaggedPalette(0x77, false)));
  const Bytes before = ReadFile(known_);
  const CliRun run = RunCli(dir_, {"import", pal, "--slot", "1", known_}, "/dev/full");
  EXPECT_EQ(run.Status, 3);
  EXPECT_NE(run.Err.find("warning: \"" + known_ +
                         "\" was written, but the report could not be printed: No space left on device"),
            std::string::npos)
      << run.Err;
  EXPECT_NE(ReadFile(known_), before);
  // A dry run writes nothing: its report is all it does, and losing it fails.
  EXPECT_EQ(RunCli(dir_, {"import", pal, "--slot", "1", known_, "--dry-run"}, "/dev/full").Status, 1);
}

// A device is refused by its kind before anything is read from it.
TEST_F(CliTest, DevicesAreRefusedUnread) {
  for (const char* device : {"/dev/zero", "/dev/urandom"}) {
    if (!fs::exists(device)) continue;
    // Also as the text of import --from-text, which reads a file its own way.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"info", device}, {"import", "--from-text", device, "--slot", "1", known_}}) {
      const CliRun run = Run(args);
      EXPECT_EQ(run.Status, 1);
      EXPECT_NE(run.Err.find("cannot open file \"" + std::string(device) +
                             "\": it is not a regular file but a character device"),
                std::string::npos)
          << run.Err;
    }
  }
}

// -o onto a link writes the file the link names, also one still to be made; the link stays.
TEST_F(CliTest, OutputThroughALinkKeepsTheLink) {
  const fs::path link = dir_ / "link.pal", named = dir_ / "named.pal";
  // named.pal does not exist yet, so the link dangles when the export starts.
  fs::create_symlink(named, link);
  const CliRun run = Run({"export", known_, "--slot", "1", "-o", link.string()});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadText(named), JascPalText(TaggedPalette(1)));
  // Two links that name each other: following them can never reach a file, and the system reports
  // that as an error.
  fs::create_symlink(dir_ / "loop-b", dir_ / "loop-a");
  fs::create_symlink(dir_ / "loop-a", dir_ / "loop-b");
  const CliRun loop = Run({"export", known_, "--slot", "1", "-o", (dir_ / "loop-a").string()});
  EXPECT_EQ(loop.Status, 1);
  EXPECT_NE(loop.Err.find("loop-a\": Too many levels of symbolic links"), std::string::npos) << loop.Err;
  // The failed export must not have replaced the link with a regular file.
  EXPECT_TRUE(fs::is_symlink(dir_ / "loop-a"));
}

// Help that was asked for is a success: it goes to standard output with status 0, while the usage
// shown after a mistake goes to standard error with status 2. The import and export cases lack
// required arguments, so --help has to win over the usage check.
TEST_F(CliTest, HelpAndVersion) {
  const struct {
    std::vector<std::string> args;
    std::string text;
  } cases[] = {
      {{"--help"}, "Commands:\n"},
      {{"help"}, "Exit status: 0 success, 1 failed operation, 2 bad usage."},
      {{"help", "import"}, "Usage: swatchcraft-cli import FILE.pal --slot N TARGET.dll"},
      {{"import", "--help"}, "--dry-run prints the same and writes nothing."},
      {{"info", "-h"}, "  schema   1\n"},
      {{"export", known_, "--help"}, "Usage: swatchcraft-cli export"},
      {{"--version"}, std::string("swatchcraft-cli ") + SWATCHCRAFT_VERSION + "\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = Run(c.args);
    SCOPED_TRACE(c.args[0]);
    EXPECT_EQ(run.Status, 0);
    EXPECT_NE(run.Out.find(c.text), std::string::npos) << run.Out;
    EXPECT_EQ(run.Err, "");
  }
}

}  // namespace
}  // namespace swatchcraft::clitest
