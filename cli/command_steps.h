#pragma once
// Steps the commands share: reading a palette DLL as the window does, refusing what it cannot
// give, and writing the result. Each reports its own failure on standard error.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/dll_session.h"
#include "cli/output.h"
#include "files/file_io.h"

namespace swatchcraft::cli {

// The file is read once.
std::optional<OpenedDll> LoadDll(const std::string& path, bool search);
// True (after saying why) when the reading located no palette.
bool ReportUnlocated(const std::string& path, const OpenedDll& opened);
// False (after saying why) for a slot the reading does not fill; warns for one it does not show.
bool CheckSlotFilled(const std::string& path, const DllReading& reading, int slot);
// False (after saying why) for a slot the reading does not fill or the patch would not write:
// what fix and theme change must go back into the file ("so it cannot be DONE in place").
bool CheckFixedSlot(const std::string& path, const DllFile& target, const DllReading& reading, int slot,
                    std::string_view done = "fixed");
bool WriteStdout(std::string_view text);
// `bytes` to standard output, or written atomically to `path`: ExitOk, or ExitFailed after saying why.
int WriteOutput(const std::vector<std::uint8_t>& bytes, bool toStdout, const std::string& path);
// All of `text` to standard output, saying nothing when it cannot; false with errno set.
bool WriteAll(std::string_view text);

// Puts what is to be written into `palettes`, read from the target as the window reads it into a
// fresh workspace; false after saying why.
using PrepareSlots = std::function<bool(const DllFile& target, const DllReading& reading, PaletteSlots& palettes)>;
// Told the first slot of those the patch writes that loses its signature.
using SignatureWarning = std::function<void(int slot)>;

// The window's "Patch palette dll" onto the palette DLL at `path` (read once, replaced only if
// it is still the file read). None after saying why: unreadable, no palettes, `prepare` said no,
// the write failed.
std::optional<DllPatch> PatchTarget(const std::string& path, bool search, PatchWrite write, const PrepareSlots& prepare,
                                    const SignatureWarning& warn = {});

}  // namespace swatchcraft::cli
