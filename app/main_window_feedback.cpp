// What the window tells the user: a line in the status bar after each file command, and the
// tip over a swatch.

#include "app/designed_places.h"
#include "app/entry_colour.h"
#include "app/main_window.h"

#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>

namespace swatchcraft {
namespace {

// The bar shows the palette DLL's full path again a few seconds later; the name is enough here.
QString NameOf(const QString& fileName) { return QFileInfo(fileName).fileName(); }

}  // namespace

void MainWindow::createStatusBar() {
  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("statusBar"));
  statusBar_->setFixedHeight(StatusBarHeight);
  statusPath_ = new QLabel(statusBar_);
  statusPath_->setObjectName(QStringLiteral("statusPath"));
  // A long path is cut off at the bar's end; it must never widen the window.
  statusPath_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar_->addWidget(statusPath_, 1);
  setStatusBar(statusBar_);

  // The feedback: a second label in the path's place, so that the text does not move when it
  // gives way.
  statusFeedback_ = new QLabel(statusBar_);
  statusFeedback_->setObjectName(QStringLiteral("statusFeedback"));
  statusFeedback_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar_->addWidget(statusFeedback_, 1);
  statusFeedback_->hide();
  feedbackTimer_ = new QTimer(this);
  feedbackTimer_->setSingleShot(true);
  feedbackTimer_->setInterval(5000);
  feedbackTimer_->setTimerType(Qt::PreciseTimer);  // a coarse timer may end it up to 5 % early
  connect(feedbackTimer_, &QTimer::timeout, this, [this] {
    statusFeedback_->hide();
    statusPath_->show();
  });
  showSelection();
}

void MainWindow::showSelection() {
  if (!statusSelection_) {
    // Permanent, at the bar's right: the feedback and the path come and go beside it.
    statusSelection_ = new QLabel(statusBar_);
    statusSelection_->setObjectName(QStringLiteral("statusSelection"));
    statusSelection_->setAccessibleDescription(tr("The selection: its run of entries and how many they are"));
    statusBar_->addPermanentWidget(statusSelection_);
  }
  const Selection& sel = document_->workspace().Sel;
  const QString first = TwoHexText(sel.StartIndex());
  const QString run = sel.Count() == 1 ? first : first + QChar(0x2013) + TwoHexText(sel.EndIndex());
  statusSelection_->setText(sel.Count() == 1 ? tr("%1 \u00B7 1 colour").arg(run)
                                             : tr("%1 \u00B7 %2 colours").arg(run).arg(sel.Count()));
}

void MainWindow::showTitle() {
  const QString& file = document_->heldDll().isEmpty() ? paletteFileShown_ : document_->heldDll();
  if (file.isEmpty()) {
    setWindowTitle(QStringLiteral("Swatchcraft"));
    return setWindowModified(false);
  }
  // "[*]" is where Qt puts the mark; one in the name itself is written "[*][*]" to show as it is.
  QString name = NameOf(file);
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(name + QStringLiteral("[*] \u2013 Swatchcraft"));
  setWindowModified(document_->hasUnsavedWork());
}

void MainWindow::showFeedback(const QString& text) {
  statusFeedback_->setText(text);
  statusPath_->hide();
  statusFeedback_->show();
  feedbackTimer_->start();
}

void MainWindow::endFeedback() {
  if (!feedbackTimer_->isActive()) return;
  feedbackTimer_->stop();
  statusFeedback_->hide();
  statusPath_->show();
}

void MainWindow::setStatusPath(const QString& path) { statusPath_->setText(path); }

QString MainWindow::statusBarText() const {
  return feedbackTimer_->isActive() ? statusFeedback_->text() : statusPath_->text();
}

void MainWindow::reportColoursRead(const QString& fileName, int count, const QString& more) {
  const int slot = document_->activeSlot();
  const QString read = count == 1
                           ? tr("Read 1 colour from %1 into slot %2").arg(NameOf(fileName)).arg(slot)
                           : tr("Read %1 colours from %2 into slot %3").arg(count).arg(NameOf(fileName)).arg(slot);
  showFeedback(more.isEmpty() ? read : tr("%1. %2").arg(read, more));
}

void MainWindow::reportPalettesRead(const QString& fileName, int count) {
  showFeedback(count == 1 ? tr("Read 1 palette from %1").arg(NameOf(fileName))
                          : tr("Read %1 palettes from %2").arg(count).arg(NameOf(fileName)));
}

void MainWindow::reportNoPalettes(const QString& fileName) {
  showFeedback(tr("No palettes found in %1").arg(NameOf(fileName)));
}

void MainWindow::reportPatched(const QString& fileName, int count, int shown) {
  if (count >= shown) {
    showFeedback(count == 1 ? tr("Patched 1 palette into %1").arg(NameOf(fileName))
                            : tr("Patched %1 palettes into %2").arg(count).arg(NameOf(fileName)));
    return;
  }
  // The patch loop stopped where the file holds no further palette: say which slots it left out.
  const QString left = count + 1 == shown ? tr("slot %1").arg(shown) : tr("slots %1\u2013%2").arg(count + 1).arg(shown);
  showFeedback(tr("Patched %1 of %2 palettes into %3: %4 not found in the file")
                   .arg(count)
                   .arg(shown)
                   .arg(NameOf(fileName), left));
}

void MainWindow::reportSaved(const QString& fileName) {
  showFeedback(tr("Saved slot %1 to %2").arg(document_->activeSlot()).arg(NameOf(fileName)));
}

QString MainWindow::cellToolTip(int col, int row) const {
  const int i = row * GridSide + col;
  const PaletteEntry e = document_->activePalette()[static_cast<std::size_t>(i)];
  QString text = tr("Index %1 (%2), #%3%4%5")
                     .arg(TwoHexText(i))
                     .arg(i)
                     .arg(TwoHexText(RedOf(e)), TwoHexText(GreenOf(e)), TwoHexText(BlueOf(e)));
  const std::string& comment = document_->workspace().Comments[static_cast<std::size_t>(i)];
  if (!comment.empty()) text += QLatin1Char('\n') + QString::fromStdString(comment);
  // As plain text: a comment holding markup shows as typed.
  return Qt::convertFromPlainText(text);
}

}  // namespace swatchcraft
