#pragma once
// The "Readability" window: the contrast of the seven entry pairs of the phone screen in the
// document's active slot, and the screen as a chosen colour vision sees it. Non-modal; it
// follows every change of the document while it is visible and costs nothing while hidden.

#include "model/workspace.h"
#include "preview/pixel_buffer.h"
#include "preview/screen_picture.h"
#include "readability/pairs.h"
#include "readability/vision.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace swatchcraft {

class MakeLegibleDialog;
class PaletteDocument;

class ReadabilityWindow final : public QWidget {
  Q_OBJECT

 public:
  // `screen`: the picture the preview shows; `pairs`: the pairs of every chosen screen;
  // `shared`: the main window's commands whose keys work here too.
  ReadabilityWindow(PaletteDocument& document, const ScreenPicture& screen, std::vector<ScreenPair> pairs,
                    QWidget* parent, const QList<QAction*>& shared = {});
  // The screens changed: another picture shown, or pictures added or removed.
  void setScreens(const ScreenPicture& screen, std::vector<ScreenPair> pairs);
  const std::vector<ScreenPair>& pairs() const { return pairs_; }

 signals:
  void entryPicked(int index);  // a click on a row: its foreground entry

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // What the table and the preview depend on: the slot, whether a palette DLL has been opened
  // (until then the preview shows the picture as built in), and the vision.
  struct Shown {
    Palette Slot{};
    bool Recoloured = false;
    Vision Seen = Vision::Normal;
    int Screens = 0;  // how often the screens were set
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  // Shows the active slot as it stands; does nothing while the window is hidden.
  void refresh();
  Vision chosenVision() const;
  void fillTable(const Palette& slot, Vision vision);
  void fillPreview(const Palette& slot, bool recoloured, Vision vision);

  PaletteDocument& document_;  // read, and changed only by an applied proposal of Make legible
  const ScreenPicture* screen_;
  std::vector<ScreenPair> pairs_;
  int screensSet_ = 0;
  std::optional<Shown> shown_;
  // Each objectName is the member name without the underscore.
  QComboBox* visionChoice_ = nullptr;
  QTableWidget* pairTable_ = nullptr;
  QLabel* screenPreview_ = nullptr;
  QPushButton* makeLegibleButton_ = nullptr;       // opens makeLegibleDialog_, a proposal for the active slot
  QPointer<MakeLegibleDialog> makeLegibleDialog_;  // while it is open; null once it is gone
};

}  // namespace swatchcraft
