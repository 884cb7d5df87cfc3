#pragma once
// The modal dialogs MainWindow uses, behind one interface so that tests can answer them.

#include <QString>

#include <cstdint>
#include <optional>

namespace swatchcraft {

// What a file dialog shows. Empty texts leave the platform's defaults ("Open", "Save").
struct FileRequest {
  QString Filter;          // Qt's syntax, ";;" between filters
  QString SelectedFilter;  // the filter preset; empty: the first
  QString DefaultSuffix;   // save dialog: added to a name typed without an extension
  QString Title;
  QString AcceptLabel;
  QString Folder;          // where the dialog starts; empty: where the last one ended
};

// The file chosen, and the filter that was selected when it was.
struct FileChoice {
  QString Path;
  QString Filter;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The open-file dialog; a name that does not exist yet may be chosen.
  virtual std::optional<FileChoice> OpenFile(const FileRequest& request) = 0;
  // The save-file dialog.
  virtual std::optional<FileChoice> SaveFile(const FileRequest& request) = 0;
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
