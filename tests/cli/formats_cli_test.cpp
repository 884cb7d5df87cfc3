// swatchcraft-cli with palette files of every format: export in each (the same bytes as the
// core writes for the window), import of each into a palette DLL, info on palette files, and
// what it refuses.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "comments/comments.h"
#include "palette_formats/palette_file.h"
#include "tests/cli/cli_fixtures.h"
#include "tests/support/no_colour_files.h"

#include <sys/stat.h>

namespace swatchcraft::clitest {
namespace {

// Runs swatchcraft-cli over each format PaletteFormats lists, so a format added there is tested
// without a new case. Export is compared byte for byte with WritePaletteFile; import is checked by
// patching a DLL and reading the slot back with dump. The other tests cover warnings, refusals,
// info on palette files, output to a terminal and bad options. Each test gets a fresh folder with
// its own known.dll, so an import in one cannot disturb the next.
class FormatsCliTest : public CliFolderTest {
 protected:
  void SetUp() override {
    CliFolderTest::SetUp();
    known_ = Put("known.dll", FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}));
  }

  std::string known_;
};

// Colours unlike every tagged palette's.
PaletteEntry RgbEntryOf(int i) {
  const auto n = static_cast<std::uint32_t>(i);
  return RgbEntry(n, (n * 3) & 0xFFu, 255 - n);
}

TEST_F(FormatsCliTest, ExportWritesEveryFormatAsTheWindowDoes) {
  const std::string ini = Put("swatchcraft.ini", std::string("[Comments]\n00=ink\n0A=sea foam\n"));
  // The same text as in the ini file above; the two must be kept alike, or the formats that store
  // names will differ.
  PaletteNames names = LoadComments("[Comments]\n00=ink\n0A=sea foam\n");
  for (const FormatInfo& info : PaletteFormats()) {
    SCOPED_TRACE(info.Key);
    // By the output's extension (RIFF shares ".pal" with JASC-PAL and is asked for by --format).
    const std::string out = (dir_ / ("sea" + std::string(info.Extension()))).string();
    std::vector<std::string> args{"export", known_, "--slot", "2", "--comments", ini, "-o", out};
    // Without --format the name sea.pal would give JASC-PAL text.
    if (info.Format == PaletteFormat::Riff) args.insert(args.end(), {"--format", "riff"});
    const CliRun run = Run(args);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    // The palette's name "sea" is the output file's name without its extension.
    EXPECT_EQ(ReadFile(out), WritePaletteFile(info.Format, TaggedPalette(2), names, "sea"));
    // To standard output (a file here, not a terminal): named after the DLL, entries "Index XX".
    const CliRun piped = Run({"export", known_, "--slot", "3", "--format", std::string(info.Key)});
    ASSERT_EQ(piped.Status, 0) << piped.Err;
    const Bytes expected = WritePaletteFile(info.Format, TaggedPalette(3), PaletteNames{}, "known");
    // Built from iterators, since binary formats hold zero bytes that would end a C string.
    EXPECT_EQ(piped.Out, std::string(expected.begin(), expected.end()));
  }
  // An extension no format has: JASC-PAL, as before.
  const CliRun other = Run({"export", known_, "--slot", "1", "-o", (dir_ / "slot.bak").string()});
  ASSERT_EQ(other.Status, 0) << other.Err;
  EXPECT_EQ(ReadFile(dir_ / "slot.bak"), WritePaletteFile(PaletteFormat::JascPal, TaggedPalette(1), {}, ""));
}

TEST_F(FormatsCliTest, ImportReadsEveryFormatIntoTheSlot) {
  Palette colours;
  for (int i = 0; i < PaletteSize; ++i) colours[static_cast<std::size_t>(i)] = RgbEntryOf(i);
  for (const FormatInfo& info : PaletteFormats()) {
    SCOPED_TRACE(info.Key);
    const std::string target = Put("target.dll", FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}));
    const std::string file =
        Put("colours" + std::string(info.Extension()), WritePaletteFile(info.Format, colours, {}, "c"));
    const CliRun run = Run({"import", file, "--slot", "2", target});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Colours from the file; the new readers keep each entry's extra byte, JASC-PAL stores 0.
    Palette expected = TaggedPalette(2);
    for (std::size_t i = 0; i < expected.size(); ++i)
      expected[i] = colours[i] | (info.Format == PaletteFormat::JascPal ? 0 : expected[i] & 0xFF000000u);
    const CliRun dump = Run({"dump", target, "--slot", "2"});
    std::string lines;
    for (int n = 0; n < PaletteSize; ++n) {
      char line[64];
      const PaletteEntry e = expected[static_cast<std::size_t>(n)];
      std::snprintf(line, sizeof line, "slot 2 %02X %02X%02X%02X %02X\n", n, e & 0xFF, (e >> 8) & 0xFF,
                    (e >> 16) & 0xFF, e >> 24);
      lines += line;
    }
    EXPECT_EQ(dump.Out, lines);
  }
}

TEST_F(FormatsCliTest, ImportWarnsAndRefusesAsItShould) {
  const Bytes before = ReadFile(known_);
  // A GIMP palette named .pal: read by its content, with a note; 3 colours, the rest kept.
  const std::string gimp = Put("three.pal", std::string("GIMP Palette\n1 2 3\n4 5 6\n7 8 9\n"));
  const CliRun three = Run({"import", gimp, "--slot", "2", known_, "--dry-run"});
  ASSERT_EQ(three.Status, 0) << three.Err;
  EXPECT_NE(three.Err.find("\"" + gimp + "\" does not end in \".gpl\"; read as a GIMP palette by its content"),
            std::string::npos)
      << three.Err;
  EXPECT_NE(three.Err.find("has 3 colours; entries 3-255 of slot 2 keep their values"), std::string::npos) << three.Err;
  EXPECT_NE(three.Out.find("write slot 2 at offset 5400-6423: 3 entries differ"), std::string::npos) << three.Out;
  // A format whose name begins with a vowel takes "an".
  PaletteNames none;
  const std::string ase = Put("swatches.pal", WritePaletteFile(PaletteFormat::Ase, Palette{}, none, "swatches"));
  const CliRun swatches = Run({"import", ase, "--slot", "1", known_, "--dry-run"});
  ASSERT_EQ(swatches.Status, 0) << swatches.Err;
  EXPECT_NE(swatches.Err.find("does not end in \".ase\"; read as an Adobe Swatch Exchange file by its content"),
            std::string::npos)
      << swatches.Err;

  std::string many;
  for (int i = 0; i < 300; ++i) many += "#0000" + std::string(i % 2 ? "ff" : "00") + "\n";
  const CliRun long_ = Run({"import", Put("many.hex", many), "--slot", "1", known_, "--dry-run"});
  ASSERT_EQ(long_.Status, 0) << long_.Err;
  EXPECT_NE(long_.Err.find("holds 300 colours; the first 256 were read"), std::string::npos) << long_.Err;

  // No reader takes it: one message naming the file and the formats tried; nothing written.
  const std::string junk = Put("junk.gpl", std::string("not a palette\n"));
  const CliRun refused = Run({"import", junk, "--slot", "1", known_});
  EXPECT_EQ(refused.Status, 1);
  EXPECT_EQ(refused.Out, "");
  EXPECT_NE(refused.Err.find("Cannot read \"" + junk +
                             "\": its content is none of the palette formats read here (JASC-PAL file,"),
            std::string::npos)
      << refused.Err;
  EXPECT_NE(refused.Err.find("read as a GIMP palette by its extension, the first line is not \"GIMP Palette\""),
            std::string::npos);
  const CliRun broken =
      Run({"import", Put("cut.ase", Bytes{'A', 'S', 'E', 'F', 0, 1, 0, 0, 0, 0, 0, 9}), "--slot", "1", known_});
  EXPECT_EQ(broken.Status, 1);
  EXPECT_NE(broken.Err.find("as an Adobe Swatch Exchange file: it announces 9 blocks"), std::string::npos)
      << broken.Err;
  EXPECT_EQ(ReadFile(known_), before);
}

struct stat StatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return info;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_ino == b.st_ino && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// No colour, no palette: import and info refuse each format's file without colours with the
// window's message, and the target is not touched.
TEST_F(FormatsCliTest, FilesWithoutColoursAreRefused) {
  const Bytes before = ReadFile(known_);
  const struct stat was = StatOf(known_);
  for (const auto& file : testfiles::NoColourFiles()) {
    SCOPED_TRACE(file.What);
    const std::string path = Put(file.Name, file.Bytes);
    const std::string message = "swatchcraft-cli: " + testfiles::NoColourMessage(path, file) + "\n";
    const CliRun import = Run({"import", path, "--slot", "1", known_});
    EXPECT_EQ(import.Status, 1);
    EXPECT_EQ(import.Out, "");
    EXPECT_EQ(import.Err, message);
    const CliRun info = Run({"info", path});
    EXPECT_EQ(info.Status, 1);
    EXPECT_EQ(info.Out, "");
    EXPECT_EQ(info.Err, message);
  }
  EXPECT_EQ(ReadFile(known_), before);
  EXPECT_TRUE(SameFile(StatOf(known_), was));
}

// An import whose slot already holds exactly what it would write leaves the file as it is: the
// same inode (a hard link keeps sharing it) and the same times. A real change still writes.
TEST_F(FormatsCliTest, AnImportThatChangesNoByteWritesNothing) {
  const std::string link = (dir_ / "link.dll").string();
  ASSERT_EQ(::link(known_.c_str(), link.c_str()), 0);
  const CliRun exported = Run({"export", known_, "--slot", "2", "-o", (dir_ / "two.gpl").string()});
  ASSERT_EQ(exported.Status, 0) << exported.Err;
  const CliRun dumped = Run({"dump", known_, "--slot", "3", "--hex"});
  const std::string text = Put("three.txt", dumped.Out);
  const Bytes before = ReadFile(known_);
  const struct stat was = StatOf(known_);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"import", (dir_ / "two.gpl").string(), "--slot", "2", known_},
        std::vector<std::string>{"import", "--from-text", text, "--slot", "3", known_}}) {
    SCOPED_TRACE(args[1]);
    const CliRun run = Run(args);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find(": 0 entries differ\n"), std::string::npos) << run.Out;
    EXPECT_TRUE(run.Out.ends_with("unchanged: " + known_ + " already holds these bytes; not written\n")) << run.Out;
    EXPECT_EQ(ReadFile(known_), before);
    EXPECT_TRUE(SameFile(StatOf(known_), was));
  }
  const CliRun changed = Run({"import", (dir_ / "two.gpl").string(), "--slot", "1", known_});
  EXPECT_EQ(changed.Status, 0) << changed.Err;
  EXPECT_TRUE(changed.Out.ends_with("wrote " + known_ + "\n")) << changed.Out;
  EXPECT_NE(StatOf(known_).st_ino, was.st_ino);
  EXPECT_EQ(ReadFile(link), before);
}

TEST_F(FormatsCliTest, InfoTellsFormatAndColours) {
  const std::string hex = Put("many.txt", [] {
    std::string t;
    for (int i = 0; i < 300; ++i) t += "#00" + std::string(1, "0123456789abcdef"[i % 16]) + "000\n";
    return t;
  }());
  const std::string gimp = Put("g.gpl", std::string("GIMP Palette\n1 2 3\n"));
  const CliRun text = Run({"info", hex});
  EXPECT_EQ(text.Status, 0) << text.Err;
  EXPECT_EQ(text.Out, "file: " + hex + "\nsize: " + std::to_string(300 * 8) +
                          "\nformat: hex (hex list)\ncolours: 300\nread: 256\n");
  const CliRun json = Run({"info", gimp, "--json"});
  EXPECT_EQ(json.Out,
            "{\"schema\":1,\"file\":\"" + gimp +
                "\",\"size\":19,\"format\":\"gpl\",\"colours\":1,\"colours_exact\":true,\"read\":1,\"skipped\":0}\n");
  // A palette DLL named otherwise, which no palette reader takes, is reported as before.
  const std::string bak = Put("theme.bak", ReadFile(known_));
  const CliRun dll = Run({"info", bak});
  EXPECT_EQ(dll.Status, 0);
  EXPECT_NE(dll.Out.find("layout: known size\n"), std::string::npos) << dll.Out;
  EXPECT_NE(dll.Err.find("does not end in \".dll\""), std::string::npos);
}

TEST_F(FormatsCliTest, BinaryFormatsNeverGoToATerminal) {
  // A pseudo-terminal stands in for a real one; O_NOCTTY keeps it from becoming the test's
  // controlling terminal.
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) GTEST_SKIP() << "no pseudo-terminal here";
  // Copied at once, since ptsname returns a buffer that a later call may overwrite.
  const std::string terminal = ptsname(master);
  const CliRun png = RunCli(dir_, {"export", known_, "--slot", "1", "--format", "png"}, terminal);
  EXPECT_EQ(png.Status, 1);
  EXPECT_NE(png.Err.find("will not write PNG image bytes to a terminal"), std::string::npos) << png.Err;
  // "-o -" names standard output, and text formats may go to a terminal. Nothing reads the master
  // side, so the output must stay small enough for the terminal's buffer, or RunCli would wait for
  // ever.
  const CliRun hex = RunCli(dir_, {"export", known_, "--slot", "1", "--format", "hex", "-o", "-"}, terminal);
  EXPECT_EQ(hex.Status, 0) << hex.Err;
  // Closed after both runs, because writes to the terminal fail once its master side is gone.
  close(master);
}

// The format words of the help texts and the --format error are the table's.
TEST_F(FormatsCliTest, HelpAndErrorsNameEveryFormat) {
  const CliRun program = Run({"--help"});
  EXPECT_NE(program.Out.find("\n  --format F     jasc, gpl, riff, act, ase, aco, paintnet, hex or png\n"),
            std::string::npos)
      << program.Out;
  const CliRun help = Run({"help", "export"});
  for (
      const char* text : {
          "Usage: swatchcraft-cli export FILE.dll --slot N [--search] [--comments INI] [-o OUT.pal]\n"
          "                              [--format jasc|gpl|riff|act|ase|aco|paintnet|hex|png]\n",
          "--format F (jasc, gpl, riff, act, ase, aco, paintnet, hex, png), else the one the output's\n"
          "extension names (.pal JASC-PAL, .psppalette, .gpl, .act, .ase, .aco, .txt Paint.NET, .hex,\n"
          ".png), else JASC-PAL: ",
          "except a binary format (riff,\nact, ase, aco, png) to a terminal (exit 1); -o replaces OUT.pal atomically.\n",
      })
    EXPECT_NE(help.Out.find(text), std::string::npos) << text;
  const CliRun bad = Run({"export", known_, "--slot", "1", "--format", "bmp"});
  EXPECT_NE(
      bad.Err.find("swatchcraft-cli: --format takes jasc, gpl, riff, act, ase, aco, paintnet, hex or png, not 'bmp'\n"
                   "Usage: swatchcraft-cli export FILE.dll --slot N [--search] "
                   "[--format jasc|gpl|riff|act|ase|aco|paintnet|hex|png] [--comments INI] [-o OUT.pal]\n"),
      std::string::npos)
      << bad.Err;
}

// An unknown format, a format given twice in two spellings, an empty --comments value, and
// --format on import, which does not take it.
TEST_F(FormatsCliTest, BadFormatOptionsAreUsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {"export", known_, "--slot", "1", "--format", "bmp"},
      {"export", known_, "--slot", "1", "--format", "gpl", "--format=hex"},
      {"export", known_, "--slot", "1", "--comments="},
      {"import", "a.gpl", "--slot", "1", known_, "--format", "gpl"},
  };
  for (const auto& args : cases) {
    const CliRun run = Run(args);
    SCOPED_TRACE(args.back());
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("Usage: swatchcraft-cli"), std::string::npos) << run.Err;
  }
  // The command line itself is in order here, so a comments file that cannot be opened is a failed
  // operation with status 1.
  const CliRun missingIni = Run({"export", known_, "--slot", "1", "--comments", (dir_ / "none.ini").string()});
  EXPECT_EQ(missingIni.Status, 1);
  EXPECT_NE(missingIni.Err.find("none.ini\": No such file"), std::string::npos) << missingIni.Err;
}

}  // namespace
}  // namespace swatchcraft::clitest
