// A palette from a picture: the colours of an image file, found in OKLab, go into the selection.
// A theme from a picture: its colour families coloured into the role entries, picked in a dialog.
// The picture is read off the window's thread, with a progress dialog and Cancel after half a second.

#include "app/dialogs.h"
#include "app/entry_colour.h"
#include "app/main_window.h"
#include "app/window_keys.h"
#include "app/remembered_folders.h"
#include "app/theme_dialog.h"
#include "files/file_io.h"
#include "palette_dll/dll_access.h"
#include "grid/swatch_grid.h"
#include "user_pictures/picture_pixels.h"
#include "quantize/quantize.h"
#include "theme/picture_theme.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <functional>
#include <limits>
#include <memory>

namespace swatchcraft {
namespace {

// Every format the picture reader takes, then everything: the reader goes by the content.
QString PictureFilters() {
  QStringList patterns;
  for (const QString& suffix : PictureSuffixes()) patterns << QStringLiteral("*.") + suffix;
  return QCoreApplication::translate("swatchcraft::MainWindow", "Pictures (%1);;All files (*)")
      .arg(patterns.join(QLatin1Char(' ')));
}

}  // namespace

// A picture read, and its pixels worked on, on a thread of its own. Lives, as the window's child,
// until the thread has ended (so a window closed meanwhile waits for it, bounded by the
// reader's limits); once abandoned, it ends unseen and deletes itself.
class PictureReading : public QObject {
 public:
  struct Result {
    bool Read = false;
    FileError Error;
  };

  // `work` runs on the reading's thread with the picture's pixels; what it finds it keeps itself.
  PictureReading(const QString& path, std::function<void(const PicturePixels&)> work, QObject* parent)
      : QObject(parent), result_(std::make_shared<Result>()) {
    thread_ = QThread::create([path, work = std::move(work), result = result_] {
      FileError error;
      const auto pixels = ReadPicturePixels(path, error);
      if (pixels) {
        work(*pixels);
        result->Read = true;
      } else {
        result->Error = error;
      }
    });
    connect(thread_, &QThread::finished, this, [this] {
      if (abandoned_)
        deleteLater();
      else if (done_) {
        // Out of the picture commands' way first, so that what the result shows may start another.
        setObjectName(QString());
        done_();
        deleteLater();
      }
    });
    thread_->start();
  }
  ~PictureReading() override {
    thread_->wait();
    delete thread_;
  }
  PictureReading(const PictureReading&) = delete;
  PictureReading& operator=(const PictureReading&) = delete;

  void OnDone(std::function<void()> done) { done_ = std::move(done); }
  void Abandon() {
    abandoned_ = true;
    setObjectName(QString());  // a new picture may be chosen at once
  }
  const Result& Outcome() const { return *result_; }

 private:
  std::shared_ptr<Result> result_;  // written by the thread, read after it has finished
  QThread* thread_ = nullptr;
  std::function<void()> done_;
  bool abandoned_ = false;
};

namespace {

constexpr int SignatureEntryCount = 2;  // entries 00 and 01

}  // namespace

void MainWindow::readPicture(const QString& path, const QString& title, std::function<void(const PicturePixels&)> work,
                             std::function<void()> done) {
  const QString name = QFileInfo(path).fileName();
  // Read on a thread of its own, so that a large picture does not freeze the window.
  auto* reading = new PictureReading(path, std::move(work), this);
  reading->setObjectName(QStringLiteral("pictureReading"));
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // After half a second, a window-modal dialog with Cancel; Cancel leaves everything as it was
  // (the reading goes on to its end unseen, and its result is dropped).
  auto* progress = new QProgressDialog(tr("Reading %1\u2026").arg(name), tr("Cancel"), 0, 0, this);
  progress->setObjectName(QStringLiteral("pictureProgress"));
  progress->setWindowTitle(title);
  progress->setWindowModality(Qt::WindowModal);
  progress->setAutoClose(false);
  progress->setAutoReset(false);
  progress->setMinimumDuration(std::numeric_limits<int>::max());  // shown by the timer below only
  progress->hide();
  CloseByKeys(progress);
  GiveAccessKeys(progress);
  // The wait cursor until the dialog shows or the reading ends; the dialog never after that.
  auto waiting = std::make_shared<bool>(true);
  auto stopWaiting = [waiting] {
    if (!*waiting) return;
    *waiting = false;
    QGuiApplication::restoreOverrideCursor();
  };
  QTimer::singleShot(500, progress, [progress, waiting] {
    if (!*waiting) return;
    *waiting = false;
    QGuiApplication::restoreOverrideCursor();
    progress->show();
  });
  // Cancel, Escape and the dialog's close button all cancel.
  const auto cancel = [reading, progress, stopWaiting] {
    stopWaiting();
    reading->Abandon();
    progress->hide();
    progress->deleteLater();
  };
  connect(progress, &QProgressDialog::canceled, reading, cancel);
  connect(progress, &QDialog::rejected, reading, cancel);
  reading->OnDone([this, reading, progress, stopWaiting, done = std::move(done)] {
    stopWaiting();
    delete progress;  // at once: a message box below runs its own event loop
    const PictureReading::Result& result = reading->Outcome();
    if (!result.Read) return showError(result.Error);
    done();
  });
}

FileOption MainWindow::signatureOption() const {
  const QString& dll = document_->heldDll();
  const int slot = document_->activeSlot();
  if (!dll.isEmpty() && SlotNeedsSignature(document_->heldLayout(), slot))
    return {tr("Keep entries 00 and 01: they are the palette signature that finds slot %1 in %2 when it is "
               "patched")
                .arg(slot)
                .arg(QFileInfo(dll).fileName()),
            true};
  return {tr("Keep entries 00 and 01 (the palette signature)"), false};
}

void MainWindow::paletteFromPicture() {
  // One picture at a time: a second command while one is read (before its dialog shows) waits.
  if (findChild<QObject*>(QStringLiteral("pictureReading"))) return;
  // A selected run takes as many colours as it has cells; a single cell stands for the whole slot.
  const Selection& sel = document_->workspace().Sel;
  const bool wholeSlot = sel.Count() <= 1;
  int start = wholeSlot ? 0 : sel.StartIndex();
  int count = wholeSlot ? PaletteSize : sel.Count();

  FileRequest request;
  request.Filter = PictureFilters();
  request.Title = tr("Palette from picture");
  request.Folder = startFolder(FileKind::Picture);
  // A run over entries 00 and 01 may keep them: they are the palette signature, which a patch
  // needs to find this slot again (ticked in that case, by the rule the patch's question uses).
  const bool overSignature = start < SignatureEntryCount && start + count > SignatureEntryCount;
  if (overSignature) request.Option = signatureOption();
  const auto chosen = dialogs_.OpenFile(request);
  if (!chosen) return;
  rememberFolder(FileKind::Picture, chosen->Path);
  const bool keepSignature = overSignature && chosen->OptionChecked;
  if (keepSignature) {
    count -= SignatureEntryCount - start;
    start = SignatureEntryCount;
  }
  const QString name = QFileInfo(chosen->Path).fileName();
  auto found = std::make_shared<PictureColours>();
  readPicture(
      chosen->Path, tr("Palette from picture"),
      [found, count](const PicturePixels& pixels) { *found = QuantizePixels(pixels.Colours, count); },
      [this, found, start, count, name, keepSignature] {
        document_->writeColours(tr("Palette from picture"), start, found->Colours);
        const std::size_t took = found->Colours.size();
        QString text =
            took == 1 ? tr("Took 1 colour from %1").arg(name) : tr("Took %1 colours from %2").arg(took).arg(name);
        if (keepSignature)
          text = tr("%1 into %2\u2013%3, keeping the palette signature in 00 and 01")
                     .arg(text, TwoHexText(start), TwoHexText(start + static_cast<int>(took) - 1));
        // Fewer than asked: the picture has no more distinct colours, and the bar says so.
        if (took >= static_cast<std::size_t>(count)) return showFeedback(text);
        showFeedback(found->Distinct == 1 ? tr("%1 (it has only 1 distinct colour)").arg(text)
                                          : tr("%1 (it has only %2 distinct colours)").arg(text).arg(found->Distinct));
      });
}

void MainWindow::themeFromPicture() {
  // One picture at a time, as for a palette from a picture.
  if (findChild<QObject*>(QStringLiteral("pictureReading"))) return;
  FileRequest request;
  request.Filter = PictureFilters();
  request.Title = tr("Theme from picture");
  request.Folder = startFolder(FileKind::Picture);
  const auto chosen = dialogs_.OpenFile(request);
  if (!chosen) return;
  rememberFolder(FileKind::Picture, chosen->Path);
  const QString name = QFileInfo(chosen->Path).fileName();
  // The picture's colour families and the themes for the slot as it is now, both on the
  // reading's thread: on many screens' pairs the solver takes a while.
  struct Found {
    PictureSummary Summary;
    ThemeChoices Choices;
    std::vector<ScreenPair> Pairs;
  };
  auto found = std::make_shared<Found>();
  found->Pairs = screenPairs();
  readPicture(
      chosen->Path, tr("Theme from picture"),
      [found, base = document_->activePalette()](const PicturePixels& pixels) {
        found->Summary = SummarisePicture(pixels.Colours);
        found->Choices = MakeThemeChoices(found->Summary, base, found->Pairs);
      },
      [this, found, name] {
        auto* dialog = new ThemeFromPictureDialog(*document_, shownScreen(), std::move(found->Pairs),
                                                  std::move(found->Summary), std::move(found->Choices), name, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
      });
}

}  // namespace swatchcraft
