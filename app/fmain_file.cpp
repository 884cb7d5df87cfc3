// File commands: opening palette files, patching a palette DLL, and storing comments as they
// are typed. Palette files of every format are in fmain_formats.cpp.

#include "app/dialogs.h"
#include "app/fmain.h"
#include "app/remembered_folders.h"
#include "app/settings_file.h"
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
  const std::string name = NativePath(fileName).value_or(std::string());
  const std::string_view extension = FileExtension(name);

  if (extension == ".dll") {
    Ws.LastDllPath = name;
    SetStatusPath(DisplayPath(fileName));
    const DllFile dll = OpenDllFile(fileName, [&] { return dialogs_.AskYesNo(WrongSizeQuestion); });
    switch (dll.What) {
      case DllFile::State::Unreadable: return ShowError(dll.Error);
      case DllFile::State::SearchDeclined: break;
      case DllFile::State::NotFound: ReportNoPalettes(fileName); break;
      case DllFile::State::Located:
        EditPalettes(QStringLiteral("Open palette DLL"), [&] {
          const DllReading reading = dll.ReadSlots(Ws.Palettes);
          SetButtons(reading.ShownSlotCount);
          MarkSaved(reading.FilledSlotCount);
        });
        ReportPalettesRead(fileName, Ws.ShownSlotCount);
        break;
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
  FileError error;
  // A new name is a new, empty file: the patch fills it from the palette DLL opened last.
  if (!IsExistingFile(target) && !CreateEmptyFile(target, error)) return ShowError(error);
  const DllPatch patch = PatchDllFile(target, PathFromNative(Ws.LastDllPath),
                                      [&] { return dialogs_.AskYesNo(WrongSizeQuestion); }, Ws.Palettes,
                                      Ws.ShownSlotCount);
  switch (patch.Target.What) {
    case DllFile::State::Unreadable: return ShowError(patch.Target.Error);
    case DllFile::State::SearchDeclined: return;
    case DllFile::State::NotFound: return dialogs_.Warn(NotFoundMessage);
    case DllFile::State::Located: break;
  }
  if (!patch.Replaced) return ShowError(patch.Error);
  MarkSaved(patch.Written);
  ReportPatched(target, patch.Written);
}

void TFormMain::ShowError(const FileError& error) { ShowError(Sentence(error)); }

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
  // One line of text: a line break would split the settings line in two. (Checked first: a
  // replace would copy a long comment at every key.)
  QString text = Edit1->text();
  if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  const std::string value = text.toStdString();
  // A key that changed nothing (an arrow, Shift, End) writes nothing: writing this copy's old
  // text would wipe what a second running copy stored meanwhile.
  if (value == Ws.Comments[static_cast<std::size_t>(index)]) return;
  QString reason;
  if (!IniFile->WriteComment(index, value, reason)) {
    ShowError(QStringLiteral("Unable to write to %1: %2").arg(DisplayPath(IniFile->Path()), reason));
    // The key that closes the box comes up in the comment box: it is not a new edit.
    swallowDismissingKey_ = true;
    return;
  }
  Ws.Comments[static_cast<std::size_t>(index)] = value;
}

}  // namespace swatchcraft
