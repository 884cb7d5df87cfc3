#pragma once
// A command over many files: the files worked on in parallel, each one's output printed in the
// order given (text under a "==> PATH <==" line, JSON one object a line), notes and errors on
// standard error, a last summary line there, and the worst status of any file.

#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/file_walk.h"

namespace swatchcraft::cli {

using CommandRun = int (*)(const CommandOptions&);

// How bad a status is among many files, worst first: 1 (a file failed), 3 (written, report
// lost), 4 (a pair fails, or fix cannot do it), 0.
int WorstStatus(int a, int b);

struct BatchCounts {
  int Passed = 0;   // status 0
  int Failed = 0;   // status 4: a pair fails, or fix cannot make every pair pass
  int Skipped = 0;  // found by a walk, not a palette DLL (or not followed)
  int Errors = 0;   // status 1 or 3
};

// "files 7 passed 3 failed 1 skipped 2 errors 1"
std::string SummaryText(const BatchCounts& counts);

// What an item comes to before a command looks at it: worked on, or skipped (with a note, or
// silently for a found file that is no palette DLL), or failed with `message`.
enum class Prepared { Work, Skipped, NotDll, Failed };
Prepared Prepare(const WorkItem& item, std::string& message);

// Runs `run` on each of `files` (folders walked with `recursive`), `jobs` at a time.
int RunOverFiles(CommandRun run, const CommandOptions& options, const std::vector<std::string>& files, bool recursive,
                 int jobs);

// The last line of a file's caught error text without the program's name: the error itself.
std::string LastError(const std::string& caughtErr);

}  // namespace swatchcraft::cli
