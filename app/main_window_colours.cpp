// Colours as text on the clipboard, the hue and OKLab gradients, and picking an entry by
// clicking the phone screen.

#include "app/core_texts.h"
#include "app/dialogs.h"
#include "app/entry_colour.h"
#include "app/main_window.h"
#include "grid/clipboard_record.h"
#include "grid/colour_text.h"
#include "grid/swatch_grid.h"
#include "preview/key_pixels.h"
#include "preview/roles.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QToolTip>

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

// The preview label's pointer events: a left press picks, a resting pointer asks for the hint,
// and a moving one keeps a showing hint true to the pixel under it.
class PreviewPointer final : public QObject {
 public:
  PreviewPointer(MainWindow& window, QLabel& label) : QObject(&label), window_(window), label_(label) {
    label.setMouseTracking(true);
    label.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) window_.previewPressed(mouse->position().toPoint());
        return false;
      }
      case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        ShowHint(help->pos(), help->globalPos());
        return true;
      }
      case QEvent::MouseMove:
        if (QToolTip::isVisible()) {
          auto* mouse = static_cast<QMouseEvent*>(event);
          ShowHint(mouse->position().toPoint(), mouse->globalPosition().toPoint());
        }
        return false;
      default:
        return false;
    }
  }

 private:
  void ShowHint(QPoint pos, QPoint globalPos) {
    const QString hint = window_.previewHint(pos);
    if (hint.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(globalPos, hint, &label_);
  }

  MainWindow& window_;
  QLabel& label_;
};

}  // namespace

void MainWindow::watchPreviewPointer() { new PreviewPointer(*this, *preview_); }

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

void MainWindow::gradientByHue() { document_->gradient(tr("Gradient by hue"), GradientMode::Hue); }

void MainWindow::gradientInOklab() { document_->gradient(tr("Gradient in OKLab"), GradientMode::Oklab); }

std::optional<int> MainWindow::previewEntryAt(QPoint labelPos) const {
  const QPixmap shown = preview_->pixmap();
  if (shown.isNull() || builtInPixels_.Width <= 0 || builtInPixels_.Height <= 0) return std::nullopt;
  // Where the label paints its picture: inside its contents and margin, aligned, or stretched.
  const int margin = preview_->margin();
  const QRect room = preview_->contentsRect().adjusted(margin, margin, -margin, -margin);
  const Qt::LayoutDirection direction = preview_->layoutDirection();
  const QRect place = preview_->hasScaledContents()
                          ? room
                          : QStyle::alignedRect(direction, QStyle::visualAlignment(direction, preview_->alignment()),
                                                shown.deviceIndependentSize().toSize(), room);
  if (place.isEmpty() || !place.contains(labelPos)) return std::nullopt;
  const int x =
      static_cast<int>(static_cast<qint64>(labelPos.x() - place.left()) * builtInPixels_.Width / place.width());
  const int y =
      static_cast<int>(static_cast<qint64>(labelPos.y() - place.top()) * builtInPixels_.Height / place.height());
  return KeyEntryAt(builtInPixels_, x, y);
}

QString MainWindow::previewHint(QPoint labelPos) const {
  const auto entry = previewEntryAt(labelPos);
  if (!entry) return {};
  return TwoHexText(*entry) + QLatin1Char(' ') + CoreText(RoleName(*entry));
}

void MainWindow::previewPressed(QPoint labelPos) {
  const auto entry = previewEntryAt(labelPos);
  if (!entry) return;
  // As a click on the entry's cell: the grid takes the focus, the cell becomes current (colour
  // panel and comment box follow) and alone selected.
  grid_->setFocus(Qt::MouseFocusReason);
  selectEntry(*entry);
}

}  // namespace swatchcraft
