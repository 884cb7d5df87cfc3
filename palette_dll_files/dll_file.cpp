#include "palette_dll_files/dll_file.h"

#include <QFileInfo>

#include <optional>
#include <utility>

namespace swatchcraft {
namespace {

// The file library says only that the file changed; what was being done to it is ours to say.
FileError AsPatchError(FileError error) {
  if (error.What == FileError::Kind::Changed) error.Reason = Say(MessageId::ChangedWhilePatched);
  return error;
}

DllFile Unreadable(FileError error) {
  DllFile file;
  file.What = DllFile::State::Unreadable;
  file.Error = std::move(error);
  return file;
}

// Decides the layout of bytes already read.
DllFile Locate(FileContent content, const SearchConsent& consent) {
  DllFile file;
  file.File = std::move(content);
  if (NeedsSearchConsent(file.File.Bytes) && !consent()) {
    file.What = DllFile::State::SearchDeclined;
    return file;
  }
  file.Layout = LocatePalettes(file.File.Bytes, true);
  file.What = file.Layout.Layout == DllLayout::None ? DllFile::State::NotFound : DllFile::State::Located;
  return file;
}

}  // namespace

DllReading DllFile::ReadSlots(PaletteSlots& palettes) const {
  if (!Located()) return {};
  return ReadLocatedDll(File.Bytes, Layout, palettes);
}

DllFile OpenDllFile(const QString& path, const SearchConsent& consent) {
  FileError error;
  auto content = ReadWholeFile(path, error);
  if (!content) return Unreadable(std::move(error));
  return Locate(std::move(*content), consent);
}

DllFile OpenDllTarget(const QString& path, const QString& copyWhenEmpty, const SearchConsent& consent) {
  FileError error;
  auto content = ReadWholeFile(path, error);
  if (!content) return Unreadable(std::move(error));
  if (content->Bytes.empty() && !copyWhenEmpty.isEmpty() && IsExistingFile(copyWhenEmpty)) {
    FileError ignored;
    const auto copy = ReadWholeFile(copyWhenEmpty, ignored);
    if (copy && !WriteWholeFile(path, copy->Bytes, error, &content->Stamp) && error.What == FileError::Kind::Changed)
      return Unreadable(AsPatchError(std::move(error)));
    content = ReadWholeFile(path, error);
    if (!content) return Unreadable(std::move(error));
  }
  return Locate(std::move(*content), consent);
}

namespace {

// Replaces the file read as `target` with `bytes`, only if it is still that file; one that
// changed meanwhile stays as it is ("changed while it was being patched").
bool ReplaceDllFile(const QString& path, const DllFile& target, std::span<const std::uint8_t> bytes, FileError& error) {
  if (WriteWholeFile(path, bytes, error, &target.File.Stamp)) return true;
  error = AsPatchError(std::move(error));
  return false;
}

}  // namespace

DllPatch PatchDllFile(const DllPatchRequest& request, const PaletteSlots& palettes, int shownSlotCount) {
  DllPatch patch;
  std::optional<bool> searchAllowed;
  const auto searchFor = [&](const QString& searched) -> SearchConsent {
    return [&, searched] {
      if (!searchAllowed) searchAllowed = request.Search && request.Search(searched);
      return *searchAllowed;
    };
  };
  bool askedAboutSignature = false;
  const auto patchAnyway = [&](const DllLayoutInfo& layout, const PaletteSlots& palettesWritten, int written) {
    const int lost = FirstSlotLosingSignature(layout, palettesWritten, written);
    if (lost == 0 || !request.PatchAnyway || std::exchange(askedAboutSignature, true)) return true;
    return request.PatchAnyway(lost, written);
  };
  const auto ending = [&](DllPatch::Outcome what) {
    patch.What = what;
    return std::move(patch);
  };

  // A new or empty target is to be a copy: the question about its palettes comes before the copy.
  const QFileInfo target(request.Path);
  if (!target.isDir() && target.size() == 0 && IsExistingFile(request.CopyWhenEmpty)) {
    const DllFile source = OpenDllFile(request.CopyWhenEmpty, searchFor(request.CopyWhenEmpty));
    if (source.Located() &&
        !patchAnyway(source.Layout, palettes, PatchedSlotCount(source.File.Bytes, source.Layout, shownSlotCount)))
      return ending(DllPatch::Outcome::Declined);
  }
  if (FileError error;
      request.CreateMissing && !IsExistingFile(request.Path) && !CreateEmptyFile(request.Path, error)) {
    patch.Target = Unreadable(std::move(error));
    return ending(DllPatch::Outcome::NotLocated);
  }
  patch.Target = OpenDllTarget(request.Path, request.CopyWhenEmpty, searchFor(request.Path));
  if (!patch.Target.Located()) return ending(DllPatch::Outcome::NotLocated);

  PaletteSlots toWrite = palettes;
  int shown = shownSlotCount;
  if (request.Prepare && !request.Prepare(patch.Target, toWrite, shown)) return ending(DllPatch::Outcome::Stopped);
  patch.Bytes = patch.Target.File.Bytes;
  patch.Patched = PatchLocatedPalettes(patch.Bytes, patch.Target.Layout, toWrite, shown);
  // The patched bytes are still only in memory: a No leaves the file as it is.
  if (!patchAnyway(patch.Target.Layout, toWrite, patch.Patched)) return ending(DllPatch::Outcome::Declined);
  if (request.Write == PatchWrite::Never) return ending(DllPatch::Outcome::NotWritten);
  if (request.Write == PatchWrite::WhenChanged && patch.Bytes == patch.Target.File.Bytes)
    return ending(DllPatch::Outcome::Unchanged);
  patch.Replaced = ReplaceDllFile(request.Path, patch.Target, patch.Bytes, patch.Error);
  if (!patch.Replaced) return ending(DllPatch::Outcome::Failed);
  patch.Written = patch.Patched;
  return ending(DllPatch::Outcome::Replaced);
}

}  // namespace swatchcraft
