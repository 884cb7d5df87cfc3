#include "app/qt_dialogs.h"

#include "app/dialog_place.h"
#include "app/entry_colour.h"
#include "app/window_keys.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

#include <vector>

namespace swatchcraft {

namespace {

// Moves a dialog wholly onto the screen it opens on, once its frame is known: when it shows and
// when the window manager first places it. Later moves are the user's.
class OnScreenAtOpening final : public QObject {
 public:
  explicit OnScreenAtOpening(QWidget* dialog) : QObject(dialog), dialog_(dialog) { dialog->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      shown_ = true;
      QMetaObject::invokeMethod(
          this, [this] { keepOnScreen(); }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Move && shown_ && !moved_) {
      moved_ = true;
      QMetaObject::invokeMethod(
          this, [this] { keepOnScreen(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void keepOnScreen() {
    if (!dialog_->isVisible() || !dialog_->screen()) return;
    const QRect frame = dialog_->frameGeometry();
    const QPoint inside = KeepOnScreen(frame, dialog_->screen()->availableGeometry());
    if (inside != frame.topLeft()) dialog_->move(inside);
  }

  QWidget* dialog_;
  bool shown_ = false;
  bool moved_ = false;
};

void Prepare(QFileDialog& dialog, const FileRequest& request, const QString& lastName) {
  if (!request.Title.isEmpty()) dialog.setWindowTitle(request.Title);
  if (!request.AcceptLabel.isEmpty()) dialog.setLabelText(QFileDialog::Accept, request.AcceptLabel);
  if (!request.SelectedFilter.isEmpty()) dialog.selectNameFilter(request.SelectedFilter);
  if (!request.Folder.isEmpty())
    dialog.setDirectory(request.Folder);
  else if (!lastName.isEmpty())
    dialog.selectFile(lastName);
  if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
}

// The request's tick box, under the dialog's own controls (Qt's dialog: a native one takes none).
QCheckBox* AddOption(QFileDialog& dialog, const FileRequest& request) {
  if (!request.Option) return nullptr;
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  auto* box = new QCheckBox(request.Option->Text, &dialog);
  box->setObjectName(QStringLiteral("fileOption"));
  box->setChecked(request.Option->Checked);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(box, grid->rowCount(), 0, 1, -1);
  else if (dialog.layout())
    dialog.layout()->addWidget(box);
  return box;
}

std::optional<FileChoice> Run(QFileDialog& dialog, QString& lastName, const QCheckBox* option = nullptr) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  lastName = dialog.selectedFiles().constFirst();
  return FileChoice{lastName, dialog.selectedNameFilter(), option && option->isChecked()};
}

constexpr int FrameAllowance = 8;

// The widest a run without a space (a file name, a path) is shown in a box; a longer one would
// push the box off the screen or past its edge.
constexpr int WidestWord = 420;

// The text with each such run cut in the middle to `WidestWord` pixels.
QString ElideLongWords(const QString& text, const QFontMetrics& metrics) {
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines) {
    QStringList words = line.split(QLatin1Char(' '));
    for (QString& word : words)
      if (metrics.horizontalAdvance(word) > WidestWord) word = metrics.elidedText(word, Qt::ElideMiddle, WidestWord);
    line = words.join(QLatin1Char(' '));
  }
  return lines.join(QLatin1Char('\n'));
}

// Shows `text` in the box; where a long name had to be cut, the whole text is in the box's
// details and in the tooltip of its text.
void SetFittedText(QMessageBox& box, const QString& text) {
  const QString fitted = ElideLongWords(text, QFontMetrics(box.font()));
  box.setText(fitted);
  if (fitted == text) return;
  box.setDetailedText(text);
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setToolTip(text);
}

}  // namespace

std::optional<FileChoice> QtDialogs::OpenFile(const FileRequest& request) {
  QFileDialog dialog(parent_, QString(), QString(), request.Filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);  // the patcher may create its target
  const QCheckBox* option = AddOption(dialog, request);
  Prepare(dialog, request, lastOpenName_);
  return Run(dialog, lastOpenName_, option);
}

std::optional<FileChoice> QtDialogs::SaveFile(const FileRequest& request) {
  QFileDialog dialog(parent_, QString(), QString(), request.Filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.DefaultSuffix);
  // The window asks before replacing a file, once it knows the whole name (the extension is
  // added after the dialog), so the dialog does not ask too.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  Prepare(dialog, request, lastSaveName_);
  return Run(dialog, lastSaveName_);
}

std::optional<std::uint32_t> QtDialogs::PickColour(std::uint32_t initial) {
  ColourRequest request;
  request.Initial = initial;
  return PickColourLive(request);
}

std::optional<std::uint32_t> QtDialogs::PickColourLive(const ColourRequest& request) {
  const std::uint32_t initial = request.Initial;
  // Qt's own dialog: its custom colours are remembered in our configuration folder (main() points
  // Qt's settings store there), where a native dialog might save them elsewhere.
  QColorDialog dialog(ColourOf(initial), parent_);
  dialog.setOption(QColorDialog::DontUseNativeDialog, true);
  CloseByKeys(&dialog);
  GiveAccessKeys(&dialog);
  new OnScreenAtOpening(&dialog);
  if (request.Showing)
    QObject::connect(&dialog, &QColorDialog::currentColorChanged, &dialog,
                     [&request](const QColor& c) { request.Showing(EntryOfColour(c)); });
  // Beside the main window the first time, then where the user left it, for the whole run.
  if (!colourPlace_ && request.Window.isValid()) {
    dialog.adjustSize();
    const QScreen* screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen();
    if (screen) {
      // The frame the window manager adds is not known before the dialog shows: allow for one.
      const QSize frame = dialog.size() + QSize(2 * FrameAllowance, 4 * FrameAllowance);
      colourPlace_ = PlaceBeside(frame, screen->availableGeometry(), request.Window, request.KeepInView);
    }
  }
  if (colourPlace_) dialog.move(*colourPlace_);
  const auto keepPlace = qScopeGuard([&] { colourPlace_ = dialog.pos(); });
  // Custom colours are taken over only when the dialog is closed with OK; Qt's dialog stores an
  // added one at once, so a cancelled dialog puts the old ones back.
  std::vector<QColor> custom;
  for (int i = 0; i < QColorDialog::customCount(); ++i) custom.push_back(QColorDialog::customColor(i));
  if (dialog.exec() != QDialog::Accepted) {
    for (int i = 0; i < static_cast<int>(custom.size()); ++i)
      QColorDialog::setCustomColor(i, custom[static_cast<std::size_t>(i)]);
    return std::nullopt;
  }
  return EntryOfColour(dialog.selectedColor());
}

bool QtDialogs::AskYesNo(const QString& text, bool yesIsDefault) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("swatchcraft::QtDialogs", "Warning"), QString(),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  SetFittedText(box, text);
  box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void QtDialogs::Warn(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("swatchcraft::QtDialogs", "Warning"), QString(),
                  QMessageBox::Ok, parent_);
  SetFittedText(box, text);
  box.exec();
}

void QtDialogs::Error(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Swatchcraft"), QString(), QMessageBox::Ok, parent_);
  SetFittedText(box, text);
  box.exec();
}

}  // namespace swatchcraft
