// Every write path of the window and swatchcraft-cli with one system call failing: the Nth call
// of open, write, a short write, fsync/fdatasync, close, fchmod, rename or link on the files of
// the target's folder, for every N the path reaches. A failure must be reported (an error box
// naming the file, or exit 1 with the reason) and leave the old file byte for byte with its mode
// and nothing beside it; a run that reports nothing must have put the whole new file in place.

#include "tests/reliability/dll_fixtures.h"
#include "tests/support/process_runner.h"

#include "comments/comments.h"
#include "palette_formats/jasc_pal.h"

#include <array>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <sys/stat.h>

namespace swatchcraft::reliability {

using namespace testproc;
namespace {

enum class WritePath { WindowSave, WindowPatch, WindowComment, CliExport, CliImport, CliFix, CliTheme };

const char* const Calls[] = {"open", "write", "short", "sync", "close", "fchmod", "rename", "link"};
constexpr int MostRuns = 40;  // far more calls than any path makes on its target

std::string Name(WritePath path) {
  switch (path) {
    case WritePath::WindowSave:
      return "WindowSave";
    case WritePath::WindowPatch:
      return "WindowPatch";
    case WritePath::WindowComment:
      return "WindowComment";
    case WritePath::CliExport:
      return "CliExport";
    case WritePath::CliImport:
      return "CliImport";
    case WritePath::CliFix:
      return "CliFix";
    case WritePath::CliTheme:
      return "CliTheme";
  }
  return "";
}

struct PathSetup {
  fs::path Target;  // the file the path replaces
  Bytes Old;
  std::vector<Bytes> Accepted;  // what a successful run may leave there
  std::vector<std::string> Command;
  bool Window = true;
};

class FaultInjection : public ::testing::TestWithParam<std::tuple<WritePath, const char*>> {
 protected:
  PathSetup Prepare(WritePath path, const fs::path& outside, const fs::path& files) {
    PathSetup s;
    const std::string settings = (outside / "swatchcraft.ini").string();
    const fs::path source = outside / "source.dll";
    WriteFile(source, KnownDll(3));
    switch (path) {
      case WritePath::WindowSave:
        s.Target = files / "old.pal";
        s.Old = AsBytes("JASC-PAL\r\n0100\r\n256\r\n1 2 3\r\n");
        s.Accepted = {AsBytes(JascPalText(ThreeColours()))};
        s.Command = {SWATCHCRAFT_DRIVER, settings, "save", s.Target.string()};
        break;
      case WritePath::WindowPatch:
        s.Target = files / "target.dll";
        s.Old = KnownDll(9);
        s.Accepted = {Patched(s.Old, ReadFile(source))};
        s.Command = {SWATCHCRAFT_DRIVER, settings, "patch", source.string(), s.Target.string()};
        break;
      case WritePath::WindowComment: {
        s.Target = files / "swatchcraft.ini";
        const std::string old = "; kept\r\n[Other]\r\nA=1\r\n[Comments]\r\n0A=old\r\n";
        s.Old = AsBytes(old);
        // A failed read at start-up shows no comment (quietly, as a missing file does): then
        // the box holds only the letter typed.
        s.Accepted = {AsBytes(*WithComment(old, 10, "oldx")), AsBytes(*WithComment(old, 10, "x"))};
        s.Command = {SWATCHCRAFT_DRIVER, s.Target.string(), "type", "0A", "x"};
        break;
      }
      case WritePath::CliExport: {
        s.Target = files / "out.pal";
        s.Old = AsBytes("old text\n");
        PaletteSlots slots{};
        ReadDllPalettes(ReadFile(source), false, slots);
        s.Accepted = {AsBytes(JascPalText(slots[1]))};
        s.Command = {SWATCHCRAFT_CLI, "export", source.string(), "--slot", "2", "-o", s.Target.string()};
        s.Window = false;
        break;
      }
      case WritePath::CliImport: {
        s.Target = files / "target.dll";
        s.Old = KnownDll(11);
        const fs::path pal = outside / "colours.pal";
        WriteFile(pal, AsBytes(JascPalText(ThreeColours())));
        const Palette colours = ThreeColours();
        s.Accepted = {Patched(s.Old, s.Old, &colours)};
        s.Command = {SWATCHCRAFT_CLI, "import", pal.string(), "--slot", "1", s.Target.string()};
        s.Window = false;
        break;
      }
      case WritePath::CliFix: {
        // Slot 1: black text on white with a highlight too dark for it, which fix lightens.
        s.Target = files / "theme.dll";
        s.Old = KnownDll(13);
        const std::pair<int, std::uint32_t> roles[] = {{0xD6, 0x000000}, {0xFF, 0xFFFFFF}, {0xF4, 0x606060},
                                                       {0xE5, 0xFFFFFF}, {0xE9, 0x000000}, {0xEF, 0x000000},
                                                       {0xED, 0x000000}};
        for (const auto& [entry, rgb] : roles)
          for (int b = 0; b < 3; ++b)
            s.Old[static_cast<std::size_t>(FirstPaletteOffset + entry * 4 + b)] =
                static_cast<std::uint8_t>(rgb >> (8 * b));
        // What the whole new file is: the tool's own run on a copy, without a fault.
        const fs::path copy = outside / "copy.dll";
        WriteFile(copy, s.Old);
        if (RunProcess(outside, {SWATCHCRAFT_CLI, "fix", copy.string()}).Status != 0)
          ADD_FAILURE() << "fix failed on the copy";
        s.Accepted = {ReadFile(copy)};
        if (s.Accepted.front() == s.Old) ADD_FAILURE() << "fix changed nothing";
        s.Command = {SWATCHCRAFT_CLI, "fix", s.Target.string()};
        s.Window = false;
        break;
      }
      case WritePath::CliTheme: {
        s.Target = files / "theme.dll";
        s.Old = KnownDll(17);
        // A 24-bit BMP of a violet top and an orange bottom, 8 x 8, written here byte by byte.
        const fs::path picture = outside / "sky.bmp";
        std::vector<std::uint8_t> bmp{'B', 'M'};
        const auto le32 = [&](std::uint32_t v) {
          for (int k = 0; k < 4; ++k) bmp.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
        };
        const auto le16 = [&](unsigned v) {
          bmp.push_back(static_cast<std::uint8_t>(v));
          bmp.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        le32(54 + 8 * 8 * 3), le32(0), le32(54), le32(40), le32(8), le32(8), le16(1), le16(24), le32(0);
        le32(8 * 8 * 3), le32(2835), le32(2835), le32(0), le32(0);
        for (int y = 0; y < 8; ++y)  // bottom row first, blue, green, red
          for (int x = 0; x < 8; ++x)
            for (const std::uint8_t c :
                 y < 3 ? std::array<std::uint8_t, 3>{60, 120, 240} : std::array<std::uint8_t, 3>{110, 30, 70})
              bmp.push_back(c);
        WriteFile(picture, bmp);
        const fs::path copy = outside / "copy.dll";
        WriteFile(copy, s.Old);
        if (RunProcess(outside,
                       {SWATCHCRAFT_CLI, "theme", "--from-image", picture.string(), "--slot", "1", copy.string()})
                .Status != 0)
          ADD_FAILURE() << "theme failed on the copy";
        s.Accepted = {ReadFile(copy)};
        if (s.Accepted.front() == s.Old) ADD_FAILURE() << "theme changed nothing";
        s.Command = {SWATCHCRAFT_CLI, "theme", "--from-image", picture.string(), "--slot", "1", s.Target.string()};
        s.Window = false;
        break;
      }
    }
    WriteFile(s.Target, s.Old);
    fs::permissions(s.Target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A file written within a clock tick or two of its read is checked by its content too, which
    // reads it again. Dated an hour ahead, the target is always such a file, so every run makes the
    // same calls however soon the program gets to it.
    fs::last_write_time(s.Target, fs::file_time_type::clock::now() + std::chrono::hours(1));
    return s;
  }
};

bool Reported(const PathSetup& s, const Outcome& run) {
  if (!s.Window) return run.Status == 1 && run.Err.find(s.Target.string()) != std::string::npos;
  for (const std::string& line : DialogLog(run))
    if (line.starts_with("error:") && line.find(s.Target.string()) != std::string::npos) return true;
  return false;
}

std::vector<std::string> FolderListing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Calls whose failure the writer must notice at least once on the way: QSaveFile alone ignores a
// failed sync and a failed close, and such a run would look like a success.
bool MustBeSeen(const std::string& call) {
  return call == "open" || call == "write" || call == "sync" || call == "close" || call == "rename";
}

TEST_P(FaultInjection, AFailureIsReportedAndTheOldFileStays) {
  const auto [path, call] = GetParam();
  int reached = 0;
  bool anyReported = false;
  for (int nth = 1; nth <= MostRuns; ++nth) {
    SCOPED_TRACE(Name(path) + ", " + call + " #" + std::to_string(nth));
    ScratchFolder scratch("swatchcraft-fault");
    const fs::path files = scratch.Path() / "files";
    fs::create_directory(files);
    const PathSetup s = Prepare(path, scratch.Path(), files);
    const fs::path log = scratch.Path() / "injected.log";
    const Outcome run =
        RunProcess(scratch.Path(), s.Command,
                   {"LD_PRELOAD=" SWATCHCRAFT_FAULT_SHIM, "SWATCHCRAFT_FAULT_DIR=" + files.string(),
                    std::string("SWATCHCRAFT_FAULT_CALL=") + call, "SWATCHCRAFT_FAULT_NTH=" + std::to_string(nth),
                    "SWATCHCRAFT_FAULT_LOG=" + log.string(),
                    // The sanitizer runtime wants to come first; the shim is plain C.
                    "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1:halt_on_error=1"});
    ASSERT_FALSE(run.Hung);
    const bool injected = fs::exists(log);
    const bool reported = Reported(s, run);
    anyReported = anyReported || reported;
    const Bytes now = ReadFile(s.Target);
    EXPECT_EQ(FolderListing(files), std::vector<std::string>({s.Target.filename().string()})) << run.Out << run.Err;
    EXPECT_EQ(fs::status(s.Target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    if (reported) {
      EXPECT_TRUE(now == s.Old) << "a reported failure changed the file";
    } else {
      EXPECT_TRUE(std::find(s.Accepted.begin(), s.Accepted.end(), now) != s.Accepted.end())
          << "nothing was reported, but the file is not the whole new file\n"
          << run.Out << run.Err;
      EXPECT_EQ(run.Status, 0) << run.Err;
    }
    if (!injected) break;  // the path made fewer such calls than nth: every N was tried
    reached = nth;
  }
  EXPECT_LT(reached, MostRuns) << "the path made more calls than the test tries";
  if (MustBeSeen(call)) {
    EXPECT_TRUE(anyReported) << "no failed " << call << " was ever reported";
  }
}

// fix over many files with one write failing at each step it takes: that file stays as it was
// and is reported, every other file is written as fix writes it alone, and no temporary file is
// left behind.
TEST(FaultInjectionMany, FixOverManyFilesWritesTheOthersWhenOneFails) {
  constexpr int Files = 5;
  const auto theme = [](std::uint8_t seed) {
    Bytes bytes = KnownDll(seed);
    const std::pair<int, std::uint32_t> roles[] = {{0xD6, 0x000000}, {0xFF, 0xFFFFFF}, {0xF4, 0x606060},
                                                   {0xE5, 0xFFFFFF}, {0xE9, 0x000000}, {0xEF, 0x000000},
                                                   {0xED, 0x000000}};
    for (const auto& [entry, rgb] : roles)
      for (int b = 0; b < 3; ++b)
        bytes[static_cast<std::size_t>(FirstPaletteOffset + entry * 4 + b)] = static_cast<std::uint8_t>(rgb >> (8 * b));
    return bytes;
  };
  ScratchFolder scratch("swatchcraft-fault-many");
  std::vector<Bytes> fixed;
  for (int i = 0; i < Files; ++i) {
    const fs::path copy = scratch.Path() / "copy.dll";
    WriteFile(copy, theme(static_cast<std::uint8_t>(20 + i)));
    ASSERT_EQ(RunProcess(scratch.Path(), {SWATCHCRAFT_CLI, "fix", copy.string()}).Status, 0);
    fixed.push_back(ReadFile(copy));
  }
  // The folder's own open and sync after a rename may fail without harm (the file is in place):
  // such a run writes every file. Every other injected failure costs exactly its one file.
  for (const std::string call : {"open", "write", "sync", "rename"}) {
    int failedRuns = 0;
    for (int nth = 1; nth <= 2 * Files; ++nth) {
      SCOPED_TRACE(call + " #" + std::to_string(nth));
      const fs::path files = scratch.Path() / ("files-" + call + std::to_string(nth));
      fs::create_directory(files);
      std::vector<std::string> command{SWATCHCRAFT_CLI, "fix", "--jobs", "3"};
      std::vector<fs::path> targets;
      for (int i = 0; i < Files; ++i) {
        targets.push_back(files / ("theme" + std::to_string(i) + ".dll"));
        WriteFile(targets.back(), theme(static_cast<std::uint8_t>(20 + i)));
        command.push_back(targets.back().string());
      }
      const fs::path log = scratch.Path() / "injected.log";
      fs::remove(log);
      const Outcome run = RunProcess(scratch.Path(), command,
                                     {"LD_PRELOAD=" SWATCHCRAFT_FAULT_SHIM, "SWATCHCRAFT_FAULT_DIR=" + files.string(),
                                      "SWATCHCRAFT_FAULT_CALL=" + call, "SWATCHCRAFT_FAULT_NTH=" + std::to_string(nth),
                                      "SWATCHCRAFT_FAULT_LOG=" + log.string(),
                                      "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1:halt_on_error=1"});
      ASSERT_FALSE(run.Hung);
      if (!fs::exists(log)) {  // the files made fewer such calls than nth: every N was tried
        EXPECT_GT(nth, Files) << "each file's write makes at least one such call";
        break;
      }
      int unchanged = 0;
      for (int i = 0; i < Files; ++i) {
        const Bytes now = ReadFile(targets[static_cast<std::size_t>(i)]);
        if (now == theme(static_cast<std::uint8_t>(20 + i))) {
          ++unchanged;
          EXPECT_NE(run.Err.find(targets[static_cast<std::size_t>(i)].string()), std::string::npos) << run.Err;
        } else {
          EXPECT_TRUE(now == fixed[static_cast<std::size_t>(i)]) << targets[static_cast<std::size_t>(i)];
        }
      }
      EXPECT_LE(unchanged, 1) << run.Err;
      failedRuns += unchanged;
      EXPECT_EQ(run.Status, unchanged ? 1 : 0);
      EXPECT_NE(run.Err.find(unchanged ? "files 5 passed 4 failed 0 skipped 0 errors 1"
                                       : "files 5 passed 5 failed 0 skipped 0 errors 0"),
                std::string::npos)
          << run.Err;
      EXPECT_EQ(FolderListing(files).size(), static_cast<std::size_t>(Files)) << "a temporary file was left";
    }
    // With three jobs the files' calls interleave differently in every run, so which N lands on a
    // folder's harmless open or sync varies: only a write and a rename are each file's alone.
    const bool eachFileAlone = call == "write" || call == "rename";
    EXPECT_GE(failedRuns, eachFileAlone ? Files : 1) << "a failed " << call << " of each file's write is reported";
  }
}

// A comment typed on a full disk: the first write there is the lock file's, and the box gives the
// system's reason for the settings file, not a word about the lock.
TEST(CommentOnAFullDisk, GivesTheSystemsReason) {
  ScratchFolder scratch("swatchcraft-full");
  const fs::path files = scratch.Path() / "files";
  fs::create_directory(files);
  const fs::path settings = files / "swatchcraft.ini";
  WriteFile(settings, AsBytes("[Comments]\r\n0A=old\r\n"));
  const Outcome run = RunProcess(
      scratch.Path(), {SWATCHCRAFT_DRIVER, settings.string(), "type", "0A", "x"},
      {"LD_PRELOAD=" SWATCHCRAFT_FAULT_SHIM, "SWATCHCRAFT_FAULT_DIR=" + files.string(), "SWATCHCRAFT_FAULT_CALL=write",
       "SWATCHCRAFT_FAULT_NTH=1", "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1:halt_on_error=1"});
  ASSERT_FALSE(run.Hung);
  EXPECT_EQ(DialogLog(run),
            std::vector<std::string>{"error:Unable to write to " + settings.string() + ": No space left on device"});
  EXPECT_TRUE(ReadFile(settings) == AsBytes("[Comments]\r\n0A=old\r\n"));
}

std::string RowName(const ::testing::TestParamInfo<FaultInjection::ParamType>& info) {
  return Name(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryWritePath, FaultInjection,
                         ::testing::Combine(::testing::Values(WritePath::WindowSave, WritePath::WindowPatch,
                                                              WritePath::WindowComment, WritePath::CliExport,
                                                              WritePath::CliImport, WritePath::CliFix,
                                                              WritePath::CliTheme),
                                            ::testing::ValuesIn(Calls)),
                         RowName);

}  // namespace
}  // namespace swatchcraft::reliability
