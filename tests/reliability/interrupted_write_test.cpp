// A patch killed while it writes (SIGKILL, no chance to clean up) must leave the target wholly
// old or wholly new, and whatever the killed write left behind must not spoil the next write.

#include "tests/reliability/content_pattern.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace swatchcraft::reliability {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good());
}

// The writer program, started with its stdout on a pipe; Started() waits for its "writing" line.
class Writer {
 public:
  explicit Writer(const fs::path& target) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execl(SWATCHCRAFT_WRITER, SWATCHCRAFT_WRITER, target.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    pipe_ = out[0];
  }
  ~Writer() {
    if (pid_ > 0) Kill();
    if (pipe_ >= 0) close(pipe_);
  }
  bool Started() {
    char line[8] = {};
    return pid_ > 0 && read(pipe_, line, sizeof line) > 0;
  }
  // Bytes written so far into a file the writer holds open in `folder`; -1 when it holds none.
  long long BytesInFlight(const fs::path& folder) const {
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid_) + "/fd", ec)) {
      const std::string link = fs::read_symlink(fd.path(), ec).string();
      if (ec || link.rfind(folder.string(), 0) != 0) continue;
      struct stat st{};
      if (stat(fd.path().c_str(), &st) == 0) return st.st_size;
    }
    return -1;
  }
  void Kill() {
    kill(pid_, SIGKILL);
    Wait();
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int pipe_ = -1;
};

class InterruptedWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("swatchcraft-kill-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    target_ = folder_ / "target.dll";
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Old or new, byte for byte; anything else is a torn file.
  void ExpectWhole(const std::vector<std::uint8_t>& oldBytes, const std::vector<std::uint8_t>& newBytes,
                   const std::string& when) {
    const auto now = ReadAll(target_);
    EXPECT_TRUE(now == oldBytes || now == newBytes)
        << when << ": the target holds " << now.size() << " bytes, neither the old nor the new content";
  }

  fs::path folder_;
  fs::path target_;
};

TEST_F(InterruptedWrite, KilledWriteLeavesTheTargetWhollyOldOrWhollyNew) {
  const auto oldBytes = OldContent();
  const auto newBytes = NewContent();
  const auto total = static_cast<long long>(NewContentSize);
  // Kill once the file in flight holds this share of the new content (0: as soon as it starts).
  const double shares[] = {0.0, 0.1, 0.5, 0.9, 1.0};
  int landedMidWrite = 0;
  for (const double share : shares) {
    WriteAll(target_, oldBytes);
    const std::string when = "killed at " + std::to_string(share);
    // A kill that comes too late is tried again a few times, so that each share lands mid-write.
    for (int attempt = 0; attempt < 20; ++attempt) {
      Writer writer(target_);
      ASSERT_TRUE(writer.Started()) << "the writer program did not start";
      long long inFlight = -1;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (std::chrono::steady_clock::now() < deadline) {
        inFlight = writer.BytesInFlight(folder_);
        if (share == 0.0 || inFlight >= static_cast<long long>(share * static_cast<double>(total))) break;
      }
      writer.Kill();
      ExpectWhole(oldBytes, newBytes, when);
      // Before the open and after the last byte are kill points of their own; the others
      // count only when the kill came while the content was still going out.
      const bool edge = share == 0.0 || share == 1.0;
      if (edge || (inFlight >= 0 && inFlight < total)) {
        if (!edge) ++landedMidWrite;
        break;
      }
      WriteAll(target_, oldBytes);
    }
  }
  EXPECT_EQ(landedMidWrite, 3) << "too few kills landed while the file was being written";

  // Whatever the killed writes left behind, a write that runs to its end replaces the target.
  Writer last(target_);
  ASSERT_TRUE(last.Started());
  const int status = last.Wait();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(ReadAll(target_) == newBytes);
}

}  // namespace
}  // namespace swatchcraft::reliability
