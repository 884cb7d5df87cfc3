#include "cli/output.h"

#include <iostream>
#include <sstream>

namespace swatchcraft::cli {
namespace {

thread_local CaughtOutput* caught = nullptr;
thread_local std::ostringstream* caughtErr = nullptr;

}  // namespace

CatchOutput::CatchOutput(CaughtOutput& into) : into_(into) {
  caught = &into;
  caughtErr = &err_;
}

CatchOutput::~CatchOutput() {
  into_.Err += err_.str();
  caughtErr = nullptr;
  caught = nullptr;
}

std::ostream& ErrorStream() { return caughtErr ? static_cast<std::ostream&>(*caughtErr) : std::cerr; }

bool OutputCaught() { return caught != nullptr; }

bool CatchStdout(std::string_view text) {
  if (!caught) return false;
  caught->Out += text;
  return true;
}

}  // namespace swatchcraft::cli
