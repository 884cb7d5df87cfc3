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
#include "tests/support/file_bytes.h"
#include "palette_files/dll_layout.h"

extern char** environ;

namespace swatchcraft::clitest {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Entries that tell where they came from: tag in blue and the extra byte, index in red and green.
// With signature set, entries 0 and 1 are the palette signature.
inline Palette TaggedPalette(std::uint8_t tag, bool signature = true) {
  Palette palette{};
  for (int n = 0; n < PaletteSize; ++n)
    palette[static_cast<std::size_t>(n)] = static_cast<PaletteEntry>(tag) << 24 | static_cast<PaletteEntry>(tag) << 16 |
                                           static_cast<PaletteEntry>(255 - n) << 8 | static_cast<PaletteEntry>(n);
  if (signature) {
    palette[0] = 0x00000000;
    palette[1] = 0x00CCFFFF;
  }
  return palette;
}

inline void PutPalette(Bytes& bytes, std::int64_t offset, const Palette& palette) {
  auto at = static_cast<std::size_t>(offset);
  for (const PaletteEntry entry : palette)
    for (int b = 0; b < 4; ++b) bytes.at(at++) = static_cast<std::uint8_t>(entry >> (8 * b));
}

// `size` filler bytes with palette k (tag k) at base + (k - 1) * 5120 for each k in places; a
// place listed in unsignedPlaces lacks the signature.
inline Bytes FileWithPalettes(std::int64_t size, std::int64_t base, const std::vector<int>& places,
                              const std::vector<int>& unsignedPlaces = {}) {
  Bytes bytes(static_cast<std::size_t>(size), 0x3C);
  for (const int k : places) {
    bool hasSignature = true;
    for (const int u : unsignedPlaces) hasSignature = hasSignature && u != k;
    PutPalette(bytes, base + (k - 1) * PaletteStride, TaggedPalette(static_cast<std::uint8_t>(k), hasSignature));
  }
  return bytes;
}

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
  std::string Put(const std::string& name, const std::string& text) { return Put(name, Bytes(text.begin(), text.end())); }
  CliRun Run(const std::vector<std::string>& args, const fs::path& stdinFrom = {}) {
    return RunCli(dir_, args, {}, stdinFrom);
  }

  fs::path dir_;
};

}  // namespace swatchcraft::clitest
