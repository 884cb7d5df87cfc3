#include "palette_dll_files/dll_file.h"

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

std::vector<std::uint8_t> PatchedBytes(const DllFile& target, const PaletteSlots& palettes, int shownSlotCount,
                                       int& written) {
  std::vector<std::uint8_t> bytes = target.File.Bytes;
  written = PatchLocatedPalettes(bytes, target.Layout, palettes, shownSlotCount);
  return bytes;
}

bool ReplaceDllFile(const QString& path, const DllFile& target, std::span<const std::uint8_t> bytes, FileError& error) {
  if (WriteWholeFile(path, bytes, error, &target.File.Stamp)) return true;
  error = AsPatchError(std::move(error));
  return false;
}

DllPatch PatchDllFile(const QString& path, const QString& copyWhenEmpty, const SearchConsent& consent,
                      const PaletteSlots& palettes, int shownSlotCount) {
  DllPatch patch;
  patch.Target = OpenDllTarget(path, copyWhenEmpty, consent);
  if (!patch.Target.Located()) return patch;
  int written = 0;
  const std::vector<std::uint8_t> bytes = PatchedBytes(patch.Target, palettes, shownSlotCount, written);
  patch.Replaced = ReplaceDllFile(path, patch.Target, bytes, patch.Error);
  if (patch.Replaced) patch.Written = written;
  return patch;
}

}  // namespace swatchcraft
