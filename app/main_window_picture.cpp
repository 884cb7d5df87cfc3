// A palette from a picture: the colours of an image file, found in OKLab, go into the selection.

#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/remembered_folders.h"
#include "files/file_io.h"
#include "grid/swatch_grid.h"
#include "images/picture_pixels.h"
#include "quantize/quantize.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

namespace swatchcraft {
namespace {

// Every format the image readers take, then everything: the readers go by the content.
QString PictureFilters() {
  QStringList patterns;
  for (const QString& suffix : PictureSuffixes()) patterns << QStringLiteral("*.") + suffix;
  return QCoreApplication::translate("swatchcraft::MainWindow", "Pictures (%1);;All files (*)")
      .arg(patterns.join(QLatin1Char(' ')));
}

}  // namespace

void MainWindow::paletteFromPicture() {
  FileRequest request;
  request.Filter = PictureFilters();
  request.Title = tr("Palette from picture");
  request.Folder = startFolder(FileKind::Picture);
  const auto chosen = dialogs_.OpenFile(request);
  if (!chosen) return;
  rememberFolder(FileKind::Picture, chosen->Path);

  // A selected run takes as many colours as it has cells; a single cell stands for the whole slot.
  const Selection& sel = document_->workspace().Sel;
  const bool wholeSlot = sel.Count() <= 1;
  const int start = wholeSlot ? 0 : sel.StartIndex();
  const int count = wholeSlot ? PaletteSize : sel.Count();
  FileError error;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const auto pixels = ReadPicturePixels(chosen->Path, error);
  const PictureColours found = pixels ? QuantizePixels(pixels->Colours, count) : PictureColours{};
  QGuiApplication::restoreOverrideCursor();
  if (!pixels) return showError(error);

  document_->writeColours(tr("Palette from picture"), start, found.Colours);
  const QString name = QFileInfo(chosen->Path).fileName();
  const std::size_t took = found.Colours.size();
  const QString text =
      took == 1 ? tr("Took 1 colour from %1").arg(name) : tr("Took %1 colours from %2").arg(took).arg(name);
  // Fewer than asked: the picture has no more distinct colours, and the bar says so.
  if (took >= static_cast<std::size_t>(count)) return showFeedback(text);
  showFeedback(found.Distinct == 1 ? tr("%1 (it has only 1 distinct colour)").arg(text)
                                   : tr("%1 (it has only %2 distinct colours)").arg(text).arg(found.Distinct));
}

}  // namespace swatchcraft
