// File commands: opening palette files, patching a palette DLL, and storing comments as they
// are typed. Palette files of every format are in main_window_formats.cpp.

#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/remembered_folders.h"
#include "files/file_io.h"
#include "files/native_path.h"
#include "grid/swatch_grid.h"
#include "palette_dll_files/dll_file.h"
#include "palette_formats/file_names.h"

#include <QCloseEvent>
#include <QDir>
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
    setStatusPath(DisplayPath(fileName));
    const DllFile dll = OpenDllFile(fileName, [&] { return dialogs_.AskYesNo(WrongSizeQuestion); });
    if (dll.Located()) {
      document_->readDll(name, dll);
      return reportPalettesRead(fileName, document_->workspace().ShownSlotCount);
    }
    // Nothing read; the path is kept all the same: a later patch of an empty file copies it.
    document_->recordDllPath(name);
    if (dll.What == DllFile::State::Unreadable) return showError(dll.Error);
    if (dll.What == DllFile::State::NotFound) reportNoPalettes(fileName);
    return repaintGrid();  // as after every open
  }
  // Anything else is a palette file of some format, told by its content (a ".pal" that no
  // other reader claims goes to the JASC-PAL reader); a file none takes changes nothing.
  openPaletteFile(fileName);
}

void MainWindow::patchDll() {
  FileRequest request;
  request.Filter = PatchFilter;
  request.Title = PatchTitle;
  request.AcceptLabel = QStringLiteral("Patch");
  request.Folder = startFolder(FileKind::PaletteDll);
  const auto chosen = dialogs_.OpenFile(request);
  if (!chosen) return;
  rememberFolder(FileKind::PaletteDll, chosen->Path);
  const QString& target = chosen->Path;
  FileError error;
  // A new name is a new, empty file: the patch fills it from the palette DLL opened last.
  if (!IsExistingFile(target) && !CreateEmptyFile(target, error)) return showError(error);
  const Workspace& workspace = document_->workspace();
  const DllPatch patch = PatchDllFile(target, PathFromNative(workspace.LastDllPath),
                                      [&] { return dialogs_.AskYesNo(WrongSizeQuestion); }, workspace.Palettes,
                                      workspace.ShownSlotCount);
  switch (patch.Target.What) {
    case DllFile::State::Unreadable: return showError(patch.Target.Error);
    case DllFile::State::SearchDeclined: return;
    case DllFile::State::NotFound: return dialogs_.Warn(NotFoundMessage);
    case DllFile::State::Located: break;
  }
  if (!patch.Replaced) return showError(patch.Error);
  document_->notePatched(patch.Written);
  reportPatched(target, patch.Written);
}

void MainWindow::showError(const FileError& error) { showError(Sentence(error)); }

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing would lose palettes that were never patched or saved: ask first.
  // No is the preset answer: Enter pressed by habit must not throw the work away.
  if (document_->hasUnsavedWork() && !dialogs_.AskYesNo(UnsavedQuestion, false)) {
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
  if (value == document_->workspace().Comments[static_cast<std::size_t>(index)]) return;
  QString reason;
  if (!document_->setComment(index, value, reason)) {
    const QString failure = QStringLiteral("Unable to write to %1: %2").arg(DisplayPath(document_->settingsPath()), reason);
    // One box per failure: the same one again, at every key that follows, only in the status bar.
    if (failure == commentWriteFailure_) return showFeedback(failure);
    commentWriteFailure_ = failure;
    showError(failure);
    // The keys held while the box was up were released on it.
    keysDownInCommentBox_.clear();
    return;
  }
  commentWriteFailure_.clear();
}

}  // namespace swatchcraft
