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

void Error(const std::string& message) { std::cerr << "swatchcraft-cli: " << message << "\n"; }

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The window opens a file by its exact extension; here the command says what the file is, so
// another extension is read all the same, with a note.
void WarnOnExtension(const std::string& path, std::string_view wanted, const char* what) {
  if (FileExtension(path) == wanted) return;
  std::cerr << "swatchcraft-cli: warning: " << Quoted(path) << " does not end in \"" << wanted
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

// The palettes the commands other than info need: none located is a failure.
bool ReportUnlocated(const std::string& path, const OpenedDll& opened) {
  if (opened.Info.Layout != DllLayout::None) return false;
  if (opened.SearchAllowed)
    Error(Quoted(path) + ": Not found! No palette signature (00 00 00 00 FF FF CC 00) in the file");
  else
    Error(Quoted(path) + ": the size is " + std::to_string(opened.Bytes().size()) +
          " bytes, not 21256, so no palette was read; --search looks for the palettes");
  return true;
}

namespace {

int FilledSlotCount(const OpenedDll& opened) {
  int count = 0;
  for (int slot = 1; slot <= SlotCount; ++slot) count += opened.SlotFilled(slot) ? 1 : 0;
  return count;
}

}  // namespace

// A slot the reading left black holds nothing of the file: refuse it rather than make it up.
bool CheckSlotFilled(const std::string& path, const OpenedDll& opened, int slot) {
  if (opened.SlotFilled(slot)) {
    if (slot > opened.ShownSlotCount)
      std::cerr << "swatchcraft-cli: warning: slot " << slot << " was read from " << Quoted(path)
                << " but the window would not show it (it shows slots 1-" << opened.ShownSlotCount << ")\n";
    return true;
  }
  Error("slot " + std::to_string(slot) + " is not read from " + Quoted(path) + ": the reading fills slots 1-" +
        std::to_string(FilledSlotCount(opened)));
  return false;
}

namespace {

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

}  // namespace

bool ReplaceOpenedDll(const std::string& path, const OpenedDll& opened, const std::vector<std::uint8_t>& bytes) {
  FileError error;
  if (ReplaceDllFile(PathFromNative(path), opened.File, bytes, error)) return true;
  Error(error.NativeText());
  return false;
}

bool WriteStdout(std::string_view text) {
  if (WriteAll(text)) return true;
  Error(std::string("cannot write to standard output: ") + std::strerror(errno));
  return false;
}

namespace {

std::string PatchedRange(const std::array<bool, SlotCount>& patched) {
  int last = 0;
  while (last < SlotCount && patched[static_cast<std::size_t>(last)]) ++last;
  return last == 1 ? "slot 1" : "slots 1-" + std::to_string(last);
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
  if (ReportUnlocated(options.Dll, *opened) || !CheckSlotFilled(options.Dll, *opened, *options.Slot)) return ExitFailed;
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
  if (options.Slot && !CheckSlotFilled(options.Dll, *opened, *options.Slot)) return ExitFailed;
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
  std::optional<PaletteFileRead> read;
  std::optional<std::vector<PaletteEntry>> pictureColours;
  const int at = options.At.value_or(0);
  const int wanted = options.Colours.value_or(PaletteSize - at);
  if (options.FromImage) {
    pictureColours = PictureColoursOf(*options.FromImage, wanted);
    if (!pictureColours) return ExitFailed;
  } else if (!options.FromText) {
    read = LoadPaletteFile(options.Pal);
    if (!read) return ExitFailed;
  }
  // A missing target is refused, not created: the window would leave an empty file behind and
  // then fail to find a palette in it. The target is read once; the write replaces it only if
  // it is still the file read.
  auto opened = LoadDll(options.Dll, options.Search);
  if (!opened) return ExitFailed;
  if (ReportUnlocated(options.Dll, *opened)) return ExitFailed;

  const int slot = *options.Slot;
  const auto patched = SlotsPatched(opened->Bytes(), opened->Info.Base, opened->ShownSlotCount);
  if (slot > opened->ShownSlotCount) {
    Error("slot " + std::to_string(slot) + " is not shown after reading " + Quoted(options.Dll) + " (slots 1-" +
          std::to_string(opened->ShownSlotCount) + " are), so the patcher would not write it");
    return ExitFailed;
  }
  if (!patched[static_cast<std::size_t>(slot - 1)]) {
    Error("the patcher would not write slot " + std::to_string(slot) + " of " + Quoted(options.Dll) + ": it writes " +
          PatchedRange(patched) +
          " and stops where the next palette lacks the signature or is not followed by 4096 bytes");
    return ExitFailed;
  }

  Palette& target = opened->Slots[static_cast<std::size_t>(slot - 1)];
  if (options.FromText) {
    std::string error;
    const auto stored = PasteTextFile(*options.FromText, target, error);
    if (!stored) {
      Error(error);
      return ExitFailed;
    }
    if (*stored < PaletteSize)
      std::cerr << "swatchcraft-cli: warning: " << *stored << " colours found; entries " << *stored << "-255 of slot "
                << slot << " keep their values\n";
  } else if (pictureColours) {
    PutPictureColours(*pictureColours, at, target);
    const int found = static_cast<int>(pictureColours->size());
    if (found < wanted) {
      char range[16];
      std::snprintf(range, sizeof range, "%02X-%02X", at + found, at + wanted - 1);
      std::cerr << "swatchcraft-cli: warning: " << Quoted(*options.FromImage) << " has only " << found
                << " distinct colours; entries " << range << " of slot " << slot << " keep their values\n";
    }
  } else {
    PutIntoSlot(options.Pal, slot, *read, target);
  }

  // Entries 0 and 1 are the signature. Palette 1 of a known-size file is found by its offset;
  // any other palette that loses it is stepped over by later searches and patches.
  const bool signatureMatters = slot > 1 || opened->Info.Layout == DllLayout::Searched;
  if (signatureMatters && HasSignatureAt(opened->Bytes(), SlotOffset(opened->Info, slot)) &&
      (target[0] != 0x00000000 || target[1] != 0x00CCFFFF))
    std::cerr << "swatchcraft-cli: warning: entries 0 and 1 of slot " << slot
              << " are no longer the palette signature (000000, FFFFCC); later searches and patches will not"
                 " recognise this palette\n";

  const std::vector<std::uint8_t> bytes = PatchedFileBytes(*opened);
  // Slots that already hold exactly these bytes: the file is left alone (its inode, its time
  // and its other hard links stay), and the report says so.
  const PatchOutcome outcome = options.DryRun             ? PatchOutcome::DryRun
                               : bytes == opened->Bytes() ? PatchOutcome::Unchanged
                                                          : PatchOutcome::Written;
  const std::string report = PatchReport(options.Dll, *opened, bytes, patched, outcome);
  if (outcome != PatchOutcome::Written) return WriteStdout(report) ? ExitOk : ExitFailed;
  if (!ReplaceOpenedDll(options.Dll, *opened, bytes)) return ExitFailed;
  // The file is written: a report that cannot be printed must not make a script believe it was not.
  if (WriteAll(report)) return ExitOk;
  std::cerr << "swatchcraft-cli: warning: " << Quoted(options.Dll)
            << " was written, but the report could not be printed: " << std::strerror(errno) << "\n";
  return ExitReportLost;
}

}  // namespace swatchcraft::cli
