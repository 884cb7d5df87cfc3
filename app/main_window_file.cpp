// File commands: opening palette files, patching a palette DLL, and storing comments as they
// are typed. Palette files of every format are in main_window_formats.cpp.

#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/remembered_folders.h"
#include "app/settings_file.h"
#include "files/file_io.h"
#include "files/native_path.h"
#include "grid/swatch_grid.h"
#include "palette_files/dll_access.h"
#include "palette_files/file_names.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace swatchcraft {
namespace {

const QString PatchFilter = QStringLiteral("Dll palette files (*.dll);;All files (*)");
const QString PatchTitle = QStringLiteral("Patch palette dll");
const QString WrongSizeQuestion = QStringLiteral("Wrong file size! Try find palette?");
const QString NotFoundMessage = QStringLiteral("Not found!");
const QString UnsavedQuestion =
    QStringLiteral("Palettes were changed and not patched or saved. Close and lose the changes?");

// The error box's text: the file library's message as a sentence.
QString Sentence(const FileError& error) {
  QString text = error.Text();
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// "Slots 1 and 3 have changes that are not patched into NAME. Close anyway?"
QString UnpatchedQuestion(const std::vector<int>& slotNumbers, const QString& dll) {
  QStringList numbers;
  for (int n : slotNumbers) numbers << QString::number(n);
  const QString last = numbers.takeLast();
  const QString list = numbers.isEmpty() ? last : numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
  return QStringLiteral("%1 %2 %3 changes that are not patched into %4. Close anyway?")
      .arg(numbers.isEmpty() ? QStringLiteral("Slot") : QStringLiteral("Slots"), list,
           numbers.isEmpty() ? QStringLiteral("has") : QStringLiteral("have"), QFileInfo(dll).fileName());
}

// Asked before a patch that writes slot `lost` without the palette signature: later searches
// and patches step over it, and over the slots after it up to `written`.
QString LostSignatureQuestion(int lost, int written, const QString& target) {
  const QString name = QFileInfo(target).fileName();
  const QString reach = lost == written ? QStringLiteral("slot %1").arg(lost) : QStringLiteral("slots %1 to %2").arg(lost).arg(written);
  return QStringLiteral("Slot %1 no longer starts with the palette signature (entries 00 and 01): after this patch, %2 of %3 "
                        "cannot be found again. Patch anyway?")
      .arg(lost)
      .arg(reach, name);
}

// Makes the empty target a copy of the palette DLL opened last, unless the target changed since
// it was read empty. Only that is reported: a copy that fails otherwise leaves the target empty,
// and the steps after it say so.
bool CopyOverEmptyTarget(const QString& source, const QString& target, const FileStamp& targetRead,
                         FileError& error) {
  FileError ignored;
  const auto copy = ReadWholeFile(source, ignored);
  if (!copy || WriteWholeFile(target, copy->Bytes, error, &targetRead)) return true;
  return error.What != FileError::Kind::Changed;
}

}  // namespace

void MainWindow::openFile() {
  FileRequest request;
  request.Filter = openFilters();
  request.Folder = startFolder(FileKind::PaletteDll);  // palette DLLs first, as the filters list them
  const auto chosen = dialogs_.OpenFile(request);
  if (!chosen) return;
  rememberFolder(KindOfOpenedFile(chosen->Path), chosen->Path);
  openPalette(chosen->Path);
}

void MainWindow::openPalette(const QString& fileName) {
  if (!IsExistingFile(fileName)) return;
  commentEdit_->setFocus();
  const std::string name = NativePath(fileName).value_or(std::string());
  const std::string_view extension = FileExtension(name);
  FileError error;

  if (extension == ".dll") {
    workspace_.LastDllPath = name;
    setStatusPath(DisplayPath(fileName));
    const auto file = ReadWholeFile(fileName, error);
    if (!file) return showError(error);
    if (!NeedsSearchConsent(file->Bytes) || dialogs_.AskYesNo(WrongSizeQuestion)) {
      bool found = false;
      editPalettes(QStringLiteral("Open palette DLL"), [&] {
        const DllReading reading = ReadDllPalettes(file->Bytes, true, workspace_.Palettes);
        found = reading.Info.Layout != DllLayout::None;
        if (!found) return;
        showSlotButtons(reading.ShownSlotCount);
        markSaved(reading.FilledSlotCount);
      });
      if (found) heldDll_ = fileName;
      if (found)
        reportPalettesRead(fileName, workspace_.ShownSlotCount);
      else
        reportNoPalettes(fileName);
    }
  }
  // Anything else is a palette file of some format, told by its content (a ".pal" that no
  // other reader claims goes to the JASC-PAL reader); a file none takes changes nothing.
  if (extension != ".dll" && !openPaletteFile(fileName)) return;
  repaintGrid();
}

void MainWindow::patchDll() {
  FileRequest request;
  request.Filter = PatchFilter;
  request.Title = PatchTitle;
  request.AcceptLabel = QStringLiteral("Patch");
  request.Folder = startFolder(FileKind::PaletteDll);
  // Patching again is Ctrl+S, Enter: the palette DLL the slots hold is offered.
  if (const QFileInfo held(heldDll_); !heldDll_.isEmpty() && held.absoluteDir().exists()) {
    request.Folder = held.absolutePath();
    request.FileName = held.fileName();
  }
  const auto chosen = dialogs_.OpenFile(request);
  if (!chosen) return;
  // A new name typed without an extension becomes a palette DLL, which "Open file" reads as one.
  QString target = chosen->Path;
  if (FileExtension(NativePath(target).value_or(std::string())).empty() && !IsExistingFile(target) && !QFileInfo(target).isDir())
    target += QStringLiteral(".dll");
  rememberFolder(FileKind::PaletteDll, target);
  FileError error;
  if (!IsExistingFile(target) && !CreateEmptyFile(target, error)) return showError(error);
  // The target is read once: "new or empty" is decided from this read, and the patch replaces
  // the file only if it is still the file read.
  auto file = ReadWholeFile(target, error);
  if (!file) return showError(error);
  const QString lastDll = PathFromNative(workspace_.LastDllPath);
  if (file->Bytes.empty() && IsExistingFile(lastDll)) {
    if (!CopyOverEmptyTarget(lastDll, target, file->Stamp, error)) return showError(error);
    file = ReadWholeFile(target, error);
    if (!file) return showError(error);
  }
  if (NeedsSearchConsent(file->Bytes) && !dialogs_.AskYesNo(WrongSizeQuestion)) return;
  const DllLayoutInfo layout = LocatePalettes(file->Bytes, true);
  if (layout.Layout == DllLayout::None) return dialogs_.Warn(NotFoundMessage);
  const int written = PatchLocatedPalettes(file->Bytes, layout, workspace_.Palettes, workspace_.ShownSlotCount);
  // The patched bytes are still only in memory: a No leaves the file as it is.
  if (const int lost = FirstSlotLosingSignature(layout, workspace_.Palettes, written);
      lost > 0 && !dialogs_.AskYesNo(LostSignatureQuestion(lost, written, target), false))
    return;
  if (!WriteWholeFile(target, file->Bytes, error, &file->Stamp)) return showError(error);
  markSaved(written);
  heldDll_ = target;
  reportPatched(target, written, workspace_.ShownSlotCount);
}

void MainWindow::showError(const FileError& error) {
  if (openingStartFile_)
    return showFeedback(QStringLiteral("Cannot open %1: %2").arg(QFileInfo(error.Path).fileName(), error.Reason));
  showError(Sentence(error));
}

void MainWindow::markSaved(int count) {
  for (int n = 1; n <= count && n <= SlotCount; ++n) workspace_.Saved[static_cast<std::size_t>(n - 1)] = workspace_.Palettes[static_cast<std::size_t>(n - 1)];
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing would lose palettes that were never patched or saved: ask first.
  // No is the preset answer: Enter pressed by habit must not throw the work away.
  const std::vector<int> unsaved = UnsavedSlots(workspace_, activeSlot());
  if (!unsaved.empty()) {
    const QString question = heldDll_.isEmpty() ? UnsavedQuestion : UnpatchedQuestion(unsaved, heldDll_);
    if (!dialogs_.AskYesNo(question, false)) {
      event->ignore();
      return;
    }
  }
  QMainWindow::closeEvent(event);
}

void MainWindow::commentKeyReleased() {
  const int index = grid_->Row() * GridSide + grid_->Col();
  // One line of text: a line break would split the settings line in two. (Checked first: a
  // replace would copy a long comment at every key.)
  QString text = commentEdit_->text();
  if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  const std::string value = text.toStdString();
  // A key that changed nothing (an arrow, Shift, End) writes nothing: writing this copy's old
  // text would wipe what a second running copy stored meanwhile.
  if (value == workspace_.Comments[static_cast<std::size_t>(index)]) return;
  QString reason;
  if (!settingsFile_->WriteComment(index, value, reason)) {
    showError(QStringLiteral("Unable to write to %1: %2").arg(DisplayPath(settingsFile_->Path()), reason));
    // The key that closes the box comes up in the comment box: it is not a new edit.
    swallowDismissingKey_ = true;
    return;
  }
  workspace_.Comments[static_cast<std::size_t>(index)] = value;
}

}  // namespace swatchcraft
