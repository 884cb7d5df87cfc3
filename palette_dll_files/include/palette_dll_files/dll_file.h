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

// Whether a patch writes what it made.
enum class PatchWrite {
  Always,
  WhenChanged,  // a target that already holds the bytes is left untouched (its inode, times, links)
  Never,        // everything but the write: a rehearsal
};

// A patch of a palette DLL on disk, the one way for the window and swatchcraft-cli. Every
// question is a callback, asked at most once; one left empty is not asked.
struct DllPatchRequest {
  QString Path;                // the target
  bool CreateMissing = false;  // a missing target is first created empty (else it is refused)
  QString CopyWhenEmpty;       // a new or empty target is first made a copy of this palette DLL
  // "Wrong file size! Try find palette?" for the file searched (the copy's source or the
  // target; a new target becomes a copy of the same bytes, so it is asked once). Empty: No.
  std::function<bool(const QString& searched)> Search;
  // Given the target as read and located, puts what is to be written into `palettes` and
  // `shownSlotCount` (swatchcraft-cli imports into one of the target's own slots); false stops
  // with nothing written. Empty: the palettes given are written.
  std::function<bool(const DllFile& target, PaletteSlots& palettes, int& shownSlotCount)> Prepare;
  // Before anything is written (before a copy too), when slot `lost` of the slots 1 to
  // `written` the patch writes would lose its signature: false writes nothing. Empty: Yes.
  std::function<bool(int lost, int written)> PatchAnyway;
  PatchWrite Write = PatchWrite::Always;
};

struct DllPatch {
  enum class Outcome {
    NotLocated,  // Target says why: unreadable (Target.Error), search declined, not found
    Stopped,     // Prepare said no
    Declined,    // PatchAnyway said no
    NotWritten,  // PatchWrite::Never
    Unchanged,   // PatchWrite::WhenChanged and the target already holds the bytes
    Replaced,
    Failed,  // the write failed: Error
  };
  Outcome What = Outcome::NotLocated;
  DllFile Target;                   // as read
  std::vector<std::uint8_t> Bytes;  // the target's bytes with the palettes patched in
  int Patched = 0;                  // slots 1 to this number are patched into Bytes
  bool Replaced = false;            // the file now holds Bytes
  int Written = 0;                  // slots 1 to this number were written into the file
  FileError Error;
};

DllPatch PatchDllFile(const DllPatchRequest& request, const PaletteSlots& palettes, int shownSlotCount);

// A patch that asks only for the search (the same for every file) and writes always.
inline DllPatch PatchDllFile(const QString& path, const QString& copyWhenEmpty, const SearchConsent& consent,
                             const PaletteSlots& palettes, int shownSlotCount) {
  DllPatchRequest request;
  request.Path = path;
  request.CopyWhenEmpty = copyWhenEmpty;
  request.Search = [&consent](const QString&) { return consent(); };
  return PatchDllFile(request, palettes, shownSlotCount);
}

}  // namespace swatchcraft
