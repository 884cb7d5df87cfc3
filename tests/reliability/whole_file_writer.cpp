// Writes the 64 MiB new content over the file named by its argument through the program's
// own whole-file write, after telling its parent (one line on stdout) that it is about to.

#include "files/file_io.h"
#include "files/native_path.h"
#include "tests/reliability/content_pattern.h"

#include <QString>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const auto bytes = swatchcraft::reliability::NewContent();
  std::fputs("writing\n", stdout);
  std::fflush(stdout);
  swatchcraft::FileError error;
  if (!swatchcraft::WriteWholeFile(swatchcraft::PathFromNative(argv[1]), bytes, error)) {
    std::fprintf(stderr, "%s\n", error.NativeText().c_str());
    return 1;
  }
  return 0;
}
