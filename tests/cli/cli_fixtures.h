#pragma once
// Palette DLL fixtures written by the tests, and the command-line program run on them.

#include <gtest/gtest.h>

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
#include "tests/support/process_runner.h"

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

using CliRun = testproc::Outcome;

// Runs the tool in `folder`; its standard output goes to `stdoutTo` when given (a device, say),
// and its standard input comes from `stdinFrom` when given (else it is empty).
inline CliRun RunCli(const fs::path& folder, const std::vector<std::string>& args, const fs::path& stdoutTo = {},
                     const fs::path& stdinFrom = {}) {
  std::vector<std::string> command{SWATCHCRAFT_CLI};
  command.insert(command.end(), args.begin(), args.end());
  return testproc::RunProcess(folder, command, {}, std::chrono::seconds(60), {stdinFrom, stdoutTo});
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
