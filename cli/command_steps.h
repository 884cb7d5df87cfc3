#pragma once
// Steps the commands share: reading a palette DLL as the window does, refusing what it cannot
// give, and writing the result. Each reports its own failure on standard error.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/dll_session.h"
#include "files/file_io.h"

namespace swatchcraft::cli {

// The file is read once; a patch replaces it only if it is still the file read (ReplaceDllFile).
std::optional<OpenedDll> LoadDll(const std::string& path, bool search);
// True (after saying why) when the reading located no palette.
bool ReportUnlocated(const std::string& path, const OpenedDll& opened);
// False (after saying why) for a slot the reading does not fill; warns for one it does not show.
bool CheckSlotFilled(const std::string& path, const OpenedDll& opened, int slot);
// Replaces the palette DLL read with `bytes`, only if it is still that file; false after saying why.
bool ReplaceOpenedDll(const std::string& path, const OpenedDll& opened, const std::vector<std::uint8_t>& bytes);
bool WriteStdout(std::string_view text);

}  // namespace swatchcraft::cli
