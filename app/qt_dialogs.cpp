#include "app/qt_dialogs.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <vector>

namespace swatchcraft {

namespace {

void Prepare(QFileDialog& dialog, const FileRequest& request, const QString& lastName) {
  if (!request.Title.isEmpty()) dialog.setWindowTitle(request.Title);
  if (!request.AcceptLabel.isEmpty()) dialog.setLabelText(QFileDialog::Accept, request.AcceptLabel);
  if (!request.SelectedFilter.isEmpty()) dialog.selectNameFilter(request.SelectedFilter);
  if (!request.Folder.isEmpty()) dialog.setDirectory(request.Folder);
  else if (!lastName.isEmpty()) dialog.selectFile(lastName);
}

std::optional<FileChoice> Run(QFileDialog& dialog, QString& lastName) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  lastName = dialog.selectedFiles().constFirst();
  return FileChoice{lastName, dialog.selectedNameFilter()};
}

}  // namespace

std::optional<FileChoice> QtDialogs::OpenFile(const FileRequest& request) {
  QFileDialog dialog(parent_, QString(), QString(), request.Filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);  // the patcher may create its target
  Prepare(dialog, request, lastOpenName_);
  return Run(dialog, lastOpenName_);
}

std::optional<FileChoice> QtDialogs::SaveFile(const FileRequest& request) {
  QFileDialog dialog(parent_, QString(), QString(), request.Filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.DefaultSuffix);
  // Replacing an existing file asks nothing, as saving a palette always has.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  Prepare(dialog, request, lastSaveName_);
  return Run(dialog, lastSaveName_);
}

std::optional<std::uint32_t> QtDialogs::PickColour(std::uint32_t initial) {
  // Qt's own dialog: its custom colours live for the run only (main() keeps Qt's settings store
  // in a temporary folder), where a native dialog might save them elsewhere.
  QColorDialog dialog(QColor(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF), parent_);
  dialog.setOption(QColorDialog::DontUseNativeDialog, true);
  // Custom colours are taken over only when the dialog is closed with OK; Qt's dialog stores an
  // added one at once, so a cancelled dialog puts the old ones back.
  std::vector<QColor> custom;
  for (int i = 0; i < QColorDialog::customCount(); ++i) custom.push_back(QColorDialog::customColor(i));
  if (dialog.exec() != QDialog::Accepted) {
    for (int i = 0; i < static_cast<int>(custom.size()); ++i) QColorDialog::setCustomColor(i, custom[static_cast<std::size_t>(i)]);
    return std::nullopt;
  }
  const QColor c = dialog.selectedColor();
  return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
         (static_cast<std::uint32_t>(c.blue()) << 16);
}

bool QtDialogs::AskYesNo(const QString& text, bool yesIsDefault) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("swatchcraft::QtDialogs", "Warning"), text, QMessageBox::Yes | QMessageBox::No,
                  parent_);
  box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void QtDialogs::Warn(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("swatchcraft::QtDialogs", "Warning"), text, QMessageBox::Ok, parent_);
  box.exec();
}

void QtDialogs::Error(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Swatchcraft"), text, QMessageBox::Ok, parent_);
  box.exec();
}

}  // namespace swatchcraft
