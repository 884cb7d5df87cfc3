// The phone-screen preview: the built-in picture recoloured with the active slot, and picking
// an entry by clicking it ("Which index is this?").

#include "app/core_texts.h"
#include "app/entry_colour.h"
#include "app/main_window.h"
#include "grid/swatch_grid.h"
#include "preview/bmp_image.h"
#include "preview/key_pixels.h"
#include "preview/recolour.h"
#include "preview/roles.h"
#include "preview/screen_picture.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QResource>
#include <QStyle>
#include <QToolTip>

#include <cstring>

namespace swatchcraft {
namespace {

QImage ToQImage(const RgbImage& image) {
  QImage out(image.Width, image.Height, QImage::Format_RGB888);
  const auto rowBytes = static_cast<std::size_t>(image.Width) * 3;
  for (int y = 0; y < image.Height; ++y)
    std::memcpy(out.scanLine(y), image.Pixels.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
  return out;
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

void MainWindow::createPreview() {
  preview_ = new QLabel(workArea_);
  preview_->setObjectName(QStringLiteral("preview"));
  originalPicture_ = new QLabel(workArea_);
  originalPicture_->setObjectName(QStringLiteral("originalPicture"));
  loadBuiltInPicture();
  originalPicture_->setPixmap(QPixmap::fromImage(builtInPicture_));
  originalPicture_->hide();
  new PreviewPointer(*this, *preview_);
}

void MainWindow::recolourPicture(const RgbImage& source, QImage& destination) const {
  destination = ToQImage(Recolour(source, document_->activePalette()));
}

void MainWindow::loadBuiltInPicture() {
  // Our own uncompressed BMP, read in place from the program: no file to open and no image
  // plugins to look through at start-up.
  const QResource resource(QStringLiteral(":/phone_screen.bmp"));
  const QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
                               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                         static_cast<qsizetype>(resource.size()))
                               : resource.uncompressedData();
  if (auto image = DecodeBmp24(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())))) {
    builtInPixels_ = std::move(*image);
    builtInPicture_ = ToQImage(builtInPixels_);
  }
}

void MainWindow::rebuildPreview() {
  if (shownScreen_ > 0) {
    // An own screen may show any entry: it follows the whole slot.
    const OwnShown inputs{!document_->workspace().LastDllPath.empty(), document_->activePalette()};
    if (shownOwn_ == inputs) return;
    QImage fresh = ToQImage(previewPixels());
    // Whole pixels kept sharp; a picture larger than the preview is shown smaller to fit.
    if (fresh.width() > preview_->width() || fresh.height() > preview_->height())
      fresh = fresh.scaled(preview_->size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    preview_->setPixmap(QPixmap::fromImage(fresh));
    shownOwn_ = inputs;
    ++previewRebuilds_;
    return;
  }
  // A fresh picture from the untouched original, unless the one on show was built from the same
  // inputs: it would come out the same, pixel for pixel. The document says only what an
  // operation may have changed; an edit that left the key entries alone keeps the picture.
  const PreviewInputs inputs =
      PreviewInputsOf(!document_->workspace().LastDllPath.empty(), document_->activeSlot(), document_->activePalette());
  if (shownPreview_ == inputs) return;
  QImage fresh;
  if (inputs.Recoloured)
    recolourPicture(builtInPixels_, fresh);
  else
    fresh = builtInPicture_.copy();
  preview_->setPixmap(QPixmap::fromImage(fresh));
  shownPreview_ = inputs;
  ++previewRebuilds_;
}

std::optional<int> MainWindow::previewEntryAt(QPoint labelPos) const {
  const QPixmap shown = preview_->pixmap();
  const ScreenPicture& screen = shownScreen();
  if (shown.isNull() || screen.Width <= 0 || screen.Height <= 0) return std::nullopt;
  // Where the label paints its picture: inside its contents and margin, aligned, or stretched.
  const int margin = preview_->margin();
  const QRect room = preview_->contentsRect().adjusted(margin, margin, -margin, -margin);
  const Qt::LayoutDirection direction = preview_->layoutDirection();
  const QRect place = preview_->hasScaledContents()
                          ? room
                          : QStyle::alignedRect(direction, QStyle::visualAlignment(direction, preview_->alignment()),
                                                shown.deviceIndependentSize().toSize(), room);
  if (place.isEmpty() || !place.contains(labelPos)) return std::nullopt;
  const int x = static_cast<int>(static_cast<qint64>(labelPos.x() - place.left()) * screen.Width / place.width());
  const int y = static_cast<int>(static_cast<qint64>(labelPos.y() - place.top()) * screen.Height / place.height());
  return ScreenEntryAt(screen, x, y);
}

QString MainWindow::previewHint(QPoint labelPos) const {
  const auto entry = previewEntryAt(labelPos);
  if (!entry) return {};
  const auto role = shownScreen().BuiltIn ? RoleName(*entry) : std::nullopt;
  return role ? TwoHexText(*entry) + QLatin1Char(' ') + MessageText(*role) : TwoHexText(*entry);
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
