// Copy and paste: the selected run as Swatchcraft's own record, which a second running copy
// pastes, and as #RRGGBB text lines for other programs; pasting colours found in any text.

#include "app/dialogs.h"
#include "app/entry_colour.h"
#include "app/main_window.h"
#include "colour/clipboard_record.h"
#include "colour/colour_text.h"

#include <QAction>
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
  const auto clipboardRecord = [] { return ParseClipboardRecord(ClipboardTextHead()); };
  const PaletteDocument::Pasted pasted = document_->paste(tr("Paste"), clipboardRecord);
  if (pasted.Count == 0) return;
  const QString run = pastedRun(pasted.Count);
  if (pasted.FromClipboard) return showFeedback(tr("%1 (from the clipboard)").arg(run));
  // This window's copy goes first, as it always has; say so when the clipboard holds other colours.
  const std::vector<PaletteEntry> onClipboard = clipboardRecord();
  if (onClipboard.empty() || onClipboard == document_->workspace().CopyBuffer)
    return showFeedback(tr("%1 (this window's copy)").arg(run));
  const auto* fromText = findChild<QAction*>(QStringLiteral("pasteColoursFromTextAction"));
  const QString keys = fromText ? fromText->shortcut().toString(QKeySequence::NativeText) : QString();
  showFeedback(tr("%1 (this window's copy). The clipboard holds other colours: %2 pastes them.").arg(run, keys));
}

QString MainWindow::pastedRun(int count) const {
  const int start = document_->workspace().Sel.StartIndex();
  if (count == 1) return tr("Pasted 1 colour into %1").arg(TwoHexText(start));
  return tr("Pasted %1 colours into %2\u2013%3").arg(count).arg(TwoHexText(start), TwoHexText(start + count - 1));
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
  const int count = static_cast<int>(PastedCount(document_->workspace().Sel, found.Colours.size()));
  document_->pasteColours(tr("Paste colours"), found);
  showFeedback(tr("%1 (from the clipboard's text)").arg(pastedRun(count)));
}

}  // namespace swatchcraft
