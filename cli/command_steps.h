#pragma once
// Steps the commands share: reading a palette DLL as the window does, refusing what it cannot
// give, and writing the result. Each reports its own failure on standard error.

#include <optional>
#include <string>
#include <string_view>

#include "cli/dll_session.h"
#include "files/file_io.h"

namespace swatchcraft::cli {

// The file is read once; a patch replaces it only if it is still the file read (ReplaceDllFile).
std::optional<OpenedDll> LoadDll(const std::string& path, bool search);
// True (after saying why) when the reading located no palette.
bool ReportUnlocated(const std::string& path, const OpenedDll& opened);
// False (after saying why) for a slot the reading does not fill; warns for one it does not show.
bool CheckSlotFilled(const std::string& path, const OpenedDll& opened, int slot);
bool WriteStdout(std::string_view text);

}  // namespace swatchcraft::cli
