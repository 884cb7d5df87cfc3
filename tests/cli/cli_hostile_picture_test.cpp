// Hostile pictures against swatchcraft-cli import --from-image, one table, every file built here:
// drawings that name themselves, a FIFO or another file, text in a drawing, a compression bomb,
// JPEGs that repeat a scan thousands of times, a one-pixel GIF on a huge screen, BMP and icon
// data that ends early or skips pixels (under three heap fillings), TGAs as other programs write
// them. Each run: its exit status, its message naming the picture, no hang (a generous kill
// timeout, not a timed check), its peak memory against 64 MiB + 2 x the bytes read + 5 bytes a
// pixel decoded, the target DLL unchanged when refused, and the same bytes under every heap filling.

#include <gtest/gtest.h>

#include <QImage>

#include <chrono>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "tests/cli/cli_fixtures.h"
#include "tests/support/hostile_pictures.h"

namespace swatchcraft::clitest {
namespace {

struct MeasuredRun {
  int Status = -1;  // exit status; -1 for a signal, -2 when killed for taking too long
  std::string Out, Err;
  long PeakKiB = 0;
};

// Runs the tool with MALLOC_PERTURB_ set to `perturb` (glibc fills each allocation with its
// complement, each freed block with it), through the small launcher that measures its peak
// (started from this large process, the tool would count this one's pages until its exec);
// kills both after `limit`.
MeasuredRun RunMeasured(const fs::path& folder, const std::vector<std::string>& args, int perturb,
                        std::chrono::seconds limit = std::chrono::seconds(120)) {
  const fs::path out = folder / ".out", err = folder / ".err";
  std::vector<std::string> all{SWATCHCRAFT_PEAK_RSS, SWATCHCRAFT_CLI};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 15) != "MALLOC_PERTURB_") env.emplace_back(*e);
  env.push_back("MALLOC_PERTURB_=" + std::to_string(perturb));
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // its own group, to be killed whole
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  MeasuredRun run;
  const int spawned = posix_spawn(&pid, SWATCHCRAFT_PEAK_RSS, &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) return run;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  bool killed = false;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline && !killed) {
      kill(-pid, SIGKILL);
      killed = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  auto text = [](const fs::path& p) {
    const Bytes b = ReadFile(p.string());
    return std::string(b.begin(), b.end());
  };
  run.Out = text(out);
  const std::string all_err = text(err);
  // The launcher's three lines follow what the tool wrote.
  const std::size_t report = all_err.rfind("peak_kib ");
  if (killed || report == std::string::npos) {
    run.Status = killed ? -2 : -1;
    run.Err = all_err;
    return run;
  }
  run.Err = all_err.substr(0, report);
  int exitStatus = -1;
  double seconds = 0;
  std::sscanf(all_err.c_str() + report, "peak_kib %ld\nseconds %lf\nstatus %d", &run.PeakKiB, &seconds, &exitStatus);
  run.Status = exitStatus == 128 ? -1 : exitStatus;
  return run;
}

class CliHostilePictureTest : public CliFolderTest {
 protected:
  std::string PutBytes(const std::string& name, const QByteArray& bytes) {
    return Put(name, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  }
};

TEST_F(CliHostilePictureTest, EveryHostilePictureIsRefusedOrReadBoundedAndAlike) {
  const std::string target = Put("target.dll", FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}));
  const Bytes before = ReadFile(target);
  const std::string fifo = (dir_ / "pipe").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string other = (dir_ / "secret.png").string();
  ASSERT_TRUE(hostile::Gradient(32, 32).save(QString::fromStdString(other), "png"));
  const std::string self = (dir_ / "self.svg").string();

  const std::string drawing = "is a drawing (SVG), not a picture: export it as PNG first; nothing written";
  struct Case {
    std::string Name;
    QByteArray Bytes;
    int Status;
    std::string Message;  // the whole line after "swatchcraft-cli: " for a refusal; the colours read else
    std::int64_t Pixels;  // decoded, for the memory bound
    bool Perturbed;       // run under three heap fillings, every run alike
  };
  const std::string read = "cannot read picture \"";
  const std::vector<Case> cases{
      {"self.svg", hostile::SvgReferring(QString::fromStdString(self)), 1, "\"" + self + "\" " + drawing, 0, false},
      {"fifo.svg", hostile::SvgReferring(QString::fromStdString(fifo)), 1, "", 0, false},
      {"other.svg", hostile::SvgReferring(QString::fromStdString(other)), 1, "", 0, false},
      {"text.svg", hostile::SvgWithText(), 1, "", 0, false},
      {"bomb.svgz", hostile::SvgzBomb(200), 1, "is a drawing (SVGZ), not a picture: export it as PNG first", 0, false},
      {"storm.jpg", hostile::ScanStormJpeg(5000), 1,
       "it has more than 64 scans, which no photograph needs (a progressive JPEG has about 10)", 0, false},
      {"wide-storm.jpg", hostile::ScanStormJpeg(400, 1024), 1, "it has more than 64 scans", 0, false},
      {"screen.gif", hostile::HugeScreenGif(), 1,
       "it is 65535 x 65535 pixels, more than the 268 million a picture may have", 0, false},
      {"cut.bmp", hostile::TruncatedBmp(5), 1, "it ends before its last pixel (its BMP data stops early)", 0, true},
      {"skips.bmp", hostile::Rle8Bmp(true), 1, "it leaves pixels out (its BMP data skips some)", 0, true},
      {"icon.icns", hostile::Icns(), 1, "is an icon set (ICNS), not a picture: export it as PNG first", 0, true},
      {"cut.tga", hostile::RleTga(true), 1, "it ends before its last pixel (its TGA data stops early)", 0, true},
      // Pictures that are read: the same colours under every heap filling.
      {"plain.tga", hostile::PlainTga(), 0, "#0000FF\n#FF0000\n#00FF00\n", 12, true},
      {"rle.tga", hostile::RleTga(), 0, "#0000FF\n#FF0000\n#00FF00\n", 12, true},
      {"rle.bmp", hostile::Rle8Bmp(false), 0, "#0000FF\n#FF0000\n#00FF00\n#FFFFFF\n", 32, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = PutBytes(c.Name, c.Bytes);
    std::optional<MeasuredRun> first;
    for (const int perturb : c.Perturbed ? std::vector<int>{0, 85, 170} : std::vector<int>{0}) {
      const std::vector<std::string> args =
          c.Status == 0 ? std::vector<std::string>{"dump", "--hex", "--from-image", path}
                        : std::vector<std::string>{"import", "--from-image", path, "--slot", "2", target};
      const MeasuredRun run = RunMeasured(dir_, args, perturb);
      ASSERT_NE(run.Status, -2) << "killed after two minutes";
      EXPECT_EQ(run.Status, c.Status) << run.Err;
      if (c.Status == 0) {
        EXPECT_EQ(run.Out, c.Message);
        EXPECT_EQ(run.Err, "");
      } else {
        // One line: the cause, the picture named.
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
        EXPECT_NE(run.Err.find("\"" + path + "\""), std::string::npos) << run.Err;
        const std::string expected = c.Message.empty() ? drawing : c.Message;
        EXPECT_NE(run.Err.find(expected), std::string::npos) << run.Err;
        EXPECT_EQ(ReadFile(target), before);
      }
#if !defined(__SANITIZE_ADDRESS__)
      // Sanitizers keep memory of their own; the bound is the program's.
      const long boundKiB = 64 * 1024 + 2 * c.Bytes.size() / 1024 + static_cast<long>(c.Pixels * 5 / 1024);
      EXPECT_LE(run.PeakKiB, boundKiB);
#endif
      if (first) {
        EXPECT_EQ(run.Out, first->Out) << "MALLOC_PERTURB_=" << perturb;
        EXPECT_EQ(run.Err, first->Err) << "MALLOC_PERTURB_=" << perturb;
      } else {
        first = run;
      }
    }
  }
}

}  // namespace
}  // namespace swatchcraft::clitest
