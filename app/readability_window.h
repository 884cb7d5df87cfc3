#pragma once
// The "Readability" window: the contrast of the seven entry pairs of the phone screen in the
// main window's active slot, and the screen as a chosen colour vision sees it. Non-modal; it
// follows every change of the shown palette while it is visible and costs nothing while hidden.

#include "model/workspace.h"
#include "readability/vision.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace swatchcraft {

class MainWindow;
class MakeLegibleDialog;

class ReadabilityWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit ReadabilityWindow(MainWindow& form);

  // Shows the active slot as it stands; does nothing while the window is hidden.
  void Refresh();
  Vision ChosenVision() const;

  QComboBox* VisionChoice = nullptr;
  QTableWidget* PairTable = nullptr;
  QLabel* ScreenPreview = nullptr;
  QPushButton* MakeLegibleButton = nullptr;  // opens LegibleDialog, a proposal for the active slot
  MakeLegibleDialog* LegibleDialog = nullptr;  // while it is open

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // What the table and the preview depend on: the slot, whether a palette DLL has been opened
  // (until then the preview shows the picture as built in), and the vision.
  struct Shown {
    Palette Slot{};
    bool Recoloured = false;
    Vision Seen = Vision::Normal;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  void FillTable(const Palette& slot, Vision vision);
  void FillPreview(const Palette& slot, bool recoloured, Vision vision);

  MainWindow& form_;
  std::optional<Shown> shown_;
};

}  // namespace swatchcraft
