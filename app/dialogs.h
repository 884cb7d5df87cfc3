#pragma once
// The modal dialogs TFormMain uses, behind one interface so that tests can answer them.

#include <QString>

#include <cstdint>
#include <optional>

namespace swatchcraft {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The open-file dialog with a filter in Qt's syntax; a name that does not exist yet may be chosen.
  virtual std::optional<QString> OpenFile(const QString& filter) = 0;
  // The save-file dialog; a name typed without an extension gets `defaultSuffix`.
  virtual std::optional<QString> SaveFile(const QString& filter, const QString& defaultSuffix) = 0;
  // The colour dialog preset with `initial` (0x00BBGGRR); the chosen colour in the same layout.
  virtual std::optional<std::uint32_t> PickColour(std::uint32_t initial) = 0;
  // A box titled "Warning" with Yes and No; true only for Yes. Enter answers `yesIsDefault`.
  virtual bool AskYesNo(const QString& text, bool yesIsDefault = true) = 0;
  // A box titled "Warning" with an OK button.
  virtual void Warn(const QString& text) = 0;
  // The error box for a failed platform operation.
  virtual void Error(const QString& text) = 0;
};

}  // namespace swatchcraft
