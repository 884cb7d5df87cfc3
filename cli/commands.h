#pragma once
// The commands of swatchcraft-cli. Each gives the exit status: 0 done, 1 failed; import gives 3
// when the file was written but its report could not be printed; check gives 4 when a pair of
// the theme fails, and fix and theme give 4 when no change makes every counted pair pass.

#include <array>
#include <optional>
#include <vector>
#include <string>

#include "palette_formats/palette_file.h"
#include "readability/pairs.h"
#include "theme/picture_theme.h"

namespace swatchcraft::cli {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;
constexpr int ExitReportLost = 3;  // import: the file is written, its report could not be printed
constexpr int ExitHardToRead = 4;  // check: a pair misses the required contrast; fix: cannot be done

struct CommandOptions {
  std::string Dll;                       // the palette DLL read (info, export, dump) or patched (import)
  std::string Pal;                       // import: the palette file, any format
  std::optional<std::string> FromText;   // import: a text file of colours instead ("-": standard input)
  std::optional<std::string> FromImage;  // import, dump: a picture whose colours are taken
  std::optional<int> Colours;            // --colours: how many colours of the picture, 1..256
  std::optional<int> At;                 // import --at: the first entry written, 0..255
  std::optional<int> Slot;               // 1..9
  std::optional<std::string> Output;     // export: -o; "-" or none is standard output
  bool Search = false;
  bool Json = false;
  bool DryRun = false;
  std::optional<Vision> SeenWith;                  // check: --vision
  std::optional<std::vector<Vision>> SeenWithAll;  // fix: --vision LIST|all
  std::optional<std::vector<int>> Pairs;           // fix: --pairs, numbers of check's table from 1
  std::optional<std::vector<int>> Change;          // fix: --change, the entries that may change
  bool Partial = false;                            // fix: --partial
  std::optional<Level> AtLevel;                    // check: --level
  bool Hex = false;                                // dump: "#RRGGBB" lines
  std::optional<PaletteFormat> Format;             // export: --format
  std::optional<std::string> Comments;             // export: --comments, the settings file whose comments name entries
  bool Recursive = false;                          // -r: walk the folders given
  std::optional<int> Jobs;                         // --jobs: files worked on at once
  std::vector<std::string> Paths;                  // report: every file and folder given
  std::vector<std::string> Screens;                // check, fix, render: --screen, each a screen picture
  std::optional<int> Scale;                        // render: --scale, whole pixels 1..16
  bool AllSlots = false;                           // render: --all-slots
  std::optional<ThemeVariant> Variant;             // theme: --variant
  std::optional<int> Candidate;                    // theme: --candidate, 1 the best
};

int RunInfo(const CommandOptions& options);
int RunExport(const CommandOptions& options);
int RunImport(const CommandOptions& options);
int RunDump(const CommandOptions& options);
int RunCheck(const CommandOptions& options);
int RunFix(const CommandOptions& options);
// The palette DLLs and folders given as one HTML page.
int RunReport(const CommandOptions& options);
int RunRender(const CommandOptions& options);
int RunTheme(const CommandOptions& options);

}  // namespace swatchcraft::cli
