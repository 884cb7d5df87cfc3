// File commands: opening palette files, patching a palette DLL, and storing comments as they
// are typed. Palette files of every format are in main_window_formats.cpp.

#include "app/core_texts.h"
#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/remembered_folders.h"
#include "app/settings_file.h"
#include "files/file_io.h"
#include "files/native_path.h"
#include "grid/swatch_grid.h"
#include "palette_dll_files/dll_file.h"
#include "palette_formats/file_names.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace swatchcraft {
namespace {

// Functions, not constants: each is translated when it is shown, after the language is loaded.
QString Tr(const char* text) { return QCoreApplication::translate("swatchcraft::MainWindow", text); }
QString PatchFilter() { return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "Dll palette files (*.dll);;All files (*)")); }
QString PatchTitle() { return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "Patch palette dll")); }
QString WrongSizeQuestion() { return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "Wrong file size! Try find palette?")); }
QString NotFoundMessage() { return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "Not found!")); }
QString UnsavedQuestion() {
  return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "Palettes were changed and not patched or saved. Close and lose the changes?"));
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

  if (extension == ".dll") {
    workspace_.LastDllPath = name;
    setStatusPath(DisplayPath(fileName));
    const DllFile dll = OpenDllFile(fileName, [&] { return dialogs_.AskYesNo(WrongSizeQuestion()); });
    switch (dll.What) {
      case DllFile::State::Unreadable: return showError(dll.Error);
      case DllFile::State::SearchDeclined: break;
      case DllFile::State::NotFound: reportNoPalettes(fileName); break;
      case DllFile::State::Located:
        editPalettes(tr("Open palette DLL"), [&] {
          const DllReading reading = dll.ReadSlots(workspace_.Palettes);
          showSlotButtons(reading.ShownSlotCount);
          markSaved(reading.FilledSlotCount);
        });
        reportPalettesRead(fileName, workspace_.ShownSlotCount);
        break;
    }
  }
  // Anything else is a palette file of some format, told by its content (a ".pal" that no
  // other reader claims goes to the JASC-PAL reader); a file none takes changes nothing.
  if (extension != ".dll" && !openPaletteFile(fileName)) return;
  repaintGrid();
}

void MainWindow::patchDll() {
  FileRequest request;
  request.Filter = PatchFilter();
  request.Title = PatchTitle();
  request.AcceptLabel = tr("Patch");
  request.Folder = startFolder(FileKind::PaletteDll);
  const auto chosen = dialogs_.OpenFile(request);
  if (!chosen) return;
  rememberFolder(FileKind::PaletteDll, chosen->Path);
  const QString& target = chosen->Path;
  FileError error;
  // A new name is a new, empty file: the patch fills it from the palette DLL opened last.
  if (!IsExistingFile(target) && !CreateEmptyFile(target, error)) return showError(error);
  const DllPatch patch = PatchDllFile(target, PathFromNative(workspace_.LastDllPath),
                                      [&] { return dialogs_.AskYesNo(WrongSizeQuestion()); }, workspace_.Palettes,
                                      workspace_.ShownSlotCount);
  switch (patch.Target.What) {
    case DllFile::State::Unreadable: return showError(patch.Target.Error);
    case DllFile::State::SearchDeclined: return;
    case DllFile::State::NotFound: return dialogs_.Warn(NotFoundMessage());
    case DllFile::State::Located: break;
  }
  if (!patch.Replaced) return showError(patch.Error);
  markSaved(patch.Written);
  reportPatched(target, patch.Written);
}

void MainWindow::showError(const FileError& error) { showError(FileErrorSentence(error)); }

void MainWindow::markSaved(int count) {
  for (int n = 1; n <= count && n <= SlotCount; ++n) workspace_.Saved[static_cast<std::size_t>(n - 1)] = workspace_.Palettes[static_cast<std::size_t>(n - 1)];
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing would lose palettes that were never patched or saved: ask first.
  // No is the preset answer: Enter pressed by habit must not throw the work away.
  if (HasUnsavedWork(workspace_, activeSlot()) && !dialogs_.AskYesNo(UnsavedQuestion(), false)) {
    event->ignore();
    return;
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
    const QString failure = tr("Unable to write to %1: %2").arg(DisplayPath(settingsFile_->Path()), reason);
    // One box per failure: the same one again, at every key that follows, only in the status bar.
    if (failure == commentWriteFailure_) return showFeedback(failure);
    commentWriteFailure_ = failure;
    showError(failure);
    // The keys held while the box was up were released on it.
    keysDownInCommentBox_.clear();
    return;
  }
  commentWriteFailure_.clear();
  workspace_.Comments[static_cast<std::size_t>(index)] = value;
}

}  // namespace swatchcraft
