#include "cli/colour_text_cli.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_io.h"
#include "files/native_path.h"
#include "colour/colour_text.h"

namespace swatchcraft::cli {
namespace {

std::string Failure(const char* what, const std::string& path, const std::string& reason) {
  return std::string(what) + " \"" + path + "\": " + reason;
}

// As much of the text as the colour scan looks at, and one byte more to show it goes on.
std::optional<std::string> ReadTextHead(const std::string& path, std::string& error) {
  const bool standardInput = path == "-";
  // Like every file the tool reads, a named one must be a regular file: a FIFO or a device
  // could block or never end. Standard input is what the shell gives ("-" takes a pipe).
  FileError kind;
  if (!standardInput && !CheckRegularFile(PathFromNative(path), kind)) {
    error = kind.NativeText();
    return std::nullopt;
  }
  const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const std::string name = standardInput ? std::string("standard input") : path;
  if (fd < 0) {
    error = Failure("cannot open file", name, std::strerror(errno));
    return std::nullopt;
  }
  struct stat info {};
  std::optional<std::string> text;
  if (::fstat(fd, &info) != 0)
    error = Failure("cannot read file", name, std::strerror(errno));
  else if (S_ISDIR(info.st_mode))
    error = Failure("cannot read file", name, std::strerror(EISDIR));
  else
    text.emplace();
  const std::size_t wanted = ColourTextScanLimit + 1;
  while (text && text->size() < wanted) {
    char chunk[65536];
    const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, wanted - text->size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = Failure("cannot read file", name, std::strerror(errno));
      text.reset();
    } else if (got == 0) {
      break;
    } else {
      text->append(chunk, static_cast<std::size_t>(got));
    }
  }
  if (!standardInput) ::close(fd);
  return text;
}

}  // namespace

std::string HexLines(const Palette& slot) { return ColourTextLines(slot) + "\n"; }

std::optional<int> PasteTextFile(const std::string& path, Palette& slot, std::string& error) {
  const auto text = ReadTextHead(path, error);
  if (!text) return std::nullopt;
  const ColourText found = ParseColourText(*text);
  if (found.Colours.empty()) {
    error = "no colour found in \"" + (path == "-" ? std::string("standard input") : path) +
            "\" (hex codes, rgb(), palette lines or the clipboard record); nothing written";
    return std::nullopt;
  }
  PasteColours(slot, Selection{}, found);
  return static_cast<int>(found.Colours.size());
}

}  // namespace swatchcraft::cli
