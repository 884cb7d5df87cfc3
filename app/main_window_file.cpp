// File commands: opening palette files, patching a palette DLL, and closing. Palette files of
// every format are in main_window_formats.cpp.

#include "app/comment_box.h"
#include "app/core_texts.h"
#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/remembered_folders.h"
#include "files/file_io.h"
#include "files/native_path.h"
#include "grid/swatch_grid.h"
#include "palette_dll_files/dll_file.h"
#include "palette_formats/file_names.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <optional>
#include <utility>

namespace swatchcraft {
namespace {

// Functions, not constants: each is translated when it is shown, after the language is loaded.
QString Tr(const char* text) { return QCoreApplication::translate("swatchcraft::MainWindow", text); }
QString PatchFilter() {
  return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "Dll palette files (*.dll);;All files (*)"));
}
QString PatchTitle() { return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "Patch palette dll")); }
// The question the program has always asked, and a line that says what it means for this file.
QString WrongSizeQuestion(const QString& path) {
  const QFileInfo file(path);
  return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "Wrong file size! Try find palette?")) + QLatin1Char('\n') +
         Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow",
                              "%1 is %2 bytes, not the %3 bytes of the usual layout. Yes searches the file for "
                              "palettes; No reads nothing."))
             .arg(file.fileName())
             .arg(file.size())
             .arg(KnownDllSize);
}
// A No to a question of the patch writes nothing: the status bar says so.
QString NothingPatched() { return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "Nothing patched")); }
QString NotFoundMessage() { return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "Not found!")); }
QString UnsavedQuestion() {
  return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow",
                              "Palettes were changed and not patched or saved. Close and lose the changes?"));
}

// "Slots 1 and 3 have changes that are not patched into NAME. Close anyway?"
QString UnpatchedQuestion(const std::vector<int>& slotNumbers, const QString& dll) {
  QStringList numbers;
  for (int n : slotNumbers) numbers << QString::number(n);
  const QString last = numbers.takeLast();
  const QString name = QFileInfo(dll).fileName();
  if (numbers.isEmpty())
    return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow",
                                "Slot %1 has changes that are not patched into %2. Close anyway?"))
        .arg(last, name);
  const QString list =
      Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "%1 and %2")).arg(numbers.join(QStringLiteral(", ")), last);
  return Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow",
                              "Slots %1 have changes that are not patched into %2. Close anyway?"))
      .arg(list, name);
}

// Asked before a patch that writes slot `lost` without the palette signature: later searches
// and patches step over it, and over the slots after it up to `written`.
QString LostSignatureQuestion(int lost, int written, const QString& target) {
  const QString name = QFileInfo(target).fileName();
  const QString reach = lost == written
                            ? Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "slot %1")).arg(lost)
                            : Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow", "slots %1 to %2")).arg(lost).arg(written);
  return Tr(QT_TRANSLATE_NOOP(
                "swatchcraft::MainWindow",
                "Slot %1 no longer starts with the palette signature (entries 00 and 01): after this patch, %2 of %3 "
                "cannot be found again. Patch anyway?"))
      .arg(lost)
      .arg(reach, name);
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
    const DllFile dll = OpenDllFile(fileName, [&] { return dialogs_.AskYesNo(WrongSizeQuestion(fileName)); });
    if (dll.Located()) {
      document_->readDll(tr("Open palette DLL"), name, fileName, dll);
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

std::optional<QString> MainWindow::chooseDllTarget() {
  FileRequest request;
  request.Filter = PatchFilter();
  request.Title = PatchTitle();
  request.AcceptLabel = tr("Patch");
  request.Folder = startFolder(FileKind::PaletteDll);
  // Patching again is Ctrl+S, Enter: the palette DLL the slots hold is offered.
  const QString& heldDll = document_->heldDll();
  if (const QFileInfo held(heldDll); !heldDll.isEmpty() && held.absoluteDir().exists()) {
    request.Folder = held.absolutePath();
    request.FileName = held.fileName();
  }
  const auto chosen = dialogs_.OpenFile(request);
  if (!chosen) return std::nullopt;
  // A new name typed without an extension becomes a palette DLL, which "Open file" reads as one.
  QString target = chosen->Path;
  if (FileExtension(NativePath(target).value_or(std::string())).empty() && !IsExistingFile(target) &&
      !QFileInfo(target).isDir())
    target += QStringLiteral(".dll");
  rememberFolder(FileKind::PaletteDll, target);
  return target;
}

void MainWindow::patchDll() {
  const auto target = chooseDllTarget();
  if (!target) return;
  const Workspace& workspace = document_->workspace();
  DllPatchRequest request;
  request.Path = *target;
  // A new name is a new, empty file: the patch fills it from the palette DLL opened last.
  request.CreateMissing = true;
  request.CopyWhenEmpty = PathFromNative(workspace.LastDllPath);
  // The question names the file whose bytes are searched: the palette DLL a new target copies, or the target.
  request.Search = [&](const QString& searched) { return dialogs_.AskYesNo(WrongSizeQuestion(searched)); };
  request.PatchAnyway = [&](int lost, int written) {
    return dialogs_.AskYesNo(LostSignatureQuestion(lost, written, *target), false);
  };
  const DllPatch patch = PatchDllFile(request, workspace.Palettes, workspace.ShownSlotCount);
  switch (patch.What) {
    case DllPatch::Outcome::NotLocated:
      if (patch.Target.What == DllFile::State::Unreadable) return showError(patch.Target.Error);
      if (patch.Target.What == DllFile::State::NotFound) return dialogs_.Warn(NotFoundMessage());
      return showFeedback(NothingPatched());  // the search declined
    case DllPatch::Outcome::Failed:
      return showError(patch.Error);
    case DllPatch::Outcome::Replaced:
      document_->notePatched(patch.Written, *target, patch.Target.Layout);
      showTitle();
      return reportPatched(*target, patch.Written, workspace.ShownSlotCount);
    default:  // the signature question answered No (the window asks nothing else and always writes)
      return showFeedback(NothingPatched());
  }
}

void MainWindow::showError(const FileError& error) {
  if (openingStartFile_)
    return showFeedback(tr("Cannot open %1: %2").arg(QFileInfo(error.Path).fileName(), MessageText(error.Reason)));
  showError(FileErrorSentence(error));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing would lose palettes that were never patched or saved: ask first.
  // No is the preset answer: Enter pressed by habit must not throw the work away.
  const std::vector<int> unsaved = document_->unsavedSlots();
  if (!unsaved.empty()) {
    const QString& heldDll = document_->heldDll();
    const QString question = heldDll.isEmpty() ? UnsavedQuestion() : UnpatchedQuestion(unsaved, heldDll);
    if (!dialogs_.AskYesNo(question, false)) {
      event->ignore();
      return;
    }
  }
  QMainWindow::closeEvent(event);
}

}  // namespace swatchcraft
