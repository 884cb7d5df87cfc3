// report: the palette DLLs given (folders walked with -r) as one HTML page, read in parallel,
// written atomically to -o (or to standard output).

#include <iostream>

#include "cli/batch.h"
#include "cli/command_steps.h"
#include "cli/html_report.h"
#include "cli/ordered_pool.h"
#include "cli/output.h"
#include "cli/palette_file_commands.h"
#include "files/file_io.h"
#include "cli/screens_cli.h"
#include "files/native_path.h"

namespace swatchcraft::cli {
namespace {

struct Reported {
  enum class Outcome { Part, Skipped, NotDll };
  Outcome What = Outcome::Part;
  ReportPart Part;
  int Status = ExitOk;  // 1 when the file could not be read
  std::string Err;      // warnings and errors, printed in order
};

Reported ReportItem(const WorkItem& item, const CommandOptions& options, const ReportChoices& choices) {
  Reported out;
  std::string message;
  switch (Prepare(item, message)) {
    case Prepared::Skipped:
      out.What = Reported::Outcome::Skipped;
      out.Err = "swatchcraft-cli: note: skipped " + message + "\n";
      return out;
    case Prepared::NotDll:
      out.What = Reported::Outcome::NotDll;
      return out;
    case Prepared::Failed:
      out.Status = ExitFailed;
      out.Err = "swatchcraft-cli: " + message + "\n";
      out.Part = ReportOfError(item.Path, message);
      return out;
    case Prepared::Work:
      break;
  }
  CaughtOutput caught;
  std::optional<OpenedDll> opened;
  {
    const CatchOutput catching(caught);
    opened = LoadDll(item.Path, options.Search);
    if (opened && ReportUnlocated(item.Path, *opened)) opened.reset();
  }
  out.Err = caught.Err;
  if (!opened) {
    out.Status = ExitFailed;
    out.Part = ReportOfError(item.Path, LastError(caught.Err));
    return out;
  }
  out.Part = ReportOfDll(item.Path, *opened, choices);
  return out;
}

}  // namespace

int RunReport(const CommandOptions& options) {
  const auto comments = LoadNames(options.Comments);
  if (!comments) return ExitFailed;
  const auto screens = ScreensOf(options.Screens);
  if (!screens) return ExitFailed;
  ReportChoices choices;
  choices.Visions = options.SeenWithAll.value_or(std::vector<Vision>(Visions.begin(), Visions.end()));
  choices.AtLevel = options.AtLevel.value_or(Level::AA);
  if (options.Comments) choices.Comments = &*comments;
  choices.Screens = screens->Pictures;
  choices.Pairs = screens->Pairs;

  const std::vector<WorkItem> items = WorkItems(options.Paths, options.Recursive);
  std::vector<ReportPart> parts;
  BatchCounts counts;
  int worst = ExitOk;
  RunInOrder(
      items.size(), options.Jobs.value_or(DefaultJobs()),
      [&](std::size_t i) { return ReportItem(items[i], options, choices); },
      [&](std::size_t, Reported r) {
        std::cerr << r.Err << std::flush;
        if (r.What != Reported::Outcome::Part) {
          ++counts.Skipped;
          return;
        }
        worst = WorstStatus(worst, r.Status);
        ++(r.Status != ExitOk ? counts.Errors : r.Part.Passes() ? counts.Passed : counts.Failed);
        parts.push_back(std::move(r.Part));
      });
  const std::string skipped =
      counts.Skipped == 0 ? ""
                          : " " + std::to_string(counts.Skipped) +
                                (counts.Skipped == 1 ? " file was skipped (not a palette DLL, or not followed)."
                                                     : " files were skipped (not palette DLLs, or not followed).");
  ReportPage page(parts, choices, skipped);
  bool written = true;
  if (!options.Output || *options.Output == "-") {
    for (std::string_view piece = page.Next(); written && !piece.empty(); piece = page.Next())
      written = WriteStdout(piece);
  } else {
    FileError error;
    written = WriteWholeFile(
        PathFromNative(*options.Output), [&page] { return page.Next(); }, error);
    if (!written) std::cerr << "swatchcraft-cli: " << error.NativeText() << "\n";
  }
  std::cerr << "swatchcraft-cli: " << SummaryText(counts) << "\n" << std::flush;
  return written ? worst : ExitFailed;
}

}  // namespace swatchcraft::cli
