#pragma once
// Dialogs shown with Qt's own dialogs, parented to the main window.

#include "app/dialogs.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace swatchcraft {

class QtDialogs final : public Dialogs {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::optional<FileChoice> OpenFile(const FileRequest& request) override;
  std::optional<FileChoice> SaveFile(const FileRequest& request) override;
  std::optional<std::uint32_t> PickColour(std::uint32_t initial) override;
  std::optional<std::uint32_t> PickColourLive(const ColourRequest& request) override;
  bool AskYesNo(const QString& text, bool yesIsDefault = true) override;
  void Warn(const QString& text) override;
  void Error(const QString& text) override;

 private:
  QPointer<QWidget> parent_;
  QString lastOpenName_;  // offered again by the next open dialog, whichever command shows it
  QString lastSaveName_;
  std::optional<QPoint> colourPlace_;  // where the colour dialog was last left: it opens there again
};

}  // namespace swatchcraft
