#pragma once
// The tests' one way to run a program of ours (swatchcraft-cli, the window driver, a helper) as
// a process of its own: extra environment, standard input from a file, standard output to a
// file or a device, both output streams collected; a process that does not end in time is
// killed and reported as hung.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/file_bytes.h"

extern char** environ;

namespace swatchcraft::testproc {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

using testfiles::ReadFile;
using testfiles::ReadText;
using testfiles::WriteFile;

struct Outcome {
  int Status = -1;  // exit status; -1 when it did not exit normally
  bool Hung = false;
  std::string Out;
  std::string Err;
  bool Failed() const { return Status != 0; }
};

// Where the standard streams of a process go; empty: standard input is empty and standard
// output is collected.
struct Streams {
  fs::path StdinFrom;
  fs::path StdoutTo;  // Outcome::Out stays empty then
};

// A process started now; Finish() waits for it (at most `timeout`) and collects its output.
class Process {
 public:
  Process(const fs::path& scratch, const std::vector<std::string>& command, const std::vector<std::string>& extraEnv,
          const Streams& streams = {})
      : out_(streams.StdoutTo.empty() ? scratch / (".out-" + std::to_string(Counter())) : streams.StdoutTo),
        err_(scratch / (".err-" + std::to_string(Counter()))),
        collectOut_(streams.StdoutTo.empty()) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, streams.StdinFrom.empty() ? "/dev/null" : streams.StdinFrom.c_str(),
                                     O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The extra variables replace any of the same name.
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
      const std::string entry(*e);
      const std::string name = entry.substr(0, entry.find('=') + 1);
      bool replaced = false;
      for (const std::string& extra : extraEnv) replaced = replaced || extra.rfind(name, 0) == 0;
      if (!replaced) env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Process() {
    if (pid_ > 0) Finish(std::chrono::seconds(0));
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  Outcome Finish(std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    Outcome outcome;
    if (pid_ <= 0) return outcome;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;) {
      const pid_t done = waitpid(pid_, &status, WNOHANG);
      if (done == pid_) break;
      if (std::chrono::steady_clock::now() >= deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        outcome.Hung = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
    if (!outcome.Hung && WIFEXITED(status)) outcome.Status = WEXITSTATUS(status);
    if (collectOut_) {
      outcome.Out = ReadText(out_);
      fs::remove(out_);
    }
    outcome.Err = ReadText(err_);
    fs::remove(err_);
    return outcome;
  }

 private:
  static int Counter() {
    static int n = 0;
    return n++;
  }
  fs::path out_, err_;
  bool collectOut_ = true;
  pid_t pid_ = -1;
};

inline Outcome RunProcess(const fs::path& scratch, const std::vector<std::string>& command,
                          const std::vector<std::string>& extraEnv = {},
                          std::chrono::milliseconds timeout = std::chrono::seconds(60), const Streams& streams = {}) {
  Process process(scratch, command, extraEnv, streams);
  return process.Finish(timeout);
}

// The window driver's dialog log lines ("log: ..."), in order.
inline std::vector<std::string> DialogLog(const Outcome& outcome) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while ((at = outcome.Out.find("log: ", at)) != std::string::npos) {
    const std::size_t end = outcome.Out.find('\n', at);
    lines.push_back(outcome.Out.substr(at + 5, end - at - 5));
    at = end;
  }
  return lines;
}

// A folder of its own under the system's temporary folder, removed at the end.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name) {
    std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace swatchcraft::testproc
