// A patch killed while it writes (SIGKILL, no chance to clean up) must leave the target wholly
// old or wholly new, and whatever the killed write left behind must not spoil the next write.

#include "tests/reliability/content_pattern.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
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

// The writer program, started with its stdout on a pipe and the fault shim in front of its C
// library, which stops it once `stopAt` bytes are written into `folder`; Started() waits for
// its "writing" line.
class Writer {
 public:
  Writer(const fs::path& target, const fs::path& folder, long long stopAt = -1) {
    std::vector<std::string> env;
    if (stopAt >= 0) {
      env = {"LD_PRELOAD=" SWATCHCRAFT_FAULT_SHIM, "SWATCHCRAFT_FAULT_DIR=" + folder.string(),
             "SWATCHCRAFT_STOP_AT=" + std::to_string(stopAt),
             // The sanitizer runtime wants to come first; the shim is plain C.
             "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1:halt_on_error=1"};
    }
    for (char** e = environ; *e; ++e)
      if (stopAt < 0 || std::string_view(*e).rfind("ASAN_OPTIONS=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execle(SWATCHCRAFT_WRITER, SWATCHCRAFT_WRITER, target.c_str(), static_cast<char*>(nullptr), envp.data());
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
  // Waits until the shim has stopped the writer; false when it ended first.
  bool WaitStopped() {
    int status = 0;
    if (waitpid(pid_, &status, WUNTRACED) != pid_) return false;
    if (WIFSTOPPED(status)) return true;
    pid_ = -1;
    return false;
  }
  // Bytes written so far into a file the writer holds open in `folder`; -1 when it holds none.
  long long BytesInFlight(const fs::path& folder) const {
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid_) + "/fd", ec)) {
      const std::string link = fs::read_symlink(fd.path(), ec).string();
      if (ec || link.rfind(folder.string(), 0) != 0) continue;
      struct stat st {};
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
  // Killed once the file in flight holds this share of the new content: before its first
  // byte, part way, and after its last byte (before the sync and the rename).
  const double shares[] = {0.0, 0.1, 0.5, 0.9, 1.0};
  for (const double share : shares) {
    WriteAll(target_, oldBytes);
    const std::string when = "killed at " + std::to_string(share);
    const auto stopAt = static_cast<long long>(share * static_cast<double>(total));
    Writer writer(target_, folder_, stopAt);
    ASSERT_TRUE(writer.Started()) << "the writer program did not start";
    ASSERT_TRUE(writer.WaitStopped()) << when << ": the writer ended before it was stopped";
    EXPECT_EQ(writer.BytesInFlight(folder_), stopAt) << when << ": not stopped with that much written";
    writer.Kill();
    ExpectWhole(oldBytes, newBytes, when);
  }

  // Whatever the killed writes left behind, a write that runs to its end replaces the target.
  Writer last(target_, folder_);
  ASSERT_TRUE(last.Started());
  const int status = last.Wait();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(ReadAll(target_) == newBytes);
}

}  // namespace
}  // namespace swatchcraft::reliability
