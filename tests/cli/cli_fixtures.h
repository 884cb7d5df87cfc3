#pragma once
// Palette DLL fixtures written by the tests, and a runner for the command-line program.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/workspace.h"
#include "palette_dll/dll_layout.h"
#include "tests/support/dll_bytes.h"
#include "tests/support/file_bytes.h"

extern char** environ;

namespace swatchcraft::clitest {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

using testdll::FileWithPalettes;
using testdll::PutPalette;
using testdll::TaggedPalette;

using testfiles::ReadFile;
using testfiles::ReadText;
using testfiles::WriteFile;

inline void WriteFile(const fs::path& path, const std::string& text) {
  WriteFile(path, Bytes(text.begin(), text.end()));
}

struct CliRun {
  int Status = -1;  // exit status, or -1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

// Runs the program with args, standard input empty, and collects both output streams.
// Runs the tool; its standard output goes to `stdoutTo` when given (a device, say), and its
// standard input comes from `stdinFrom` when given.
inline CliRun RunCli(const fs::path& folder, const std::vector<std::string>& args, const fs::path& stdoutTo = {},
                     const fs::path& stdinFrom = {}) {
  const fs::path out = stdoutTo.empty() ? folder / ".cli-stdout" : stdoutTo;
  const fs::path err = folder / ".cli-stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, stdinFrom.empty() ? "/dev/null" : stdinFrom.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> all{SWATCHCRAFT_CLI};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  CliRun run;
  if (posix_spawn(&pid, SWATCHCRAFT_CLI, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.Status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  if (stdoutTo.empty()) {
    run.Out = ReadText(out);
    fs::remove(out);
  }
  run.Err = ReadText(err);
  fs::remove(err);
  return run;
}

// A test with a temporary folder of its own, removed after it: files are put there and the tool
// runs in it.
class CliFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "swatchcraft-cli-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Put(const std::string& name, const Bytes& bytes) {
    WriteFile(dir_ / name, bytes);
    return (dir_ / name).string();
  }
  std::string Put(const std::string& name, const std::string& text) {
    return Put(name, Bytes(text.begin(), text.end()));
  }
  CliRun Run(const std::vector<std::string>& args, const fs::path& stdinFrom = {}) {
    return RunCli(dir_, args, {}, stdinFrom);
  }

  fs::path dir_;
};

}  // namespace swatchcraft::clitest
