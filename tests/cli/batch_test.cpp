// swatchcraft-cli over many files and folders: each file's output as one file gives it, in the
// order given under any number of jobs, JSON lines, the summary line and the worst exit status,
// and the walk of a tree with links, loops, FIFOs and files that are no palette DLL.

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "tests/cli/cli_fixtures.h"

namespace swatchcraft::clitest {
namespace {

constexpr PaletteEntry Grey(unsigned v) { return v | v << 8 | v << 16; }

// A 21256-byte palette DLL whose slot 1 is black text on white with the highlight `highlight`:
// 0x80 passes every pair, 0x60 fails the text on the highlight. `tag` makes each file's other
// entries its own.
Bytes Theme(unsigned highlight, std::uint8_t tag = 1) {
  Bytes bytes = FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4});
  Palette slot = TaggedPalette(tag);
  const std::pair<int, PaletteEntry> keys[] = {{0xD6, Grey(0)},   {0xFF, Grey(255)}, {0xF4, Grey(highlight)},
                                               {0xE5, Grey(255)}, {0xE9, Grey(0)},   {0xEF, Grey(0)},
                                               {0xED, Grey(0)}};
  for (const auto& [index, colour] : keys) slot[static_cast<std::size_t>(index)] = colour;
  PutPalette(bytes, FirstPaletteOffset, slot);
  return bytes;
}
const Bytes Passing = Theme(0x80);
const Bytes Failing = Theme(0x60);

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string LastLine(const std::string& text) {
  const auto lines = Lines(text);
  return lines.empty() ? "" : lines.back();
}

class BatchTest : public CliFolderTest {
 protected:
  // What the tool prints for `file` alone: the output every many-file run must repeat.
  std::string Alone(const std::string& command, const std::string& file, const std::vector<std::string>& more = {}) {
    std::vector<std::string> args{command, file};
    args.insert(args.end(), more.begin(), more.end());
    return Run(args).Out;
  }
};

TEST_F(BatchTest, ManyFilesGiveEachFilesOwnOutputInTheOrderGivenUnderAnyJobs) {
  // The first file takes longest: a 24 MiB file searched to its end, so later files finish first.
  std::vector<std::string> files;
  {
    Bytes slow(24u << 20, 0x3C);
    PutPalette(slow, static_cast<std::int64_t>(slow.size()) - PaletteBlockSize - 4096, TaggedPalette(9));
    files.push_back(Put("slow.dll", slow));
  }
  for (int i = 0; i < 40; ++i)
    files.push_back(
        Put("theme" + std::to_string(i) + ".dll", Theme(i % 2 ? 0x80 : 0x60, static_cast<std::uint8_t>(i))));
  std::shuffle(files.begin() + 1, files.end(), std::mt19937(37));

  for (const std::string command : {"check", "dump", "info"}) {
    std::string expectText, expectJson;
    for (const std::string& file : files) {
      expectText += (expectText.empty() ? "==> " : "\n==> ") + file + " <==\n" + Alone(command, file, {"--search"});
      if (command != std::string("dump")) expectJson += Alone(command, file, {"--search", "--json"});
    }
    for (const char* jobs : {"1", "3", "16"}) {
      SCOPED_TRACE(command + " --jobs " + jobs);
      std::vector<std::string> args{command, "--search", "--jobs", jobs};
      args.insert(args.end(), files.begin(), files.end());
      const CliRun text = Run(args);
      EXPECT_EQ(text.Out, expectText);
      if (command == std::string("dump")) continue;
      args.push_back("--json");
      const CliRun json = Run(args);
      EXPECT_EQ(json.Out, expectJson);
    }
  }
}

TEST_F(BatchTest, OneFileIsWorkedOnAsAlwaysWithoutHeaderOrSummary) {
  const std::string theme = Put("theme.dll", Failing);
  const CliRun one = Run({"check", theme});
  EXPECT_EQ(one.Status, 4);
  EXPECT_EQ(one.Out.find("==>"), std::string::npos);
  EXPECT_EQ(one.Err, "");
  EXPECT_TRUE(one.Out.starts_with("1 D6 on FF text on the menu ratio 21.00 required 4.5 pass\n")) << one.Out;
  // The same file twice is two files: the same lines twice, under their names.
  const CliRun two = Run({"check", theme, theme});
  EXPECT_EQ(two.Out, "==> " + theme + " <==\n" + one.Out + "\n==> " + theme + " <==\n" + one.Out);
  EXPECT_EQ(LastLine(two.Err), "swatchcraft-cli: files 2 passed 0 failed 2 skipped 0 errors 0");
}

TEST_F(BatchTest, TheExitStatusIsTheWorstOfAnyFile) {
  const std::string pass = Put("pass.dll", Passing);
  const std::string fail = Put("fail.dll", Failing);
  const std::string missing = (dir_ / "missing.dll").string();
  const std::string folder = (dir_ / "folder").string();
  fs::create_directory(folder);
  const struct {
    std::vector<std::string> Files;
    int Status;
    std::string Summary;
  } cases[] = {
      {{pass, pass}, 0, "files 2 passed 2 failed 0 skipped 0 errors 0"},
      {{pass, fail, pass}, 4, "files 3 passed 2 failed 1 skipped 0 errors 0"},
      {{fail, missing}, 1, "files 2 passed 0 failed 1 skipped 0 errors 1"},
      {{missing, pass, fail}, 1, "files 3 passed 1 failed 1 skipped 0 errors 1"},
      {{pass, folder}, 1, "files 2 passed 1 failed 0 skipped 0 errors 1"},  // a folder needs -r
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"check", "--json"};
    args.insert(args.end(), c.Files.begin(), c.Files.end());
    const CliRun run = Run(args);
    SCOPED_TRACE(run.Err);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(LastLine(run.Err), "swatchcraft-cli: " + c.Summary);
    // One parsed JSON object per file, in order, each with its file; one that failed says why.
    const auto lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), c.Files.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      QJsonParseError error;
      const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(lines[i]), &error);
      ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i];
      const QJsonObject object = doc.object();
      EXPECT_EQ(object["file"].toString().toStdString(), c.Files[i]);
      EXPECT_EQ(object["schema"].toInt(), 1);
      const bool failed = c.Files[i] == missing || c.Files[i] == folder;
      EXPECT_EQ(object.contains("error"), failed) << lines[i];
      EXPECT_EQ(object.contains("pairs"), !failed) << lines[i];
    }
  }
  const CliRun fixed = Run({"fix", pass, fail, "--pairs", "1,2,3,4,5,6,7", "--level", "AAA"});
  EXPECT_EQ(fixed.Status, 4) << "AAA with every pair can never be done";
}

TEST_F(BatchTest, AWalkFindsPaletteDllsByContentAndFollowsNoLinkOutOfTheTree) {
  const fs::path tree = dir_ / "themes";
  fs::create_directories(tree / "sub" / "deeper");
  WriteFile(tree / "a.dll", Passing);
  WriteFile(tree / "sub" / "b.bin", Failing);  // a palette DLL by its content, whatever its name
  Bytes searched(9000, 0x11);
  PutPalette(searched, 100, TaggedPalette(3));
  WriteFile(tree / "sub" / "deeper" / "c", searched);
  WriteFile(tree / "notes.txt", std::string("no palette here\n"));
  WriteFile(tree / "sub" / "junk.dll", Bytes(5000, 0x3C));  // named .dll, holds none: skipped
  WriteFile(dir_ / "outside.dll", Failing);
  fs::create_symlink(dir_ / "outside.dll", tree / "out.dll");  // out of the tree
  fs::create_symlink(dir_, tree / "sub" / "up");               // a folder out of the tree
  fs::create_symlink("..", tree / "sub" / "deeper" / "loop");  // back into the tree: a loop
  fs::create_symlink("self", tree / "self");                   // a link to itself
  fs::create_symlink("nothing-here", tree / "dangling");
  fs::create_symlink("a.dll", tree / "z-same.dll");         // the same file again
  ASSERT_EQ(mkfifo((tree / "pipe.dll").c_str(), 0600), 0);  // never opened: it would block
  {  // past the size limit: not read through, only counted (sparse: it takes no room)
    std::FILE* huge = std::fopen((tree / "huge.dll").c_str(), "wb");
    ASSERT_NE(huge, nullptr);
    ASSERT_EQ(ftruncate(fileno(huge), std::int64_t{1} << 31), 0);
    std::fclose(huge);
  }
  const bool root = geteuid() == 0;
  if (!root) {
    WriteFile(tree / "sub" / "locked.dll", Passing);
    fs::permissions(tree / "sub" / "locked.dll", fs::perms::none);
  }

  const CliRun run = Run({"check", "-r", tree.string(), "--json", "--search", "--jobs", "4"});
  std::vector<std::string> files;
  for (const std::string& line : Lines(run.Out))
    files.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line))["file"].toString().toStdString());
  std::vector<std::string> expected{(tree / "a.dll").string(), (tree / "sub" / "b.bin").string(),
                                    (tree / "sub" / "deeper" / "c").string()};
  if (!root) expected.push_back((tree / "sub" / "locked.dll").string());
  EXPECT_EQ(files, expected) << run.Err;
  // Skipped: notes.txt, junk.dll, huge.dll, out.dll, up, loop, self, dangling, z-same.dll, pipe.dll.
  EXPECT_EQ(LastLine(run.Err), "swatchcraft-cli: files " + std::to_string(root ? 13 : 14) +
                                   " passed 1 failed 2 skipped 10 errors " + (root ? "0" : "1"));
  EXPECT_EQ(run.Status, root ? 4 : 1);
  for (const char* note :
       {"out.dll\": a symbolic link out of the folder walked", "up\": a symbolic link out of the",
        "loop\": a folder already walked", "self\": a loop of symbolic links", "dangling\": a symbolic link to nothing",
        "pipe.dll\": not a regular file", "z-same.dll\": the same file as"})
    EXPECT_NE(run.Err.find(note), std::string::npos) << note << "\n" << run.Err;
  EXPECT_EQ(run.Err.find("notes.txt"), std::string::npos) << "a file that is no palette DLL is only counted";

  // Without -r a folder is an error, and nothing under it is looked at.
  const CliRun flat = Run({"info", tree.string(), (tree / "a.dll").string()});
  EXPECT_EQ(flat.Status, 1);
  EXPECT_NE(flat.Err.find("is a folder; -r works on the files in it"), std::string::npos) << flat.Err;
  // So is a folder given alone: said as such, not read as a palette DLL.
  const CliRun alone = Run({"check", tree.string()});
  EXPECT_EQ(alone.Status, 1);
  EXPECT_NE(alone.Err.find("is a folder; -r works on the files in it"), std::string::npos) << alone.Err;
  EXPECT_EQ(alone.Err.find("does not end in"), std::string::npos) << alone.Err;
}

TEST_F(BatchTest, FixOverManyFilesWritesEachAsOneFileIsWritten) {
  std::vector<std::string> files;
  for (int i = 0; i < 6; ++i)
    files.push_back(Put("t" + std::to_string(i) + ".dll", Theme(0x60, static_cast<std::uint8_t>(i))));
  const std::string good = Put("good.dll", Passing);
  files.push_back(good);
  // What each file becomes when fixed alone.
  std::vector<Bytes> expected;
  for (int i = 0; i < 6; ++i) {
    const std::string copy = Put("copy.dll", Theme(0x60, static_cast<std::uint8_t>(i)));
    ASSERT_EQ(Run({"fix", copy}).Status, 0);
    expected.push_back(ReadFile(copy));
    fs::remove(copy);
  }
  expected.push_back(Passing);
  std::vector<std::string> args{"fix", "--jobs", "4"};
  args.insert(args.end(), files.begin(), files.end());
  const CliRun run = Run(args);
  EXPECT_EQ(run.Status, 0) << run.Err;
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_TRUE(ReadFile(files[i]) == expected[i]) << files[i];
  EXPECT_EQ(LastLine(run.Err), "swatchcraft-cli: files 7 passed 7 failed 0 skipped 0 errors 0");
  std::size_t inFolder = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++inFolder;
  EXPECT_EQ(inFolder, files.size()) << "no temporary file is left";
}

TEST_F(BatchTest, RenderOverManyFilesWritesEachPictureIntoTheFolderAsOneFileWouldBe) {
  const std::string a = Put("a.dll", Passing);
  fs::create_directory(dir_ / "sub");
  WriteFile(dir_ / "sub" / "a.dll", Failing);  // the same name again
  const std::string again = (dir_ / "sub" / "a.dll").string();
  const std::string b = Put("b.theme", Theme(0x70, 5));
  const fs::path out = dir_ / "pictures";
  fs::create_directory(out);
  const CliRun run = Run({"render", a, again, b, "--all-slots", "--scale", "2", "-o", out.string(), "--jobs", "3"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::string names[] = {"a.png", "a-2.png", "b.png"};
  EXPECT_EQ(run.Out, "==> " + a + " <==\nwrote " + (out / names[0]).string() + "\n\n==> " + again + " <==\nwrote " +
                         (out / names[1]).string() + "\n\n==> " + b + " <==\nwrote " + (out / names[2]).string() +
                         "\n");
  // Each picture is byte for byte the one a single render writes.
  const std::string files[] = {a, again, b};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string alone = (dir_ / "alone.png").string();
    ASSERT_EQ(Run({"render", files[i], "--all-slots", "--scale", "2", "-o", alone}).Status, 0);
    EXPECT_TRUE(ReadFile(out / names[i]) == ReadFile(alone)) << names[i];
  }
  // Many pictures need a folder to go to.
  EXPECT_EQ(Run({"render", a, b, "--slot", "1", "-o", (dir_ / "one.png").string()}).Status, 2);
  EXPECT_EQ(Run({"render", a, b, "--slot", "1", "-o", "-"}).Status, 2);
}

TEST_F(BatchTest, OwnScreensAreReadOnceForEveryFile) {
  QImage screen(30, 10, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 256; ++i) table << qRgb(i, i, 255 - i);  // not all grey: Qt would write a grey PNG
  screen.setColorTable(table);
  screen.fill(0xFF);
  for (int x = 2; x < 28; x += 2)
    for (int y = 2; y < 7; ++y) screen.setPixel(x, y, 0xD6);
  const std::string picture = (dir_ / "menu.png").string();
  ASSERT_TRUE(screen.save(QString::fromStdString(picture), "PNG"));
  std::vector<std::string> files;
  for (int i = 0; i < 12; ++i)
    files.push_back(Put("t" + std::to_string(i) + ".dll", Theme(0x60, static_cast<std::uint8_t>(i))));
  std::string expected;
  for (const std::string& file : files) expected += Alone("check", file, {"--screen", picture, "--json"});
  std::vector<std::string> args{"check", "--screen", picture, "--json", "--jobs", "6"};
  args.insert(args.end(), files.begin(), files.end());
  const CliRun run = Run(args);
  EXPECT_EQ(run.Out, expected) << run.Err;
  EXPECT_NE(expected.find("menu.png"), std::string::npos) << "the pairs are the picture's";
  // A screen that cannot be read stops the run before any file, saying so once.
  args[2] = (dir_ / "missing.png").string();
  const CliRun missing = Run(args);
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(missing.Out, "");
  EXPECT_EQ(Lines(missing.Err).size(), 1u) << missing.Err;
}

}  // namespace
}  // namespace swatchcraft::clitest
