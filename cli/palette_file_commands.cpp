#include "cli/palette_file_commands.h"

#include <iostream>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/command_steps.h"
#include "cli/report.h"
#include "comments/comments.h"
#include "files/file_io.h"
#include "files/native_path.h"

namespace swatchcraft::cli {
namespace {

void Error(const std::string& message) { ErrorStream() << "swatchcraft-cli: " << message << "\n"; }
void Warning(const std::string& message) { ErrorStream() << "swatchcraft-cli: warning: " << message << "\n"; }
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// A palette file this large is refused before it is read.
bool TooLargeToRead(const std::string& path) {
  // stat follows symbolic links, so the size is that of the file they name. When it fails the
  // answer is false, and the read that follows gives the reason.
  struct stat info {};
  // A file of exactly LargestPaletteFileSize bytes is already refused. Pipes and devices pass,
  // since st_size does not tell how much they will deliver.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= LargestPaletteFileSize;
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
  if (TooLargeToRead(path)) {
    PaletteFileRead tooLarge;
    tooLarge.TooLarge = true;
    Error(ReadFailureText(path, tooLarge));
    return std::nullopt;
  }
  FileError error;
  auto content = ReadWholeFile(PathFromNative(path), error);
  if (!content) {
    Error(error.NativeText());
    return std::nullopt;
  }
  // Bytes is a member of content, so a plain return would copy it.
  return std::move(content->Bytes);
}

std::string ColoursText(const FileColours& c) {
  return c.CountStopped ? "more than " + std::to_string(PaletteSize) : std::to_string(c.Total);
}

std::string PaletteInfoText(const std::string& path, std::size_t size, const PaletteFileRead& read) {
  const FileColours& c = read.Colours;
  const FormatInfo& info = InfoOf(*read.Format);
  std::string out = "file: " + path + "\nsize: " + std::to_string(size) + "\nformat: " + std::string(info.Key) + " (" +
                    std::string(EnglishOf(info.Name)) + ")\ncolours: " + ColoursText(c) +
                    "\nread: " + std::to_string(c.Colours.size()) + "\n";
  if (c.Skipped > 0) out += "skipped: " + std::to_string(c.Skipped) + "\n";
  return out;
}

// Total stays a plain number even when counting stopped early; colours_exact is then false. Unlike
// in the text form, skipped is written even when it is 0.
std::string PaletteInfoJson(const std::string& path, std::size_t size, const PaletteFileRead& read) {
  const FileColours& c = read.Colours;
  return "{\"schema\":1,\"file\":" + JsonString(path) + ",\"size\":" + std::to_string(size) + ",\"format\":\"" +
         std::string(InfoOf(*read.Format).Key) + "\",\"colours\":" + std::to_string(c.Total) +
         ",\"colours_exact\":" + (c.CountStopped ? "false" : "true") + ",\"read\":" + std::to_string(c.Colours.size()) +
         ",\"skipped\":" + std::to_string(c.Skipped) + "}\n";
}

void WarnAboutWhatWasRead(const std::string& path, int slot, const PaletteFileRead& read) {
  const PaletteFormat format = *read.Format;
  const FileColours& c = read.Colours;
  // The window reads it the same way; a script may not expect it.
  if (read.ByContent && !ExtensionSuits(format, path))
    Warning(Quoted(path) + " does not end in \"" + std::string(InfoOf(format).Extension()) + "\"; read as " +
            std::string(EnglishOf(InfoOf(format).NameWithArticle)) + " by its content");
  const std::size_t stored = c.Colours.size();
  // The JASC-PAL reader counts the lines it takes, whatever they hold.
  if (stored < static_cast<std::size_t>(PaletteSize))
    Warning(Quoted(path) + " has " + std::to_string(stored) + (c.WholeEntries ? " colour lines" : " colours") +
            "; entries " + std::to_string(stored) + "-255 of slot " + std::to_string(slot) + " keep their values");
  if (c.Total > stored) Warning(Quoted(path) + " holds " + ColoursText(c) + " colours; the first 256 were read");
  if (c.Skipped > 0)
    Warning(Quoted(path) + ": " + std::to_string(c.Skipped) +
            " colours in colour spaces without a conversion were left out");
}

}  // namespace

// Without a path the default names count as success; none means that a given file could not be
// read, which ReadBytes has reported.
std::optional<PaletteNames> LoadNames(const std::optional<std::string>& iniPath) {
  PaletteNames names;
  if (!iniPath) return names;
  const auto bytes = ReadBytes(*iniPath);
  if (!bytes) return std::nullopt;
  return LoadComments(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::optional<PaletteFileRead> LoadPaletteFile(const std::string& path) {
  const auto bytes = ReadBytes(path);
  if (!bytes) return std::nullopt;
  PaletteFileRead read = ReadPaletteFile(*bytes, path);
  if (!read.Format) {
    Error(ReadFailureText(path, read));
    return std::nullopt;
  }
  return read;
}

std::optional<int> RunPaletteFileInfo(const CommandOptions& options) {
  const auto bytes = ReadBytes(options.Dll);
  if (!bytes) return ExitFailed;
  const PaletteFileRead read = ReadPaletteFile(*bytes, options.Dll);
  // A reader took it and found nothing: that is the answer, not a palette DLL to report on.
  if (read.NoColours) {
    Error(ReadFailureText(options.Dll, read));
    return ExitFailed;
  }
  if (!read.Format) return std::nullopt;
  const std::string text = options.Json ? PaletteInfoJson(options.Dll, bytes->size(), read)
                                        : PaletteInfoText(options.Dll, bytes->size(), read);
  return WriteStdout(text) ? ExitOk : ExitFailed;
}

// The slot number only appears in the warnings; the caller must pass the palette that belongs to
// it.
void PutIntoSlot(const std::string& path, int slot, const PaletteFileRead& read, Palette& palette) {
  WarnAboutWhatWasRead(path, slot, read);
  ApplyColours(read.Colours, palette);
}

int WriteSlotFile(const CommandOptions& options, const Palette& palette) {
  const bool toStdout = !options.Output || *options.Output == "-";
  const PaletteFormat format = options.Format ? *options.Format
                               : toStdout     ? PaletteFormat::JascPal
                                              : FormatForWriting(*options.Output).value_or(PaletteFormat::JascPal);
  const FormatInfo& info = InfoOf(format);
  if (toStdout && info.Binary && ::isatty(STDOUT_FILENO)) {
    Error("will not write " + std::string(EnglishOf(info.Name)) +
          " bytes to a terminal; give -o FILE or redirect standard output");
    return ExitFailed;
  }
  const auto names = LoadNames(options.Comments);
  if (!names) return ExitFailed;
  const std::vector<std::uint8_t> bytes =
      WritePaletteFile(format, palette, *names, PaletteTitle(toStdout ? options.Dll : *options.Output));
  return WriteOutput(bytes, toStdout, toStdout ? std::string() : *options.Output);
}

}  // namespace swatchcraft::cli
