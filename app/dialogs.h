#pragma once
// The modal dialogs MainWindow uses, behind one interface so that tests can answer them.

#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace swatchcraft {

// A tick box under a file dialog's list, preset to `Checked`.
struct FileOption {
  QString Text;
  bool Checked = false;
};

// What a file dialog shows. Empty texts leave the platform's defaults ("Open", "Save").
struct FileRequest {
  QString Filter;          // Qt's syntax, ";;" between filters
  QString SelectedFilter;  // the filter preset; empty: the first
  QString DefaultSuffix;   // save dialog: added to a name typed without an extension
  QString Title;
  QString AcceptLabel;
  QString Folder;    // where the dialog starts; empty: where the last one ended
  QString FileName;  // the name offered in Folder, selected; empty: none
  std::optional<FileOption> Option;
};

// The file chosen, and the filter that was selected when it was.
struct FileChoice {
  QString Path;
  QString Filter;
  bool OptionChecked = false;  // the tick box as it was left, when the request had one
};

// The colour dialog with the window watching: each colour it shows while it is open goes to
// `Showing`, and it is placed to leave the rectangles in `KeepInView` uncovered.
struct ColourRequest {
  std::uint32_t Initial = 0;                   // 0x00BBGGRR
  std::function<void(std::uint32_t)> Showing;  // the same layout
  QRect Window;                                // the main window's frame, in screen coordinates
  QList<QRect> KeepInView;                     // the current cell and the preview, the same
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
  // The same, live: a dialog that cannot show colours as they are chosen is the plain one.
  virtual std::optional<std::uint32_t> PickColourLive(const ColourRequest& request) {
    return PickColour(request.Initial);
  }
  // A box titled "Warning" with Yes and No; true only for Yes. Enter answers `yesIsDefault`.
  virtual bool AskYesNo(const QString& text, bool yesIsDefault = true) = 0;
  // A box titled "Warning" with an OK button.
  virtual void Warn(const QString& text) = 0;
  // The error box for a failed platform operation.
  virtual void Error(const QString& text) = 0;
};

}  // namespace swatchcraft
