// Desktop integration: a file dropped onto the window opens as "Open file" opens it, and the
// file dialogs start in the folder last used for their kind of file.

#include "app/main_window.h"
#include "app/remembered_folders.h"
#include "files/file_io.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace swatchcraft {
namespace {

// The first file of a drop, if it is a local file; a folder, a remote address or anything else
// names nothing to open.
std::optional<QString> DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  if (urls.isEmpty() || !urls.constFirst().isLocalFile()) return std::nullopt;
  const QString path = urls.constFirst().toLocalFile();
  if (!IsExistingFile(path)) return std::nullopt;
  return path;
}

}  // namespace

void MainWindow::acceptFileDrops() {
  setAcceptDrops(true);
  // Files dropped onto the comment box are the window's too (the box passes them on); text
  // dropped there is an edit of the comment.
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFile(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const auto path = DroppedFile(event->mimeData());
  if (!path) return event->ignore();
  event->acceptProposedAction();
  // Opened once the drop is over: a question the opening asks must not hold up the program the
  // file was dragged from.
  QTimer::singleShot(0, this, [this, file = *path] { openPalette(file); });
}

QString MainWindow::startFolder(FileKind kind) const {
  return RememberedFolders(RememberedFolders::DefaultPath()).startFolder(kind);
}

void MainWindow::rememberFolder(FileKind kind, const QString& chosenFile) const {
  RememberedFolders(RememberedFolders::DefaultPath()).Remember(kind, chosenFile);
}

}  // namespace swatchcraft
