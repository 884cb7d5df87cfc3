#pragma once
// Reading and patching a palette DLL on disk, the one way for the window and swatchcraft-cli.
// The file is read once through the file library; where its palettes lie is decided once (a
// file of another size than the known one is searched only with consent); a patch replaces the
// file only if it is still the file read.

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "files/file_io.h"
#include "model/workspace.h"
#include "palette_dll/dll_access.h"

namespace swatchcraft {

// Asked only for a file of another size than the known one: may its palettes be searched for?
// The window asks "Wrong file size! Try find palette?"; swatchcraft-cli answers with --search.
using SearchConsent = std::function<bool()>;

struct DllFile {
  enum class State { Located, Unreadable, SearchDeclined, NotFound };
  State What = State::Unreadable;
  FileContent File;      // the bytes read once, and what the read saw of the file
  DllLayoutInfo Layout;  // None unless Located
  FileError Error;       // why, when Unreadable

  bool Located() const { return What == State::Located; }
  // Reads the located palettes into the slots `palettes`; slots the reading does not reach keep
  // their entries. Nothing is read (and ShownSlotCount is 0) unless Located.
  DllReading ReadSlots(PaletteSlots& palettes) const;
};

// Reads the file and decides where its palettes lie.
DllFile OpenDllFile(const QString& path, const SearchConsent& consent);

// The same for the target of a patch. An empty target is first made a copy of `copyWhenEmpty`
// (the palette DLL opened last; none when empty or missing) unless it changed since it was read
// empty; a copy that fails otherwise leaves it empty, and the layout says what is found in it.
DllFile OpenDllTarget(const QString& path, const QString& copyWhenEmpty, const SearchConsent& consent);

// The target's bytes with the shown slots written by the patch loop; `written` is the number of
// slots written (slots 1 to that number).
std::vector<std::uint8_t> PatchedBytes(const DllFile& target, const PaletteSlots& palettes, int shownSlotCount,
                                       int& written);

// Replaces the file read as `target` with `bytes`, only if it is still that file; one that
// changed meanwhile stays as it is ("changed while it was being patched").
bool ReplaceDllFile(const QString& path, const DllFile& target, std::span<const std::uint8_t> bytes, FileError& error);

// A whole patch: the target opened, patched and replaced.
struct DllPatch {
  DllFile Target;
  bool Replaced = false;  // false: Target says why (not located), or Error (a failed write)
  int Written = 0;        // slots 1 to this number were written
  FileError Error;
};

DllPatch PatchDllFile(const QString& path, const QString& copyWhenEmpty, const SearchConsent& consent,
                      const PaletteSlots& palettes, int shownSlotCount);

}  // namespace swatchcraft
