#include "cli/batch.h"

#include <iostream>
#include <set>

#include "cli/command_steps.h"
#include "cli/ordered_pool.h"
#include "cli/output.h"
#include "cli/report.h"
#include "cli/screens_cli.h"

namespace swatchcraft::cli {
namespace {

int Rank(int status) {
  switch (status) {
    case ExitOk:
      return 0;
    case ExitHardToRead:
      return 1;
    case ExitReportLost:
      return 2;
    default:
      return 3;
  }
}

struct FileResult {
  enum class Outcome { Worked, Skipped, NotDll };
  Outcome What = Outcome::Worked;
  int Status = ExitOk;
  CaughtOutput Output;
};

// render over many files: each picture's file in the folder of -o, named after the palette DLL
// (its extension replaced by ".png"), a name met again in the order given numbered "-2", "-3"...
std::vector<std::string> PictureNames(const std::vector<WorkItem>& items, const std::string& folder) {
  std::vector<std::string> names(items.size());
  std::set<std::string> taken;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].What != WorkItem::Kind::Given && items[i].What != WorkItem::Kind::Found) continue;
    std::string base = items[i].Path;
    while (base.size() > 1 && base.ends_with('/')) base.pop_back();
    base = base.substr(base.rfind('/') == std::string::npos ? 0 : base.rfind('/') + 1);
    if (const auto dot = base.rfind('.'); dot != std::string::npos && dot > 0) base.resize(dot);
    std::string name = base + ".png";
    for (int n = 2; !taken.insert(name).second; ++n) name = base + "-" + std::to_string(n) + ".png";
    names[i] = (folder.ends_with('/') ? folder : folder + "/") + name;
  }
  return names;
}

FileResult WorkOn(const WorkItem& item, const std::string& output, CommandRun run, const CommandOptions& options) {
  FileResult result;
  std::string message;
  switch (Prepare(item, message)) {
    case Prepared::Skipped:
      result.What = FileResult::Outcome::Skipped;
      result.Output.Err = "swatchcraft-cli: note: skipped " + message + "\n";
      return result;
    case Prepared::NotDll:
      result.What = FileResult::Outcome::NotDll;
      return result;
    case Prepared::Failed:
      result.Status = ExitFailed;
      result.Output.Err = "swatchcraft-cli: " + message + "\n";
      return result;
    case Prepared::Work:
      break;
  }
  CommandOptions one = options;
  one.Dll = item.Path;
  if (!output.empty()) one.Output = output;
  const CatchOutput caught(result.Output);
  result.Status = run(one);
  if (!output.empty() && result.Status == ExitOk) result.Output.Out += "wrote " + output + "\n";
  return result;
}

}  // namespace

Prepared Prepare(const WorkItem& item, std::string& message) {
  switch (item.What) {
    case WorkItem::Kind::Skipped:
      message = item.Note;
      return Prepared::Skipped;
    case WorkItem::Kind::Failed:
      message = item.Note;
      return Prepared::Failed;
    case WorkItem::Kind::Found:
      if (HoldsPaletteDll(item.Path, message)) return Prepared::Work;
      return message.empty() ? Prepared::NotDll : Prepared::Failed;
    case WorkItem::Kind::Given:
      break;
  }
  return Prepared::Work;
}

int WorstStatus(int a, int b) { return Rank(a) >= Rank(b) ? a : b; }

std::string SummaryText(const BatchCounts& c) {
  const int files = c.Passed + c.Failed + c.Skipped + c.Errors;
  return "files " + std::to_string(files) + " passed " + std::to_string(c.Passed) + " failed " +
         std::to_string(c.Failed) + " skipped " + std::to_string(c.Skipped) + " errors " + std::to_string(c.Errors);
}

std::string LastError(const std::string& caughtErr) {
  std::string_view text = caughtErr;
  while (text.ends_with('\n')) text.remove_suffix(1);
  const auto start = text.rfind('\n');
  std::string_view line = start == std::string_view::npos ? text : text.substr(start + 1);
  constexpr std::string_view Name = "swatchcraft-cli: ";
  if (line.starts_with(Name)) line.remove_prefix(Name.size());
  return std::string(line);
}

int RunOverFiles(CommandRun run, const CommandOptions& options, const std::vector<std::string>& files, bool recursive,
                 int jobs) {
  // The screens the commands judge and draw are read once, here on the main thread, before any
  // file: a screen that cannot be read fails every file alike, so it stops the run at once.
  if ((run == RunCheck || run == RunFix || run == RunRender) && !ScreensOf(options.Screens)) return ExitFailed;
  const std::vector<WorkItem> items = WorkItems(files, recursive);
  const std::vector<std::string> outputs =
      run == RunRender ? PictureNames(items, *options.Output) : std::vector<std::string>(items.size());
  BatchCounts counts;
  int worst = ExitOk;
  bool printing = true;  // until standard output fails
  bool firstText = true;
  auto print = [&](std::string_view text) {
    if (printing && !text.empty() && !WriteStdout(text)) {
      printing = false;
      worst = WorstStatus(worst, run == RunFix ? ExitReportLost : ExitFailed);
    }
  };
  RunInOrder(
      items.size(), jobs, [&](std::size_t i) { return WorkOn(items[i], outputs[i], run, options); },
      [&](std::size_t i, FileResult result) {
        const WorkItem& item = items[i];
        if (result.What == FileResult::Outcome::NotDll) {
          ++counts.Skipped;
          return;
        }
        if (result.What == FileResult::Outcome::Skipped) {
          std::cerr << result.Output.Err << std::flush;
          ++counts.Skipped;
          return;
        }
        if (options.Json) {
          std::cerr << result.Output.Err << std::flush;
          // Every file gets its line: one that could not be worked on says why.
          if (result.Output.Out.empty() && result.Status == ExitFailed)
            result.Output.Out = "{\"schema\":1,\"file\":" + JsonString(item.Path) +
                                ",\"error\":" + JsonString(LastError(result.Output.Err)) + "}\n";
          print(result.Output.Out);
        } else {
          // The name first, so that a warning or an error stands under the file it is about.
          print((firstText ? "==> " : "\n==> ") + item.Path + " <==\n");
          firstText = false;
          std::cerr << result.Output.Err << std::flush;
          print(result.Output.Out);
        }
        worst = WorstStatus(worst, result.Status);
        switch (result.Status) {
          case ExitOk:
            ++counts.Passed;
            break;
          case ExitHardToRead:
            ++counts.Failed;
            break;
          default:
            ++counts.Errors;
        }
      });
  std::cerr << "swatchcraft-cli: " << SummaryText(counts) << "\n" << std::flush;
  return worst;
}

}  // namespace swatchcraft::cli
