#pragma once
// Palette files of every format for the commands: reading one as the window opens it, telling
// what it holds, and writing a slot in the format chosen. Each reports its failures itself.

#include <optional>
#include <string>

#include "cli/commands.h"
#include "palette_formats/palette_file.h"
#include "palette_formats/palette_formats.h"

namespace swatchcraft::cli {

// The file read and taken by a reader; none after saying why on standard error.
std::optional<PaletteFileRead> LoadPaletteFile(const std::string& path);

// The comments of the settings file at `iniPath` by index; all empty without one. None after
// saying why the file cannot be read.
std::optional<PaletteNames> LoadNames(const std::optional<std::string>& iniPath);

// info on a file not named ".dll": its format and colours when a reader takes it, a failure
// when the reader finds no colour in it; none when no reader takes it, so that the palette DLL
// report follows as before.
std::optional<int> RunPaletteFileInfo(const CommandOptions& options);

// Puts what was read into slot `slot` as the window's "Open file" does, with warnings for what a
// script may not expect (another extension, a short or long palette, colours left out).
void PutIntoSlot(const std::string& path, int slot, const PaletteFileRead& read, Palette& palette);

// export's output: the slot in --format, else in the format the output's name suggests, else
// JASC-PAL; names from --comments. Binary formats never go to a terminal.
int WriteSlotFile(const CommandOptions& options, const Palette& palette);

}  // namespace swatchcraft::cli
