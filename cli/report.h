#pragma once
// Text and JSON forms of what the commands found, one place for every output format.

#include <cstdint>
#include <string>
#include <vector>

#include "cli/dll_session.h"

namespace swatchcraft::cli {

// A JSON string. A path is bytes: in one that is not UTF-8 each stray byte XX becomes \uDCXX.
std::string JsonString(const std::string& text);

// One entry as "slot S II RRGGBB XX": index, colour and extra byte in upper-case hexadecimal.
std::string DumpLine(int slot, int index, PaletteEntry entry);

std::string InfoText(const std::string& path, const OpenedDll& opened);

// The schema is documented in the program's help (HelpInfo) and must only ever grow.
std::string InfoJson(const std::string& path, const OpenedDll& opened);

// Which palette blocks the patch writes, where, and which of their entries change; then what
// became of the target: written, not written (--dry-run), or left as it was because the patch
// changes no byte of it.
std::string PatchReport(const std::string& path, const DllPatch& patch);

}  // namespace swatchcraft::cli
