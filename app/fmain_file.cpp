// File commands: opening palette files, patching a palette DLL, and storing comments as they
// are typed. Palette files of every format are in fmain_formats.cpp.

#include "app/dialogs.h"
#include "files/file_io.h"
#include "palette_files/file_names.h"
#include "app/fmain.h"
#include "app/remembered_folders.h"
#include "app/settings_file.h"
#include "grid/swatch_grid.h"
#include "palette_files/dll_layout.h"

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

}  // namespace

void TFormMain::ToolButton1Click() {
  FileRequest request;
  request.Filter = OpenFilters();
  request.Folder = StartFolder(FileKind::PaletteDll);  // palette DLLs first, as the filters list them
  const auto chosen = dialogs_.OpenFile(request);
  if (!chosen) return;
  RememberFolder(KindOfOpenedFile(chosen->Path), chosen->Path);
  OpenPalette(chosen->Path);
}

void TFormMain::OpenPalette(const QString& fileName) {
  if (!IsExistingFile(fileName)) return;
  Edit1->setFocus();
  const std::string name = fileName.toStdString();
  const std::string_view extension = FileExtension(name);
  QString error;

  if (extension == ".dll") {
    Ws.LastDllPath = name;
    SetStatusPath(fileName);
    const auto bytes = ReadWholeFile(fileName, error);
    if (!bytes) return ShowError(error);
    if (static_cast<std::int64_t>(bytes->size()) == KnownDllSize) {
      EditPalettes(QStringLiteral("Open palette DLL"), [&] {
        const int read = ReadKnownSizeDll(*bytes, Ws.Palettes);  // slots 1-4, all shown
        SetButtons(read);
        MarkSaved(read);
      });
      ReportPalettesRead(fileName, Ws.ShownSlotCount);
    } else if (dialogs_.AskYesNo(WrongSizeQuestion)) {
      if (const auto base = FindFirstPalette(*bytes)) {
        EditPalettes(QStringLiteral("Open palette DLL"), [&] {
          SetButtons(CountingRead(*bytes, *base, Ws.Palettes));
          MarkSaved(SlotsFilledByCountingRead(static_cast<std::int64_t>(bytes->size()), *base));
        });
        ReportPalettesRead(fileName, Ws.ShownSlotCount);
      } else {
        ReportNoPalettes(fileName);
      }
    }
  }
  // Anything else is a palette file of some format, told by its content (a ".pal" that no
  // other reader claims goes to the JASC-PAL reader); a file none takes changes nothing.
  if (extension != ".dll" && !OpenPaletteFile(fileName)) return;
  RepaintGrid();
}

void TFormMain::ToolButton2Click() {
  FileRequest request;
  request.Filter = PatchFilter;
  request.Title = PatchTitle;
  request.AcceptLabel = QStringLiteral("Patch");
  request.Folder = StartFolder(FileKind::PaletteDll);
  const auto chosen = dialogs_.OpenFile(request);
  if (!chosen) return;
  RememberFolder(FileKind::PaletteDll, chosen->Path);
  const QString& target = chosen->Path;
  QString error;
  if (!IsExistingFile(target) && !CreateEmptyFile(target, error)) return ShowError(error);
  auto bytes = ReadWholeFile(target, error);
  if (!bytes) return ShowError(error);
  const QString lastDll = QString::fromStdString(Ws.LastDllPath);
  if (bytes->empty() && IsExistingFile(lastDll)) {
    QString ignored;  // a failed copy leaves the target empty, and the steps below say so
    CopyFileOver(lastDll, target, ignored);
    bytes = ReadWholeFile(target, error);
    if (!bytes) return ShowError(error);
  }

  std::int64_t base = FirstPaletteOffset;
  if (static_cast<std::int64_t>(bytes->size()) != KnownDllSize) {
    if (!dialogs_.AskYesNo(WrongSizeQuestion)) return;
    const auto found = FindFirstPalette(*bytes);
    if (!found) return dialogs_.Warn(NotFoundMessage);
    base = *found;
  }
  const int written = PatchSlots(*bytes, base, Ws.Palettes, Ws.ShownSlotCount);
  if (!WriteWholeFile(target, *bytes, error)) return ShowError(error);
  MarkSaved(written);
  ReportPatched(target, written);
}

void TFormMain::MarkSaved(int count) {
  for (int n = 1; n <= count && n <= SlotCount; ++n) Ws.Saved[static_cast<std::size_t>(n - 1)] = Ws.Palettes[static_cast<std::size_t>(n - 1)];
}

void TFormMain::closeEvent(QCloseEvent* event) {
  // Closing would lose palettes that were never patched or saved: ask first.
  // No is the preset answer: Enter pressed by habit must not throw the work away.
  if (HasUnsavedWork(Ws, CurrPal()) && !dialogs_.AskYesNo(UnsavedQuestion, false)) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void TFormMain::Edit1KeyUp() {
  const int index = RxDrawGrid1->Row() * GridSide + RxDrawGrid1->Col();
  // One line of text: a line break would split the settings line in two.
  QString text = Edit1->text();
  text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  const std::string value = text.toStdString();
  // A key that changed nothing (an arrow, Shift, End) writes nothing: writing this copy's old
  // text would wipe what a second running copy stored meanwhile.
  if (value == Ws.Comments[static_cast<std::size_t>(index)]) return;
  if (!IniFile->WriteComment(index, value)) {
    ShowError(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(IniFile->Path())));
    // The key that closes the box comes up in the comment box: it is not a new edit.
    swallowDismissingKey_ = true;
    return;
  }
  Ws.Comments[static_cast<std::size_t>(index)] = value;
}

}  // namespace swatchcraft
