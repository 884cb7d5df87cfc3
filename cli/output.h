#pragma once
// Where a command's output goes. Alone, a command writes to standard output and standard error
// as it always did; worked on among many files, each file's output is caught on its own thread
// so that it can be printed in the order the files were given.

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace swatchcraft::cli {

struct CaughtOutput {
  std::string Out;
  std::string Err;
};

// While one lives, what the commands on this thread print goes into `into` instead.
class CatchOutput {
 public:
  explicit CatchOutput(CaughtOutput& into);
  ~CatchOutput();
  CatchOutput(const CatchOutput&) = delete;
  CatchOutput& operator=(const CatchOutput&) = delete;

 private:
  CaughtOutput& into_;
  std::ostringstream err_;
};

// Standard error, or this thread's caught error text.
std::ostream& ErrorStream();

// True when this thread's output is being caught.
bool OutputCaught();

// Appends to this thread's caught output; false when nothing catches it.
bool CatchStdout(std::string_view text);

}  // namespace swatchcraft::cli
