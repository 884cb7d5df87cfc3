// Copy and paste: the selected run as Swatchcraft's own record, which a second running copy
// pastes, and as #RRGGBB text lines for other programs; pasting colours found in any text.

#include "app/dialogs.h"
#include "app/main_window.h"
#include "grid/clipboard_record.h"
#include "grid/colour_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace swatchcraft {
namespace {

// The start of the clipboard's text, as UTF-8: no more than the colour scan looks at, plus one
// character so it can tell the text goes on. A huge text is never converted or copied whole.
std::string ClipboardTextHead() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return {};
  const QString text = data->text();
  return QStringView(text).left(static_cast<qsizetype>(ColourTextScanLimit) + 1).toUtf8().toStdString();
}

}  // namespace

void MainWindow::copyColours() {
  const QString record = QString::fromStdString(ClipboardRecord(document_->copySelection()));
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(record);
  if (clipboard->text() != record)
    dialogs_.Error(tr("Cannot open the clipboard: the copied colours did not reach it."));
}

void MainWindow::pasteColours() {
  // The clipboard is read only when nothing was copied in this window.
  document_->paste(tr("Paste"),
                   [] { return ParseClipboardRecord(QGuiApplication::clipboard()->text().toStdString()); });
}

void MainWindow::copyAsText() {
  const QString text =
      QString::fromStdString(ColourTextLines(CopySelection(document_->activePalette(), document_->workspace().Sel)));
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(text);
  if (clipboard->text() != text) dialogs_.Error(tr("Cannot open the clipboard: the copied colours did not reach it."));
}

void MainWindow::pasteColoursFromText() {
  const ColourText found = ParseColourText(ClipboardTextHead());
  if (found.Colours.empty()) {
    showFeedback(tr("No colours found in the clipboard text"));
    return;
  }
  document_->pasteColours(tr("Paste colours"), found);
}

}  // namespace swatchcraft
