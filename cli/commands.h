#pragma once
// The four commands of swatchcraft-cli. Each gives the exit status: 0 done, 1 failed.

#include <optional>
#include <string>

namespace swatchcraft::cli {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

struct CommandOptions {
  std::string Dll;            // the palette DLL read (info, export, dump) or patched (import)
  std::string Pal;            // import: the JASC-PAL file
  std::optional<int> Slot;    // 1..9
  std::optional<std::string> Output;  // export: -o; "-" or none is standard output
  bool Search = false;
  bool Json = false;
  bool DryRun = false;
};

int RunInfo(const CommandOptions& options);
int RunExport(const CommandOptions& options);
int RunImport(const CommandOptions& options);
int RunDump(const CommandOptions& options);

}  // namespace swatchcraft::cli
