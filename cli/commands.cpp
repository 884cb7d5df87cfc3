#include "cli/commands.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <span>
#include <string_view>
#include <unistd.h>

#include "cli/colour_text_cli.h"
#include "cli/command_steps.h"
#include "cli/dll_session.h"
#include "cli/palette_file_commands.h"
#include "cli/picture_cli.h"
#include "cli/report.h"
#include "files/file_io.h"
#include "files/native_path.h"
#include "palette_formats/file_names.h"

namespace swatchcraft::cli {
namespace {

void Error(const std::string& message) { ErrorStream() << "swatchcraft-cli: " << message << "\n"; }

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The window opens a file by its exact extension; here the command says what the file is, so
// another extension is read all the same, with a note.
void WarnOnExtension(const std::string& path, std::string_view wanted, const char* what) {
  if (FileExtension(path) == wanted) return;
  ErrorStream() << "swatchcraft-cli: warning: " << Quoted(path) << " does not end in \"" << wanted
                << "\"; the window would not open it as " << what << "; reading it all the same\n";
}

}  // namespace

std::optional<OpenedDll> LoadDll(const std::string& path, bool search) {
  WarnOnExtension(path, ".dll", "a palette DLL");
  DllFile file = OpenDllFile(PathFromNative(path), [search] { return search; });
  if (file.What == DllFile::State::Unreadable) {
    Error(file.Error.NativeText());
    return std::nullopt;
  }
  return OpenDll(std::move(file), search);
}

namespace {

// The target of a patch or the file of a reading command, when it holds no palette for the tool.
void SayUnlocated(const std::string& path, const DllFile& file) {
  if (file.What == DllFile::State::NotFound)
    Error(Quoted(path) + ": Not found! No palette signature (00 00 00 00 FF FF CC 00) in the file");
  else
    Error(Quoted(path) + ": the size is " + std::to_string(file.File.Bytes.size()) +
          " bytes, not 21256, so no palette was read; --search looks for the palettes");
}

}  // namespace

// The palettes the commands other than info need: none located is a failure.
bool ReportUnlocated(const std::string& path, const OpenedDll& opened) {
  if (opened.File.Located()) return false;
  SayUnlocated(path, opened.File);
  return true;
}

// A slot the reading left black holds nothing of the file: refuse it rather than make it up.
bool CheckSlotFilled(const std::string& path, const DllReading& reading, int slot) {
  if (slot <= reading.FilledSlotCount) {
    if (slot > reading.ShownSlotCount)
      ErrorStream() << "swatchcraft-cli: warning: slot " << slot << " was read from " << Quoted(path)
                    << " but the window would not show it (it shows slots 1-" << reading.ShownSlotCount << ")\n";
    return true;
  }
  Error("slot " + std::to_string(slot) + " is not read from " + Quoted(path) + ": the reading fills slots 1-" +
        std::to_string(reading.FilledSlotCount));
  return false;
}

// Writes all of `text` to standard output, retrying short writes; false with errno set.
bool WriteAll(std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

bool WriteStdout(std::string_view text) {
  if (CatchStdout(text) || WriteAll(text)) return true;
  Error(std::string("cannot write to standard output: ") + std::strerror(errno));
  return false;
}

int WriteOutput(const std::vector<std::uint8_t>& bytes, bool toStdout, const std::string& path) {
  if (toStdout)
    return WriteStdout(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) ? ExitOk
                                                                                                    : ExitFailed;
  FileError error;
  if (WriteWholeFile(PathFromNative(path), bytes, error)) return ExitOk;
  Error(error.NativeText());
  return ExitFailed;
}

std::optional<DllPatch> PatchTarget(const std::string& path, bool search, PatchWrite write, const PrepareSlots& prepare,
                                    const SignatureWarning& warn) {
  WarnOnExtension(path, ".dll", "a palette DLL");
  DllPatchRequest request;
  request.Path = PathFromNative(path);
  request.Search = [search](const QString&) { return search; };
  request.Prepare = [&](const DllFile& target, PaletteSlots& palettes, int& shown) {
    const DllReading reading = target.ReadSlots(palettes);
    shown = reading.ShownSlotCount;
    return prepare(target, reading, palettes);
  };
  if (warn)
    request.PatchAnyway = [&](int lost, int) {
      warn(lost);
      return true;
    };
  request.Write = write;
  // A fresh workspace: slots the reading does not reach stay black.
  DllPatch patch = PatchDllFile(request, PaletteSlots{}, 0);
  switch (patch.What) {
    case DllPatch::Outcome::NotLocated:
      if (patch.Target.What == DllFile::State::Unreadable)
        Error(patch.Target.Error.NativeText());
      else
        SayUnlocated(path, patch.Target);
      return std::nullopt;
    case DllPatch::Outcome::Failed:
      Error(patch.Error.NativeText());
      return std::nullopt;
    case DllPatch::Outcome::Stopped:
    case DllPatch::Outcome::Declined:
      return std::nullopt;
    default:
      return patch;
  }
}

namespace {

std::string PatchedRange(int patched) { return patched == 1 ? "slot 1" : "slots 1-" + std::to_string(patched); }

// The slot an import writes must be one the patcher writes, else nothing would reach the file.
bool CheckPatchedSlot(const std::string& path, const DllFile& target, const DllReading& reading, int slot) {
  if (slot > reading.ShownSlotCount) {
    Error("slot " + std::to_string(slot) + " is not shown after reading " + Quoted(path) + " (slots 1-" +
          std::to_string(reading.ShownSlotCount) + " are), so the patcher would not write it");
    return false;
  }
  const int patched = PatchedSlotCount(target.File.Bytes, target.Layout, reading.ShownSlotCount);
  if (slot <= patched) return true;
  Error("the patcher would not write slot " + std::to_string(slot) + " of " + Quoted(path) + ": it writes " +
        PatchedRange(patched) +
        " and stops where the next palette lacks the signature or is not followed by 4096 bytes");
  return false;
}

// What an import takes, read before the target is looked at: a palette file, a picture's
// colours, or (read later, into the slot) a text.
struct ImportSource {
  std::optional<PaletteFileRead> Read;
  std::optional<std::vector<PaletteEntry>> PictureColours;
  int At = 0;
  int Wanted = PaletteSize;
};

std::optional<ImportSource> ReadImportSource(const CommandOptions& options) {
  ImportSource source;
  source.At = options.At.value_or(0);
  source.Wanted = options.Colours.value_or(PaletteSize - source.At);
  if (options.FromImage) {
    source.PictureColours = PictureColoursOf(*options.FromImage, source.Wanted);
    if (!source.PictureColours) return std::nullopt;
  } else if (!options.FromText) {
    source.Read = LoadPaletteFile(options.Pal);
    if (!source.Read) return std::nullopt;
  }
  return source;
}

// Puts the source into slot `slot` of the target as read; false after saying why.
bool PutSource(const CommandOptions& options, const ImportSource& source, int slot, Palette& target) {
  if (options.FromText) {
    std::string error;
    const auto stored = PasteTextFile(*options.FromText, target, error);
    if (!stored) {
      Error(error);
      return false;
    }
    if (*stored < PaletteSize)
      ErrorStream() << "swatchcraft-cli: warning: " << *stored << " colours found; entries " << *stored
                    << "-255 of slot " << slot << " keep their values\n";
  } else if (source.PictureColours) {
    PutPictureColours(*source.PictureColours, source.At, target);
    const int found = static_cast<int>(source.PictureColours->size());
    if (found < source.Wanted) {
      char range[16];
      std::snprintf(range, sizeof range, "%02X-%02X", source.At + found, source.At + source.Wanted - 1);
      ErrorStream() << "swatchcraft-cli: warning: " << Quoted(*options.FromImage) << " has only " << found
                    << (found == 1 ? " distinct colour; entries " : " distinct colours; entries ") << range
                    << " of slot " << slot << " keep their values\n";
    }
  } else {
    PutIntoSlot(options.Pal, slot, *source.Read, target);
  }
  return true;
}

}  // namespace

int RunInfo(const CommandOptions& options) {
  // Any file but a palette DLL is first offered to the palette file readers, as the window does.
  if (FileExtension(options.Dll) != ".dll")
    if (const auto status = RunPaletteFileInfo(options)) return *status;
  const auto opened = LoadDll(options.Dll, options.Search);
  if (!opened) return ExitFailed;
  const std::string text = options.Json ? InfoJson(options.Dll, *opened) : InfoText(options.Dll, *opened);
  return WriteStdout(text) ? ExitOk : ExitFailed;
}

int RunExport(const CommandOptions& options) {
  const auto opened = LoadDll(options.Dll, options.Search);
  if (!opened) return ExitFailed;
  if (ReportUnlocated(options.Dll, *opened) || !CheckSlotFilled(options.Dll, opened->Reading, *options.Slot))
    return ExitFailed;
  return WriteSlotFile(options, opened->Slots[static_cast<std::size_t>(*options.Slot - 1)]);
}

int RunDump(const CommandOptions& options) {
  if (options.FromImage) {
    const auto colours = PictureColoursOf(*options.FromImage, options.Colours.value_or(PaletteSize));
    if (!colours) return ExitFailed;
    return WriteStdout(PictureColourLines(*colours, options.Hex)) ? ExitOk : ExitFailed;
  }
  const auto opened = LoadDll(options.Dll, options.Search);
  if (!opened) return ExitFailed;
  if (ReportUnlocated(options.Dll, *opened)) return ExitFailed;
  if (options.Slot && !CheckSlotFilled(options.Dll, opened->Reading, *options.Slot)) return ExitFailed;
  std::string text;
  for (int slot = 1; slot <= SlotCount; ++slot) {
    if (options.Slot ? slot != *options.Slot : !opened->SlotFilled(slot)) continue;
    if (options.Hex) {
      text += HexLines(opened->Slots[static_cast<std::size_t>(slot - 1)]);
      continue;
    }
    for (int n = 0; n < PaletteSize; ++n)
      text += DumpLine(slot, n, opened->Slots[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(n)]) + "\n";
  }
  return WriteStdout(text) ? ExitOk : ExitFailed;
}

int RunImport(const CommandOptions& options) {
  // Read first: a palette file no reader takes is reported before the target is looked at.
  const auto source = ReadImportSource(options);
  if (!source) return ExitFailed;
  const int slot = *options.Slot;
  // A missing target is refused, not created: the window would leave an empty file behind and
  // then fail to find a palette in it. Slots that already hold exactly these bytes leave the
  // file alone (its inode, its time and its other hard links stay), and the report says so.
  const auto patch = PatchTarget(
      options.Dll, options.Search, options.DryRun ? PatchWrite::Never : PatchWrite::WhenChanged,
      [&](const DllFile& target, const DllReading& reading, PaletteSlots& palettes) {
        return CheckPatchedSlot(options.Dll, target, reading, slot) &&
               PutSource(options, *source, slot, palettes[static_cast<std::size_t>(slot - 1)]);
      },
      // Palette 1 of a known-size file is found by its offset; any other palette that loses its
      // signature is stepped over by later searches and patches.
      [](int lost) {
        ErrorStream() << "swatchcraft-cli: warning: entries 0 and 1 of slot " << lost
                      << " are no longer the palette signature (000000, FFFFCC); later searches and patches will not"
                         " recognise this palette\n";
      });
  if (!patch) return ExitFailed;
  const std::string report = PatchReport(options.Dll, *patch);
  if (!patch->Replaced) return WriteStdout(report) ? ExitOk : ExitFailed;
  // The file is written: a report that cannot be printed must not make a script believe it was not.
  if (WriteAll(report)) return ExitOk;
  ErrorStream() << "swatchcraft-cli: warning: " << Quoted(options.Dll)
                << " was written, but the report could not be printed: " << std::strerror(errno) << "\n";
  return ExitReportLost;
}

}  // namespace swatchcraft::cli
