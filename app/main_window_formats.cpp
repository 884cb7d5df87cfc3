// Palette files of every format in the window: the open dialog's filters, a palette file read
// into the active slot (by content, then by name), and the active slot saved in the format
// whose filter was chosen.

#include "app/core_texts.h"
#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/remembered_folders.h"
#include "files/file_io.h"
#include "palette_formats/file_names.h"
#include "palette_formats/palette_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace swatchcraft {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("swatchcraft::MainWindow", text); }

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The format's dialog label and the patterns of its usual extensions.
QString FormatFilter(const FormatInfo& info) {
  QString patterns = FromView(info.Extensions);
  patterns.replace(QLatin1Char('.'), QStringLiteral("*."));
  return MessageText(info.DialogLabel) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QStringList FormatFilters() {
  QStringList filters;
  for (const FormatInfo& info : PaletteFormats()) filters << FormatFilter(info);
  return filters;
}

// What the status bar says after a file whose colours did not all reach the slot.
QString CutShortText(const FileColours& colours) {
  QStringList parts;
  if (colours.Total > colours.Colours.size())
    parts << (colours.CountStopped
                  ? Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow",
                                         "The file holds more than 256 colours: the first 256 were read."))
                  : Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow",
                                         "The file holds %1 colours: the first 256 were read."))
                        .arg(colours.Total));
  if (colours.Skipped > 0)
    parts << Tr(QT_TRANSLATE_NOOP("swatchcraft::MainWindow",
                                  "%1 colours in colour spaces Swatchcraft cannot convert were left out."))
                 .arg(colours.Skipped);
  return parts.join(QLatin1Char(' '));
}

}  // namespace

QString MainWindow::openFilters() {
  const QString palettes = QString::fromStdString(ExtensionPatterns());
  return (QStringList{tr("All palette files (%1)").arg(QStringLiteral("*.dll ") + palettes),
                      tr("Dll palette files (*.dll)"), tr("Pal files (*.pal)"),
                      tr("Palette files (%1)").arg(palettes)} +
          FormatFilters() + QStringList{tr("All files (*)")})
      .join(QStringLiteral(";;"));
}

bool MainWindow::openPaletteFile(const QString& fileName) {
  const std::string name = fileName.toStdString();
  PaletteFileRead read;
  if (QFileInfo(fileName).size() >= LargestPaletteFileSize) {
    read.TooLarge = true;  // refused before a byte is read
  } else {
    FileError error;
    const auto file = ReadWholeFile(fileName, error);
    if (!file) {
      showError(error);
      return false;
    }
    read = ReadPaletteFile(file->Bytes, name);
  }
  if (!read.Format) {
    // The start file's failure goes to the status bar: a short reason, not the box's list of formats.
    if (openingStartFile_)
      showFeedback(tr("Cannot open %1: %2")
                       .arg(QFileInfo(fileName).fileName(), read.TooLarge
                                                                ? tr("the file is 64 MiB or larger")
                                                                : tr("it holds no palette in a format read here")));
    else
      showError(ReadFailureSentence(name, read));
    return false;
  }
  paletteFileShown_ = fileName;
  document_->applyFileColours(tr("Open palette file"), read.Colours);
  reportColoursRead(fileName, static_cast<int>(read.Colours.Colours.size()), CutShortText(read.Colours));
  return true;
}

void MainWindow::savePaletteFile() {
  const QStringList filters = FormatFilters();
  FileRequest request;
  request.Filter = filters.join(QStringLiteral(";;"));
  request.SelectedFilter = filters.front();
  request.Folder = startFolder(FileKind::PaletteFile);
  const auto chosen = dialogs_.SaveFile(request);
  if (!chosen) return;
  rememberFolder(FileKind::PaletteFile, chosen->Path);
  // A typed extension of one of our formats decides the format, whatever the filter; otherwise
  // the filter does, and a name without an extension gets the format's.
  const qsizetype index = filters.indexOf(chosen->Filter);
  const std::string typed = chosen->Path.toStdString();
  const PaletteFormat filtered =
      index >= 0 ? PaletteFormats()[static_cast<std::size_t>(index)].Format : PaletteFormat::JascPal;
  const PaletteFormat format = FormatForSaving(typed, filtered);
  QString path = chosen->Path;
  if (FileExtension(typed).empty()) {
    path += FromView(InfoOf(format).Extension());
  }
  // The save dialog asks nothing (the extension is added only here): ask as the desktop does, No preset.
  if (IsExistingFile(path) &&
      !dialogs_.AskYesNo(tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()), false))
    return;
  const auto bytes = WritePaletteFile(format, document_->activePalette(), document_->workspace().Comments,
                                      PaletteTitle(path.toStdString()));
  FileError error;
  if (!WriteWholeFile(path, bytes, error)) return showError(error);
  document_->noteActiveSlotSaved();
  paletteFileShown_ = path;
  showTitle();
  reportSaved(path);
}

}  // namespace swatchcraft
