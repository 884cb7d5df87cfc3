#pragma once
// Dialogs shown with Qt's own dialogs, parented to the main window.

#include "app/dialogs.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace swatchcraft {

class QtDialogs final : public Dialogs {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::optional<FileChoice> OpenFile(const FileRequest& request) override;
  std::optional<FileChoice> SaveFile(const FileRequest& request) override;
  std::optional<std::uint32_t> PickColour(std::uint32_t initial) override;
  bool AskYesNo(const QString& text, bool yesIsDefault = true) override;
  void Warn(const QString& text) override;
  void Error(const QString& text) override;

 private:
  QPointer<QWidget> parent_;
  QString lastOpenName_;  // offered again by the next open dialog, whichever command shows it
  QString lastSaveName_;
};

}  // namespace swatchcraft
