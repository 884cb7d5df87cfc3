// The screens the preview shows: the built-in picture and the user's own screen pictures
// (indexed PNG, BMP or GIF), chosen under the preview and remembered across runs; the pairs of
// all of them are what Readability and Make legible judge. "Save picture…" writes the preview.

#include "app/core_texts.h"
#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/readability_window.h"
#include "app/remembered_folders.h"
#include "files/file_io.h"
#include "user_pictures/png_file.h"
#include "user_pictures/screen_file.h"
#include "readability/screen_pairs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>
#include <QSettings>
#include <QStandardPaths>

namespace swatchcraft {
namespace {

const QString FilesKey = QStringLiteral("Screens/Files");
const QString ShownKey = QStringLiteral("Screens/Shown");

}  // namespace

QString MainWindow::screensFilePath() {
  // Beside the remembered folders, never in the comments file.
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(QStringLiteral("screens.ini"));
}

void MainWindow::createScreenControls() {
  screenChoice_ = new QComboBox(workArea_);
  screenChoice_->setObjectName(QStringLiteral("screenChoice"));
  const auto button = [this](const char* name, const QString& text) {
    auto* b = new QToolButton(workArea_);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setText(text);
    return b;
  };
  screensButton_ = button("screensButton", tr("Screens…"));
  removeScreenButton_ = button("removeScreenButton", tr("Remove screen"));
  savePictureButton_ = button("savePictureButton", tr("Save picture…"));
  screenChoice_->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it was, as on the buttons
  screenChoice_->setAccessibleName(tr("Screen shown"));
  screenChoice_->setAccessibleDescription(tr("The screen picture the preview shows in the active slot's colours"));
  screens_.push_back(BuiltInScreen(builtInPixels_));
  screenFiles_.push_back(QString());
  connect(screenChoice_, &QComboBox::activated, this, [this](int index) { showScreen(index); });
}

void MainWindow::loadRememberedScreens() {
  const QSettings store(screensFilePath(), QSettings::IniFormat);
  QStringList skipped;
  for (const QString& file : store.value(FilesKey).toStringList()) {
    FileError error;
    if (auto screen = ReadScreenPicture(file, error)) {
      screens_.push_back(std::move(*screen));
      screenFiles_.push_back(file);
    } else {
      skipped << QFileInfo(file).fileName();
    }
  }
  const int shown = store.value(ShownKey, 0).toInt();
  shownScreen_ = shown >= 0 && shown < static_cast<int>(screens_.size()) ? shown : 0;
  screensChanged();
  // A picture gone or changed since is left out quietly: it is said, not asked about.
  if (!skipped.isEmpty())
    showFeedback(tr("Screen pictures left out, as they cannot be read: %1").arg(skipped.join(", ")));
}

void MainWindow::rememberScreens() const {
  // A convenience: a file that cannot be written loses nothing, so a failure is not reported.
  QDir().mkpath(QFileInfo(screensFilePath()).absolutePath());
  QSettings store(screensFilePath(), QSettings::IniFormat);
  store.setValue(FilesKey, QStringList(screenFiles_.begin() + 1, screenFiles_.end()));
  store.setValue(ShownKey, shownScreen_);
  store.sync();
}

std::vector<ScreenPair> MainWindow::screenPairs() const {
  std::vector<const ScreenPicture*> all;
  for (const ScreenPicture& s : screens_) all.push_back(&s);
  return PairsOfScreens(all);
}

const ScreenPicture& MainWindow::shownScreen() const { return screens_[static_cast<std::size_t>(shownScreen_)]; }

void MainWindow::screensChanged() {
  screenChoice_->clear();
  for (std::size_t k = 0; k < screens_.size(); ++k)
    screenChoice_->addItem(k == 0 ? tr("Built-in phone screen") : QString::fromStdString(screens_[k].Name));
  screenChoice_->setCurrentIndex(shownScreen_);
  shownPreview_.reset();
  shownOwn_.reset();
  rebuildPreview();
  if (readabilityWindow_) readabilityWindow_->setScreens(shownScreen(), screenPairs());
}

void MainWindow::showScreen(int index) {
  if (index < 0 || index >= static_cast<int>(screens_.size()) || index == shownScreen_) return;
  shownScreen_ = index;
  screensChanged();
  rememberScreens();
}

void MainWindow::chooseScreens() {
  FileRequest request;
  request.Filter = tr("Screen pictures (*.png *.bmp *.gif);;All files (*)");
  request.Title = tr("Add a screen picture");
  request.Folder = startFolder(FileKind::Picture);
  const auto chosen = dialogs_.OpenFile(request);
  if (!chosen) return;
  rememberFolder(FileKind::Picture, chosen->Path);
  const QString path = QFileInfo(chosen->Path).absoluteFilePath();
  for (std::size_t k = 1; k < screenFiles_.size(); ++k)
    if (screenFiles_[k] == path) return showScreen(static_cast<int>(k));  // already there: shown
  FileError error;
  auto screen = ReadScreenPicture(path, error);
  if (!screen) return showError(error);
  const std::size_t pairs = FindScreenPairs(*screen).size();
  screens_.push_back(std::move(*screen));
  screenFiles_.push_back(path);
  shownScreen_ = static_cast<int>(screens_.size()) - 1;
  screensChanged();
  rememberScreens();
  showFeedback(tr("Added screen %1; pairs it draws: %2").arg(QFileInfo(path).fileName()).arg(pairs));
}

void MainWindow::removeScreen() {
  if (shownScreen_ <= 0)
    return showFeedback(tr("The built-in phone screen stays; only your own screens can be removed"));
  const QString name = QString::fromStdString(shownScreen().Name);
  screens_.erase(screens_.begin() + shownScreen_);
  screenFiles_.erase(screenFiles_.begin() + shownScreen_);
  shownScreen_ = 0;
  screensChanged();
  rememberScreens();
  showFeedback(tr("Removed screen %1").arg(name));
}

RgbImage MainWindow::previewPixels() const {
  const bool recoloured = !document_->workspace().LastDllPath.empty();
  return recoloured ? RenderScreen(shownScreen(), document_->activePalette()) : ScreenOwnColours(shownScreen());
}

void MainWindow::savePicture() {
  FileRequest request;
  request.Filter = tr("PNG pictures (*.png)");
  request.DefaultSuffix = QStringLiteral("png");
  request.Title = tr("Save picture");
  request.Folder = startFolder(FileKind::Picture);
  const QString dll = QFileInfo(QString::fromStdString(document_->workspace().LastDllPath)).completeBaseName();
  request.FileName =
      (dll.isEmpty() ? QStringLiteral("screen") : dll) + QStringLiteral("-slot%1.png").arg(document_->activeSlot());
  const auto chosen = dialogs_.SaveFile(request);
  if (!chosen) return;
  rememberFolder(FileKind::Picture, chosen->Path);
  // The save dialog asks nothing: ask as "Save as palette file" does, No preset.
  if (IsExistingFile(chosen->Path) &&
      !dialogs_.AskYesNo(tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(chosen->Path).fileName()),
                         false))
    return;
  FileError error;
  if (!WriteWholeFile(chosen->Path, EncodePng(previewPixels()), error)) return showError(error);
  showFeedback(tr("Saved the picture to %1").arg(QFileInfo(chosen->Path).fileName()));
}

}  // namespace swatchcraft
